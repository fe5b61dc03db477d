#include "stress.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace tesmar {
namespace {

using Complex = std::complex<double>;

// Each element's voltage (capacitor) or current (inductor) magnitude at one
// frequency (MHz) for a source EMF of 1 V: worked from the load back to the
// source with 1 V on the load, then scaled by the EMF this takes.
void magnitudes(const std::vector<LadderElement>& ladder, double frequency, double impedance, std::vector<double>& out)
{
    const double omega = 2 * std::numbers::pi * frequency;  // Mrad/s: ωL in Ω, 10⁶/(ωC) in Ω
    const Complex j{0, 1};
    Complex v = 1, i = 1 / impedance;  // at the load, current flowing into it
    for (std::size_t n = ladder.size(); n-- > 0;) {
        const LadderElement& element = ladder[n];
        if (element.kind == ElementKind::Capacitor) {
            const Complex across = i * 1e6 / (j * omega * element.value);
            out[n] = std::abs(across);
            v += across;
        } else {
            const Complex through = v / (j * omega * element.value);
            out[n] = std::abs(through);
            i += through;
        }
    }
    const double emf = std::abs(v + i * impedance);
    for (double& x : out) x /= emf;
}

}  // namespace

double sourcePeakEmf(double power, double impedance) { return 2 * std::sqrt(2 * power * impedance); }

std::vector<ElementStress> ladderStress(const std::vector<LadderElement>& ladder, double passFrequency,
                                        double impedance, double power)
{
    std::vector<ElementStress> stress(ladder.size());
    if (ladder.empty() || !(passFrequency > 0) || !(impedance > 0)) return stress;
    const double emf = sourcePeakEmf(power, impedance);
    constexpr int points = 1200;
    const double step = std::pow(10.0, 1.0 / points);  // f to 10 f
    std::vector<double> at(ladder.size());
    std::vector<int> best(ladder.size(), 0);
    for (int k = 0; k <= points; ++k) {
        const double f = passFrequency * std::pow(step, k);
        magnitudes(ladder, f, impedance, at);
        for (std::size_t n = 0; n < ladder.size(); ++n)
            if (at[n] > stress[n].peak) {
                stress[n] = {at[n], f};
                best[n] = k;
            }
    }
    // Golden-section search for each maximum between its neighbours.
    const double golden = (std::sqrt(5.0) - 1) / 2;
    for (std::size_t n = 0; n < ladder.size(); ++n) {
        const auto value = [&](double logF) {
            magnitudes(ladder, std::exp(logF), impedance, at);
            return at[n];
        };
        double lo = std::log(passFrequency) + std::log(step) * std::max(0, best[n] - 1);
        double hi = std::log(passFrequency) + std::log(step) * std::min(points, best[n] + 1);
        double x1 = hi - golden * (hi - lo), x2 = lo + golden * (hi - lo);
        double y1 = value(x1), y2 = value(x2);
        for (int iteration = 0; iteration < 40; ++iteration) {
            if (y1 < y2) {
                lo = x1;
                x1 = x2;
                y1 = y2;
                x2 = lo + golden * (hi - lo);
                y2 = value(x2);
            } else {
                hi = x2;
                x2 = x1;
                y2 = y1;
                x1 = hi - golden * (hi - lo);
                y1 = value(x1);
            }
        }
        const double peak = std::max(y1, y2);
        if (peak > stress[n].peak) stress[n] = {peak, std::exp(y1 > y2 ? x1 : x2)};
        stress[n].peak *= emf;
    }
    return stress;
}

}  // namespace tesmar
