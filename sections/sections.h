// Every filter order's section, in order.
#pragma once

#include "sections/controls.h"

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

struct FoundButton {
    const Section* section = nullptr;
    const SectionButton* button = nullptr;
};

// The section button CommandN and its section; both null if there is none.
inline FoundButton findSectionButton(int command)
{
    for (const Section* section : allSections)
        for (const SectionButton& button : section->buttons)
            if (button.control.number == command) return {section, &button};
    return {};
}

}  // namespace tesmar
