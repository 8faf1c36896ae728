// The special-ability tab over the game's tree: where the board puts slots and separators for its
// geometry, which separators the player's level shows, where the tab scrolls to, and a master
// through the info panel that pays, fills the slot's line over half a second and is shown full on
// a board built later.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/horizontal_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/player/special_ability/special_ability.h"
#include "game/player/special_ability/special_ability_system.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/screens/lobby/lobby_templates.h"
#include "game/screens/lobby/meta/ui_special_ability.h"
#include "game/tables/rows/row_special_ability.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/kit/ui_marks.h"
#include "game/ui/view_data.h"
#include "tests/game/screens/lobby/lobby_fixture.h"

namespace korvane::testing {
namespace {

struct Geometry {
    float slotWidth = 200.0f;
    float slotHeight = 100.0f;
    float paddingLeft = 10.0f;
    float paddingBottom = 0.0f;
    float spacingHorz = 20.0f;
    float spacingVert = 50.0f;
};

class SpecialAbilityTabTest : public LobbyFixture {
protected:
    void TearDown() override
    {
        for (engine::GameObject* root : roots)
            engine::Object::DestroyImmediate(root);
        LobbyFixture::TearDown();
    }

    static SpecialAbilitySystem& Tree() { return *Player().SpecialAbilitySys(); }
    static SpecialAbility& Ability(const char* key) { return *Tree().Find(key); }

    // A tab page of its own with the board laid out by the geometry, built over the game's tree.
    UiTabViewSpecialAbility* OpenTab(const Geometry& g = {})
    {
        engine::GameObject* root = engine::AssetStore::Main().Instantiate(lobby_address::kTabSpecialAbility);
        if (!root)
            return nullptr;
        root->GetTransform()->SetParent(Canvas().GetTransform(), false);
        roots.push_back(root);
        root->SetActive(true);
        auto* tab = root->GetComponentInChildren<UiTabViewSpecialAbility>(true);
        if (!tab || !tab->board)
            return nullptr;
        UiSpecialAbilityBoard& board = *tab->board;
        board.slotWidth = g.slotWidth;
        board.slotHeight = g.slotHeight;
        board.paddingLeft = g.paddingLeft;
        board.paddingBottom = g.paddingBottom;
        board.spacingHorz = g.spacingHorz;
        board.spacingVert = g.spacingVert;
        tab->Initialize();
        tab->UpdateUi(Unowned(&Tree()), false);
        Step();
        return tab;
    }
    static void ReachLevel(int level)
    {
        while (Player().Level().Value() < level)
            Player().AddLevelExp(1000000);
    }

    std::vector<engine::GameObject*> roots;
};

TEST_F(SpecialAbilityTabTest, SlotsAndSeparatorsStandWhereTheGeometryPutsThem)
{
    UiTabViewSpecialAbility* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    UiSpecialAbilityBoard& board = *tab->board;
    ASSERT_EQ(board.Slots().size(), Tree().Abilities().size());

    // Tier is the column, Locate the row.
    for (const auto& ability : Tree().Abilities()) {
        UiSpecialAbilitySlot* slot = board.SlotOf(ability.get());
        ASSERT_NE(slot, nullptr) << ability->Row.Key;
        const engine::Vector2 at = slot->GetRectTransform()->AnchoredPosition();
        EXPECT_FLOAT_EQ(at.x, 10.0f + static_cast<float>(ability->Row.Tier) * 220.0f) << ability->Row.Key;
        EXPECT_FLOAT_EQ(at.y, static_cast<float>(ability->Row.Locate) * 150.0f) << ability->Row.Key;
        EXPECT_EQ(slot->AbilityIcon() == nullptr,
                  !engine::AssetStore::Main().IsTemplateRegistered(ability->Row.IconPrefabAddr));
    }
    ASSERT_EQ(Ability("sa_node_02").Row.Tier, 2);
    EXPECT_FLOAT_EQ(board.SlotOf(&Ability("sa_node_02"))->GetRectTransform()->AnchoredPosition().x, 10.0f + 440.0f);

    // The board holds every row of slots, also the last.
    const float top = static_cast<float>(Ability("sa_node_11").Row.Locate) * 150.0f + 100.0f;
    EXPECT_GE(board.GetRectTransform()->SizeDelta().y, top);

    // One separator per higher condition level, one slot height above the last slot before it.
    std::vector<int> levels;
    for (const auto& [level, separator] : board.Seperators())
        levels.push_back(level);
    EXPECT_EQ(levels, (std::vector<int>{3, 6, 10, 15, 20, 25}));
    UiSeperator* six = board.Seperators().at(6).Get();
    ASSERT_NE(six, nullptr);
    const float before = board.SlotOf(&Ability("sa_node_02"))->GetRectTransform()->AnchoredPosition().y;
    EXPECT_FLOAT_EQ(six->GetRectTransform()->AnchoredPosition().y, before + 100.0f);
    EXPECT_EQ(six->txtValue->Text(), "6");

    // Shown while the player is below its level.
    struct Case {
        int level;
        bool shown;
    };
    for (const Case& c : {Case{5, true}, Case{6, false}, Case{7, false}}) {
        board.UpdateSeperatorActivation(c.level);
        EXPECT_EQ(six->GetGameObject()->ActiveSelf(), c.shown) << "level " << c.level;
    }
    // The player's level drives them while the board is shown.
    ReachLevel(6);
    Step();
    EXPECT_FALSE(six->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(board.Seperators().at(10)->GetGameObject()->ActiveSelf());
}

TEST_F(SpecialAbilityTabTest, TheTabScrollsToTheAbilityToMasterNext)
{
    UiTabViewSpecialAbility* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    UiSpecialAbilityBoard& board = *tab->board;
    const auto xOf = [&](const char* key) {
        return board.SlotOf(&Ability(key))->GetRectTransform()->AnchoredPosition().x;
    };
    ASSERT_EQ(Ability("sa_node_03").Row.Locate, 2); // y 300
    ASSERT_EQ(Ability("sa_node_11").Row.Locate, 6); // y 900

    struct Case {
        std::vector<const char*> activated, mastered;
        const char* slot;
        float y;
    };
    const Case cases[] = {
        {{"sa_node_01", "sa_node_03"}, {"sa_node_01"}, "sa_node_03", 0.0f},               // 300 - 500, not below 0
        {{"sa_node_11", "sa_node_01"}, {}, "sa_node_11", 400.0f},                         // 900 - 500
        {{"sa_node_01", "sa_node_03"}, {"sa_node_01", "sa_node_03"}, "sa_node_03", 0.0f}, // the last mastered
        {{}, {}, "sa_node_11", 900.0f}, // nothing activated: the last slot as it stands
    };
    for (const Case& c : cases) {
        for (const auto& ability : Tree().Abilities())
            ability->IsActivated = ability->IsMastered = false;
        for (const char* key : c.activated)
            Ability(key).IsActivated = true;
        for (const char* key : c.mastered)
            Ability(key).IsMastered = true;
        const engine::Vector2 target = board.GetShouldMasterSlotPos();
        EXPECT_FLOAT_EQ(target.x, xOf(c.slot)) << c.slot;
        EXPECT_FLOAT_EQ(target.y, c.y) << c.slot;
    }
}

TEST_F(SpecialAbilityTabTest, AMasterPaysFillsTheLineAndABoardBuiltLaterShowsItFull)
{
    ReachLevel(6);
    ASSERT_TRUE(InventorySystem::Add("special_ability_trophy", 3));
    const std::int64_t trophies = InventorySystem::Stock("special_ability_trophy");
    UiTabViewSpecialAbility* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    UiSpecialAbilityBoard& board = *tab->board;
    UiSpecialAbilitySlot* first = board.SlotOf(&Ability("sa_node_01"));
    UiSpecialAbilitySlot* linked = board.SlotOf(&Ability("sa_node_03"));
    ASSERT_TRUE(first && linked);
    EXPECT_EQ(first->LineLinked(), nullptr) << "nothing required, no line";
    UiLineLinked* line = linked->LineLinked();
    ASSERT_NE(line, nullptr);
    EXPECT_FLOAT_EQ(line->imgFill->FillAmount(), 0.0f);

    // The linked ability first asks for the one it requires.
    UiSpecialAbilityInfoPopup* panel = UiSpecialAbilityInfoPopup::instance();
    ASSERT_NE(panel, nullptr);
    board.OnSlotClicked(linked);
    EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(panel->btnMaster->isActivate);
    EXPECT_FALSE(panel->txtRequire->Text().empty());
    panel->OnClickActivation();
    EXPECT_FALSE(Ability("sa_node_03").IsMastered) << "a refused master changes nothing";
    EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());

    // The panel stands over the slot's top edge, centred on it.
    board.OnSlotClicked(first);
    const engine::Vector2 at = first->GetRectTransform()->AnchoredPosition();
    const engine::Vector2 size = first->GetRectTransform()->Size();
    EXPECT_NEAR(panel->GetRectTransform()->AnchoredPosition().x, at.x + size.x * 0.5f, 0.01f);
    EXPECT_NEAR(panel->GetRectTransform()->AnchoredPosition().y, at.y + size.y * 1.05f, 0.01f);
    ASSERT_TRUE(panel->btnMaster->isActivate);
    EXPECT_TRUE(panel->txtRequire->Text().empty());
    panel->OnClickActivation();
    EXPECT_TRUE(Ability("sa_node_01").IsMastered);
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf()) << "a master hides the panel";
    EXPECT_FALSE(first->imgDim->GetGameObject()->ActiveSelf());

    // The required one mastered: the linked one's line fills over half a second.
    board.OnSlotClicked(linked);
    ASSERT_TRUE(panel->btnMaster->isActivate);
    panel->OnClickActivation();
    EXPECT_TRUE(Ability("sa_node_03").IsMastered);
    EXPECT_EQ(InventorySystem::Stock("special_ability_trophy"), trophies - 3);
    StepSeconds(0.25);
    EXPECT_GT(line->imgFill->FillAmount(), 0.2f);
    EXPECT_LT(line->imgFill->FillAmount(), 0.8f);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(line->imgFill->FillAmount(), 1.0f);

    // A board built later shows the line full at once; the line of an unmastered one stays empty.
    UiTabViewSpecialAbility* later = OpenTab();
    ASSERT_NE(later, nullptr);
    EXPECT_FLOAT_EQ(later->board->SlotOf(&Ability("sa_node_03"))->LineLinked()->imgFill->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(later->board->SlotOf(&Ability("sa_node_04"))->LineLinked()->imgFill->FillAmount(), 0.0f);

    // A press on the board away from the slots hides an open panel.
    later->board->OnSlotClicked(later->board->SlotOf(&Ability("sa_node_04")));
    ASSERT_TRUE(panel->GetGameObject()->ActiveSelf());
    engine::PointerEventData press;
    later->board->OnPointerDown(press);
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
}

TEST_F(SpecialAbilityTabTest, ASlotShowsOneIconMadeFromTheTemplateItsRowNames)
{
    // The icon template at the address the row names (the shipped rows name one per ability).
    const std::string& address = Ability("sa_node_01").Row.IconPrefabAddr;
    ASSERT_FALSE(address.empty());
    ui::RegisterTemplate(engine::AssetStore::Main(), address,
                         [] { return ui::Image("iconSample", "Atlas/sample.spriteatlas[icon]").Stretch(); });
    UiTabViewSpecialAbility* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    UiSpecialAbilitySlot* slot = tab->board->SlotOf(&Ability("sa_node_01"));
    ASSERT_NE(slot, nullptr);
    engine::Transform* holder = slot->rtIconRoot->GetTransform();
    auto icons = [holder] {
        int count = 0;
        for (std::size_t i = 0; i < holder->ChildCount(); ++i)
            count += holder->GetChild(i)->GetGameObject()->Name() == "iconSample" ? 1 : 0;
        return count;
    };
    ASSERT_NE(slot->AbilityIcon(), nullptr);
    EXPECT_EQ(slot->AbilityIcon()->GetTransform()->Parent(), holder);
    EXPECT_EQ(slot->AbilityIcon()->GetComponent<engine::Image>()->Sprite(), "Atlas/sample.spriteatlas[icon]");
    EXPECT_EQ(icons(), 1);

    // Redrawn (as a master does), the slot still holds one icon.
    ReachLevel(6);
    ASSERT_TRUE(InventorySystem::Add("special_ability_trophy", 3));
    ASSERT_TRUE(slot->TryMaster());
    slot->InternalRefresh();
    Step();
    EXPECT_EQ(icons(), 1);
}

TEST_F(SpecialAbilityTabTest, ThePanelOverASlotAtTheBoardsSideStaysOnTheBoard)
{
    UiTabViewSpecialAbility* tab = OpenTab(Geometry{.paddingLeft = 40.0f, .spacingHorz = 250.0f});
    ASSERT_NE(tab, nullptr);
    UiSpecialAbilityBoard& board = *tab->board;
    UiSpecialAbilitySlot* edge = board.SlotOf(&Ability("sa_node_02"));
    ASSERT_NE(edge, nullptr);
    ASSERT_FLOAT_EQ(edge->GetRectTransform()->AnchoredPosition().x, 940.0f) << "centred, it would end at 1340";
    board.OnSlotClicked(edge);
    UiSpecialAbilityInfoPopup* panel = UiSpecialAbilityInfoPopup::instance();
    ASSERT_NE(panel, nullptr);
    const float half = panel->GetRectTransform()->Size().x * 0.5f;
    const float x = panel->GetRectTransform()->AnchoredPosition().x;
    EXPECT_FLOAT_EQ(x + half, board.GetRectTransform()->Size().x);
    EXPECT_GE(x - half, 0.0f);
}

TEST_F(SpecialAbilityTabTest, OpeningThePanelAboveTheViewScrollsAllOfItIntoView)
{
    UiTabViewSpecialAbility* tab = OpenTab(Geometry{.slotHeight = 200.0f, .spacingVert = 120.0f});
    ASSERT_NE(tab, nullptr);
    engine::ScrollRect& scroll = *tab->scroll;
    StepSeconds(0.5);
    scroll.SetNormalizedPosition({0.0f, 0.0f});
    Step();
    UiSpecialAbilityInfoPopup* panel = UiSpecialAbilityInfoPopup::instance();
    ASSERT_NE(panel, nullptr);
    const auto top = [](engine::RectTransform* rect) { return rect->WorldCorners()[1].y; };
    ASSERT_GT(top(tab->board->GetRectTransform()), top(scroll.ViewRect())) << "the board runs past the view";

    // The last ability stands at the top of the board, out of view; its panel comes into view whole.
    tab->board->OnSlotClicked(tab->board->SlotOf(&Ability("sa_node_11")));
    StepSeconds(0.5);
    EXPECT_GT(scroll.NormalizedPosition().y, 0.0f);
    EXPECT_LE(top(panel->GetRectTransform()), top(scroll.ViewRect()) + 0.5f);
}

TEST_F(SpecialAbilityTabTest, AStepRowHoldsItsAbilitiesAtTheirTiersAndLeavesTheOtherSlotsEmpty)
{
    engine::GameObject* row =
        ui::Build(ui::HorizontalLayout("stepRow").Size({700.0f, 220.0f}), Canvas().GetTransform());
    ASSERT_NE(row, nullptr);
    roots.push_back(row);
    auto* node = row->AddComponent<UiSpecialAbilityStepNode>();
    node->layoutGroup = row->GetComponent<engine::HorizontalLayoutGroup>();
    const SpecialAbilityStepNode& step = Tree().Nodes().front();
    ASSERT_EQ(step.Abilities.size(), 2u);
    node->RefreshUi(step);
    ASSERT_EQ(node->SlotViews().size(), 3u);
    UiSpecialAbilitySlot* empty = node->SlotViews()[0].Get();
    EXPECT_EQ(empty->Ability(), nullptr);
    EXPECT_FALSE(empty->goEnable->ActiveSelf());
    EXPECT_TRUE(empty->imgDim->GetGameObject()->ActiveSelf());
    for (SpecialAbility* ability : step.Abilities) {
        UiSpecialAbilitySlot* slot = node->SlotViews()[static_cast<std::size_t>(ability->Row.Tier)].Get();
        EXPECT_EQ(slot->Ability(), ability) << ability->Row.Key;
        EXPECT_TRUE(slot->goEnable->ActiveSelf());
        // Only the frame of its own tier.
        for (std::size_t i = 0; i < slot->imgTier.size(); ++i)
            EXPECT_EQ(slot->imgTier[i]->GetGameObject()->ActiveSelf(), static_cast<int>(i) == ability->Row.Tier);
    }
    // A refresh makes the row again rather than adding to it.
    node->RefreshUi(step);
    Step();
    EXPECT_EQ(node->SlotViews().size(), 3u);
    EXPECT_EQ(row->GetComponentsInChildren<UiSpecialAbilitySlot>(false).size(), 3u);
}

} // namespace
} // namespace korvane::testing
