// The controls of Form1 that belong to no section.
#pragma once

#include "sections/controls.h"

namespace tesmar {

// One twip is 1/1440 inch, so at 96 dpi (15 twips a pixel) the form is 1272 by 766 pixels.
inline constexpr int formWidthTwips = 19080;
inline constexpr int formHeightTwips = 11490;

// Entries carry their own label numbers, so the array's order does not follow them (4 comes after
// 11). Labels 5 and 9 lead with ideographic spaces (U+3000), which push their text right within
// the box.
inline constexpr LabelSpec windowLabels[] = {
    {1, "定Ｋ、バターワース、ガウシャンHPF", {6720, 120, 8655, 615}, {27.75, true}, ColourRole::ButtonFace},
    {2, "通過周波数", {600, 360, 1575, 375}, {14.25}, ColourRole::HighlightedText},
    {3, "Ｚｉｎ、out", {2400, 360, 1095, 375}, {14.25}, ColourRole::HighlightedText},
    {10, "ＭＨｚ", {1800, 840, 615, 255}, {12}, ColourRole::HighlightedText},
    {11, "Ω", {3360, 840, 375, 375}, {14.25}, ColourRole::HighlightedText},
    {4, "半角小数字を入力", {3840, 840, 1455, 255}, windowFontSpec, ColourRole::ButtonFace},
    {5, "\u3000定Ｋ", {1200, 1200, 495, 255}, windowFontSpec, ColourRole::ButtonFace},
    {6, "バターワース", {1800, 1200, 1095, 255}, windowFontSpec, ColourRole::ButtonFace},
    {7, "ベッセル", {3000, 1200, 735, 255}, windowFontSpec, ColourRole::ButtonFace},
    {8, "ガウシャン", {3840, 1200, 855, 255}, windowFontSpec, ColourRole::ButtonFace},
    {9,
     "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000各ボタンを選択",
     {1200, 1560, 3495, 255},
     windowFontSpec,
     ColourRole::ThreeDLight},
};

// Text1: pass frequency in MHz; Text2: input and output impedance in Ω.
inline constexpr TextBoxSpec inputBoxes[] = {
    {1, {600, 720, 1095, 375}, {14.25}, ColourRole::InactiveCaptionText},
    {2, {2400, 720, 975, 375}, {14.25}, ColourRole::InactiveCaptionText},
};

// The quit button is numbered 2 and labelled おわり.
inline constexpr ButtonSpec quitButton{2, "おわり", {5040, 1440, 1095, 375}};

}  // namespace tesmar
