#include "response_plot.h"

#include "core/format.h"
#include "qt_text.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace tesmar {
namespace {

constexpr QColor background{0xff, 0xff, 0xff};
constexpr QColor ink{0x20, 0x20, 0x20};
constexpr QColor gridColour{0xd8, 0xd8, 0xd8};
constexpr QColor tColour{0x1f, 0x5f, 0xbf};
constexpr QColor piColour{0xd0, 0x64, 0x1a};
// Halfway to white.
constexpr QColor tBuiltMarkerColour{0x8f, 0xaf, 0xdf};
constexpr QColor piBuiltMarkerColour{0xe8, 0xb2, 0x8d};

// A number the plot shows, with U+2212 for a negative one.
QString numberText(double value) { return qstr(signedFixedText(value, 0, TrailingZeros::Trim)); }

int rounded(double value) { return static_cast<int>(std::lround(value)); }

// The row of a loss in an area whose bottom edge is `floor` dB.
double rowAt(const QRect& area, double floor, double db)
{
    return area.top() + area.height() * std::clamp(db, floor - 2, 0.0) / floor;
}

double ratioAtColumn(int column)
{
    const QRect& area = responseChartArea;
    return responseLowest *
           std::pow(responseHighest / responseLowest, double(column - area.left()) / double(area.width()));
}

QString frequencyText(double ratio, const ResponseConditions& conditions, TrailingZeros zeros)
{
    return qstr(responseFrequencyText(ratio, conditions, zeros));
}

// Exact ladders solid, built ones dashed, in the ladder's colour.
QPen curvePen(const QColor& colour, bool built)
{
    QPen pen(colour, 2);
    if (built) pen.setDashPattern({3, 2});
    return pen;
}

// |S21| at every column of the areas.
std::vector<double> sweep(const std::vector<LadderElement>& elements, const ResponseConditions& conditions)
{
    std::vector<double> db;
    const QRect& area = responseChartArea;
    for (int column = area.left(); column <= area.left() + area.width(); ++column)
        db.push_back(transmissionDb(elements, ratioAtColumn(column) * conditions.passFrequency, conditions.impedance));
    return db;
}

// The columns' frequencies in MHz.
std::vector<double> columnFrequencies(const ResponseConditions& conditions)
{
    std::vector<double> frequencies;
    const QRect& area = responseChartArea;
    for (int column = area.left(); column <= area.left() + area.width(); ++column)
        frequencies.push_back(ratioAtColumn(column) * conditions.passFrequency);
    return frequencies;
}

// The band between the least and the most |S21| of each column, filled.
void drawSpread(QPainter& painter, const std::vector<DbRange>& spread, const QRect& area, double floor,
                const QColor& colour)
{
    QPolygonF band;
    for (std::size_t i = 0; i < spread.size(); ++i)
        band << QPointF(area.left() + double(i), rowAt(area, floor, spread[i].high));
    for (std::size_t i = spread.size(); i-- > 0;)
        band << QPointF(area.left() + double(i), rowAt(area, floor, spread[i].low));
    painter.save();
    painter.setClipRect(area.adjusted(1, 1, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(band);
    painter.restore();
}

void drawCurve(QPainter& painter, const std::vector<double>& db, const QRect& area, double floor, const QPen& pen)
{
    QPainterPath path;
    for (std::size_t i = 0; i < db.size(); ++i) {
        const QPointF point(area.left() + double(i), rowAt(area, floor, db[i]));
        if (i == 0) path.moveTo(point);
        else path.lineTo(point);
    }
    painter.save();
    painter.setClipRect(area.adjusted(1, 1, 0, 0));
    painter.strokePath(path, pen);
    painter.restore();
}

// The grid lines of an area every `step` dB, its frame, and a label every
// `labelStep` dB.
void drawScale(QPainter& painter, const QRect& area, double floor, double step, double labelStep)
{
    painter.setPen(gridColour);
    for (double db = 0; db >= floor - 1e-9; db -= step) {
        const int y = rounded(rowAt(area, floor, db));
        painter.drawLine(area.left(), y, area.left() + area.width(), y);
    }
    for (double decade : {0.1, 1.0})
        for (int step10 = 1; step10 <= 10; ++step10) {
            const int x = rounded(responsePlotX(decade * step10));
            painter.drawLine(x, area.top(), x, area.top() + area.height());
        }
    painter.setPen(ink);
    painter.drawRect(QRect(area.left(), area.top(), area.width(), area.height()));
    for (double db = 0; db >= floor - 1e-9; db -= labelStep) {
        const int y = rounded(rowAt(area, floor, db));
        painter.drawText(QRect(0, y - 8, area.left() - 4, 16), Qt::AlignRight | Qt::AlignVCenter, numberText(db));
    }
}

// The heading, both scales and the frequency axis with its labels.
void drawGrid(QPainter& painter, const Section& section, const SectionButton& button,
              const ResponseConditions& conditions, double floor)
{
    const QFont font = painter.font();

    // The order and the family as the window names them; the conditions.
    QFont titleFont = font;
    titleFont.setPixelSize(13);
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.setPen(ink);
    painter.drawText(QRect(8, 2, 160, 20),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     qstr(section.orderLabel.caption) + QStringLiteral(" ") + qstr(button.control.caption));
    painter.setFont(font);
    painter.drawText(QRect(130, 2, responsePlotWidth - 138, 20),
                     Qt::AlignRight | Qt::AlignVCenter,
                     qstr(responseConditionsText(conditions)));

    drawScale(painter, responsePassArea, responsePassFloorDb, 0.5, 1);
    drawScale(painter, responseChartArea, floor, floor < -100 ? 20 : 10, floor < -100 ? 40 : 20);

    const QRect& area = responseChartArea;
    painter.drawText(QRect(0, area.bottom() + 20, area.left() - 4, 14),
                     Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("dB"));
    for (double ratio : {responseLowest, 1.0, responseHighest}) {
        const int x = rounded(responsePlotX(ratio));
        painter.drawText(QRect(x - 40, area.bottom() + 6, 80, 14),
                         Qt::AlignHCenter | Qt::AlignTop,
                         frequencyText(ratio, conditions, TrailingZeros::Trim));
    }
    if (conditions.fromInputBoxes)
        painter.drawText(QRect(area.right() - 60, area.bottom() + 20, 60, 14),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("MHz"));
}

// At the inputs the shading of each exact curve's spread over builds from
// ±5 % parts; over it the −3 dB marks, then the curves: the built ones,
// then the exact ones over them. A ladder's exact mark runs in its colour from the pass band's
// top to the chart's middle; its E12 mark, lighter and dashed, from there
// to the chart's bottom.
void drawCurves(QPainter& painter, const std::vector<DrawnLadder>& ladders, const ResponseConditions& conditions,
                double floor)
{
    const QRect& pass = responsePassArea;
    const QRect& chart = responseChartArea;
    const int middle = chart.top() + chart.height() / 2;
    if (conditions.fromInputBoxes) {
        const std::vector<double> frequencies = columnFrequencies(conditions);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const DrawnLadder& ladder : ladders) {
            if (!ladder.exactDrawn) continue;
            const std::vector<DbRange> spread = responseSpreads(randomBuilds(ladder.elements, responseShadingBuilds),
                                                                frequencies,
                                                                conditions.impedance);
            drawSpread(painter, spread, pass, responsePassFloorDb, responseSpreadColour(ladder.ladder));
            drawSpread(painter, spread, chart, floor, responseSpreadColour(ladder.ladder));
        }
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    // One whole-pixel column each, unblended.
    const auto mark = [&](double cutoff, const QPen& pen, int top, int bottom) {
        if (!(cutoff > 0)) return;
        const int x = rounded(responsePlotX(cutoff / conditions.passFrequency));
        painter.setPen(pen);
        painter.drawLine(x, top, x, bottom);
    };
    for (const DrawnLadder& ladder : ladders) {
        if (!ladder.exactDrawn) continue;
        const QPen pen(responseLadderColour(ladder.ladder), 1);
        mark(ladder.cutoff, pen, pass.top() + 1, pass.top() + pass.height() - 1);
        mark(ladder.cutoff, pen, chart.top() + 1, middle - 1);
    }
    for (const DrawnLadder& ladder : ladders) {
        if (!ladder.e12) continue;
        QPen pen(responseBuiltMarkerColour(ladder.ladder), 1);
        pen.setDashPattern({4, 2});
        mark(ladder.e12->cutoff, pen, middle, chart.top() + chart.height() - 1);
    }

    painter.setRenderHint(QPainter::Antialiasing);
    const auto draw = [&](const std::vector<LadderElement>& elements, const QPen& pen) {
        const std::vector<double> db = sweep(elements, conditions);
        drawCurve(painter, db, pass, responsePassFloorDb, pen);
        drawCurve(painter, db, chart, floor, pen);
    };
    for (const DrawnLadder& ladder : ladders)
        if (ladder.e12) draw(ladder.e12->elements, curvePen(responseLadderColour(ladder.ladder), true));
    for (const DrawnLadder& ladder : ladders)
        if (ladder.exactDrawn) draw(ladder.elements, curvePen(responseLadderColour(ladder.ladder), false));
    painter.setRenderHint(QPainter::Antialiasing, false);
}

// Below the chart, a line per ladder: its colour (a solid sample) and its
// responseLegendLine, then (at the inputs) its lines as built, under its
// figures; then the key of the two kinds of line, where the dashed sample
// means only the E12 build, and of the shading; without inputs, the line
// that says where the E12 and E24 figures went.
void drawLegend(QPainter& painter, const std::vector<DrawnLadder>& ladders, const std::vector<AsBuilt>& built,
                const ResponseConditions& conditions)
{
    const QFontMetrics metrics(painter.font());
    const auto sample = [&](int left, int y, const QPen& pen) {
        painter.setPen(pen);
        painter.drawLine(left, y, left + 18, y);
    };
    const auto text = [&](int left, int top, const QString& line) {
        painter.setPen(ink);
        painter.drawText(QRect(left, top, responsePlotWidth - left - 4, responseTextLineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         line);
    };
    const bool named = ladders.size() > 1;
    // The lines as built start under the −3 dB of the ladder's line.
    const int builtLeft = 32 + (named ? metrics.horizontalAdvance(QStringLiteral("T  ")) : 0);
    int top = responseLegendTop;
    for (std::size_t i = 0; i < ladders.size(); ++i) {
        const DrawnLadder& ladder = ladders[i];
        sample(8, top + responseTextLineHeight / 2, curvePen(responseLadderColour(ladder.ladder), false));
        text(32, top, qstr(responseLegendLine(ladder, named, conditions)));
        top += responseTextLineHeight;
        if (i < built.size())
            for (const std::string& line : responseAsBuiltLines(built[i], conditions)) {
                text(builtLeft, top, qstr(line));
                top += responseTextLineHeight;
            }
    }
    if (!conditions.fromInputBoxes) {
        text(8, top, qstr(std::string(builtPartsNeedInputs)));
        return;
    }
    const int y = top + responseTextLineHeight / 2;
    sample(8, y, curvePen(ink, false));
    const QString exact = QStringLiteral("計算値");
    text(32, top, exact);
    const int dashedLeft = 32 + metrics.horizontalAdvance(exact) + 16;
    sample(dashedLeft, y, curvePen(ink, true));
    const QString e12 = QStringLiteral("E12 部品");
    text(dashedLeft + 24, top, e12);
    const int shadedLeft = dashedLeft + 24 + metrics.horizontalAdvance(e12) + 16;
    QColor shade = ink;
    shade.setAlpha(responseSpreadColour(Ladder::T).alpha());
    painter.fillRect(QRect(shadedLeft, y - 4, 19, 9), shade);
    text(shadedLeft + 24, top, QStringLiteral("±5 % 部品"));
}

}  // namespace

QColor responseLadderColour(Ladder ladder) { return ladder == Ladder::Pi ? piColour : tColour; }
QColor responseBuiltMarkerColour(Ladder ladder)
{
    return ladder == Ladder::Pi ? piBuiltMarkerColour : tBuiltMarkerColour;
}
QColor responseSpreadColour(Ladder ladder)
{
    QColor colour = responseLadderColour(ladder);
    colour.setAlpha(64);
    return colour;
}

double responsePlotX(double ratio)
{
    const QRect& area = responseChartArea;
    return area.left() +
           area.width() * std::log10(ratio / responseLowest) / std::log10(responseHighest / responseLowest);
}

QImage responsePlotImage(const Section& section, const SectionButton& button, const ResponseConditions& conditions,
                         double scale)
{
    const std::vector<DrawnLadder> ladders = drawnLadders(section, button, conditions);
    const double floor = responseChartFloorDb(ladders, conditions);
    const std::vector<AsBuilt> built = drawnAsBuilt(section, button, ladders, conditions);
    // A line per ladder, its lines as built, and the key's (or the line
    // that stands for it).
    int lines = int(ladders.size()) + 1;
    for (const AsBuilt& ladder : built) lines += int(responseAsBuiltLines(ladder, conditions).size());
    const int height = responseLegendTop + responseTextLineHeight * lines + 4;

    QImage image(QSize(responsePlotWidth, height) * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(background);
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    drawGrid(painter, section, button, conditions, floor);
    drawCurves(painter, ladders, conditions, floor);
    drawLegend(painter, ladders, built, conditions);
    return image;
}

}  // namespace tesmar
