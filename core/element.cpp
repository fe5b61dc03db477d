#include "element.h"

namespace tesmar {

double computeElement(const DesignRow& row, double passFrequency, double impedance)
{
    // One rounded double operation per step, in this order: other orders
    // (f × 6.28, say) show different texts on real inputs.
    const double q = 1.0 / 6.28;
    const double omega = passFrequency / q;
    const double t = row.k / omega;
    if (row.kind == ElementKind::Capacitor) return (t / impedance) * 1000000.0;
    return t * impedance;
}

}  // namespace tesmar
