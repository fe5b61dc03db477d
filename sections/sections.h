// Every filter order's section, in order.
#pragma once

#include "core/types.h"

#include <array>

namespace tesmar {

extern const Section secondOrderSection;
extern const Section thirdOrderSection;
extern const Section fourthOrderSection;
extern const Section fifthOrderSection;
extern const Section sixthOrderSection;
extern const Section seventhOrderSection;
extern const Section eighthOrderSection;
extern const Section ninthOrderSection;

inline constexpr std::array allSections{
    &secondOrderSection,
    &thirdOrderSection,
    &fourthOrderSection,
    &fifthOrderSection,
    &sixthOrderSection,
    &seventhOrderSection,
    &eighthOrderSection,
    &ninthOrderSection,
};

}  // namespace tesmar
