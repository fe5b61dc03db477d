// The ladders a section button writes, as elements for the response
// cascade: the section's result boxes give each row its ladder and place.
#pragma once

#include "sections/controls.h"
#include "core/ladder_response.h"

#include <vector>

namespace tesmar {

// The elements a button writes into one ladder of its section, computed at
// a pass frequency (MHz) and impedance (Ω) as its Click computes them, from
// the source end to the load end.
std::vector<LadderElement> buttonLadder(const Section& section, const SectionButton& button, Ladder ladder,
                                        double frequency, double impedance);

// The ladders of a section in the order its result boxes first name them:
// Single for an even order, T then Pi for an odd one.
std::vector<Ladder> sectionLadders(const Section& section);

}  // namespace tesmar
