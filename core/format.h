// Showing an element value in its result box: locale-independent.
#pragma once

#include <string>
#include <string_view>

namespace tesmar {

// A value shown under a pattern of '#' placeholders with one point
// ("####.#", "###.##"): rounded to as many decimals as there are '#' after
// the point, every integer digit but no leading zero, always the point,
// trailing fraction zeros dropped. 0.04 under "####.#" shows ".". The
// double itself is rounded (1.115 lies below the half and shows 1.11); an
// exact tie goes to the even digit (0.125 shows .12).
std::string formatPattern(double value, std::string_view pattern);

}  // namespace tesmar
