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

class DesignButton;
class FormPort;
class PictureControl;
class ResultBoxEdit;

inline constexpr int twipsPerPixel = 15;

QRect pixelRect(const Rect& twips);

QLabel* buildLabel(const LabelSpec& entry, QWidget* parent);
QLineEdit* buildTextBox(const TextBoxSpec& entry, QWidget* parent);
QPushButton* buildButton(const ButtonSpec& entry, QWidget* parent);
// A section's result box and design button, which read the inputs through
// `inputs` when asked for their tooltips.
ResultBoxEdit* buildResultBox(const ResultBox& entry, QWidget* parent);
DesignButton* buildDesignButton(const Section& section, const SectionButton& entry, const FormPort& inputs,
                                QWidget* parent);
PictureControl* buildPicture(const PictureSpec& entry, QWidget* parent);

}  // namespace tesmar
