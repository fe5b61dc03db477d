// The picture of a section button's response: |S21| of the ladders it
// writes from 0.1 f to 10 f, with the −3 dB points marked.
#pragma once

#include "sections/button_response.h"

#include <QColor>
#include <QRect>

class QImage;

namespace tesmar {

inline constexpr int responsePlotWidth = 320;
inline constexpr int responsePlotHeight = 200;
// Where the curves go: 0.1 f at the left edge, 10 f at the right, 0 dB at
// the top, −60 dB at the bottom.
inline constexpr QRect responsePlotArea{36, 26, 262, 146};
// The −3 dB marker's colour, which nothing else in the plot uses.
inline constexpr QColor responseMarkerColour{0xc0, 0x00, 0x00};

// The column (from the image's left edge) at which a frequency of
// `ratio` × f lies; the marker line is drawn at its nearest whole pixel.
double responsePlotX(double ratio);

// The plot at the image's own pixel size, device pixel ratio 1.
QImage responsePlotImage(const Section& section, const SectionButton& button, const ResponseConditions& conditions);

}  // namespace tesmar
