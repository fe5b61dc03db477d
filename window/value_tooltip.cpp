#include "value_tooltip.h"

#include "core/e_series.h"
#include "qt_text.h"
#include "whole_text.h"

#include <QEvent>
#include <QLineEdit>

namespace tesmar {

ValueTooltips::ValueTooltips(ElementKind kind, QObject* parent) : QObject(parent), kind_(kind) {}

void ValueTooltips::add(QLineEdit* box) { box->installEventFilter(this); }

bool ValueTooltips::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint && event->type() != QEvent::ToolTip) return false;
    auto* box = static_cast<QLineEdit*>(watched);
    if (box->text().isEmpty() && box->toolTip().isEmpty()) return false;
    QString tip = qstr(standardPartsText(box->text().toStdString(), kind_));
    // A text that not even the smallest size shows whole is read here in
    // full, as it stands in the box.
    const QString text = box->text();
    if (!showsWholeText(*box) && !tip.startsWith(text + QLatin1Char(' ')))
        tip = tip.isEmpty() ? text : text + QLatin1Char('\n') + tip;
    // setToolTip does nothing when the text is the same.
    box->setToolTip(tip);
    return false;
}

}  // namespace tesmar
