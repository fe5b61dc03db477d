#include "control_builder.h"

#include "design_button.h"
#include "filled_controls.h"
#include "fonts.h"
#include "picture_control.h"
#include "qt_text.h"
#include "readable_colour.h"
#include "result_box_edit.h"
#include "window_button.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QString>

#include <limits>

namespace tesmar {
namespace {

// The desktop roles behind the window's colours. Inactive caption text has
// no Qt counterpart; AlternateBase is the nearest light, readable field colour.
QColor roleColour(ColourRole role, const QPalette& palette)
{
    switch (role) {
    case ColourRole::HighlightedText: return palette.color(QPalette::HighlightedText);
    case ColourRole::InactiveCaptionText: return palette.color(QPalette::AlternateBase);
    case ColourRole::ThreeDLight: return palette.color(QPalette::Midlight);
    case ColourRole::ButtonFace: return palette.color(QPalette::Button);
    case ColourRole::Window: return palette.color(QPalette::Base);
    }
    return palette.color(QPalette::Base);
}

void place(QWidget* widget, const Rect& rect, const QString& name)
{
    widget->setObjectName(name);
    widget->setGeometry(pixelRect(rect));
}

void applyFont(QWidget* widget, const FontSpec& entry, const QWidget* parent)
{
    if (entry.points != 0) widget->setFont(controlFont(entry, parent->font()));
}

// Where the substitute face sets a caption wider than the control, as its
// Latin letters can ("pF" in a 17-px label), close up the gaps between its
// letters just enough for the caption to show whole on one line. The glyphs
// keep their shapes and, being moved by whole pixels, their crispness; and
// unlike a narrower face, spacing loads no font of its own.
void condenseToFit(QWidget* widget, const QString& caption, int width)
{
    QFont font = widget->font();
    const int excess = QFontMetrics(font).horizontalAdvance(caption) - width;
    const auto gaps = static_cast<int>(caption.size()) - 1;
    if (excess <= 0 || gaps < 1) return;
    font.setLetterSpacing(QFont::AbsoluteSpacing, -((excess + gaps - 1) / gaps));
    widget->setFont(font);
}

}  // namespace

QRect pixelRect(const Rect& twips)
{
    return {twips.left / twipsPerPixel,
            twips.top / twipsPerPixel,
            twips.width / twipsPerPixel,
            twips.height / twipsPerPixel};
}

QLabel* buildLabel(const LabelSpec& entry, QWidget* parent)
{
    auto* label = new Filled<QLabel>(parent);
    place(label, entry.rect, controlName(ControlKind::Label, entry.number));
    applyFont(label, entry.font, parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(qstr(entry.caption));
    condenseToFit(label, label->text(), label->width());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, roleColour(entry.background, palette));
    palette.setColor(QPalette::WindowText,
                     readableTextColour(palette.color(QPalette::ButtonText), palette.color(QPalette::Window), palette));
    label->setPalette(palette);
    return label;
}

namespace {

template <typename Box>
Box* setUpTextBox(Box* box, const TextBoxSpec& entry, QWidget* parent)
{
    place(box, entry.rect, controlName(ControlKind::Text, entry.number));
    applyFont(box, entry.font, parent);
    box->setMaxLength(std::numeric_limits<int>::max());
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, roleColour(entry.background, palette));
    box->setPalette(palette);
    return box;
}

template <typename Button>
Button* setUpButton(Button* button, const ButtonSpec& entry, QWidget* parent)
{
    place(button, entry.rect, controlName(ControlKind::Command, entry.number));
    applyFont(button, entry.font, parent);
    button->setText(qstr(entry.caption));
    return button;
}

}  // namespace

QLineEdit* buildTextBox(const TextBoxSpec& entry, QWidget* parent)
{
    return setUpTextBox(new Filled<QLineEdit>(parent), entry, parent);
}

ResultBoxEdit* buildResultBox(const ResultBox& entry, QWidget* parent)
{
    return setUpTextBox(new ResultBoxEdit(entry.kind, entry.control.number, parent), entry.control, parent);
}

QPushButton* buildButton(const ButtonSpec& entry, QWidget* parent)
{
    return setUpButton(new WindowButton(parent), entry, parent);
}

DesignButton* buildDesignButton(const Section& section, const SectionButton& entry, const FormPort& inputs,
                                QWidget* parent)
{
    return setUpButton(new DesignButton(section, entry, inputs, parent), entry.control, parent);
}

PictureControl* buildPicture(const PictureSpec& entry, QWidget* parent)
{
    auto* picture = new PictureControl(entry.picture, parent);
    place(picture, entry.rect, controlName(ControlKind::Image, entry.number));
    return picture;
}

}  // namespace tesmar
