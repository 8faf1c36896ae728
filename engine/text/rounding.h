// Decimal rounding helpers for display values.
//
// Both functions round on the value's shortest decimal digits (the digits it prints with), not on
// its binary fraction: 0.135 is stored as 0.13500000000000000888…, yet it reads "0.135", so a tie
// at two decimals is decided by the rule, not by the binary error. `digits` counts decimals after
// the point (negative values round to tens, hundreds, …). NaN and infinities come back unchanged;
// a result of zero keeps the sign of the input (as IEEE rounding does), which formatting drops.
#pragma once

namespace engine {

// Ties go to the even neighbour: 0.125 -> 0.12, 0.135 -> 0.14, 2.5 -> 2, 3.5 -> 4, -0.5 -> -0.
// With digits = 0 this equals rounding the double to an integer with ties to even.
double RoundHalfToEven(double value, int digits = 0);

// Ties go away from zero: 0.125 -> 0.13, 2.5 -> 3, -2.5 -> -3.
double RoundHalfAwayFromZero(double value, int digits = 0);

} // namespace engine
