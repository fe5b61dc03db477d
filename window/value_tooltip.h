// A result box's tooltip: its value with the unit and the nearest E12 and
// E24 values, led by the box's whole text where no font size shows it
// whole. Its accessible description is the tooltip, so it reads the same.
#pragma once

#include "core/design_types.h"

#include <QString>

class QLineEdit;

namespace tesmar {

// The tooltip of a result box holding capacitances or inductances, as it
// shows its text now (its font fitted): empty where the text is no positive
// number and shows whole.
QString valueTooltipText(const QLineEdit& box, ElementKind kind);

}  // namespace tesmar
