// Order 9: a T ladder (capacitor at both ends) above a π ladder (inductor at both ends).
#include "sections.h"

namespace tesmar {
namespace {

using enum ElementKind;

// Capacitor rows 53–61 come before inductor rows 62–70, in box order, and a click writes the boxes
// in row order. Constant-K gives 1 at the four ladder ends (Text53, Text57, Text66, Text70) and
// 0.5 everywhere else.
constexpr DesignRow constantK[] = {
    {53, Capacitor, 1},
    {54, Capacitor, 0.5},
    {55, Capacitor, 0.5},
    {56, Capacitor, 0.5},
    {57, Capacitor, 1},
    {58, Capacitor, 0.5},
    {59, Capacitor, 0.5},
    {60, Capacitor, 0.5},
    {61, Capacitor, 0.5},
    {62, Inductor, 0.5},
    {63, Inductor, 0.5},
    {64, Inductor, 0.5},
    {65, Inductor, 0.5},
    {66, Inductor, 1},
    {67, Inductor, 0.5},
    {68, Inductor, 0.5},
    {69, Inductor, 0.5},
    {70, Inductor, 1},
};
// By place, the T ladder reads 2.87935, 1, 0.6527, 0.53208, 0.5, 0.53208, 0.6527, 1, 2.87935. The
// π ladder reads the same with the kinds swapped. At 10 MHz and 50 Ω, Text53 holds about 2.87935 ×
// 318.47 ≈ 917 pF.
constexpr DesignRow butterworth[] = {
    {53, Capacitor, 2.87935},
    {54, Capacitor, 0.6527},
    {55, Capacitor, 0.5},
    {56, Capacitor, 0.6527},
    {57, Capacitor, 2.87935},
    {58, Capacitor, 1},
    {59, Capacitor, 0.53208},
    {60, Capacitor, 0.53208},
    {61, Capacitor, 1},
    {62, Inductor, 1},
    {63, Inductor, 0.53208},
    {64, Inductor, 0.53208},
    {65, Inductor, 1},
    {66, Inductor, 2.87935},
    {67, Inductor, 0.6527},
    {68, Inductor, 0.5},
    {69, Inductor, 0.6527},
    {70, Inductor, 2.87935},
};
constexpr DesignRow bessel[] = {
    {53, Capacitor, 0.44152},
    {54, Capacitor, 1.15758},
    {55, Capacitor, 1.5858},
    {56, Capacitor, 2.65263},
    {57, Capacitor, 12.82577},
    {58, Capacitor, 0.92056},
    {59, Capacitor, 1.35001},
    {60, Capacitor, 1.95779},
    {61, Capacitor, 4.32366},
    {62, Inductor, 0.92056},
    {63, Inductor, 1.35001},
    {64, Inductor, 1.95779},
    {65, Inductor, 4.32366},
    {66, Inductor, 0.44154},
    {67, Inductor, 1.15757},
    {68, Inductor, 1.5858},
    {69, Inductor, 2.65263},
    {70, Inductor, 12.82577},
};
// Gaussian values rise the same way, up to 16.91103 at both far ends, Text57 and Text70.
constexpr DesignRow gaussian[] = {
    {53, Capacitor, 0.44262},
    {54, Capacitor, 1.32353},
    {55, Capacitor, 1.99015},
    {56, Capacitor, 3.4581},
    {57, Capacitor, 16.91103},
    {58, Capacitor, 0.98647},
    {59, Capacitor, 1.630281},
    {60, Capacitor, 2.51678},
    {61, Capacitor, 5.67907},
    {62, Inductor, 0.96426},
    {63, Inductor, 1.63028},
    {64, Inductor, 2.51678},
    {65, Inductor, 5.67907},
    {66, Inductor, 0.44262},
    {67, Inductor, 1.32353},
    {68, Inductor, 1.90485},
    {69, Inductor, 3.4581},
    {70, Inductor, 16.91103},
};

// findSectionButton takes the first button in any section whose Command number matches. Numbers
// 29–32 must therefore stay unused by every other section's buttons.
constexpr SectionButton buttons[] = {
    {{29, "定Ｋ", {1320, 10560, 975, 255}}, Prototype::ConstantK, {constantK}},
    {{30, "バターワース", {2400, 10560, 1215, 255}}, Prototype::Butterworth, {butterworth}},
    {{31, "ベッセル", {3720, 10560, 1095, 255}}, Prototype::Bessel, {bessel}},
    {{32, "ガウシャン", {4920, 10560, 1095, 255}}, Prototype::Gaussian, {gaussian}},
};

// In the T ladder, capacitors fill the odd places 1–9 and inductors the even ones; the π ladder is
// the reverse. The box rows sit at tops 6120 and 7680 for T, and 8400 and 9960 for π.
constexpr ResultBox resultBoxes[] = {
    {{53, {1920, 6120, 615, 270}, {11.25}}, Capacitor, Ladder::T, 1},
    {{54, {3000, 6120, 735, 270}, {11.25}}, Capacitor, Ladder::T, 3},
    {{55, {4080, 6120, 615, 270}, {11.25}}, Capacitor, Ladder::T, 5},
    {{56, {5040, 6120, 615, 270}, {11.25}}, Capacitor, Ladder::T, 7},
    {{57, {6000, 6120, 615, 270}, {11.25}}, Capacitor, Ladder::T, 9},
    {{58, {1920, 8400, 735, 270}, {11.25}}, Capacitor, Ladder::Pi, 2},
    {{59, {3000, 8400, 735, 270}, {11.25}}, Capacitor, Ladder::Pi, 4},
    {{60, {4080, 8400, 735, 270}, {11.25}}, Capacitor, Ladder::Pi, 6},
    {{61, {5040, 8400, 735, 270}, {11.25}}, Capacitor, Ladder::Pi, 8},
    {{62, {1800, 7680, 735, 270}, {11.25}}, Inductor, Ladder::T, 2},
    {{63, {3120, 7680, 615, 270}, {11.25}}, Inductor, Ladder::T, 4},
    {{64, {4080, 7680, 615, 270}, {11.25}}, Inductor, Ladder::T, 6},
    {{65, {5040, 7680, 615, 270}, {11.25}}, Inductor, Ladder::T, 8},
    {{66, {960, 9960, 615, 270}, {11.25}}, Inductor, Ladder::Pi, 1},
    {{67, {2160, 9960, 615, 270}, {11.25}}, Inductor, Ladder::Pi, 3},
    {{68, {3120, 9960, 615, 270}, {11.25}}, Inductor, Ladder::Pi, 5},
    {{69, {4200, 9960, 615, 270}, {11.25}}, Inductor, Ladder::Pi, 7},
    {{70, {5400, 9960, 615, 270}, {11.25}}, Inductor, Ladder::Pi, 9},
};

// There are eighteen pictures, one per element. Their numbers don't follow place: 8 is the π
// ladder's rightmost inductor and 11 the T ladder's leftmost capacitor. Only the rect places each
// picture.
constexpr PictureSpec pictures[] = {
    {1, Inductor, {3480, 6720, 600, 1335}},
    {2, Inductor, {4440, 6720, 600, 1335}},
    {3, Capacitor, {2640, 6360, 1320, 525}},
    {4, Capacitor, {3600, 6360, 1320, 525}},
    {5, Capacitor, {4560, 6360, 1320, 525}},
    {7, Inductor, {5400, 6720, 600, 1335}},
    {8, Inductor, {5760, 9000, 600, 1335}},
    {9, Inductor, {2400, 6720, 600, 1335}},
    {10, Capacitor, {5520, 6360, 1320, 525}},
    {11, Capacitor, {1680, 6360, 1320, 525}},
    {61, Inductor, {4560, 9000, 600, 1335}},
    {62, Inductor, {3480, 9000, 600, 1335}},
    {63, Inductor, {2520, 9000, 600, 1335}},
    {64, Inductor, {1320, 9000, 600, 1335}},
    {65, Capacitor, {1560, 8640, 1320, 525}},
    {66, Capacitor, {2640, 8640, 1320, 525}},
    {67, Capacitor, {3720, 8640, 1320, 525}},
    {68, Capacitor, {4680, 8640, 1320, 525}},
};

// Unlike in the second- and fourth-order sections, the picofarad label here is written in ASCII.
// Each label stands for every box of its kind.
constexpr LabelSpec unitLabels[] = {
    {34, "pF", {6720, 6240, 255, 255}, {12}},
    {35, "μＨ", {6120, 10080, 495, 255}, {12}},
};

}  // namespace

// The arrays are passed whole, so their lengths set the section's counts: four buttons, eighteen
// boxes, eighteen pictures and two labels.
constexpr Section ninthOrderSection{
    9,
    {23, "９次", {720, 7440, 615, 375}, {14.25, true}},
    buttons,
    resultBoxes,
    pictures,
    unitLabels,
};

}  // namespace tesmar
