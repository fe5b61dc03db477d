// A picture control: the capacitor or inductor picture, unscaled and opaque.
#pragma once

#include "sections/controls.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace tesmar {

// An image built into the program, decoded as the format named: Qt does not
// load and ask every image plugin what the file might be.
QImage readBuiltInImage(const QString& path, const char* format);

// One decoded pixmap per picture kind, shared by every control.
const QPixmap& elementPicture(ElementKind picture);

class PictureControl : public QWidget {
    Q_OBJECT

public:
    PictureControl(ElementKind picture, QWidget* parent);
    ElementKind picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ElementKind picture_;
};

}  // namespace tesmar
