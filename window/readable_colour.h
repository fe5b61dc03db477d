// Caption colours that stay readable under any desktop colour scheme.
#pragma once

#include <QColor>

class QPalette;

namespace tesmar {

// The least contrast a caption keeps against its background.
inline constexpr double minimumCaptionContrast = 4.5;

// Contrast ratio of two colours by their relative luminance, 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// `preferred` where it keeps minimumCaptionContrast against `background`;
// else the colour of `palette` that contrasts most with it, if that one
// does; else black or white, whichever contrasts more.
QColor readableTextColour(const QColor& preferred, const QColor& background, const QPalette& palette);

}  // namespace tesmar
