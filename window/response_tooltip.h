// What a design button's tooltip and accessible description say: its
// response as a plot and in words, at the inputs given. Only the text:
// DesignButton asks for it when Qt asks for either.
#pragma once

#include "core/inputs.h"

#include <QString>

class QImage;

namespace tesmar {

struct Section;
struct SectionButton;

// The rich text the tooltip shows: the plot as an inline PNG image.
QString responseTooltipText(const QImage& plot);

// The tooltip of the button at these inputs, its plot drawn at `scale`
// device pixels to the logical pixel (the screen's own, to show it sharp).
QString responseTooltip(const Section& section, const SectionButton& button, const Inputs& inputs, double scale);

// The response in words, for a screen reader.
QString responseDescriptionText(const Section& section, const SectionButton& button, const Inputs& inputs);

}  // namespace tesmar
