// Order 3: a T ladder (capacitor, inductor, capacitor) above a π ladder
// (inductor, capacitor, inductor); one press fills both.
#include "sections.h"

namespace tesmar {
namespace {

using enum ElementKind;

constexpr DesignRow constantK[] = {
    {5, Capacitor, 1},
    {6, Capacitor, 1},
    {7, Capacitor, 0.5},
    {8, Inductor, 0.5},
    {9, Inductor, 1},
    {10, Inductor, 1},
};
// The same rows as 定Ｋ's, as given: 1, 0.5, 1 along each ladder is 1/g of
// the textbook third-order Butterworth prototype, g = 1, 2, 1
// (g_k = 2 sin((2k − 1)π/6)).
constexpr DesignRow butterworth[] = {
    {5, Capacitor, 1},
    {6, Capacitor, 1},
    {7, Capacitor, 0.5},
    {8, Inductor, 0.5},
    {9, Inductor, 1},
    {10, Inductor, 1},
};
// Text5's 0.45388 and Text9's 0.45384 are values of their own.
constexpr DesignRow bessel[] = {
    {5, Capacitor, 0.45388},
    {6, Capacitor, 2.96364},  // the far end, as Text10 of the π ladder
    {7, Capacitor, 1.03038},
    {8, Inductor, 1.03038},
    {9, Inductor, 0.45384},
    {10, Inductor, 2.96364},
};
constexpr DesignRow gaussian[] = {
    {5, Capacitor, 0.44918},
    {6, Capacitor, 3.81106},
    {7, Capacitor, 1.22451},
    {8, Inductor, 1.22451},
    {9, Inductor, 0.44918},  // the π ladder's ends are the T ladder's
    {10, Inductor, 3.81106},
};

constexpr SectionButton buttons[] = {
    {{5, "定Ｋ", {3960, 5280, 615, 255}}, Prototype::ConstantK, {constantK}},
    {{6, "バターワース", {4680, 5280, 1215, 255}}, Prototype::Butterworth, {butterworth}},
    {{7, "ベッセル", {6000, 5280, 975, 255}}, Prototype::Bessel, {bessel}},
    {{8, "ガウシャン", {7080, 5280, 975, 255}}, Prototype::Gaussian, {gaussian}},
};

constexpr ResultBox resultBoxes[] = {
    {{5, {4080, 2640, 735, 270}, {12}}, Capacitor, Ladder::T, 1},
    {{6, {5280, 2640, 735, 270}, {12}}, Capacitor, Ladder::T, 3},
    {{7, {6720, 3240, 735, 270}, {12}}, Capacitor, Ladder::Pi, 2},
    {{8, {4200, 3720, 735, 270}, {12}}, Inductor, Ladder::T, 2},
    {{9, {5520, 4800, 735, 270}, {12}}, Inductor, Ladder::Pi, 1},
    {{10, {6840, 4800, 735, 270}, {12}}, Inductor, Ladder::Pi, 3},
};

constexpr PictureSpec pictures[] = {
    {24, Capacitor, {3960, 2880, 1320, 525}},
    {25, Capacitor, {4920, 2880, 1320, 525}},
    {26, Inductor, {4800, 3240, 600, 1335}},
    {27, Capacitor, {6360, 3480, 1320, 525}},
    {28, Inductor, {6120, 3840, 600, 1335}},
    {29, Inductor, {7320, 3840, 600, 1335}},
};

// One unit label for each kind stands for every box of that kind.
constexpr LabelSpec unitLabels[] = {
    {16, "μＨ", {7680, 4920, 375, 255}, {9.75}},
    {17, "ｐＦ", {7560, 3240, 375, 255}, {11.25}},
};

}  // namespace

constexpr Section thirdOrderSection{
    3,
    {15, "３次", {3840, 4320, 615, 375}, {14.25, true}},
    buttons,
    resultBoxes,
    pictures,
    unitLabels,
};

}  // namespace tesmar
