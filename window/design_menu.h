// The context menu of a section button: its design on the clipboard, as a
// SPICE netlist with the exact values or with the nearest E12 parts, or as a
// table of its element values. It reads the inputs as the Click reads them
// and writes no box; where the Click would refuse them, its items are
// disabled under the warnings that say why, and no warning box opens.
#pragma once

#include <QObject>

class QMenu;
class QPoint;

namespace tesmar {

class Form1;
struct Section;
struct SectionButton;

// One event filter on the form serves every section button: a button
// leaves the context menu event (right button, menu key) to its parent, so
// it reaches the form, and nothing is added per button at start-up.
class DesignMenus : public QObject {
public:
    explicit DesignMenus(Form1& form);

    // The menu as it last opened; null until it first opens.
    QMenu* menu() const { return menu_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void open(const Section& section, const SectionButton& button, const QPoint& at);

    Form1& form_;
    QMenu* menu_ = nullptr;
};

}  // namespace tesmar
