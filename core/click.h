// The Click of a section button: read and check the inputs, compute, write.
#pragma once

#include "sections/controls.h"

#include <string>
#include <string_view>

namespace tesmar {

// What the calculation needs of the window: box n is TextN.
class FormPort {
public:
    virtual ~FormPort() = default;
    virtual std::string boxText(int box) const = 0;
    virtual void setBoxText(int box, std::string_view text) = 0;
    // Shows a modal warning box and returns once the user has closed it.
    virtual void showWarning(std::string_view message) = 0;
};

inline constexpr int frequencyBox = 1;  // Text1, MHz
inline constexpr int impedanceBox = 2;  // Text2, Ω

// One element's value, in pF for a capacitor and μH for an inductor.
double computeElement(const DesignRow& row, double passFrequency, double impedance);

// Reads Text1 and Text2; if both exceed 1, computes every row and only then
// writes the rows' boxes in order; otherwise shows the design's two warnings,
// frequency first, and writes nothing.
void runSectionDesign(const SectionDesign& design, FormPort& form);

}  // namespace tesmar
