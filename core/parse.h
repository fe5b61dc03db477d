// Reading the two inputs and showing element values: locale-independent.
#pragma once

#include <string>
#include <string_view>

namespace tesmar {

// The number at the start of a UTF-8 text, 0 if it does not begin with one.
// Leading blanks (space, tab, U+3000) are skipped; the full-width digits and
// the full-width point read as their half-width forms; no sign, no exponent.
// The run of digits with at most one point is read as the nearest double;
// a run too large for a double gives +infinity.
double parseLeadingNumber(std::string_view text);

// A value shown under a pattern of '#' placeholders with one point
// ("####.#", "###.##"): rounded to as many decimals as there are '#' after
// the point, every integer digit but no leading zero, always the point,
// trailing fraction zeros dropped. 0.04 under "####.#" shows ".". The
// double itself is rounded (1.115 lies below the half and shows 1.11); an
// exact tie goes to the even digit (0.125 shows .12).
std::string formatPattern(double value, std::string_view pattern);

}  // namespace tesmar
