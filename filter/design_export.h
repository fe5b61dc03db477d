// A section button's design as text for other programs: a SPICE netlist of
// the ladders it writes, with the exact values, the nearest E12 parts or the
// parts as built, and its element values, parts, windings and stress as a
// tab-separated table.
#pragma once

#include "core/format.h"
#include "sections/controls.h"

#include <string>
#include <string_view>
#include <vector>

namespace tesmar {

// spiceNumber, the SI notation of the netlists' numbers, is in core/format.

// Exact: the values the boxes show, unrounded. E12: each the nearest E12
// value. AsBuilt: each capacitor its E12 part, or two in parallel where the
// single one is more than 1 % off (capacitorParts), each inductor the value
// its first listed winding gives (inductorWinding).
enum class NetlistParts { Exact, E12, AsBuilt };

// A SPICE deck of the ladders the button writes at a pass frequency (MHz)
// and impedance (Ω): each between a source and a load resistor of that
// impedance, fed by a source of AC 2 so that its output voltage is |S21|;
// an odd order's T and π ladders side by side in the one deck. An .ac sweep
// from 0.1 f to 10 f prints vdb of each output. Empty where a value has no
// E12 part (beyond the double range of a series value), is not positive, or
// is too small for a double in farads or henries.
std::string spiceNetlist(const Section& section, const SectionButton& button, double frequency, double impedance,
                         NetlistParts parts);

// A table for a spreadsheet, tab-separated: a title line (the order and
// family, f in MHz, Z in Ω), a line of headings with their units, then one
// line per element in ladder order (T before π): position, kind, value,
// nearest E12 and E24 values with their deviations, the capacitor's parts
// (E12, capacitorParts) with their sum and deviation, the inductor's first
// listed winding (core, turns, wire, wire length, coil length for an air
// coil, its value and deviation), and the largest peak voltage or current
// at 100 W from f to 10 f. Each cell a bare number (a point, an ASCII minus
// so that a spreadsheet reads it as a number) or empty where it does not
// apply; numbers through core/format.
std::string elementTable(const Section& section, const SectionButton& button, double frequency, double impedance);

}  // namespace tesmar
