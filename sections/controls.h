// The controls of a section as constant tables: places in twips, fonts in
// points, backgrounds by desktop colour role, and the section that ties a
// filter order's buttons, result boxes, pictures and labels together. The
// window builds its controls from these; the calculation needs none of it.
#pragma once

#include "core/design_types.h"

#include <span>
#include <string_view>

namespace tesmar {

// Left, Top, Width, Height in twips (15 twips are one pixel at 96 DPI).
struct Rect {
    int left;
    int top;
    int width;
    int height;
};

// A font that a control sets, in points; points == 0 means the window font.
struct FontSpec {
    double points = 0;
    bool bold = false;
};

inline constexpr FontSpec windowFontSpec{};

// The desktop colour roles that backgrounds are named by.
enum class ColourRole { HighlightedText, InactiveCaptionText, ThreeDLight, ButtonFace, Window };

struct LabelSpec {
    int number;  // LabelN
    std::string_view caption;
    Rect rect;
    FontSpec font = windowFontSpec;
    ColourRole background = ColourRole::HighlightedText;
};

struct TextBoxSpec {
    int number;  // TextN
    Rect rect;
    FontSpec font;
    ColourRole background = ColourRole::Window;
};

struct ButtonSpec {
    int number;  // CommandN
    std::string_view caption;
    Rect rect;
    FontSpec font = windowFontSpec;
};

// A picture control showing the capacitor or the inductor picture unscaled.
struct PictureSpec {
    int number;  // ImageN
    ElementKind picture;
    Rect rect;
};

struct ResultBox {
    TextBoxSpec control;
    ElementKind kind;
    Ladder ladder;
    int position;  // 1 is the leftmost element of its ladder
};

struct SectionButton {
    ButtonSpec control;
    Prototype prototype;
    SectionDesign design;
};

// One filter order's controls and designs.
struct Section {
    int order;
    LabelSpec orderLabel;
    std::span<const SectionButton> buttons;
    std::span<const ResultBox> resultBoxes;
    std::span<const PictureSpec> pictures;
    std::span<const LabelSpec> unitLabels;
};

}  // namespace tesmar
