// The filter as it is built: each capacitor its parts, each inductor its
// winding; where its −3 dB point lands, and how far it spreads over builds
// from parts within ±5 %.
#pragma once

#include "core/inputs.h"
#include "core/ladder_response.h"
#include "sections/controls.h"

#include <cstdint>
#include <vector>

namespace tesmar {

// The ladder with each capacitor its E12 pair (or its single E12 value where
// that lies within 1 %) and each inductor the value of the first winding its
// tooltip lists (capacitorParts, inductorWinding).
std::vector<LadderElement> asBuiltElements(const std::vector<LadderElement>& exact, double passFrequency);

// The lowest frequency (MHz) from which the loss stays within `withinDb` of
// 0 dB up to 10 f: the last rise through −withinDb between 0.1 f and 10 f,
// as cutoffFrequency finds −3 dB; 0 where it never falls below.
double passBandFrom(const std::vector<LadderElement>& ladder, double passFrequency, double impedance,
                    double withinDb = 0.5);

// Filters built from parts each uniformly within ±tolerance of a ladder's
// values: a fixed number of them from a fixed seed, so that the same
// ladder always gives the same builds (SplitMix64 and its own mapping to
// [−1, 1), the same on every standard library).
inline constexpr int spreadBuilds = 500;
inline constexpr double spreadTolerance = 0.05;
inline constexpr std::uint64_t spreadSeed = 0x7465736d61720531;

std::vector<std::vector<LadderElement>> randomBuilds(const std::vector<LadderElement>& nominal,
                                                     int count = spreadBuilds, std::uint64_t seed = spreadSeed,
                                                     double tolerance = spreadTolerance);

struct FrequencyRange {
    double low = 0, high = 0;
};

// The 5 % and 95 % points (MHz) of the builds' −3 dB points, each found as
// cutoffFrequency does between 0.1 f and 10 f; nearest rank on the sorted
// points. {0, 0} for no builds.
FrequencyRange cutoffSpread(const std::vector<std::vector<LadderElement>>& builds, double passFrequency,
                            double impedance);

struct DbRange {
    double low = 0, high = 0;
};

// The least and the most |S21| (dB) of the builds at one frequency (MHz):
// the band the plot shades around the exact curve.
DbRange responseSpread(const std::vector<std::vector<LadderElement>>& builds, double frequency, double impedance);

// responseSpread at each of several frequencies (MHz), the builds made
// ready once: a plot's columns.
std::vector<DbRange> responseSpreads(const std::vector<std::vector<LadderElement>>& builds,
                                     const std::vector<double>& frequencies, double impedance);

// One ladder of a button as built, at inputs the Click takes.
struct AsBuilt {
    Ladder ladder = Ladder::Single;
    std::vector<LadderElement> exact;
    std::vector<LadderElement> built;
    double cutoff = 0;        // MHz, −3 dB of the built ladder
    FrequencyRange spread;    // 5–95 % of −3 dB over builds around the built values
    double lossAtPassDb = 0;  // |S21| (dB) of the built ladder at f
    double passBandFrom = 0;  // MHz, from where the built ladder stays within 0.5 dB
};

AsBuilt asBuiltLadder(const Section& section, const SectionButton& button, Ladder ladder, const Inputs& inputs);

}  // namespace tesmar
