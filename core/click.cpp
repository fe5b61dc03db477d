/*
 * Runs one section button's design against the form through FormPort: the inputs are read and
 * judged, all the values are computed into a vector, and then each is written to its box in its
 * pattern.
 */
#include "click.h"

#include "element.h"
#include "format.h"
#include "inputs.h"

#include <vector>

namespace tesmar {

void runSectionDesign(const SectionDesign& design, FormPort& form)
{
    const Inputs inputs = readInputs(form);
    if (!judgeInputs(design, inputs).accepted()) {
        form.showWarning(design.frequencyWarning);
        form.showWarning(design.impedanceWarning);
        return;
    }
    std::vector<double> values;
    values.reserve(design.rows.size());
    for (const DesignRow& row : design.rows)
        values.push_back(computeElement(row, inputs.passFrequency, inputs.impedance));
    // Index i pairs each value with the row it was computed from, since values follow the rows in
    // order.
    for (std::size_t i = 0; i < values.size(); ++i)
        form.setBoxText(design.rows[i].box, formatPattern(values[i], design.rows[i].pattern), values[i]);
}

}  // namespace tesmar
