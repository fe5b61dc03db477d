// The Click of a section button, the whole calculation in order: read the
// two inputs (parseLeadingNumber, parse.h), check them, compute every
// element (computeElement, element.h), and write each value in its box as
// its pattern shows it (formatPattern, format.h).
#pragma once

#include "design_types.h"

#include <string>
#include <string_view>

namespace tesmar {

// What the calculation needs of the window: box n is TextN.
class FormPort {
public:
    virtual ~FormPort() = default;
    virtual std::string boxText(int box) const = 0;
    // The text as formatPattern shows the value; the value, as computed,
    // for a window that tells more of it than the text does.
    virtual void setBoxText(int box, std::string_view text, double value) = 0;
    // Shows a modal warning box and returns once the user has closed it.
    virtual void showWarning(std::string_view message) = 0;
};

inline constexpr int frequencyBox = 1;  // Text1, MHz
inline constexpr int impedanceBox = 2;  // Text2, Ω

// The check of the two inputs: both greater than 1, and numbers a double
// holds.
bool inputsAccepted(double passFrequency, double impedance);

// Reads Text1 and Text2; if both exceed 1, computes every row and only then
// writes the rows' boxes in order; otherwise shows the design's two warnings,
// frequency first, and writes nothing.
void runSectionDesign(const SectionDesign& design, FormPort& form);

}  // namespace tesmar
