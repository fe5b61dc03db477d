#include "picture_control.h"

#include <QImageReader>
#include <QPainter>

namespace tesmar {

QImage readBuiltInImage(const QString& path, const char* format)
{
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

const QPixmap& elementPicture(ElementKind picture)
{
    static const QPixmap capacitor = QPixmap::fromImage(readBuiltInImage(QStringLiteral(":/capacitor.bmp"), "bmp"));
    static const QPixmap inductor = QPixmap::fromImage(readBuiltInImage(QStringLiteral(":/inductor.bmp"), "bmp"));
    return picture == ElementKind::Capacitor ? capacitor : inductor;
}

// Not marked Qt::WA_OpaquePaintEvent, although it paints every pixel: Qt
// would then take each picture out of the region left for the controls
// beneath it, one nested copy of that region per control, which costs more
// time and memory at the first paint than painting under a picture does.
PictureControl::PictureControl(ElementKind picture, QWidget* parent) : QWidget(parent), picture_(picture) {}

void PictureControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), elementPicture(picture_));
}

}  // namespace tesmar
