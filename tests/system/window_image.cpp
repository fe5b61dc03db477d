// Window pictures for the tests that run the real program:
//   window_image grab WINDOW-ID OUT.png   X screenshot of a window
//   window_image find NEEDLE.png HAYSTACK.png [X Y W H]
//                                         prints "x y" where the needle (or
//                                         only its part X Y W H) shows whole
//                                         and exactly, as the needle's top
//                                         left corner; exit 1 if nowhere
//   window_image pixel IMAGE.png X Y      prints the pixel as #rrggbb
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QImage load(const char* path) { return QImage(QString::fromLocal8Bit(path)).convertToFormat(QImage::Format_RGB32); }

bool matchesAt(const QImage& needle, const QImage& haystack, int x, int y)
{
    const auto width = static_cast<std::size_t>(needle.width()) * sizeof(QRgb);
    for (int row = 0; row < needle.height(); ++row)
        if (std::memcmp(needle.constScanLine(row),
                        reinterpret_cast<const QRgb*>(haystack.constScanLine(y + row)) + x,
                        width) != 0)
            return false;
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    const bool grab = argc == 4 && std::strcmp(argv[1], "grab") == 0;
    if (grab) {
        QGuiApplication app(argc, argv);
        const auto window = static_cast<WId>(QString::fromLatin1(argv[2]).toULongLong(nullptr, 0));
        return QGuiApplication::primaryScreen()->grabWindow(window).save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
    }
    if ((argc == 4 || argc == 8) && std::strcmp(argv[1], "find") == 0) {
        QImage needle = load(argv[2]);
        const QImage haystack = load(argv[3]);
        if (needle.isNull() || haystack.isNull()) return 2;
        QPoint part;
        if (argc == 8) {
            const QRect r(std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7]));
            if (!needle.rect().contains(r)) return 2;
            needle = needle.copy(r);
            part = r.topLeft();
        }
        for (int y = 0; y + needle.height() <= haystack.height(); ++y)
            for (int x = 0; x + needle.width() <= haystack.width(); ++x)
                if (matchesAt(needle, haystack, x, y)) {
                    std::printf("%d %d\n", x - part.x(), y - part.y());
                    return 0;
                }
        return 1;
    }
    if (argc == 5 && std::strcmp(argv[1], "pixel") == 0) {
        const QImage image = load(argv[2]);
        const int x = std::atoi(argv[3]);
        const int y = std::atoi(argv[4]);
        if (!image.valid(x, y)) return 2;
        const QRgb p = image.pixel(x, y);
        std::printf("#%02x%02x%02x\n", qRed(p), qGreen(p), qBlue(p));
        return 0;
    }
    std::fprintf(stderr,
                 "usage: window_image grab WINDOW-ID OUT.png | find NEEDLE.png HAYSTACK.png | pixel IMAGE.png X Y\n");
    return 2;
}
