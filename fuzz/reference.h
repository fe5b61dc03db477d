// Independent readings of our number texts for the fuzz targets: written
// from the rules, not from the code they check, and built on the C library
// (strtod, printf) instead of <charconv>. The fuzz processes never call
// setlocale, so the C library works in the "C" locale with a point.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace reference {

// Aborts the fuzz run with a message when a property does not hold.
[[noreturn]] inline void fail(const char* what, std::string_view detail = {})
{
    std::fprintf(stderr, "property violated: %s [%.*s]\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

inline void check(bool holds, const char* what, std::string_view detail = {})
{
    if (!holds) fail(what, detail);
}

// Whether text[pos...] starts with token.
inline bool startsWith(std::string_view text, std::size_t pos, std::string_view token)
{
    return text.substr(pos, token.size()) == token;
}

// The half-width digits and point that a text's leading number consists of,
// by exact byte sequences: U+0020, U+0009 and U+3000 are skipped before it;
// "0"-"9", U+FF10-U+FF19, "." and U+FF0E make it up; at most one point.
inline std::string leadingDigits(std::string_view text)
{
    static constexpr std::string_view blanks[] = {" ", "\t", "\xE3\x80\x80"};
    std::size_t pos = 0;
    for (bool skipped = true; skipped;) {
        skipped = false;
        for (std::string_view blank : blanks)
            if (startsWith(text, pos, blank)) {
                pos += blank.size();
                skipped = true;
                break;
            }
    }
    std::string digits;
    bool point = false;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c >= '0' && c <= '9') {
            digits += c;
            pos += 1;
        } else if (startsWith(text, pos, "\xEF\xBC") && pos + 2 < text.size() &&
                   static_cast<unsigned char>(text[pos + 2]) >= 0x90 &&
                   static_cast<unsigned char>(text[pos + 2]) <= 0x99) {
            digits += static_cast<char>('0' + (static_cast<unsigned char>(text[pos + 2]) - 0x90));
            pos += 3;
        } else if (!point && (c == '.' || startsWith(text, pos, "\xEF\xBC\x8E"))) {
            digits += '.';
            point = true;
            pos += c == '.' ? 1 : 3;
        } else {
            break;
        }
    }
    return digits;
}

// The nearest double of a run of digits with at most one point; 0 without a
// digit. Too large for a double gives +infinity (strtod's HUGE_VAL).
inline double nearestDouble(const std::string& digits)
{
    if (digits.find_first_of("0123456789") == std::string::npos) return 0;
    return std::strtod(digits.c_str(), nullptr);
}

inline double leadingNumber(std::string_view text) { return nearestDouble(leadingDigits(text)); }

// The number of '#' after the point of a display pattern.
inline int decimalsOf(std::string_view pattern)
{
    const std::size_t point = pattern.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
}

// printf's exact rounding of the binary value to that many decimals.
inline std::string fixedDecimals(double value, int decimals)
{
    const int length = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

// The shown text of a non-negative finite value, from printf's rounding:
// no leading zero, always the point, no trailing fraction zero.
inline std::string shownText(double value, int decimals)
{
    std::string fixed = fixedDecimals(value, decimals);
    const std::size_t point = fixed.find('.');
    std::string integer = fixed.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : fixed.substr(point + 1);
    if (integer == "0") integer.clear();
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    return integer + "." + fraction;
}

// The grammar of a shown text with at most `decimals` fraction digits:
// ([1-9][0-9]*)? "." ([0-9]*[1-9])?
inline bool matchesShownGrammar(std::string_view shown, int decimals)
{
    const std::size_t point = shown.find('.');
    if (point == std::string_view::npos || shown.find('.', point + 1) != std::string_view::npos) return false;
    const std::string_view integer = shown.substr(0, point);
    const std::string_view fraction = shown.substr(point + 1);
    for (char c : shown)
        if (c != '.' && (c < '0' || c > '9')) return false;
    if (!integer.empty() && integer.front() == '0') return false;
    if (fraction.size() > static_cast<std::size_t>(decimals)) return false;
    if (!fraction.empty() && fraction.back() == '0') return false;
    return true;
}

// One element's value from the rules: q = 1 ÷ 6.28, omega = f ÷ q,
// t = k ÷ omega, then (t ÷ Z) × 1000000 pF or t × Z μH; one rounding a step.
inline double elementValue(bool capacitor, double k, double f, double z)
{
    const double q = 1.0 / 6.28;
    const double omega = f / q;
    const double t = k / omega;
    if (capacitor) {
        const double microfarads = t / z;
        return microfarads * 1000000.0;
    }
    return t * z;
}

}  // namespace reference
