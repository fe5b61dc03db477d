// The Click of a section button, the whole calculation in order: read the
// two inputs and judge them (inputs.h), compute every element
// (computeElement, element.h), and write each value in its box as its
// pattern shows it (formatPattern, format.h).
#pragma once

#include "design_types.h"
#include "form_port.h"

namespace tesmar {

// Reads Text1 and Text2; if the design takes them (judgeInputs), computes
// every row and only then writes the rows' boxes in order; otherwise shows
// the design's two warnings, frequency first, and writes nothing.
void runSectionDesign(const SectionDesign& design, FormPort& form);

}  // namespace tesmar
