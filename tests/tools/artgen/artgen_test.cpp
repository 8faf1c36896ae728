// The generator of the game's pictures and sounds: its file formats read back what they wrote, it
// makes the same set every time, it names what it cannot make, and the shipped content is what it
// makes (so the pictures and their generator never drift apart).
#include "tools/artgen/art_set.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "tools/artgen/codecs.h"
#include "tools/artgen/pictures.h"

namespace korvane::artgen {
namespace {

namespace fs = std::filesystem;

// Set by the build to the content folder in the source tree, so the tests below compare with the
// files kept there.
const fs::path kContent = KORVANE_SOURCE_CONTENT_DIR;

// Four bytes per pixel, row by row, each channel following its own pattern so that swapped
// channels, rows or columns show up. Pixel (36, 18) is 36 * 7 = 252, 18 * 11 = 198, 648 % 256 =
// 136 and, as 54 is even, 255. The last channel alternates between 255 and 128, so a codec that
// drops it fails too. Products above 255 wrap in the cast.
Image Gradient(int width, int height)
{
    Image image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (const int v : {x * 7, y * 11, (x * y) % 256, (x + y) % 2 == 0 ? 255 : 128})
                image.pixels.push_back(static_cast<std::uint8_t>(v));
    return image;
}

// Width and height differ and are both odd, so exchanged dimensions or an assumption about even
// rows would be noticed.
TEST(ArtgenCodecs, APictureReadsBackPixelForPixel)
{
    const Image image = Gradient(37, 19);
    std::string error;
    const std::optional<Image> back = DecodePng(EncodePng(image), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->width, 37);
    EXPECT_EQ(back->height, 19);
    EXPECT_EQ(back->pixels, image.pixels);
}

TEST(ArtgenCodecs, ASoundReadsBackSampleForSample)
{
    // The samples hold both ends of the 16-bit range and the values around zero, where a wrong
    // sign, byte order or clamp would change them.
    Sound sound{22050, 1, {0, 1, -1, 32767, -32768, 1234}};
    std::string error;
    const std::optional<Sound> back = DecodeWav(EncodeWav(sound), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->sampleRate, 22050);
    EXPECT_EQ(back->channels, 1);
    EXPECT_EQ(back->samples, sound.samples);
}

TEST(ArtgenCodecs, FilesThatAreNotTheirFormatAreRefused)
{
    std::string error;
    const std::vector<std::uint8_t> text = {'n', 'o', 't', ' ', 'a', ' ', 'f', 'i', 'l', 'e', '!', '!'};
    EXPECT_FALSE(DecodePng(text, error));
    EXPECT_EQ(error, "not a PNG file");
    EXPECT_FALSE(DecodeWav(text, error));
    EXPECT_EQ(error, "not a WAV file");
    // Half of the file still begins with the PNG signature, so this one has to be refused for
    // being incomplete and not for its first bytes. Only the refusal is checked, not its wording.
    std::vector<std::uint8_t> cut = EncodePng(Gradient(8, 8));
    cut.resize(cut.size() / 2);
    EXPECT_FALSE(DecodePng(cut, error));
}

TEST(ArtgenSet, TheSameContentGivesTheSameSet)
{
    // Both runs add to the same list, so one check after them covers both. The message reads
    // errors.front() only when the assertion fails, which is when the list has an entry.
    std::vector<std::string> errors;
    const std::vector<GeneratedFile> first = GenerateArtSet(kContent, errors);
    const std::vector<GeneratedFile> second = GenerateArtSet(kContent, errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    // Must stop the test on a difference, since the loop indexes both sets by the size of the
    // first.
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Paths are compared by position, so the order of the set has to be stable as well as its
        // bytes.
        EXPECT_EQ(first[i].path, second[i].path);
        EXPECT_EQ(Encode(first[i]), Encode(second[i])) << first[i].path;
    }
}

TEST(ArtgenSet, TheShippedPicturesAndSoundsAreWhatTheGeneratorMakes)
{
    std::vector<std::string> errors;
    const std::vector<GeneratedFile> files = GenerateArtSet(kContent, errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    // Without this an empty set would pass, because the loop below would check nothing.
    EXPECT_FALSE(files.empty());
    for (const GeneratedFile& file : files) {
        std::string why;
        // An expectation and not an assertion, so that one run lists every file that differs, each
        // with its reason and the command that makes the set again.
        EXPECT_TRUE(Matches(file, kContent / file.path, 1, why))
            << file.path << " " << why << ": run build/release/tools/artgen/artgen content";
    }
}

// Gives each test a small content folder of its own in the temporary directory, complete enough
// for the tool to succeed. A test then adds or spoils a single file and runs the tool on root.
class ArtgenFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name keeps the folders of this fixture's tests apart. Whatever is there is
        // deleted first, which clears leftovers of an interrupted run and lets a test call SetUp
        // again for a fresh folder.
        root = fs::temp_directory_path() /
            ("artgen_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        fs::create_directories(root / "Atlas");
        fs::create_directories(root / "Sound");
        // Every painted atlas with one known sprite, so that only the case at hand fails.
        for (const std::string& atlas : PaintedAtlases())
            Write("Atlas/" + atlas + ".spriteatlas", Atlas(atlas));
    }
    void TearDown() override { fs::remove_all(root); }

    // The description of an atlas with one 16 by 16 sprite at the origin. For "grid" the sprite is
    // named "block".
    static std::string Atlas(const std::string& atlas)
    {
        // Needs an entry for every name PaintedAtlases() returns: at() throws for a missing one,
        // so an atlas added there without a line here fails every test of this fixture in SetUp.
        static const std::map<std::string, std::string> kOne = {{"dice", "dice_ember"},
                                                                {"dice_common", "dots_3"},
                                                                {"dropobj", "gold_0"},
                                                                {"effect", "eff_boss_ash_hit"},
                                                                {"grid", "block"},
                                                                {"indicator", "circle"},
                                                                {"ingame", "shield_bubble"},
                                                                {"map_cinder", "basalt"},
                                                                {"map_forest", "grass"},
                                                                {"map_vault", "slabs"},
                                                                {"monster", "mon_slime"},
                                                                {"projectile", "prj_ember_bolt"},
                                                                {"chapter", "chapter_1"},
                                                                {"dice_art", "dice_ember_full"},
                                                                {"dungeon", "dungeon_gold"},
                                                                {"grade", "grade_e5"},
                                                                {"item", "gold"},
                                                                {"rune", "rune_echo_on"},
                                                                {"shop", "rnd_cube"},
                                                                {"skill", "skill_ember_bolt"},
                                                                {"slot_effect", "se_split_1"},
                                                                {"stat", "stat_hp"},
                                                                {"ui", "feature_mail"},
                                                                {"special_ability", "icon_sa_node_01"}};
        return R"({"sprites": [{"name": ")" + kOne.at(atlas) +
            R"(", "rect": {"x": 0, "y": 0, "width": 16, "height": 16}}]})";
    }
    // Replaces the file if it exists. The stream is a temporary, so the text is flushed and the
    // file closed before the next statement, and the tool can read it at once.
    void Write(const std::string& relative, const std::string& text) { std::ofstream(root / relative) << text; }
    // Runs the tool inside the test process and returns its exit code. out and err are
    // overwritten, so they hold the output of the latest run only.
    int RunTool(std::vector<std::string> args, std::string& out, std::string& err)
    {
        std::ostringstream o, e;
        const int code = artgen::Run(args, o, e);
        out = o.str();
        err = e.str();
        return code;
    }

    fs::path root;
};

TEST_F(ArtgenFolder, WritesTheSetAndThenFindsItUpToDate)
{
    // Describes a clip without its sound: the tool has to make the .wav that the name promises.
    Write("Sound/fx_battle_hit_0.wav.json", R"({"length": 0.22})");
    std::string out, err;
    ASSERT_EQ(RunTool({root.string()}, out, err), 0) << err;
    EXPECT_TRUE(fs::exists(root / "Atlas/monster.png"));
    std::string error;
    std::ifstream in(root / "Sound/fx_battle_hit_0.wav", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::optional<Sound> hit = DecodeWav(bytes, error);
    ASSERT_TRUE(hit) << error;
    // 0.22 * 22050 is 4851 samples. Adding 0.5 before the cast rounds to the nearest count, so a
    // product stored as slightly less than 4851 does not become 4850.
    EXPECT_EQ(hit->samples.size(), static_cast<std::size_t>(0.22 * 22050 + 0.5)) << "a clip lasts as described";
    EXPECT_EQ(RunTool({"--check", root.string()}, out, err), 0) << err;

    // Spoils one picture of a set that was just found up to date, so the exit code 1 below can
    // come from this file alone. The message gives its path relative to the root and the decoder's
    // reason.
    std::ofstream(root / "Atlas/monster.png", std::ios::trunc) << "stale";
    EXPECT_EQ(RunTool({"--check", root.string()}, out, err), 1);
    EXPECT_NE(err.find("Atlas/monster.png not a PNG file"), std::string::npos) << err;
}

TEST_F(ArtgenFolder, NamesWhatItCannotMake)
{
    // The file to write relative to root, its content, and a text that the error output must
    // contain.
    struct Case {
        const char* file;
        const char* text;
        const char* expected;
    };
    // Each case breaks one thing: a sprite nobody paints, a rect of zero width, JSON that ends
    // early, a clip nobody synthesizes, and a negative length.
    const Case cases[] = {
        {"Atlas/monster.spriteatlas",
         R"({"sprites": [{"name": "mon_unknown", "rect": {"x": 0, "y": 0, "width": 8, "height": 8}}]})",
         "Atlas/monster.spriteatlas: no painter for the sprite \"mon_unknown\""},
        {"Atlas/dice.spriteatlas",
         R"({"sprites": [{"name": "dice_ember", "rect": {"x": 0, "y": 0, "width": 0, "height": 8}}]})",
         "Atlas/dice.spriteatlas: sprite \"dice_ember\" has no usable rect"},
        {"Atlas/grid.spriteatlas", "[1, 2", "Atlas/grid.spriteatlas: is not an atlas description"},
        {"Sound/fx_unknown.wav.json", R"({"length": 1.0})",
         "Sound/fx_unknown.wav.json: no synth for the clip \"fx_unknown.wav\""},
        {"Sound/fx_battle_hit_0.wav.json", R"({"length": -1})", "Sound/fx_battle_hit_0.wav.json: no usable \"length\""},
    };
    for (const Case& c : cases) {
        // The framework prepares the folder once per test, not per case. Without this call the
        // broken file of one case would still be there in the next and cause errors of its own.
        SetUp();
        Write(c.file, c.text);
        std::string out, err;
        // Exit code 2 stands for content that cannot be made, apart from the 1 that --check
        // returns for a file that differs.
        EXPECT_EQ(RunTool({root.string()}, out, err), 2) << c.file;
        EXPECT_NE(err.find(c.expected), std::string::npos) << err;
    }
}

} // namespace
} // namespace korvane::artgen
