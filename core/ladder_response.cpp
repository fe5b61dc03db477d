#include "ladder_response.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace tesmar {

namespace {

using Complex = std::complex<double>;

struct Abcd {
    Complex a{1}, b{0}, c{0}, d{1};

    // The chain followed by a series impedance: × [[1, z], [0, 1]], with
    // the products by 1 and 0 left out (they change no finite value).
    void thenSeries(Complex z)
    {
        b = a * z + b;
        d = c * z + d;
    }
    // The chain followed by a shunt admittance: × [[1, 0], [y, 1]].
    void thenShunt(Complex y)
    {
        a = a + b * y;
        c = c + d * y;
    }
};

}  // namespace

double transmissionDb(const std::vector<LadderElement>& ladder, double frequency, double termination)
{
    // MHz, pF and μH: ω in Mrad/s, so ωL is in Ω and 1/(ωC) is 10⁶/(ωC) Ω.
    // The true 2π, not the 6.28 of computeElement: the values are written
    // with 6.28 as the program always has, and this evaluates the circuit
    // they make.
    const double omega = 2 * std::numbers::pi * frequency;
    const Complex j{0, 1};
    Abcd chain;
    for (const LadderElement& element : ladder) {
        if (element.kind == ElementKind::Capacitor) chain.thenSeries(1e6 / (j * omega * element.value));
        else chain.thenShunt(1.0 / (j * omega * element.value));
    }
    const Complex s21 = 2.0 / (chain.a + chain.b / termination + chain.c * termination + chain.d);
    return 20 * std::log10(std::abs(s21));
}

double cutoffFrequency(const std::vector<LadderElement>& ladder, double termination, double lowest, double highest)
{
    constexpr int steps = 2000;
    const double ratio = std::pow(highest / lowest, 1.0 / steps);
    double upper = highest;
    for (int i = steps - 1; i >= 0; --i) {
        const double lower = lowest * std::pow(ratio, i);
        if (transmissionDb(ladder, lower, termination) < halfPowerDb) {
            double below = lower, above = upper;
            for (int n = 0; n < 60; ++n) {
                const double middle = std::sqrt(below * above);
                (transmissionDb(ladder, middle, termination) < halfPowerDb ? below : above) = middle;
            }
            return std::sqrt(below * above);
        }
        upper = lower;
    }
    return 0;
}

}  // namespace tesmar
