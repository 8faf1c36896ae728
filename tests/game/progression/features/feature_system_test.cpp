// Features: the active state from the row flags and the unlock, the unlock's event, save and
// toast, the saved record, and what each kind's screen opens with.
#include "game/progression/features/feature_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/time/timer.h"
#include "game/online/network_controller.h"
#include "game/online/network_manager.h"
#include "game/progression/dungeons/dungeon_system.h"
#include "game/progression/mail/mail_system.h"
#include "game/progression/shop/shop_product.h"
#include "game/tables/tables.h"
#include "game/ui/ui_toast.h"
#include "tests/game/ui/ui_core_fixture.h"
#include "tests/support/prefs/saved_store.h"

namespace korvane {
namespace {

// A data-bound popup that keeps what it was shown with.
class RecordingPopup final : public UiPopup {
public:
    void ShowWithData(const ViewData& data, bool modal) override
    {
        InternalShow(modal);
        shownWith = data;
    }
    ViewData shownWith;
};

// The name key is built from the kind's number: DUNGEON is saved as key 5 and gets name_5, under
// which the toast finds Dungeon in the text table that SetUp loads.
Vessa::RowFeature FeatureRow(EFeature key, bool forceDisable, bool initialDisable)
{
    return Vessa::RowFeature(key, "name_" + std::to_string(static_cast<int>(key)), "", forceDisable, initialDisable, "",
                             "");
}

Vessa::RowLocalize Text(std::string key, const std::string& text)
{
    Vessa::RowLocalize row;
    row.Key = std::move(key);
    // Every language column gets the same text, so the toast checks hold whichever language is
    // current.
    for (std::string* column : {&row.Korean, &row.English, &row.Japanese, &row.Vietnamese, &row.Spanish,
                                &row.Indonesian, &row.Chinese, &row.Thai, &row.French, &row.Russian})
        *column = text;
    return row;
}

class FeatureTest : public testing::UiCoreFixture {
protected:
    void SetUp() override
    {
        UiCoreFixture::SetUp();
        NetworkManager::Reset();
        store.Seed({});
        engine::GameObject::Create("NetworkController")->AddComponent<NetworkController>();
        for (std::string_view address :
             {FeatureDungeon::kPopupAddress, FeatureRemoveAds::kPopupAddress, FeatureMail::kPopupAddress})
            engine::AssetStore::Main().RegisterTemplate(std::string(address), [] {
                engine::GameObject* root = ui::Build(ui::Panel("feature_popup"), nullptr);
                root->SetActive(false);
                root->AddComponent<RecordingPopup>();
                return root;
            });
        ASSERT_TRUE(
            Vessa::Tables::Localize()
                .Load({Text("feature_unlock", "{0} is now open!"), Text("name_5", "Dungeon"), Text("name_7", "Raid")})
                .ok);
        // CONTENTS has neither flag and starts open, DUNGEON has only initialDisable and waits for
        // an unlock, and RAID has forceDisable as well and stays off even when unlocked. There is
        // no MAIL row, so the test for that feature loads its own table and builds a new system.
        ASSERT_TRUE(
            Vessa::Tables::Feature()
                .Load({FeatureRow(EFeature::CONTENTS, false, false), FeatureRow(EFeature::DUNGEON, false, true),
                       FeatureRow(EFeature::RAID, true, true), FeatureRow(EFeature::HOME_PRODUCT_AD, false, false),
                       FeatureRow(EFeature::SPECIAL_ABILITY, false, false), FeatureRow(EFeature::GRADE, false, false)})
                .ok);
        FeatureSources sources;
        // Each source reads the fixture's member when it is called, not now. A test can therefore
        // set dungeons, adsTimer or mail after SetUp and before ShowUi. The lambdas hold this, so
        // the system must not outlive the fixture.
        sources.dungeons = [this] { return dungeons; };
        sources.removeAdsTimer = [this] { return adsTimer; };
        sources.mail = [this] { return mail; };
        sources.removeAdsProducts = [this] { return removeAdsProducts; };
        features = std::make_unique<FeatureSystem>(std::move(sources));
        connection = features->onFeatureUnlocked.Connect([this](Feature& f) { unlocked.push_back(f.Row.Key); });
        Step();
    }
    void TearDown() override
    {
        connection = {};
        features.reset();
        EXPECT_TRUE(Vessa::Tables::Feature().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::Localize().Load({}).ok);
        UiCoreFixture::TearDown();
        NetworkManager::Reset();
    }

    std::vector<std::string> Toasts() const
    {
        std::vector<std::string> messages;
        for (UiToastPopup* toast : controller->ToastCanvas()->Toasts())
            messages.push_back(toast->Message());
        return messages;
    }
    // Null covers three cases: the address has no cached popup, the popup is of another type, or
    // it is hidden. dynamic_cast passes a null pointer through, so the first needs no test of its
    // own.
    RecordingPopup* Shown(std::string_view address) const
    {
        auto* popup = dynamic_cast<RecordingPopup*>(controller->CachedPopup(address));
        return popup && popup->GetGameObject()->ActiveInHierarchy() ? popup : nullptr;
    }
    std::string OnDisk(const std::string& table) const
    {
        const auto values = store.OnDisk();
        const auto found = values.find(table);
        return found == values.end() ? std::string() : found->second;
    }
    // Dereferences the lookup without a check, so the key needs a row in the Feature table the
    // system was built from.
    Feature& Of(EFeature key) const { return *(*features)[key]; }

    testing::SavedStore store;
    std::shared_ptr<DungeonSystem> dungeons;
    std::shared_ptr<Timer> adsTimer;
    std::shared_ptr<MailSystem> mail;
    std::vector<std::shared_ptr<ShopProduct>> removeAdsProducts;
    std::unique_ptr<FeatureSystem> features;
    engine::ScopedConnection connection;
    std::vector<EFeature> unlocked;
};

TEST_F(FeatureTest, AnOpenRowIsActiveAndItsUnlockRaisesNothing)
{
    EXPECT_TRUE(Of(EFeature::CONTENTS).IsActive());
    features->Unlock(EFeature::CONTENTS);
    EXPECT_TRUE(Of(EFeature::CONTENTS).IsUnlock());
    EXPECT_TRUE(unlocked.empty());
    // A save reaches the disk when a frame is stepped, so without this the check below would pass
    // even with a save pending.
    Step();
    EXPECT_EQ(OnDisk("Feature"), "") << "nothing changed, nothing saved";
}

TEST_F(FeatureTest, ALockedRowUnlocksOnceWithEventSaveAndToast)
{
    EXPECT_FALSE(Of(EFeature::DUNGEON).IsActive());
    int updates = 0;
    engine::ScopedConnection watch = Of(EFeature::DUNGEON).onUpdated.Connect([&](Feature&) { ++updates; });
    features->Unlock(EFeature::DUNGEON);
    EXPECT_TRUE(Of(EFeature::DUNGEON).IsActive());
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(unlocked, (std::vector<EFeature>{EFeature::DUNGEON}));
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Dungeon is now open!"}));
    Step();
    EXPECT_NE(OnDisk("Feature").find(R"({"key":5,"isUnlock":true})"), std::string::npos) << OnDisk("Feature");

    features->Unlock(EFeature::DUNGEON);
    features->Unlock(EFeature::RAID);
    EXPECT_EQ(updates, 1) << "a second unlock raises nothing";
    // The count covers both calls above: DUNGEON was already unlocked and RAID is forced off, so
    // neither adds to the one event from the first unlock.
    EXPECT_EQ(unlocked.size(), 1u);
    EXPECT_FALSE(Of(EFeature::RAID).IsActive()) << "force-disabled whatever is unlocked";
    EXPECT_EQ(Toasts().front(), "Raid is now open!") << "the toast shows on every call";
    features->Unlock(EFeature::MAIL); // no such feature: nothing at all
}

TEST_F(FeatureTest, TheRecordReadsBackWithoutEvents)
{
    features->Unlock(EFeature::DUNGEON);
    const std::string saved = features->SaveJson();
    // The new system has no sources and starts from the table alone, where DUNGEON is locked. That
    // it is active below can only come from the loaded record.
    features = std::make_unique<FeatureSystem>();
    unlocked.clear();
    std::string error;
    ASSERT_TRUE(features->LoadJson(saved, &error)) << error;
    EXPECT_EQ(features->SaveJson(), saved);
    EXPECT_TRUE(Of(EFeature::DUNGEON).IsActive());
    // Two bad keys with different results: 16 is a kind without a row here, so its entry is
    // dropped and the load succeeds, while 99 is no kind at all and fails the load.
    ASSERT_TRUE(features->LoadJson(R"({"list":[{"key":16,"isUnlock":true}]})", &error)) << "an unknown key is skipped";
    EXPECT_FALSE(features->LoadJson(R"({"list":[{"key":99,"isUnlock":true}]})", &error)) << "no such feature kind";
}

TEST_F(FeatureTest, KindsThatOpenNothing)
{
    // All three rows are open, so it is the kind and not a lock that keeps a popup from opening.
    for (EFeature key : {EFeature::CONTENTS, EFeature::SPECIAL_ABILITY, EFeature::GRADE}) {
        SCOPED_TRACE(static_cast<int>(key));
        Of(key).ShowUi();
        EXPECT_TRUE(controller->ActivePopups().empty());
    }
    EXPECT_NE(dynamic_cast<FeatureNull*>(&Of(EFeature::GRADE)), nullptr);
}

TEST_F(FeatureTest, TheDungeonFeatureOpensItsPopupFullAndModalWithTheDungeons)
{
    dungeons = std::make_shared<DungeonSystem>();
    // The dungeons are already set here, so only the lock can keep the popup closed; the same call
    // after the unlock opens it.
    Of(EFeature::DUNGEON).ShowUi();
    EXPECT_EQ(Shown(FeatureDungeon::kPopupAddress), nullptr) << "locked: nothing opens";
    features->Unlock(EFeature::DUNGEON);
    Of(EFeature::DUNGEON).ShowUi();
    RecordingPopup* popup = Shown(FeatureDungeon::kPopupAddress);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ViewType, EPopupViewType::FULL);
    EXPECT_TRUE(popup->IsModal);
    EXPECT_EQ(popup->shownWith.As<DungeonSystem>(), dungeons);
}

TEST_F(FeatureTest, TheRemoveAdsPopupGetsTheTimerOnlyWhileAdsAreRemoved)
{
    Of(EFeature::HOME_PRODUCT_AD).ShowUi();
    RecordingPopup* popup = Shown(FeatureRemoveAds::kPopupAddress);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ViewType, EPopupViewType::SYSTEM);
    EXPECT_FALSE(popup->IsModal);
    // The popup gets a data object even with nothing to report: adsTimer is still null and the
    // product list is empty, and both arrive that way.
    auto data = popup->shownWith.As<RemoveAdsData>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->timer, nullptr);
    EXPECT_TRUE(data->products.empty());
    // Hidden first, so that the second check of Shown proves a new opening and not the one left
    // from above.
    UiPopup::HidePopup(popup);

    adsTimer = std::make_shared<Timer>();
    Of(EFeature::HOME_PRODUCT_AD).ShowUi();
    ASSERT_NE(Shown(FeatureRemoveAds::kPopupAddress), nullptr);
    // Reads through the pointer from the first opening, which works because the cached popup is
    // shown again with new data.
    EXPECT_EQ(popup->shownWith.As<RemoveAdsData>()->timer, adsTimer);
}

TEST_F(FeatureTest, TheMailFeatureOpensTheMailboxAsASystemViewWithTheMailSystem)
{
    ASSERT_TRUE(Vessa::Tables::Feature().Load({FeatureRow(EFeature::MAIL, false, false)}).ok);
    // The lambda is called on the spot just to build the argument. The inner one captures the
    // fixture and not the local sources, so it stays valid after the return.
    features = std::make_unique<FeatureSystem>([this] {
        FeatureSources sources;
        sources.mail = [this] { return mail; };
        return sources;
    }());
    auto* owner = engine::GameObject::Create("MailSystem")->AddComponent<MailSystem>();
    // Aliases an empty shared_ptr, so mail points at the component without owning it and never
    // deletes it. The component belongs to its game object, and a plain shared_ptr would delete it
    // a second time.
    mail = std::shared_ptr<MailSystem>(std::shared_ptr<void>(), owner);
    Of(EFeature::MAIL).ShowUi();
    RecordingPopup* popup = Shown(FeatureMail::kPopupAddress);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ViewType, EPopupViewType::SYSTEM);
    EXPECT_TRUE(popup->IsModal);
    EXPECT_EQ(popup->shownWith.As<MailSystem>().get(), owner);
}

} // namespace
} // namespace korvane
