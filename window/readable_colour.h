// Caption colours that stay readable under any desktop colour scheme.
#pragma once

#include <QColor>

class QPalette;

namespace tesmar {

// The least contrast a caption keeps against its background.
inline constexpr double minimumCaptionContrast = 4.5;

// x^2.4 for x in (0, 1], by plain arithmetic: x² times y = x^0.4, the root of
// y⁵ = x², which Newton's method reaches from above. A call into libm's pow
// (or exp and log) here costs the window a quarter of a megabyte at start.
// Within a few units in the last place from x = 1e-8 up; below that, forty
// steps from 1 fall short of the root. A colour channel gives x ≥ 0.0905.
double powerTwoPointFour(double x);

// Contrast ratio of two colours by their relative luminance, 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// `preferred` where it keeps minimumCaptionContrast against `background`;
// else the colour of `palette` that contrasts most with it, if that one
// does; else black or white, whichever contrasts more.
QColor readableTextColour(const QColor& preferred, const QColor& background, const QPalette& palette);

}  // namespace tesmar
