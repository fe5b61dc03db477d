#include "whole_text.h"

#include <QEvent>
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
bool fits(const QLineEdit& box, const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    const int used = qRound(QFontMetricsF(font).horizontalAdvance(text)) + 1 + std::max(0, -metrics.minLeftBearing()) +
                     std::max(0, -metrics.minRightBearing());
    return used <= textRoom(box);
}

}  // namespace

bool showsWholeText(const QLineEdit& box) { return fits(box, box.font(), box.text()); }

WholeText::WholeText(QObject* parent) : QObject(parent) {}

void WholeText::add(QLineEdit* box)
{
    ownPixelSizes_.emplace_back(box, box->font().pixelSize());
    box->installEventFilter(this);
}

void WholeText::fit(QLineEdit& box) const
{
    const auto own = std::find_if(ownPixelSizes_.begin(), ownPixelSizes_.end(), [&box](const auto& entry) {
        return entry.first == &box;
    });
    if (own == ownPixelSizes_.end()) return;
    const QString text = box.text();
    QFont font = box.font();
    font.setPixelSize(own->second);
    for (int size = own->second - 1; size >= smallestWholeTextPixelSize && !fits(box, font, text); --size)
        font.setPixelSize(size);
    if (font.pixelSize() != box.font().pixelSize()) box.setFont(font);
}

bool WholeText::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) fit(*static_cast<QLineEdit*>(watched));
    return false;
}

}  // namespace tesmar
