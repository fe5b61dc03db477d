#include "as_built.h"

#include "button_ladder.h"
#include "capacitor_pair.h"
#include "toroid_winding.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tesmar {
namespace {

// A ladder ready for many evaluations of |S21|²: per element its kind and
// its reactance or susceptance at 1 Mrad/s, so that an evaluation
// multiplies instead of dividing.
struct Reactances {
    std::vector<ElementKind> kinds;
    std::vector<double> atOneMrad;  // −10⁶/C (series, Ω) or −1/L (shunt, S), to divide by ω

    explicit Reactances(const std::vector<LadderElement>& ladder)
    {
        for (const LadderElement& element : ladder) {
            kinds.push_back(element.kind);
            atOneMrad.push_back(element.kind == ElementKind::Capacitor ? -1e6 / element.value : -1 / element.value);
        }
    }

    // |S21|² at ω (Mrad/s), the cascade of ladder_response without its
    // logarithm. The elements are pure reactances, so A and D stay real
    // and B and C imaginary: the chain is carried as four real numbers,
    // A, Im B, Im C and D.
    double s21Squared(double omega, double termination) const
    {
        const double perOmega = 1 / omega;
        double a = 1, b = 0, c = 0, d = 1;
        for (std::size_t n = 0; n < kinds.size(); ++n) {
            const double x = atOneMrad[n] * perOmega;
            if (kinds[n] == ElementKind::Capacitor) {  // z = jx
                b += a * x;
                d -= c * x;
            } else {  // y = jx
                a -= b * x;
                c += d * x;
            }
        }
        const double real = a + d, imaginary = b / termination + c * termination;
        return 4 / (real * real + imaginary * imaginary);
    }
};

// The last rise through a level (|S21|² below `level`) on the way up to
// `highest`: a log sweep down from `highest` in `steps`, then bisection in
// log frequency. 0 where it never falls below.
double lastRiseThrough(const std::vector<LadderElement>& ladder, double termination, double lowest, double highest,
                       double levelDb, int steps)
{
    const Reactances reactances(ladder);
    const double level = std::pow(10.0, levelDb / 10);
    const double toOmega = 2 * std::numbers::pi;
    const double ratio = std::pow(highest / lowest, 1.0 / steps);
    // Each step divides by the ratio (pow at every step would cost more
    // than the cascade itself); the last reaches `lowest` to a few ulps.
    double upper = highest;
    for (int i = steps - 1; i >= 0; --i) {
        const double lower = i == 0 ? lowest : upper / ratio;
        if (reactances.s21Squared(toOmega * lower, termination) < level) {
            double below = lower, above = upper;
            for (int n = 0; n < 50; ++n) {
                const double middle = std::sqrt(below * above);
                (reactances.s21Squared(toOmega * middle, termination) < level ? below : above) = middle;
            }
            return std::sqrt(below * above);
        }
        upper = lower;
    }
    return 0;
}

// SplitMix64 (Steele, Lea and Flood 2014; Vigna's reference constants).
struct SplitMix64 {
    std::uint64_t state;
    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }
    // The top 53 bits as a double in [0, 1), then mapped to [−1, 1).
    double symmetric() { return static_cast<double>(next() >> 11) * 0x1.0p-53 * 2 - 1; }
};

}  // namespace

std::vector<LadderElement> asBuiltElements(const std::vector<LadderElement>& exact, double passFrequency)
{
    std::vector<LadderElement> built = exact;
    for (LadderElement& element : built) {
        if (element.kind == ElementKind::Capacitor) {
            const CapacitorParts parts = capacitorParts(element.value, ESeries::E12);
            if (parts.total > 0) element.value = parts.total;
        } else {
            element.value = inductorWinding(element.value, passFrequency).built;
        }
    }
    return built;
}

double passBandFrom(const std::vector<LadderElement>& ladder, double passFrequency, double impedance, double withinDb)
{
    return lastRiseThrough(ladder, impedance, 0.1 * passFrequency, 10 * passFrequency, -withinDb, 2000);
}

std::vector<std::vector<LadderElement>> randomBuilds(const std::vector<LadderElement>& nominal, int count,
                                                     std::uint64_t seed, double tolerance)
{
    SplitMix64 random{seed};
    std::vector<std::vector<LadderElement>> builds(static_cast<std::size_t>(std::max(0, count)), nominal);
    for (std::vector<LadderElement>& build : builds)
        for (LadderElement& element : build) element.value *= 1 + tolerance * random.symmetric();
    return builds;
}

FrequencyRange cutoffSpread(const std::vector<std::vector<LadderElement>>& builds, double passFrequency,
                            double impedance)
{
    if (builds.empty()) return {};
    std::vector<double> cutoffs;
    cutoffs.reserve(builds.size());
    // 400 steps over the two decades (1.2 % apart): the parts move the
    // −3 dB point smoothly, and bisection finds it to 15 digits.
    for (const std::vector<LadderElement>& build : builds)
        cutoffs.push_back(lastRiseThrough(build, impedance, 0.1 * passFrequency, 10 * passFrequency, -3, 400));
    std::sort(cutoffs.begin(), cutoffs.end());
    // Nearest rank: the ⌈p·n⌉-th smallest.
    const auto rank = [&](double p) {
        const auto k = static_cast<std::size_t>(std::ceil(p * static_cast<double>(cutoffs.size())));
        return cutoffs[std::clamp<std::size_t>(k, 1, cutoffs.size()) - 1];
    };
    return {rank(0.05), rank(0.95)};
}

DbRange responseSpread(const std::vector<std::vector<LadderElement>>& builds, double frequency, double impedance)
{
    if (builds.empty()) return {};
    return responseSpreads(builds, {frequency}, impedance).front();
}

std::vector<DbRange> responseSpreads(const std::vector<std::vector<LadderElement>>& builds,
                                     const std::vector<double>& frequencies, double impedance)
{
    std::vector<DbRange> ranges(frequencies.size());
    if (builds.empty()) return ranges;
    std::vector<Reactances> ready;
    ready.reserve(builds.size());
    for (const std::vector<LadderElement>& build : builds) ready.emplace_back(build);
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        const double omega = 2 * std::numbers::pi * frequencies[i];
        double low = INFINITY, high = -INFINITY;
        for (const Reactances& reactances : ready) {
            const double power = reactances.s21Squared(omega, impedance);
            low = std::min(low, power);
            high = std::max(high, power);
        }
        ranges[i] = {10 * std::log10(low), 10 * std::log10(high)};
    }
    return ranges;
}

AsBuilt asBuiltLadder(const Section& section, const SectionButton& button, Ladder ladder, const Inputs& inputs)
{
    AsBuilt result;
    result.ladder = ladder;
    const double f = inputs.passFrequency, z = inputs.impedance;
    result.exact = buttonLadder(section, button, ladder, f, z);
    result.built = asBuiltElements(result.exact, f);
    result.cutoff = cutoffFrequency(result.built, z, 0.1 * f, 10 * f);
    result.spread = cutoffSpread(randomBuilds(result.built), f, z);
    result.lossAtPassDb = transmissionDb(result.built, f, z);
    result.passBandFrom = passBandFrom(result.built, f, z);
    return result;
}

}  // namespace tesmar
