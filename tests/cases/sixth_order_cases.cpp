/*
 * Holds the order-6 section's cases as one static object, with empty design and warning lists.
 */
#include "design_cases.h"

const SectionCases& sixthOrderCases()
{
    static const SectionCases cases{6, {}, {}};
    return cases;
}
