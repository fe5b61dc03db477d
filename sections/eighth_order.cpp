// Order 8: one ladder of four series capacitors, each followed by a shunt inductor.
#include "sections.h"

namespace tesmar {
namespace {

using enum ElementKind;

// Rows are {box, kind, k}; the box number finds the result box that places the row. Read by
// position, constant K runs C 1, L 0.5, C 0.5, L 0.5, C 0.5, L 0.5, C 0.5, L 1.
constexpr DesignRow constantK[] = {
    {45, Capacitor, 1},
    {46, Capacitor, 0.5},
    {47, Capacitor, 0.5},
    {48, Capacitor, 0.5},
    {49, Inductor, 0.5},
    {50, Inductor, 0.5},
    {51, Inductor, 0.5},
    {52, Inductor, 1},
};
constexpr DesignRow butterworth[] = {
    {45, Capacitor, 2.56291},
    {46, Capacitor, 0.61372},
    {47, Capacitor, 0.50979},
    {48, Capacitor, 0.89999},
    {49, Inductor, 0.89997},
    {50, Inductor, 0.50979},
    {51, Inductor, 0.60134},
    {52, Inductor, 2.56291},
};
// By position the k values rise from 0.44138 at the left end to 10.8808 at the right.
constexpr DesignRow bessel[] = {
    {45, Capacitor, 0.44138},
    {46, Capacitor, 1.15008},
    {47, Capacitor, 1.68471},
    {48, Capacitor, 3.67767},
    {49, Inductor, 0.912776},
    {50, Inductor, 1.36938},
    {51, Inductor, 2.26797},
    {52, Inductor, 10.8808},  // not 1.08808: the point in its place
};
// As in the Bessel table, k rises along the ladder, here from 0.44267 to 14.39656.
constexpr DesignRow gaussian[] = {
    {45, Capacitor, 0.44267},
    {46, Capacitor, 1.33715},
    {47, Capacitor, 2.14667},
    {48, Capacitor, 4.84184},
    {49, Inductor, 0.98851},
    {50, Inductor, 1.68281},
    {51, Inductor, 2.95192},
    {52, Inductor, 14.39656},
};

// Only the constant K design carries no text after its rows; the other three each carry their own,
// spelled differently and kept as written.
constexpr SectionButton buttons[] = {
    {{25, "定Ｋ", {8160, 10560, 615, 255}}, Prototype::ConstantK, {constantK}},
    {{26, "バターワース", {9000, 10560, 1215, 255}}, Prototype::Butterworth, {butterworth, "１ＭＨＺ以上再入力"}},
    {{27, "ベッセル", {10320, 10560, 855, 255}}, Prototype::Bessel, {bessel, "１Ｍｚ以上再入力"}},
    {{28, "ガウシャン", {11400, 10560, 1095, 255}}, Prototype::Gaussian, {gaussian, "１Ｍｈｚ以上再入力"}},
};

// Capacitors take the odd positions and inductors the even ones, so the one ladder alternates
// starting with a capacitor; with a single Ladder value, drawnLadders draws one curve.
constexpr ResultBox resultBoxes[] = {
    {{45, {8520, 8400, 735, 270}, {11.25}}, Capacitor, Ladder::Single, 1},
    {{46, {9480, 8400, 735, 270}, {11.25}}, Capacitor, Ladder::Single, 3},
    {{47, {10440, 8400, 735, 270}, {11.25}}, Capacitor, Ladder::Single, 5},
    {{48, {11520, 8400, 735, 270}, {11.25}}, Capacitor, Ladder::Single, 7},
    {{49, {8640, 10080, 735, 270}, {11.25}}, Inductor, Ladder::Single, 2},
    {{50, {9720, 10080, 615, 270}, {11.25}}, Inductor, Ladder::Single, 4},
    {{51, {10680, 10080, 615, 270}, {11.25}}, Inductor, Ladder::Single, 6},
    {{52, {11760, 10080, 615, 270}, {11.25}}, Inductor, Ladder::Single, 8},
};

constexpr PictureSpec pictures[] = {
    {6, Capacitor, {10200, 8760, 1320, 525}},
    {12, Capacitor, {8280, 8760, 1320, 525}},
    {13, Capacitor, {9240, 8760, 1320, 525}},
    {14, Inductor, {9120, 9120, 600, 1335}},
    {15, Inductor, {10080, 9120, 600, 1335}},
    {44, Capacitor, {11160, 8760, 1320, 525}},
    {45, Inductor, {11040, 9120, 600, 1335}},
    {53, Inductor, {12120, 9120, 600, 1335}},
};

constexpr LabelSpec unitLabels[] = {
    {32, "ｐＦ", {12360, 8520, 375, 375}, {12}},
    {33, "μＨ", {12480, 10200, 495, 255}, {12}},
};

}  // namespace

// Order 8's section, its order label 22 set at 14.25 point bold.
constexpr Section eighthOrderSection{
    8,
    {22, "８次", {7800, 9600, 615, 375}, {14.25, true}},
    buttons,
    resultBoxes,
    pictures,
    unitLabels,
};

}  // namespace tesmar
