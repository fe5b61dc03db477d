// Takes a real X screenshot of the running program's window and measures,
// for every label, the contrast of its caption pixels to its background.
// Usage: x_label_contrast WINDOW-ID WINDOW-BACKGROUND (#rrggbb)
// Exits 1 when a caption falls under 4.5 : 1 or the window's background is
// not the one given (the colour scheme did not take effect).
#include "contrast.h"
#include "window/control_builder.h"
#include "window/form1.h"

#include <QApplication>
#include <QLabel>
#include <QRegion>
#include <QScreen>

#include <cstdio>
#include <map>

using namespace tesmar;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: x_label_contrast WINDOW-ID #rrggbb\n");
        return 2;
    }
    const auto window = static_cast<WId>(QString::fromLatin1(argv[1]).toULongLong(nullptr, 0));
    const QRgb expectedBackground = QColor(QString::fromLatin1(argv[2])).rgb();
    const QImage shot =
        QGuiApplication::primaryScreen()->grabWindow(window).toImage().convertToFormat(QImage::Format_RGB32);
    std::printf("screenshot %dx%d\n", shot.width(), shot.height());

    // Geometry and stacking from a Form1 of our own, never shown.
    Form1 form;
    int failures = 0;
    // Bottom right corner: empty background in every layout.
    const QRgb background = shot.pixel(shot.width() - 2, shot.height() - 2);
    if (background != expectedBackground) {
        std::printf("FAIL: window background %s, expected %s\n", qPrintable(QColor(background).name()), argv[2]);
        ++failures;
    }
    double weakest = 99;
    QString weakestName;
    for (QLabel* label : form.findChildren<QLabel*>()) {
        const QRegion region = uncovered(label);
        // The background is the commonest colour; the caption's strongest ink is measured against it.
        std::map<QRgb, int> counts;
        for (const QRect& r : region)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) ++counts[shot.pixel(x, y)];
        QRgb back = 0;
        int most = 0;
        for (const auto& [colour, n] : counts)
            if (n > most) most = n, back = colour;
        double best = 1;
        for (const auto& [colour, n] : counts) best = std::max(best, contrast(colour, back));
        std::printf("%s: caption %.2f : 1 on %s\n",
                    qPrintable(label->objectName()),
                    best,
                    qPrintable(QColor(back).name()));
        if (best < 4.5) ++failures;
        if (best < weakest) weakest = best, weakestName = label->objectName();
    }
    std::printf("weakest label: %s %.2f : 1\n", qPrintable(weakestName), weakest);
    return failures == 0 ? 0 : 1;
}
