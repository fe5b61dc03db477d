// A section button's response as its tooltip shows it, without the window:
// the pass frequency and impedance it is computed at, the ladders drawn and
// their −3 dB points. The tooltip, the plots of docs/ and the tests share it.
#pragma once

#include "core/format.h"
#include "core/inputs.h"

#include "as_built.h"
#include "button_ladder.h"
#include "sections/controls.h"
#include "core/e_series.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tesmar {

// The span of a response: 0.1 f to 10 f.
inline constexpr double responseLowest = 0.1, responseHighest = 10;  // × f
// Below this loss two curves count as one for the same-curve rule; the
// plots of docs/ end here too.
inline constexpr double responseFloorDb = -60;
// Two responses that never part by more than this are drawn as one curve.
inline constexpr double sameCurveDb = 0.1;

// The pass frequency (MHz) and impedance (Ω) a response is computed at.
struct ResponseConditions {
    double passFrequency = 1;
    double impedance = 50;
    // True when both are the inputs, read as the Click reads them; false
    // for the normalised response (the axis in multiples of f).
    bool fromInputBoxes = false;
};

// The inputs when the Click would take them and the cascade can answer at
// them; otherwise the normalised conditions.
ResponseConditions responseConditions(const Inputs& inputs);

// The largest difference (dB) of two ladders' responses over 241 points
// spread evenly on a log scale from 0.1 f to 10 f, counting only the points
// where either lies above the floor.
double largestDifferenceDb(const std::vector<LadderElement>& a, const std::vector<LadderElement>& b,
                           double passFrequency, double impedance);

// Whether the second ladder of an odd order (π) is drawn apart from the
// first (T): only where they part by more than sameCurveDb.
bool drawnApart(const std::vector<LadderElement>& first, const std::vector<LadderElement>& second, double passFrequency,
                double impedance);

// A ladder with every part replaced by its nearest value of a series, as
// a result box's tooltip names it.
std::vector<LadderElement> builtWith(const std::vector<LadderElement>& ladder, ESeries series);

// A ladder with every part its nearest value of a series, and its −3 dB
// point (MHz) between 0.1 f and 10 f, 0 where there is none.
struct BuiltLadder {
    std::vector<LadderElement> elements;
    double cutoff = 0;
};

struct DrawnLadder {
    Ladder ladder;
    std::vector<LadderElement> elements;
    // The exact ladder's −3 dB point (MHz) between 0.1 f and 10 f, 0 where
    // there is none.
    double cutoff;
    // False when this ladder's exact curve is the first ladder's (π that
    // does not part from T): then only its built curve is drawn.
    bool exactDrawn;
    // Only at the typed inputs: a standard part's error depends on f × Z,
    // so it is no property of the design in multiples of f. Built with E12
    // parts (drawn) and with E24 parts (read out).
    std::optional<BuiltLadder> e12, e24;
};

// The ladders a button's response shows: the one of an even order; T of an
// odd one, and π where it is drawn apart from T, exact or (at the inputs)
// with E12 parts.
std::vector<DrawnLadder> drawnLadders(const Section& section, const SectionButton& button,
                                      const ResponseConditions& conditions);

// The heading's conditions: "7 MHz · 50 Ω" at the inputs; otherwise a
// reminder that the frequencies are multiples of f, naming none.
std::string responseConditionsText(const ResponseConditions& conditions);

// What stands in for the E12 and E24 figures while the inputs are not valid.
inline constexpr std::string_view builtPartsNeedInputs = "E12・E24 部品の値は周波数とインピーダンスを入れると表示";

// The lowest dB a response's chart shows: the next multiple of 20 dB below
// the deepest loss at 0.1 f of the curves drawn, never above −60 dB.
double responseChartFloorDb(const std::vector<DrawnLadder>& ladders, const ResponseConditions& conditions);

// A frequency of `ratio` × f as the response gives it: MHz at the inputs
// ("9.99"), else in multiples of f ("0.999 f"; "f" for the axis's 1 f), to
// three significant digits: axis labels drop trailing zeros (1, 2.5),
// read-outs keep them (1.00).
std::string responseFrequencyText(double ratio, const ResponseConditions& conditions, TrailingZeros zeros);

// A ladder's line in the plot's legend: its name where there are two, and
// its −3 dB points exact and (at the inputs) with E12 and E24 parts:
// "T  −3 dB: 7.00 MHz · E12 6.55 · E24 7.11", "−3 dB: 0.999 f".
std::string responseLegendLine(const DrawnLadder& ladder, bool named, const ResponseConditions& conditions);

// Each drawn ladder as built (asBuiltLadder), in the order of `ladders`;
// none without inputs, like the E12 and E24 figures.
std::vector<AsBuilt> drawnAsBuilt(const Section& section, const SectionButton& button,
                                  const std::vector<DrawnLadder>& ladders, const ResponseConditions& conditions);

// The two legend lines under a ladder's responseLegendLine for it as built:
// its −3 dB point and the 5–95 % range of it over builds from parts within
// ±5 %, then its loss at f and the frequency from which the loss stays
// within 0.5 dB: "組立 −3 dB: 6.99 MHz · ±5 % 部品 6.77〜7.22",
// "7 MHz で −3.0 dB · 0.5 dB 以内は 8.64 MHz から".
std::vector<std::string> responseAsBuiltLines(const AsBuilt& built, const ResponseConditions& conditions);

// The response in words, one sentence per shown ladder, for a screen
// reader: the −3 dB point exact and (at the inputs) with E12 parts, and
// |S21| at 0.5 f, rounded to a whole dB; frequencies in MHz at the inputs,
// else in multiples of f and followed by builtPartsNeedInputs. At the
// inputs, then, each shown ladder as built: its −3 dB point, the 5–95 %
// range of it with ±5 % parts, its loss at f and the frequency from which
// the loss stays within 0.5 dB.
std::string responseDescription(const Section& section, const SectionButton& button,
                                const ResponseConditions& conditions);

}  // namespace tesmar
