// Turns control tables into widgets placed in 96-DPI pixels, with their
// fonts, their backgrounds from the desktop palette by colour role, and
// captions condensed where the substitute face sets them too wide.
#pragma once

#include "sections/controls.h"

#include <QRect>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tesmar {

class PictureControl;

inline constexpr int twipsPerPixel = 15;

QRect pixelRect(const Rect& twips);

QLabel* buildLabel(const LabelSpec& entry, QWidget* parent);
QLineEdit* buildTextBox(const TextBoxSpec& entry, QWidget* parent);
QPushButton* buildButton(const ButtonSpec& entry, QWidget* parent);
PictureControl* buildPicture(const PictureSpec& entry, QWidget* parent);

}  // namespace tesmar
