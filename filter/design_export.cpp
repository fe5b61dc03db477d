#include "design_export.h"

#include "button_ladder.h"
#include "core/e_series.h"
#include "core/element.h"
#include "core/format.h"

#include <cmath>
#include <optional>

namespace tesmar {
namespace {

// d.ddde-18: for magnitudes that no SI prefix or plain decimal suits.
std::string scientificText(const SignificantDigits& number)
{
    std::string text = number.negative ? "-" : "";
    text += number.digits[0];
    if (number.digits.size() > 1) text.append(".").append(number.digits, 1);
    return text.append("e").append(integerText(number.exponent));
}

// The digits with `whole` of them before the point.
std::string withPoint(std::string digits, int whole)
{
    if (static_cast<int>(digits.size()) < whole) digits.append(static_cast<std::size_t>(whole) - digits.size(), '0');
    const auto split = static_cast<std::size_t>(whole);
    if (digits.size() == split) return digits;
    return digits.substr(0, split) + "." + digits.substr(split);
}

// Plain decimal text, "0.49183" or "515.287".
std::string decimalText(double value, int significant)
{
    const std::optional<SignificantDigits> number = significantDigits(value, significant);
    if (!number) return {};
    if (number->exponent > 15 || number->exponent < -15) return scientificText(*number);
    std::string text = number->negative ? "-" : "";
    if (number->exponent >= 0) return text + withPoint(number->digits, number->exponent + 1);
    return text.append("0.").append(static_cast<std::size_t>(-number->exponent - 1), '0').append(number->digits);
}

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

std::string orderName(int order)
{
    const int last = order % 10;
    const bool teen = order % 100 / 10 == 1;
    const std::string_view suffix = teen ? "th" : last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    return integerText(order).append(suffix);
}

// A value far enough inside the double range that its series value is too.
bool hasSeriesValue(double value) { return value >= 1e-290 && value <= 1e290; }

int unitExponent(ElementKind kind) { return kind == ElementKind::Capacitor ? -12 : -6; }  // pF, μH
std::string_view unitText(ElementKind kind) { return kind == ElementKind::Capacitor ? " pF" : " μH"; }

struct BuiltLadder {
    Ladder ladder;
    std::vector<LadderElement> elements;
};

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
bool appendLadder(std::string& deck, const BuiltLadder& built, double impedance, NetlistParts parts)
{
    const std::string letter = built.ladder == Ladder::T ? "T" : built.ladder == Ladder::Pi ? "P" : "";
    const std::string node = built.ladder == Ladder::T ? "t_" : built.ladder == Ladder::Pi ? "p_" : "";
    int capacitors = 0;
    for (const LadderElement& element : built.elements) capacitors += element.kind == ElementKind::Capacitor;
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
        if (!(value > 0) || !std::isfinite(value)) return false;
        if (parts == NetlistParts::E12) {
            if (!hasSeriesValue(value)) return false;
            value = nearestSeriesValue(value, ESeries::E12).value;
        }
        const bool capacitor = element.kind == ElementKind::Capacitor;
        deck.append(capacitor ? "C" : "L").append(letter).append(integerText(static_cast<int>(i) + 1)).append(" ");
        deck.append(nodeName(at)).append(" ");
        if (capacitor) deck.append(nodeName(++at));
        else deck.append("0");
        deck.append(" ").append(spiceNumber(value, unitExponent(element.kind))).append("\n");
    }
    deck.append("RL").append(letter).append(" ").append(nodeName(at)).append(" 0 ").append(ohms).append("\n");
    return true;
}

}  // namespace

std::vector<std::string_view> refusedInputWarnings(const SectionDesign& design, const Inputs& inputs)
{
    const InputVerdict verdict = judgeInputs(design, inputs);
    std::vector<std::string_view> warnings;
    if (verdict.frequencyRefused || verdict.valueOutOfRange) warnings.push_back(design.frequencyWarning);
    if (verdict.impedanceRefused || verdict.valueOutOfRange) warnings.push_back(design.impedanceWarning);
    return warnings;
}

std::string spiceNumber(double value, int unitExponent, int digits)
{
    std::optional<SignificantDigits> number = significantDigits(value, digits);
    if (!number) return {};
    if (number->digits == "0") return "0";
    number->exponent += unitExponent;
    // The SI prefix of the power of three at or below the number.
    const int exponent = number->exponent;
    const int group = exponent >= 0 ? exponent / 3 * 3 : -((-exponent + 2) / 3) * 3;
    constexpr std::string_view prefixes[] = {"f", "p", "n", "u", "m", "", "k", "meg", "g", "t"};  // 10^-15 to 10^12
    if (group < -15 || group > 12) return scientificText(*number);
    std::string text = number->negative ? "-" : "";
    return text.append(withPoint(number->digits, exponent - group + 1))
        .append(prefixes[static_cast<std::size_t>((group + 15) / 3)]);
}

std::string spiceNetlist(const Section& section, const SectionButton& button, double frequency, double impedance,
                         NetlistParts parts)
{
    const std::vector<BuiltLadder> ladders = laddersOf(section, button, frequency, impedance);
    const bool both = ladders.size() > 1;
    const std::string ohms = shortestText(impedance);

    // The first line of a deck is its title.
    std::string deck = "Tesmar: " + orderName(section.order) + "-order ";
    deck.append(familyName(button.prototype)).append(" LC high-pass");
    if (both) deck.append(", T and pi ladders");
    deck.append(", ").append(shortestText(frequency)).append(" MHz, ").append(ohms).append(" ohm");
    if (parts == NetlistParts::E12) deck.append(", E12 parts");
    deck.append("\n");
    if (parts == NetlistParts::E12) deck += "* every part the nearest E12 value (IEC 60063) on a log scale\n";
    deck.append("* between ").append(ohms).append(" ohm source and load; the source is AC 2, so that ");
    deck.append(both ? "v(t_out) and v(p_out) are" : "v(out) is").append(" S21\n");

    for (const BuiltLadder& built : ladders)
        if (!appendLadder(deck, built, impedance, parts)) return {};

    // 0.1 f to 10 f in Hz, f in MHz: the typed digits, the exponent moved.
    deck.append(".ac dec 100 ").append(spiceNumber(frequency, 5, 0)).append(" ");
    deck.append(spiceNumber(frequency, 7, 0)).append("\n");
    deck.append(both ? ".print ac vdb(t_out) vdb(p_out)\n" : ".print ac vdb(out)\n");
    return deck.append(".end\n");
}

std::string elementTable(const Section& section, const SectionButton& button, double frequency, double impedance)
{
    std::string table = "位置\t素子\t値\tE12\tE24\n";
    for (const BuiltLadder& built : laddersOf(section, button, frequency, impedance)) {
        const std::string_view ladder = built.ladder == Ladder::T ? "T" : built.ladder == Ladder::Pi ? "π" : "";
        for (std::size_t i = 0; i < built.elements.size(); ++i) {
            const LadderElement& element = built.elements[i];
            const std::string_view unit = unitText(element.kind);
            table.append(ladder).append(integerText(static_cast<int>(i) + 1)).append("\t");
            table.append(element.kind == ElementKind::Capacitor ? "コンデンサ" : "インダクタ").append("\t");
            table.append(decimalText(element.value, 6)).append(unit);
            for (ESeries series : {ESeries::E12, ESeries::E24}) {
                table.append("\t");
                if (hasSeriesValue(element.value))
                    table.append(seriesValueText(nearestSeriesValue(element.value, series))).append(unit);
            }
            table.append("\n");
        }
    }
    return table;
}

}  // namespace tesmar
