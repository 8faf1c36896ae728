// Dice units made the way the player makes them: a dice of a Dice row the fixture holds, a
// controller from the controller template, the body out of its pool, possessed once placed. The
// shipped dice state table is copied into the test content folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/battle/dice/dice_controller.h"
#include "game/battle/dice/dice_templates.h"
#include "game/battle/presentation/gauges/hp_gauge.h"
#include "game/core/events/game_event_handler.h"
#include "game/player/formation/formation.h"
#include "game/services/assets/asset_loader.h"
#include "game/tables/rows/row_dice.h"
#include "game/tables/tables.h"
#include "tests/support/battle/battle_fixture.h"

namespace korvane::testing {

// Keeps everything a unit depends on for the length of a test. Rows are loaded before templates
// are registered, and TearDown takes units away before the dice they point to.
class DiceFixture : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        std::ifstream in(std::filesystem::path(KORVANE_SOURCE_CONTENT) / "Animator" / "dice.controller");
        std::stringstream table;
        table << in.rdbuf();
        // The state table has to be in the test content folder before the templates are registered
        // below.
        Write(std::string(kDiceStateTableAddress), table.str());
        // Tests compute with these values, above all Hp 100, Armor 10 and LevelMax 7: a hit of 25
        // costs 15 hp, and level 99 shows 7 dots. Changing one means changing those expectations.
        row.Key = "dice_test";
        row.PrefabAddr = "Dice/dice_test.prefab";
        row.DiceType = EDiceType::NORMAL;
        row.LevelMax = 7;
        row.Hp = 100;
        row.Armor = 10;
        row.Power = 20;
        row.MoveSpeed = 6;
        row.DampTime = 0.1f;
        row.HalfWidth = 0.4f;
        ASSERT_TRUE(Vessa::Tables::Dice().Load({row}).ok);
        RegisterDiceTemplates(Store());
        RegisterGaugeTemplates(Store());
        // Both lists exist from the start of each test, so an empty list proves that no such event
        // was raised.
        damages = Listen(EGameEvent::ACTOR_TAKEDAMAGE);
        heals = Listen(EGameEvent::ACTOR_TAKEHEAL);
    }
    void TearDown() override
    {
        // Controllers hold plain pointers to the dice, so the units must go first.
        units.clear();
        dice.clear();
        // The table is shared by the whole process; without this the row would still be there for
        // the next test.
        EXPECT_TRUE(Vessa::Tables::Dice().Load({}).ok);
        BattleFixture::TearDown();
    }

    // A placed, possessed and active unit on offset cell `offset` (the master on (0, 0)).
    DiceController* Unit(GridCoordinate offset = {0, 0})
    {
        // The last argument is the count of dice made before, so units of one test get 0, 1, 2 and
        // so on.
        dice.push_back(std::make_unique<DiceClass>(row.Key, 1, 0, static_cast<int>(dice.size())));
        engine::GameObject* object = Store().Instantiate(IDiceController::kTemplateAddress, nullptr);
        auto* controller = object->GetComponent<DiceController>();
        controller->InitializeDice(dice.back().get());
        // The master's cell is (3, 1). An offset of (1, -1) gives cell (4, 0), and (-1, 0) gives
        // (2, 1). The cell is set before a body is taken.
        controller->SetOffsetCoord(GridCoordinate{3, 1} + offset, offset, formation);
        // Any call without an offset therefore makes a master, even the second in the same test.
        if (offset == GridCoordinate::zero())
            controller->SetMaster();
        engine::GameObject* body = controller->TakeBody();
        body->GetTransform()->SetParent(object->GetTransform(), false);
        // Possession comes after parenting, because the controller expects a body that is already
        // in place.
        controller->PossessPlaced(body);
        units.emplace_back(object);
        return controller;
    }

    // The amount is the hit before armour, so Hit(25) costs an unshielded unit 15 hp.
    static SDamageInfo Hit(std::int64_t dam)
    {
        SDamageInfo info;
        info.SetDamage(dam, false);
        return info;
    }
    // The amount is what is asked for; the hp maximum may cut what the unit really gains.
    static SHealInfo Heal(std::int64_t amount)
    {
        SHealInfo info;
        info.Amount = amount;
        return info;
    }

    // The amounts carried by the game events of that kind, in order.
    std::shared_ptr<std::vector<std::int64_t>> Listen(EGameEvent kind)
    {
        // The callback holds its own share of the list, so the list stays valid for as long as the
        // listener is registered.
        auto amounts = std::make_shared<std::vector<std::int64_t>>();
        GameEventHandler::RegisterListener(kind,
                                           GameEventCallback(GameEventCallback::Function([amounts](GameEventParam& p) {
                                               // One callback serves both kinds: the cast finds out
                                               // which event came, and an event of another type
                                               // adds nothing.
                                               if (auto* hit = dynamic_cast<EventActorTakeDamage*>(&p))
                                                   amounts->push_back(hit->dam);
                                               else if (auto* heal = dynamic_cast<EventActorTakeHeal*>(&p))
                                                   amounts->push_back(heal->amount);
                                           })));
        return amounts;
    }

    Vessa::RowDice row;
    Formation formation{0, GridInfo{}, 0.6f};
    // Each dice has its own allocation, so the pointers held by bodies and controllers stay valid
    // when the vector grows.
    std::vector<std::unique_ptr<DiceClass>> dice;
    std::vector<engine::Ref<engine::GameObject>> units;
    std::shared_ptr<std::vector<std::int64_t>> damages;
    std::shared_ptr<std::vector<std::int64_t>> heals;
};

} // namespace korvane::testing
