// The player's saved records through the start-up: a first start, a store that holds every table,
// records that do not read, the load in one call, and the lobby's account line. The store is a
// file of its own per test, so what reaches the disk is what is checked.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/runtime/application.h"
#include "game/online/network_controller.h"
#include "game/online/network_manager.h"
#include "game/player/dice/ability_system.h"
#include "game/player/korvane_player.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/tables/rows/row_dice.h"
#include "game/tables/rows/row_mission.h"
#include "game/ui/kit/item_amounts.h"
#include "game/ui/ui_text.h"
#include "tests/game/startup/startup_fixture.h"
#include "tests/support/prefs/saved_store.h"

namespace korvane {
namespace {

using testing::StartupFixture;

// PopupKeys() lists an open popup as its address, a bar and a text key, so the tests build the
// entry they expect by appending "|notice_..." to this constant.
const std::string kNotice = "UiPrefab/Popup/popup_notice.prefab";

// A late store: a record under every table name, each in a form of its own (spacing, escapes,
// numbers as they were written), and the terms agreed.
std::map<std::string, std::string> EveryTable()
{
    // There are 19 records, KorvanePlayer and 18 others, which is the number of steps a full load
    // is expected to report. The uneven forms matter to the byte comparisons: a number such as
    // 1.50 in Boost would typically lose its last zero if the record were parsed and written
    // again, so a needless rewrite shows up as a difference.
    return {
        {"KorvanePlayer", R"({"Level":7,"LevelExp":40,"Grade":12})"},
        {"Dice", R"({"DiceData":[{"Key":"dice_void","Uid":0,"Level":3},{"Key":"dice_mordan","Uid":1,"Level":1}]})"},
        {"DiceInfo", R"({"Infos":[{"DiceKey":"dice_void","Rank":2,"RankExp":15}]})"},
        {"Formation", R"({"list":[{"Data":[{"Uid":0,"Coord":{"h":3,"v":1,"Magnitude":3.1622777}}]}],"activeIndex":0})"},
        {"SlotEffectGacha", R"({"List":[],"ActiveIndex":0})"},
        {"Feature", "{ \"list\" : [ {\"Feature\": 1, \"IsOpen\": true} ] }"},
        {"Inventory", R"({"ItemDatas":[{"Key":"gold","Amount":123456789012}]})"},
        {"Shop", R"({"ProductDatas":[],"CategoryDatas":[{"Key":"daily","NextFillStockTicks":639123456789000000}]})"},
        {"GradeChallenge", R"({"Grade":12,"Progress":1,"ChallengeData":[]})"},
        {"Chapter", R"({"Data":[{"Key":"chapter_1","Stages":[1,2,3]}]})"},
        {"CoordLock", R"({"Data":[]})"},
        {"AccountLevelReward", R"({"RewardData":[{"Level":2,"IsReceived":true}]})"},
        {"Challenge", R"({"ChallengeData":[]})"},
        {"Boost", R"({"BoostDatas":[{"Type":0,"Value":1.50,"LastChargeTimeTicks":639000000000000000}]})"},
        {"Dungeon", R"({"dungeonData":[]})"},
        {"SpecialAbility", R"({"NodeData":[{"Key":"sa_1","Step":2}]})"},
        {"Ads", R"({"BlockPeriodTicks":0})"},
        {"Mission", "{\"MissionData\":[{\"Key\":\"m\\u00e9\",\"Progress\":3}],\"ResetDailyMissionTicks\":1}"},
        {"Tutorial", R"({"SeqData":[{"Key":"first_formation","IsComplete":true}]})"},
    };
}

class PlayerLoadTest : public StartupFixture {
protected:
    void SetUp() override
    {
        // The fixture's own boot runs over an in-memory store; each test boots again over its file.
        StartupFixture::SetUp();
    }
    void TearDown() override
    {
        // The fixture comes down before the prefs are reset, since they are shared by the whole
        // process and not owned by the test. The store is a member, so it outlives this call and
        // is destroyed with the test object.
        StartupFixture::TearDown();
        engine::Prefs::Reset();
    }

    // A fresh process over the seeded store file.
    void BootOver(const std::map<std::string, std::string>& records)
    {
        // Seeding has to come before Boot, so that the start-up finds the records. A test may call
        // this more than once; the later boots then run over the same store object.
        store.Seed(records, {{"terms_agreement", 1}});
        Boot();
    }

    // Dereferences without a check, so it may be called only once a boot has created the player.
    // The lobby test asserts the pointer first for that reason.
    static KorvanePlayer& Player() { return *KorvanePlayer::Player(); }

    // The saved records among stored values (leaving the settings, the language and the terms).
    static std::map<std::string, std::string> Tables(std::map<std::string, std::string> values)
    {
        // A key is kept only if it is the name of an ETableName value, so terms_agreement drops
        // out. The map is taken by value, so the caller's values are not touched.
        std::erase_if(values, [](const auto& value) { return !engine::EnumFromName<ETableName>(value.first); });
        return values;
    }

    static std::string NoticeText()
    {
        // The first notice that has a label gives the text. With no such notice the result is
        // empty, so a search in it fails the expectation instead of crashing the test.
        for (UiPopup* popup : UiController::instance()->ActivePopups())
            if (popup->Address() == kNotice)
                if (const UiText* label = popup->GetComponentInChildren<UiText>(true))
                    return label->Text();
        return {};
    }

    // A new test object is built for each test, and the store with it. Passes of a loop inside one
    // test share it.
    testing::SavedStore store;
};

TEST_F(PlayerLoadTest, AFirstStartIsANewPlayerAndWritesNothingBeforeTheFirstChange)
{
    BootOver({});
    ASSERT_TRUE(StepUntil(TitleShown));
    EXPECT_EQ(Player().Level().Value(), 1);
    EXPECT_EQ(Player().Grade().Value(), EUserGrade::E5);
    EXPECT_EQ(Player().LevelExp().Value(), 0);
    EXPECT_EQ(Player().LevelExpStr(), "0/80");
    // One fewer than the 19 load steps counted further down, because the player's own record is a
    // load step too.
    EXPECT_EQ(Player().SerializableSystems().size(), 18u);
    // The start-up dice, a royal among them for the first stage's master.
    ASSERT_EQ(Player().DiceItems().size(), 4u);
    EXPECT_EQ(Player().DiceItems()[0]->Key(), "dice_mordan");
    EXPECT_EQ(Player().DiceItems()[0]->Row()->DiceType, EDiceType::ROYAL);
    // A second of frames gives a delayed write the time to happen, so the zero below covers more
    // than the load itself.
    StepSeconds(1.0);
    EXPECT_EQ(store.Writes(), 0);

    // 30 is below the 80 needed for the next level, so the level stays at 1 and only LevelExp
    // changes in the record.
    Player().AddLevelExp(30);
    EXPECT_EQ(store.Writes(), 0); // written at the frame's flush
    Step();
    EXPECT_EQ(store.Writes(), 1);
    EXPECT_EQ(store.OnDisk("KorvanePlayer"), R"({"Level":1,"LevelExp":30,"Grade":0})");
    // Only the changed system is written: the kept-as-is records had nothing stored.
    EXPECT_EQ(Tables(store.OnDisk()),
              (std::map<std::string, std::string>{{"KorvanePlayer", R"({"Level":1,"LevelExp":30,"Grade":0})"}}));
}

TEST_F(PlayerLoadTest, TheMissionsCountWhatThePlayersDiceDo)
{
    BootOver({});
    ASSERT_TRUE(StepUntil(TitleShown));
    MissionSystem* missions = Player().MissionSys();
    ASSERT_NE(missions, nullptr);
    // An unknown key fails the test by name and gives -1, which none of the expected counts
    // equals. The fallback is spelled as std::int64_t because both returns of the lambda must
    // deduce the same type.
    const auto count = [missions](const std::string& key) {
        for (const auto& mission : missions->All())
            if (mission->Row->Key == key)
                return mission->CurCount.Value();
        ADD_FAILURE() << "no mission " << key;
        return std::int64_t{-1};
    };
    // The events are raised directly, so this checks what their listeners count, without going
    // through a real level-up or rank-up.
    DiceClass::onLevelUp().Invoke(*Player().DiceItems()[0]);
    DiceInfo::onDiceRankUp().Invoke(*Player().DiceInfoSys()->Item(Player().DiceItems()[0]->Key()));
    AbilitySystem::onAbilityChanged().Invoke();
    EXPECT_EQ(count("guide_03"), 1); // a dice level-up
    EXPECT_EQ(count("guide_06"), 1); // a rank-up
    EXPECT_EQ(count("daily_ability"), 1);
    // No event was raised for this one: a new player is at level 1, and the count is that level.
    // In the next test it reads 8 at level 8.
    EXPECT_EQ(count("guide_04"), 1); // follows the level
    Step();
    // The Step before this lets the frame's flush write the record. A record that is missing
    // altogether becomes an empty string, so the search fails cleanly.
    EXPECT_NE(store.OnDisk("Mission").value_or("").find(R"({"Key":"guide_03","Count":1,"RewardReceived":false})"),
              std::string::npos);
}

TEST_F(PlayerLoadTest, AChangeOfThePlayerLeavesEveryOtherStoredRecordByteForByte)
{
    const auto seeded = EveryTable();
    BootOver(seeded);
    ASSERT_TRUE(StepUntil(TitleShown));
    EXPECT_EQ(Player().Level().Value(), 7);
    EXPECT_EQ(Player().LevelExp().Value(), 40);
    // The grade is stored as a number: 12 reads as C3 here, as 0 stands for E5 in a new player's
    // record.
    EXPECT_EQ(Player().Grade().Value(), EUserGrade::C3);
    EXPECT_EQ(Player().LevelExpStr(), "40/230");
    ASSERT_EQ(Player().DiceItems().size(), 2u);
    EXPECT_EQ(Player().DiceItems()[0]->Level(), 3);
    EXPECT_EQ(Player().DiceInfoSys()->Item("dice_void")->Rank(), 2);
    EXPECT_EQ(Player().DiceInfoSys()->Item("dice_void")->RankExp(), 15);

    Player().AddLevelExp(200); // 240 of 230: level 8 with 10
    Step();
    // Pausing is another moment at which saves could be written, so a pause that rewrote unchanged
    // records would show in the comparison below.
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    auto expected = seeded;
    expected["KorvanePlayer"] = R"({"Level":8,"LevelExp":10,"Grade":12})";
    // The level missions follow the level, so their record moves with it, and the features of the
    // missions complete at the load (level 7 reaches the guide's level 3 and 5 steps) are unlocked.
    auto onDisk = Tables(store.OnDisk());
    EXPECT_NE(onDisk["Mission"].find(R"({"Key":"guide_04","Count":8,"RewardReceived":false})"), std::string::npos);
    EXPECT_NE(onDisk["Feature"].find(R"({"key":1,"isUnlock":true})"), std::string::npos);
    EXPECT_NE(onDisk["Feature"].find(R"({"key":5,"isUnlock":true})"), std::string::npos);
    // The new text of these two is checked only in part above, so they leave both sides. The
    // remaining 17 records are compared whole, and only KorvanePlayer among them is expected to
    // differ from its seed.
    for (const char* moved : {"Mission", "Feature"}) {
        onDisk.erase(moved);
        expected.erase(moved);
    }
    EXPECT_EQ(onDisk, expected);
}

TEST_F(PlayerLoadTest, ARecordThatDoesNotReadStopsTheStartUpAndIsKeptByteForByte)
{
    // The texts fail at different depths: no JSON at all, a string where a number belongs, an
    // array at the root, and a well-formed number outside the grades.
    const char* unreadable[] = {
        "not json {", R"({"Level":"x","LevelExp":0,"Grade":0})", R"([{"Level":3}])",
        R"({"Level":3,"Grade":31})", // no such grade
    };
    for (const char* text : unreadable) {
        SCOPED_TRACE(text);
        auto seeded = EveryTable();
        seeded["KorvanePlayer"] = text;
        BootOver(seeded);
        // The title is never reached in this case, so the wait is for a popup, and the list must
        // then hold the notice alone.
        ASSERT_TRUE(StepUntil([] { return !PopupKeys().empty(); }));
        EXPECT_EQ(PopupKeys(), (std::vector<std::string>{kNotice + "|notice_save_unreadable"}));
        EXPECT_NE(NoticeText().find("KorvanePlayer"), std::string::npos) << NoticeText();
        EXPECT_EQ(Player().UnreadableTable(), ETableName::KorvanePlayer);
        // The failing step is itself listed, and nothing follows it: the load stops at the first
        // record that does not read.
        EXPECT_EQ(Player().LoadedSteps(), std::vector<ETableName>{ETableName::KorvanePlayer});

        // Nothing is written for it, even after a change and a pause.
        Player().UpdateGrade(EUserGrade::S1);
        StepSeconds(1.0);
        engine::Application::SetPaused(true);
        engine::Application::SetPaused(false);
        EXPECT_FALSE(TitleShown());
        EXPECT_EQ(store.OnDisk("KorvanePlayer"), text);
        const std::vector<std::string> copies = store.OtherFiles();
        ASSERT_EQ(copies.size(), 1u);
        // rfind with position 0 matches only at the start, so this is a prefix test; the rest of
        // the file name is left open.
        EXPECT_EQ(copies[0].rfind("KorvanePlayer.unreadable-", 0), 0u) << copies[0];
        EXPECT_EQ(testing::SavedStore::ReadFile(store.Folder() / copies[0]), text);

        ASSERT_TRUE(ui->Tap("popup_notice/btnOk"));
        EXPECT_TRUE(runner->HasQuit());
        // The next pass uses the same folder and expects exactly one other file, so this pass's
        // copy has to go.
        std::filesystem::remove(store.Folder() / copies[0]);
    }
}

TEST_F(PlayerLoadTest, ATutorialRecordThatDoesNotReadStopsTheStartUpAndEveryRecordIsKept)
{
    const char* text = R"({"SeqData":[{"Key":"click_vantle","IsComplete":"yes"}]})";
    auto seeded = EveryTable();
    seeded["Tutorial"] = text;
    BootOver(seeded);
    ASSERT_TRUE(StepUntil([] { return !PopupKeys().empty(); }));
    EXPECT_EQ(PopupKeys(), (std::vector<std::string>{kNotice + "|notice_save_unreadable"}));
    EXPECT_NE(NoticeText().find("Tutorial"), std::string::npos) << NoticeText();
    EXPECT_EQ(Player().UnreadableTable(), ETableName::Tutorial);
    // 40 + 30 stays under 230, yet the player's record is expected to keep its seeded text: once
    // the load has stopped, a change in memory does not reach the disk.
    Player().AddLevelExp(30);
    StepSeconds(1.0);
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    // The missions and the features load before the tutorial and move their records as at any
    // start; every other record, the unreadable one among them, stays as it was stored.
    auto onDisk = Tables(store.OnDisk());
    for (const char* moved : {"Mission", "Feature"}) {
        onDisk.erase(moved);
        seeded.erase(moved);
    }
    EXPECT_EQ(onDisk, seeded);
    for (const std::string& copy : store.OtherFiles())
        std::filesystem::remove(store.Folder() / copy);
}

TEST_F(PlayerLoadTest, TheLoadInOneCallDoesNothingAfterTheStartUp)
{
    BootOver(EveryTable());
    ASSERT_TRUE(StepUntil(TitleShown));
    // Kept to compare addresses: a second load that built the systems anew would most likely give
    // another pointer.
    const IJsonSerializable<>* dice = Player().System(ETableName::Dice);
    EXPECT_EQ(Player().LocalLoad(), EResult::SUCCESS);
    EXPECT_EQ(Player().System(ETableName::Dice), dice);
    // Still 19 and not 38, so the second call does not add its steps again.
    EXPECT_EQ(Player().LoadedSteps().size(), 19u);
    EXPECT_EQ(Player().System(ETableName::Mail), nullptr);
}

TEST_F(PlayerLoadTest, TheLoadInOneCallRefusesWithTheBackend)
{
    BootOver(EveryTable());
    // One frame is enough for the player to exist, but the load must not have begun, as
    // LoadedSteps is expected to be empty afterwards.
    Step();
    NetworkManager::Settings().isLocalData = false;
    EXPECT_EQ(Player().LocalLoad(), EResult::FAILURE);
    EXPECT_TRUE(Player().LoadedSteps().empty());
    EXPECT_FALSE(Player().IsInitialized());
    EXPECT_EQ(PopupKeys(), (std::vector<std::string>{kNotice + "|notice_restart"}));
}

TEST_F(PlayerLoadTest, ALobbyStartedOnItsOwnLoadsThePlayerFromTheStore)
{
    store.Seed(EveryTable(), {{"terms_agreement", 1}});
    Boot();
    engine::SceneManager::LoadSceneAsync(scene_name::kLobby); // in place of the entry scene
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scene_name::kLobby; }));
    Step();
    ASSERT_NE(KorvanePlayer::Player(), nullptr);
    EXPECT_TRUE(Player().IsInitialized());
    EXPECT_EQ(Player().Level().Value(), 7);
    // The scene can be active before its labels exist, and the lines below dereference what Find
    // returns, so the wait is asserted.
    ASSERT_TRUE(StepUntil([] { return engine::GameObject::Find("txtLevelExp") != nullptr; }));
    EXPECT_EQ(engine::GameObject::Find("txtLevel")->GetComponent<UiText>()->Text(), "7");
    EXPECT_EQ(engine::GameObject::Find("txtLevelExp")->GetComponent<UiText>()->Text(), "40/230");
    EXPECT_EQ(engine::GameObject::Find("txtGrade")->GetComponent<UiText>()->Text(), "C3");
}

TEST_F(PlayerLoadTest, TheLobbyShowsTheAccountLevelAndGradeAndFollowsThem)
{
    BootOver(EveryTable());
    ASSERT_TRUE(StepUntil(TitleShown));
    ASSERT_TRUE(ui->Tap("goTouchScreen"));
    ASSERT_TRUE(StepUntil([] { return engine::GameObject::Find("txtLevelExp") != nullptr; }));
    Step();
    const auto* level = engine::GameObject::Find("txtLevel")->GetComponent<UiText>();
    const auto* exp = engine::GameObject::Find("txtLevelExp")->GetComponent<UiText>();
    const auto* grade = engine::GameObject::Find("txtGrade")->GetComponent<UiText>();
    EXPECT_EQ(level->Text(), "7");
    EXPECT_EQ(exp->Text(), "40/230");
    EXPECT_EQ(grade->Text(), "C3");
    // No Step follows, so the label has to change within this call and not at the next frame.
    Player().UpdateGrade(EUserGrade::B5);
    EXPECT_EQ(grade->Text(), "B5");
}

TEST_F(PlayerLoadTest, TheCurrencyWidgetsReadTheLoadedInventoryAndFollowIt)
{
    BootOver(EveryTable());
    ASSERT_TRUE(StepUntil(TitleShown));
    // The amount does not fit in 32 bits, so a narrowing anywhere between the record and the
    // widget would show.
    EXPECT_EQ(ItemAmounts::Stock("gold"), 123456789012);
    auto amount = ItemAmounts::ReactiveProp("gold");
    ASSERT_TRUE(amount.has_value());
    std::int64_t seen = 0;
    // Subscribing hands over the current value at once: seen leaves 0 before anything is paid. The
    // payment of 12 then brings 123456789000, again without a frame in between.
    auto subscription = amount->Subscribe([&](std::int64_t value) { seen = value; });
    EXPECT_EQ(seen, 123456789012);
    EXPECT_EQ(InventorySystem::Pay("gold", 12), EResult::SUCCESS);
    EXPECT_EQ(seen, 123456789000);
    // The callback holds a reference to the local seen, so the subscription must end before the
    // test body does.
    subscription.Dispose();
}

} // namespace
} // namespace korvane
