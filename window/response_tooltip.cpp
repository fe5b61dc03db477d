#include "response_tooltip.h"

#include "response_plot.h"
#include "sections/button_response.h"

#include <QBuffer>
#include <QEvent>
#include <QHelpEvent>
#include <QImage>
#include <QPushButton>
#include <QToolTip>

#include <algorithm>

namespace tesmar {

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
        .arg(qRound(plot.deviceIndependentSize().width()))
        .arg(qRound(plot.deviceIndependentSize().height()));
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
    const ResponseConditions conditions = responseConditions(form_.boxText(frequencyBox), form_.boxText(impedanceBox));
    auto* widget = static_cast<QWidget*>(watched);
    // At the screen's own pixel density, so that a scaled screen shows it sharp.
    const QImage plot = responsePlotImage(*entry->section, *entry->button, conditions, widget->devicePixelRatioF());
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), responseTooltipText(plot), widget);
    return true;
}

}  // namespace tesmar
