#include "value_tooltip.h"

#include "core/e_series.h"
#include "core/parse.h"
#include "qt_text.h"
#include "whole_text.h"

#include <QLineEdit>
#include <QVariant>

namespace tesmar {
namespace {

// The text a Click wrote into a box and the value it computed for it.
struct WrittenValue {
    QString text;
    double value = 0;
};

constexpr char writtenValueProperty[] = "tesmarWrittenValue";

}  // namespace
}  // namespace tesmar

Q_DECLARE_METATYPE(tesmar::WrittenValue)

namespace tesmar {

void keepWrittenValue(QLineEdit& box, double value)
{
    box.setProperty(writtenValueProperty, QVariant::fromValue(WrittenValue{box.text(), value}));
}

QString valueTooltipText(const QLineEdit& box, ElementKind kind)
{
    const QString text = box.text();
    const auto written = box.property(writtenValueProperty).value<WrittenValue>();
    const double value = written.text == text ? written.value : parseLeadingNumber(text.toStdString());
    QString tip = qstr(standardPartsText(value, kind));
    // A text that not even the smallest size shows whole is read here in
    // full, as it stands in the box.
    if (!showsWholeText(box) && !tip.startsWith(text + QLatin1Char(' ')))
        tip = tip.isEmpty() ? text : text + QLatin1Char('\n') + tip;
    return tip;
}

}  // namespace tesmar
