// The picture of a section button's response: |S21| of the ladders it
// writes from 0.1 f to 10 f, exact and (at the typed inputs) built with E12
// parts, with the −3 dB points marked and (at the inputs) the spread of
// builds from ±5 % parts shaded around each exact curve; above the chart,
// the pass band from 0 to −3 dB on an expanded scale; below it, the −3 dB
// frequencies exact, with E12 and with E24 parts, the filter as built, and
// the legend.
#pragma once

#include "filter/button_response.h"

#include <QColor>
#include <QRect>

class QImage;

namespace tesmar {

inline constexpr int responsePlotWidth = 340;
inline constexpr int responseTextLineHeight = 15;
// The pass band: 0 dB at the top, −3 dB at the bottom (20 pixels to the dB).
inline constexpr QRect responsePassArea{40, 24, 262, 60};
inline constexpr double responsePassFloorDb = -3;
// The chart: 0 dB at the top, responseChartFloorDb at the bottom. Both span
// 0.1 f at the left edge to 10 f at the right.
inline constexpr QRect responseChartArea{40, 100, 262, 150};
// Where the legend begins, below the frequency labels and the units.
inline constexpr int responseLegendTop = 286;

// The builds from ±5 % parts whose least and most |S21| at each column
// bound the shading around an exact curve (randomBuilds, so the same
// inputs always shade the same).
inline constexpr int responseShadingBuilds = 500;

// A ladder's colour (T and the single ladder blue, π orange), its curves',
// its legend sample's and its exact −3 dB mark's; its E12 mark is lighter.
QColor responseLadderColour(Ladder ladder);
QColor responseBuiltMarkerColour(Ladder ladder);
// The shading of a ladder's spread: its colour, mostly transparent.
QColor responseSpreadColour(Ladder ladder);

// The column (from the image's left edge) at which a frequency of
// `ratio` × f lies; a mark is drawn at its nearest whole pixel.
double responsePlotX(double ratio);

// The plot, responsePlotWidth wide and as tall as its lines need, in
// logical pixels; drawn at `scale` device pixels to the logical pixel.
QImage responsePlotImage(const Section& section, const SectionButton& button, const ResponseConditions& conditions,
                         double scale = 1);

}  // namespace tesmar
