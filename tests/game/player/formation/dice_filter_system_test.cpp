/*
 * Checks which dice DiceFilterSystem lets through. A test selects a tab, hands that tab's filter a
 * value and lists the owned dice through Filtering, which keeps their order. The system is static,
 * so its selections and listeners would carry over from test to test; the fixture therefore
 * initializes it both before and after each one.
 */
#include "game/player/formation/dice_filter_system.h"

#include <gtest/gtest.h>

#include "game/player/dice/dice_info.h"
#include "tests/game/player/formation/formation_fixture.h"

namespace korvane {
namespace {

class DiceFilterTest : public testing::FormationFixture {
protected:
    void SetUp() override
    {
        FormationFixture::SetUp();
        DiceFilterSystem::Initialize();
        royal = Own(kRoyal);
        royalPierce = Own(kRoyalB);
        pierce = Own(kPierce);
        both = Own(kBoth);
        normal = Own(kNormal);
    }
    void TearDown() override
    {
        DiceFilterSystem::Initialize();
        FormationFixture::TearDown();
    }
    std::vector<DiceClass*> Listed() const { return DiceFilterSystem::Filtering(Owned()); }

    DiceClass* royal = nullptr;
    DiceClass* royalPierce = nullptr;
    DiceClass* pierce = nullptr;
    DiceClass* both = nullptr;
    DiceClass* normal = nullptr;
};

TEST_F(DiceFilterTest, AFreshSystemListsEveryDiceInEveryTab)
{
    for (EFilterCategory tab : {EFilterCategory::DICE, EFilterCategory::DICE_TYPE, EFilterCategory::SKILL_TAG}) {
        DiceFilterSystem::SelectFilterCategory(tab, false);
        EXPECT_EQ(Listed(), Owned());
    }
}

TEST_F(DiceFilterTest, TheKindTabAloneAppliesTheKind)
{
    const DiceInfo kind(Row(kPierce), 1, {pierce});
    DiceFilterSystem::SelectFilterCategory(EFilterCategory::DICE_TYPE, false);
    // Sets a type that the piercing dice does not have. The dice is still listed in the kind tab
    // below, which shows that the type is left out there.
    DiceFilterSystem::UpdateFilterData(EDiceType::ROYAL, false);
    DiceFilterSystem::SelectFilterCategory(EFilterCategory::DICE, false);
    DiceFilterSystem::UpdateFilterData(&kind, false);
    EXPECT_EQ(Listed(), (std::vector<DiceClass*>{pierce}));
    DiceFilterSystem::UpdateFilterData(std::any(), false);
    EXPECT_EQ(Listed(), Owned()) << "handing nothing clears the kind";
}

// The chosen kind would allow only the normal dice, yet it plays no part in these two tabs. Royal
// and piercing together leave royalPierce. With the type changed to normal and the tag kept,
// pierce and both remain.
TEST_F(DiceFilterTest, TypeAndTagCombineWhileEitherTabIsOpen)
{
    const DiceInfo kind(Row(kNormal), 1, {normal});
    DiceFilterSystem::UpdateFilterData(&kind, false);
    DiceFilterSystem::SelectFilterCategory(EFilterCategory::DICE_TYPE, false);
    DiceFilterSystem::UpdateFilterData(EDiceType::ROYAL, false);
    DiceFilterSystem::SelectFilterCategory(EFilterCategory::SKILL_TAG, false);
    DiceFilterSystem::UpdateFilterData(ESkillAttributeTag::PIERCING, false);
    // The value arrives as std::any, and the open tag filter ignores one of a foreign type. The
    // type filter in the other tab is not changed either, so ROYAL still holds.
    DiceFilterSystem::UpdateFilterData(EDiceType::NORMAL, false); // not the tag filter's type
    EXPECT_EQ(Listed(), (std::vector<DiceClass*>{royalPierce}));
    DiceFilterSystem::SelectFilterCategory(EFilterCategory::DICE_TYPE, false);
    DiceFilterSystem::UpdateFilterData(EDiceType::NORMAL, false);
    EXPECT_EQ(Listed(), (std::vector<DiceClass*>{pierce, both}));
}

TEST_F(DiceFilterTest, ResetAndInitializeLetEveryDicePass)
{
    int updates = 0;
    DiceFilterSystem::onUpdated().Add([&] { ++updates; });
    DiceFilterSystem::SelectFilterCategory(EFilterCategory::SKILL_TAG, true);
    DiceFilterSystem::UpdateFilterData(ESkillAttributeTag::SCATTER, true);
    EXPECT_EQ(Listed(), (std::vector<DiceClass*>{both}));
    DiceFilterSystem::ResetFilter();
    // The cast is valid only because the skill tag tab is the active one at this point.
    EXPECT_EQ(static_cast<Filter::FilterSkillTag&>(DiceFilterSystem::ActiveFilter()).TargetTag, 128);
    EXPECT_EQ(Listed(), Owned());
    EXPECT_EQ(updates, 2);

    // Sets a tag again so that Initialize has something to clear. With false as second argument
    // the change raises no update, and the count stays at 2.
    DiceFilterSystem::UpdateFilterData(ESkillAttributeTag::SCATTER, false);
    DiceFilterSystem::Initialize();
    DiceFilterSystem::SelectFilterCategory(EFilterCategory::SKILL_TAG, true);
    EXPECT_EQ(updates, 2) << "the old listener is gone";
    EXPECT_EQ(Listed(), Owned());
}

} // namespace
} // namespace korvane
