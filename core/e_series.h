// The nearest standard part values of the IEC 60063 E12 and E24 series, and
// the text a result box's tooltip shows of its value.
#pragma once

#include "design_types.h"
#include "format.h"

#include <span>
#include <string>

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

// The series value nearest to a positive finite value on a log scale. The
// border between two neighbours a and b is their geometric mean √(a·b), as a
// double; a value on the border goes to the larger.
SeriesValue nearestSeriesValue(double value, ESeries series);

// A series value as plain decimal text ("1800", "0.0012", "1").
std::string seriesValueText(const SeriesValue& value);

// What a result box's tooltip says of a value of its kind (pF or μH): the
// value to four significant digits, also in nH or nF where people buy the
// part in those, then the nearest E12 and E24 values with their deviation,
// on three lines joined by '\n'. Empty unless the value is positive and
// finite.
std::string standardPartsText(double value, ElementKind kind);

}  // namespace tesmar
