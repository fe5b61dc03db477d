#include "picture_control.h"

#include <QPainter>

namespace tesmar {

const QPixmap& elementPicture(ElementKind picture)
{
    static const QPixmap capacitor(QStringLiteral(":/capacitor.bmp"));
    static const QPixmap inductor(QStringLiteral(":/inductor.bmp"));
    return picture == ElementKind::Capacitor ? capacitor : inductor;
}

PictureControl::PictureControl(ElementKind picture, QWidget* parent) : QWidget(parent), picture_(picture)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), elementPicture(picture_));
}

}  // namespace tesmar
