#include "response_plot.h"

#include "core/e_series.h"
#include "core/format.h"
#include "qt_text.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tesmar {
namespace {

constexpr QColor background{0xff, 0xff, 0xff};
constexpr QColor ink{0x20, 0x20, 0x20};
constexpr QColor gridColour{0xd8, 0xd8, 0xd8};
constexpr QColor tColour{0x1f, 0x5f, 0xbf};
constexpr QColor piColour{0xd0, 0x64, 0x1a};

double yAt(double db)
{
    const QRect& area = responsePlotArea;
    return area.top() + area.height() * std::clamp(db, responseFloorDb - 2, 0.0) / responseFloorDb;
}

double ratioAtColumn(int column)
{
    const QRect& area = responsePlotArea;
    return responseLowest *
           std::pow(responseHighest / responseLowest, double(column - area.left()) / double(area.width()));
}

QString frequencyText(double ratio, const ResponseConditions& conditions, TrailingZeros zeros)
{
    return qstr(responseFrequencyText(ratio, conditions, zeros));
}

QColor ladderColour(Ladder ladder) { return ladder == Ladder::Pi ? piColour : tColour; }

// Exact ladders solid, built ones dashed, in the ladder's colour.
QPen curvePen(const QColor& colour, bool built)
{
    QPen pen(colour, 2);
    if (built) pen.setDashPattern({3, 2});
    return pen;
}

void drawCurve(QPainter& painter, const std::vector<LadderElement>& elements, const ResponseConditions& conditions,
               const QPen& pen)
{
    const QRect& area = responsePlotArea;
    QPainterPath path;
    for (int column = area.left(); column <= area.left() + area.width(); ++column) {
        const double db =
            transmissionDb(elements, ratioAtColumn(column) * conditions.passFrequency, conditions.impedance);
        const QPointF point(column, yAt(db));
        if (column == area.left()) path.moveTo(point);
        else path.lineTo(point);
    }
    painter.strokePath(path, pen);
}

// The title, the grid and the axes with their labels.
void drawGrid(QPainter& painter, const Section& section, const SectionButton& button,
              const ResponseConditions& conditions)
{
    const QRect& area = responsePlotArea;
    const QFont font = painter.font();

    // Title: the order and the family as the window names them.
    QFont titleFont = font;
    titleFont.setPixelSize(13);
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.setPen(ink);
    painter.drawText(QRect(8, 2, 200, 20),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     qstr(section.orderLabel.caption) + QStringLiteral(" ") + qstr(button.control.caption));
    painter.setFont(font);
    const QString at = conditions.fromInputBoxes
                           ? qstr(shortestText(conditions.passFrequency)) + QStringLiteral(" MHz, ") +
                                 qstr(shortestText(conditions.impedance)) + QStringLiteral(" Ω")
                           : QStringLiteral("f = 1");
    painter.drawText(QRect(150, 2, responsePlotWidth - 158, 20), Qt::AlignRight | Qt::AlignVCenter, at);

    // Every 10 dB, and 1 to 9 of each decade.
    painter.setPen(gridColour);
    for (int db = 0; db >= -60; db -= 10) {
        const int y = static_cast<int>(std::lround(yAt(db)));
        painter.drawLine(area.left(), y, area.left() + area.width(), y);
    }
    for (double decade : {0.1, 1.0})
        for (int step = 1; step <= 10; ++step) {
            const int x = static_cast<int>(std::lround(responsePlotX(decade * step)));
            painter.drawLine(x, area.top(), x, area.top() + area.height());
        }
    painter.setPen(ink);
    painter.drawRect(QRect(area.left(), area.top(), area.width(), area.height()));
    for (int db = 0; db >= -60; db -= 20) {
        const int y = static_cast<int>(std::lround(yAt(db)));
        painter.drawText(QRect(0, y - 8, area.left() - 4, 16),
                         Qt::AlignRight | Qt::AlignVCenter,
                         db == 0 ? QStringLiteral("0") : QStringLiteral("−") + QString::number(-db));
    }
    painter.drawText(QRect(0, area.bottom() + 16, area.left() - 4, 14),
                     Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("dB"));
    for (double ratio : {responseLowest, 1.0, responseHighest}) {
        const int x = static_cast<int>(std::lround(responsePlotX(ratio)));
        painter.drawText(QRect(x - 40, area.bottom() + 4, 80, 14),
                         Qt::AlignHCenter | Qt::AlignTop,
                         frequencyText(ratio, conditions, TrailingZeros::Trim));
    }
    if (conditions.fromInputBoxes)
        painter.drawText(QRect(area.right() - 60, area.bottom() + 16, 60, 14),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("MHz"));
}

// The −3 dB markers, then the curves: the built ones, then the exact ones
// over them.
void drawCurves(QPainter& painter, const std::vector<DrawnLadder>& ladders, const ResponseConditions& conditions)
{
    const QRect& area = responsePlotArea;
    const int middle = static_cast<int>(std::lround(yAt(-30)));
    // One whole-pixel column each, unblended.
    const auto marker = [&](double cutoff, const QColor& colour, int top, int bottom) {
        if (!(cutoff > 0)) return;
        const int x = static_cast<int>(std::lround(responsePlotX(cutoff / conditions.passFrequency)));
        painter.setPen(QPen(colour, 1));
        painter.drawLine(x, top, x, bottom);
    };
    for (const DrawnLadder& ladder : ladders) {
        if (ladder.exactDrawn) marker(ladder.cutoff, responseMarkerColour, area.top() + 1, middle - 1);
        marker(ladder.cutoffE12, responseBuiltMarkerColour, middle, area.top() + area.height() - 1);
    }

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(area.adjusted(1, 1, 0, 0));
    for (const DrawnLadder& ladder : ladders)
        drawCurve(painter, ladder.builtE12, conditions, curvePen(ladderColour(ladder.ladder), true));
    for (const DrawnLadder& ladder : ladders)
        if (ladder.exactDrawn)
            drawCurve(painter, ladder.elements, conditions, curvePen(ladderColour(ladder.ladder), false));
    painter.setClipping(false);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

// Below the chart, a line per ladder: its colour, its name where there are
// two, and its −3 dB points exact, with E12 and with E24 parts; then the
// legend of the two kinds of line.
void drawLegend(QPainter& painter, const std::vector<DrawnLadder>& ladders, const ResponseConditions& conditions)
{
    const QFontMetrics metrics(painter.font());
    const QString unit = conditions.fromInputBoxes ? QStringLiteral(" MHz") : QString();
    const auto cutoffText = [&](double cutoff) {
        return cutoff > 0 ? frequencyText(cutoff / conditions.passFrequency, conditions, TrailingZeros::Keep)
                          : QStringLiteral("—");
    };
    const auto sample = [&](int left, int y, const QPen& pen) {
        painter.setPen(pen);
        painter.drawLine(left, y, left + 18, y);
    };
    int top = responseChartHeight + 4;
    for (const DrawnLadder& ladder : ladders) {
        const int y = top + responseTextLineHeight / 2;
        // Its sample as its curve is drawn: dashed when only built.
        sample(8, y, curvePen(ladderColour(ladder.ladder), !ladder.exactDrawn));
        QString text;
        if (ladders.size() > 1) text = ladder.ladder == Ladder::Pi ? QStringLiteral("π  ") : QStringLiteral("T  ");
        text += QStringLiteral("−3 dB: ") + cutoffText(ladder.cutoff) + unit + QStringLiteral(" · E12 ") +
                cutoffText(ladder.cutoffE12) + QStringLiteral(" · E24 ") + cutoffText(ladder.cutoffE24);
        painter.setPen(ink);
        painter.drawText(QRect(32, top, responsePlotWidth - 36, responseTextLineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         text);
        top += responseTextLineHeight;
    }
    const int y = top + responseTextLineHeight / 2;
    sample(8, y, curvePen(ink, false));
    painter.setPen(ink);
    const QString exact = QStringLiteral("計算値");
    painter.drawText(QRect(32, top, 80, responseTextLineHeight), Qt::AlignLeft | Qt::AlignVCenter, exact);
    const int builtLeft = 32 + metrics.horizontalAdvance(exact) + 16;
    sample(builtLeft, y, curvePen(ink, true));
    painter.setPen(ink);
    painter.drawText(QRect(builtLeft + 24, top, 120, responseTextLineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("E12 部品"));
}

}  // namespace

double responsePlotX(double ratio)
{
    const QRect& area = responsePlotArea;
    return area.left() +
           area.width() * std::log10(ratio / responseLowest) / std::log10(responseHighest / responseLowest);
}

QImage responsePlotImage(const Section& section, const SectionButton& button, const ResponseConditions& conditions,
                         double scale)
{
    const std::vector<DrawnLadder> ladders = drawnLadders(section, button, conditions);
    const int height = responseChartHeight + 8 + responseTextLineHeight * int(ladders.size() + 1);
    QImage image(QSize(responsePlotWidth, height) * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(background);
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    drawGrid(painter, section, button, conditions);
    drawCurves(painter, ladders, conditions);
    drawLegend(painter, ladders, conditions);
    return image;
}

}  // namespace tesmar
