/*
 * Implements WindowButton's Enter handling and painting. Each paint passes the button's style
 * palette through sharedButtonPalette, whose list lives for the whole program and is shared by
 * every button.
 */
#include "window_button.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <vector>

namespace tesmar {

QPalette sharedButtonPalette(const QPalette& palette)
{
    // Grows by one entry for each palette not equal to any stored one, and never shrinks; equal
    // colours get back the first stored copy.
    static std::vector<QPalette> palettes;
    for (const QPalette& shared : palettes)
        if (shared == palette) return shared;
    palettes.push_back(palette);
    return palettes.back();
}

WindowButton::WindowButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
}

void WindowButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Any other key, or Enter with Ctrl, Shift or Alt, goes to QPushButton unchanged.
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return QPushButton::keyPressEvent(event);
    // Accepted even when repeating, so a held Enter does not reach the parent either.
    if (!event->isAutoRepeat()) click();
    event->accept();
}

void WindowButton::paintEvent(QPaintEvent* event)
{
    QStylePainter painter(this);
    // The background is filled first because the style's button face may not cover the whole
    // rectangle.
    painter.fillRect(event->rect(), palette().brush(backgroundRole()));
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette = sharedButtonPalette(option.palette);
    painter.drawControl(QStyle::CE_PushButton, option);
}

}  // namespace tesmar
