// Order 2: one series capacitor, then one shunt inductor.
#include "sections.h"

namespace tesmar {
namespace {

using enum ElementKind;

// Constant-K matches the core test's unit rows, so at 10 MHz and 50 Ω Text3 shows 318.5 pF and
// Text4 shows .8 μH.
constexpr DesignRow constantK[] = {{3, Capacitor, 1}, {4, Inductor, 1}};
constexpr DesignRow butterworth[] = {{3, Capacitor, 0.707108}, {4, Inductor, 0.707108}};
constexpr DesignRow bessel[] = {{3, Capacitor, 1.73761}, {4, Inductor, 0.46559}};

// Only the constant-K design names its own frequency warning here. This order has no Gaussian
// button, and its Command numbers run 1, 3, 4.
constexpr SectionButton buttons[] = {
    {{1, "定Ｋ", {720, 4680, 615, 255}}, Prototype::ConstantK, {constantK, "１Ｍｈｚ以上再入力"}},
    {{3, "バターワース", {1320, 4680, 1215, 255}}, Prototype::Butterworth, {butterworth}},
    {{4, "ベッセル", {2520, 4680, 855, 255}}, Prototype::Bessel, {bessel}},
};

constexpr ResultBox resultBoxes[] = {
    {{3, {1560, 2520, 735, 285}, {11.25}}, Capacitor, Ladder::Single, 1},
    {{4, {1800, 4080, 735, 270}, {12}}, Inductor, Ladder::Single, 2},
};

constexpr PictureSpec pictures[] = {
    {22, Capacitor, {1320, 2760, 1320, 525}},
    {23, Inductor, {2280, 3120, 600, 1335}},
};

constexpr LabelSpec unitLabels[] = {
    {13, "ｐＦ", {2280, 2640, 255, 255}},
    {14, "μＨ", {2640, 4200, 375, 255}},
};

}  // namespace

// findSectionButton searches buttons only, so the heading's number 12 never meets a Command
// number.
constexpr Section secondOrderSection{
    2,
    {12, "２次", {480, 3600, 615, 375}, {14.25, true}},
    buttons,
    resultBoxes,
    pictures,
    unitLabels,
};

}  // namespace tesmar
