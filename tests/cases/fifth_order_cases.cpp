/*
 * Holds the order-5 section's cases as one static object, with empty design and warning lists.
 */
#include "design_cases.h"

const SectionCases& fifthOrderCases()
{
    static const SectionCases cases{5, {}, {}};
    return cases;
}
