/*
 * Works out what a section button's response plot, legend and screen-reader text show.
 * responseConditions picks the conditions: the typed inputs when they are usable, else the
 * normalised f = 1, 50 Ω. drawnLadders builds each of the section's ladders, with E12 and E24
 * versions only at the inputs, and their −3 dB points. It drops π when neither its exact nor its
 * E12 curve parts from T. The legend, chart floor and description functions read those DrawnLadder
 * values. drawnAsBuilt and responseAsBuiltLines add the as-built figures, again only at the
 * inputs.
 */
#include "button_response.h"

#include "core/element.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tesmar {

// Every failed check returns the default conditions: f = 1 MHz, 50 Ω, fromInputBoxes false.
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
        // The product of the two probe values is 0, infinite or NaN if either value is; the
        // negated test catches NaN too.
        if (!(probe > 0) || !std::isfinite(probe)) return {};
    }
    return {frequency, impedance, true};
}

double largestDifferenceDb(const std::vector<LadderElement>& a, const std::vector<LadderElement>& b,
                           double passFrequency, double impedance)
{
    // 241 points over two decades give 120 intervals per decade, with the middle point (i = 120)
    // landing exactly on f.
    constexpr int points = 241;
    double most = 0;
    for (int i = 0; i < points; ++i) {
        // i = 0 gives 0.1 f; i = 240 gives 0.1 f × 100^1 = 10 f.
        const double frequency =
            passFrequency * responseLowest * std::pow(responseHighest / responseLowest, double(i) / (points - 1));
        const double dbA = transmissionDb(a, frequency, impedance);
        const double dbB = transmissionDb(b, frequency, impedance);
        // Points where both curves lie at or below −60 dB are skipped, so a deep stop-band gap
        // such as −70 against −80 dB never keeps π apart.
        if (dbA > responseFloorDb || dbB > responseFloorDb) most = std::max(most, std::abs(dbA - dbB));
    }
    return most;
}

bool drawnApart(const std::vector<LadderElement>& first, const std::vector<LadderElement>& second, double passFrequency,
                double impedance)
{
    // The test is strict: curves that part by exactly 0.1 dB count as one.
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
    const auto built = [&](const std::vector<LadderElement>& elements, ESeries series) {
        std::vector<LadderElement> parts = builtWith(elements, series);
        const double cutoff = cutoffOf(parts);
        return BuiltLadder{std::move(parts), cutoff};
    };
    std::vector<DrawnLadder> drawn;
    for (Ladder ladder : sectionLadders(section)) {
        std::vector<LadderElement> elements = buttonLadder(section, button, ladder, f, z);
        // The first ladder is always drawn exact; only later ladders are compared, and always
        // against drawn.front().
        bool exactDrawn = true;
        std::optional<BuiltLadder> e12;
        if (conditions.fromInputBoxes) e12 = built(elements, ESeries::E12);
        if (!drawn.empty()) {
            exactDrawn = drawnApart(drawn.front().elements, elements, f, z);
            // When e12 is set, drawn.front().e12 is set as well, since both follow the same
            // fromInputBoxes flag.
            const bool builtApart = e12 && drawnApart(drawn.front().e12->elements, e12->elements, f, z);
            // π is left out only when neither its exact curve nor its E12 curve differs from T's.
            if (!exactDrawn && !builtApart) continue;
        }
        std::optional<BuiltLadder> e24;
        // E24 is built after the skip test, so a ladder that is dropped never costs an E24 cutoff
        // search.
        if (conditions.fromInputBoxes) e24 = built(elements, ESeries::E24);
        const double cutoff = cutoffOf(elements);
        drawn.push_back({ladder, std::move(elements), cutoff, exactDrawn, std::move(e12), std::move(e24)});
    }
    return drawn;
}

std::string responseConditionsText(const ResponseConditions& conditions)
{
    if (!conditions.fromInputBoxes) return "周波数は f の倍数";
    return shortestText(conditions.passFrequency) + " MHz · " + shortestText(conditions.impedance) + " Ω";
}

double responseChartFloorDb(const std::vector<DrawnLadder>& ladders, const ResponseConditions& conditions)
{
    const double lowest = responseLowest * conditions.passFrequency;
    double deepest = 0;
    for (const DrawnLadder& ladder : ladders) {
        if (ladder.exactDrawn)
            deepest = std::min(deepest, transmissionDb(ladder.elements, lowest, conditions.impedance));
        if (ladder.e12) deepest = std::min(deepest, transmissionDb(ladder.e12->elements, lowest, conditions.impedance));
    }
    // Example: a deepest loss of −73 dB gives −20 × ceil(3.65) = −80. A deepest loss of −30 dB
    // gives −40, and the min lifts that to −60.
    return std::min(responseFloorDb, -20 * std::ceil(-deepest / 20));
}

std::string responseFrequencyText(double ratio, const ResponseConditions& conditions, TrailingZeros zeros)
{
    if (conditions.fromInputBoxes) return significantText(ratio * conditions.passFrequency, 3, zeros);
    // The bare "f" is used only for a ratio of exactly 1 with zeros trimmed, as on the axis.
    return ratio == 1 && zeros == TrailingZeros::Trim ? "f" : significantText(ratio, 3, zeros) + " f";
}

std::string responseLegendLine(const DrawnLadder& ladder, bool named, const ResponseConditions& conditions)
{
    const auto cutoffText = [&](double cutoff) {
        // The cutoff is turned back into a ratio of f; at the inputs responseFrequencyText
        // multiplies it by f again.
        return cutoff > 0 ? responseFrequencyText(cutoff / conditions.passFrequency, conditions, TrailingZeros::Keep)
                          : std::string("—");
    };
    std::string line;
    // Any ladder other than Pi is labelled T.
    if (named) line = ladder.ladder == Ladder::Pi ? "π  " : "T  ";
    // The unit follows only the exact figure; the E12 and E24 figures after it share it.
    line += "−3 dB: " + cutoffText(ladder.cutoff) + (conditions.fromInputBoxes ? " MHz" : "");
    if (ladder.e12) line += " · E12 " + cutoffText(ladder.e12->cutoff);
    if (ladder.e24) line += " · E24 " + cutoffText(ladder.e24->cutoff);
    return line;
}

std::vector<AsBuilt> drawnAsBuilt(const Section& section, const SectionButton& button,
                                  const std::vector<DrawnLadder>& ladders, const ResponseConditions& conditions)
{
    std::vector<AsBuilt> built;
    // Normalised conditions give no as-built ladders, matching the E12 and E24 figures.
    if (!conditions.fromInputBoxes) return built;
    const Inputs inputs{conditions.passFrequency, conditions.impedance};
    for (const DrawnLadder& ladder : ladders) built.push_back(asBuiltLadder(section, button, ladder.ladder, inputs));
    return built;
}

namespace {

std::string megahertzText(double megahertz) { return significantText(megahertz, 3, TrailingZeros::Keep); }

std::string lossText(double db) { return signedFixedText(db, 1, TrailingZeros::Keep) + " dB"; }

}  // namespace

std::vector<std::string> responseAsBuiltLines(const AsBuilt& built, const ResponseConditions& conditions)
{
    std::string cutoff = "組立 −3 dB: " + (built.cutoff > 0 ? megahertzText(built.cutoff) + " MHz" : "なし");
    // The spread is left out while its low end is 0, as cutoffSpread gives for no builds.
    if (built.spread.low > 0)
        cutoff += " · ±5 % 部品 " + megahertzText(built.spread.low) + "〜" + megahertzText(built.spread.high);
    std::string loss = shortestText(conditions.passFrequency) + " MHz で " + lossText(built.lossAtPassDb);
    if (built.passBandFrom > 0) loss += " · 0.5 dB 以内は " + megahertzText(built.passBandFrom) + " MHz から";
    return {cutoff, loss};
}

std::string responseDescription(const Section& section, const SectionButton& button,
                                const ResponseConditions& conditions)
{
    const std::vector<DrawnLadder> ladders = drawnLadders(section, button, conditions);
    const std::string unit = conditions.fromInputBoxes ? " MHz" : "";
    const auto frequency = [&](double megahertz) {
        return megahertz > 0
                   ? responseFrequencyText(megahertz / conditions.passFrequency, conditions, TrailingZeros::Keep) + unit
                   : std::string("なし");
    };
    std::string text;
    for (const DrawnLadder& ladder : ladders) {
        if (!text.empty()) text += "; ";
        if (ladders.size() > 1) text += ladder.ladder == Ladder::Pi ? "π形: " : "T形: ";
        // Half the pass frequency is in MHz at the inputs and 0.5 in the normalised case.
        const double half = 0.5 * conditions.passFrequency;
        const double halfDb = transmissionDb(ladder.elements, half, conditions.impedance);
        text += "−3 dB " + frequency(ladder.cutoff);
        if (ladder.e12) text += " (E12 部品 " + frequency(ladder.e12->cutoff) + ")";
        // At the inputs the point is written in MHz; otherwise it goes through
        // responseFrequencyText as "0.5 f".
        const std::string at = conditions.fromInputBoxes ? significantText(half, 3, TrailingZeros::Trim) + " MHz"
                                                         : responseFrequencyText(0.5, conditions, TrailingZeros::Trim);
        text += ", " + at + " で " + signedFixedText(halfDb, 0, TrailingZeros::Keep) + " dB";
    }
    if (!conditions.fromInputBoxes) return text + "。" + std::string(builtPartsNeedInputs);

    // drawnAsBuilt follows the order of the drawn ladders, so the as-built sentences line up with
    // the ones before them.
    const std::vector<AsBuilt> built = drawnAsBuilt(section, button, ladders, conditions);
    text += "。組み立てた部品で ";
    for (std::size_t i = 0; i < built.size(); ++i) {
        const AsBuilt& ladder = built[i];
        if (i > 0) text += "; ";
        if (built.size() > 1) text += ladder.ladder == Ladder::Pi ? "π形: " : "T形: ";
        text += "−3 dB " + frequency(ladder.cutoff);
        if (ladder.spread.low > 0)
            text += " (±5 % の部品で 5〜95 % が " + megahertzText(ladder.spread.low) + "〜" +
                    megahertzText(ladder.spread.high) + " MHz)";
        text += ", " + shortestText(conditions.passFrequency) + " MHz で " + lossText(ladder.lossAtPassDb);
        // The pass-band clause is left out when passBandFrom is 0, that is when the loss never
        // falls below −0.5 dB.
        if (ladder.passBandFrom > 0) text += ", " + megahertzText(ladder.passBandFrom) + " MHz から上は 0.5 dB 以内";
    }
    return text;
}

}  // namespace tesmar
