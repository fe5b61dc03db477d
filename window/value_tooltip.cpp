#include "value_tooltip.h"

#include "core/e_series.h"
#include "qt_text.h"
#include "whole_text.h"

#include <QLineEdit>

namespace tesmar {

QString valueTooltipText(const QLineEdit& box, ElementKind kind)
{
    const QString text = box.text();
    QString tip = qstr(standardPartsText(text.toStdString(), kind));
    // A text that not even the smallest size shows whole is read here in
    // full, as it stands in the box.
    if (!showsWholeText(box) && !tip.startsWith(text + QLatin1Char(' ')))
        tip = tip.isEmpty() ? text : text + QLatin1Char('\n') + tip;
    return tip;
}

}  // namespace tesmar
