/*
 * Builds the Japanese lines a result box's tooltip adds about building its element.
 * elementBuildLines first checks that the inputs pass judgeInputs for the button's design and that
 * one of the button's rows writes the box. It then rebuilds that box's ladder with buttonLadder
 * and finds the element's place in it. It asks ladderStress for the whole ladder and keeps the
 * entry at that place. A capacitor gets its E12 parts, with E24 added only where they differ; an
 * inductor gets appendWinding's lines. Each ends with its 100 W stress line and, for a very small
 * value, a warning about strays.
 */
#include "build_text.h"

#include "button_ladder.h"
#include "capacitor_pair.h"
#include "core/format.h"
#include "stress.h"
#include "toroid_winding.h"

#include <cmath>

namespace tesmar {
namespace {

// A length in millimetres at a fixed number of decimals, with trailing zeros trimmed.
std::string mm(double value, int decimals) { return fixedText(value, decimals, TrailingZeros::Trim) + " mm"; }

// Four significant digits with trailing zeros trimmed, so a winding's achieved value reads like
// the capacitor values.
std::string microhenry(double value) { return significantText(value, 4, TrailingZeros::Trim) + " μH"; }

// One core named with its turn count, used both for the core to build with and for the list of
// other cores.
std::string toroidLine(const ToroidWinding& winding)
{
    return coreName(*winding.core) + " に " + integerText(winding.turns) + " 回";
}

// Lines for one winding, in a set order of preference: a toroid when there is any, else an air
// coil, else a single line saying no winding fits.
void appendWinding(std::vector<std::string>& lines, const Winding& winding)
{
    // The front toroid is the one described in full. It gets its achieved value, its deviation and
    // the ±5 % A_L tolerance, then the wire if the turns fit.
    if (!winding.toroids.empty()) {
        const ToroidWinding& first = winding.toroids.front();
        lines.push_back("巻き方: " + toroidLine(first) + " (" + std::string(first.core->colour) + ") で " +
                        microhenry(first.achieved) + " (" + deviationText(first.deviationPercent, 1) +
                        "、A_L の公差 ±5 %)");
        // When the turns do not fit in one layer, the line names the first entry of
        // wireDiametersMm instead of giving a wire and length.
        if (first.fits())
            lines.push_back("線: 直径 " + mm(first.wireMm, 2) + " のエナメル線を " + mm(first.wireLengthMm, 0) +
                            " (両端のリード " + mm(leadMm, 0) + " ずつを含む)");
        else lines.push_back("直径 " + mm(wireDiametersMm.front(), 2) + " の線でも一層に収まりません。");
        std::string others = "ほかのコア: ";
        // Starting at 1 skips the core already described; "、" goes before every name but the first
        // listed. With a single toroid the line holds only its heading.
        for (std::size_t i = 1; i < winding.toroids.size(); ++i)
            others.append(i > 1 ? "、" : "").append(toroidLine(winding.toroids[i]));
        lines.push_back(others);
    } else if (winding.air) {
        const AirCoil& coil = *winding.air;
        lines.push_back("巻き方: 空芯コイル。直径 " + mm(coil.wireMm, 2) + " の線を " + mm(coil.formerMm, 0) +
                        " のドリルに " + integerText(coil.turns) + " 回巻き、長さ " + mm(coil.lengthMm, 1) +
                        " に広げる (線 " + mm(coil.wireLengthMm, 0) + ")");
        // The air coil's value is set by stretching or squeezing the turns, so the tip says how
        // spacing moves it.
        lines.push_back("巻き間隔を詰めると値が増え、広げると減ります。これで合わせてください。");
    } else {
        lines.push_back("巻き方: この値に合う巻き方はありません。");
    }
}

// The stress scales with the square root of the power; said once, short,
// so that the tooltip line stays on one line.
std::string stressTail() { return " ピーク (f〜10 f、√P に比例)"; }

}  // namespace

// Returns no lines at all, rather than a partial list, when any lookup fails: refused inputs, a
// box the button never writes, a box number with no result box, or an index past the ladder.
std::vector<std::string> elementBuildLines(const Section& section, const SectionButton& button, const Inputs& inputs,
                                           int box)
{
    std::vector<std::string> lines;
    if (!judgeInputs(button.design, inputs).accepted()) return lines;
    bool written = false;
    // The box counts as written when any of the design's rows targets it.
    for (const DesignRow& row : button.design.rows) written = written || row.box == box;
    const ResultBox* found = nullptr;
    // The loop does not stop at the first match, so a later result box with the same number wins.
    for (const ResultBox& result : section.resultBoxes)
        if (result.control.number == box) found = &result;
    if (!written || !found) return lines;

    const double f = inputs.passFrequency, z = inputs.impedance;
    const std::vector<LadderElement> ladder = buttonLadder(section, button, found->ladder, f, z);
    // The element's place in its ladder: the result boxes before it by position.
    std::size_t index = 0;
    // Example: boxes of this ladder at positions 1, 3 and 5, with this box at 5, give index 2.
    // buttonLadder sorts by the same positions.
    for (const ResultBox& result : section.resultBoxes)
        if (result.ladder == found->ladder && result.position < found->position) ++index;
    if (index >= ladder.size()) return lines;
    const LadderElement& element = ladder[index];
    // The stress is computed for the whole ladder at once, because each element's peak depends on
    // the others; only this element's entry is used.
    const double peak = ladderStress(ladder, f, z)[index].peak;

    if (element.kind == ElementKind::Capacitor) {
        const CapacitorParts parts = capacitorParts(element.value, ESeries::E12);
        // An empty result from capacitorParts has total 0. capacitorParts gives that for a value
        // not above zero or outside its range, and then the parts line is left out.
        if (parts.total > 0) lines.push_back("部品: " + capacitorPartsText(parts) + "、C0G (NP0) かシルバーマイカ");
        // Where E24 parts are at hand and come out otherwise.
        const CapacitorParts e24 = capacitorParts(element.value, ESeries::E24);
        // The E24 line appears only when either part differs from the E12 choice, so identical
        // picks are not shown twice.
        if (e24.total > 0 && (e24.first != parts.first || e24.second != parts.second))
            lines.push_back("E24 なら: " + capacitorPartsText(e24));
        lines.push_back("100 W でかかる電圧: 最大 " + significantText(peak, 3, TrailingZeros::Trim) + " V" +
                        stressTail());
        // smallCapacitance is 10 pF; a value below it is about the size of a pad's stray
        // capacitance.
        if (element.value < smallCapacitance)
            lines.push_back(
                "10 pF 未満です。パッド 1 つで数 pF ある配線の浮遊容量と同じ程度なので、組んでから合わせてください。");
    } else {
        appendWinding(lines, inductorWinding(element.value, f));
        lines.push_back("100 W で流れる電流: 最大 " + significantText(peak, 3, TrailingZeros::Trim) + " A" +
                        stressTail());
        // smallInductance is 0.02 μH, that is 20 nH.
        if (element.value < smallInductance)
            lines.push_back("20 nH 未満です。リード 1 mm で約 1 nH "
                            "ある配線のインダクタンスと同じ程度なので、リードを短くしてください。");
    }
    return lines;
}

}  // namespace tesmar
