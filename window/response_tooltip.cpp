/*
 * Turns a response plot into tooltip rich text: the image is PNG-encoded into a memory buffer and
 * embedded as a base64 data URI sized in logical pixels. The tooltip and the spoken description
 * both derive their conditions from the inputs first.
 */
#include "response_tooltip.h"

#include "filter/button_response.h"
#include "qt_text.h"
#include "response_plot.h"

#include <QBuffer>
#include <QImage>

namespace tesmar {

QString responseTooltipText(const QImage& plot)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Light compression: 12 KB of text in about 2 ms; 0, the smallest file,
    // takes 10 ms, and 100 none, 250 KB.
    plot.save(&buffer, "PNG", 85);
    // Device-independent size, so an image drawn at scale 2 still shows at its logical width and
    // height.
    const QSizeF size = plot.deviceIndependentSize();
    return QStringLiteral("<img src=\"data:image/png;base64,%1\" width=\"%2\" height=\"%3\">")
        .arg(QString::fromLatin1(png.toBase64()),
             qstr(integerText(qRound(size.width()))),
             qstr(integerText(qRound(size.height()))));
}

QString responseTooltip(const Section& section, const SectionButton& button, const Inputs& inputs, double scale)
{
    return responseTooltipText(responsePlotImage(section, button, responseConditions(inputs), scale));
}

QString responseDescriptionText(const Section& section, const SectionButton& button, const Inputs& inputs)
{
    return qstr(responseDescription(section, button, responseConditions(inputs)));
}

}  // namespace tesmar
