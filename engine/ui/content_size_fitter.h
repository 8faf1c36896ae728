// ContentSizeFitter: sizes its own rectangle to the layout size its object reports (usually the
// layout group on the same object), per axis: unconstrained (left alone), the minimum or the
// preferred size. It keeps the anchors; the pivot decides which way the rectangle grows.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/ui/layout_element.h"

namespace engine {

enum class EFitMode { UNCONSTRAINED, MIN_SIZE, PREFERRED_SIZE };

class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
public:
    EFitMode HorizontalFit() const { return m_horizontalFit; }
    void SetHorizontalFit(EFitMode mode);
    EFitMode VerticalFit() const { return m_verticalFit; }
    void SetVerticalFit(EFitMode mode);

    void SetLayoutHorizontal() override { FitAlongAxis(0); }
    void SetLayoutVertical() override { FitAlongAxis(1); }
    void SetDirty();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FitAlongAxis(int axis);

    EFitMode m_horizontalFit = EFitMode::UNCONSTRAINED;
    EFitMode m_verticalFit = EFitMode::UNCONSTRAINED;
};

} // namespace engine
