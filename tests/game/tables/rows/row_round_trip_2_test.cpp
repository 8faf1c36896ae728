// Part 2 of the row classes' round trip through the writer and the reader (see row_round_trip_check.h).
#include "tests/game/tables/rows/row_round_trip_check.h"

namespace Vessa::Test {

TEST(RowDescriptors, GeneratedRowsRoundTripThroughWriterAndReaderPart2) { CheckRoundTripPart<2>(); }

} // namespace Vessa::Test
