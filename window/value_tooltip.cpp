#include "value_tooltip.h"

#include "core/e_series.h"
#include "qt_text.h"

#include <QLineEdit>

namespace tesmar {

void keepValueTooltip(QLineEdit* box, ElementKind kind)
{
    // Nothing is worked out before a box holds a text; then a few
    // microseconds for each text written or typed.
    QObject::connect(box, &QLineEdit::textChanged, box, [box, kind](const QString& text) {
        box->setToolTip(qstr(standardPartsText(text.toStdString(), kind)));
    });
}

}  // namespace tesmar
