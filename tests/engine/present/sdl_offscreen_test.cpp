// The SDL presenter without a window: what its screenshots show (colours, fills, masks, pies,
// texts, pictures), and the sound it plays from the audio model. No display is needed.
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/present/image_file.h"
#include "engine/present/sdl_presenter.h"
#include "engine/present/text_measure.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/mask.h"
#include "tests/engine/present/present_fixture.h"
#include <unistd.h>

namespace engine::test {
namespace {

// Runs a presenter without a window over a small scene and judges it by the PNG it writes, or by
// its count of playing channels. A test opens the presenter, builds the scene on the shared
// canvas, then takes a shot, which steps the runner one frame and reads the file back. Tests that
// need content files make them from such shots: they clear the canvas, move the picture into a
// content folder and open a second presenter on it. Scene points count from the bottom-left and
// picture rows from the top, so pixel checks go through a helper that flips y. This colour is what
// a pixel must show where nothing is drawn.
constexpr Color32 kBackground(18, 18, 24, 255);

// The process id keeps test processes running at the same time out of each other's files. A folder
// left under the same name is emptied first, so a test can't pass on an old picture.
std::filesystem::path TempFolder(const std::string& name)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("korvane_present_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Holds the presenter under test, its attachment and a folder of its own. Open must come before
// Shot, which uses the presenter unchecked.
class SdlOffscreenTest : public PresentFixture {
protected:
    // May be called again in one test to change the options. The caller then resets the attachment
    // first, because the assignment to presenter destroys the one the attachment was built from.
    void Open(SdlPresenterOptions options = {})
    {
        // Set after the caller's options are taken, so no test can open a window by mistake.
        options.window = false;
        std::string error;
        presenter = SdlPresenter::Open(options, error);
        // On failure this returns from Open before the null presenter is dereferenced, and prints
        // the reason.
        ASSERT_TRUE(presenter) << error;
        attachment = PresenterAttachment(*presenter);
    }

    // The next frame's picture, as written and read back; rows from the top of the screen.
    RgbaImage Shot(const std::string& name = "shot.png")
    {
        const std::filesystem::path file = folder / name;
        // The request only waits here; the step below produces the frame that is written. Changes
        // made to the scene before Shot are therefore in the picture.
        presenter->RequestScreenshot(file);
        runner.Step(1);
        EXPECT_EQ(presenter->LastScreenshotError(), "");
        std::string error;
        std::optional<RgbaImage> image = LoadImageFile(file, error);
        EXPECT_TRUE(image) << error;
        // An unreadable file gives an empty image instead of dereferencing an empty optional; the
        // failure is already recorded above.
        return image ? *image : RgbaImage{};
    }

    // The pixel at a screen point (from the bottom-left).
    static Color32 At(const RgbaImage& image, float x, float y)
    {
        // Turns the screen's upward y into a row from the top: in a picture 1920 high, y = 1700 is
        // row 1920 - 1 - 1700 = 219, and y = 0 is the last row, 1919.
        return image.At(static_cast<int>(x), image.height - 1 - static_cast<int>(y));
    }

    // Named after the running test, which googletest already knows while it constructs the
    // fixture. Tests in one process thus get separate folders.
    std::filesystem::path folder = TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<SdlPresenter> presenter;
    // Declared after presenter so that it is destroyed before it; members go in reverse order.
    PresenterAttachment attachment;
};

MATCHER_P(IsColor, expected, "")
{
    // Each colour channel may be off by 2, so a red of 18 accepts 16 to 20. Alpha is not compared.
    return std::abs(arg.r - expected.r) <= 2 && std::abs(arg.g - expected.g) <= 2 && std::abs(arg.b - expected.b) <= 2;
}

TEST_F(SdlOffscreenTest, ScreenshotsShowColoursFillsMasksAndPiesWhereTheLayoutPutsThem)
{
    Open();
    ColorBox("Red", canvas, {100, 1600, 200, 200}, Color::Red());
    Image* bar = ColorBox("Bar", canvas, {100, 1200, 800, 100}, Color::Blue());
    bar->SetType(EImageType::FILLED);
    bar->SetFillMethod(EFillMethod::HORIZONTAL);
    // A quarter of 800 is 200, so the fill ends at x = 300. The probes at 250 and 350 stand on
    // either side of that edge.
    bar->SetFillAmount(0.25f);
    Image* frame = ColorBox("Frame", canvas, {100, 800, 200, 200}, Color(0.2f, 0.2f, 0.2f));
    frame->GetGameObject()->AddComponent<RectMask2D>();
    // Placed relative to the frame at x = 100, it spans 0 to 600 on the screen, and the mask
    // leaves only 100 to 300. The probes at 50 and 350 lie within this box, so only the mask can
    // explain background there.
    ColorBox("Wide", frame->GetGameObject(), {-100, 50, 600, 100}, Color::Green());
    Image* pie = ColorBox("Pie", canvas, {600, 700, 300, 300}, Color::Magenta());
    pie->SetType(EImageType::FILLED);
    pie->SetFillMethod(EFillMethod::RADIAL_360);
    pie->SetFillAmount(0.5f); // from the bottom, clockwise: the left half
    const RgbaImage image = Shot();

    ASSERT_EQ(image.width, 1080);
    ASSERT_EQ(image.height, 1920);
    EXPECT_THAT(At(image, 200, 1700), IsColor(Color32(255, 0, 0, 255)));
    EXPECT_THAT(At(image, 50, 1700), IsColor(kBackground));
    EXPECT_THAT(At(image, 250, 1250), IsColor(Color32(0, 0, 255, 255)));
    EXPECT_THAT(At(image, 350, 1250), IsColor(kBackground)) << "past a quarter of the bar";
    EXPECT_THAT(At(image, 150, 900), IsColor(Color32(0, 255, 0, 255)));
    EXPECT_THAT(At(image, 50, 900), IsColor(kBackground)) << "left of the mask";
    EXPECT_THAT(At(image, 350, 900), IsColor(kBackground)) << "right of the mask";
    // The pie's centre is (750, 850); this probe and the next are 100 to its left and right.
    EXPECT_THAT(At(image, 650, 850), IsColor(Color32(255, 0, 255, 255)));
    EXPECT_THAT(At(image, 850, 850), IsColor(kBackground)) << "the right half is not swept";
}

TEST_F(SdlOffscreenTest, TextsAreDrawnInsideTheirRectangleInTheirColourAndAlignment)
{
    Open();
    Text* text = Box("txtTitle", canvas, 100, 1000, 880, 200)->AddComponent<Text>();
    text->SetText("Touch to start");
    text->SetFontSize(80.0f);
    text->SetColor(Color::Yellow());
    text->SetAlignment(ETextAnchor::MIDDLE_CENTER);
    const Color32 yellow = Color::Yellow();
    const RgbaImage image = Shot();

    // Rows from the top: the rectangle spans 720..920.
    const int inside = image.CountNear(100, 720, 880, 200, yellow, 40);
    EXPECT_GT(inside, 2000) << "the letters' pixels";
    // Adds up the full-width bands above and below the rectangle; a letter spilling out at the top
    // or bottom would be counted here.
    EXPECT_EQ(image.CountNear(0, 0, 1080, 720, yellow, 40) + image.CountNear(0, 920, 1080, 1000, yellow, 40), 0);
    // Centred: about as much of the text left of the middle as right of it.
    const int left = image.CountNear(100, 720, 440, 200, yellow, 40);
    // The cast avoids integer division, which would turn any share below one into 0. The left part
    // is columns 100 to 539, half of the 880.
    EXPECT_NEAR(static_cast<double>(left) / inside, 0.5, 0.15);
    EXPECT_EQ(image.CountNear(100, 720, 150, 200, yellow, 40), 0) << "no letter at the far left";
}

// The measure lays a text out as the painter draws it: the letters drawn from the rectangle's
// top-left corner end where the measured block ends, and wrapping at the rectangle's width gives
// the measured lines.
TEST_F(SdlOffscreenTest, TheTextMeasureGivesTheBlockThePainterDraws)
{
    Open();
    Text* text = Box("txtWide", canvas, 100, 1000, 880, 300)->AddComponent<Text>();
    text->SetText("Retry Replay Home");
    text->SetFontSize(60.0f);
    text->SetColor(Color::Yellow());
    const RgbaImage image = Shot();

    TextMeasure measure;
    ASSERT_TRUE(measure.HasFont());
    // Takes the text's own draw item from the unchanged scene, so the measure gets the same
    // rectangle, size and string as the picture above.
    const std::vector<DrawItem> items = ItemsOf(BuildDrawList(), text->GetGameObject());
    ASSERT_EQ(items.size(), 1u);
    const std::optional<TextMeasure::Block> block = measure.Measure(items[0]);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->lines, 1);
    EXPECT_FLOAT_EQ(block->height, 60.0f * Text::kLineHeightPerSize);
    EXPECT_TRUE(TextMeasure::Fits(*block, items[0]));
    // Rows from the top: the rectangle spans 620..920, the line its first 72 rows.
    const Color32 yellow = Color::Yellow();
    // The text starts at x = 100, so this is the column where the block ends. With a block 500
    // wide it is 600: columns 570 to 599 must hold some yellow, and 602 to 979, up to the
    // rectangle's edge, none.
    const int right = 100 + static_cast<int>(block->width);
    EXPECT_GT(image.CountNear(right - 30, 620, 30, 72, yellow, 40), 0) << "the last letter ends the block";
    EXPECT_EQ(image.CountNear(right + 2, 620, 980 - right - 2, 300, yellow, 40), 0) << "nothing beyond it";

    // Narrowed to less than the whole line, the words wrap and the block no longer fits its height.
    DrawItem narrow = items[0];
    narrow.rect.width = block->width * 0.7f;
    // One line is 72 high and two are 144. A height of 80 would hold the single line, so it is the
    // wrapping that makes the block too tall.
    narrow.rect.height = 80.0f;
    const std::optional<TextMeasure::Block> wrapped = measure.Measure(narrow);
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(wrapped->lines, 2);
    EXPECT_FALSE(TextMeasure::Fits(*wrapped, narrow));

    // Without its font file the measure says so and measures nothing.
    ScopedLogCapture log;
    // Built while the capture above is alive, because the message naming the file is checked
    // below.
    TextMeasure missing(folder / "no_font.ttf");
    EXPECT_FALSE(missing.HasFont());
    EXPECT_FALSE(missing.Measure(items[0]));
    EXPECT_TRUE(log.Contains("no_font.ttf"));
}

TEST_F(SdlOffscreenTest, PicturesComeFromPackedTexturesAndContentFiles)
{
    // A picture file for the content folder: a screenshot of a magenta frame.
    Open();
    ColorBox("Full", canvas, {0, 0, 1080, 1920}, Color::Magenta());
    Shot("magenta.png");
    // Without this the full-screen magenta box would still be drawn, and the card's magenta would
    // prove nothing.
    Object::DestroyImmediate(canvas->GetTransform()->GetChild(0)->GetGameObject());
    std::filesystem::create_directories(folder / "Sprite");
    std::filesystem::rename(folder / "magenta.png", folder / "Sprite" / "card.png");
    // Detaches the first presenter before Open replaces and destroys it.
    attachment.Reset();
    SdlPresenterOptions options;
    options.contentRoot = folder;
    Open(options);

    Image* card = ColorBox("Card", canvas, {100, 100, 200, 300}, Color::White());
    card->SetSprite("Sprite/card.png");
    Image* missing = ColorBox("Missing", canvas, {400, 100, 200, 300}, Color::White());
    // No such file is written, so the box must show the placeholder colour worked out from this
    // same name.
    missing->SetSprite("Sprite/none.png");
    WorldCamera();
    auto texture = std::make_shared<Texture2D>(2, 2);
    texture->SetPixel(0, 0, Color32(255, 0, 0, 255)); // bottom-left
    texture->SetPixel(1, 0, Color32(0, 255, 0, 255));
    texture->SetPixel(0, 1, Color32(0, 0, 255, 255));
    texture->SetPixel(1, 1, Color32(255, 255, 255, 255));
    auto* sprite = GameObject::Create("Packed")->AddComponent<SpriteRenderer>();
    // The pixels come from the texture handed over with the sprite, not from the content folder.
    sprite->SetSprite(Sprite{"tile", "", Rect(0, 0, 2, 2), {0.5f, 0.5f}}, texture);
    sprite->GetTransform()->SetLocalScale({100, 100, 1}); // 2 units: 384 pixels around the centre
    const RgbaImage image = Shot();

    EXPECT_THAT(At(image, 200, 250), IsColor(Color32(255, 0, 255, 255)));
    EXPECT_THAT(At(image, 500, 250), IsColor(Color32(PlaceholderColor("Sprite/none.png"))));
    // The 384-pixel sprite gives each of its four texels a 192-pixel square. A probe 100 from the
    // centre in both directions lands near the middle of one, away from the seams.
    EXPECT_THAT(At(image, 540 - 100, 960 - 100), IsColor(Color32(255, 0, 0, 255)));
    EXPECT_THAT(At(image, 540 + 100, 960 - 100), IsColor(Color32(0, 255, 0, 255)));
    EXPECT_THAT(At(image, 540 - 100, 960 + 100), IsColor(Color32(0, 0, 255, 255)));
}

TEST_F(SdlOffscreenTest, AnAtlasSpriteNamedByAddressAloneIsCutFromItsSheet)
{
    // A sheet for the content folder: a screenshot, red on its left half and blue on its right.
    Open();
    ColorBox("Left", canvas, {0, 0, 540, 1920}, Color::Red());
    ColorBox("Right", canvas, {540, 0, 540, 1920}, Color::Blue());
    Shot("two.png");
    // Takes child 0 each time, since the rest move up. The loop ends only because DestroyImmediate
    // removes the child at once.
    while (canvas->GetTransform()->ChildCount() > 0)
        Object::DestroyImmediate(canvas->GetTransform()->GetChild(0)->GetGameObject());
    std::filesystem::create_directories(folder / "Atlas");
    std::filesystem::rename(folder / "two.png", folder / "Atlas" / "two.png");
    // The stream is a temporary, closed at the end of this statement, so the list is fully on disk
    // before the presenter opens.
    std::ofstream(folder / "Atlas" / "two.spriteatlas")
        << R"({"sprites": [{"name": "left", "rect": {"x": 0, "y": 0, "width": 540, "height": 1920}},)"
           R"( {"name": "right", "rect": {"x": 540, "y": 0, "width": 540, "height": 1920}}]})";
    attachment.Reset();
    SdlPresenterOptions options;
    options.contentRoot = folder;
    Open(options);

    ColorBox("Right", canvas, {100, 100, 200, 300}, Color::White())->SetSprite("Atlas/two.spriteatlas[right]");
    // The sheet exists but lists no such name. The placeholder is then chosen from the whole
    // address, brackets included.
    ColorBox("Unlisted", canvas, {400, 100, 200, 300}, Color::White())->SetSprite("Atlas/two.spriteatlas[gem]");
    runner.Step(1);
    const RgbaImage image = Shot();

    EXPECT_THAT(At(image, 200, 250), IsColor(Color32(0, 0, 255, 255))) << "the right half of the sheet";
    EXPECT_THAT(At(image, 500, 250), IsColor(Color32(PlaceholderColor("Atlas/two.spriteatlas[gem]"))));
}

TEST_F(SdlOffscreenTest, ASlicedImageKeepsItsCornersAtTheirSizeAndStretchesTheRest)
{
    // A 300 px frame on a sheet: a 100 px corner of its own colour in each corner, white between.
    Open();
    // Created first so that the four corner boxes, later siblings, are painted over it.
    ColorBox("Frame", canvas, {0, 0, 300, 300}, Color::White());
    ColorBox("BottomLeft", canvas, {0, 0, 100, 100}, Color::Red());
    ColorBox("BottomRight", canvas, {200, 0, 100, 100}, Color::Green());
    ColorBox("TopLeft", canvas, {0, 200, 100, 100}, Color::Blue());
    ColorBox("TopRight", canvas, {200, 200, 100, 100}, Color(1.0f, 1.0f, 0.0f, 1.0f));
    Shot("frame.png");
    while (canvas->GetTransform()->ChildCount() > 0)
        Object::DestroyImmediate(canvas->GetTransform()->GetChild(0)->GetGameObject());
    std::filesystem::create_directories(folder / "Atlas");
    std::filesystem::rename(folder / "frame.png", folder / "Atlas" / "frame.png");
    // The frame was drawn at the bottom-left of the screen, and its rect starts at y = 0: rects in
    // this list count from the sheet's bottom. Borders of 100 leave a middle part 100 wide and
    // high.
    std::ofstream(folder / "Atlas" / "frame.spriteatlas")
        << R"({"sprites": [{"name": "frame", "rect": {"x": 0, "y": 0, "width": 300, "height": 300},)"
           R"( "border": {"left": 100, "bottom": 100, "right": 100, "top": 100}}]})";
    attachment.Reset();
    SdlPresenterOptions options;
    options.contentRoot = folder;
    Open(options);

    // Wider and shorter, then narrower and taller than the sprite; and the same one stretched whole.
    const Rect boxes[] = {{100, 100, 600, 400}, {800, 100, 240, 1000}};
    for (const Rect& box : boxes) {
        Image* sliced = ColorBox("Sliced", canvas, box, Color::White());
        sliced->SetSprite("Atlas/frame.spriteatlas[frame]");
        sliced->SetType(EImageType::SLICED);
    }
    ColorBox("Simple", canvas, {100, 1200, 600, 400}, Color::White())->SetSprite("Atlas/frame.spriteatlas[frame]");
    runner.Step(1);
    const RgbaImage image = Shot();

    const Color32 white(255, 255, 255, 255);
    for (const Rect& box : boxes) {
        // XMax and YMax are the first position past the box, so one is taken off to get its last
        // pixel: 100 + 600 - 1 = 699.
        const float x0 = box.x, y0 = box.y, x1 = box.XMax() - 1, y1 = box.YMax() - 1;
        // Probes at 95 and 105 stand on either side of the 100-pixel border. Scaled as a whole,
        // the 240-wide box would have corners 80 wide and fail at 95, while the 600-wide one would
        // have them 200 wide and fail at 105.
        EXPECT_THAT(At(image, x0 + 95, y0 + 5), IsColor(Color32(255, 0, 0, 255))) << "corner kept " << box.width;
        EXPECT_THAT(At(image, x0 + 5, y0 + 95), IsColor(Color32(255, 0, 0, 255))) << box.width;
        EXPECT_THAT(At(image, x1 - 95, y0 + 5), IsColor(Color32(0, 255, 0, 255))) << box.width;
        EXPECT_THAT(At(image, x0 + 5, y1 - 95), IsColor(Color32(0, 0, 255, 255))) << box.width;
        EXPECT_THAT(At(image, x1 - 95, y1 - 95), IsColor(Color32(255, 255, 0, 255))) << box.width;
        EXPECT_THAT(At(image, x0 + 105, y0 + 5), IsColor(white)) << "the bottom edge stretched " << box.width;
        EXPECT_THAT(At(image, x0 + 5, y0 + 105), IsColor(white)) << "the left edge stretched " << box.width;
        EXPECT_THAT(At(image, (x0 + x1) / 2, (y0 + y1) / 2), IsColor(white)) << "the centre " << box.width;
    }
    // Scaled from 300 to 600 wide, the red corner reaches 200, so 150 is red. A sliced image would
    // already be white there.
    EXPECT_THAT(At(image, 100 + 150, 1200 + 5), IsColor(Color32(255, 0, 0, 255))) << "a simple image scales it all";
}

TEST_F(SdlOffscreenTest, AScreenshotThatCannotBeWrittenSaysWhy)
{
    Open();
    presenter->RequestScreenshot(folder / "no such folder" / "shot.png");
    runner.Step(1);
    EXPECT_NE(presenter->LastScreenshotError().find("cannot write"), std::string::npos);
    // A failed write uses up the request; it does not stay waiting for the next frame.
    EXPECT_FALSE(presenter->ScreenshotPending());
}

// A second of silence as a 16-bit mono WAV file.
void WriteWav(const std::filesystem::path& path)
{
    const std::uint32_t rate = 22050, samples = rate, bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // Writes the number's bytes as they lie in memory. WAV fields are little-endian, so this
    // relies on a little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk, 8 for the
    // data chunk's header, then the samples. Here that is 36 + 44100 = 44136.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    // The format chunk's 16 bytes follow in fixed order: PCM, one channel, sample rate, bytes per
    // second (22050 × 2 = 44100), bytes per sample frame, bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    const std::vector<char> silence(bytes, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

TEST_F(SdlOffscreenTest, SourcesWithASoundFileAreHeardAndOthersAreSilentlySkipped)
{
    // Must be set before Open, as SDL reads it when audio starts. The dummy driver needs no sound
    // device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::filesystem::create_directories(folder / "Sound");
    WriteWav(folder / "Sound" / "beep.wav");
    SdlPresenterOptions options;
    options.contentRoot = folder;
    options.sound = true;
    Open(options);
    auto* heard = GameObject::Create("Bgm")->AddComponent<AudioSource>();
    heard->SetClip(std::make_shared<const AudioClip>(AudioClip{"Sound/beep.wav", "beep", 10.0, true}));
    // Looping keeps the channel busy until Stop, so the count can't drop because the clip ran out.
    heard->SetLoop(true);
    auto* unheard = GameObject::Create("Fx")->AddComponent<AudioSource>();
    unheard->SetClip(std::make_shared<const AudioClip>(AudioClip{"Sound/none.wav", "none", 1.0, false}));

    // Played alone first, so a count of 0 shows that a clip without a file takes no channel.
    unheard->Play();
    runner.Step(1);
    EXPECT_EQ(presenter->PlayingChannels(), 0);
    heard->Play();
    // The presenter follows the audio model frame by frame, so each Play or Stop needs a step
    // before the count is read.
    runner.Step(1);
    EXPECT_EQ(presenter->PlayingChannels(), 1);
    heard->Stop();
    runner.Step(1);
    EXPECT_EQ(presenter->PlayingChannels(), 0);
}

} // namespace
} // namespace engine::test
