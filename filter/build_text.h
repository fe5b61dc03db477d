// What the tooltips and the screen reader's descriptions say about building
// a design, in Japanese: each element's parts or winding, its stress at
// 100 W and a word on values the layout's strays swamp; the filter as
// built under a design button's plot.
#pragma once

#include "core/inputs.h"
#include "sections/controls.h"

#include <string>
#include <vector>

namespace tesmar {

// Below these a value is of the size of the layout's own strays.
inline constexpr double smallCapacitance = 10;   // pF
inline constexpr double smallInductance = 0.02;  // μH

// The lines a result box's tooltip adds for the element in box `box` (TextN)
// as the button computes it at the inputs: for a capacitor its parts (E12,
// single or a pair) and the largest peak voltage at 100 W from f to 10 f;
// for an inductor its winding (the core to build with its turns, wire and
// wire length, then the other cores, or the air coil) and the largest peak
// current; then a note where the value is under 10 pF or 20 nH. Empty where
// the Click would refuse the inputs or the box is not one the button writes.
std::vector<std::string> elementBuildLines(const Section& section, const SectionButton& button, const Inputs& inputs,
                                           int box);

}  // namespace tesmar
