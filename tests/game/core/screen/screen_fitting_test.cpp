#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/quality_settings.h"
#include "engine/render/screen.h"
#include "engine/runtime/headless_runner.h"
#include "engine/ui/canvas.h"
#include "game/core/scene/global_util.h"
#include "game/core/screen/adaptive_lod.h"
#include "game/core/screen/canvas_safe_areal.h"
#include "game/core/screen/custom_canvas_scaler.h"
#include "game/core/screen/custom_mask_ui.h"
#include "game/core/screen/mirel_camera_renderer.h"
#include "game/core/screen/screen_size_fitter.h"
#include "game/core/screen/viewport_controller.h"

namespace korvane {
namespace {

using engine::Rect;
using engine::Screen;

class ScreenFittingTest : public ::testing::Test {
protected:
    ScreenFittingTest() { Screen::Reset(); }
    ~ScreenFittingTest() override
    {
        Screen::Reset();
        engine::QualitySettings::Reset();
        DevicePerformance::SetService(nullptr);
    }

    engine::HeadlessRunner runner;
};

struct LetterboxCase {
    int width;
    int height;
    Rect expected;
};

class LetterboxTest : public ScreenFittingTest, public ::testing::WithParamInterface<LetterboxCase> {};

// Limits 0.5 (1 : 2, tall) and 0.75 (3 : 4, wide).
TEST_P(LetterboxTest, CameraRectFitsBetweenTheAspectLimits)
{
    const LetterboxCase c = GetParam();
    Screen::SetResolution(c.width, c.height);
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    object->SetActive(false);
    engine::Camera* camera = object->AddComponent<engine::Camera>();
    auto* controller = object->AddComponent<ViewportController>();
    controller->minAspectRatio = 0.5f;
    controller->maxAspectRatio = 0.75f;
    object->SetActive(true); // created in the scene: fits at once
    const Rect rect = camera->ViewportRect();
    EXPECT_NEAR(rect.x, c.expected.x, 1e-6f);
    EXPECT_NEAR(rect.y, c.expected.y, 1e-6f);
    EXPECT_NEAR(rect.width, c.expected.width, 1e-6f);
    EXPECT_NEAR(rect.height, c.expected.height, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Screens, LetterboxTest,
                         ::testing::Values(LetterboxCase{1080, 1920, {0.0f, 0.0f, 1.0f, 1.0f}},
                                           // exactly at the limits: the full rect
                                           LetterboxCase{1000, 2000, {0.0f, 0.0f, 1.0f, 1.0f}},
                                           LetterboxCase{1500, 2000, {0.0f, 0.0f, 1.0f, 1.0f}},
                                           // too tall: a = 0.45 / 0.5 = 0.9
                                           LetterboxCase{900, 2000, {0.0f, 0.05f, 1.0f, 0.9f}},
                                           // too wide: b = 0.75 / 1
                                           LetterboxCase{2000, 2000, {0.125f, 0.0f, 0.75f, 1.0f}}));

TEST_F(ScreenFittingTest, UnsetLimitsLeaveTheFullRect)
{
    EXPECT_EQ(ViewportController::LetterboxRect(3000, 1000, 0.0f, 0.0f), Rect(0.0f, 0.0f, 1.0f, 1.0f));
}

struct MatchCase {
    int width;
    int height;
    float match;
};

class CanvasMatchTest : public ScreenFittingTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(CanvasMatchTest, MatchFollowsTheWholeNumberQuotient)
{
    const MatchCase c = GetParam();
    Screen::SetResolution(c.width, c.height);
    engine::GameObject* object = engine::GameObject::Create("Canvas");
    object->AddComponent<engine::Canvas>();
    auto* scaler = object->AddComponent<CustomCanvasScaler>();
    scaler->SetMatchWidthOrHeight(0.5f);
    scaler->UpdateScaleFactor();
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), c.match);
    EXPECT_EQ(scaler->LastScreenWidth(), c.width);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasMatchTest,
                         ::testing::Values(MatchCase{1080, 1920, 1.0f}, // 1.78 tall, quotient 1: height
                                           MatchCase{1080, 2159, 1.0f}, MatchCase{1080, 2160, 0.0f},
                                           MatchCase{1080, 2400, 0.0f}, MatchCase{1920, 1080, 1.0f}));

TEST_F(ScreenFittingTest, CanvasMatchWaitsForANewWidth)
{
    engine::GameObject* object = engine::GameObject::Create("Canvas");
    object->AddComponent<engine::Canvas>();
    auto* scaler = object->AddComponent<CustomCanvasScaler>();
    scaler->UpdateScaleFactor();
    ASSERT_FLOAT_EQ(scaler->MatchWidthOrHeight(), 1.0f);
    Screen::SetResolution(1080, 2400); // same width: nothing
    scaler->UpdateScaleFactor();
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), 1.0f);
    Screen::SetResolution(1000, 2400);
    scaler->UpdateScaleFactor();
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), 0.0f);
}

TEST_F(ScreenFittingTest, MaskImageComparesTheStencilFromItsInfo)
{
    engine::GameObject* object = engine::GameObject::Create("Mask");
    auto* image = object->AddComponent<CustomMaskUi>();
    image->MaterialInstance()->SetFloat("_Other", 2.0f);
    EXPECT_FALSE(image->MaterialForRendering()->HasProperty(CustomMaskUi::kStencilCompProperty));
    auto* info = object->AddComponent<CustomMaskUiInfo>();
    const auto material = image->MaterialForRendering();
    EXPECT_FLOAT_EQ(material->GetFloat("_StencilComp"), 3.0f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Other"), 2.0f);
    EXPECT_FALSE(image->Material()->HasProperty("_StencilComp")); // the image's own stays as it was
    info->stencilCompType = 8;
    EXPECT_FLOAT_EQ(image->MaterialForRendering()->GetFloat("_StencilComp"), 8.0f);
}

TEST_F(ScreenFittingTest, ScreenSizeFitterRecordsTheSafeArea)
{
    Screen::SetSafeArea({0.0f, 80.0f, 1080.0f, 1760.0f});
    auto* fitter = engine::GameObject::Create("Fitter")->AddComponent<ScreenSizeFitter>();
    EXPECT_EQ(fitter->Resolution(), (engine::Vector2{1080.0f, 1760.0f}));
    auto* holder = engine::GameObject::Create("Canvas")->AddComponent<CanvasSafeAreal>();
    holder->SafeArea = engine::GameObject::Create("Safe")->AddComponent<engine::SafeAreaFitter>();
    EXPECT_TRUE(holder->SafeArea);
}

class FakePerformance : public IDevicePerformanceService {
public:
    bool IsActive() const override { return true; }
    engine::Signal<const ThermalMetrics&>& ThermalEvent() override { return signal; }
    engine::Signal<const ThermalMetrics&> signal;
};

TEST_F(ScreenFittingTest, AdaptiveLodActsOnlyWithAnActiveService)
{
    engine::QualitySettings::SetLodBias(0.5f);
    auto* desktop = engine::GameObject::Create("Lod")->AddComponent<AdaptiveLOD>();
    runner.Step();
    EXPECT_NE(desktop->PerformanceService(), nullptr);
    EXPECT_FALSE(desktop->IsListening());
    EXPECT_FLOAT_EQ(engine::QualitySettings::LodBias(), 0.5f);

    auto service = std::make_shared<FakePerformance>();
    DevicePerformance::SetService(service);
    auto* phone = engine::GameObject::Create("Lod")->AddComponent<AdaptiveLOD>();
    runner.Step();
    EXPECT_TRUE(phone->IsListening());
    EXPECT_FLOAT_EQ(engine::QualitySettings::LodBias(), 1.0f);
    service->signal.Emit(ThermalMetrics{0.9f, 1.0f, 2});
    EXPECT_FLOAT_EQ(engine::QualitySettings::LodBias(), 1.0f);
}

TEST_F(ScreenFittingTest, CameraRendererRecordsItsStepsInOrder)
{
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    engine::Camera* camera = object->AddComponent<engine::Camera>();
    MirelCameraRenderer renderer;
    RenderContext context;
    renderer.Render(context, camera);
    EXPECT_EQ(renderer.Context(), &context);
    EXPECT_EQ(renderer.GetCamera(), camera);
    const std::vector<std::string> expected{
        "SetupCameraProperties Main Camera",
        "Render Camera: ClearRenderTarget depth=1 color=1 (0.000000, 0.000000, 0.000000, 0.000000)",
        "Render Camera: BeginSample Render Camera", "DrawSkybox Main Camera"};
    EXPECT_EQ(context.Steps(), expected);
    EXPECT_EQ(renderer.Buffer().Commands(), std::vector<std::string>{"EndSample Render Camera"});
}

TEST_F(ScreenFittingTest, CullingMaskBitsAndCameraByTag)
{
    engine::GameObject* object = engine::GameObject::Create("Ui Camera");
    object->SetTag("UiCamera");
    engine::Camera* camera = object->AddComponent<engine::Camera>();
    camera->SetCullingMask({0b0101u});
    GlobalUtil::AddCullingMask(camera, 2); // already set
    EXPECT_EQ(camera->CullingMask().value, 0b0101u);
    GlobalUtil::AddCullingMask(camera, 31);
    EXPECT_EQ(camera->CullingMask().value, 0x80000005u);
    GlobalUtil::RemoveCullingMask(camera, 1); // already clear
    EXPECT_EQ(camera->CullingMask().value, 0x80000005u);
    GlobalUtil::RemoveCullingMask(camera, 0);
    EXPECT_EQ(camera->CullingMask().value, 0x80000004u);
    GlobalUtil::AddCullingMask(camera, 32); // not a layer
    GlobalUtil::AddCullingMask(nullptr, 3);
    EXPECT_EQ(camera->CullingMask().value, 0x80000004u);

    EXPECT_EQ(GlobalUtil::FindCameraWithTag("UiCamera"), camera);
    EXPECT_EQ(GlobalUtil::FindCameraWithTag("MainCamera"), nullptr);
}

} // namespace
} // namespace korvane
