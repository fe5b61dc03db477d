// The shared vocabulary of a design and of the controls that show it.
// Everything here is constant data, fixed when the program is built.
#pragma once

#include <span>
#include <string_view>

namespace tesmar {

enum class Prototype { ConstantK, Butterworth, Bessel, Gaussian };

// A series capacitor (pF) or a shunt inductor to ground (μH).
enum class ElementKind { Capacitor, Inductor };

// Single: the one ladder of an even order; T and Pi: the two of an odd order.
enum class Ladder { Single, T, Pi };

inline constexpr std::string_view capacitancePattern = "####.#";
inline constexpr std::string_view inductancePattern = "###.##";

constexpr std::string_view defaultPattern(ElementKind kind)
{
    return kind == ElementKind::Capacitor ? capacitancePattern : inductancePattern;
}

// The recipe for one result box: box number n means TextN.
struct DesignRow {
    int box;
    ElementKind kind;
    double k;
    std::string_view pattern = defaultPattern(kind);
};

inline constexpr std::string_view standardFrequencyWarning = "１ＭＨｚ以上再入力";
inline constexpr std::string_view standardImpedanceWarning = "１Ω以上再入力";

// What one section button does. Rows stand in ascending box order.
struct SectionDesign {
    std::span<const DesignRow> rows;
    std::string_view frequencyWarning = standardFrequencyWarning;
    std::string_view impedanceWarning = standardImpedanceWarning;
};

// ---- Controls -------------------------------------------------------------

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

inline constexpr FontSpec windowFont{};

// The desktop colour roles that backgrounds are named by.
enum class ColourRole { HighlightedText, InactiveCaptionText, ThreeDLight, ButtonFace, Window };

struct LabelSpec {
    int number;  // LabelN
    std::string_view caption;
    Rect rect;
    FontSpec font = windowFont;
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
    FontSpec font = windowFont;
};

// A picture control showing the capacitor or the inductor picture unscaled.
struct PictureSpec {
    int number;  // ImageN
    ElementKind picture;
    Rect rect;
};

struct ResultBox {
    TextBoxSpec box;
    ElementKind kind;
    Ladder ladder;
    int position;  // 1 is the leftmost element of its ladder
};

struct SectionButton {
    ButtonSpec button;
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
