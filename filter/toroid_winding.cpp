#include "toroid_winding.h"

#include "core/format.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tesmar {
namespace {

// Micrometals' iron-powder toroids (the cores Amidon sells), from the maker's
// published table of A_L in μH per 100 turns, tolerance ±5 %, and the
// dimensions of its data sheets: T-37 0.375 × 0.205 × 0.128 in, T-50
// 0.500 × 0.303 × 0.190 in, T-68 0.690 × 0.370 × 0.190 in (outer diameter,
// inner diameter, height), here in mm.
constexpr std::array<ToroidCore, 9> cores{{
    {"T-37", 2, "赤", 40, 9.53, 5.21, 3.25},
    {"T-50", 2, "赤", 49, 12.7, 7.70, 4.83},
    {"T-68", 2, "赤", 57, 17.5, 9.40, 4.83},
    {"T-37", 6, "黄", 30, 9.53, 5.21, 3.25},
    {"T-50", 6, "黄", 40, 12.7, 7.70, 4.83},
    {"T-68", 6, "黄", 47, 17.5, 9.40, 4.83},
    {"T-37", 10, "黒", 25, 9.53, 5.21, 3.25},
    {"T-50", 10, "黒", 31, 12.7, 7.70, 4.83},
    {"T-68", 10, "黒", 32, 17.5, 9.40, 4.83},
}};

// One layer of turns covers about 300° of the core's inner circumference,
// leaving a gap between the ends: N wires of diameter d side by side on the
// inner circle through the wires' centres, N·d ≤ (300/360)·π·(ID − d).
bool fitsOneLayer(const ToroidCore& core, int turns, double wireMm)
{
    return turns * wireMm <= 300.0 / 360.0 * std::numbers::pi * (core.innerMm - wireMm);
}

// One turn goes through the hole and round the outside: twice the height,
// the radial width twice (OD − ID), and the wire's bend at each edge (2·d).
double wireLength(const ToroidCore& core, int turns, double wireMm)
{
    return turns * (2 * core.heightMm + (core.outerMm - core.innerMm) + 2 * wireMm) + 2 * leadMm;
}

// The air coil's wire and the formers tried, in order: 6 mm first, larger
// ones for large values, smaller ones for the smallest.
constexpr double airWireMm = 1.0;
constexpr std::array<double, 6> formersMm{6, 8, 10, 12, 4, 3};

}  // namespace

std::span<const ToroidCore> toroidCores() { return cores; }

std::string coreName(const ToroidCore& core) { return std::string(core.size) + "-" + integerText(core.mix); }

int toroidMix(double passFrequency)
{
    // Micrometals' suggested ranges for resonant circuits: mix 2 to 10 MHz,
    // mix 6 to 30 MHz (better Q than mix 2 from about 10 MHz), mix 10 to
    // 100 MHz; a radio amateur's filter above 50 MHz is wound in air.
    if (passFrequency >= airWoundFromMHz) return 0;
    if (passFrequency >= 30) return 10;
    if (passFrequency >= 10) return 6;
    return 2;
}

int toroidTurns(double inductance, double inductanceIndex)
{
    const double turns = std::round(100 * std::sqrt(inductance / inductanceIndex));
    if (!(turns >= 1)) return 1;
    return turns > 1e6 ? 1000000 : static_cast<int>(turns);
}

ToroidWinding toroidWinding(const ToroidCore& core, double inductance)
{
    ToroidWinding winding;
    winding.core = &core;
    winding.turns = toroidTurns(inductance, core.inductanceIndex);
    winding.achieved = core.inductanceIndex * winding.turns * winding.turns / 1e4;
    winding.deviationPercent = (winding.achieved / inductance - 1) * 100;
    for (double wire : wireDiametersMm)
        if (fitsOneLayer(core, winding.turns, wire)) winding.wireMm = wire;
    if (winding.fits()) winding.wireLengthMm = wireLength(core, winding.turns, winding.wireMm);
    return winding;
}

double wheelerInductance(double meanDiameterMm, int turns, double lengthMm)
{
    // Wheeler (1928): L = d²N² / (18d + 40l) μH, d and l in inches.
    const double d = meanDiameterMm / 25.4, l = lengthMm / 25.4;
    return d * d * turns * turns / (18 * d + 40 * l);
}

std::optional<AirCoil> airCoil(double inductance)
{
    if (!(inductance > 0) || !std::isfinite(inductance)) return std::nullopt;
    for (double former : formersMm) {
        const double d = former + airWireMm;  // the mean diameter, through the wires' centres
        const double dInches = d / 25.4;
        // The fewest turns whose length lies within Wheeler's range (0.4 d
        // to 3 d) and leaves at least half a wire between turns (a pitch of
        // 1.5 wire diameters), so that squeezing the turns raises the value
        // and spreading them lowers it.
        for (int turns = 1; turns <= 200; ++turns) {
            const double lengthInches = (dInches * dInches * turns * turns / inductance - 18 * dInches) / 40;
            const double length = lengthInches * 25.4;
            if (length < 0.4 * d || length < 1.5 * turns * airWireMm) continue;
            if (length > 3 * d) break;
            AirCoil coil;
            coil.wireMm = airWireMm;
            coil.formerMm = former;
            coil.turns = turns;
            coil.lengthMm = length;
            coil.wireLengthMm = turns * std::numbers::pi * d + 2 * leadMm;
            return coil;
        }
    }
    return std::nullopt;
}

Winding inductorWinding(double inductance, double passFrequency)
{
    Winding winding;
    winding.built = inductance;
    if (!(inductance > 0) || !std::isfinite(inductance)) return winding;
    const int mix = toroidMix(passFrequency);
    if (mix != 0) {
        std::vector<ToroidWinding> byside;  // T-37, T-50, T-68
        for (const ToroidCore& core : cores)
            if (core.mix == mix) byside.push_back(toroidWinding(core, inductance));
        // T-50 where its turns fit, else T-68; the others after, smallest first.
        const std::size_t first = byside[1].fits() ? 1 : 2;
        winding.toroids.push_back(byside[first]);
        for (std::size_t i = 0; i < byside.size(); ++i)
            if (i != first) winding.toroids.push_back(byside[i]);
        if (winding.toroids.front().turns >= fewestToroidTurns) {
            winding.built = winding.toroids.front().achieved;
            return winding;
        }
        winding.toroids.clear();
    }
    winding.air = airCoil(inductance);
    return winding;
}

}  // namespace tesmar
