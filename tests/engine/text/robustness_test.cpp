// Arbitrary format strings and texts (as a corrupt localisation table or a garbage server reply
// would bring) must give a text or nothing, never a crash; run under the sanitizers.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/text/composite_format.h"
#include "engine/text/hex_color.h"
#include "engine/text/iso8601.h"

namespace engine {
namespace {

// Gives 0 to maxLength characters, both ends included. The alphabet must not be empty, since
// size() - 1 would then wrap to a huge index.
std::string RandomText(std::mt19937& random, std::string_view alphabet, std::size_t maxLength)
{
    std::uniform_int_distribution<std::size_t> length(0, maxLength);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text(length(random), ' ');
    for (char& c : text) {
        c = alphabet[pick(random)];
    }
    return text;
}

TEST(TextRobustness, RandomPatternsNeverCrash)
{
    // The fixed seed repeats the same texts on each run with the same standard library;
    // distributions may differ between libraries.
    std::mt19937 random(20241230);
    // Each alphabet is made mostly of characters with a meaning in its syntax, so random texts get
    // further into the parser than plain noise would.
    const std::string_view numberAlphabet = "0#.,;%Ee+-'\"\\DNFPGXRx0123456789 ab";
    const std::string_view dateAlphabet = "yMdhHmsfFtKz:/'\"\\% T.-gGoucrR";
    const std::string_view compositeAlphabet = "{}0123,-: N#.D\\";
    const std::string_view isoAlphabet = "0123456789-T:Z+.,z ";
    const DateTime when(2024, 2, 29, 23, 59, 59, 999);
    const TimeSpan span = TimeSpan::FromSeconds(-93784.25);
    // Counts the results that hold a value. The check after the loop then shows that the parsers
    // did not simply refuse everything.
    std::size_t produced = 0;
    for (int i = 0; i < 4000; ++i) {
        const std::string numberFormat = RandomText(random, numberAlphabet, 12);
        produced += TryFormatNumber(-1234.5678, numberFormat).has_value();
        produced += TryFormatNumber(std::int64_t{INT64_MIN}, numberFormat).has_value();
        produced += TryFormatNumber(0.0f, numberFormat, ERounding::HALF_TO_EVEN).has_value();
        const std::string dateFormat = RandomText(random, dateAlphabet, 10);
        produced += when.TryFormat(dateFormat).has_value();
        produced += span.TryFormat(dateFormat).has_value();
        // The arguments bring an integer, a real, a text, a date and a span under the same random
        // pattern.
        produced += Format(RandomText(random, compositeAlphabet, 14), 7, -2.5, "t", when, span).has_value();
        produced += ParseIso8601(RandomText(random, isoAlphabet, 26)).has_value();
        produced += ParseHexColor(RandomText(random, "#0F9aG", 9)).has_value();
    }
    EXPECT_GT(produced, 0u);
}

} // namespace
} // namespace engine
