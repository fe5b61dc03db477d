// Reading an input box: the number its text begins with, locale-independent.
#pragma once

#include <string_view>

namespace tesmar {

// The number at the start of a UTF-8 text, 0 if it does not begin with one.
// Leading blanks (space, tab, U+3000) are skipped; the full-width digits and
// the full-width point read as their half-width forms; no sign, no exponent.
// The run of digits with at most one point is read as the nearest double;
// a run too large for a double gives +infinity.
double parseLeadingNumber(std::string_view text);

}  // namespace tesmar
