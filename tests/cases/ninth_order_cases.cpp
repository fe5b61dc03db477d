/*
 * Holds the order-9 section's cases as one static object, with empty design and warning lists.
 */
#include "design_cases.h"

const SectionCases& ninthOrderCases()
{
    static const SectionCases cases{9, {}, {}};
    return cases;
}
