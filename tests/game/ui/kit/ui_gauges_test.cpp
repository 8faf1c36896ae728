// The progress views: slider eases and guarded maxima, the masked bar, the energy gauge's flash,
// the stepped progress line, level marks, gauges bound to observables and tweened sliders.
#include "kit_fixture.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/ui/kit/ui_gauges.h"
#include "game/ui/kit/ui_marks.h"
#include "game/ui/ui_cell_view.h"

namespace korvane::testing {
namespace {

class GaugeTest : public KitFixture {
protected:
    engine::GameObject* Root(const std::string& name)
    {
        return ui::Build(ui::Rect(name).Anchor({0.5f, 0.5f}).Size({400.0f, 40.0f}), mainCanvas->GetTransform());
    }
    engine::Slider* MakeSlider(engine::GameObject* root)
    {
        return ui::Build(ui::Rect("slider").Anchor({0.5f, 0.5f}).Size({400.0f, 40.0f}), root->GetTransform())
            ->AddComponent<engine::Slider>();
    }
};

TEST_F(GaugeTest, ASliderShowsItsTextAtOnceAndEasesRestartingFromWhereItStands)
{
    engine::GameObject* root = Root("uiSlider");
    auto* slider = root->AddComponent<UiSlider>();
    slider->Slider = MakeSlider(root);
    slider->TxtValue = ui::BuildAs<UiText>(ui::Text("txtValue").Anchor({0.5f, 0.5f}), root->GetTransform());

    slider->Set("3", "10", 0.3f);
    EXPECT_EQ(slider->TxtValue->GetText(), "3/10");
    EXPECT_FLOAT_EQ(slider->Slider->Value(), 0.0f);
    EXPECT_FLOAT_EQ(slider->ValueTween().Duration(), 0.2f);
    StepSeconds(0.1);
    const float halfway = slider->Slider->Value();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 0.3f);
    slider->Set("5", "10", 0.5f);
    Step();
    EXPECT_GT(slider->Slider->Value(), halfway) << "from where the bar stood, not from 0";
    EXPECT_LT(slider->Slider->Value(), 0.3f);
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(slider->Slider->Value(), 0.5f);

    slider->ImmediateFill = true;
    slider->Set("1", "4", 0.25f);
    EXPECT_FLOAT_EQ(slider->Slider->Value(), 0.25f);
}

struct SliderMaxCase {
    std::int64_t cur;
    std::int64_t max;
    float value;
    const char* text;
};

class SliderMaxTest : public GaugeTest, public ::testing::WithParamInterface<SliderMaxCase> {};

TEST_P(SliderMaxTest, AMaximumOfZeroOrLessShowsAnEmptyBar)
{
    const SliderMaxCase& c = GetParam();
    engine::GameObject* root = Root("uiSlider");
    auto* slider = root->AddComponent<UiSlider>();
    slider->Slider = MakeSlider(root);
    slider->TxtValue = ui::BuildAs<UiText>(ui::Text("txtValue").Anchor({0.5f, 0.5f}), root->GetTransform());
    slider->ImmediateFill = true;
    slider->Set(c.cur, c.max);
    EXPECT_FLOAT_EQ(slider->Slider->Value(), c.value);
    EXPECT_FLOAT_EQ(slider->LastValue(), c.value);
    EXPECT_EQ(slider->TxtValue->GetText(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, SliderMaxTest,
                         ::testing::Values(SliderMaxCase{3, 10, 0.3f, "3/10"}, SliderMaxCase{5, 0, 0.0f, "5/0"},
                                           SliderMaxCase{7, -2, 0.0f, "7/-2"}));

struct MaskedCase {
    const char* name;
    std::int64_t cur, max, delta;
    const char* text;
    float fill;
};

class MaskedTest : public GaugeTest, public ::testing::WithParamInterface<MaskedCase> {};

TEST_P(MaskedTest, TheFillIsMovedUnderTheMaskByWhatIsMissing)
{
    const MaskedCase& c = GetParam();
    for (auto axis : {UiSliderMasked::EAxis::HORIZONTAL, UiSliderMasked::EAxis::VERTICAL}) {
        engine::GameObject* root = Root("bar");
        auto* bar = root->AddComponent<UiSliderMasked>();
        bar->axis = axis;
        bar->SetLabel(ui::BuildAs<UiText>(ui::Text("txtProgress").Anchor({0.5f, 0.5f}), root->GetTransform()));
        engine::GameObject* fill =
            ui::Build(ui::Rect("fill").Anchor({0.5f, 0.5f}).Size({400.0f, 40.0f}), root->GetTransform());
        bar->SetFill(engine::RectTransform::Of(fill));
        bar->UpdateValue(c.cur, c.max, c.delta);
        EXPECT_EQ(bar->Label()->GetText(), c.text);
        EXPECT_FLOAT_EQ(bar->Value(), c.fill);
        const engine::Vector2 expected = axis == UiSliderMasked::EAxis::HORIZONTAL
            ? engine::Vector2{-(1.0f - c.fill) * 400.0f, 0.0f}
            : engine::Vector2{0.0f, -(1.0f - c.fill) * 40.0f};
        EXPECT_EQ(engine::RectTransform::Of(fill)->AnchoredPosition(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MaskedTest,
                         ::testing::Values(MaskedCase{"OverTheMaximum", 12, 10, 0, "10/10", 1.0f},
                                           MaskedCase{"AllOfItNew", 5, 10, 5, "5/10", 0.0f},
                                           MaskedCase{"NoMaximum", 3, 0, 0, "0/0", 0.0f},
                                           MaskedCase{"Part", 3, 4, 0, "3/4", 0.75f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GaugeTest, TheMaskedBarsTextFormKeepsTheValueAsGiven)
{
    engine::GameObject* root = Root("bar");
    auto* bar = root->AddComponent<UiSliderMasked>();
    bar->SetLabel(ui::BuildAs<UiText>(ui::Text("txtProgress").Anchor({0.5f, 0.5f}), root->GetTransform()));
    bar->UpdateValue(7.0f / 19.0f, "7/19");
    EXPECT_EQ(bar->Label()->GetText(), "7/19");
    EXPECT_FLOAT_EQ(bar->Value(), 7.0f / 19.0f);
    bar->UpdateValue(1.5f, "over");
    EXPECT_FLOAT_EQ(bar->Value(), 1.5f) << "not clamped";
}

class EnergyGaugeTest : public GaugeTest {
protected:
    void SetUp() override
    {
        GaugeTest::SetUp();
        shared = std::make_shared<engine::Material>("UI/EnergyGauge");
        shared->SetFloat("_Amount", 0.7f);
        engine::GameObject* root = Root("energy");
        root->SetActive(false);
        image = root->AddComponent<engine::Image>();
        image->SetMaterial(shared);
        gauge = root->AddComponent<UiEnergyGauge>();
        gauge->Gauge = image;
        root->SetActive(true);
    }
    float Param(const char* name) const { return gauge->Material()->GetFloat(name); }

    std::shared_ptr<engine::Material> shared;
    engine::Image* image = nullptr;
    UiEnergyGauge* gauge = nullptr;
};

TEST_F(EnergyGaugeTest, FillingItFlashesOnceInEightHundredthsOfASecond)
{
    ASSERT_NE(gauge->Material(), shared.get()) << "its own copy";
    EXPECT_FLOAT_EQ(Param("_Amount"), 0.0f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Amount"), 0.7f);

    gauge->UpdateValue(1.0f);
    EXPECT_FLOAT_EQ(Param("_IsFull"), 1.0f);
    const engine::Tween flash = gauge->FlashTween();
    EXPECT_FLOAT_EQ(flash.Duration(), 0.08f);
    Step();
    EXPECT_LE(Param("_FlashOpacity"), 0.5f) << "the flash starts from FlashOpacityMax";
    EXPECT_GT(Param("_FlashOpacity"), 0.0f);
    gauge->UpdateValue(0.9f);
    EXPECT_EQ(gauge->FlashTween(), flash) << "no second flash while one runs";
    EXPECT_FLOAT_EQ(Param("_IsFull"), 0.0f);
    StepSeconds(0.3);
    EXPECT_FALSE(gauge->Flashing());
    EXPECT_FLOAT_EQ(Param("_FlashOpacity"), 0.0f);
    EXPECT_FLOAT_EQ(Param("_Amount"), 0.9f);

    const int tweens = engine::TweenManager::Default().ActiveCount();
    gauge->UpdateValue(0.9f);
    EXPECT_EQ(engine::TweenManager::Default().ActiveCount(), tweens) << "the same value changes nothing";

    gauge->UpdateValue(0.3f);
    StepSeconds(0.3);
    gauge->UpdateValue(0.2f);
    EXPECT_FLOAT_EQ(gauge->FlashTween().Duration(), 0.04f) << "from a fill of 0.4 or less, half as long";
    EXPECT_FLOAT_EQ(shared->GetFloat("_Amount"), 0.7f) << "the shared material is never written";
}

TEST_F(GaugeTest, RefreshProgressLightsTheStepsDoneThenEasesTheFillAndPopsTheMark)
{
    engine::GameObject* root = Root("progress");
    root->SetActive(false);
    auto* progress = root->AddComponent<UiProgressStepped>();
    progress->imgProgress = ui::Build(ui::Rect("line").Anchor({0.5f, 0.5f}).Size({400, 10}), root->GetTransform())
                                ->AddComponent<engine::Image>();
    std::vector<UiOnOff*> marks;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* mark = ui::Build(
            ui::Rect("mark" + std::to_string(i)).Anchor({0.5f * i, 0.5f}).Size({40, 40}), root->GetTransform());
        mark->AddComponent<RaycastCollider>();
        marks.push_back(mark->AddComponent<UiOnOff>());
        marks.back()->RaycastTarget = true;
        progress->progressMarks.emplace_back(marks.back());
    }
    root->SetActive(true);
    auto fill = [&] { return progress->imgProgress->FillAmount(); };

    progress->RefreshProgress(2);
    EXPECT_TRUE(marks[0]->IsOn);
    EXPECT_TRUE(marks[1]->IsOn);
    EXPECT_FALSE(marks[2]->IsOn);
    EXPECT_FLOAT_EQ(fill(), 0.5f);
    StepSeconds(0.2);
    EXPECT_NEAR(fill(), 0.5f + 0.5f * engine::Ease::Evaluate(engine::EEase::IN_QUAD, 0.5f), 0.02f);
    StepSeconds(0.22);
    EXPECT_FLOAT_EQ(fill(), 1.0f);
    EXPECT_TRUE(marks[2]->IsOn);
    const float popping = marks[2]->GetTransform()->LocalScale().x;
    EXPECT_GE(popping, 0.5f);
    EXPECT_LT(popping, 1.0f);
    StepSeconds(0.32);
    EXPECT_EQ(marks[2]->GetTransform()->LocalScale(), engine::Vector3::One());

    // Step 0: nothing lit at once, the fill stays at 0 and mark 0 pops.
    progress->RefreshProgress(0);
    EXPECT_FALSE(marks[0]->IsOn);
    StepSeconds(0.45);
    EXPECT_FLOAT_EQ(fill(), 0.0f);
    EXPECT_TRUE(marks[0]->IsOn);

    // A click on a lit mark below the current step goes back to that step.
    progress->Initialize(2);
    EXPECT_FLOAT_EQ(fill(), 1.0f);
    Step();
    ASSERT_TRUE(ui->Tap("progress/mark1"));
    EXPECT_TRUE(marks[0]->IsOn);
    EXPECT_FALSE(marks[2]->IsOn);
    EXPECT_FLOAT_EQ(progress->CurStep(), 1.0f);
    StepSeconds(0.8);
    EXPECT_TRUE(marks[1]->IsOn);
    EXPECT_FLOAT_EQ(fill(), 0.5f);
}

TEST_F(GaugeTest, AStepWithoutAMarkEasesTheFillAndPopsNothing)
{
    engine::GameObject* root = Root("progress");
    auto* progress = root->AddComponent<UiProgressStepped>();
    progress->imgProgress = root->AddComponent<engine::Image>();
    auto* only =
        ui::Build(ui::Rect("mark0").Anchor({0.5f, 0.5f}).Size({40, 40}), root->GetTransform())->AddComponent<UiOnOff>();
    progress->progressMarks.emplace_back(only);
    progress->totalStep = 2.0f;
    progress->RefreshProgress(2);
    progress->RefreshProgress(5); // past totalStep: the step is capped at it
    EXPECT_FLOAT_EQ(progress->CurStep(), 2.0f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(progress->imgProgress->FillAmount(), 1.0f);
    EXPECT_TRUE(only->IsOn);
}

TEST_F(GaugeTest, LevelMarksAreOnBelowTheLevel)
{
    auto* indicator = Root("levels")->AddComponent<UiLevelIndicator>();
    std::vector<engine::GameObject*> shown;
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* mark =
            ui::Build(ui::Rect("mark" + std::to_string(i)).Anchor({}).Size({10, 10}), indicator->GetTransform());
        auto* activator = mark->AddComponent<UiActivator>();
        activator->activeGo = ui::Build(ui::Rect("on").Anchor({}).Size({10, 10}), mark->GetTransform());
        shown.push_back(activator->activeGo.Get());
        indicator->Marks.emplace_back(activator);
    }
    for (int lv : {0, 3, 4}) {
        indicator->RefreshUi(lv);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(shown[i]->ActiveSelf(), i < lv) << "level " << lv << ", mark " << i;
    }
}

TEST_F(GaugeTest, ABoundGaugeFollowsItsValueUntilItIsDestroyed)
{
    engine::GameObject* root = Root("gauge");
    auto* gauge = root->AddComponent<UiGauge>();
    gauge->Gauge = MakeSlider(root);
    gauge->Initialize(250.0);
    EXPECT_DOUBLE_EQ(gauge->TotalAmount(), 250.0);
    engine::ReactiveProperty<float> value(0.25f);
    gauge->Initialize(value);
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(gauge->Gauge->Value(), 0.25f);
    value.SetValue(0.75f);
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(gauge->Gauge->Value(), 0.75f);

    engine::Object::Destroy(root);
    Step();
    EXPECT_FALSE(value.HasObservers()) << "a destroyed gauge is no longer called";
    value.SetValue(0.1f);
}

TEST_F(GaugeTest, ATweenedSliderRaisesItsValueEventAtEveryStep)
{
    auto* slider = Root("tweenSlider")->AddComponent<UiTweenSlider>();
    std::vector<float> heard;
    slider->OnValueChanged().Connect([&heard](float v) { heard.push_back(v); });
    slider->SetWithTween(1.0f, 0.1f, false);
    StepSeconds(0.2);
    EXPECT_EQ(heard.size(), 6u) << "one event a frame for 0.1 s";
    EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);

    slider->SetWithTween(0.0f, 0.1f, true);
    engine::Object::Destroy(slider->GetGameObject());
    Step();
    EXPECT_EQ(heard.size(), 6u) << "a destroyed slider's tween stops";
}

} // namespace
} // namespace korvane::testing
