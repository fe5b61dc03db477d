#include "click.h"

#include "element.h"
#include "format.h"
#include "parse.h"

#include <cmath>
#include <vector>

namespace tesmar {

bool inputsAccepted(double passFrequency, double impedance)
{
    return passFrequency > 1 && impedance > 1 && std::isfinite(passFrequency) && std::isfinite(impedance);
}

void runSectionDesign(const SectionDesign& design, FormPort& form)
{
    const double passFrequency = parseLeadingNumber(form.boxText(frequencyBox));
    const double impedance = parseLeadingNumber(form.boxText(impedanceBox));

    // A number too large for a double, or a value that leaves the double
    // range, is refused like any other out-of-range input.
    bool valid = inputsAccepted(passFrequency, impedance);
    std::vector<double> values;
    if (valid) {
        values.reserve(design.rows.size());
        for (const DesignRow& row : design.rows) {
            values.push_back(computeElement(row, passFrequency, impedance));
            valid = valid && std::isfinite(values.back());
        }
    }
    if (!valid) {
        form.showWarning(design.frequencyWarning);
        form.showWarning(design.impedanceWarning);
        return;
    }
    for (std::size_t i = 0; i < values.size(); ++i)
        form.setBoxText(design.rows[i].box, formatPattern(values[i], design.rows[i].pattern), values[i]);
}

}  // namespace tesmar
