#include "control_builder.h"

#include "picture_control.h"
#include "qt_text.h"
#include "readable_colour.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <limits>
#include <vector>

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

// A control that fills its whole rectangle with its background colour before
// drawing itself, as autoFillBackground() would: opaque over the pictures
// and labels beneath it, to its corners. Qt counts an auto-filled control as
// opaque, and painting the window it takes each such control out of the
// region left for the controls beneath, one nested copy of that region per
// control; with a hundred and more controls side by side that costs more
// time and memory than the few pixels this paints twice where they overlap.
template <typename Control>
class Filled : public Control {
public:
    explicit Filled(QWidget* parent) : Control(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter(this).fillRect(event->rect(), this->palette().brush(this->backgroundRole()));
        Control::paintEvent(event);
    }
};

// A filled push button that draws itself as QPushButton does, with the
// shared palette object of its colours.
class Button : public QPushButton {
public:
    explicit Button(QWidget* parent) : QPushButton(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QStylePainter painter(this);
        painter.fillRect(event->rect(), palette().brush(backgroundRole()));
        QStyleOptionButton option;
        initStyleOption(&option);
        option.palette = sharedButtonPalette(option.palette);
        painter.drawControl(QStyle::CE_PushButton, option);
    }
};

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

// Japanese proportional gothics that may be installed, best first.
QStringList substituteFamilies()
{
    return {QStringLiteral("IPAPGothic"),
            QStringLiteral("IPAexGothic"),
            QStringLiteral("VL PGothic"),
            QStringLiteral("Noto Sans CJK JP"),
            QStringLiteral("IPAGothic")};
}

}  // namespace

// One palette object for all the buttons that show the same colours. The
// style keeps each button face it draws in its pixmap cache, under the size,
// the state and the identity of the palette; every widget holds a palette
// object of its own, so without this no two buttons would share a face.
// Copies of a QPalette share its data and its cacheKey(), so a copy is
// returned: the list may grow while a caller still holds what it got.
QPalette sharedButtonPalette(const QPalette& palette)
{
    static std::vector<QPalette> palettes;
    for (const QPalette& shared : palettes)
        if (shared == palette) return shared;
    palettes.push_back(palette);
    return palettes.back();
}

QRect pixelRect(const Rect& twips)
{
    return {twips.left / twipsPerPixel,
            twips.top / twipsPerPixel,
            twips.width / twipsPerPixel,
            twips.height / twipsPerPixel};
}

void installFontSubstitutes()
{
    QFont::insertSubstitutions(QString::fromUtf8(writtenFontFamily), substituteFamilies());
}

// Naming the installed family spares Qt the fallback lists it would build,
// for each script in the captions, for a family that is not installed.
const QString& controlFontFamily()
{
    static const QString family = [] {
        installFontSubstitutes();
        const QString written = QString::fromUtf8(writtenFontFamily);
        if (QFontDatabase::hasFamily(written)) return written;  // also under a localised name
        // The substitutes are the fonts' own names: no alias to ask fontconfig for.
        const QStringList installed = QFontDatabase::families();
        for (const QString& substitute : substituteFamilies())
            if (installed.contains(substitute, Qt::CaseInsensitive)) return substitute;
        return written;
    }();
    return family;
}

QFont windowFontFor()
{
    QFont font(controlFontFamily());
    font.setPixelSize(12);
    // Glyphs fitted to the pixel grid in both directions, as the fixed-pixel
    // layout wants. It also spares the light auto-hinter's study of the CJK
    // outlines, which reads a megabyte of the font file at start-up.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont controlFont(const FontSpec& entry, const QFont& windowFont)
{
    QFont font = windowFont;
    font.setFamily(controlFontFamily());
    font.setPixelSize(qRound(entry.points * 4 / 3));  // every size is a whole number of pixels
    font.setBold(entry.bold);
    return font;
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
    auto* button = new Button(parent);
    place(button, entry.rect, controlName(ControlKind::Command, entry.number));
    applyFont(button, entry.font, parent);
    button->setText(qstr(entry.caption));
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

PictureControl* buildPicture(const PictureSpec& entry, QWidget* parent)
{
    auto* picture = new PictureControl(entry.picture, parent);
    place(picture, entry.rect, controlName(ControlKind::Image, entry.number));
    return picture;
}

}  // namespace tesmar
