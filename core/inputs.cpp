#include "inputs.h"

#include "element.h"
#include "parse.h"

#include <cmath>
#include <string>

namespace tesmar {
namespace {

bool aboveOne(double value) { return value > 1 && std::isfinite(value); }

}  // namespace

Inputs readInputs(std::string_view frequencyText, std::string_view impedanceText)
{
    return {parseLeadingNumber(frequencyText), parseLeadingNumber(impedanceText)};
}

Inputs readInputs(const FormPort& form)
{
    // Text1 first, then Text2: the order of two arguments is unspecified.
    const std::string frequencyText = form.boxText(frequencyBox);
    return readInputs(frequencyText, form.boxText(impedanceBox));
}

bool inputsAccepted(const Inputs& inputs) { return aboveOne(inputs.passFrequency) && aboveOne(inputs.impedance); }

InputVerdict judgeInputs(const SectionDesign& design, const Inputs& inputs)
{
    InputVerdict verdict;
    verdict.frequencyRefused = !aboveOne(inputs.passFrequency);
    verdict.impedanceRefused = !aboveOne(inputs.impedance);
    if (verdict.frequencyRefused || verdict.impedanceRefused) return verdict;
    // A number too large for a double, or a value that leaves the double
    // range, is refused like any other out-of-range input.
    for (const DesignRow& row : design.rows)
        if (!std::isfinite(computeElement(row, inputs.passFrequency, inputs.impedance))) {
            verdict.valueOutOfRange = true;
            break;
        }
    return verdict;
}

}  // namespace tesmar
