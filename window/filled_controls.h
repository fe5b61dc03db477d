// Controls that paint their whole rectangle with their background colour
// themselves, and the push button that draws with the one palette object
// kept for its colours.
#pragma once

#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>

namespace tesmar {

// A control that fills its whole rectangle with its background colour before
// drawing itself, as autoFillBackground() would: opaque over the pictures
// and labels beneath it, to its corners. Qt counts an auto-filled control as
// opaque, and painting the window it takes each such control out of the
// region left for the controls beneath, one nested copy of that region per
// control; with a hundred and more controls side by side that costs more
// time and memory than the few pixels this paints twice where they overlap.
template <typename Control>
class Filled : public Control {
public:
    explicit Filled(QWidget* parent) : Control(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter(this).fillRect(event->rect(), this->palette().brush(this->backgroundRole()));
        Control::paintEvent(event);
    }
};

// One palette object for all the buttons that show the same colours. The
// style keeps each button face it draws in its pixmap cache, under the size,
// the state and the identity of the palette; every widget holds a palette
// object of its own, so without this no two buttons would share a face.
// Copies of a QPalette share its data and its cacheKey(), so a copy is
// returned: the list may grow while a caller still holds what it got.
QPalette sharedButtonPalette(const QPalette& palette);

// A filled push button that draws itself as QPushButton does, with the
// shared palette object of its colours.
class SharedPaletteButton : public QPushButton {
public:
    explicit SharedPaletteButton(QWidget* parent) : QPushButton(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tesmar
