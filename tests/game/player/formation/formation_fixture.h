// The dice tables with two royal kinds (one epic) and three normal kinds whose first skills carry
// PIERCING, SCATTER and PIERCING|SCATTER, owned dice made on demand, and a content folder of the
// test's own for the cell sets.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/assets/asset_store.h"
#include "game/player/dice/dice_class.h"
#include "tests/game/player/dice/dice_fixture.h"

namespace korvane::testing {

// Test suites derive from this class or use it under another name. Own makes a dice and keeps it
// alive until TearDown, Owned lists the dice in the order they were made, and WriteCells stores a
// JSON asset below the content root set in SetUp.
class FormationFixture : public DiceTablesFixture {
protected:
    static constexpr const char* kRoyalB = "dice_royal_b";
    static constexpr const char* kPierce = "dice_pierce";
    static constexpr const char* kScatter = "dice_scatter";
    static constexpr const char* kBoth = "dice_both";

    void SetUp() override
    {
        // The base class is set up first here and torn down last in TearDown, so the base's tables
        // outlive what this class adds.
        DiceTablesFixture::SetUp();
        auto royalB = MakeDiceRow(kRoyalB, EDiceType::ROYAL, 20);
        royalB.Grade = EDiceGrade::EPIC;
        royalB.ActiveSkills = {"skill_pierce"};
        auto pierce = MakeDiceRow(kPierce, EDiceType::NORMAL, 3);
        pierce.ActiveSkills = {"skill_pierce"};
        auto scatter = MakeDiceRow(kScatter, EDiceType::NORMAL, 3);
        scatter.ActiveSkills = {"skill_scatter"};
        auto both = MakeDiceRow(kBoth, EDiceType::NORMAL, 3);
        both.ActiveSkills = {"skill_both"};
        both.Grade = EDiceGrade::LEGEND;
        ASSERT_TRUE(Vessa::Tables::Dice()
                        .Load({MakeDiceRow(kRoyal, EDiceType::ROYAL, 20), MakeDiceRow(kNormal, EDiceType::NORMAL, 3),
                               royalB, pierce, scatter, both})
                        .ok);
        // These keys match the ActiveSkills given to the rows above; renaming a skill means
        // changing both places.
        ASSERT_TRUE(Vessa::Tables::Skill()
                        .Load({Skill("skill_dice", {}), Skill("skill_pierce", {ESkillAttributeTag::PIERCING}),
                               Skill("skill_scatter", {ESkillAttributeTag::SCATTER}),
                               Skill("skill_both", {ESkillAttributeTag::PIERCING, ESkillAttributeTag::SCATTER})})
                        .ok);
        // The process id and the test's name are part of the folder name, so test processes
        // running side by side don't overwrite or delete each other's files.
        contentRoot = std::filesystem::temp_directory_path() /
            ("korvane-formation-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(contentRoot);
        engine::AssetStore::Main().SetContentRoot(contentRoot);
    }

    void TearDown() override
    {
        // The dice go before the base class takes its tables down.
        owned.clear();
        std::filesystem::remove_all(contentRoot);
        DiceTablesFixture::TearDown();
    }

    static Vessa::RowSkill Skill(std::string key, std::vector<ESkillAttributeTag> tags)
    {
        Vessa::RowSkill skill;
        skill.Key = std::move(key);
        skill.MaxLevel = 20;
        skill.ActiveSkillTag = std::move(tags);
        return skill;
    }

    DiceClass* Own(const char* key, int level = 1)
    {
        // The last argument is the uid: the number of dice made earlier, so the first dice gets 0
        // and the second 1. The returned pointer stays valid while the vector grows, because
        // growth moves the owning pointers and not the dice.
        owned.push_back(std::make_unique<DiceClass>(key, level, 0, static_cast<int>(owned.size())));
        owned.back()->Initialize();
        return owned.back().get();
    }

    std::vector<DiceClass*> Owned() const
    {
        std::vector<DiceClass*> list;
        for (const auto& dice : owned)
            list.push_back(dice.get());
        return list;
    }

    // A cell set asset under the test's content folder.
    void WriteCells(const std::string& address, const std::string& json)
    {
        const auto path = contentRoot / address;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the caller goes on.
        std::ofstream(path) << json;
    }

    std::vector<std::unique_ptr<DiceClass>> owned;
    std::filesystem::path contentRoot;
};

} // namespace korvane::testing
