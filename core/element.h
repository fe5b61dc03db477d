// The value of one element of a ladder from the pass frequency and the
// impedance.
#pragma once

#include "design_types.h"

namespace tesmar {

// One element's value, in pF for a capacitor and μH for an inductor.
double computeElement(const DesignRow& row, double passFrequency, double impedance);

}  // namespace tesmar
