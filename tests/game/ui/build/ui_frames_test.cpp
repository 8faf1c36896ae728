// The frames the kit gives controls whose template names no picture: which get one, which keep
// their look (touch areas over the screen, dimmers, invisible or pictured images).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/runtime/headless_runner.h"
#include "engine/ui/image.h"
#include "game/ui/build/ui_frames.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/ui_canvases.h"

namespace korvane::testing {
namespace {

// One row of the table below. The test builds the node from make under a canvas, walks to path,
// and compares the images found there with picture and type. The name becomes the suffix of the
// gtest name, so it must be unique in the table and hold only letters, digits and underscores.
struct FrameCase {
    const char* name;
    std::function<ui::Node()> make;
    const char* path;         // the object looked at, under the root ("" for the root)
    // A view does not own its characters, so a row must give text that outlives the run, as string
    // literals do.
    std::string_view picture; // the frame it wears; empty: no image, or its image as written
    // Rows that expect a stretched frame leave this at SLICED; the red dot rows pass SIMPLE. It is
    // not read when picture is empty.
    engine::EImageType type = engine::EImageType::SLICED;
};

const engine::Color kRed{0.8f, 0.2f, 0.2f, 1.0f};

class FramesTest : public ::testing::Test, public ::testing::WithParamInterface<FrameCase> {
protected:
    // The runner is made before any node is built and released after the test body, so each row
    // starts with its own.
    void SetUp() override { runner = std::make_unique<engine::HeadlessRunner>(); }
    void TearDown() override { runner.reset(); }

    std::unique_ptr<engine::HeadlessRunner> runner;
};

TEST_P(FramesTest, PictureLessControlsWearTheirKindsFrame)
{
    const FrameCase& c = GetParam();
    engine::GameObject* canvas = ui::Build(ui::Canvas("Canvas", 0));
    ASSERT_NE(canvas, nullptr);
    // On failure root is null and error says why, so the assertion below prints the template's own
    // message.
    const ui::BuildResult built = ui::TryBuild(c.make(), canvas->GetTransform());
    ASSERT_NE(built.root, nullptr) << built.error;
    ui::ApplyFrames(*built.root); // a second pass changes nothing
    // The first character decides: "" starts with the terminator and selects the root, while
    // "imgBtn" is looked up from the root, whose own name is not part of the path.
    engine::Transform* found = *c.path ? built.root->GetTransform()->Find(c.path) : built.root->GetTransform();
    ASSERT_NE(found, nullptr) << c.path;
    const auto images = found->GetGameObject()->GetComponents<engine::Image>();
    // A row without a picture passes in two ways: the object has no image at all and the loop runs
    // zero times, or its images are all still SIMPLE. Only the type is compared here, not the
    // sprite.
    if (c.picture.empty()) {
        for (const engine::Image* image : images)
            EXPECT_EQ(image->Type(), engine::EImageType::SIMPLE) << "no frame";
    } else {
        // Exactly one image is wanted: none means the frame was not given, and two would mean that
        // the repeated pass above added another.
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0]->Sprite(), c.picture);
        EXPECT_EQ(images[0]->Type(), c.type);
        // This applies to the rows BareButton and StretchedLabelledButton, whose buttons are
        // written without an image, so the image found was added by the kit. Rows with
        // kFrameButtonPlain dress an image the template wrote, and its touch setting is not
        // checked.
        if (c.picture == ui::kFrameButton) {
            EXPECT_FALSE(images[0]->RaycastTarget()) << "the frame added to a button takes no touches of its own";
        }
    }
    // The built tree hangs under the canvas, so destroying the canvas removes both.
    engine::Object::Destroy(canvas);
}

// The parent has a fixed 900 by 900 size, so a stretched child has a known area to fill:
// StretchedTouchArea covers all of it.
ui::Node PanelWith(std::vector<ui::Node> children) { return ui::Rect("view", std::move(children)).Size({900, 900}); }

// Many rows come in pairs that differ in one property, such as size, alpha, label or collider, so
// a changed rule shows up as one failing half of a pair. Keep both halves when editing a row.
INSTANTIATE_TEST_SUITE_P(
    Cases, FramesTest,
    ::testing::Values(
        FrameCase{"BareButton",
                  [] {
                      // There is no image anywhere in this button, so the frame has to appear on
                      // the button object itself.
                      return ui::Button("btnOk").Label("OK").Size({300, 120});
                  },
                  "", ui::kFrameButton},
        FrameCase{"ScreenWideTouchArea",
                  [] {
                      // Like BareButton it has no image, but at 1080 by 1920 it covers the screen
                      // and must stay without a frame.
                      return ui::Button("goTouchScreen", {ui::Text("txtTouch")}).Size({1080, 1920});
                  },
                  "",
                  {}},
        FrameCase{"StretchedTouchArea", [] { return PanelWith({ui::Button("btnClose").Stretch()}); }, "btnClose", {}},
        FrameCase{"StretchedLabelledButton",
                  [] {
                      // Stretching alone does not rule out a frame: this button is stretched too,
                      // but it has a label and fills only 300 by 100.
                      return ui::Rect("group", {ui::Button("btnSortLevel").Label("Level").Stretch()}).Size({300, 100});
                  },
                  "btnSortLevel", ui::kFrameButton},
        FrameCase{"ButtonBody",
                  [] {
                      // The stretched child image serves as the button's face, so the frame goes
                      // on the child and not on the button.
                      return ui::Button("btnBuy", {ui::Image("imgBtn").Stretch().Color(kRed).Raycast(false)})
                          .Size({300, 120});
                  },
                  "imgBtn", ui::kFrameButtonPlain},
        FrameCase{"ButtonWithBodyGetsNoSecondFrame",
                  [] {
                      // The same shape as ButtonBody, but looked at from the button: its child
                      // already wears the frame, so the root must not get one too.
                      return ui::Button("btnBuy", {ui::Image("imgBtn").Stretch().Raycast(false)}).Size({300, 120});
                  },
                  "",
                  {}},
        FrameCase{"InvisibleBody",
                  [] {
                      // Alpha is 0, so the image cannot be seen and a frame would make an
                      // invisible hit area visible.
                      return ui::Button("btnHit", {ui::Image("imgBtn").Stretch().Color({0, 0, 0, 0})}).Size({300, 120});
                  },
                  "imgBtn",
                  {}},
        FrameCase{"PopupPanel",
                  [] {
                      // The dimmer comes first and the panel has a fixed size. Compare
                      // PopupBackground, where a stretched red image in a popup gets no frame.
                      return ui::Popup("popupX",
                                       {ui::Image("imgDim").Stretch().Color({0, 0, 0, 0.7f}),
                                        ui::Image("imgPanel").Size({900, 900}).Color(kRed)});
                  },
                  "imgPanel", ui::kFramePopup},
        FrameCase{"PopupBackground",
                  [] { return ui::Popup("popupX", {ui::Image("imgBg").Stretch().Color(kRed)}); },
                  "imgBg",
                  {}},
        FrameCase{"PopupDimmer",
                  [] {
                      return ui::Popup("popupX", {ui::Image("imgDim").Stretch().Color({0, 0, 0, 0.7f})});
                  },
                  "imgDim",
                  {}},
        FrameCase{"ViewPanel", [] { return PanelWith({ui::Image("imgPanel").Stretch().Color(kRed)}); }, "imgPanel",
                  ui::kFramePanel},
        FrameCase{"CellBackground", [] { return PanelWith({ui::Image("imgBg").Stretch()}); }, "imgBg", ui::kFramePanel},
        FrameCase{"OtherImage", [] { return PanelWith({ui::Image("imgIcon").Color(kRed)}); }, "imgIcon", {}},
        FrameCase{"PicturedPanel",
                  [] { return PanelWith({ui::Image("imgPanel", "Atlas/ui.spriteatlas[guest]")}); },
                  "imgPanel",
                  {}},
        FrameCase{"TabSelected",
                  [] { return ui::Tab("tabShop", ui::Image("sel").Stretch(), ui::Image("unsel").Stretch()); }, "sel",
                  ui::kFrameTabOn},
        FrameCase{"TabUnselected",
                  [] { return ui::Tab("tabShop", ui::Image("sel").Stretch(), ui::Image("unsel").Stretch()); }, "unsel",
                  ui::kFrameTabOff},
        FrameCase{"ToggleLook",
                  [] { return ui::Toggle("toggle", ui::Image("on").Stretch(), ui::Image("off").Stretch()); }, "off",
                  ui::kFrameButtonPlain},
        FrameCase{"ToggleMark",
                  [] {
                      // The images are 20 by 20 instead of stretched over the toggle as in
                      // ToggleLook, so they count as marks and stay plain.
                      return ui::Toggle("toggle", ui::Image("on").Size({20, 20}), ui::Image("off").Size({20, 20}));
                  },
                  "on",
                  {}},
        FrameCase{
            "TouchableOnOff",
            [] {
                // The added RaycastCollider is the only difference from OnOffMark, and it turns
                // the same stretched images into a framed control.
                return ui::OnOff("mark", ui::Image("On").Stretch(), ui::Image("Off").Stretch()).With<RaycastCollider>();
            },
            "On", ui::kFrameButtonPlain},
        FrameCase{"OnOffMark",
                  [] { return ui::OnOff("mark", ui::Image("On").Stretch(), ui::Image("Off").Stretch()); },
                  "On",
                  {}},
        FrameCase{"RedDot",
                  [] {
                      // The dot gets a picture of its own kind, drawn SIMPLE and not sliced.
                      // PicturedRedDot shows that a picture written in the template wins over it.
                      return ui::RedDot("redDot", ui::Image("dot").Stretch().Color(kRed)).Size({36, 36});
                  },
                  "dot", ui::kMarkDot, engine::EImageType::SIMPLE},
        FrameCase{"HiddenRedDotStillRound",
                  [] { return ui::RedDot("redDot", ui::Image("dot").Stretch().Color(kRed).Hidden()); }, "dot",
                  ui::kMarkDot, engine::EImageType::SIMPLE},
        FrameCase{"PicturedRedDot",
                  [] { return ui::RedDot("redDot", ui::Image("dot", "Atlas/ui.spriteatlas[clock]").Stretch()); }, "dot",
                  "Atlas/ui.spriteatlas[clock]", engine::EImageType::SIMPLE}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvane::testing
