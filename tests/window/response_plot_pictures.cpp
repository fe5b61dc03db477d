// Writes the tooltip's response plot of a few buttons as PNGs, to look at
// as a user would:
//
//   response_plot_pictures OUT_DIR
#include "sections/sections.h"
#include "window/response_plot.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

using namespace tesmar;

int main(int argc, char* argv[])
{
    // The picture's text needs fonts, which a QGuiApplication provides, so it is built before any
    // plot is drawn.
    QGuiApplication app(argc, argv);
    // Exactly one argument, the output directory, which must already exist; otherwise status 2 and
    // nothing written.
    if (argc != 2) return 2;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    struct Picture {
        int command;
        const char* frequency;
        const char* impedance;
        const char* name;
    };
    for (const Picture& picture : {Picture{14, "7", "50", "order5-butterworth-7MHz"},
                                   Picture{15, "7", "50", "order5-bessel-7MHz"},
                                   Picture{14, "", "", "order5-butterworth-empty"},
                                   Picture{15, "", "", "order5-bessel-empty"},
                                   Picture{29, "7", "50", "order9-constant-k-7MHz"},
                                   Picture{30, "7", "50", "order9-butterworth-7MHz"},
                                   Picture{3, "7", "50", "order2-butterworth-7MHz"}}) {
        // section and button are dereferenced without a check, so every command number above must
        // be one that findSectionButton knows.
        const FoundButton found = findSectionButton(picture.command);
        const QImage plot = responsePlotImage(*found.section,
                                              *found.button,
                                              responseConditions(readInputs(picture.frequency, picture.impedance)),
                                              2);
        // The first failed save ends with status 1 and leaves the remaining pictures unwritten.
        if (!plot.save(out.filePath(QString::fromLatin1(picture.name) + QStringLiteral(".png")))) return 1;
    }
    return 0;
}
