// Turns control tables into widgets placed in 96-DPI pixels.
#pragma once

#include "core/types.h"

#include <QRect>

class QFont;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tesmar {

class PictureControl;

inline constexpr int twipsPerPixel = 15;

QRect pixelRect(const Rect& twips);

// The family every control font names; mapped to an installed Japanese
// proportional gothic by installFontSubstitutes().
inline constexpr const char* controlFontFamily = "ＭＳ Ｐゴシック";

void installFontSubstitutes();
QFont windowFontFor();
QFont controlFont(const FontSpec& entry, const QFont& windowFont);

QLabel* buildLabel(const LabelSpec& entry, QWidget* parent);
QLineEdit* buildTextBox(const TextBoxSpec& entry, QWidget* parent);
QPushButton* buildButton(const ButtonSpec& entry, QWidget* parent);
PictureControl* buildPicture(const PictureSpec& entry, QWidget* parent);

}  // namespace tesmar
