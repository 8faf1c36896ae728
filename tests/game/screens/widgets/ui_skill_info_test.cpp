// The skill widgets: the tag row's separator lines, the step marks, the skill panel's texts and
// the relayout after a language change.
#include "game/screens/widgets/ui_skill_info.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/runtime/headless_runner.h"
#include "engine/ui/canvas_group.h"
#include "game/services/media/localize_controller.h"
#include "game/services/media/localizer.h"
#include "game/tables/rows/row_active_skill_modifier.h"
#include "game/tables/rows/row_skill.h"
#include "game/tables/tables.h"
#include "game/ui/build/ui_widgets.h"

namespace korvane {
namespace {

// Builds widgets in a headless runner without content files. Widgets passed through Keep are
// destroyed after the test, and the two skill tables are emptied, so one test's rows do not reach
// the next.
class UiSkillInfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        runner = std::make_unique<engine::HeadlessRunner>();
        // A function's static is initialised once per process, so the templates are registered by
        // the first test and not again by later ones, though SetUp runs for each.
        static const bool registered = [] {
            RegisterSkillWidgetTemplates(engine::AssetStore::Main());
            return true;
        }();
        (void)registered;
    }
    void TearDown() override
    {
        // The objects go while the runner is still alive; it is reset last.
        for (engine::GameObject* root : roots)
            engine::Object::DestroyImmediate(root);
        EXPECT_TRUE(Vessa::Tables::Skill().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::ActiveSkillModifier().Load({}).ok);
        runner.reset();
    }
    // Takes note of a root for TearDown and activates it. Null passes straight through, so the
    // caller can wrap a build call and check the result itself.
    engine::GameObject* Keep(engine::GameObject* root)
    {
        if (root) {
            roots.push_back(root);
            root->SetActive(true);
        }
        return root;
    }
    UiSkillTagGroup* Row()
    {
        engine::GameObject* root =
            Keep(ui::Build(ui::HorizontalLayout("tags").Size({800.0f, 50.0f}).Controller<UiSkillTagGroup>()));
        return root ? root->GetComponent<UiSkillTagGroup>() : nullptr;
    }

    std::unique_ptr<engine::HeadlessRunner> runner;
    std::vector<engine::GameObject*> roots;
};

TEST_F(UiSkillInfoTest, TagsShowASeparatorLineAfterEveryTagButTheLast)
{
    UiSkillTagGroup* row = Row();
    ASSERT_NE(row, nullptr);
    // Each entry in lines tells whether the tag at that index has its separator: three tags give
    // line, line, none, and a single tag has none because it is also the last.
    const struct {
        std::vector<ESkillAttributeTag> tags;
        std::vector<bool> lines;
    } cases[] = {
        {{ESkillAttributeTag::TARGETING, ESkillAttributeTag::PIERCING, ESkillAttributeTag::BOOM}, {true, true, false}},
        {{ESkillAttributeTag::VERTICAL}, {false}},
    };
    for (const auto& c : cases) {
        // One key goes with each tag, so the key list is made as long as the tag list. The same
        // row serves both cases, so the second must shrink it from three tags to one.
        row->RefreshUi(c.tags, std::vector<std::string>(c.tags.size(), "tag_key"));
        // Fatal on purpose: the loop below indexes Tags() up to this size.
        ASSERT_EQ(row->Tags().size(), c.tags.size());
        for (std::size_t i = 0; i < c.tags.size(); ++i) {
            UiSkillTag* tag = row->Tags()[i].Get();
            ASSERT_NE(tag, nullptr);
            EXPECT_EQ(tag->VertLine->ActiveSelf(), c.lines[i]) << c.tags.size() << " tags, tag " << i;
            EXPECT_EQ(tag->LocalTag->Key, "tag_key");
        }
    }
    row->Clear();
    EXPECT_TRUE(row->Tags().empty());
}

TEST_F(UiSkillInfoTest, StepMarksShowAsManyActiveAsTheStepAndNoneAtFirstOrAtZero)
{
    engine::GameObject* root = Keep(engine::AssetStore::Main().Instantiate(widget_address::kSkillSteps));
    auto* steps = root ? root->GetComponent<UiSkillActiveSteps>() : nullptr;
    ASSERT_NE(steps, nullptr);
    ASSERT_EQ(steps->Steps().size(), 5u);
    // Counts the marks whose alpha is exactly ActiveAlpha. It tells how many are lit, not which
    // ones.
    const auto active = [&] {
        int count = 0;
        for (const auto& group : steps->Steps())
            count += group->Alpha() == steps->ActiveAlpha ? 1 : 0;
        return count;
    };
    EXPECT_EQ(active(), 0) << "made with step -1";
    // The sequence goes up and down: 0 after 3 must dim marks that were lit, and 9 is more than
    // the five marks there are, so it lights five.
    for (const auto& [step, expected] : std::vector<std::pair<int, int>>{{3, 3}, {0, 0}, {5, 5}, {9, 5}}) {
        steps->SetStep(step);
        EXPECT_EQ(active(), expected) << step;
    }
    // All five marks are lit at this point by the step of 9, so Clear has something to undo.
    steps->Clear();
    EXPECT_EQ(active(), 0);
}

TEST_F(UiSkillInfoTest, AnActiveSkillWritesItsDamageAndCoolTimeAndAnotherLeavesTheTextsAsTheyWere)
{
    Vessa::RowActiveSkillModifier modifier;
    modifier.Key = "mod_1";
    modifier.SkillDesc = "desc_key";
    modifier.SkillDam = 1.5f;
    modifier.SkillCoolTime = 2.0f;
    ASSERT_TRUE(Vessa::Tables::ActiveSkillModifier().Load({modifier}).ok);
    Vessa::RowSkill active;
    active.Key = "active";
    active.NameKey = "active_name";
    // Ties the skill to the modifier row loaded above by its key. The description and the cool
    // time come from that row, not from the skill's own.
    active.ActiveSkillModifierKey = {"mod_1"};
    active.ActiveSkillTag = {ESkillAttributeTag::TARGETING};
    active.DescActiveSkillTag = {"tag_targeting"};
    Vessa::RowSkill passive;
    passive.Key = "passive";
    passive.NameKey = "passive_name";
    passive.IsPassive = true;
    // Two tags against the active skill's one, so the count shows whether the tags were refreshed.
    passive.ActiveSkillTag = {ESkillAttributeTag::BOOM, ESkillAttributeTag::SPREAD};
    passive.DescActiveSkillTag = {"tag_boom", "tag_spread"};

    EXPECT_EQ(UiDiceSkillInfo::DamagePercent(1.5f), 150);
    // 0.125 times 100 is 12.5, which lies between 12 and 13; the even one is 12, where rounding
    // halves up would give 13.
    EXPECT_EQ(UiDiceSkillInfo::DamagePercent(0.125f), 12) << "halves go to even";
    // The panel is built by hand. The controller's list ties each child's name to the member that
    // is to point at it, so a name here must match the node's name above.
    engine::GameObject* root = Keep(ui::Build(
        ui::Rect("skill",
                 {ui::Text("txtName").With<Localizer>(), ui::Text("txtDesc").With<Localizer>(), ui::Text("txtCoolTime"),
                  ui::HorizontalLayout("groupTag").Size({600.0f, 50.0f}).Controller<UiSkillTagGroup>()})
            .Size({800.0f, 300.0f})
            .Controller<UiDiceSkillInfo>({{"txtName", &UiDiceSkillInfo::localName},
                                          {"txtDesc", &UiDiceSkillInfo::localDesc},
                                          {"txtCoolTime", &UiDiceSkillInfo::txtCoolTime},
                                          {"groupTag", &UiDiceSkillInfo::groupTag}})));
    auto* panel = root ? root->GetComponent<UiDiceSkillInfo>() : nullptr;
    ASSERT_NE(panel, nullptr);
    panel->RefreshUi(&active, 1);
    EXPECT_EQ(panel->localName->Key, "active_name");
    EXPECT_EQ(panel->localDesc->Key, "desc_key");
    // The cool time of 2.0 is written with two decimals.
    EXPECT_EQ(panel->txtCoolTime->Text(), "2.00");
    EXPECT_EQ(panel->groupTag->Tags().size(), 1u);
    // The same panel is used again without a reset, so what it still shows from the active skill
    // is exactly what the passive one did not write.
    panel->RefreshUi(&passive, 1);
    EXPECT_EQ(panel->localName->Key, "active_name") << "a passive skill keeps the texts";
    EXPECT_EQ(panel->txtCoolTime->Text(), "2.00");
    EXPECT_EQ(panel->groupTag->Tags().size(), 2u) << "the tags follow every skill";
}

TEST_F(UiSkillInfoTest, ALanguageChangeLaysTheRowOutAgainOnlyWhileItIsShown)
{
    UiSkillTagGroup* row = Row();
    ASSERT_NE(row, nullptr);
    row->GetGameObject()->SetActive(false);
    // Setting the language to its current value still notifies the widgets, as the count of 1
    // further down shows, and it leaves the language unchanged for other tests.
    LocalizeController::SetLanguage(LocalizeController::Language());
    EXPECT_EQ(row->RelayoutCount(), 0);
    // Showing the row does not count as a relayout by itself, nor does it catch up on the change
    // made while hidden: the count after the next change is 1, not 2.
    row->GetGameObject()->SetActive(true);
    LocalizeController::SetLanguage(LocalizeController::Language());
    EXPECT_EQ(row->RelayoutCount(), 1);
    // Lets two frames pass while the row still exists, so that the relayout is run through before
    // TearDown destroys it.
    runner->Step(2);
}

} // namespace
} // namespace korvane
