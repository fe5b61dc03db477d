#include "design_cases.h"

const SectionCases& thirdOrderCases()
{
    static const SectionCases cases{3, {}, {}};
    return cases;
}
