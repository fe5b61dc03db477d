// The voltage across each capacitor and the current through each inductor
// of a ladder driven by a source of a given available power.
#pragma once

#include "core/ladder_response.h"

#include <vector>

namespace tesmar {

// The power (W) the tooltips and the table state the stress at. Voltages
// and currents scale with √P.
inline constexpr double stressPower = 100;

// The peak EMF (V) of a source of internal resistance Z (Ω) that delivers
// P (W) into a matched load: P = (E/2)² / (2Z), so E = 2·√(2·P·Z).
double sourcePeakEmf(double power, double impedance);

struct ElementStress {
    double peak = 0;       // V across a capacitor, A through an inductor, peak
    double frequency = 0;  // MHz, where it is largest
};

// For each element of the ladder (source end first), the largest peak
// voltage across a capacitor or current through an inductor from f to 10 f
// (MHz), the ladder between source and load resistors of the impedance (Ω)
// and the source's EMF that of `power` available. A log sweep of 1200
// points refined around the largest by golden-section search; ω is the
// true 2π f, as in the cascade.
std::vector<ElementStress> ladderStress(const std::vector<LadderElement>& ladder, double passFrequency,
                                        double impedance, double power = stressPower);

}  // namespace tesmar
