// parseLeadingNumber over arbitrary bytes: the value is the nearest double of
// exactly the digits and point that the leading-number rules take, with no
// sign, no exponent and +infinity for a number beyond the double range.
#include "core/parse.h"
#include "reference.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = tesmar::parseLeadingNumber(text);
    const double expected = reference::leadingNumber(text);

    reference::check(!std::isnan(value), "a text never reads as NaN", text);
    reference::check(value >= 0, "a text never reads as negative", text);
    reference::check(value == expected,
                     "the value is the nearest double of the digits read",
                     reference::leadingDigits(text));
    // What follows the number never changes it.
    const std::string digits = reference::leadingDigits(text);
    reference::check(tesmar::parseLeadingNumber(digits) == value, "the digits alone read the same", digits);
    return 0;
}
