// Order 6: one ladder of three series capacitors, each followed by a shunt inductor.
#include "sections.h"

namespace tesmar {
namespace {

using enum ElementKind;

// Along the ladder's six places the boxes run Text25, 28, 26, 29, 27, 30. Constant-K gives 1 at
// both ends and 0.5 inside.
constexpr DesignRow constantK[] = {
    {25, Capacitor, 1},
    {26, Capacitor, 0.5},
    {27, Capacitor, 0.5},
    {28, Inductor, 0.5},
    {29, Inductor, 0.5},
    {30, Inductor, 1},
};
// Along the ladder, the Butterworth values read about 1.93, 0.71, 0.52, 0.52, 0.71, 1.93,
// symmetric about the middle.
constexpr DesignRow butterworth[] = {
    {25, Capacitor, 1.93189},
    {26, Capacitor, 0.51763},
    {27, Capacitor, 0.70711},
    {28, Inductor, 0.70711},
    {29, Inductor, 0.51763},
    {30, Inductor, 1.93184},
};
// Bessel and Gaussian values instead grow from one end to the other; here they run from 0.44 at
// place 1 to 7.33 at place 6.
constexpr DesignRow bessel[] = {
    {25, Capacitor, 0.44159},
    {26, Capacitor, 1.24376},
    {27, Capacitor, 2.49881},
    {28, Inductor, 0.89876},
    {29, Inductor, 1.56456},
    {30, Inductor, 7.32643},
};
constexpr DesignRow gaussian[] = {
    {25, Capacitor, 0.44309},
    {26, Capacitor, 1.41843},
    {27, Capacitor, 3.28447},
    {28, Inductor, 1.0018},
    {29, Inductor, 1.99839},
    {30, Inductor, 9.74772},
};

// Only the Gaussian design gives its own frequency warning text.
constexpr SectionButton buttons[] = {
    {{17, "定Ｋ", {8400, 7560, 615, 255}}, Prototype::ConstantK, {constantK}},
    {{18, "バターワース", {9120, 7560, 1215, 255}}, Prototype::Butterworth, {butterworth}},
    {{19, "ベッセル", {10440, 7560, 855, 255}}, Prototype::Bessel, {bessel}},
    {{20, "ガウシャン", {11400, 7560, 975, 255}}, Prototype::Gaussian, {gaussian, "１ＭＨＺ以上再入力"}},
};

constexpr ResultBox resultBoxes[] = {
    {{25, {9000, 5400, 735, 270}, {11.25}}, Capacitor, Ladder::Single, 1},
    {{26, {10080, 5400, 735, 270}, {11.25}}, Capacitor, Ladder::Single, 3},
    {{27, {11160, 5400, 735, 270}, {11.25}}, Capacitor, Ladder::Single, 5},
    {{28, {9120, 6960, 735, 270}, {11.25}}, Inductor, Ladder::Single, 2},
    {{29, {10200, 6960, 615, 270}, {11.25}}, Inductor, Ladder::Single, 4},
    {{30, {11280, 6960, 615, 270}, {11.25}}, Inductor, Ladder::Single, 6},
};

// The capacitor pictures are numbered right to left (47 at 10680, 49 at 8760) and the inductors
// left to right. The rect alone places each picture.
constexpr PictureSpec pictures[] = {
    {47, Capacitor, {10680, 5640, 1320, 525}},
    {48, Capacitor, {9720, 5640, 1320, 525}},
    {49, Capacitor, {8760, 5640, 1320, 525}},
    {50, Inductor, {9600, 6000, 600, 1335}},
    {51, Inductor, {10560, 6000, 600, 1335}},
    {52, Inductor, {11640, 6000, 600, 1335}},
};

// The two labels differ in size: 11.25 for pF and 12 for μＨ.
constexpr LabelSpec unitLabels[] = {
    {28, "pF", {12000, 5520, 255, 255}, {11.25}},
    {29, "μＨ", {12000, 6960, 495, 255}, {12}},
};

}  // namespace

constexpr Section sixthOrderSection{
    6,
    {20, "６次", {8400, 6480, 615, 375}, {14.25, true}},
    buttons,
    resultBoxes,
    pictures,
    unitLabels,
};

}  // namespace tesmar
