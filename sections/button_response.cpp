/*
 * Decides whether response curves can be drawn and which ladders to draw. responseConditions reads
 * both texts and returns an empty result unless the inputs pass every test; drawnLadders then
 * builds each ladder in sectionLadders order, drops one whose curve stays within sameCurveDb of
 * the first drawn ladder, and finds each kept ladder's cutoff.
 */
#include "button_response.h"

#include "core/click.h"
#include "core/element.h"
#include "core/parse.h"

#include <algorithm>
#include <cmath>

namespace tesmar {

ResponseConditions responseConditions(std::string_view frequencyText, std::string_view impedanceText)
{
    const double frequency = parseLeadingNumber(frequencyText);
    const double impedance = parseLeadingNumber(impedanceText);
    // The Click's own test; then element values neither 0 nor infinite
    // over a span of k wider than the tables' (0.44 to 16.9), or the
    // cascade has no answer.
    if (!inputsAccepted(frequency, impedance)) return {};
    if (!std::isfinite(frequency * responseHighest * 10)) return {};  // ω at the right edge
    // The product C × L tests both kinds at once; !(probe > 0) also rejects NaN, which a plain
    // probe <= 0 test would let through.
    for (double k : {0.01, 100.0}) {
        const double probe = computeElement({0, ElementKind::Capacitor, k}, frequency, impedance) *
                             computeElement({0, ElementKind::Inductor, k}, frequency, impedance);
        if (!(probe > 0) || !std::isfinite(probe)) return {};
    }
    return {frequency, impedance, true};
}

double largestDifferenceDb(const std::vector<LadderElement>& a, const std::vector<LadderElement>& b,
                           double passFrequency, double impedance)
{
    constexpr int points = 241;
    double most = 0;
    for (int i = 0; i < points; ++i) {
        // Points are log-spaced: i = 0 gives passFrequency × responseLowest and i = 240 gives
        // passFrequency × responseHighest.
        const double frequency =
            passFrequency * responseLowest * std::pow(responseHighest / responseLowest, double(i) / (points - 1));
        const double dbA = transmissionDb(a, frequency, impedance);
        const double dbB = transmissionDb(b, frequency, impedance);
        // Points where both curves are at or below responseFloorDb are ignored, so differences
        // deep in the stopband do not count.
        if (dbA > responseFloorDb || dbB > responseFloorDb) most = std::max(most, std::abs(dbA - dbB));
    }
    return most;
}

bool drawnApart(const std::vector<LadderElement>& first, const std::vector<LadderElement>& second, double passFrequency,
                double impedance)
{
    return largestDifferenceDb(first, second, passFrequency, impedance) > sameCurveDb;
}

std::vector<DrawnLadder> drawnLadders(const Section& section, const SectionButton& button,
                                      const ResponseConditions& conditions)
{
    const double f = conditions.passFrequency, z = conditions.impedance;
    std::vector<DrawnLadder> drawn;
    for (Ladder ladder : sectionLadders(section)) {
        std::vector<LadderElement> elements = buttonLadder(section, button, ladder, f, z);
        // Each ladder is compared only with the first drawn one; for the order-5 section the T
        // curve is always kept and the π curve only when it differs.
        if (!drawn.empty() && !drawnApart(drawn.front().elements, elements, f, z)) continue;
        const double cutoff = cutoffFrequency(elements, z, responseLowest * f, responseHighest * f);
        drawn.push_back({ladder, std::move(elements), cutoff});
    }
    return drawn;
}

}  // namespace tesmar
