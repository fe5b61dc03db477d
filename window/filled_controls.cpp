/*
 * Draws push buttons whose palettes are shared through one cache, after filling the background as
 * Filled does.
 */
#include "filled_controls.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <vector>

namespace tesmar {

QPalette sharedButtonPalette(const QPalette& palette)
{
    // Grows by one entry for each distinct palette and is searched in order; equal palettes end up
    // sharing one cached copy.
    static std::vector<QPalette> palettes;
    for (const QPalette& shared : palettes)
        if (shared == palette) return shared;
    palettes.push_back(palette);
    return palettes.back();
}

void SharedPaletteButton::paintEvent(QPaintEvent* event)
{
    QStylePainter painter(this);
    painter.fillRect(event->rect(), palette().brush(backgroundRole()));
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette = sharedButtonPalette(option.palette);
    painter.drawControl(QStyle::CE_PushButton, option);
}

}  // namespace tesmar
