#include "element.h"

namespace tesmar {

double computeElement(const DesignRow& row, double passFrequency, double impedance)
{
    // One rounded double operation per step, in this order: other orders
    // (f × 6.28, say) show different texts on real inputs. 6.28 as written,
    // not 2π: every text the buttons show comes from it (π taken as 3.14), so
    // a ladder's cutoff lands at 6.28 / 2π × f, 0.05 % below f.
    const double q = 1.0 / 6.28;
    const double omega = passFrequency / q;
    const double t = row.k / omega;  // k = 1/g, so t = 1 / (g omega), scaled by Z below
    if (row.kind == ElementKind::Capacitor) return (t / impedance) * 1000000.0;
    return t * impedance;
}

}  // namespace tesmar
