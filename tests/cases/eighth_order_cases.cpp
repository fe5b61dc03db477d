/*
 * Holds the order-8 section's cases as one static object, with empty design and warning lists.
 */
#include "design_cases.h"

const SectionCases& eighthOrderCases()
{
    static const SectionCases cases{8, {}, {}};
    return cases;
}
