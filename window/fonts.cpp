#include "fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace tesmar {
namespace {

// The family the window was designed for; installFontSubstitutes()
// maps it to an installed Japanese proportional gothic.
constexpr const char* designedFontFamily = "ＭＳ Ｐゴシック";

// A Japanese proportional gothic that may be installed: its own name and,
// where fontconfig lists it so under a Japanese locale (and Qt's font list
// with it), its Japanese one.
struct Substitute {
    const char* name;
    const char* japaneseName = nullptr;
};

// Best first. Ume P Gothic has the designed face's widths (digits half an
// em, a narrow point), which the layout's boxes and labels were sized for.
constexpr Substitute substitutes[] = {
    {"Ume P Gothic", "梅Pゴシック"},
    {"IPAPGothic", "IPA Pゴシック"},
    {"IPAexGothic"},
    {"VL PGothic"},
    {"Noto Sans CJK JP"},
    {"IPAGothic", "IPAゴシック"},
};

QStringList substituteFamilies()
{
    QStringList families;
    for (const Substitute& substitute : substitutes) families << QString::fromLatin1(substitute.name);
    return families;
}

void installFontSubstitutes()
{
    QFont::insertSubstitutions(QString::fromUtf8(designedFontFamily), substituteFamilies());
}

// Naming the installed family spares Qt the fallback lists it would build,
// for each script in the captions, for a family that is not installed.
const QString& controlFontFamily()
{
    static const QString family = [] {
        installFontSubstitutes();
        const QString designed = QString::fromUtf8(designedFontFamily);
        if (QFontDatabase::hasFamily(designed)) return designed;  // also under a localised name
        // The substitutes are the fonts' own names: no alias to ask fontconfig for.
        const QStringList installed = QFontDatabase::families();
        for (const Substitute& substitute : substitutes)
            for (const char* name : {substitute.name, substitute.japaneseName})
                if (name && installed.contains(QString::fromUtf8(name), Qt::CaseInsensitive))
                    return QString::fromUtf8(name);
        return designed;
    }();
    return family;
}

}  // namespace

QFont windowFont()
{
    QFont font(controlFontFamily());
    font.setPixelSize(12);
    // Glyphs fitted to the pixel grid in both directions, as the fixed-pixel
    // layout wants. It also spares the light auto-hinter's study of the CJK
    // outlines, which reads a megabyte of the font file at start-up.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont controlFont(const FontSpec& entry, const QFont& parentFont)
{
    QFont font = parentFont;
    font.setFamily(controlFontFamily());
    font.setPixelSize(qRound(entry.points * 4 / 3));  // every size is a whole number of pixels
    font.setBold(entry.bold);
    return font;
}

}  // namespace tesmar
