/*
 * Builds two text exports of a section button's design: a SPICE deck and a tab-separated table.
 * Both start from laddersOf, which takes each ladder sectionLadders gives and asks buttonLadder
 * for its elements at the frequency and impedance. spiceNetlist writes a title and comment lines,
 * then has appendLadder write each ladder's circuit; if any ladder fails, the whole deck is
 * discarded. elementTable walks the same ladders and pairs each element with the ladderStress
 * result at the same index. It fills every row with the same twenty cells, so the columns line up
 * with the heading line.
 */
#include "design_export.h"

#include "button_ladder.h"
#include "capacitor_pair.h"
#include "stress.h"
#include "toroid_winding.h"
#include "core/e_series.h"
#include "core/element.h"
#include "core/format.h"

#include <cmath>
#include <optional>

namespace tesmar {
namespace {

// An enumerator not listed here falls through to an empty view, which leaves nothing before " LC
// high-pass" in the deck's title.
std::string_view familyName(Prototype prototype)
{
    switch (prototype) {
    case Prototype::ConstantK: return "constant-K";
    case Prototype::Butterworth: return "Butterworth";
    case Prototype::Bessel: return "Bessel";
    case Prototype::Gaussian: return "Gaussian";
    }
    return {};
}

// The suffix follows the last digit unless the tens digit is 1. For example, 21 gives "21st", 11
// gives "11th", and 112 gives "112th", since 112 % 100 / 10 is 1.
std::string orderName(int order)
{
    const int last = order % 10;
    const bool teen = order % 100 / 10 == 1;
    const std::string_view suffix = teen ? "th" : last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    return integerText(order).append(suffix);
}

// A value far enough inside the double range that its series value is too.
bool hasSeriesValue(double value) { return value >= 1e-290 && value <= 1e290; }

// Capacitor values are held in pF and inductor values in μH; this exponent tells spiceNumber which
// one it is given.
int unitExponent(ElementKind kind) { return kind == ElementKind::Capacitor ? -12 : -6; }  // pF, μH

struct BuiltLadder {
    Ladder ladder;
    std::vector<LadderElement> elements;
};

// The entries keep sectionLadders' order, so the deck and the table list the same ladders in the
// same sequence.
std::vector<BuiltLadder> laddersOf(const Section& section, const SectionButton& button, double frequency,
                                   double impedance)
{
    std::vector<BuiltLadder> ladders;
    for (Ladder ladder : sectionLadders(section))
        ladders.push_back({ladder, buttonLadder(section, button, ladder, frequency, impedance)});
    return ladders;
}

// The one ladder's circuit: V, RS, the elements by position, RL; element
// and node names carry the ladder's letter (CT1, t_in) where there are two.
bool appendLadder(std::string& deck, const BuiltLadder& built, double frequency, double impedance, NetlistParts parts)
{
    // A ladder that is neither T nor Pi gets an empty letter and node prefix, giving the plain
    // names V1, RS, C1, in and out.
    const std::string letter = built.ladder == Ladder::T ? "T" : built.ladder == Ladder::Pi ? "P" : "";
    const std::string node = built.ladder == Ladder::T ? "t_" : built.ladder == Ladder::Pi ? "p_" : "";
    int capacitors = 0;
    for (const LadderElement& element : built.elements) capacitors += element.kind == ElementKind::Capacitor;
    // Capacitors run in series along the nodes and inductors go to ground, so the nodes are
    // numbered 1 to capacitors + 1. For example, C, L, C has two capacitors: C1 runs from in to 2,
    // L2 from 2 to 0, and C3 from 2 to out. With no capacitors, node 1 is checked as "out" first.
    const auto nodeName = [&](int n) { return node + (n == 1 + capacitors ? "out" : n == 1 ? "in" : integerText(n)); };
    const std::string ohms = spiceNumber(impedance, 0, 0);

    if (built.ladder == Ladder::T) deck += "* T ladder: a series capacitor at both ends\n";
    if (built.ladder == Ladder::Pi) deck += "* pi ladder: a shunt inductor at both ends\n";
    deck.append("V").append(letter.empty() ? "1" : letter).append(" ").append(node).append("src 0 DC 0 AC 2\n");
    deck.append("RS").append(letter).append(" ").append(node).append("src ").append(nodeName(1)).append(" ");
    deck.append(ohms).append("\n");
    int at = 1;
    for (std::size_t i = 0; i < built.elements.size(); ++i) {
        const LadderElement& element = built.elements[i];
        double value = element.value;
        // A value that is not positive, is NaN or is infinite refuses the whole ladder. Outside
        // Exact, every value must also have a series value.
        if (!(value > 0) || !std::isfinite(value)) return false;
        if (parts != NetlistParts::Exact && !hasSeriesValue(value)) return false;
        const bool capacitor = element.kind == ElementKind::Capacitor;
        // A capacitor as built may be two parts in parallel: "a" and "b".
        std::vector<double> values{value};
        // E12 rounds every element, inductors included. AsBuilt replaces capacitors with
        // capacitorParts and inductors with their winding's built value.
        if (parts == NetlistParts::E12) values = {nearestSeriesValue(value, ESeries::E12).value};
        if (parts == NetlistParts::AsBuilt && capacitor) {
            const CapacitorParts pair = capacitorParts(value, ESeries::E12);
            values = pair.paired() ? std::vector{pair.first, pair.second} : std::vector{pair.first};
        }
        if (parts == NetlistParts::AsBuilt && !capacitor) values = {inductorWinding(value, frequency).built};
        const std::string name = (capacitor ? "C" : "L") + letter + integerText(static_cast<int>(i) + 1);
        const std::string from = nodeName(at);
        // Incrementing first moves the capacitor onto the next node, so the following element
        // starts there. An inductor leaves at unchanged.
        const std::string to = capacitor ? nodeName(++at) : "0";
        for (std::size_t part = 0; part < values.size(); ++part) {
            // A simulator reads farads and henries: a value below the
            // doubles' normal range there would read back as 0.
            const double si = values[part] * (capacitor ? 1e-12 : 1e-6);
            // This check runs on each part, because a pair's parts or a winding's value can differ
            // from the element's value.
            if (!(values[part] > 0) || !std::isfinite(values[part]) || !std::isnormal(si)) return false;
            deck.append(name);
            // A pair gets suffixes, as in CT1a and CT1b, both between the same two nodes, which
            // puts them in parallel.
            if (values.size() > 1) deck += static_cast<char>('a' + part);
            deck.append(" ").append(from).append(" ").append(to).append(" ");
            deck.append(spiceNumber(values[part], unitExponent(element.kind))).append("\n");
        }
    }
    // After the last capacitor, at equals 1 + capacitors, so the load sits on the "out" node.
    deck.append("RL").append(letter).append(" ").append(nodeName(at)).append(" 0 ").append(ohms).append("\n");
    return true;
}

}  // namespace

std::string spiceNetlist(const Section& section, const SectionButton& button, double frequency, double impedance,
                         NetlistParts parts)
{
    const std::vector<BuiltLadder> ladders = laddersOf(section, button, frequency, impedance);
    // With more than one ladder, the probe names below assume they are the T and Pi ladders, whose
    // output nodes are t_out and p_out.
    const bool both = ladders.size() > 1;
    const std::string ohms = shortestText(impedance);

    // The first line of a deck is its title.
    std::string deck = "Tesmar: " + orderName(section.order) + "-order ";
    deck.append(familyName(button.prototype)).append(" LC high-pass");
    if (both) deck.append(", T and pi ladders");
    deck.append(", ").append(shortestText(frequency)).append(" MHz, ").append(ohms).append(" ohm");
    if (parts == NetlistParts::E12) deck.append(", E12 parts");
    if (parts == NetlistParts::AsBuilt) deck.append(", as built");
    deck.append("\n");
    if (parts == NetlistParts::E12) deck += "* every part the nearest E12 value (IEC 60063) on a log scale\n";
    if (parts == NetlistParts::AsBuilt) {
        deck += "* each capacitor its nearest E12 value where within 1 %, else the best two E12 values in parallel\n";
        deck += "* (a and b); each inductor the value of its winding: whole turns on the toroid, or the air coil\n";
    }
    // A source of AC 2 through RS into a matched RL puts 1 V on the load in the passband, which is
    // why the load voltage reads directly as S21.
    deck.append("* between ").append(ohms).append(" ohm source and load; the source is AC 2, so that ");
    deck.append(both ? "v(t_out) and v(p_out) are" : "v(out) is").append(" S21\n");

    // The first ladder that fails returns an empty deck, and any text already appended is dropped
    // with it.
    for (const BuiltLadder& built : ladders)
        if (!appendLadder(deck, built, frequency, impedance, parts)) return {};

    // 0.1 f to 10 f in Hz, f in MHz: the typed digits, the exponent moved.
    deck.append(".ac dec 100 ").append(spiceNumber(frequency, 5, 0)).append(" ");
    deck.append(spiceNumber(frequency, 7, 0)).append("\n");
    deck.append(both ? ".print ac vdb(t_out) vdb(p_out)\n" : ".print ac vdb(out)\n");
    return deck.append(".end\n");
}

std::string elementTable(const Section& section, const SectionButton& button, double frequency, double impedance)
{
    // Bare numbers: plain decimals, an ASCII minus, empty where a value is
    // not a finite number.
    const auto cell = [](double value, int digits) {
        return std::isfinite(value) ? significantText(value, digits, TrailingZeros::Trim) : std::string();
    };
    const auto percent = [](double value) {
        return std::isfinite(value) ? fixedText(value, 2, TrailingZeros::Trim) : std::string();
    };

    // The title line holds the order, the button's caption, then tab-separated label and value
    // pairs for f and Z.
    std::string table = integerText(section.order) + "次 " + std::string(button.control.caption);
    table.append("\tf (MHz)\t").append(shortestText(frequency));
    table.append("\tZ (Ω)\t").append(shortestText(impedance)).append("\n");
    table += "位置\t素子\t値 (C: pF, L: μH)\tE12 (pF, μH)\tE12 偏差 (%)\tE24 (pF, μH)\tE24 偏差 (%)"
             "\t部品 1 (pF)\t部品 2 (pF)\t部品の合計 (pF)\t部品の偏差 (%)"
             "\tコア\t巻数 (回)\t線径 (mm)\t線長 (mm)\tコイル長 (mm)\t巻線の値 (μH)\t巻線の偏差 (%)"
             "\t100 W での最大電圧 (V peak)\t100 W での最大電流 (A peak)\n";
    for (const BuiltLadder& built : laddersOf(section, button, frequency, impedance)) {
        const std::string_view ladder = built.ladder == Ladder::T ? "T" : built.ladder == Ladder::Pi ? "π" : "";
        const std::vector<ElementStress> stress = ladderStress(built.elements, frequency, impedance);
        for (std::size_t i = 0; i < built.elements.size(); ++i) {
            const LadderElement& element = built.elements[i];
            const bool capacitor = element.kind == ElementKind::Capacitor;
            // Only usable values go through the series lookups, parts and windings. An unusable
            // row still gets empty cells, so it keeps its twenty columns.
            const bool usable = element.value > 0 && hasSeriesValue(element.value);
            std::vector<std::string> cells;
            cells.push_back(std::string(ladder) + integerText(static_cast<int>(i) + 1));
            cells.push_back(capacitor ? "コンデンサ" : "インダクタ");
            cells.push_back(cell(element.value, 6));
            // Each series adds two cells, its nearest value and that value's deviation.
            for (ESeries series : {ESeries::E12, ESeries::E24}) {
                if (!usable) {
                    cells.insert(cells.end(), 2, "");
                    continue;
                }
                const SeriesValue nearest = nearestSeriesValue(element.value, series);
                cells.push_back(cell(nearest.value, 2));
                cells.push_back(percent(nearest.deviationPercent));
            }
            if (capacitor && usable) {
                const CapacitorParts parts = capacitorParts(element.value, ESeries::E12);
                cells.push_back(cell(parts.first, 6));
                // The second-part cell stays empty for a single part, while the sum and deviation
                // columns are still filled.
                cells.push_back(parts.paired() ? cell(parts.second, 6) : std::string());
                cells.push_back(cell(parts.total, 6));
                cells.push_back(percent(parts.deviationPercent));
            } else {
                cells.insert(cells.end(), 4, "");
            }
            // Capacitors and unusable inductors get a default Winding, which has no toroids and no
            // air coil. This leads to the branch below that writes seven empty cells.
            const Winding winding = capacitor || !usable ? Winding{} : inductorWinding(element.value, frequency);
            if (!winding.toroids.empty()) {
                const ToroidWinding& first = winding.toroids.front();
                cells.push_back(coreName(*first.core));
                cells.push_back(integerText(first.turns));
                // When not even the thinnest wire fits in one layer, the wire and wire-length
                // cells are left empty, but the turns are still shown.
                cells.push_back(first.fits() ? cell(first.wireMm, 3) : std::string());
                cells.push_back(first.fits() ? fixedText(first.wireLengthMm, 0, TrailingZeros::Trim) : std::string());
                // The coil-length column is only for air coils, so it stays empty for a toroid.
                cells.push_back("");
                cells.push_back(cell(first.achieved, 4));
                cells.push_back(percent(first.deviationPercent));
            } else if (winding.air) {
                cells.push_back("空芯 " + cell(winding.air->formerMm, 3) + " mm");
                cells.push_back(integerText(winding.air->turns));
                cells.push_back(cell(winding.air->wireMm, 3));
                cells.push_back(fixedText(winding.air->wireLengthMm, 0, TrailingZeros::Trim));
                cells.push_back(fixedText(winding.air->lengthMm, 1, TrailingZeros::Trim));
                // An air coil is taken to give the asked value, so its value cell repeats the
                // element's value and its deviation is written as "0".
                cells.push_back(cell(element.value, 4));
                cells.push_back("0");
            } else {
                cells.insert(cells.end(), 7, "");
            }
            // An index past the stress results gives NaN, which the cell lambda turns into an
            // empty cell.
            const double peak = i < stress.size() ? stress[i].peak : NAN;
            // A capacitor's peak is a voltage and an inductor's is a current, so each row fills
            // one of these two columns and leaves the other empty.
            cells.push_back(capacitor ? cell(peak, 3) : std::string());
            cells.push_back(capacitor ? std::string() : cell(peak, 3));
            // Cells are joined by tabs with none before the first, so no line ends in a trailing
            // tab.
            for (std::size_t c = 0; c < cells.size(); ++c) table.append(c ? "\t" : "").append(cells[c]);
            table.append("\n");
        }
    }
    return table;
}

}  // namespace tesmar
