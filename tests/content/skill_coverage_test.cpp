// The shipped skills, between them, use every action kind and every execution condition, so each
// path of the skill framework runs in the game's own content.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Descends depth-first through objects and arrays and gathers string ActionType values at whatever
// depth they stand. An object that matched is still descended into, so actions nested inside
// another action count too; scalars end the recursion and repeats fold into the set.
void CollectActionTypes(const nlohmann::json& json, std::set<std::string>& out)
{
    if (json.is_object()) {
        if (auto type = json.find("ActionType"); type != json.end() && type->is_string())
            out.insert(type->get<std::string>());
        for (const auto& [name, value] : json.items())
            CollectActionTypes(value, out);
    } else if (json.is_array()) {
        for (const auto& value : json)
            CollectActionTypes(value, out);
    }
}

TEST(ContentSkillCoverage, TheShippedSkillsUseEveryActionKindAndEveryCondition)
{
    const fs::path skills = fs::path(KORVANE_CONTENT_TABLES).parent_path() / "Skill";
    std::set<std::string> kinds;
    std::set<std::string> conditions;
    for (const auto& entry : fs::recursive_directory_iterator(skills)) {
        if (entry.path().extension() != ".asset")
            continue;
        std::ifstream in(entry.path());
        // Parsing throws on malformed text, so an asset that is not valid JSON fails the test
        // instead of being left out of the coverage.
        const nlohmann::json json = nlohmann::json::parse(in);
        CollectActionTypes(json, kinds);
        // A condition counts when its skill has the flag set; one named with the flag off or
        // absent would not show that the condition is used.
        if (json.value("UseExecutionCondition", false))
            conditions.insert(json.value("TypeConditionExecutive", std::string()));
    }
    EXPECT_THAT(kinds,
                ::testing::IsSupersetOf({"ATTACH_EFFECT", "SPAWN_PROJECTILE", "DAMAGE", "SPREAD_PROJECTILE",
                                         "SPAWN_ACTOR", "MOVING_PATH", "HEAL", "CONTROL_COOL_TIME"}));
    EXPECT_THAT(conditions, ::testing::IsSupersetOf({"CASTER_DEATH", "SPECIFIC_DEATH", "LIFE_RATE"}));
}

} // namespace
