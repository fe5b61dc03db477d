/*
 * Holds the order-4 section's cases as one static object, with empty design and warning lists.
 */
#include "design_cases.h"

const SectionCases& fourthOrderCases()
{
    static const SectionCases cases{4, {}, {}};
    return cases;
}
