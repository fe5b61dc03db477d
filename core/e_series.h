// The nearest standard part values of the IEC 60063 E12 and E24 series, and
// the text a result box's tooltip shows of its value.
#pragma once

#include "design_types.h"

#include <span>
#include <string>
#include <string_view>

namespace tesmar {

enum class ESeries { E12, E24 };

// The series' values in one decade as two significant digits, 10 to 91.
std::span<const int> seriesDigits(ESeries series);

struct SeriesValue {
    // The series value as two significant digits times 10^(exponent - 1):
    // 18 and 3 stand for 1800.
    int digits = 0;
    int exponent = 0;
    double value = 0;
    // (value / asked − 1) × 100.
    double deviationPercent = 0;
};

// The series value nearest to a positive finite value on a log scale; a
// value exactly between two goes to the larger.
SeriesValue nearestSeriesValue(double value, ESeries series);

// A series value as plain decimal text ("1800", "0.0012", "1").
std::string seriesValueText(const SeriesValue& value);

// A number as the shortest text that reads back as the same double, plain
// decimals for everyday magnitudes ("1769.3", "0.56").
std::string valueText(double value);

// What a result box of this kind tells about its text: the value with its
// unit, then the nearest E12 and E24 values with their deviation, on three
// lines joined by '\n'. Empty when the text does not start with a positive
// number (read as the Click reads its inputs).
std::string standardPartsText(std::string_view boxText, ElementKind kind);

}  // namespace tesmar
