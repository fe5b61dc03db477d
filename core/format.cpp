/*
 * Turns doubles into locale-independent text, always through std::to_chars, so the double itself
 * is rounded and an exact tie goes to even. fixedDigits gives the fixed-notation text that
 * formatPattern and fixedText trim; significantText, deviationText and signedFixedText build on
 * fixedText. significantDigits reads the digits and decade out of scientific notation, and
 * spiceNumber regroups those under an SI prefix or falls back to scientificText. No state is kept
 * between calls.
 */
#include "format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace tesmar {
namespace {

// Fixed notation as std::to_chars writes it; empty if it cannot.
std::string fixedDigits(double value, int decimals)
{
    // A finite double needs at most 309 integer digits.
    std::string text(static_cast<std::size_t>(320 + std::max(0, decimals)), '\0');
    // The buffer of 320 plus the decimals leaves room for a sign, 309 integer digits, the point
    // and every decimal asked for.
    const auto [end, error] =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    // An empty result is the failure signal callers test for; formatPattern shows a bare point
    // then.
    if (error != std::errc{}) return {};
    text.resize(static_cast<std::size_t>(end - text.data()));
    return text;
}

// "2.500" to "2.5", "2.000" to "2.", "2500" unchanged: the one place that
// drops zeros at the end of a fraction.
std::string_view withoutFractionZeros(std::string_view fixed)
{
    // Without a point the zeros are integer digits and stay, as in "2500"; with one, the loop
    // stops at the point at the latest, so back() never sees an empty view.
    if (fixed.find('.') == std::string_view::npos) return fixed;
    while (fixed.back() == '0') fixed.remove_suffix(1);
    return fixed;
}

}  // namespace

std::string formatPattern(double value, std::string_view pattern)
{
    const std::size_t point = pattern.find('.');
    // "####.#" has its point at index 4 of 6 characters, so 6 − 4 − 1 = 1 decimal; a pattern
    // without a point gives 0.
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);

    const std::string fixed = fixedDigits(value, decimals);
    if (fixed.empty()) return ".";
    const std::string_view trimmed = withoutFractionZeros(fixed);
    const std::size_t fixedPoint = trimmed.find('.');
    std::string_view integer = trimmed.substr(0, fixedPoint);
    const std::string_view fraction =
        fixedPoint == std::string_view::npos ? std::string_view{} : trimmed.substr(fixedPoint + 1);
    // The lone zero before the point is dropped: 0.04 under "####.#" is fixed "0.0", trimmed "0.",
    // and shows ".".
    if (integer == "0") integer = {};

    std::string shown(integer);
    shown += '.';
    shown += fraction;
    return shown;
}

std::string fixedText(double value, int decimals, TrailingZeros zeros)
{
    std::string text = fixedDigits(value, decimals);
    if (zeros == TrailingZeros::Trim) {
        // Trimming "2.000" leaves "2.", and the bare point goes next, giving "2".
        text.resize(withoutFractionZeros(text).size());
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    // A negative value that rounded to zero ("-0.00") is left with only '-', '0' and '.', and
    // loses its sign.
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

std::string significantText(double value, int digits, TrailingZeros zeros)
{
    // The decade of the value as it rounds to the digits: 9.9996 to four
    // digits is 10.00.
    const std::optional<SignificantDigits> rounded = significantDigits(value, digits);
    if (!rounded) return shortestText(value);  // inf, nan
    // The decimals are digits − 1 − exponent of the rounded value: 0.99996 to four rounds to
    // 1.000e+00, exponent 0, so 3 decimals and "1.000"; 12345 to three has exponent 4, and max(0,
    // −2) keeps all its integer digits.
    return fixedText(value, std::max(0, digits - 1 - rounded->exponent), zeros);
}

std::string shortestText(double value)
{
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::string();
}

std::string integerText(int value)
{
    char buffer[16];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

std::optional<SignificantDigits> significantDigits(double value, int digits)
{
    if (!std::isfinite(value)) return std::nullopt;
    // Scientific notation rounds to the digits first, so its exponent is
    // that of the rounded value.
    char buffer[64];
    // A precision of digits − 1 after the point gives `digits` significant digits; 0 asks to_chars
    // for the shortest round-trip form.
    const auto [end, error] =
        digits > 0 ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1)
                   : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (error != std::errc{}) return std::nullopt;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = text.find('e');
    SignificantDigits out;
    for (const char c : text.substr(0, e)) {
        if (c == '-') out.negative = true;
        else if (c != '.') out.digits += c;
    }
    std::string_view power = text.substr(e + 1);
    // from_chars takes no '+', so "e+05" is cut to "05" before reading; "-10" is read as it
    // stands.
    if (power.front() == '+') power.remove_prefix(1);
    std::from_chars(power.data(), power.data() + power.size(), out.exponent);
    while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
    // Zero, including −0.0 whose text carries a '-', is brought to the one form {false, "0", 0}.
    if (out.digits == "0") out = {false, "0", 0};
    return out;
}

namespace {

// d.ddde-18: for magnitudes that no SI prefix suits.
std::string scientificText(const SignificantDigits& number)
{
    std::string text = number.negative ? "-" : "";
    text += number.digits[0];
    if (number.digits.size() > 1) text.append(".").append(number.digits, 1);
    return text.append("e").append(integerText(number.exponent));
}

// The digits with `whole` of them before the point.
std::string withPoint(std::string digits, int whole)
{
    // Fewer digits than the whole part needs are padded with zeros: "15" with 3 whole becomes
    // "150", and an exact fit gets no point.
    if (static_cast<int>(digits.size()) < whole) digits.append(static_cast<std::size_t>(whole) - digits.size(), '0');
    const auto split = static_cast<std::size_t>(whole);
    if (digits.size() == split) return digits;
    return digits.substr(0, split) + "." + digits.substr(split);
}

}  // namespace

std::string spiceNumber(double value, int unitExponent, int digits)
{
    std::optional<SignificantDigits> number = significantDigits(value, digits);
    if (!number) return {};
    if (number->digits == "0") return "0";
    number->exponent += unitExponent;
    // The SI prefix of the power of three at or below the number.
    const int exponent = number->exponent;
    // The group is the exponent floored to a multiple of three, toward minus infinity for
    // negatives: −10 gives −12 (p), 5 gives 3 (k); (group + 15) / 3 then indexes the prefixes, −12
    // giving 1.
    const int group = exponent >= 0 ? exponent / 3 * 3 : -((-exponent + 2) / 3) * 3;
    constexpr std::string_view prefixes[] = {"f", "p", "n", "u", "m", "", "k", "meg", "g", "t"};  // 10^-15 to 10^12
    if (group < -15 || group > 12) return scientificText(*number);
    std::string text = number->negative ? "-" : "";
    // The digits before the point are exponent − group + 1: 9.171e−10 has group −12, so 3 whole
    // digits and "917.1p".
    return text.append(withPoint(number->digits, exponent - group + 1))
        .append(prefixes[static_cast<std::size_t>((group + 15) / 3)]);
}

std::string deviationText(double percent, int decimals)
{
    const std::string size = fixedText(std::abs(percent), decimals, TrailingZeros::Keep);
    // Zero is judged on the rounded text, so 0.04 at one decimal reads "±0.0 %" instead of "+0.0
    // %".
    const bool zero = size.find_first_not_of("0.") == std::string::npos;
    std::string text = zero ? "±" : percent > 0 ? "+" : std::string(minusSign);
    return text.append(size).append(" %");
}

std::string signedFixedText(double value, int decimals, TrailingZeros zeros)
{
    const std::string text = fixedText(value, decimals, zeros);
    // fixedText has already dropped the sign of a value that rounds to zero, so only a shown
    // negative value gets the minus sign.
    return text.starts_with('-') ? std::string(minusSign) + text.substr(1) : text;
}

}  // namespace tesmar
