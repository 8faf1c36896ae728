/*
 * Turns the live screen into text lines by comparing each look with the one before. Observe reads
 * the scene's objects, checks them against the values stored in the presenter's fields, passes a
 * line to the sink for a difference it reports, and stores the new value for the next call. On/off
 * states go through ObserveFlag, labels are compared as text, and popups and toasts are compared
 * as whole collections. A change that comes and goes between two calls leaves no line.
 */
#include "app/korvane/presenter.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_test_driver.h"
#include "game/services/scenes/scene_controller.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_widgets.h"

namespace korvane {

namespace {

const UiText* LabelUnder(const char* objectName)
{
    engine::GameObject* object = engine::GameObject::Find(objectName);
    return object ? object->GetComponentInChildren<UiText>() : nullptr;
}

std::string PopupName(const std::string& address)
{
    // The name is the part after the last slash, up to its first dot: "ui/popups/Shop.v2.prefab"
    // becomes "Shop.v2.prefab" and then "Shop". An address with neither character comes back
    // unchanged.
    const auto slash = address.find_last_of('/');
    std::string name = slash == std::string::npos ? address : address.substr(slash + 1);
    const auto dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

} // namespace

void ScreenPresenter::ObserveFlag(double seconds, bool now, bool& before, const std::string& shown,
                                  const std::string& hidden)
{
    if (now == before)
        return;
    // Stored even when the chosen line is empty, so a silent change still counts as seen. The
    // flags start false, so a thing that is absent at the first look gives no "hidden" line.
    before = now;
    const std::string& line = now ? shown : hidden;
    if (!line.empty())
        Say(seconds, line);
}

void ScreenPresenter::Observe(double seconds)
{
    const std::string scene = engine::SceneManager::GetActiveScene().Name();
    if (scene != m_scene) {
        m_scene = scene;
        Say(seconds, "scene " + scene);
    }

    if (const UiText* version = LabelUnder("txtVersion"); version && version->Text() != m_version) {
        m_version = version->Text();
        Say(seconds, "version label \"" + m_version + "\"");
    }

    bool loadingScreen = false;
    if (SceneController::HasInstance())
        if (LoadingCanvas* canvas = SceneController::instance()->GetLoadingCanvas())
            loadingScreen = canvas->GetGameObject()->ActiveInHierarchy();
    ObserveFlag(seconds, loadingScreen, m_loadingScreen, "loading screen shown", "loading screen hidden");

    // The bar's last texts may come in the frame that hides it; they are still worth a line.
    UiSliderMasked* bar = engine::Object::FindObjectOfType<UiSliderMasked>(true);
    const UiText* progress = bar ? bar->Label() : nullptr;
    const bool barShown = bar && bar->GetGameObject()->ActiveInHierarchy();
    // m_loadingBar still holds the last look's state here, which lets through the text of a bar
    // that has just been hidden. Updating the flag before this test would lose that final line.
    if (progress && progress->Text() != m_progress && (barShown || m_loadingBar)) {
        m_progress = progress->Text();
        Say(seconds, "loading " + m_progress);
    }
    ObserveFlag(seconds, barShown, m_loadingBar, "", "loading bar hidden");

    ObserveFlag(seconds, engine::GameObject::Find("uiPanelTerms") != nullptr, m_terms, "terms panel shown",
                "terms panel hidden");
    const UiText* prompt = LabelUnder("goTouchScreen");
    ObserveFlag(seconds, prompt != nullptr, m_titleShown, "title: " + std::string(prompt ? prompt->Text() : ""), "");
    ObserveFlag(seconds, engine::GameObject::Find("btnReconnect") != nullptr, m_reconnect, "reconnect button shown",
                "reconnect button hidden");

    // Popups are compared by their whole line: a changed message reads as a new popup, and two
    // identical popups give one line. A popup that closes is dropped silently and is reported
    // again if it returns.
    std::set<std::string> popups;
    if (UiController::HasInstance()) {
        for (UiPopup* popup : UiController::instance()->ActivePopups()) {
            auto* message = dynamic_cast<UiMessagePopup*>(popup);
            std::string line = "popup " + PopupName(popup->Address());
            if (message && !message->MessageText().empty())
                line += ": " + message->MessageText();
            popups.insert(line);
        }
        std::map<int, std::string> shown;
        if (UiToastCanvas* toasts = UiController::instance()->ToastCanvas())
            for (UiToastPopup* toast : toasts->Toasts()) {
                // Keyed by instance id, so two toasts with the same text each get a line, as does
                // one toast whose text changes.
                shown[toast->GetInstanceID()] = toast->Message();
                auto before = m_toasts.find(toast->GetInstanceID());
                if (before == m_toasts.end() || before->second != toast->Message())
                    Say(seconds, "toast: " + toast->Message());
            }
        m_toasts = std::move(shown);
    }
    for (const std::string& line : popups)
        if (!m_popups.count(line))
            Say(seconds, line);
    m_popups = std::move(popups);
}

bool ScreenPresenter::FindPressPoint(const std::string& name, engine::Vector2& point)
{
    const std::optional<engine::Vector2> centre = engine::UiTestDriver::ScreenCenterOf(name);
    if (centre)
        point = *centre;
    return centre.has_value();
}

} // namespace korvane
