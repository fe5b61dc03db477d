#include "e_series.h"

#include "parse.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace tesmar {
namespace {

// IEC 60063, as two significant digits.
constexpr std::array<int, 12> e12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<int, 24> e24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                  33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

// 10^n, exact for the powers a double holds exactly.
double powerOfTen(int n) { return std::pow(10.0, n); }

// digits × 10^(exponent − 1) with one rounding.
double scaled(int digits, int exponent)
{
    const int shift = exponent - 1;
    return shift >= 0 ? digits * powerOfTen(shift) : digits / powerOfTen(-shift);
}

std::string fixed(double value, int decimals)
{
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return error == std::errc{} ? std::string(buffer, end) : std::string();
}

std::string deviationText(double percent)
{
    const std::string size = fixed(std::abs(percent), 1);
    std::string text = size == "0.0" ? "±" : percent > 0 ? "+" : "-";
    return text.append(size).append(" %");
}

// "E12: 1800 pF (+1.7 %)", appended; one growing string keeps the code small.
void appendLine(std::string& out, std::string_view name, const SeriesValue& value, std::string_view unit)
{
    out.append(name).append(": ").append(seriesValueText(value)).append(" ").append(unit).append(" (");
    out.append(deviationText(value.deviationPercent)).append(")");
}

}  // namespace

std::span<const int> seriesDigits(ESeries series)
{
    if (series == ESeries::E12) return e12;
    return e24;
}

SeriesValue nearestSeriesValue(double value, ESeries series)
{
    // The decade: 10^(exponent − 1) ≤ value < 10^exponent, checked against
    // the scaled series so that log10's rounding cannot pick the wrong one.
    int exponent = static_cast<int>(std::floor(std::log10(value))) + 1;
    while (exponent > -400 && scaled(10, exponent) > value) --exponent;
    while (exponent < 400 && scaled(100, exponent) <= value) ++exponent;

    SeriesValue best;
    double bestDistance = INFINITY;
    const auto consider = [&](int digits, int atExponent) {
        const double candidate = scaled(digits, atExponent);
        const double distance = std::abs(std::log(candidate / value));
        // Ties go to the larger: candidates come in no order, so compare.
        if (distance < bestDistance || (distance == bestDistance && candidate > best.value)) {
            bestDistance = distance;
            best = {digits, atExponent, candidate, 0};
        }
    };
    for (int digits : seriesDigits(series)) consider(digits, exponent);
    consider(10, exponent + 1);  // 1.0 of the next decade
    best.deviationPercent = (best.value / value - 1) * 100;
    return best;
}

std::string seriesValueText(const SeriesValue& value)
{
    // value.value is the double nearest digits × 10^shift: written with as
    // many decimals as the shift asks for, it shows those digits exactly.
    const int shift = value.exponent - 1;
    char buffer[64];
    std::to_chars_result written{};
    if (shift > 15 || shift < -17)  // far from everyday magnitudes: 1.8e+20
        written = std::to_chars(buffer,
                                buffer + sizeof buffer,
                                value.value,
                                std::chars_format::scientific,
                                value.digits % 10 == 0 ? 0 : 1);
    else
        written =
            std::to_chars(buffer, buffer + sizeof buffer, value.value, std::chars_format::fixed, std::max(0, -shift));
    if (written.ec != std::errc{}) return {};
    std::string text(buffer, written.ptr);
    if (shift < 0 && shift >= -17) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

std::string valueText(double value)
{
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::string();
}

std::string standardPartsText(std::string_view boxText, ElementKind kind)
{
    const double value = parseLeadingNumber(boxText);
    if (!(value > 0) || !std::isfinite(value)) return {};
    const std::string_view unit = kind == ElementKind::Capacitor ? "pF" : "μH";
    std::string text = valueText(value);
    text.append(" ").append(unit);
    // Beyond these a series value itself would leave the double range.
    if (value < 1e-290 || value > 1e290) return text;
    text.append("\n");
    appendLine(text, "E12", nearestSeriesValue(value, ESeries::E12), unit);
    text.append("\n");
    appendLine(text, "E24", nearestSeriesValue(value, ESeries::E24), unit);
    return text;
}

}  // namespace tesmar
