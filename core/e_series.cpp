#include "e_series.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

namespace tesmar {
namespace {

// IEC 60063, as two significant digits.
constexpr std::array<int, 12> e12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<int, 24> e24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                  33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

// 10^n, exact for the powers a double holds exactly.
double powerOfTen(int n) { return std::pow(10.0, n); }

// x × 10^(exponent − 1) with one rounding.
double scaled(double x, int exponent)
{
    const int shift = exponent - 1;
    return shift >= 0 ? x * powerOfTen(shift) : x / powerOfTen(-shift);
}

// A unit of a value shown in pF or μH.
struct Unit {
    std::string_view name;
    int exponentShift;  // the value in this unit is the value × 10^shift
};

}  // namespace

std::span<const int> seriesDigits(ESeries series)
{
    if (series == ESeries::E12) return e12;
    return e24;
}

SeriesValue nearestSeriesValue(double value, ESeries series)
{
    // The decade: 10^exponent ≤ value < 10^(exponent + 1), checked against
    // the scaled series so that log10's rounding cannot pick the wrong one.
    int exponent = static_cast<int>(std::floor(std::log10(value)));
    while (exponent > -400 && scaled(10, exponent) > value) --exponent;
    while (exponent < 400 && scaled(100, exponent) <= value) ++exponent;

    // Walk up the decade's members, and 10 of the next decade after them,
    // while the value lies on or above the border with the next one.
    const std::span<const int> digits = seriesDigits(series);
    const auto member = [&](std::size_t i) { return i < digits.size() ? digits[i] : 100; };
    std::size_t i = 0;
    while (i < digits.size() && value >= scaled(std::sqrt(double(member(i) * member(i + 1))), exponent)) ++i;

    SeriesValue best = i < digits.size() ? SeriesValue{digits[i], exponent, scaled(digits[i], exponent), 0}
                                         : SeriesValue{10, exponent + 1, scaled(10, exponent + 1), 0};
    best.deviationPercent = (best.value / value - 1) * 100;
    return best;
}

std::string seriesValueText(const SeriesValue& value)
{
    // value.value is the double nearest digits × 10^shift: written with as
    // many decimals as the shift asks for, it shows those digits exactly.
    const int shift = value.exponent - 1;
    if (shift > 15 || shift < -17) return shortestText(value.value);  // far from everyday magnitudes: 1.8e+20
    return fixedText(value.value, std::max(0, -shift), TrailingZeros::Trim);
}

std::string standardPartsText(double value, ElementKind kind)
{
    if (!(value > 0) || !std::isfinite(value)) return {};
    const bool capacitor = kind == ElementKind::Capacitor;
    const Unit own{capacitor ? "pF" : "μH", 0};
    // Below 1 μH inductors read better in nH, from 1000 pF capacitors in nF.
    const bool bought = capacitor ? value >= 1000 : value < 1;
    const Unit unit = !bought ? own : capacitor ? Unit{"nF", -3} : Unit{"nH", 3};

    std::string text = significantText(value, 4, TrailingZeros::Trim);
    text.append(" ").append(own.name);
    if (bought) {
        text.append(" (").append(significantText(scaled(value, unit.exponentShift + 1), 4, TrailingZeros::Trim));
        text.append(" ").append(unit.name).append(")");
    }
    // Beyond these a series value itself would leave the double range.
    if (value < 1e-290 || value > 1e290) return text;
    for (const auto& [name, series] : {std::pair{"E12", ESeries::E12}, std::pair{"E24", ESeries::E24}}) {
        SeriesValue nearest = nearestSeriesValue(value, series);
        // The same digits in the unit the value is bought in: 82 nH for 0.082 μH.
        nearest.exponent += unit.exponentShift;
        nearest.value = scaled(nearest.digits, nearest.exponent);
        text.append("\n").append(name).append(": ").append(seriesValueText(nearest)).append(" ").append(unit.name);
        text.append(" (").append(deviationText(nearest.deviationPercent, 1)).append(")");
    }
    return text;
}

}  // namespace tesmar
