// A result box's tooltip: its value with the unit and the nearest E12 and
// E24 values, kept with its text; the box's accessible description reads it.
#pragma once

#include "core/types.h"

class QLineEdit;

namespace tesmar {

void keepValueTooltip(QLineEdit* box, ElementKind kind);

}  // namespace tesmar
