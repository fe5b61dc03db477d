#include "value_tooltip.h"

#include "core/e_series.h"
#include "qt_text.h"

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
    // setToolTip does nothing when the text is the same.
    box->setToolTip(qstr(standardPartsText(box->text().toStdString(), kind_)));
    return false;
}

}  // namespace tesmar
