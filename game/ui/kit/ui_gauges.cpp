/*
 * Turns amounts into slider positions, shader floats, mask offsets and lit marks. Integer amounts
 * are first reduced to a fraction, which is then written at once or eased by a tween from the
 * default manager. The tweens read and write through live handles or through members that mirror
 * the value on show, so an ease starts from what is visible. Unset or destroyed sliders, labels,
 * images and marks are skipped, so a widget still works when its template leaves some of them out.
 */
#include "game/ui/kit/ui_gauges.h"

#include <algorithm>
#include <string>

#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/text/composite_format.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tween.h"
#include "game/ui/kit/ui_marks.h"
#include "game/ui/ui_cell_view.h"

namespace korvane {

namespace {

// Eases a slider's value to target over the sliders' 0.2 s with the default ease.
engine::Tween EaseSlider(engine::Slider* slider, float target, const engine::Object* owner)
{
    // The tween is linked to owner, not to the slider, so the slider may go first. Both lambdas
    // therefore hold a Ref and test it at every step instead of keeping the raw pointer.
    const engine::Ref<engine::Slider> handle(slider);
    return engine::TweenManager::Default()
        .To<float>([handle] { return handle ? handle->Value() : 0.0f; },
                   [handle](float value) {
                       if (handle)
                           handle->SetValue(value);
                   },
                   target, UiSlider::kEaseSeconds)
        .SetTarget(slider)
        .SetLink(owner);
}

} // namespace

// --- UiSlider ---------------------------------------------------------------------------------------

void UiSlider::Set(float value, const std::string& text)
{
    // Slider and label are handled separately, so either may be missing. m_lastValue is left as it
    // was; only the overload with a normalised value records it.
    if (engine::Slider* slider = Slider.Get())
        slider->SetValue(value);
    if (UiText* label = TxtValue.Get())
        label->Set(text);
}

void UiSlider::SetRange(float min, float max)
{
    if (engine::Slider* slider = Slider.Get()) {
        slider->SetMinValue(min);
        slider->SetMaxValue(max);
    }
}

void UiSlider::Set(const std::string& curValue, const std::string& maxValue, float normalizeVal)
{
    if (engine::Slider* slider = Slider.Get()) {
        if (ImmediateFill) {
            slider->SetValue(normalizeVal);
        } else {
            // The earlier ease has to stop first, or two tweens would write different values to
            // the same slider. The new one starts from wherever the bar stands now.
            m_tween.Kill();
            m_tween = EaseSlider(slider, normalizeVal, this);
        }
    }
    // Holds the value aimed for, not the one on show: while the bar eases from 0.2 to 0.8,
    // LastValue() already returns 0.8. It is stored even without a slider.
    m_lastValue = normalizeVal;
    if (UiText* label = TxtValue.Get())
        label->Set(curValue + "/" + maxValue);
}

// Divides as double and narrows only the result, so amounts too large for a float to hold exactly
// are not rounded before the division. 30 of 120 gives 0.25 and the text "30/120". The fraction is
// not clamped here: 150 of 120 passes on 1.25.
void UiSlider::Set(std::int64_t curValue, std::int64_t maxValue)
{
    // Without a positive maximum there is nothing to be a fraction of: the bar is empty.
    const float normalized =
        maxValue > 0 ? static_cast<float>(static_cast<double>(curValue) / static_cast<double>(maxValue)) : 0.0f;
    Set(std::to_string(curValue), std::to_string(maxValue), normalized);
}

// --- UiGauge ----------------------------------------------------------------------------------------

void UiGauge::Initialize(const engine::IReadOnlyReactiveProperty<float>& normalizeVal)
{
    // Dropping the previous subscription first means that binding again leaves one source driving
    // the gauge, not two.
    m_subscription.Dispose();
    m_subscription = normalizeVal.Subscribe(engine::BindLive(this, &UiGauge::UpdateValue));
}

void UiGauge::UpdateValue(float normalizeVal)
{
    engine::Slider* slider = Gauge.Get();
    if (!slider)
        return;
    if (ImmediateFill)
        slider->SetValue(normalizeVal);
    else
        EaseSlider(slider, normalizeVal, this);
}

// --- UiEnergyGauge ----------------------------------------------------------------------------------

void UiEnergyGauge::TakeMaterial()
{
    // Runs from Awake and again from UpdateValue, so a value that arrives before Awake still finds
    // its material. Once m_mat is set the method returns early, which keeps a later call from
    // resetting "_Amount" to 0.
    engine::Image* image = Gauge.Get();
    if (!image || m_mat)
        return;
    // Called for its effect: it gives the image its own material, which the next line fetches.
    // Writing the floats to a material shared with other images would change those too.
    image->MaterialInstance();
    m_mat = image->SharedMaterial();
    m_mat->SetFloat("_Amount", 0.0f);
}

void UiEnergyGauge::UpdateValue(float val)
{
    TakeMaterial();
    // A repeated value starts neither an ease nor a flash. When there is no material the method
    // leaves before m_lastVal is stored, so the same value is still taken up once an image is
    // there.
    if (val == m_lastVal || !m_mat)
        return;
    // Only 1 and above counts as full: 0.99 gives 0 for both floats, 1.0 gives 1.
    const float full = val >= 1.0f ? 1.0f : 0.0f;
    m_mat->SetFloat("_IsFull", full);
    m_mat->SetFloat("_FlashOpacity", full);

    // Starts from m_curValue, the amount last written by an ease, so a new value continues from
    // what the bar shows. The setter can use m_mat unchecked because the test above has passed and
    // nothing clears it later.
    engine::TweenManager::Default()
        .To<float>(engine::BindLive(this, [](UiEnergyGauge& gauge) { return gauge.m_curValue; }),
                   engine::BindLive(this,
                                    [](UiEnergyGauge& gauge, float value) {
                                        gauge.m_curValue = value;
                                        gauge.m_mat->SetFloat("_Amount", value);
                                    }),
                   val, 0.2f)
        .SetLink(this);

    // A flash still running is not restarted. The duration depends on the amount on show, not on
    // val: with the defaults, 0.5 is above 0.4 and gives 0.08 s, while 0.3 gives 0.04 s.
    if (!m_flash.IsActive())
        Flash(m_curValue > FlashSpeedUpThreshold ? FlashAnimDur : FlashAnimDur * 0.5f);
    m_lastVal = val;
}

void UiEnergyGauge::Flash(float duration)
{
    // The getter reads this member, so setting it to the maximum first makes the fade run from
    // there down to 0.
    m_curFlashOpacity = FlashOpacityMax;
    m_flash = engine::TweenManager::Default()
                  .To<float>(engine::BindLive(this, [](UiEnergyGauge& gauge) { return gauge.m_curFlashOpacity; }),
                             engine::BindLive(this,
                                              [](UiEnergyGauge& gauge, float value) {
                                                  gauge.m_curFlashOpacity = value;
                                                  gauge.m_mat->SetFloat("_FlashOpacity", value);
                                              }),
                             0.0f, duration)
                  .SetLink(this);
}

// --- UiSliderMasked ---------------------------------------------------------------------------------

void UiSliderMasked::Awake() { UpdateValue(0, 0, 0); }

void UiSliderMasked::SetFill(engine::RectTransform* rectFill)
{
    // The size is stored once and not read again, so a fill resized later needs another SetFill.
    // The fraction already held is applied at once, which lets UpdateValue come before SetFill.
    m_rectFill = rectFill;
    m_rectFillSize = rectFill ? rectFill->Size() : engine::Vector2::Zero();
    ApplyFill();
}

void UiSliderMasked::UpdateValue(std::int64_t cur, std::int64_t max, std::int64_t curDelta)
{
    if (UiText* text = txtProgress.Get())
        text->Set(engine::Format("{0}/{1}", static_cast<float>(std::min(cur, max)), max).value_or(""));
    // curDelta holds back part of the amount from the bar but not from the text: cur 80, max 100,
    // curDelta 30 fills 0.5 while the text still counts 80. The test for 0 avoids the division and
    // covers the call from Awake.
    m_valueNormalized = max == 0
        ? 0.0f
        : std::clamp(static_cast<float>(static_cast<double>(cur - curDelta) / static_cast<double>(max)), 0.0f, 1.0f);
    ApplyFill();
}

void UiSliderMasked::UpdateValue(float normalize, const std::string& str)
{
    if (UiText* text = txtProgress.Get())
        text->Set(str);
    m_valueNormalized = normalize;
    ApplyFill();
}

void UiSliderMasked::ApplyFill()
{
    engine::RectTransform* fill = m_rectFill.Get();
    if (!fill)
        return;
    // The fill slides out of the mask by the part that is missing. With a width of 200 and a value
    // of 0.25, hidden is 0.75 and x becomes -150, leaving 50 units in view; at 1 the offset is 0.
    const float hidden = 1.0f - m_valueNormalized;
    fill->SetAnchoredPosition(axis == EAxis::HORIZONTAL ? engine::Vector2{-hidden * m_rectFillSize.x, 0.0f}
                                                        : engine::Vector2{0.0f, -hidden * m_rectFillSize.y});
}

// --- UiTweenSlider ----------------------------------------------------------------------------------

void UiTweenSlider::SetWithTween(float input, float dur, bool sendCallback)
{
    // The tween reads m_tweenValue, not the slider, so it must be brought up to date first or the
    // ease would start where the last one ended.
    m_tweenValue = Value();
    m_handle = engine::TweenManager::Default()
                   .To<float>(engine::BindLive(this, [](UiTweenSlider& slider) { return slider.m_tweenValue; }),
                              engine::BindLive(this,
                                               [](UiTweenSlider& slider, float value) {
                                                   slider.m_tweenValue = value;
                                                   slider.SetValue(value);
                                               }),
                              input, dur)
                   .SetLink(this)
                   .OnComplete(engine::BindLive(this, [input, sendCallback](UiTweenSlider& slider) {
                       // Writes the exact end value; sendCallback decides whether this write
                       // raises the event.
                       if (sendCallback)
                           slider.SetValue(input);
                       else
                           slider.SetValueWithoutNotify(input);
                   }));
}

void UiTweenSlider::OnDestroy()
{
    // Stops the tween before the base class takes the slider down; the override has to call the
    // base itself.
    m_handle.Kill();
    engine::Slider::OnDestroy();
}

// --- UiProgressStepped ------------------------------------------------------------------------------

void UiProgressStepped::Awake()
{
    // Marks are hooked here and nowhere else, so one added to progressMarks after Awake does not
    // answer clicks.
    for (const engine::Ref<UiOnOff>& mark : progressMarks)
        if (UiOnOff* target = mark.Get())
            m_markHandlers.emplace_back(
                target->onUpdate.Add(engine::BindLive(this, &UiProgressStepped::OnMarkClicked)));
}

void UiProgressStepped::Clear()
{
    for (const engine::Ref<UiOnOff>& mark : progressMarks)
        if (mark)
            mark->RefreshUi(false);
    if (engine::Image* line = imgProgress.Get())
        line->SetFillAmount(0.0f);
}

// Turns marks 0 .. count-1 on (as far as there are marks) and puts the fill at the last of them.
void UiProgressStepped::Light(int count)
{
    int last = -1;
    for (int i = 0; i < count && i < static_cast<int>(progressMarks.size()); ++i) {
        if (progressMarks[i])
            progressMarks[i]->RefreshUi(true);
        // Counted even when the entry is empty, so a missing mark does not shift the fill. With
        // totalStep 2, a count of 2 ends at mark 1 and fills 1/2.
        last = i;
    }
    // With no mark reached, last stays -1 and the fill is left as it was.
    if (engine::Image* line = imgProgress.Get(); line && last >= 0)
        line->SetFillAmount(Fill(static_cast<float>(last)));
}

void UiProgressStepped::Initialize(int step)
{
    Clear();
    // One more than step, because the step's own mark is lit too: step 0 lights mark 0 and leaves
    // the fill at 0.
    Light(step + 1);
    m_curStep = std::min(static_cast<float>(step), totalStep);
}

void UiProgressStepped::RefreshProgress(int step)
{
    Clear();
    // The step's own mark stays dark until the fill arrives. With totalStep 2 and step 2, marks 0
    // and 1 light and the fill starts at 0.5, then eases to 1 before mark 2 pops.
    Light(step);
    m_curStep = std::min(static_cast<float>(step), totalStep);
    const int target = static_cast<int>(m_curStep);
    // Null when the step lies outside the row; the fill still moves, but no mark pops.
    m_targetMark =
        target >= 0 && target < static_cast<int>(progressMarks.size()) ? progressMarks[target].Get() : nullptr;
    // Without a fill image the method ends here, so the step's mark is not lit either: that
    // happens in the completion callback.
    engine::Image* line = imgProgress.Get();
    if (!line)
        return;
    engine::TweenFillAmount(line, Fill(m_curStep), durFillAnim)
        .SetEase(engine::EEase::IN_QUAD)
        .SetLink(this)
        .OnComplete(engine::BindLive(this, [](UiProgressStepped& progress) {
            UiOnOff* mark = progress.m_targetMark.Get();
            if (!mark) // a row without a mark at the step: nothing to pop
                return;
            mark->RefreshUi(true);
            engine::Transform* transform = mark->GetTransform();
            // The pop starts at the small scale and grows to 1; OUT_BACK overshoots a little
            // before it settles.
            transform->SetLocalScale(progress.markStartScale);
            const engine::Ref<engine::Transform> scaled(transform);
            engine::TweenManager::Default()
                .To<engine::Vector3>([scaled] { return scaled ? scaled->LocalScale() : engine::Vector3::One(); },
                                     [scaled](engine::Vector3 scale) {
                                         if (scaled)
                                             scaled->SetLocalScale(scale);
                                     },
                                     engine::Vector3::One(), progress.durMarkAnim)
                .SetEase(engine::EEase::OUT_BACK)
                .SetTarget(transform)
                .SetLink(mark);
        }));
}

void UiProgressStepped::OnMarkClicked(UiOnOff* mark)
{
    // Stays 0 for a mark that is not in the row. If a mark is listed twice, the later place wins.
    int step = 0;
    for (std::size_t i = 0; i < progressMarks.size(); ++i)
        if (progressMarks[i].Get() == mark)
            step = static_cast<int>(i);
    if (m_curStep > static_cast<float>(step) && mark)
        mark->RefreshUi(true); // the click had just turned it off
    // Redraws the whole row, whatever the click did to the mark. RefreshUi raises no event, so
    // this does not lead back into the handler.
    RefreshProgress(step);
}

// --- UiLevelIndicator -------------------------------------------------------------------------------

void UiLevelIndicator::RefreshUi(int lv)
{
    // With lv 3 and five marks, 0 to 2 are on and the rest off. Zero or less turns all off, and an
    // lv beyond the row turns all on.
    for (std::size_t i = 0; i < Marks.size(); ++i)
        if (UiActivator* mark = Marks[i].Get())
            mark->RefreshUi(static_cast<int>(i) < lv);
}

} // namespace korvane
