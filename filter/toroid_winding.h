// How to wind an inductor of the ladder: turns on an iron-powder toroid
// below 50 MHz, an air-wound coil above, with the wire and its length.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tesmar {

// One iron-powder toroid: the size and mix of its name ("T-50-6"), its
// inductance index A_L in μH per 100 turns (the maker's tolerance ±5 %) and
// its dimensions in mm.
struct ToroidCore {
    std::string_view size;  // "T-50"
    int mix;                // 2, 6 or 10
    std::string_view colour;
    double inductanceIndex;  // A_L, μH per 100 turns
    double outerMm, innerMm, heightMm;
};

// T-37, T-50 and T-68 in mixes 2, 6 and 10.
std::span<const ToroidCore> toroidCores();

// "T-50-6".
std::string coreName(const ToroidCore& core);

// From this pass frequency (MHz) up every inductor is air-wound.
inline constexpr double airWoundFromMHz = 50;
// Fewer turns than this on the toroid to build: air-wound instead.
inline constexpr int fewestToroidTurns = 5;
// Each of the two leads left at the ends of a winding, in mm.
inline constexpr double leadMm = 20;
// The enamelled copper wire diameters offered, in mm, smallest first.
inline constexpr std::array<double, 6> wireDiametersMm{0.32, 0.4, 0.5, 0.6, 0.8, 1.0};

// The mix for a pass frequency (MHz): 2 below 10 MHz, 6 from 10 MHz, 10
// from 30 MHz; 0 from airWoundFromMHz (air-wound).
int toroidMix(double passFrequency);

// N = 100·√(L / A_L) rounded to a whole turn, at least one.
int toroidTurns(double inductance, double inductanceIndex);

struct ToroidWinding {
    const ToroidCore* core = nullptr;
    int turns = 0;
    double achieved = 0;          // μH: A_L·N²/10⁴
    double deviationPercent = 0;  // (achieved / asked − 1) × 100
    double wireMm = 0;            // 0 where even the thinnest wire does not fit in one layer
    double wireLengthMm = 0;      // the turns and both leads
    bool fits() const { return wireMm > 0; }
};

// The winding of N turns on a core: the largest wire that fits in one layer
// and its length.
ToroidWinding toroidWinding(const ToroidCore& core, double inductance);

struct AirCoil {
    double wireMm = 0;
    double formerMm = 0;  // the drill or rod the coil is wound on
    int turns = 0;
    double lengthMm = 0;      // the winding's length that gives the value
    double wireLengthMm = 0;  // the turns and both leads
};

// Wheeler's inductance (μH) of a single-layer air coil of mean diameter d
// and length l (mm) with N turns.
double wheelerInductance(double meanDiameterMm, int turns, double lengthMm);

// The air-wound coil for an inductance (μH): 1 mm wire on the first former
// of 6, 8, 10, 12, 4 and 3 mm on which a whole number of turns gives the
// value within Wheeler's range; nothing where none does.
std::optional<AirCoil> airCoil(double inductance);

// Every winding an inductor can be built with at a pass frequency: the
// toroids of its mix, the one to build first, or the air-wound coil.
struct Winding {
    std::vector<ToroidWinding> toroids;  // empty when air-wound
    std::optional<AirCoil> air;
    // The value the first listed winding gives (μH): the first toroid's
    // achieved value, or the asked value for an air coil (tuned to it); the
    // asked value where there is no winding at all.
    double built = 0;
};

Winding inductorWinding(double inductance, double passFrequency);

}  // namespace tesmar
