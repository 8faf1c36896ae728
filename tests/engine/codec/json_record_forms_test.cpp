// The record mapping's richer forms: enumerations by name, maps, tagged families, the read hook
// and reading over an existing record.
#include "engine/codec/json.h"
#include "engine/codec/json_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace forms {

// Only NONE has a value set, so COMMON is 0, RARE 1 and EPIC 2; the cases below read 1 as RARE and
// the map key "0" as COMMON.
ENGINE_ENUM(EGrade, NONE = -1, COMMON, RARE, EPIC);
// The values are single bits that can be combined: 1 | 4 is written as "TARGETING|SCATTER". No
// member has the value 2, so that number is refused.
ENGINE_ENUM(ETag, TARGETING = 1, SCATTER = 4, BOOM = 64);

// Base of a tagged family. Skill owns it through unique_ptr, so the destructor must be virtual,
// and JsonTypes tells the mapping which derived types exist and what tag each has.
struct Effect {
    virtual ~Effect() = default;
    int Power = 0;
    static const engine::codec::JsonFamily<Effect>& JsonTypes();
};

// The inherited Power is listed again here, since the derived type's own list decides what is
// written and in what order.
struct Damage : Effect {
    EGrade Grade = EGrade::COMMON;
    ENGINE_JSON_FIELDS(Power, Grade)
};

struct Heal : Effect {
    float Ratio = 0.5f;
    ENGINE_JSON_FIELDS(Power, Ratio)
};

// Has fields but is left out of JsonTypes, so it has no tag and is written as null.
struct Unlisted : Effect {
    ENGINE_JSON_FIELDS(Power)
};

const engine::codec::JsonFamily<Effect>& Effect::JsonTypes()
{
    // Built once on first use and then shared by reference. The definition stands after Damage and
    // Heal because it names both types.
    static const auto family = engine::codec::JsonFamily<Effect>("type").Add<Damage>("Damage").Add<Heal>("Heal");
    return family;
}

// A list with an allocator of its own is read and written as any list.
template <class T> struct OwnAllocator : std::allocator<T> {
    OwnAllocator() = default;
    // Lets a container turn the allocator into one for another type that it allocates.
    template <class U> OwnAllocator(const OwnAllocator<U>&) noexcept {} // NOLINT: rebinding
};

struct Skill {
    EGrade Grade = EGrade::NONE;
    ETag Tags = ETag::TARGETING;
    std::map<std::string, int> Costs;
    std::map<EGrade, float> Chances;
    std::map<int, std::string> Levels;
    std::vector<std::unique_ptr<Effect>, OwnAllocator<std::unique_ptr<Effect>>> Effects;
    std::shared_ptr<Effect> Finisher;
    ENGINE_JSON_FIELDS(Grade, Tags, Costs, Chances, Levels, Effects, Finisher)
};

// A derived lookup rebuilt and a value clamped once the fields are read.
struct Volume {
    float Level = 100.0f;
    std::vector<std::string> Names;
    std::map<std::string, int> indexByName; // not a field
    ENGINE_JSON_FIELDS(Level, Names)

    void OnAfterDeserialize()
    {
        Level = std::clamp(Level, 0.0f, 100.0f);
        // emplace keeps an existing entry, so without the clear a second read over the same record
        // would leave old names and positions in the index.
        indexByName.clear();
        for (std::size_t i = 0; i < Names.size(); ++i)
            indexByName.emplace(Names[i], static_cast<int>(i));
    }
};

// A family member with a field named like the tag member: the tag is written, the field is not
// (and reads the tag).
struct Shape {
    virtual ~Shape() = default;
    static const engine::codec::JsonFamily<Shape>& JsonTypes();
};

struct Circle : Shape {
    // The value "round" isn't written: the output has the tag "Circle" under this name, and
    // reading puts the tag here.
    std::string type = "round";
    double Radius = 1.5;
    ENGINE_JSON_FIELDS(type, Radius)
};

const engine::codec::JsonFamily<Shape>& Shape::JsonTypes()
{
    static const auto family = engine::codec::JsonFamily<Shape>("type").Add<Circle>("Circle");
    return family;
}

struct Inner {
    std::string Name;
    std::vector<std::int64_t> Counts;
    ENGINE_JSON_FIELDS(Name, Counts)
};

enum class EPlain { FIRST, SECOND }; // no names: written as its number

// Every field kind at once, for the fixed text that saved records, messages and stored files
// depend on.
struct Everything {
    bool On = true;
    // The lowest value of its type; it must come out as a number and not as a character.
    std::int8_t Small = -128;
    std::uint16_t Port = 65535;
    // The 64-bit limits lie far beyond 2^53, where a double can no longer hold each whole number,
    // so they show that integers keep their exact digits.
    std::int64_t Low = std::numeric_limits<std::int64_t>::min();
    std::uint64_t High = std::numeric_limits<std::uint64_t>::max();
    // Widened to a double this float is about 0.1000000015; the text is the short form 0.1, which
    // reads back to the same float.
    float Tenth = 0.1f;
    float Tiny = 1e-7f;
    float Big = 3.4e38f;
    // JSON has no NaN, so this is written as null. Null keeps the default on reading, which is NaN
    // again.
    float NotANumber = std::numeric_limits<float>::quiet_NaN();
    double Third = 1.0 / 3.0;
    double Whole = 2.0;
    std::string Text = "caf\xc3\xa9 \"q\" \\ \n\t\x01";
    EGrade Grade = EGrade::RARE;
    // Neither member has the value 5, yet without registered names the number is written and read
    // as it stands.
    EPlain Unnamed = static_cast<EPlain>(5);
    ETag Tags = static_cast<ETag>(1 | 4);
    std::optional<int> Missing;
    std::optional<Inner> Present = Inner{"in", {0, -1, 1LL << 53}};
    std::vector<std::vector<float>> Grid = {{}, {0.5f, -0.0f}};
    std::vector<bool> Flags = {true, false};
    // std::map orders by number, so TARGETING (1) is written before BOOM (64) although it is given
    // second.
    std::map<ETag, std::vector<std::string>> ByTag = {{ETag::BOOM, {"x"}}, {ETag::TARGETING, {}}};
    std::map<std::int64_t, Inner> ById = {{-7, Inner{}}, {12, Inner{"twelve", {}}}};
    engine::Json Kept = engine::Json::parse(R"({"z":1,"a":[null,true,"s",2.5]})");
    // Holds JSON as text but is embedded as JSON, not as a quoted string: the spaces go and 2.0
    // stays 2.0.
    engine::codec::JsonText AsText{R"({"k": [1, 2.0]})"};
    std::vector<std::unique_ptr<Shape>> Shapes;
    ENGINE_JSON_FIELDS(On, Small, Port, Low, High, Tenth, Tiny, Big, NotANumber, Third, Whole, Text, Grade, Unnamed,
                       Tags, Missing, Present, Grid, Flags, ByTag, ById, Kept, AsText, Shapes)
};

} // namespace forms

namespace engine::codec {
namespace {

using namespace forms;

TEST(JsonRecordForms, WritesNamedEnumerationsMapsAndTaggedFamilies)
{
    Skill skill;
    skill.Grade = EGrade::EPIC;
    skill.Tags = static_cast<ETag>(1 | 64);
    // Written sorted by key, so "gem" comes before "gold".
    skill.Costs = {{"gold", 10}, {"gem", 2}};
    // 9 has no name in EGrade, so the key is written as "9". Reading such a key is refused, as a
    // case further down shows.
    skill.Chances = {{EGrade::RARE, 0.25f}, {static_cast<EGrade>(9), 1.0f}};
    skill.Levels = {{2, "two"}};
    auto damage = std::make_unique<Damage>();
    damage->Power = 3;
    damage->Grade = EGrade::RARE;
    skill.Effects.push_back(std::move(damage));
    // An empty pointer becomes null and keeps its position in the list.
    skill.Effects.push_back(nullptr);
    skill.Finisher = std::make_shared<Heal>();
    EXPECT_EQ(WriteJson(skill),
              R"({"Grade":"EPIC","Tags":"TARGETING|BOOM","Costs":{"gem":2,"gold":10},)"
              R"("Chances":{"RARE":0.25,"9":1.0},"Levels":{"2":"two"},)"
              R"("Effects":[{"type":"Damage","Power":3,"Grade":"RARE"},null],)"
              R"("Finisher":{"type":"Heal","Power":0,"Ratio":0.5}})");
}

TEST(JsonRecordForms, ReadsWhatItWritesAndNumbersForNamedEnumerations)
{
    std::string error;
    // Spaces around the bar are accepted, the tag may follow other members, an unknown member is
    // skipped, and a key of an enumeration map may be a name or a number in quotes.
    const auto skill = ReadJson<Skill>(R"({"Grade": 1, "Tags": "SCATTER | BOOM", "Costs": {"gold": 4},
        "Chances": {"EPIC": 0.5, "0": 0.1}, "Levels": {"-3": "minus"},
        "Effects": [{"Power": 7, "type": "Heal", "Ratio": 2, "extra": true}, {"type": "Damage"}],
        "Finisher": null})",
                                       &error);
    ASSERT_TRUE(skill) << error;
    EXPECT_EQ(skill->Grade, EGrade::RARE);
    EXPECT_EQ(static_cast<int>(skill->Tags), 4 | 64);
    EXPECT_EQ(ReadJson<Skill>(R"({"Tags": 65})")->Tags, static_cast<ETag>(65)); // a flag set by number
    EXPECT_EQ(skill->Costs, (std::map<std::string, int>{{"gold", 4}}));
    EXPECT_EQ(skill->Chances, (std::map<EGrade, float>{{EGrade::COMMON, 0.1f}, {EGrade::EPIC, 0.5f}}));
    EXPECT_EQ(skill->Levels, (std::map<int, std::string>{{-3, "minus"}}));
    ASSERT_EQ(skill->Effects.size(), 2u);
    const auto* heal = dynamic_cast<const Heal*>(skill->Effects[0].get());
    ASSERT_NE(heal, nullptr);
    EXPECT_EQ(heal->Power, 7);
    EXPECT_EQ(heal->Ratio, 2.0f);
    EXPECT_NE(dynamic_cast<const Damage*>(skill->Effects[1].get()), nullptr);
    EXPECT_EQ(skill->Finisher, nullptr);

    Skill written;
    written.Effects.push_back(std::make_unique<Heal>());
    written.Finisher = std::make_shared<Damage>();
    const auto back = ReadJson<Skill>(WriteJson(written), &error);
    ASSERT_TRUE(back) << error;
    // Compared as text, because the records hold pointers and define no equality.
    EXPECT_EQ(WriteJson(*back), WriteJson(written));
}

TEST(JsonRecordForms, EveryKindIsWrittenAsTheFixedTextAndReadsBackToIt)
{
    Everything record;
    record.Shapes.push_back(std::make_unique<Circle>());
    record.Shapes.push_back(nullptr);
    const std::string golden =
        R"({"On":true,"Small":-128,"Port":65535,"Low":-9223372036854775808,"High":18446744073709551615,)"
        R"("Tenth":0.1,"Tiny":1e-07,"Big":3.4e+38,"NotANumber":null,"Third":0.3333333333333333,"Whole":2.0,)"
        R"("Text":"café \"q\" \\ \n\t\u0001","Grade":"RARE","Unnamed":5,"Tags":"TARGETING|SCATTER",)"
        R"("Missing":null,"Present":{"Name":"in","Counts":[0,-1,9007199254740992]},"Grid":[[],[0.5,-0.0]],)"
        R"("Flags":[true,false],"ByTag":{"TARGETING":[],"BOOM":["x"]},)"
        R"("ById":{"-7":{"Name":"","Counts":[]},"12":{"Name":"twelve","Counts":[]}},)"
        R"("Kept":{"z":1,"a":[null,true,"s",2.5]},"AsText":{"k":[1,2.0]},)"
        R"("Shapes":[{"type":"Circle","Radius":1.5},null]})";
    EXPECT_EQ(WriteJson(record), golden);

    std::string error;
    const auto back = ReadJson<Everything>(golden, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(WriteJson(*back), golden);
    // The text comes back in compact form, without the spaces that the default has.
    EXPECT_EQ(back->AsText.text, R"({"k":[1,2.0]})");
    ASSERT_EQ(back->Shapes.size(), 2u);
    EXPECT_EQ(dynamic_cast<const Circle&>(*back->Shapes[0]).type, "Circle"); // the field reads the tag
}

TEST(JsonRecordForms, BadNamesKeysAndTagsFailNamingThePlace)
{
    struct Case {
        const char* json;
        const char* error;
    };
    // A place starts at $ for the whole text, then adds .name for a member or map key and [i] for
    // a list element, counted from 0. For flags the message quotes just the part that is unknown,
    // FAST and not SCATTER|FAST.
    const Case cases[] = {
        {R"({"Grade":"LEGEND"})", R"($.Grade: "LEGEND" is not a member of EGrade)"},
        {R"({"Tags":"SCATTER|FAST"})", R"($.Tags: "FAST" is not a member of ETag)"},
        {R"({"Grade":true})", "$.Grade: expected integer, found boolean"},
        {R"({"Grade":7})", "$.Grade: 7 is not a member of EGrade"},
        {R"({"Tags":2})", "$.Tags: 2 is not a member of ETag"},
        {R"({"Costs":[]})", "$.Costs: expected object, found array"},
        {R"({"Costs":{"gold":"4"}})", "$.Costs.gold: expected integer, found string"},
        {R"({"Chances":{"HUGE":1}})", R"($.Chances.HUGE: "HUGE" is not a member of EGrade)"},
        {R"({"Chances":{"9":1}})", "$.Chances.9: 9 is not a member of EGrade"},
        {R"({"Levels":{"2x":"a"}})", R"($.Levels.2x: "2x" is not a whole number in range)"},
        {R"({"Effects":[{"type":"Damage"},{"Power":1}]})", "$.Effects[1].type: missing"},
        {R"({"Effects":[{"type":3}]})", "$.Effects[0].type: expected string, found integer"},
        {R"({"Effects":[{"type":"Poison"}]})", R"($.Effects[0].type: "Poison" is not a known type)"},
        {R"({"Effects":[{"type":"Damage","Grade":"HUGE"}]})",
         R"($.Effects[0].Grade: "HUGE" is not a member of EGrade)"},
        {R"({"Finisher":[]})", "$.Finisher: expected object, found array"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ReadJson<Skill>(c.json, &error)) << c.json;
        EXPECT_EQ(error, c.error) << c.json;
    }
}

TEST(JsonRecordForms, TypeLeftOutOfItsFamilyIsWrittenAsNone)
{
    Skill skill;
    skill.Effects.push_back(std::make_unique<Unlisted>());
    EXPECT_EQ(ToJson(skill)["Effects"], Json::parse("[null]"));
}

TEST(JsonRecordForms, HookRunsAfterTheFieldsAreRead)
{
    const auto volume = ReadJson<Volume>(R"({"Level": 140, "Names": ["bgm", "sfx"]})");
    ASSERT_TRUE(volume);
    EXPECT_EQ(volume->Level, 100.0f);
    EXPECT_EQ(volume->indexByName, (std::map<std::string, int>{{"bgm", 0}, {"sfx", 1}}));
    // indexByName isn't in the field list, so it is absent from the text.
    EXPECT_EQ(WriteJson(*volume), R"({"Level":100.0,"Names":["bgm","sfx"]})");
}

TEST(JsonRecordForms, ReadingOverARecordKeepsWhatTheJsonLacks)
{
    Volume volume;
    volume.Level = 30.0f;
    volume.Names = {"voice"};
    std::string error;
    // Null counts as missing here, so Names keeps "voice", and Level, which isn't mentioned, stays
    // 30.
    ASSERT_TRUE(ReadJsonInto(Json::parse(R"({"Names": null, "unknown": 1})"), volume, &error)) << error;
    EXPECT_EQ(volume.Level, 30.0f);
    EXPECT_EQ(volume.Names, (std::vector<std::string>{"voice"}));
    EXPECT_FALSE(ReadJsonInto(Json::parse(R"({"Level": "loud"})"), volume, &error));
    EXPECT_EQ(error, "$.Level: expected number, found string");
}

} // namespace
} // namespace engine::codec
