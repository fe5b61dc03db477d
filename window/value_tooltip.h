// A result box's tooltip: its value with the unit and the nearest E12 and
// E24 values, led by the box's whole text where no font size shows it
// whole. Its accessible description is the tooltip, so it reads the same.
#pragma once

#include "core/design_types.h"

#include <QObject>

class QLineEdit;

namespace tesmar {

// Keeps the tooltip of each added box of one kind in step with its text:
// one event filter for all of them, no connection or record per box (a
// connection costs a few hundred bytes a box at start-up). It brings the
// tooltip up to date whenever a box paints (every written or typed text is
// painted) and when Qt asks for the tooltip; an empty box costs one look at
// its text.
class ValueTooltips : public QObject {
public:
    ValueTooltips(ElementKind kind, QObject* parent);
    void add(QLineEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ElementKind kind_;
};

}  // namespace tesmar
