#include "result_box_edit.h"

#include "core/format.h"
#include "fonts.h"
#include "qt_text.h"
#include "tooltip_key.h"
#include "whole_text.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QToolTip>

namespace tesmar {

ResultBoxEdit::ResultBoxEdit(ElementKind kind, int number, QWidget* parent)
    : Filled<QLineEdit>(parent), kind_(kind), number_(number)
{}

void ResultBoxEdit::writeClick(std::string_view text, const ClickWrite& click)
{
    setText(qstr(text));
    clickText_ = this->text();
    click_ = click;
    setCursorPosition(0);
    fitRoom_ = -1;  // no last fit to go by: the value may be new where the text is not
    refresh();
}

const ClickWrite* ResultBoxEdit::click() const { return click_ && clickText_ == text() ? &*click_ : nullptr; }

void ResultBoxEdit::refresh()
{
    if (ownPixelSize_ == 0) ownPixelSize_ = font().pixelSize();
    const QString text = this->text();
    const int room = textRoom(*this);
    const bool withBuildLines = QAccessible::isActive();
    if (text == fitText_ && room == fitRoom_ && font().pixelSize() == fitPixelSize_ &&
        withBuildLines == fitWithBuildLines_)
        return;
    const int size = fittedPixelSize(font(), text, ownPixelSize_, room);
    if (size != font().pixelSize()) {
        QFont fitted = font();
        fitted.setPixelSize(size);
        setFont(fitted);
    }
    fitText_ = text;
    fitRoom_ = room;
    fitPixelSize_ = size;
    fitWithBuildLines_ = withBuildLines;
    // The tooltip, from the box as it now shows its text. An empty box that
    // has none costs nothing more.
    if (text.isEmpty() && toolTip().isEmpty()) return;
    // setToolTip does nothing when the text is the same. The lines on
    // building the element take a sweep of its ladder: they are worked out
    // when the tooltip shows, and kept in the description only while a
    // screen reader listens.
    setToolTip(tooltipText(withBuildLines));
}

QString ResultBoxEdit::tooltipText(bool withBuildLines) const
{
    return elidedTooltip(
        valueTooltipText({text(), kind_, click(), showsWholeText(*this), withBuildLines ? number_ : 0}));
}

void ResultBoxEdit::showTooltip()
{
    const QPoint at = rect().center();
    QHelpEvent help(QEvent::ToolTip, at, mapToGlobal(at));
    QApplication::sendEvent(this, &help);
}

bool ResultBoxEdit::event(QEvent* event)
{
    if (event->type() == QEvent::Paint || event->type() == QEvent::ToolTip) refresh();
    if (event->type() == QEvent::ToolTip && click()) {
        // In the window's own face, whose Latin letters and kana are one
        // font: in the default face a line that mixes them can be drawn in
        // the fallback face's wider Latin letters, wider than the tooltip
        // was measured, and lose its end.
        const QString markup = QStringLiteral("<p style=\"white-space:pre; font-family:'%1'\">%2</p>")
                                   .arg(windowFont().family(), tooltipText(true).toHtmlEscaped());
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), markup, this);
        return true;
    }
    return Filled<QLineEdit>::event(event);
}

void ResultBoxEdit::keyPressEvent(QKeyEvent* event)
{
    if (isShowTooltipPress(*event)) return event->accept();
    Filled<QLineEdit>::keyPressEvent(event);
}

void ResultBoxEdit::keyReleaseEvent(QKeyEvent* event)
{
    if (isShowTooltipRelease(*event)) {
        event->accept();
        return showTooltip();
    }
    Filled<QLineEdit>::keyReleaseEvent(event);
}

// Qt's own menu, as QLineEdit opens it, and after its items one that copies
// the value the Click computed, in full and in the box's unit: what the
// tooltip tells, not the rounded text.
void ResultBoxEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    QAction* copy = menu->addAction(QStringLiteral("計算値をコピー"));
    if (const ClickWrite* written = click())
        connect(copy, &QAction::triggered, menu, [value = qstr(shortestText(written->value))] {
            QGuiApplication::clipboard()->setText(value);
        });
    else copy->setEnabled(false);
    menu->popup(event->globalPos());
}

}  // namespace tesmar
