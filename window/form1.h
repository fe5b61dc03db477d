// The one window: input area, legend, title, quit button and every section.
#pragma once

#include "core/click.h"
#include "control_order.h"
#include "value_tooltip.h"

#include <QWidget>

#include <map>
#include <utility>

class QLineEdit;

namespace tesmar {

class DesignButton;
class ResultBoxEdit;

class Form1 : public QWidget, public FormPort {
public:
    Form1();

    // The control of that kind and number, or nullptr.
    QWidget* control(ControlKind kind, int number) const;

    std::string boxText(int box) const override;
    void setBoxText(int box, std::string_view text, double value) override;
    void showWarning(std::string_view message) override;

    // A design button's Click: runSectionDesign, each box it writes told
    // which button wrote it at which inputs.
    void click(const DesignButton& button);

private:
    void add(ControlKind kind, int number, QWidget* widget);
    void applyFocusOrder();
    void applyStackingOrder();

    std::map<std::pair<ControlKind, int>, QWidget*> controls_;
    std::map<int, QLineEdit*> textBoxes_;
    std::map<int, ResultBoxEdit*> resultBoxes_;
    // The Click under way: what setBoxText tells each box it writes.
    ClickWrite click_;
};

}  // namespace tesmar
