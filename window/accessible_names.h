// Names that a screen reader speaks for the text boxes and buttons.
#pragma once

#include "sections/controls.h"

#include <QString>

namespace tesmar {

// For example "５次 T形 1番目 コンデンサ pF" or "２次 2番目 インダクタ μH".
QString resultBoxName(const Section& section, const ResultBox& box);

// The order and the caption, for example "４次 バターワース".
QString sectionButtonName(const Section& section, const SectionButton& button);

// What Text1 and Text2 hold, with their units.
inline constexpr std::string_view frequencyBoxName = "通過周波数 MHz";
inline constexpr std::string_view impedanceBoxName = "入出力インピーダンス Ω";

}  // namespace tesmar
