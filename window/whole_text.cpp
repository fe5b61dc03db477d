#include "whole_text.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace tesmar {
namespace {

// QLineEdit lays its line out privately: the 2-px margin and the caret's
// pixel below are copied from Qt 6.4's qlineedit.cpp (QLineEditPrivate::
// horizontalMargin; the "+ 1" of widthUsed in QLineEdit::paintEvent).
// The blank QLineEdit keeps between its contents rectangle and its text, on
// either side.
constexpr int lineEditTextMargin = 2;

}  // namespace

// The style's contents rectangle for a sunken frame, less the text margins
// and the box's own blank on each side.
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

namespace {

// More than four characters a pixel of room: a shorter text costs little to
// measure, at every size, and is measured as it is.
bool isLong(const QString& text, int room) { return text.size() > 4 * qsizetype(std::max(room, 1)); }

// Whether the text is sure to be wider than room in this font, read without
// laying it out: each printable ASCII character advances at least as far as
// the narrowest of them, and kerning never takes three quarters of that from
// a pair; other characters count nothing (a combining mark or a zero-width
// space advances nothing). A pasted page is known too wide at a glance.
bool surelyWider(const QFont& font, const QString& text, int room)
{
    if (!isLong(text, room)) return false;
    const QFontMetricsF metrics(font);
    qreal narrowest = metrics.horizontalAdvance(QLatin1Char('!'));
    for (char c = '"'; c <= '~'; ++c) narrowest = std::min(narrowest, metrics.horizontalAdvance(QLatin1Char(c)));
    if (narrowest <= 0) return false;
    const auto needed = qsizetype(4 * std::max(room, 0) / narrowest) + 1;
    qsizetype counted = 0;
    for (const QChar c : text)
        if (c.unicode() > ' ' && c.unicode() < 0x7f && ++counted >= needed) return true;
    return false;
}

// As QLineEdit lays a line out: the text's advance rounded to whole pixels,
// one pixel for the caret after it, and room for glyphs that reach beyond
// their advance at either end.
bool fits(const QFont& font, const QString& text, int room)
{
    if (surelyWider(font, text, room)) return false;
    const QFontMetrics metrics(font);
    const int used = qRound(QFontMetricsF(font).horizontalAdvance(text)) + 1 + std::max(0, -metrics.minLeftBearing()) +
                     std::max(0, -metrics.minRightBearing());
    return used <= room;
}

}  // namespace

// The largest size from own down that shows the text whole, else the
// smallest. A long text too wide at the smallest size is too wide at every
// size: it is settled there, without measuring the sizes between.
int fittedPixelSize(QFont font, const QString& text, int own, int room)
{
    font.setPixelSize(smallestWholeTextPixelSize);
    if (isLong(text, room) && !fits(font, text, room)) return smallestWholeTextPixelSize;
    for (int size = own; size > smallestWholeTextPixelSize; --size) {
        font.setPixelSize(size);
        if (fits(font, text, room)) return size;
    }
    return smallestWholeTextPixelSize;
}

bool showsWholeText(const QLineEdit& box) { return fits(box.font(), box.text(), textRoom(box)); }

QString elidedTooltip(const QString& tip)
{
    if (tip.size() <= tooltipLineLength) return tip;
    QStringList lines = tip.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.size() <= tooltipLineLength) continue;
        // The start and the end, neither cut inside a surrogate pair.
        qsizetype head = tooltipLineLength / 2;
        qsizetype tail = tooltipLineLength - head - 1;
        if (line.at(head - 1).isHighSurrogate()) --head;
        if (line.at(line.size() - tail).isLowSurrogate()) --tail;
        line = line.left(head) + QChar(0x2026) + line.right(tail);
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace tesmar
