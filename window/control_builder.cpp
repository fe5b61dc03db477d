#include "control_builder.h"

#include "filled_controls.h"
#include "fonts.h"
#include "picture_control.h"
#include "qt_text.h"
#include "readable_colour.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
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

// Return and Enter press a focused button, as Space does. QPushButton acts
// on them only as an auto-default or default button, which some styles draw
// with a wider frame; so the buttons stay neither, and this filter on each
// button presses it instead. It is on the buttons alone: Enter in a text box
// still presses nothing.
class EnterPressesButton : public QObject {
public:
    explicit EnterPressesButton(QAbstractButton* button) : QObject(button) { button->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        // One press per press: a held key repeats nothing, as with Space.
        if (!key->isAutoRepeat()) static_cast<QAbstractButton*>(watched)->click();
        return true;
    }
};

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

QLineEdit* buildTextBox(const TextBoxSpec& entry, QWidget* parent)
{
    auto* box = new Filled<QLineEdit>(parent);
    place(box, entry.rect, controlName(ControlKind::Text, entry.number));
    applyFont(box, entry.font, parent);
    box->setMaxLength(std::numeric_limits<int>::max());
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, roleColour(entry.background, palette));
    box->setPalette(palette);
    return box;
}

QPushButton* buildButton(const ButtonSpec& entry, QWidget* parent)
{
    auto* button = new SharedPaletteButton(parent);
    place(button, entry.rect, controlName(ControlKind::Command, entry.number));
    applyFont(button, entry.font, parent);
    button->setText(qstr(entry.caption));
    button->setAutoDefault(false);
    button->setDefault(false);
    new EnterPressesButton(button);
    return button;
}

PictureControl* buildPicture(const PictureSpec& entry, QWidget* parent)
{
    auto* picture = new PictureControl(entry.picture, parent);
    place(picture, entry.rect, controlName(ControlKind::Image, entry.number));
    return picture;
}

}  // namespace tesmar
