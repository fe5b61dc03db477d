// The full focus and stacking orders of the window, by control name.
#pragma once

#include <span>

namespace tesmar {

enum class ControlKind { Text, Command, Label, Image };

// Controls first..last of one kind; descending where first > last.
struct ControlRun {
    ControlKind kind;
    int first;
    int last;
};

// The name of a control: Text1, Command2, Label3, Image4.
constexpr const char* controlPrefix(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Text: return "Text";
    case ControlKind::Command: return "Command";
    case ControlKind::Label: return "Label";
    case ControlKind::Image: return "Image";
    }
    return "";
}

// Calls visit(kind, number) for every control of the runs, in order.
template <typename Visit>
constexpr void forEachControl(std::span<const ControlRun> runs, Visit visit)
{
    for (const ControlRun& run : runs) {
        const int step = run.first <= run.last ? 1 : -1;
        for (int n = run.first;; n += step) {
            visit(run.kind, n);
            if (n == run.last) break;
        }
    }
}

// Tab order, wrapping at both ends. Labels and pictures take no focus.
inline constexpr ControlRun focusOrder[] = {
    {ControlKind::Text, 1, 2},
    {ControlKind::Command, 1, 1},
    {ControlKind::Text, 3, 3},
    {ControlKind::Command, 2, 4},
    {ControlKind::Text, 4, 10},
    {ControlKind::Command, 5, 8},
    {ControlKind::Text, 11, 14},
    {ControlKind::Command, 9, 12},
    {ControlKind::Text, 15, 24},
    {ControlKind::Command, 13, 16},
    {ControlKind::Text, 25, 30},
    {ControlKind::Command, 17, 20},
    {ControlKind::Text, 31, 44},
    {ControlKind::Command, 21, 24},
    {ControlKind::Text, 45, 52},
    {ControlKind::Command, 25, 28},
    {ControlKind::Text, 53, 70},
    {ControlKind::Command, 29, 32},
};

// Labels and pictures from the top of the stack down. Every text box and
// button lies above all of them, later ones in the focus order on top.
inline constexpr ControlRun labelAndPictureStackTopDown[] = {
    {ControlKind::Label, 35, 12},
    {ControlKind::Image, 68, 22},
    {ControlKind::Label, 11, 2},
    {ControlKind::Image, 21, 10},
    {ControlKind::Image, 8, 7},
    {ControlKind::Image, 2, 1},
    {ControlKind::Image, 9, 9},
    {ControlKind::Image, 6, 3},
    {ControlKind::Label, 1, 1},
};

}  // namespace tesmar
