// Texts that each section button must show, and its warnings.
#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

struct DesignCase {
    std::string_view text1;
    std::string_view text2;
    int command;
    // Every box the button writes, in ascending box order, with its text.
    std::vector<std::pair<int, std::string_view>> shown;
};

struct WarningCase {
    int command;
    std::string_view frequencyWarning;
    std::string_view impedanceWarning;
};

struct SectionCases {
    int order;
    std::vector<DesignCase> designs;
    std::vector<WarningCase> warnings;
};

const SectionCases& secondOrderCases();
const SectionCases& thirdOrderCases();
const SectionCases& fourthOrderCases();
const SectionCases& fifthOrderCases();
const SectionCases& sixthOrderCases();
const SectionCases& seventhOrderCases();
const SectionCases& eighthOrderCases();
const SectionCases& ninthOrderCases();

// Written by tests/cases/make_cases.py: every button at inputs that show
// each coefficient to its last digit, and at 10/50 and 1.5/600; and inputs
// next to a rounding boundary, where a slip in the arithmetic would show.
const std::vector<DesignCase>& fullPrecisionCases();
const std::vector<DesignCase>& everydayCases();
const std::vector<DesignCase>& boundaryCases();

inline const SectionCases* const allSectionCases[] = {
    &secondOrderCases(),
    &thirdOrderCases(),
    &fourthOrderCases(),
    &fifthOrderCases(),
    &sixthOrderCases(),
    &seventhOrderCases(),
    &eighthOrderCases(),
    &ninthOrderCases(),
};
