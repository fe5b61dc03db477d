// Controls that paint their whole rectangle with their background colour
// themselves.
#pragma once

#include <QPaintEvent>
#include <QPainter>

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

}  // namespace tesmar
