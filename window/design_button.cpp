#include "design_button.h"

#include "core/inputs.h"
#include "design_menu.h"
#include "response_tooltip.h"
#include "tooltip_key.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

namespace tesmar {
namespace {

// A design button as Qt's own QAccessibleButton presents a push button, its
// description the response, worked out only when a screen reader reads it.
// Of QAccessibleButton (qtbase, src/widgets/accessible/simplewidgets.cpp)
// only what a design button needs is copied: the pressed state and the press
// action. Its name needs no fallback (every design button has an accessible
// name), and it is never the default button, nor checkable.
class DesignButtonAccessible : public QAccessibleWidget {
public:
    explicit DesignButtonAccessible(DesignButton* button) : QAccessibleWidget(button, QAccessible::Button)
    {
        addControllingSignal(QStringLiteral("clicked()"));
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description) return button()->responseDescription();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (button()->isDown()) state.pressed = true;
        return state;
    }
    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        if (!widget()->isEnabled()) return;
        if (action == pressAction()) button()->animateClick();
        else QAccessibleWidget::doAction(action);
    }

private:
    DesignButton* button() const { return static_cast<DesignButton*>(widget()); }
};

QAccessibleInterface* designButtonAccessible(const QString&, QObject* object)
{
    auto* button = qobject_cast<DesignButton*>(object);
    return button ? new DesignButtonAccessible(button) : nullptr;
}

}  // namespace

DesignButton::DesignButton(const Section& section, const SectionButton& button, const FormPort& inputs, QWidget* parent)
    : WindowButton(parent), section_(section), button_(button), inputs_(inputs)
{
    static const bool installed = [] {
        QAccessible::installFactory(designButtonAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    // With a screen reader listening, Qt may have asked for this button's
    // interface while it was only a QWidget being made, and been given a
    // plain one: drop it, so that the next question gets the design button's.
    if (QAccessible::isActive())
        if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(this);
            made && !dynamic_cast<DesignButtonAccessible*>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

QString DesignButton::responseDescription() const
{
    return responseDescriptionText(section_, button_, readInputs(inputs_));
}

void DesignButton::openMenu(const QPoint& at)
{
    if (!menu_) {
        // Beside the other controls, in the window's font (a menu, a window
        // of its own, takes no font from its parent).
        menu_ = new DesignMenu(parentWidget());
        menu_->setFont(parentWidget()->font());
    }
    menu_->fill(section_, button_, readInputs(inputs_));
    menu_->popup(at);
}

void DesignButton::showTooltip()
{
    const QPoint at = rect().center();
    QHelpEvent help(QEvent::ToolTip, at, mapToGlobal(at));
    QApplication::sendEvent(this, &help);
}

bool DesignButton::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip) return WindowButton::event(event);
    // At the screen's own pixel density, so that a scaled screen shows it sharp.
    const QString tip = responseTooltip(section_, button_, readInputs(inputs_), devicePixelRatioF());
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
    return true;
}

void DesignButton::keyPressEvent(QKeyEvent* event)
{
    if (isShowTooltipPress(*event)) return event->accept();
    // Shift+F10 opens the menu as the menu key does, as on other desktops.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        event->accept();
        return openMenu(mapToGlobal(rect().center()));
    }
    WindowButton::keyPressEvent(event);
}

void DesignButton::keyReleaseEvent(QKeyEvent* event)
{
    if (isShowTooltipRelease(*event)) {
        event->accept();
        return showTooltip();
    }
    WindowButton::keyReleaseEvent(event);
}

// The right button over the button, or the menu key while it has the focus
// (Qt sends that at the button's middle).
void DesignButton::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    openMenu(event->globalPos());
}

}  // namespace tesmar
