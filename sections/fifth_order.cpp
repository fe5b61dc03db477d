// Order 5: a T ladder of three capacitors and two inductors above a π ladder
// of three inductors and two capacitors; one press fills both.
#include "sections.h"

namespace tesmar {
namespace {

using enum ElementKind;

// Rows are {box, kind, k}, and result boxes place them: the T ladder reads boxes 15, 20, 16, 21,
// 17 and the π ladder 22, 18, 23, 19, 24. Here that gives T = C 1, L 0.5, C 0.5, L 0.5, C 1 and π
// = L 1, C 0.5, L 0.5, C 0.5, L 1, the same k sequence in the other kinds.
constexpr DesignRow constantK[] = {
    {15, Capacitor, 1},
    {16, Capacitor, 0.5},
    {17, Capacitor, 1},
    {18, Capacitor, 0.5},
    {19, Capacitor, 0.5},
    {20, Inductor, 0.5},
    {21, Inductor, 0.5},
    {22, Inductor, 1},
    {23, Inductor, 0.5},
    {24, Inductor, 1},
};
// 1.61804 is its own value, not 1 + 0.61803.
constexpr DesignRow butterworth[] = {
    {15, Capacitor, 1.61804},
    {16, Capacitor, 0.5},
    {17, Capacitor, 1.61804},
    {18, Capacitor, 0.61803},
    {19, Capacitor, 0.61803},
    {20, Inductor, 0.61803},
    {21, Inductor, 0.61803},
    {22, Inductor, 1.61804},
    {23, Inductor, 0.5},
    {24, Inductor, 1.61804},
};
// Near-equal pairs are distinct: 0.44282 / 0.44283, 5.7366 / 5.7369,
// 0.90006 / 0.900006, 1.97144 / 1.97145.
constexpr DesignRow bessel[] = {
    {15, Capacitor, 0.44282},
    {16, Capacitor, 1.24376},
    {17, Capacitor, 5.7366},
    {18, Capacitor, 0.90006},
    {19, Capacitor, 1.97144},
    {20, Inductor, 0.900006},
    {21, Inductor, 1.97145},
    {22, Inductor, 0.44283},
    {23, Inductor, 1.24376},
    {24, Inductor, 5.7369},
};
// 1.54182 (Text16) and 1.54194 (Text23) are distinct.
constexpr DesignRow gaussian[] = {
    {15, Capacitor, 0.44378},
    {16, Capacitor, 1.54182},
    {17, Capacitor, 7.62427},
    {18, Capacitor, 1.02228},  // as Text20 of the T ladder, not 0.50551
    {19, Capacitor, 2.56666},
    {20, Inductor, 1.02228},
    {21, Inductor, 2.56666},
    {22, Inductor, 0.44378},
    {23, Inductor, 1.54194},
    {24, Inductor, 7.62427},
};

// Only the constant K button adds text after its rows, standardFrequencyWarning and a second text
// of its own; the other three buttons carry their rows alone.
constexpr SectionButton buttons[] = {
    {{13, "定Ｋ", {13080, 4560, 615, 255}},
     Prototype::ConstantK,
     {constantK, standardFrequencyWarning, "１Ω以上再入力#"}},
    {{14, "バターワース", {13920, 4560, 1215, 255}}, Prototype::Butterworth, {butterworth}},
    {{15, "ベッセル", {15360, 4560, 855, 255}}, Prototype::Bessel, {bessel}},
    {{16, "ガウシャン", {16440, 4560, 1095, 255}}, Prototype::Gaussian, {gaussian}},
};

// Box 15 comes first and is on the T ladder, so sectionLadders gives T then π and the T curve is
// the one the π curve is compared with. Positions run 1 to 5 within each ladder, each used once.
constexpr ResultBox resultBoxes[] = {
    {{15, {12600, 1080, 615, 270}, {11.25}}, Capacitor, Ladder::T, 1},
    {{16, {13680, 1080, 615, 270}, {11.25}}, Capacitor, Ladder::T, 3},
    {{17, {14760, 1080, 615, 270}, {11.25}}, Capacitor, Ladder::T, 5},
    {{18, {15360, 2520, 735, 270}, {11.25}}, Capacitor, Ladder::Pi, 2},
    {{19, {16320, 2520, 735, 270}, {11.25}}, Capacitor, Ladder::Pi, 4},
    {{20, {12840, 2640, 735, 270}, {11.25}}, Inductor, Ladder::T, 2},
    {{21, {13920, 2640, 615, 270}, {11.25}}, Inductor, Ladder::T, 4},
    {{22, {14400, 4080, 735, 270}, {11.25}}, Inductor, Ladder::Pi, 1},
    {{23, {15480, 4080, 615, 270}, {11.25}}, Inductor, Ladder::Pi, 3},
    {{24, {16560, 4080, 615, 270}, {11.25}}, Inductor, Ladder::Pi, 5},
};

// Capacitor pictures are 1320 by 525 twips and inductor pictures 600 by 1335, whichever ladder
// they sit in.
constexpr PictureSpec pictures[] = {
    {34, Capacitor, {12360, 1320, 1320, 525}},
    {35, Capacitor, {13440, 1320, 1320, 525}},
    {36, Capacitor, {14400, 1320, 1320, 525}},
    {37, Inductor, {13320, 1680, 600, 1335}},
    {38, Inductor, {14280, 1680, 600, 1335}},
    {39, Capacitor, {15120, 2760, 1320, 525}},
    {40, Capacitor, {15960, 2760, 1320, 525}},
    {41, Inductor, {14880, 3120, 600, 1335}},
    {42, Inductor, {15840, 3120, 600, 1335}},
    {43, Inductor, {16920, 3120, 600, 1335}},
};

// One unit label for each kind stands for every box of that kind; this
// section writes "pF" in half-width letters.
constexpr LabelSpec unitLabels[] = {
    {26, "pF", {17280, 2640, 255, 255}, {12}},
    {27, "μＨ", {17400, 4200, 495, 255}, {12}},
};

}  // namespace

// Order 5's section, with order label 19 set at 14.25 point bold and its four buttons along one
// row at top 4560.
constexpr Section fifthOrderSection{
    5,
    {19, "５次", {12360, 3360, 615, 375}, {14.25, true}},
    buttons,
    resultBoxes,
    pictures,
    unitLabels,
};

}  // namespace tesmar
