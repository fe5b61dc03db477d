// The context menu of a design button: its design on the clipboard, as a
// SPICE netlist with the exact values or with the nearest E12 parts, or as a
// table of its element values. It reads the inputs as the Click reads them
// and writes no box. A heading names what it copies; where the Click would
// refuse the inputs, lines under it say why and the items are disabled; no
// warning box opens.
#pragma once

#include "core/inputs.h"

#include <QMenu>

namespace tesmar {

struct Section;
struct SectionButton;

// The menu's lines to read, as opposed to its items: the heading and the
// reasons. Each names a design button, its section and the inputs, or one
// reason the Click refuses them.
QStringList designMenuLines(const Section& section, const SectionButton& button, const Inputs& inputs);

class DesignMenu : public QMenu {
public:
    explicit DesignMenu(QWidget* parent);

    // Empties the menu and fills it for the button at the inputs.
    void fill(const Section& section, const SectionButton& button, const Inputs& inputs);

protected:
    // The lines are disabled actions: nothing to choose, and read by a screen
    // reader as the menu's own items are (a QWidgetAction's label is not).
    // They are drawn in the enabled text colour: text to read, not an item
    // that cannot be chosen now.
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
};

}  // namespace tesmar
