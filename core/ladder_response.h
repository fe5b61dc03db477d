// The transmission of a high-pass ladder between equal terminations,
// computed by cascading the ABCD matrices of its elements.
#pragma once

#include "design_types.h"

#include <vector>

namespace tesmar {

// One element of a ladder: a series capacitor (pF) or a shunt inductor to
// ground (μH), from the source end to the load end.
struct LadderElement {
    ElementKind kind;
    double value;
};

// |S21| = |2 V_load / V_source| in dB at a frequency in MHz, with the source
// and the load both the real impedance termination (Ω).
double transmissionDb(const std::vector<LadderElement>& ladder, double frequency, double termination);

// The half-power loss that "−3 dB" names: 10·log10 2 = 3.0103 dB, where
// textbook tables and a simulator's half-power reading put a filter's edge.
inline constexpr double halfPowerDb = -3.010299956639812;

// The frequency (MHz) at which the response last rises through the
// half-power point (halfPowerDb) on the way up to `highest`, found by bisection in log frequency between the
// sample points of a log sweep from `lowest`; 0 if it never falls below.
double cutoffFrequency(const std::vector<LadderElement>& ladder, double termination, double lowest, double highest);

}  // namespace tesmar
