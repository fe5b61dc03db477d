#include "fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include <utility>

namespace tesmar {
namespace {

// The family the window's fonts are written for; installFontSubstitutes()
// maps it to an installed Japanese proportional gothic.
constexpr const char* writtenFontFamily = "ＭＳ Ｐゴシック";

// Japanese proportional gothics that may be installed, best first. Ume P
// Gothic has the written face's widths (digits half an em, a narrow point),
// which the layout's boxes and labels were sized for.
QStringList substituteFamilies()
{
    return {QStringLiteral("Ume P Gothic"),
            QStringLiteral("IPAPGothic"),
            QStringLiteral("IPAexGothic"),
            QStringLiteral("VL PGothic"),
            QStringLiteral("Noto Sans CJK JP"),
            QStringLiteral("IPAGothic")};
}

// Under a Japanese locale fontconfig lists these faces by their Japanese
// names, and Qt's font list with them.
QString japaneseName(const QString& family)
{
    static constexpr std::pair<const char*, const char*> names[] = {
        {"Ume P Gothic", "梅Pゴシック"},
        {"IPAPGothic", "IPA Pゴシック"},
        {"IPAGothic", "IPAゴシック"},
    };
    for (const auto& [english, japanese] : names)
        if (family == QLatin1String(english)) return QString::fromUtf8(japanese);
    return {};
}

void installFontSubstitutes()
{
    QFont::insertSubstitutions(QString::fromUtf8(writtenFontFamily), substituteFamilies());
}

// Naming the installed family spares Qt the fallback lists it would build,
// for each script in the captions, for a family that is not installed.
const QString& controlFontFamily()
{
    static const QString family = [] {
        installFontSubstitutes();
        const QString written = QString::fromUtf8(writtenFontFamily);
        if (QFontDatabase::hasFamily(written)) return written;  // also under a localised name
        // The substitutes are the fonts' own names: no alias to ask fontconfig for.
        const QStringList installed = QFontDatabase::families();
        for (const QString& substitute : substituteFamilies())
            for (const QString& name : {substitute, japaneseName(substitute)})
                if (!name.isEmpty() && installed.contains(name, Qt::CaseInsensitive)) return name;
        return written;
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
