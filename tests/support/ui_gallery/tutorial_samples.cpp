/*
 * Puts together a gallery picture that no single game template gives. The template registered here
 * is an empty full-size root, and its sample function fills it: first the lobby with the lobby's
 * own sample data, then the tutorial canvas stretched over it, then a component that holds the
 * highlight on the play button frame by frame. The address must be registered before the picture
 * can be built, and the sample finds its template through that same address.
 */
#include "tests/support/ui_gallery/tutorial_samples.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/assets/asset_store.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/lobby/lobby_canvas.h"
#include "game/services/media/localizer.h"
#include "game/tutorial/ui_tutorial_canvas.h"
#include "game/ui/build/ui_widgets.h"

namespace korvane::testing {

namespace {

// Used both to register the template and to name its sample, so the two cannot drift apart.
constexpr std::string_view kOverLobby = "UiPrefab/Tutorial/Gallery/tutorial_over_lobby.prefab";

// Keeps the highlight on its target once the screen's layout has settled, as the step's track does.
class KeepHighlightOn : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> mask;
    engine::Ref<engine::RectTransform> target;

protected:
    // The position is copied again on every late update, because the button may still move while
    // the layout settles. With either reference empty the mask stays where it is.
    void LateUpdate() override
    {
        if (mask && target)
            mask.Get()->GetTransform()->SetPosition(target.Get()->GetTransform()->Position());
    }
};

// Deliberately bare: OverLobbySample adds everything that is seen.
ui::Node OverLobbyTemplate() { return ui::Rect("tutorialOverLobby").Stretch(); }

void OverLobbySample(engine::GameObject* root)
{
    engine::AssetStore& store = engine::AssetStore::Main();
    engine::GameObject* lobby = store.Instantiate(lobby_address::kLobbyCanvas, root->GetTransform());
    if (!lobby)
        return;
    const auto samples = TemplateSamples();
    // The lobby is instantiated directly here, not through ShowTemplate, so its sample data has to
    // be looked up and applied by hand. A lobby without a sample is shown as built.
    const auto lobbySample = std::find_if(samples.begin(), samples.end(), [](const TemplateSample& sample) {
        return sample.address == lobby_address::kLobbyCanvas;
    });
    if (lobbySample != samples.end())
        lobbySample->apply(lobby);
    engine::GameObject* tutorial = store.Instantiate(tutorial_address::kTutorialCanvas, root->GetTransform());
    auto* canvas = tutorial ? tutorial->GetComponent<UiTutorialCanvas>() : nullptr;
    if (!canvas)
        return;
    tutorial->SetActive(true);
    // Over the whole screen, as the canvas of its own it is in the game.
    engine::RectTransform* area = engine::RectTransform::Of(tutorial);
    // Anchors at opposite corners with a zero size delta make the rect equal to its parent's:
    // under a parent 1080 wide, the width is 1080 * (1 - 0) + 0 = 1080.
    area->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    area->SetPivot({0.5f, 0.5f});
    area->SetSizeDelta({0.0f, 0.0f});
    area->SetAnchoredPosition({0.0f, 0.0f});
    if (Localizer* guide = canvas->txtGuide.Get())
        guide->SetText("Tap Start to play your first stage.");
    // The lobby's own transform is asked first. The fallback looks the name up without being tied
    // to this lobby instance.
    engine::Transform* play = lobby->GetTransform()->Find("btnPlay");
    if (!play)
        if (engine::GameObject* found = engine::GameObject::Find("btnPlay"))
            play = found->GetTransform();
    // The component sits on the sample's root, next to both screens. Without a play button the
    // target is null and LateUpdate leaves the mask alone.
    auto* keep = root->AddComponent<KeepHighlightOn>();
    keep->mask = canvas->rtMaskHighlight;
    keep->target = play ? engine::RectTransform::Of(play->GetGameObject()) : nullptr;
}

} // namespace

std::vector<TemplateSample> TutorialSamples() { return {{kOverLobby, OverLobbySample}}; }

void RegisterTutorialGalleryTemplates()
{
    ui::RegisterTemplate(engine::AssetStore::Main(), std::string(kOverLobby), OverLobbyTemplate);
}

} // namespace korvane::testing
