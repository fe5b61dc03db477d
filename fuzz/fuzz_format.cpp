// formatPattern over every non-negative finite double and both patterns in
// use: the text follows the shown grammar, equals printf's exact rounding of
// the binary value, and reads back as that rounded value. The plain forms of
// the same value: fixedText and significantText equal printf's rounding at
// their decimals, trimmed or not, and shortestText reads back as the value.
//
// Input: byte 0 bit 0 picks the pattern (capacitance, inductance); bit 1
// says how the value follows: as decimal text (strtod) or as the eight
// bytes of a double, little end first; bits 2 to 4 give the decimals and
// the significant digits less one (0 to 7). Negative values are mirrored and
// NaN and infinities skipped: element values are positive and finite.
#include "core/design_types.h"
#include "core/format.h"
#include "core/parse.h"
#include "reference.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// printf's fixed text without the zeros that end its fraction, nor then a
// bare point.
std::string trimmed(std::string fixed)
{
    if (fixed.find('.') == std::string::npos) return fixed;
    while (fixed.back() == '0') fixed.pop_back();
    if (fixed.back() == '.') fixed.pop_back();
    return fixed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::string_view pattern = (data[0] & 1) ? tesmar::inductancePattern : tesmar::capacitancePattern;
    double value = 0;
    if (data[0] & 2) {
        const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
        value = std::strtod(text.c_str(), nullptr);
    } else {
        std::uint64_t bits = 0;
        for (std::size_t i = 1; i < size && i <= 8; ++i) bits |= std::uint64_t{data[i]} << (8 * (i - 1));
        std::memcpy(&value, &bits, sizeof value);
    }
    value = std::fabs(value);
    if (!std::isfinite(value)) return 0;

    const int decimals = reference::decimalsOf(pattern);
    const std::string shown = tesmar::formatPattern(value, pattern);
    const std::string rounded = reference::fixedDecimals(value, decimals);

    reference::check(reference::matchesShownGrammar(shown, decimals), "the shown text follows the grammar", shown);
    reference::check(shown == reference::shownText(value, decimals), "the shown text is the value rounded", rounded);
    // Reading it back, by our reader and by the C library, gives the rounded value.
    const double roundedValue = std::strtod(rounded.c_str(), nullptr);
    reference::check(tesmar::parseLeadingNumber(shown) == roundedValue, "the shown text reads back rounded", shown);
    const double libcReading = shown == "." ? 0.0 : std::strtod(shown.c_str(), nullptr);
    reference::check(libcReading == roundedValue, "the C library reads the shown text back rounded", shown);

    const std::string shortest = tesmar::shortestText(value);
    reference::check(std::strtod(shortest.c_str(), nullptr) == value, "the shortest text reads back", shortest);
    const int n = (data[0] >> 2) & 7;
    const std::string fixed = reference::fixedDecimals(value, n);
    reference::check(tesmar::fixedText(value, n, tesmar::TrailingZeros::Keep) == fixed, "fixed text", fixed);
    reference::check(tesmar::fixedText(value, n, tesmar::TrailingZeros::Trim) == trimmed(fixed),
                     "fixed text trimmed",
                     fixed);
    // The decade of the value rounded to n + 1 digits, from printf's %e.
    const int length = std::snprintf(nullptr, 0, "%.*e", n, value);
    std::string scientific(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(scientific.data(), scientific.size(), "%.*e", n, value);
    const int decade = std::atoi(scientific.c_str() + scientific.find('e') + 1);
    const std::string significant = reference::fixedDecimals(value, std::max(0, n - decade));
    reference::check(tesmar::significantText(value, n + 1, tesmar::TrailingZeros::Keep) == significant,
                     "significant text",
                     significant);
    reference::check(tesmar::significantText(value, n + 1, tesmar::TrailingZeros::Trim) == trimmed(significant),
                     "significant text trimmed",
                     significant);
    return 0;
}
