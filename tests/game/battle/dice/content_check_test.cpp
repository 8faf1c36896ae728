// The shipped content the dice units rely on: every Dice row's body template builds with a
// trigger collider, a kinematic body, a body root, the level dots and the six dice states, and the
// controller, master indicator and shield templates are there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/anim/animator.h"
#include "engine/codec/json_record.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/battle/dice/shield.h"
#include "tests/game/battle/dice/dice_fixture.h"

namespace korvane {
namespace {

// The fixture supplies the store and a one-row Dice table; the test below puts the shipped rows in
// place of that row.
class DiceContentTest : public testing::DiceFixture {};

// The members of a shipped Dice row the bodies need.
struct ShippedDice {
    std::string Key;
    std::string PrefabAddr;
    float HalfWidth = 0.0f;
    ENGINE_JSON_FIELDS(Key, PrefabAddr, HalfWidth)
};

TEST_F(DiceContentTest, EveryDiceBodyHasItsPartsAndStates)
{
    // This reads the source content folder, not the test content folder that the fixture writes
    // to, so the real table is checked.
    std::ifstream in(std::filesystem::path(KORVANE_SOURCE_CONTENT) / "tables" / "Dice.json");
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    const auto shipped = engine::codec::ReadJson<std::vector<ShippedDice>>(text.str(), &error);
    ASSERT_TRUE(shipped) << error;
    std::vector<Vessa::RowDice> rows;
    for (const ShippedDice& entry : *shipped) {
        // Members that are not copied keep their defaults.
        Vessa::RowDice shippedRow;
        shippedRow.Key = entry.Key;
        shippedRow.PrefabAddr = entry.PrefabAddr;
        shippedRow.HalfWidth = entry.HalfWidth;
        rows.push_back(shippedRow);
    }
    // An empty table would let the loop below pass without checking a single body.
    ASSERT_FALSE(rows.empty());
    ASSERT_TRUE(Vessa::Tables::Dice().Load(rows).ok);
    // SetUp registered templates while the table held only the test row. They are registered again
    // here, after the load, so that the shipped addresses can be found.
    RegisterDiceTemplates(Store());
    for (const Vessa::RowDice& shippedRow : rows) {
        // Names the row in each failure message, as every row runs through the same checks.
        SCOPED_TRACE(shippedRow.Key + " " + shippedRow.PrefabAddr);
        engine::GameObject* body = Store().LoadTemplate(shippedRow.PrefabAddr);
        ASSERT_NE(body, nullptr);
        const auto* actor = body->GetComponent<DiceActor>();
        ASSERT_NE(actor, nullptr);
        // Facing is written to the x scale of BodyRoot. If the root were the body's own transform,
        // a turn would flip the whole body.
        EXPECT_NE(actor->BodyRoot.Get(), body->GetTransform());
        EXPECT_TRUE(actor->DotsRenderer);
        const auto* collider = body->GetComponent<engine::Collider2D>();
        ASSERT_NE(collider, nullptr);
        EXPECT_TRUE(collider->IsTrigger());
        ASSERT_NE(body->GetComponent<engine::Rigidbody2D>(), nullptr);
        EXPECT_TRUE(body->GetComponent<engine::Rigidbody2D>()->IsKinematic());
        const auto* animator = body->GetComponentInChildren<engine::Animator>(true);
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(animator->RuntimeAnimatorController(), nullptr);
        // UnknownStates gives back those of the required names that the controller lacks, so an
        // empty result means that all are present.
        EXPECT_TRUE(animator->RuntimeAnimatorController()->UnknownStates(kDiceRequiredStates).empty());
    }
    // These templates have fixed addresses that do not depend on a row, so one check after the
    // loop is enough.
    engine::GameObject* controller = Store().LoadTemplate(IDiceController::kTemplateAddress);
    ASSERT_NE(controller, nullptr);
    EXPECT_NE(controller->GetComponent<DiceController>(), nullptr);
    EXPECT_NE(Store().LoadTemplate(DiceController::kMasterIndicatorAddress), nullptr);
    engine::GameObject* shield = Store().LoadTemplate(Shield::kAddress);
    ASSERT_NE(shield, nullptr);
    EXPECT_TRUE(shield->GetComponent<Shield>()->Renderer);
}

} // namespace
} // namespace korvane
