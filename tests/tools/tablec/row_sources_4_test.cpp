// Part 4 of the row classes through the table compiler (see row_sources_check.h).
#include "tests/tools/tablec/row_sources_check.h"

namespace Vessa::Test {

TEST_F(RowSourcesTest, EveryRowClassCompilesFromItsSourceAndReadsBackPart4) { CheckPart<4>(); }

} // namespace Vessa::Test
