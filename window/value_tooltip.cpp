#include "value_tooltip.h"

#include "core/e_series.h"
#include "core/parse.h"
#include "filter/build_text.h"
#include "qt_text.h"

namespace tesmar {

QString valueTooltipText(const ResultBoxContent& box)
{
    const double value = box.click ? box.click->value : parseLeadingNumber(box.text.toStdString());
    QString tip = qstr(standardPartsText(value, box.kind));
    // A text that not even the smallest size shows whole is read here in
    // full, as it stands in the box.
    if (!box.shownWhole && !tip.startsWith(box.text + QLatin1Char(' ')))
        tip = tip.isEmpty() ? box.text : box.text + QLatin1Char('\n') + tip;
    if (box.click && box.buildLinesOf != 0)
        for (const std::string& line :
             elementBuildLines(*box.click->section, *box.click->button, box.click->inputs, box.buildLinesOf))
            tip += QLatin1Char('\n') + qstr(line);
    return tip;
}

}  // namespace tesmar
