// Each capacitor as parts one can buy: its nearest single E12 (E24) value,
// or two of them in parallel where the single one is more than 1 % off.
#pragma once

#include "core/e_series.h"

#include <string>

namespace tesmar {

// A single part is used where it lies within this of the value.
inline constexpr double singlePartPercent = 1;
// No part of a pair below this (pF).
inline constexpr double smallestPairPart = 1;

struct CapacitorParts {
    double first = 0;             // pF, the larger part
    double second = 0;            // pF, 0 for a single part
    double total = 0;             // pF
    double deviationPercent = 0;  // (total / asked − 1) × 100
    bool paired() const { return second > 0; }
};

// The two series values whose sum is nearest the value (pF), each at least
// smallestPairPart; on a tie the pair with the larger first part. A pair
// with second == 0 where there is none (values under 2 pF or beyond the
// series' range): then first is the nearest single value.
CapacitorParts bestParallelPair(double value, ESeries series);

// The nearest single series value where it lies within singlePartPercent of
// the value, else the best pair where it comes nearer than the single one.
CapacitorParts capacitorParts(double value, ESeries series);

// "680 pF ∥ 56 pF = 736 pF (+0.03 %)", or "1000 pF (+0.5 %)" for a single
// part.
std::string capacitorPartsText(const CapacitorParts& parts);

}  // namespace tesmar
