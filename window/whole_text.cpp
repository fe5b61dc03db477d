#include "whole_text.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace tesmar {
namespace {

// The blank QLineEdit keeps between its contents rectangle and its text, on
// either side.
constexpr int lineEditTextMargin = 2;

// The width QLineEdit gives its text: the style's contents rectangle for a
// sunken frame, less the text margins and the box's own blank on each side.
int textRoom(const QLineEdit& box)
{
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.contentsRect();
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    return contents.marginsRemoved(box.textMargins()).width() - 2 * lineEditTextMargin;
}

// As QLineEdit lays a line out: the text's advance rounded to whole pixels,
// one pixel for the caret after it, and room for glyphs that reach beyond
// their advance at either end.
bool showsWhole(const QLineEdit& box, const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    const int used = qRound(QFontMetricsF(font).horizontalAdvance(text)) + 1 + std::max(0, -metrics.minLeftBearing()) +
                     std::max(0, -metrics.minRightBearing());
    return used <= textRoom(box);
}

void refit(QLineEdit& box, int ownPixelSize, const QString& text)
{
    QFont font = box.font();
    font.setPixelSize(ownPixelSize);
    bool whole = showsWhole(box, font, text);
    for (int size = ownPixelSize - 1; !whole && size >= smallestWholeTextPixelSize; --size) {
        font.setPixelSize(size);
        whole = showsWhole(box, font, text);
    }
    if (font.pixelSize() != box.font().pixelSize()) box.setFont(font);
    const QString tip = whole ? QString() : text;
    if (box.toolTip() != tip) box.setToolTip(tip);
}

}  // namespace

void keepTextWhole(QLineEdit* box)
{
    QObject::connect(
        box,
        &QLineEdit::textChanged,
        box,
        [box, ownPixelSize = box->font().pixelSize()](const QString& text) { refit(*box, ownPixelSize, text); });
}

}  // namespace tesmar
