// Order 7: a T ladder (capacitor at both ends) above a π ladder (inductor at both ends).
#include "sections.h"

namespace tesmar {
namespace {

using enum ElementKind;

// Capacitor rows 31–37 come before inductor rows 38–44, in the box order a click writes in.
// Constant-K gives 1 at the four ladder ends (Text31, Text34, Text41, Text44) and 0.5 elsewhere.
constexpr DesignRow constantK[] = {
    {31, Capacitor, 1},
    {32, Capacitor, 0.5},
    {33, Capacitor, 0.5},
    {34, Capacitor, 1},
    {35, Capacitor, 0.5},
    {36, Capacitor, 0.5},
    {37, Capacitor, 0.5},
    {38, Inductor, 0.5},
    {39, Inductor, 0.5},
    {40, Inductor, 0.5},
    {41, Inductor, 1},
    {42, Inductor, 0.5},
    {43, Inductor, 0.5},
    {44, Inductor, 1},
};
// By place, the T ladder reads 2.24698, 0.80193, 0.55495, 0.5, 0.55495, 0.80193, 2.24698, and the
// π ladder reads the same with the kinds swapped. At 10 MHz and 50 Ω, Text35 and Text37 both hold
// about 255.39 pF. Text35 shows 255.4 at the capacitor's one decimal.
constexpr DesignRow butterworth[] = {
    {31, Capacitor, 2.24698},
    {32, Capacitor, 0.55495},
    {33, Capacitor, 0.55495},
    {34, Capacitor, 2.24698},
    {35, Capacitor, 0.80193},
    {36, Capacitor, 0.5},
    {37, Capacitor, 0.80193, inductancePattern},  // same value as Text35, shown to two decimals
    {38, Inductor, 0.80193},
    {39, Inductor, 0.5},
    {40, Inductor, 0.80193},
    {41, Inductor, 2.24698},
    {42, Inductor, 0.55495},
    {43, Inductor, 0.55495},
    {44, Inductor, 2.24698},
};
// Bessel values rise along each ladder, from 0.44 at place 1 to 9.04 at place 7. The π capacitors
// repeat the T inductors. Text42's 1.15072 is a value of its own, given apart from Text32's
// 1.15071.
constexpr DesignRow bessel[] = {
    {31, Capacitor, 0.44132},
    {32, Capacitor, 1.15071},
    {33, Capacitor, 1.90515},
    {34, Capacitor, 9.04469},
    {35, Capacitor, 0.90484},
    {36, Capacitor, 1.42448},
    {37, Capacitor, 3.06853},
    {38, Inductor, 0.90484},
    {39, Inductor, 1.42448},
    {40, Inductor, 3.06853},
    {41, Inductor, 0.44132},
    {42, Inductor, 1.15072},
    {43, Inductor, 1.90515},
    {44, Inductor, 9.04469},
};
// Gaussian values rise the same way, reaching 12.00782 at both far ends, Text34 and Text44.
constexpr DesignRow gaussian[] = {
    {31, Capacitor, 0.4428},
    {32, Capacitor, 1.36376},
    {33, Capacitor, 2.46606},
    {34, Capacitor, 12.00782},
    {35, Capacitor, 0.99273},
    {36, Capacitor, 1.78379},
    {37, Capacitor, 4.04293},
    {38, Inductor, 0.99273},
    {39, Inductor, 1.78379},
    {40, Inductor, 4.04273},
    {41, Inductor, 0.4428},
    {42, Inductor, 1.36376},
    {43, Inductor, 2.46606},
    {44, Inductor, 12.00782},
};

// The row of buttons reads 定Ｋ, バターワース, ガウシャン, ベッセル: Command23 is the Gaussian
// button and Command24 the Bessel one.
constexpr SectionButton buttons[] = {
    {{21, "定Ｋ", {13560, 10080, 495, 255}}, Prototype::ConstantK, {constantK}},
    {{22, "バターワース", {14280, 10080, 1215, 255}}, Prototype::Butterworth, {butterworth}},
    {{23, "ガウシャン", {15600, 10080, 975, 255}}, Prototype::Gaussian, {gaussian}},
    {{24, "ベッセル", {16680, 10080, 855, 255}}, Prototype::Bessel, {bessel}},
};

// Capacitors take the odd places of the T ladder and the even places of the π ladder; inductors
// take the reverse. The four rows of boxes sit at tops 5520 and 7080 for T, and 7920 and 9600 for
// π.
constexpr ResultBox resultBoxes[] = {
    {{31, {13440, 5520, 735, 270}, {11.25}}, Capacitor, Ladder::T, 1},
    {{32, {14640, 5520, 735, 270}, {11.25}}, Capacitor, Ladder::T, 3},
    {{33, {15720, 5520, 735, 270}, {11.25}}, Capacitor, Ladder::T, 5},
    {{34, {16680, 5520, 735, 270}, {11.25}}, Capacitor, Ladder::T, 7},
    {{35, {14160, 7920, 735, 270}, {11.25}}, Capacitor, Ladder::Pi, 2},
    {{36, {15240, 7920, 735, 270}, {11.25}}, Capacitor, Ladder::Pi, 4},
    {{37, {16320, 7920, 735, 270}, {11.25}}, Capacitor, Ladder::Pi, 6},
    {{38, {13680, 7080, 735, 270}, {11.25}}, Inductor, Ladder::T, 2},
    {{39, {15120, 7080, 615, 270}, {11.25}}, Inductor, Ladder::T, 4},
    {{40, {16440, 7080, 735, 270}, {11.25}}, Inductor, Ladder::T, 6},
    {{41, {13680, 9600, 615, 270}, {11.25}}, Inductor, Ladder::Pi, 1},
    {{42, {14640, 9600, 615, 270}, {11.25}}, Inductor, Ladder::Pi, 3},
    {{43, {15720, 9600, 615, 270}, {11.25}}, Inductor, Ladder::Pi, 5},
    {{44, {16800, 9600, 615, 270}, {11.25}}, Inductor, Ladder::Pi, 7},
};

// There are fourteen pictures, one per element. The T ladder's capacitors are numbered 19, 21, 20,
// 46 from left to right, so array order says nothing about place; the rect alone places each
// picture.
constexpr PictureSpec pictures[] = {
    {16, Inductor, {14760, 8520, 600, 1335}},
    {17, Inductor, {15840, 8520, 600, 1335}},
    {18, Inductor, {16920, 8520, 600, 1335}},
    {19, Capacitor, {13200, 5760, 1320, 525}},
    {20, Capacitor, {15240, 5760, 1320, 525}},
    {21, Capacitor, {14280, 5760, 1320, 525}},
    {46, Capacitor, {16200, 5760, 1320, 525}},
    {54, Inductor, {14160, 6120, 600, 1335}},
    {55, Inductor, {15120, 6120, 600, 1335}},
    {56, Inductor, {16080, 6120, 600, 1335}},
    {57, Inductor, {13680, 8520, 600, 1335}},
    {58, Capacitor, {13920, 8160, 1320, 525}},
    {59, Capacitor, {15000, 8160, 1320, 525}},
    {60, Capacitor, {15960, 8160, 1320, 525}},
};

constexpr LabelSpec unitLabels[] = {
    {30, "pF", {17520, 5760, 255, 255}, {12}},
    {31, "μＨ", {17280, 7200, 495, 255}, {12}},
};

}  // namespace

// findSectionButton searches buttons only, so this heading's number 21 never meets Command21.
constexpr Section seventhOrderSection{
    7,
    {21, "７次", {13440, 7560, 615, 375}, {14.25, true}},
    buttons,
    resultBoxes,
    pictures,
    unitLabels,
};

}  // namespace tesmar
