// The words of a design: the families, the two kinds of element, the ladders,
// and the recipe of each section button as rows of result boxes.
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

// The recipe for one result box: box number n means TextN. k is 1/g, with g
// the element's value in the normalised low-pass prototype: turning the
// prototype into a high-pass ladder replaces each g by 1/g. Across the
// tables k runs from 0.44 to 16.9.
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

}  // namespace tesmar
