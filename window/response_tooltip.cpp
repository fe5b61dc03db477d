#include "response_tooltip.h"

#include "core/e_series.h"
#include "core/ladder_response.h"
#include "core/parse.h"
#include "qt_text.h"
#include "sections/button_ladder.h"

#include <QBuffer>
#include <QEvent>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolTip>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace tesmar {
namespace {

constexpr QColor background{0xff, 0xff, 0xff};
constexpr QColor ink{0x20, 0x20, 0x20};
constexpr QColor grid{0xd8, 0xd8, 0xd8};
constexpr QColor tColour{0x1f, 0x5f, 0xbf};
constexpr QColor piColour{0xd0, 0x64, 0x1a};
// Curves that never part by more than this are one, as in the plots of docs/.
constexpr double sameCurveDb = 0.1;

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

// Three significant digits, locale-independent: 9.87, 12.3, 123, 0.987;
// trailing zeros dropped for axis labels (1, 2.5), kept for read-outs (1.00).
QString significant(double value, bool trim = true)
{
    // The decade of the value as it rounds: 0.9997 reads 1.00, not 1.000.
    int decade = static_cast<int>(std::floor(std::log10(value)));
    if (std::round(value / std::pow(10.0, decade - 2)) >= 1000) ++decade;
    const int decimals = std::max(0, 2 - decade);
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc{}) return {};
    std::string text(buffer, end);
    if (trim && text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return QString::fromStdString(text);
}

QString frequencyText(double ratio, const ResponseInputs& at, bool trim = true)
{
    if (at.fromInputs) return significant(ratio * at.frequency, trim);
    return ratio == 1 && trim ? QStringLiteral("f") : significant(ratio, trim) + QStringLiteral(" f");
}

// The drawn ladders: the one of an even order, T (and π) of an odd one.
struct Curves {
    std::vector<std::vector<LadderElement>> elements;
};

Curves curvesOf(const Section& section, const SectionButton& button, const ResponseInputs& at)
{
    Curves curves;
    for (Ladder ladder : sectionLadders(section))
        curves.elements.push_back(inPositionOrder(buttonLadder(section, button, ladder, at.frequency, at.impedance)));
    // An odd order's π ladder is drawn only where it parts from the T one.
    if (curves.elements.size() == 2) {
        double apart = 0;
        for (int column = responsePlotArea.left(); column <= responsePlotArea.right() + 1; ++column) {
            const double f = ratioAtColumn(column) * at.frequency;
            const double t = transmissionDb(curves.elements[0], f, at.impedance);
            const double pi = transmissionDb(curves.elements[1], f, at.impedance);
            if (std::max(t, pi) >= responseFloorDb) apart = std::max(apart, std::abs(t - pi));
        }
        if (apart <= sameCurveDb) curves.elements.pop_back();
    }
    return curves;
}

std::vector<double> cutoffsOf(const Curves& curves, const ResponseInputs& at)
{
    std::vector<double> cutoffs;
    for (const auto& elements : curves.elements)
        cutoffs.push_back(
            cutoffFrequency(elements, at.impedance, responseLowest * at.frequency, responseHighest * at.frequency));
    return cutoffs;
}

}  // namespace

double responsePlotX(double ratio)
{
    const QRect& area = responsePlotArea;
    return area.left() +
           area.width() * std::log10(ratio / responseLowest) / std::log10(responseHighest / responseLowest);
}

ResponseInputs responseInputs(std::string_view frequencyText, std::string_view impedanceText)
{
    const double frequency = parseLeadingNumber(frequencyText);
    const double impedance = parseLeadingNumber(impedanceText);
    // The Click's own test; then element values neither 0 nor infinite
    // over the tables' span of k (0.1 to 11), or the cascade has no answer.
    if (!inputsAccepted(frequency, impedance)) return {};
    if (!std::isfinite(frequency * responseHighest * 10)) return {};  // ω at the right edge
    for (double k : {0.01, 100.0}) {
        const double probe = computeElement({0, ElementKind::Capacitor, k}, frequency, impedance) *
                             computeElement({0, ElementKind::Inductor, k}, frequency, impedance);
        if (!(probe > 0) || !std::isfinite(probe)) return {};
    }
    return {frequency, impedance, true};
}

QImage responsePlotImage(const Section& section, const SectionButton& button, const ResponseInputs& at)
{
    const Curves curves = curvesOf(section, button, at);
    const std::vector<double> cutoffs = cutoffsOf(curves, at);
    const QRect& area = responsePlotArea;

    QImage image(responsePlotWidth, responsePlotHeight, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    const QFontMetrics metrics(font);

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
    const QString conditions = at.fromInputs ? qstr(valueText(at.frequency)) + QStringLiteral(" MHz, ") +
                                                   qstr(valueText(at.impedance)) + QStringLiteral(" Ω")
                                             : QStringLiteral("f = 1");
    painter.drawText(QRect(150, 2, responsePlotWidth - 158, 20), Qt::AlignRight | Qt::AlignVCenter, conditions);

    // Grid: every 10 dB, and 1 to 9 of each decade.
    painter.setPen(grid);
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
                         frequencyText(ratio, at));
    }
    if (at.fromInputs)
        painter.drawText(QRect(area.right() - 60, area.bottom() + 16, 60, 14),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("MHz"));

    // The −3 dB markers: one whole-pixel column each, unblended.
    painter.setPen(QPen(responseMarkerColour, 1));
    for (double cutoff : cutoffs)
        if (cutoff > 0) {
            const int x = static_cast<int>(std::lround(responsePlotX(cutoff / at.frequency)));
            painter.drawLine(x, area.top() + 1, x, area.top() + area.height() - 1);
        }

    // The curves, one point per pixel column.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(area.adjusted(1, 1, 0, 0));
    for (std::size_t i = 0; i < curves.elements.size(); ++i) {
        QPainterPath path;
        for (int column = area.left(); column <= area.left() + area.width(); ++column) {
            const double db = transmissionDb(curves.elements[i], ratioAtColumn(column) * at.frequency, at.impedance);
            const QPointF point(column, yAt(db));
            if (column == area.left()) path.moveTo(point);
            else path.lineTo(point);
        }
        QPen pen(i == 0 ? tColour : piColour, 2);
        if (i == 1) pen.setDashPattern({3, 2});
        painter.strokePath(path, pen);
    }
    painter.setClipping(false);
    painter.setRenderHint(QPainter::Antialiasing, false);

    // What the markers say and the legend, bottom right, where a high-pass
    // curve never is.
    painter.setPen(ink);
    QString cutoffText = QStringLiteral("−3 dB: ");
    const auto cutoffLabel = [&](double cutoff) {
        return cutoff > 0 ? frequencyText(cutoff / at.frequency, at, false) : QStringLiteral("—");
    };
    if (cutoffs.size() == 1) cutoffText += cutoffLabel(cutoffs[0]);
    else
        cutoffText += QStringLiteral("T ") + cutoffLabel(cutoffs[0]) + QStringLiteral(", π ") + cutoffLabel(cutoffs[1]);
    if (at.fromInputs) cutoffText += QStringLiteral(" MHz");
    const int textRight = area.left() + area.width() - 6;
    const int textBottom = area.top() + area.height() - 4;
    painter.drawText(QRect(area.left(), textBottom - metrics.height(), textRight - area.left(), metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter,
                     cutoffText);
    if (curves.elements.size() == 2) {
        const int y = textBottom - metrics.height() - 4 - metrics.height() / 2;
        for (int i = 0; i < 2; ++i) {
            const int left = textRight - 90 + i * 50;
            QPen pen(i == 0 ? tColour : piColour, 2);
            if (i == 1) pen.setDashPattern({3, 2});
            painter.setPen(pen);
            painter.drawLine(left, y, left + 18, y);
            painter.setPen(ink);
            painter.drawText(QRect(left + 22, y - metrics.height() / 2, 24, metrics.height()),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             i == 0 ? QStringLiteral("T") : QStringLiteral("π"));
        }
    }
    return image;
}

QString responseTooltipText(const QImage& plot)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Light compression: 12 KB of text in about 2 ms; 0, the smallest file,
    // takes 10 ms, and 100 none, 250 KB.
    plot.save(&buffer, "PNG", 85);
    return QStringLiteral("<img src=\"data:image/png;base64,%1\" width=\"%2\" height=\"%3\">")
        .arg(QString::fromLatin1(png.toBase64()))
        .arg(responsePlotWidth)
        .arg(responsePlotHeight);
}

ResponseTooltips::ResponseTooltips(const FormPort& form, QObject* parent) : QObject(parent), form_(form) {}

void ResponseTooltips::add(QPushButton* widget, const Section& section, const SectionButton& button)
{
    entries_.push_back({widget, &section, &button});
    widget->installEventFilter(this);
}

bool ResponseTooltips::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip) return false;
    const auto entry =
        std::find_if(entries_.begin(), entries_.end(), [watched](const Entry& e) { return e.widget == watched; });
    if (entry == entries_.end()) return false;
    const ResponseInputs at = responseInputs(form_.boxText(frequencyBox), form_.boxText(impedanceBox));
    auto* widget = static_cast<QWidget*>(watched);
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                       responseTooltipText(responsePlotImage(*entry->section, *entry->button, at)),
                       widget);
    return true;
}

}  // namespace tesmar
