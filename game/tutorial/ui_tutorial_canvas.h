#pragma once
// The tutorial's canvas: over every screen, it holds the highlight mask a step moves onto its
// target, the drag indicator of deployment steps, the localised guide text of the step and the
// skip control. The controller takes its parts with UseCanvas; the skip control is the one
// control that input blocking leaves alone.

#include <string_view>

#include "engine/core/ref.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_component.h"

namespace engine {
class AssetStore;
class Image;
class RectTransform;
} // namespace engine

namespace korvane {

class Localizer;

namespace tutorial_address {
inline constexpr std::string_view kTutorialCanvas = "UiPrefab/Tutorial/tutorial_canvas.prefab";
} // namespace tutorial_address

class UiTutorialCanvas : public UiComponent {
public:
    // --- template references ---
    engine::Ref<engine::Image> imgMaskHighlight;
    engine::Ref<engine::RectTransform> rtMaskHighlight;
    engine::Ref<engine::RectTransform> rtDragIndicator;
    engine::Ref<Localizer> txtGuide;
    engine::Ref<UiButton> btnSkip;

    // Hands the skip to the tutorial controller, when there is one, and hides the canvas.
    void OnClickSkip();

    void CollectReferences(References& out) const override;
};

// Registers the canvas template.
void RegisterTutorialTemplates(engine::AssetStore& store);

} // namespace korvane
