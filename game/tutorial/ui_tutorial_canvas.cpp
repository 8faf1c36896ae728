#include "game/tutorial/ui_tutorial_canvas.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/services/media/localizer.h"
#include "game/tutorial/tutorial_controller.h"

namespace korvane {

void UiTutorialCanvas::OnClickSkip()
{
    if (TutorialController::HasInstance())
        TutorialController::instance()->OnClickSkip();
    // The controller leaves the canvas as it is after a skip; the skipped step's guide and light
    // go with it (the next step shows the canvas again).
    GetGameObject()->SetActive(false);
}

void UiTutorialCanvas::CollectReferences(References& out) const
{
    out.emplace_back("imgMaskHighlight", imgMaskHighlight.Get());
    out.emplace_back("rtMaskHighlight", rtMaskHighlight.Get());
    out.emplace_back("rtDragIndicator", rtDragIndicator.Get());
    out.emplace_back("txtGuide", txtGuide.Get());
    out.emplace_back("btnSkip", btnSkip.Get());
}

} // namespace korvane
