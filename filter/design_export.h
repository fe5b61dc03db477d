// A section button's design as text for other programs: a SPICE netlist of
// the ladders it writes, with the exact values or the nearest E12 parts, and
// its element values as a tab-separated table.
#pragma once

#include "core/inputs.h"
#include "sections/controls.h"

#include <string>
#include <string_view>
#include <vector>

namespace tesmar {

// The warnings the Click of this design shows for these inputs that say what
// is wrong: the frequency's, the impedance's, or both where neither alone is
// refused but a value leaves the double range. Empty when the Click takes
// them.
std::vector<std::string_view> refusedInputWarnings(const SectionDesign& design, const Inputs& inputs);

// value × 10^unitExponent in the SI notation SPICE programs read, at most
// `digits` significant digits (0: as few as read back as the same double):
// 917.1p, 4.07u, 1.42meg, 50. Beyond femto and tera it is written as 1.5e-18.
std::string spiceNumber(double value, int unitExponent = 0, int digits = 6);

enum class NetlistParts { Exact, E12 };

// A SPICE deck of the ladders the button writes at a pass frequency (MHz)
// and impedance (Ω): each between a source and a load resistor of that
// impedance, fed by a source of AC 2 so that its output voltage is |S21|;
// an odd order's T and π ladders side by side in the one deck. An .ac sweep
// from 0.1 f to 10 f prints vdb of each output. Empty where a value has no
// E12 part (beyond the double range of a series value) or is not positive.
std::string spiceNetlist(const Section& section, const SectionButton& button, double frequency, double impedance,
                         NetlistParts parts);

// One line per element, in ladder order (T before π), tab-separated, under a
// line of headings: position, kind, value with its unit, nearest E12, E24.
std::string elementTable(const Section& section, const SectionButton& button, double frequency, double impedance);

}  // namespace tesmar
