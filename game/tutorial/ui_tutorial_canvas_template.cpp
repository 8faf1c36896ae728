// The template of the tutorial canvas. It sorts over every screen and lets touches through but on
// its skip control; built hidden, it shows while a sequence runs.

#include "game/services/media/localizer.h"
#include "game/tutorial/ui_tutorial_canvas.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/ui_lies_over.h"

namespace korvane {

namespace {

constexpr int kTutorialSortingOrder = 90;
constexpr engine::Color kMaskColor{1.0f, 0.85f, 0.2f, 0.35f};
constexpr float kGuideFont = 40.0f;
constexpr engine::Color kGuideBackColor{0.05f, 0.05f, 0.08f, 0.8f};

ui::Node TutorialCanvasTemplate()
{
    return ui::Canvas("tutorialCanvas", kTutorialSortingOrder,
                      {
                          ui::Image("imgMaskHighlight").Size({240.0f, 240.0f}).Color(kMaskColor).Raycast(false),
                          // Where a deployment step's drag starts: moved onto the strip cell.
                          ui::Rect("rtDragOrigin").Size({120.0f, 120.0f}),
                          // Shown by a deployment step while it moves it.
                          ui::Image("imgDragIndicator").Size({120.0f, 120.0f}).Raycast(false).Hidden(),
                          // The guide on a backing of its own, readable over any screen.
                          ui::Rect("imgGuide",
                                   {ui::Image("imgGuideBack").Stretch().Color(kGuideBackColor).Raycast(false),
                                    ui::Text("txtGuide")
                                        .Font(kGuideFont)
                                        .Stretch()
                                        .Align(engine::ETextAnchor::MIDDLE_CENTER)
                                        .With<Localizer>()})
                              .Anchor({0.5f, 0.3f})
                              .Size({900.0f, 160.0f}),
                          ui::Button("btnSkip").Label("Skip").Anchor({0.88f, 0.95f}).Size({200.0f, 100.0f}),
                      })
        .Controller<UiTutorialCanvas>({{"imgMaskHighlight", &UiTutorialCanvas::imgMaskHighlight},
                                       {"imgMaskHighlight", &UiTutorialCanvas::rtMaskHighlight},
                                       {"imgDragIndicator", &UiTutorialCanvas::rtDragIndicator},
                                       {"imgGuide/txtGuide", &UiTutorialCanvas::txtGuide},
                                       {"btnSkip", &UiTutorialCanvas::btnSkip}})
        .OnClick("btnSkip", &UiTutorialCanvas::OnClickSkip)
        // It lies over the screen a step points at.
        .With<UiLiesOver>()
        .Hidden();
}

} // namespace

void RegisterTutorialTemplates(engine::AssetStore& store)
{
    ui::RegisterTemplate(store, std::string(tutorial_address::kTutorialCanvas), TutorialCanvasTemplate);
}

} // namespace korvane
