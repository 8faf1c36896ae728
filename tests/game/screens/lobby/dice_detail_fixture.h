#pragma once
// The dice detail popup over the small dice tables: the dice screens' templates registered once,
// the royal kind made at a rank (owned or not), and a tab page of the popup opened on it.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/runtime/headless_runner.h"
#include "game/player/dice/dice_class.h"
#include "game/player/dice/dice_info.h"
#include "game/player/dice/dice_info_system.h"
#include "game/screens/lobby/dice/dice_templates.h"
#include "game/screens/lobby/dice/ui_dice_detail.h"
#include "game/ui/kit/ui_tab.h"
#include "game/ui/view_data.h"
#include "tests/game/player/dice/dice_fixture.h"

namespace korvane::testing {

class DiceDetailFixture : public DiceTablesFixture {
protected:
    void SetUp() override
    {
        DiceTablesFixture::SetUp();
        runner = std::make_unique<engine::HeadlessRunner>();
        static const bool registered = [] {
            RegisterDiceScreenTemplates(engine::AssetStore::Main());
            return true;
        }();
        (void)registered;
    }
    void TearDown() override
    {
        for (engine::GameObject* root : roots)
            engine::Object::DestroyImmediate(root);
        kinds.reset();
        dice.clear();
        runner.reset();
        DiceTablesFixture::TearDown();
    }

    // The kinds with the royal kind owned (one dice) at that rank.
    DiceInfo& Royal(int rank, bool owned = true)
    {
        std::vector<DiceClass*> list;
        if (owned) {
            dice.push_back(std::make_unique<DiceClass>(kRoyal, 3, 0, 0));
            dice.back()->Initialize();
            list.push_back(dice.back().get());
        }
        kinds = std::make_unique<DiceInfoSystem>(list);
        DiceInfo* kind = kinds->Item(kRoyal);
        if (owned) {
            DiceInfoData record = kind->Save();
            record.Rank = rank;
            kind->Load(record);
        }
        return *kind;
    }

    // The detail popup shown on the kind with the tab of that key selected; its page, none when the
    // popup or the tab is missing.
    template <class TPage> TPage* Page(DiceInfo& kind, std::string_view tabKey)
    {
        engine::GameObject* root = engine::AssetStore::Main().Instantiate(dice_address::kDetailPopup);
        if (!root)
            return nullptr;
        roots.push_back(root);
        root->SetActive(true);
        auto* popup = root->GetComponent<UiDiceDetailPopup>();
        auto data = std::make_shared<DiceDetailInfoData>();
        data->Info = &kind;
        data->InfoList = {&kind};
        popup->ShowWithData(ViewData(data), false);
        popup->TabGroup->Select(std::string(tabKey), true);
        UiTab* tab = popup->TabGroup->GetTab(std::string(tabKey));
        return tab ? dynamic_cast<TPage*>(tab->view.Get()) : nullptr;
    }

    std::unique_ptr<engine::HeadlessRunner> runner;
    std::vector<std::unique_ptr<DiceClass>> dice;
    std::unique_ptr<DiceInfoSystem> kinds;
    std::vector<engine::GameObject*> roots;
};

} // namespace korvane::testing
