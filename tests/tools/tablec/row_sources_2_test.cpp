// Part 2 of the row classes through the table compiler (see row_sources_check.h).
#include "tests/tools/tablec/row_sources_check.h"

namespace Vessa::Test {

TEST_F(RowSourcesTest, EveryRowClassCompilesFromItsSourceAndReadsBackPart2) { CheckPart<2>(); }

} // namespace Vessa::Test
