/*
 * Holds the order-7 section's cases as one static object, with empty design and warning lists.
 */
#include "design_cases.h"

const SectionCases& seventhOrderCases()
{
    static const SectionCases cases{7, {}, {}};
    return cases;
}
