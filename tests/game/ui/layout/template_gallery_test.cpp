// The gallery: one picture of every registered UI template, built with its sample data and drawn
// by the window's painter off screen, written to the build folder's gallery/<template>.png.
#include <filesystem>

#include "engine/core/object.h"
#include "engine/present/image_file.h"
#include "engine/present/sdl_presenter.h"
#include "engine/ui/ui_test_driver.h"
#include "game/screens/stage/stage_popups.h"
#include "tests/game/ui/layout/template_screen_fixture.h"

namespace korvane::testing {
namespace {

constexpr engine::Color32 kLabel(255, 255, 255, 255);
constexpr engine::Vector2 kButtonSize{300.0f, 120.0f};
// The middle of a button, where a short label lies whole.
constexpr engine::Vector2 kLabelMiddle{200.0f, 60.0f};

using TemplateGalleryTest = TemplateScreenFixture;

// How many pixels of a label's colour lie in the box around a screen point (from the bottom-left).
int LabelPixelsAround(const engine::RgbaImage& image, engine::Vector2 center, engine::Vector2 size)
{
    const int x = static_cast<int>(center.x - size.x / 2.0f);
    const int y = image.height - static_cast<int>(center.y + size.y / 2.0f);
    return image.CountNear(x, y, static_cast<int>(size.x), static_cast<int>(size.y), kLabel, 40);
}

TEST_F(TemplateGalleryTest, WritesAPictureOfEveryTemplateAsTheWindowDrawsIt)
{
    engine::SdlPresenterOptions options;
    options.window = false;
    options.sound = false;
    options.contentRoot = engine::AssetStore::Main().ContentRoot();
    std::string error;
    const std::unique_ptr<engine::SdlPresenter> presenter = engine::SdlPresenter::Open(options, error);
    ASSERT_TRUE(presenter) << error;
    const std::filesystem::path folder = KORVANE_GALLERY_DIR;
    std::filesystem::remove_all(folder); // no picture of a template that is gone
    std::filesystem::create_directories(folder);

    for (const std::string& address : UiTemplateAddresses()) {
        engine::GameObject* root = Show(address);
        ASSERT_NE(root, nullptr) << address;
        const std::filesystem::path file = GalleryFile(folder, address);
        presenter->RequestScreenshot(file);
        presenter->Present();
        EXPECT_EQ(presenter->LastScreenshotError(), "") << address;
        const std::optional<engine::RgbaImage> image = engine::LoadImageFile(file, error);
        ASSERT_TRUE(image) << address << ": " << error;
        EXPECT_EQ(image->width, engine::Screen::Width()) << address;
        EXPECT_EQ(image->height, engine::Screen::Height()) << address;
        if (address == stage_address::kResultPopup) {
            // A clear shows next and home, each with its label in a place of its own, centred in it.
            EXPECT_EQ(engine::GameObject::Find("popupResult/btnRetry"), nullptr);
            EXPECT_EQ(engine::GameObject::Find("popupResult/btnReplay"), nullptr);
            for (const char* button : {"btnContinue", "btnHome"}) {
                const std::optional<engine::Vector2> center = engine::UiTestDriver::ScreenCenterOf(button);
                ASSERT_TRUE(center) << button;
                const int pixels = LabelPixelsAround(*image, *center, kButtonSize);
                EXPECT_GT(pixels, 20) << button;
                EXPECT_EQ(LabelPixelsAround(*image, *center, kLabelMiddle), pixels) << button << " off its middle";
            }
        }
        engine::Object::Destroy(root);
        runner->Step(1);
    }
    EXPECT_TRUE(std::filesystem::exists(GalleryFile(folder, stage_address::kResultPopup)));
}

} // namespace
} // namespace korvane::testing
