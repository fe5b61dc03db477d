/*
 * Picks caption colours by WCAG 2 contrast ratio. Each sRGB channel is made linear through a
 * Newton-method power, and luminances are compared in pairs. The preferred colour is kept if it
 * contrasts enough, else replaced by the palette's most contrasting opaque colour, else by black
 * or white.
 */
#include "readable_colour.h"

#include <QPalette>

#include <algorithm>

namespace tesmar {

double powerTwoPointFour(double x)
{
    const double square = x * x;
    double y = 1;
    // Newton's step for y⁵ = x² is y ← (4y + x²/y⁴)/5; from y = 1 it falls toward x^0.4.
    for (int step = 0; step < 40; ++step) y = (4 * y + square / (y * y * y * y)) / 5;
    return square * y;
}

namespace {

// An sRGB channel (0 to 1) to linear light, as WCAG 2 defines relative
// luminance.
double srgbToLinear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : powerTwoPointFour((channel + 0.055) / 1.055);
}

double luminance(const QColor& colour)
{
    return 0.2126 * srgbToLinear(colour.redF()) + 0.7152 * srgbToLinear(colour.greenF()) +
           0.0722 * srgbToLinear(colour.blueF());
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 added to both keeps the ratio finite against black: white on black gives 1.05/0.05
    // = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableTextColour(const QColor& preferred, const QColor& background, const QPalette& palette)
{
    if (contrastRatio(preferred, background) >= minimumCaptionContrast) return preferred;
    // A palette colour replaces the preferred one only by contrasting strictly more.
    QColor best = preferred;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        if (role == QPalette::NoRole) continue;
        const QColor candidate = palette.color(static_cast<QPalette::ColorRole>(role));
        if (candidate.alpha() != 255) continue;  // drawn over the background, not as itself
        if (contrastRatio(candidate, background) > contrastRatio(best, background)) best = candidate;
    }
    if (contrastRatio(best, background) >= minimumCaptionContrast) return best;
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    // On a tie, black wins.
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

}  // namespace tesmar
