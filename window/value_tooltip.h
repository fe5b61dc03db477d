// A result box's tooltip: its value with the unit and the nearest E12 and
// E24 values, led by the box's whole text where no font size shows it
// whole. Its accessible description is the tooltip, so it reads the same.
#pragma once

#include "core/design_types.h"

#include <QString>

class QLineEdit;

namespace tesmar {

// Records on the box, as a Click writes it, the value behind its text: the
// tooltip tells that value for as long as the box holds the text written.
void keepWrittenValue(QLineEdit& box, double value);

// What the box's tooltip says: of the value the Click computed while the box
// holds the text it wrote, else of the number its text starts with (read as
// the Click reads its inputs). Empty when that is no positive number.
QString valueTooltipText(const QLineEdit& box, ElementKind kind);

}  // namespace tesmar
