// Numbers as text, locale-independent: a result box's pattern, and the plain
// forms the tooltips, plots and part lists write.
#pragma once

#include <optional>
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

// Whether a plain number keeps the zeros at the end of its fraction ("1.50")
// or drops them, and then a bare point ("1.5", "2").
enum class TrailingZeros { Keep, Trim };

// The value rounded to that many decimals (the double itself rounded, an
// exact tie to even): 0.5 with 2 is "0.50", or "0.5" trimmed. A value that
// rounds to zero shows no sign ("0.0", not "-0.0").
std::string fixedText(double value, int decimals, TrailingZeros zeros);

// The value to that many significant digits, in plain decimals, counted from
// its rounded decade (0.99996 to four is "1.000"); a whole-number part is
// never rounded away (12345 to three stays "12345"). Three digits trimmed:
// "1.8", "0.18", "18", "1234".
std::string significantText(double value, int digits, TrailingZeros zeros);

// The shortest text that reads back as the same double: "1769.3", "0.56",
// "1e+20".
std::string shortestText(double value);

// A whole number: "12", "-3".
std::string integerText(int value);

// A finite value's significant digits, rounded to `digits` of them (0: as
// many as read back as the same double) with the zeros at their end
// dropped, and the power of ten of the first: 5.15287e-10 is {false,
// "515287", -10}, zero {false, "0", 0}. Nothing for infinities and NaN.
struct SignificantDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};
std::optional<SignificantDigits> significantDigits(double value, int digits);

// value × 10^unitExponent in the SI notation SPICE programs read, at most
// `digits` significant digits (0: as few as read back as the same double):
// 917.1p, 4.07u, 1.42meg, 50. Beyond femto and tera it is written as
// 1.5e-18. Empty for infinities and NaN.
std::string spiceNumber(double value, int unitExponent = 0, int digits = 6);

// A deviation in percent as users read it, to that many decimals: "+0.4 %",
// "−7.6 %" (U+2212), "±0.0 %" where it rounds to zero.
std::string deviationText(double percent, int decimals);

// The minus sign a user reads, U+2212, never the hyphen-minus.
inline constexpr std::string_view minusSign = "\u2212";

// fixedText with minusSign before a negative value, and no sign where the
// value rounds to zero: −3.0 dB, −14 dB, 0 dB.
std::string signedFixedText(double value, int decimals, TrailingZeros zeros);

}  // namespace tesmar
