// The picture of a section button's response: |S21| of the ladders it
// writes from 0.1 f to 10 f, exact and built with E12 parts, with the −3 dB
// points marked, and below it their frequencies exact, with E12 and with E24
// parts.
#pragma once

#include "filter/button_response.h"

#include <QColor>
#include <QRect>

class QImage;

namespace tesmar {

inline constexpr int responsePlotWidth = 320;
// The chart's height; a line per shown ladder and the legend's go below.
inline constexpr int responseChartHeight = 200;
inline constexpr int responseTextLineHeight = 15;
// Where the curves go: 0.1 f at the left edge, 10 f at the right, 0 dB at
// the top, −60 dB at the bottom.
inline constexpr QRect responsePlotArea{36, 26, 262, 146};
// The −3 dB markers' colours, which nothing else in the plot uses: of the
// exact ladders, from the top of the plot down to −30 dB, and of the ladders
// built with E12 parts, from −30 dB to the bottom.
inline constexpr QColor responseMarkerColour{0xc0, 0x00, 0x00};
inline constexpr QColor responseBuiltMarkerColour{0xff, 0x70, 0x70};

// The column (from the image's left edge) at which a frequency of
// `ratio` × f lies; the marker line is drawn at its nearest whole pixel.
double responsePlotX(double ratio);

// The plot, responsePlotWidth wide and as tall as its lines need, in
// logical pixels; drawn at `scale` device pixels to the logical pixel.
QImage responsePlotImage(const Section& section, const SectionButton& button, const ResponseConditions& conditions,
                         double scale = 1);

}  // namespace tesmar
