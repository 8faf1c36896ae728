// The JSON form of a 2D vector in settings: an object or a pair, written as the object.
#include "engine/codec/json_math.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/codec/json_record.h"

namespace {

// The default 7 differs from the numbers in the cases, so a component left alone can be told from
// one that was read.
struct Cell {
    engine::Vector2 Coord{7.0f, 7.0f};
    ENGINE_JSON_FIELDS(Coord)
};

TEST(JsonMath, AVector2ReadsAsAnObjectOrAPairAndIsWrittenAsTheObject)
{
    struct Case {
        const char* text;
        engine::Vector2 expected;
    };
    // An object may leave out a component, which keeps its value: {"x": 2} over (7, 7) gives (2,
    // 7). A pair fills both in order.
    for (const Case& c : {Case{R"({"Coord": {"x": 3, "y": 1.5}})", {3.0f, 1.5f}},
                          Case{R"({"Coord": {"x": 2}})", {2.0f, 7.0f}}, Case{R"({"Coord": [4, 1]})", {4.0f, 1.0f}}}) {
        SCOPED_TRACE(c.text);
        Cell cell;
        std::string error;
        ASSERT_TRUE(engine::codec::ReadJsonTextInto(c.text, cell, &error)) << error;
        EXPECT_EQ(cell.Coord, c.expected);
    }
    EXPECT_EQ(engine::codec::WriteJson(Cell{{3.0f, 1.0f}}), R"({"Coord":{"x":3.0,"y":1.0}})");
}

TEST(JsonMath, AVector2ThatIsNotTwoNumbersIsRefused)
{
    // One or three elements, a component that is text and a bare number must each fail with a
    // message.
    for (const char* text :
         {R"({"Coord": [1]})", R"({"Coord": [1, 2, 3]})", R"({"Coord": {"x": "a"}})", R"({"Coord": 5})"}) {
        SCOPED_TRACE(text);
        Cell cell;
        std::string error;
        EXPECT_FALSE(engine::codec::ReadJsonTextInto(text, cell, &error));
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
