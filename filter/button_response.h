// A section button's response as its tooltip shows it, without the window:
// the pass frequency and impedance it is computed at, the ladders drawn and
// their −3 dB points. The tooltip, the plots of docs/ and the tests share it.
#pragma once

#include "core/format.h"
#include "core/inputs.h"

#include "button_ladder.h"
#include "sections/controls.h"
#include "core/e_series.h"

#include <string>
#include <string_view>
#include <vector>

namespace tesmar {

// The span of a response: 0.1 f to 10 f, down to −60 dB.
inline constexpr double responseLowest = 0.1, responseHighest = 10;  // × f
inline constexpr double responseFloorDb = -60;
// Two responses that never part by more than this are drawn as one curve.
inline constexpr double sameCurveDb = 0.1;

// The pass frequency (MHz) and impedance (Ω) a response is computed at.
struct ResponseConditions {
    double passFrequency = 1;
    double impedance = 50;
    // True when both are the inputs, read as the Click reads them; false
    // for the normalised response (f = 1, the axis in multiples of f).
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

struct DrawnLadder {
    Ladder ladder;
    std::vector<LadderElement> elements;
    // The same ladder built with the nearest E12 parts.
    std::vector<LadderElement> builtE12;
    // The −3 dB points (MHz) between 0.1 f and 10 f, 0 where there is none:
    // exact, with E12 parts, with E24 parts.
    double cutoff;
    double cutoffE12;
    double cutoffE24;
    // False when this ladder's exact curve is the first ladder's (π that
    // does not part from T): then only its built curve is drawn.
    bool exactDrawn;
};

// The ladders a button's response shows: the one of an even order; T of an
// odd one, and π where it is drawn apart from T, exact or with E12 parts.
std::vector<DrawnLadder> drawnLadders(const Section& section, const SectionButton& button,
                                      const ResponseConditions& conditions);

// A frequency of `ratio` × f as the response gives it: MHz at the inputs
// ("9.99"), else in multiples of f ("0.999 f"; "f" for the axis's 1 f), to
// three significant digits: axis labels drop trailing zeros (1, 2.5),
// read-outs keep them (1.00).
std::string responseFrequencyText(double ratio, const ResponseConditions& conditions, TrailingZeros zeros);

// The response in words, one sentence per shown ladder, for a screen
// reader: the −3 dB point exact and with E12 parts, and |S21| at 0.5 f.
std::string responseDescription(const Section& section, const SectionButton& button,
                                const ResponseConditions& conditions);

}  // namespace tesmar
