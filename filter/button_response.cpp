#include "button_response.h"

#include "core/element.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tesmar {

ResponseConditions responseConditions(const Inputs& inputs)
{
    const double frequency = inputs.passFrequency, impedance = inputs.impedance;
    // The Click's own test; then element values neither 0 nor infinite
    // over a span of k wider than the tables' (0.44 to 16.9), or the
    // cascade has no answer.
    if (!inputsAccepted(inputs)) return {};
    if (!std::isfinite(frequency * responseHighest * 10)) return {};  // ω at the right edge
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
        const double frequency =
            passFrequency * responseLowest * std::pow(responseHighest / responseLowest, double(i) / (points - 1));
        const double dbA = transmissionDb(a, frequency, impedance);
        const double dbB = transmissionDb(b, frequency, impedance);
        if (dbA > responseFloorDb || dbB > responseFloorDb) most = std::max(most, std::abs(dbA - dbB));
    }
    return most;
}

bool drawnApart(const std::vector<LadderElement>& first, const std::vector<LadderElement>& second, double passFrequency,
                double impedance)
{
    return largestDifferenceDb(first, second, passFrequency, impedance) > sameCurveDb;
}

std::vector<LadderElement> builtWith(const std::vector<LadderElement>& ladder, ESeries series)
{
    std::vector<LadderElement> built;
    for (const LadderElement& element : ladder)
        built.push_back({element.kind, nearestSeriesValue(element.value, series).value});
    return built;
}

std::vector<DrawnLadder> drawnLadders(const Section& section, const SectionButton& button,
                                      const ResponseConditions& conditions)
{
    const double f = conditions.passFrequency, z = conditions.impedance;
    const auto cutoffOf = [&](const std::vector<LadderElement>& ladder) {
        return cutoffFrequency(ladder, z, responseLowest * f, responseHighest * f);
    };
    std::vector<DrawnLadder> drawn;
    for (Ladder ladder : sectionLadders(section)) {
        std::vector<LadderElement> elements = buttonLadder(section, button, ladder, f, z);
        std::vector<LadderElement> builtE12 = builtWith(elements, ESeries::E12);
        bool exactDrawn = true;
        if (!drawn.empty()) {
            exactDrawn = drawnApart(drawn.front().elements, elements, f, z);
            if (!exactDrawn && !drawnApart(drawn.front().builtE12, builtE12, f, z)) continue;
        }
        const double cutoff = cutoffOf(elements), cutoffE12 = cutoffOf(builtE12);
        const double cutoffE24 = cutoffOf(builtWith(elements, ESeries::E24));
        drawn.push_back({ladder, std::move(elements), std::move(builtE12), cutoff, cutoffE12, cutoffE24, exactDrawn});
    }
    return drawn;
}

std::string responseFrequencyText(double ratio, const ResponseConditions& conditions, TrailingZeros zeros)
{
    if (conditions.fromInputBoxes) return significantText(ratio * conditions.passFrequency, 3, zeros);
    return ratio == 1 && zeros == TrailingZeros::Trim ? "f" : significantText(ratio, 3, zeros) + " f";
}

std::string responseDescription(const Section& section, const SectionButton& button,
                                const ResponseConditions& conditions)
{
    const std::vector<DrawnLadder> ladders = drawnLadders(section, button, conditions);
    const std::string unit = conditions.fromInputBoxes ? " MHz" : "";
    const auto frequency = [&](double cutoff) {
        return cutoff > 0
                   ? responseFrequencyText(cutoff / conditions.passFrequency, conditions, TrailingZeros::Keep) + unit
                   : std::string("なし");
    };
    std::string text;
    for (const DrawnLadder& ladder : ladders) {
        if (!text.empty()) text += "; ";
        if (ladders.size() > 1) text += ladder.ladder == Ladder::Pi ? "π形: " : "T形: ";
        const double halfDb = transmissionDb(ladder.elements, 0.5 * conditions.passFrequency, conditions.impedance);
        const long wholeDb = std::lround(halfDb);
        text += "−3 dB " + frequency(ladder.cutoff) + " (E12 部品 " + frequency(ladder.cutoffE12) + "), 0.5 f で " +
                (wholeDb < 0 ? "−" + std::to_string(-wholeDb) : std::string("0")) + " dB";
    }
    return text;
}

}  // namespace tesmar
