/*
 * Checks how a key becomes a text in the current language, and how labels and images on screen
 * follow it. Each test starts with cleared preferences, a reset controller and a small text table,
 * because the language and the table are static state shared by all tests. The first tests ask the
 * controller directly for languages, texts, fonts and presets. The later ones put a Localizer
 * beside a text or an image and check when it refreshes: on its first frame, on a language change,
 * when shown again, or when its key, arguments or table change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/application.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/text/string_extensions.h"
#include "game/services/assets/asset_loader.h"
#include "game/services/media/localize_controller.h"
#include "game/services/media/localizer.h"
#include "game/tables/rows/row_text.h"
#include "game/tables/tables.h"
#include "tests/game/services/support/game_content_fixture.h"

namespace korvane {
namespace {

// Korean gets a "ko:" prefix and French can differ, while the other languages repeat the English
// text. A lookup that falls into the Korean column is therefore visible in the result.
Vessa::RowLocalize Row(std::string key, std::string english, std::string french = {})
{
    Vessa::RowLocalize row;
    row.Key = std::move(key);
    row.English = english;
    row.Korean = "ko:" + english;
    row.French = french.empty() ? english : french;
    for (std::string* column :
         {&row.Japanese, &row.Vietnamese, &row.Spanish, &row.Indonesian, &row.Chinese, &row.Thai, &row.Russian})
        *column = english;
    return row;
}

class LocalizeTest : public testing::GameContentFixture {
protected:
    static void SetUpTestSuite()
    {
        GameContentFixture::SetUpTestSuite();
        // The gaps matter: language 10 has a "title" preset but no font, while 22 and 14 have a
        // font but no preset.
        Write("DataAsset/localizationsetting.asset", R"({
          "mainFontAsset": "Main SDF",
          "languageDatas": [{"language": 22, "font": "JP SDF"}, {"language": 14, "font": "FR SDF"}],
          "localizerPreset": [{"Key": "title", "Language": [{"language": 10, "asset": "Title SDF", "preset": "Title Outline"}]}]})");
        Write("Atlas/flags.spriteatlas", R"([{"name": "flag_en"}])");
    }
    void SetUp() override
    {
        GameContentFixture::SetUp();
        // The chosen language is stored in the preferences, so without this the language of one
        // test would be picked up by the next.
        engine::Prefs::Reset();
        LocalizeController::Reset();
        const auto status = Vessa::Tables::Localize().Load({Row("hello", "Hello", "Bonjour"), Row("two", "{0} and {1}"),
                                                            Row("gold", "{0:N0} gold"), Row("flag", "flag_en")});
        ASSERT_TRUE(status.ok) << status.error;
    }

    // The object stays inactive while it is put together, so that the Localizer already has its
    // key when it is first enabled.
    Localizer* MakeLabel(const std::string& key, bool active = true)
    {
        engine::GameObject* object = engine::GameObject::Create("Label");
        object->SetActive(false);
        label = object->AddComponent<engine::Text>();
        auto* localizer = object->AddComponent<Localizer>();
        localizer->Key = key;
        if (active)
            object->SetActive(true);
        return localizer;
    }

    // The text made by the latest MakeLabel call. A test with two labels must save this pointer
    // before making the second.
    engine::Text* label = nullptr;
};

TEST_F(LocalizeTest, LanguagesFallBackToEnglishAndAreStored)
{
    EXPECT_EQ(LocalizeController::Language(), 23) << "Korean until a language is set";
    // A system language the game does not support, so Initialize has to fall back to 10 and store
    // it.
    engine::Application::SetSystemLanguage(engine::ESystemLanguage::PORTUGUESE);
    LocalizeController::Initialize();
    EXPECT_EQ(LocalizeController::Language(), 10);
    EXPECT_EQ(engine::Prefs::GetInt("CurrentLanguage"), 10);

    LocalizeController::SetLanguage(14);
    // Clears the controller but not the preferences. Initialize then finds the stored 14, which
    // wins over the system language that is still Portuguese.
    LocalizeController::Reset(); // the next start
    LocalizeController::Initialize();
    EXPECT_EQ(LocalizeController::Language(), 14);
    EXPECT_EQ(LocalizeController::ToLocalize("hello"), "Bonjour");

    for (int unsupported : {40, 41, 42, 0, -1, 28})
        EXPECT_EQ(LocalizeController::ValidLanguage(unsupported), 10) << unsupported;
    for (int supported : {6, 10, 14, 20, 22, 23, 30, 34, 36, 39})
        EXPECT_EQ(LocalizeController::ValidLanguage(supported), supported);

    // Every call announces, also without a change.
    int announced = 0;
    // The handler refers to a local counter, so it is disconnected before the test ends.
    auto connection = LocalizeController::onChangeLanguage().Connect([&](int) { ++announced; });
    LocalizeController::SetLanguage(14);
    LocalizeController::SetLanguage(14);
    EXPECT_EQ(announced, 2);
    connection.Disconnect();
}

TEST_F(LocalizeTest, RowTextsAndErrorTextsFollowTheCurrentLanguage)
{
    LocalizeController::SetLanguage(14);
    LocalizeController::Initialize();
    EXPECT_EQ(Vessa::RowText::Localize("hello"), LocalizeController::ToLocalize("hello"));
    // Code 1015 maps to the key "fail_auth". The table has no such row, so both sides give the
    // marked form of a missing key.
    EXPECT_EQ(Pellam::Extensions::StringExtensions::ToErrorMessageText(1015),
              LocalizeController::ToLocalize("fail_auth"));

    // After a reset a row text falls back to the bare key, while an error text shows its key in
    // the missing form.
    LocalizeController::Reset();
    EXPECT_EQ(Vessa::RowText::Localize("hello"), "hello");
    EXPECT_EQ(Pellam::Extensions::StringExtensions::ToErrorMessageText(1015), "[-fail_auth-]");
}

TEST_F(LocalizeTest, MarkedFormsForBlankMissingAndUnformattableTexts)
{
    LocalizeController::SetLanguage(10);
    struct Case {
        std::string key;
        std::vector<engine::FormatArg> args;
        std::string expected;
    };
    // A blank key gives [EMPTY] and an unknown key is shown between [- and -]; any arguments
    // follow, each in its own brackets. When a text needs more arguments than it gets, the text
    // itself is marked: "two" with just 1 has nothing for {1}, so the result is the raw text,
    // [Error] and then [1].
    const std::vector<Case> cases = {
        {"", {}, "[EMPTY]"},
        {"  ", {}, "[EMPTY]"},
        {"abc", {}, "[-abc-]"},
        {"abc", {1, "x"}, "[-abc-][1][x]"},
        {" ", {1, "x"}, "[EMPTY][1][x]"},
        {"two", {1}, "[-{0} and {1}-][Error][1]"},
        {"two", {1, "x"}, "1 and x"},
        {"hello", {}, "Hello"},
        {"gold", {12345}, "12,345 gold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(LocalizeController::ToLocalize(c.key, std::span<const engine::FormatArg>(c.args)), c.expected);
    }
    // The same lookup with the arguments passed directly instead of as a span.
    EXPECT_EQ(LocalizeController::ToLocalize("two", 3, 4), "3 and 4");
}

TEST_F(LocalizeTest, FontsAndPresetsFollowTheLanguage)
{
    LocalizeController::SetLanguage(22);
    LocalizeSetting* setting = LocalizeController::Setting();
    ASSERT_NE(setting, nullptr);
    // The font of the language is put into the fallback table of the main font. The same setting
    // object is changed in place, so the pointer shows the new state after the next SetLanguage.
    EXPECT_EQ(setting->mainFontAsset.fallbackFontAssetTable, std::vector<std::string>{"JP SDF"});
    EXPECT_EQ(LocalizeController::GetLocalizerData("title"), nullptr) << "no preset for Japanese";
    LocalizeController::SetLanguage(10);
    EXPECT_TRUE(setting->mainFontAsset.fallbackFontAssetTable.empty()) << "English has no font of its own";
    ASSERT_NE(LocalizeController::GetLocalizerData("title"), nullptr);
    EXPECT_EQ(LocalizeController::GetLocalizerData("title")->asset, "Title SDF");
    EXPECT_EQ(LocalizeController::GetLocalizerData("none"), nullptr);
    std::vector<std::string> keys;
    LocalizeController::GetLocalizerDataKeys(keys);
    // The key list contains "none" although no preset has that name and looking it up gives null.
    EXPECT_EQ(keys, (std::vector<std::string>{"none", "title"}));
    EXPECT_EQ(LocalizeController::GetFontAsset(14), "FR SDF");
    EXPECT_EQ(LocalizeController::GetFontAsset(30), "");
}

TEST_F(LocalizeTest, LocalizerRefreshesOnItsFirstFrameAndOnLanguageChangesWhileEnabled)
{
    LocalizeController::SetLanguage(10);
    Localizer* enabled = MakeLabel("hello");
    // Saved because the next MakeLabel call points "label" at the second text.
    engine::Text* enabledLabel = label;
    enabled->presetKey = "title";
    Localizer* disabled = MakeLabel("hello");
    engine::Text* disabledLabel = label;
    EXPECT_EQ(enabledLabel->GetText(), "") << "the first refresh comes on the first frame";
    runner->Step(1);
    EXPECT_EQ(enabledLabel->GetText(), "Hello");
    EXPECT_EQ(enabledLabel->FontName(), "Title SDF");
    disabled->GetGameObject()->SetActive(false);

    // The hidden label does not hear of this change and still shows "Hello". Enabling it again
    // brings it up to date at once, without stepping a frame.
    LocalizeController::SetLanguage(14);
    EXPECT_EQ(enabledLabel->GetText(), "Bonjour");
    EXPECT_EQ(disabledLabel->GetText(), "Hello");
    disabled->GetGameObject()->SetActive(true);
    EXPECT_EQ(disabledLabel->GetText(), "Bonjour") << "refreshed when enabled again";
}

TEST_F(LocalizeTest, ArgumentsKeepTheirTypeOnlyThroughSetArgs)
{
    LocalizeController::SetLanguage(10);
    Localizer* localizer = MakeLabel("gold");
    runner->Step(1);
    // The number stays a number here, so the N0 format can group its digits. SetArg below stores
    // text instead, and the same format leaves 12345 as it is.
    localizer->SetArgs({12345});
    EXPECT_EQ(localizer->Result(), "12,345 gold");
    localizer->SetKey("abc");
    localizer->SetArgs({});
    EXPECT_TRUE(localizer->Args().empty());

    Localizer* fresh = MakeLabel("gold");
    fresh->SetArg(2, 5);
    // Setting index 2 on an empty list grows it to three entries and fills the gap with empty
    // texts.
    EXPECT_EQ(fresh->Args(), (std::vector<std::string>{"", "", "5"}));
    fresh->SetArg(0, 12345);
    EXPECT_EQ(fresh->Result(), "12345 gold") << "a text argument takes no number format";
    EXPECT_EQ(label->GetText(), "12345 gold");
}

TEST_F(LocalizeTest, SetTextShowsTheTextAndKeepsItAcrossLanguageChanges)
{
    LocalizeController::SetLanguage(10);
    Localizer* localizer = MakeLabel("hello");
    runner->Step(1);
    localizer->SetText("plain words");
    EXPECT_EQ(label->GetText(), "plain words");
    EXPECT_EQ(localizer->Result(), "plain words");
    LocalizeController::SetLanguage(14);
    EXPECT_EQ(label->GetText(), "plain words");
    // The key is the same as before SetText, yet setting it must end the plain text and show the
    // localized one in the current language.
    localizer->SetKey("hello");
    EXPECT_EQ(label->GetText(), "Bonjour");
}

TEST_F(LocalizeTest, ALabelShownAgainKeepsItsTextUntilWhatItIsMadeOfChanges)
{
    LocalizeController::SetLanguage(10);
    Localizer* localizer = MakeLabel("two");
    runner->Step(1);
    localizer->SetArgs({"a", "b"});
    ASSERT_EQ(label->GetText(), "a and b");
    engine::GameObject* object = localizer->GetGameObject();

    // Hidden and shown again (a recycled list cell): the same text; one written over is put back.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(label->GetText(), "a and b");
    // Written to the label behind the Localizer's back. None of its inputs changed, so Refresh
    // must also notice that the label no longer shows its result.
    label->SetText("written over");
    localizer->Refresh();
    EXPECT_EQ(label->GetText(), "a and b");

    // Each input of the text makes it again: the table, the arguments, the key, a plain text between.
    object->SetActive(false);
    // The table is replaced while the label is hidden. Showing it again must notice the new rows
    // even though key, arguments and language are the same.
    ASSERT_TRUE(Vessa::Tables::Localize().Load({Row("hello", "Hello", "Bonjour"), Row("two", "{0} or {1}")}).ok);
    object->SetActive(true);
    EXPECT_EQ(label->GetText(), "a or b");
    localizer->SetArgs({"c", "d"});
    EXPECT_EQ(label->GetText(), "c or d");
    localizer->SetKey("hello");
    EXPECT_EQ(label->GetText(), "Hello");
    localizer->SetText("plain words");
    // The same key again, but the plain text came between, so the text kept from before may not be
    // taken as current.
    localizer->SetKey("hello");
    EXPECT_EQ(label->GetText(), "Hello");
}

TEST_F(LocalizeTest, ImagesTakeTheSpriteNamedByTheTextAndColoursGoToTheGraphic)
{
    LocalizeController::SetLanguage(10);
    engine::GameObject* object = engine::GameObject::Create("Flag");
    auto* image = object->AddComponent<engine::Image>();
    auto* localizer = object->AddComponent<Localizer>();
    localizer->AtlasForImage = AssetLoader::Load<engine::SpriteAtlas>("Atlas/flags.spriteatlas");
    localizer->SetKey("flag");
    // The text of the key names the sprite: "flag" gives "flag_en", which is looked up in the
    // atlas. The key "hello" gives "Hello", which the atlas lacks, so the image is cleared instead
    // of keeping the old flag.
    EXPECT_EQ(image->Sprite(), "Atlas/flags.spriteatlas[flag_en]");
    localizer->SetKey("hello");
    EXPECT_EQ(image->Sprite(), "") << "no such sprite";
    localizer->SetColor(engine::Color::Red());
    EXPECT_EQ(localizer->GetColor(), engine::Color::Red());

    // With neither text nor image beside it, the Localizer still works out its result, and its
    // colour reads as clear.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<Localizer>();
    bare->SetKey("hello");
    EXPECT_EQ(bare->Result(), "Hello");
    EXPECT_EQ(bare->GetColor(), engine::Color::Clear());
}

} // namespace
} // namespace korvane
