// The two inputs as a Click reads them, and whether a design's Click takes
// them: the one reading of Text1 and Text2 and the one verdict that the
// Click, the tooltips, the menu and the export all ask.
#pragma once

#include "design_types.h"
#include "form_port.h"

#include <string_view>

namespace tesmar {

struct Inputs {
    double passFrequency = 0;  // MHz
    double impedance = 0;      // Ω
};

// The number each text begins with (parseLeadingNumber).
Inputs readInputs(std::string_view frequencyText, std::string_view impedanceText);
Inputs readInputs(const FormPort& form);

// Both greater than 1, and numbers a double holds: the check that needs no
// design.
bool inputsAccepted(const Inputs& inputs);

// Why a design's Click refuses the inputs, if it does.
struct InputVerdict {
    bool frequencyRefused = false;  // not a number above 1 that a double holds
    bool impedanceRefused = false;  // the same, of the impedance
    // Both taken on their own, but an element value leaves the double range.
    bool valueOutOfRange = false;
    bool accepted() const { return !frequencyRefused && !impedanceRefused && !valueOutOfRange; }
};

InputVerdict judgeInputs(const SectionDesign& design, const Inputs& inputs);

}  // namespace tesmar
