#include "design_cases.h"

const SectionCases& thirdOrderCases()
{
    static const SectionCases cases{
        3,
        {
            // Mended table (texts from make_cases.py); with the slip: Text9 .4, Text10 .4.
            {"10", "50", 5, {{5, "318.5"}, {6, "318.5"}, {7, "159.2"}, {8, ".4"}, {9, ".8"}, {10, ".8"}}},
            // Mended table (texts from make_cases.py); with the slip: Text10 .4.
            {"10", "50", 6, {{5, "318.5"}, {6, "318.5"}, {7, "159.2"}, {8, ".4"}, {9, ".8"}, {10, ".8"}}},
            // Mended table (texts from make_cases.py); with the slip: Text6 144.5.
            {"10", "50", 7, {{5, "144.5"}, {6, "943.8"}, {7, "328.1"}, {8, ".82"}, {9, ".36"}, {10, "2.36"}}},
            // Text7: 389.97 rounds to 390.0 and shows "390.".
            // Mended table (texts from make_cases.py); with the slip: Text9 .85, Text10 4.49.
            {"10", "50", 8, {{5, "143.1"}, {6, "1213.7"}, {7, "390."}, {8, ".97"}, {9, ".36"}, {10, "3.03"}}},
            // Mended table (texts from make_cases.py); with the slip: Text6 80.3.
            {"1.5", "600", 7, {{5, "80.3"}, {6, "524.4"}, {7, "182.3"}, {8, "65.63"}, {9, "28.91"}, {10, "188.77"}}},
            // Mended table (texts from make_cases.py); with the slip: Text9 68.34, Text10 359.52.
            {"1.5", "600", 8, {{5, "79.5"}, {6, "674.3"}, {7, "216.7"}, {8, "77.99"}, {9, "28.61"}, {10, "242.74"}}},
        },
        {
            {5, "１ＭＨｚ以上再入力", "１Ω以上再入力"},
            {6, "１ＭＨｚ以上再入力", "１Ω以上再入力"},
            {7, "１ＭＨｚ以上再入力", "１Ω以上再入力"},
            {8, "１ＭＨｚ以上再入力", "１Ω以上再入力"},
        },
    };
    return cases;
}
