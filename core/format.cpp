#include "format.h"

#include <charconv>
#include <system_error>

namespace tesmar {

std::string formatPattern(double value, std::string_view pattern)
{
    const std::size_t point = pattern.find('.');
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);

    // Fixed notation of a finite double needs at most 309 integer digits.
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc{}) return ".";
    std::string_view fixed(buffer, static_cast<std::size_t>(end - buffer));

    const std::size_t fixedPoint = fixed.find('.');
    std::string_view integer = fixed.substr(0, fixedPoint);
    std::string_view fraction =
        fixedPoint == std::string_view::npos ? std::string_view{} : fixed.substr(fixedPoint + 1);
    if (integer == "0") integer = {};
    while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);

    std::string shown(integer);
    shown += '.';
    shown += fraction;
    return shown;
}

}  // namespace tesmar
