// Turns control tables into widgets placed in 96-DPI pixels.
#pragma once

#include "sections/controls.h"

#include <QPalette>
#include <QRect>

class QFont;
class QLabel;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;

namespace tesmar {

class PictureControl;

inline constexpr int twipsPerPixel = 15;

QRect pixelRect(const Rect& twips);

// The family the window's fonts are written for; installFontSubstitutes()
// maps it to an installed Japanese proportional gothic.
inline constexpr const char* writtenFontFamily = "ＭＳ Ｐゴシック";

void installFontSubstitutes();
// The family every control font names: writtenFontFamily where it is
// installed, else the first installed of its substitutes. Resolved once, on
// first use, which also installs the substitutes.
const QString& controlFontFamily();
QFont windowFontFor();
QFont controlFont(const FontSpec& entry, const QFont& windowFont);

// The one palette object kept for these colours: equal palettes give copies
// of the same object, with the same cacheKey().
QPalette sharedButtonPalette(const QPalette& palette);

QLabel* buildLabel(const LabelSpec& entry, QWidget* parent);
QLineEdit* buildTextBox(const TextBoxSpec& entry, QWidget* parent);
QPushButton* buildButton(const ButtonSpec& entry, QWidget* parent);
PictureControl* buildPicture(const PictureSpec& entry, QWidget* parent);

}  // namespace tesmar
