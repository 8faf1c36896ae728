#pragma once
// UiButtonGroup: a cycling button made of several buttons of which one is shown; a click on the
// shown one shows the next (after the last, the first again).

#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/core/events/subscriber.h"
#include "game/ui/ui_button.h"

namespace korvane {

class UiButtonGroup : public engine::Behaviour {
public:
    // From the template; when not set, Initialize collects every button among the children
    // (inactive ones too). An empty list counts as set.
    std::optional<std::vector<engine::Ref<UiButton>>> Buttons;

    void Initialize(int initSelect);
    void OnBtnClicked(UiButton* button);
    int CurActiveIndex() const { return m_curActiveIndex; }

protected:
    void OnDestroy() override { m_subscriber.Clear(); }

private:
    void ShowOnly(int index);

    int m_curActiveIndex = 0;
    Subscriber m_subscriber;
};

} // namespace korvane
