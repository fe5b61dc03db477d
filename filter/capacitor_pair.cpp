#include "capacitor_pair.h"

#include "core/format.h"

#include <cmath>

namespace tesmar {
namespace {

// A value far enough inside the double range that its series values are too.
bool hasSeriesValue(double value) { return value >= 1e-290 && value <= 1e290; }

// The series values next to x on a linear scale: the largest at or below it
// and the smallest above it.
struct Neighbours {
    double below = 0, above = 0;
};

Neighbours neighbours(double x, ESeries series)
{
    int exponent = static_cast<int>(std::floor(std::log10(x)));
    const auto value = [](int digits, int e) {
        const int shift = e - 1;
        return shift >= 0 ? digits * std::pow(10.0, shift) : digits / std::pow(10.0, -shift);
    };
    while (value(10, exponent) > x) --exponent;
    while (value(100, exponent) <= x) ++exponent;
    Neighbours n{value(10, exponent), value(10, exponent + 1)};
    for (int digits : seriesDigits(series)) {
        const double v = value(digits, exponent);
        if (v <= x) n.below = v;
        else if (v < n.above) n.above = v;
    }
    return n;
}

CapacitorParts single(double value, ESeries series)
{
    const SeriesValue nearest = nearestSeriesValue(value, series);
    return {nearest.value, 0, nearest.value, nearest.deviationPercent};
}

}  // namespace

CapacitorParts bestParallelPair(double value, ESeries series)
{
    if (!(value > 0) || !hasSeriesValue(value)) return {};
    CapacitorParts best = single(value, series);
    if (value < 2 * smallestPairPart) return best;
    double bestError = INFINITY;
    // The larger part a lies between about half the value and the value;
    // the smaller b is the series value next to the rest on either side.
    const Neighbours top = neighbours(value, series);
    for (double a = top.below; a >= 0.45 * value && a >= smallestPairPart;) {
        const double rest = value - a;
        if (rest >= smallestPairPart * 0.5) {
            const Neighbours b = neighbours(rest, series);
            for (double second : {b.below, b.above}) {
                if (second < smallestPairPart || second > a) continue;
                const double error = std::abs(a + second - value);
                if (error < bestError) {
                    bestError = error;
                    best = {a, second, a + second, (a + second) / value * 100 - 100};
                }
            }
        }
        a = neighbours(a * (1 - 1e-9), series).below;
    }
    return best;
}

CapacitorParts capacitorParts(double value, ESeries series)
{
    if (!(value > 0) || !hasSeriesValue(value)) return {};
    const CapacitorParts one = single(value, series);
    if (std::abs(one.deviationPercent) <= singlePartPercent) return one;
    const CapacitorParts two = bestParallelPair(value, series);
    return std::abs(two.deviationPercent) < std::abs(one.deviationPercent) ? two : one;
}

std::string capacitorPartsText(const CapacitorParts& parts)
{
    const auto pf = [](double v) { return significantText(v, 4, TrailingZeros::Trim) + " pF"; };
    std::string text = pf(parts.first);
    if (parts.paired()) text.append(" ∥ ").append(pf(parts.second)).append(" = ").append(pf(parts.total));
    return text.append(" (").append(deviationText(parts.deviationPercent, 2)).append(")");
}

}  // namespace tesmar
