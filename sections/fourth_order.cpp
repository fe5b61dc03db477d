// Order 4: capacitor, inductor, capacitor, inductor in one ladder. The
// constant-K button stands at the right end of the row, and the Butterworth
// button has a smaller font of its own.
#include "sections.h"

namespace tesmar {
namespace {

using enum ElementKind;

constexpr DesignRow constantK[] = {
    {11, Capacitor, 1},
    {12, Capacitor, 0.5},
    {13, Inductor, 0.5},
    {14, Inductor, 1},
};
constexpr DesignRow butterworth[] = {
    {11, Capacitor, 1.30655},
    {12, Capacitor, 0.54119},
    {13, Inductor, 0.54119},
    {14, Inductor, 1.30655},
};
constexpr DesignRow bessel[] = {
    {11, Capacitor, 0.44635},
    {12, Capacitor, 1.48693},
    {13, Inductor, 0.92462},
    {14, Inductor, 4.28418},
};
constexpr DesignRow gaussian[] = {
    {11, Capacitor, 0.44542},
    {12, Capacitor, 1.88599},
    {13, Inductor, 1.07286},
    {14, Inductor, 5.64439},  // the fourth-order Gaussian end, not 1.29589
};

// Neighbouring buttons overlap by 15 twips.
constexpr SectionButton buttons[] = {
    {{9, "バターワース", {8160, 3840, 1095, 255}, {8.25}}, Prototype::Butterworth, {butterworth}},
    {{10, "ベッセル", {9240, 3840, 855, 255}}, Prototype::Bessel, {bessel}},
    {{11, "ガウシャン", {10080, 3840, 975, 255}}, Prototype::Gaussian, {gaussian}},
    {{12, "定Ｋ", {11040, 3840, 495, 255}}, Prototype::ConstantK, {constantK}},
};

constexpr ResultBox resultBoxes[] = {
    {{11, {8880, 1800, 735, 270}, {11.25}}, Capacitor, Ladder::Single, 1},
    {{12, {9960, 1800, 735, 270}, {11.25}}, Capacitor, Ladder::Single, 3},
    {{13, {9000, 3360, 735, 270}, {11.25}}, Inductor, Ladder::Single, 2},
    {{14, {10080, 3360, 735, 270}, {11.25}}, Inductor, Ladder::Single, 4},
};

constexpr PictureSpec pictures[] = {
    {30, Capacitor, {8640, 2040, 1320, 525}},
    {31, Capacitor, {9600, 2040, 1320, 525}},
    {32, Inductor, {9480, 2400, 600, 1335}},
    {33, Inductor, {10560, 2400, 600, 1335}},
};

// One unit label for each kind stands for both boxes of that kind.
constexpr LabelSpec unitLabels[] = {
    {24, "ｐＦ", {10800, 1920, 255, 255}},
    {25, "μＨ", {10920, 3480, 375, 255}},
};

}  // namespace

constexpr Section fourthOrderSection{
    4,
    {18, "４次", {8280, 2760, 615, 375}, {14.25, true}},
    buttons,
    resultBoxes,
    pictures,
    unitLabels,
};

}  // namespace tesmar
