/*
 * Shows a notice popup for a failed load, with a callback that quits the application; for an
 * unreadable record it then rewrites the popup's text to name the table.
 */
#include "game/player/load_failure_notice.h"

#include <string>

#include "engine/runtime/application.h"
#include "game/services/media/localize_controller.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_text.h"

namespace korvane {

namespace {

void Quit()
{
    if (UiController* ui = UiController::instance())
        ui->ApplicationQuit(true);
    else
        engine::Application::Quit();
}

} // namespace

void ShowLoadFailureNotice(std::optional<ETableName> unreadable)
{
    UiController* ui = UiController::instance();
    if (!ui) {
        // Quit finds no controller either, so this ends in engine::Application::Quit without a
        // notice.
        Quit();
        return;
    }
    const std::string_view key = unreadable ? kSaveUnreadableKey : kLoadFailedKey;
    ui->ShowNoticePopup(std::string(key), [] { Quit(); });
    if (!unreadable)
        return;
    // The notice shows its key's text as it stands; this one also names the table.
    const std::string text = LocalizeController::ToLocalize(key, TableNameText(*unreadable));
    // Must follow ShowNoticePopup: only popups already active are searched, and each notice popup
    // among them is relabelled.
    for (UiPopup* popup : ui->ActivePopups())
        if (popup->Address() == ui_address::kNoticePopup)
            if (UiText* label = popup->GetComponentInChildren<UiText>(true))
                label->Set(text);
}

} // namespace korvane
