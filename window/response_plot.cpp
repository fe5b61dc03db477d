#include "response_plot.h"

#include "core/e_series.h"
#include "qt_text.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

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

// Axis labels drop trailing zeros (1, 2.5); read-outs keep them (1.00).
enum class TrailingZeros { Dropped, Kept };

// Three significant digits, locale-independent: 9.87, 12.3, 123, 0.987.
QString significant(double value, TrailingZeros zeros)
{
    // The decade of the value as it rounds: 0.9997 reads 1.00, not 1.000.
    int decade = static_cast<int>(std::floor(std::log10(value)));
    if (std::round(value / std::pow(10.0, decade - 2)) >= 1000) ++decade;
    const int decimals = std::max(0, 2 - decade);
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc{}) return {};
    std::string text(buffer, end);
    if (zeros == TrailingZeros::Dropped && text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return QString::fromStdString(text);
}

// A frequency of `ratio` × f: in MHz at the inputs, else in multiples of f.
QString frequencyText(double ratio, const ResponseConditions& conditions, TrailingZeros zeros)
{
    if (conditions.fromInputBoxes) return significant(ratio * conditions.passFrequency, zeros);
    return ratio == 1 && zeros == TrailingZeros::Dropped ? QStringLiteral("f")
                                                         : significant(ratio, zeros) + QStringLiteral(" f");
}

QPen curvePen(std::size_t index)
{
    QPen pen(index == 0 ? tColour : piColour, 2);
    if (index == 1) pen.setDashPattern({3, 2});
    return pen;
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
                     qstr(section.orderLabel.caption) + QStringLiteral(" ") + qstr(button.button.caption));
    painter.setFont(font);
    const QString at = conditions.fromInputBoxes
                           ? qstr(valueText(conditions.passFrequency)) + QStringLiteral(" MHz, ") +
                                 qstr(valueText(conditions.impedance)) + QStringLiteral(" Ω")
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
                         frequencyText(ratio, conditions, TrailingZeros::Dropped));
    }
    if (conditions.fromInputBoxes)
        painter.drawText(QRect(area.right() - 60, area.bottom() + 16, 60, 14),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("MHz"));
}

// The −3 dB markers, then the curves, one point per pixel column.
void drawCurves(QPainter& painter, const std::vector<DrawnLadder>& ladders, const ResponseConditions& conditions)
{
    const QRect& area = responsePlotArea;
    // One whole-pixel column each, unblended.
    painter.setPen(QPen(responseMarkerColour, 1));
    for (const DrawnLadder& ladder : ladders)
        if (ladder.cutoff > 0) {
            const int x = static_cast<int>(std::lround(responsePlotX(ladder.cutoff / conditions.passFrequency)));
            painter.drawLine(x, area.top() + 1, x, area.top() + area.height() - 1);
        }

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(area.adjusted(1, 1, 0, 0));
    for (std::size_t i = 0; i < ladders.size(); ++i) {
        QPainterPath path;
        for (int column = area.left(); column <= area.left() + area.width(); ++column) {
            const double db = transmissionDb(ladders[i].elements,
                                             ratioAtColumn(column) * conditions.passFrequency,
                                             conditions.impedance);
            const QPointF point(column, yAt(db));
            if (column == area.left()) path.moveTo(point);
            else path.lineTo(point);
        }
        painter.strokePath(path, curvePen(i));
    }
    painter.setClipping(false);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

// What the markers say and the legend, bottom right, where a high-pass
// curve never is.
void drawLegend(QPainter& painter, const std::vector<DrawnLadder>& ladders, const ResponseConditions& conditions)
{
    const QRect& area = responsePlotArea;
    const QFontMetrics metrics(painter.font());
    painter.setPen(ink);
    QString cutoffText = QStringLiteral("−3 dB: ");
    const auto cutoffLabel = [&](double cutoff) {
        return cutoff > 0 ? frequencyText(cutoff / conditions.passFrequency, conditions, TrailingZeros::Kept)
                          : QStringLiteral("—");
    };
    if (ladders.size() == 1) cutoffText += cutoffLabel(ladders[0].cutoff);
    else
        cutoffText += QStringLiteral("T ") + cutoffLabel(ladders[0].cutoff) + QStringLiteral(", π ") +
                      cutoffLabel(ladders[1].cutoff);
    if (conditions.fromInputBoxes) cutoffText += QStringLiteral(" MHz");
    const int textRight = area.left() + area.width() - 6;
    const int textBottom = area.top() + area.height() - 4;
    painter.drawText(QRect(area.left(), textBottom - metrics.height(), textRight - area.left(), metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter,
                     cutoffText);
    if (ladders.size() == 2) {
        const int y = textBottom - metrics.height() - 4 - metrics.height() / 2;
        for (std::size_t i = 0; i < 2; ++i) {
            const int left = textRight - 90 + int(i) * 50;
            painter.setPen(curvePen(i));
            painter.drawLine(left, y, left + 18, y);
            painter.setPen(ink);
            painter.drawText(QRect(left + 22, y - metrics.height() / 2, 24, metrics.height()),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             i == 0 ? QStringLiteral("T") : QStringLiteral("π"));
        }
    }
}

}  // namespace

double responsePlotX(double ratio)
{
    const QRect& area = responsePlotArea;
    return area.left() +
           area.width() * std::log10(ratio / responseLowest) / std::log10(responseHighest / responseLowest);
}

QImage responsePlotImage(const Section& section, const SectionButton& button, const ResponseConditions& conditions)
{
    const std::vector<DrawnLadder> ladders = drawnLadders(section, button, conditions);
    QImage image(responsePlotWidth, responsePlotHeight, QImage::Format_RGB32);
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
