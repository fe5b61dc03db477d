// The caption colour choice and the arithmetic under it, against a luminance
// written here with std::pow: the power function over its whole domain, the
// contrast of pairs whose ratios are well known, and each of the three
// outcomes of the choice.
#include "window/readable_colour.h"

#include <QPalette>
#include <QtTest>

#include <algorithm>
#include <cmath>

using tesmar::contrastRatio;
using tesmar::minimumCaptionContrast;
using tesmar::powerTwoPointFour;
using tesmar::readableTextColour;

namespace {

// The sRGB relative luminance and contrast ratio, by the book.
double oracleLinear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double oracleLuminance(const QColor& c)
{
    return 0.2126 * oracleLinear(c.redF()) + 0.7152 * oracleLinear(c.greenF()) + 0.0722 * oracleLinear(c.blueF());
}

double oracleContrast(const QColor& a, const QColor& b)
{
    const double la = oracleLuminance(a), lb = oracleLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool closeRelative(double actual, double expected, double tolerance)
{
    return std::abs(actual - expected) <= tolerance * std::abs(expected);
}

QString describe(double actual, double expected)
{
    return QString("got %1, expected %2").arg(actual, 0, 'g', 17).arg(expected, 0, 'g', 17);
}

// Every role of every group in `fill`, then `special` in `role`.
QPalette paletteOf(const QColor& fill, QPalette::ColorRole role = QPalette::NoRole, const QColor& special = {})
{
    QPalette palette;
    for (int r = 0; r < QPalette::NColorRoles; ++r)
        if (r != QPalette::NoRole) palette.setColor(static_cast<QPalette::ColorRole>(r), fill);
    if (role != QPalette::NoRole) palette.setColor(role, special);
    return palette;
}

}  // namespace

class TestReadableColour : public QObject {
    Q_OBJECT
private slots:
    void powerMatchesPow_data();
    void powerMatchesPow();
    void powerOverTheWholeDomain();
    void knownContrastPairs_data();
    void knownContrastPairs();
    void contrastOfEveryGreyMatchesTheOracle();
    void choosesTheCaptionColour_data();
    void choosesTheCaptionColour();
};

void TestReadableColour::powerMatchesPow_data()
{
    QTest::addColumn<double>("x");
    // The ends of (0, 1], the smallest argument a colour channel gives
    // ((0.04045 + 0.055) / 1.055), and points between; the small ones take
    // Newton's method longest to reach from 1.
    for (double x :
         {1e-8, 1e-6, 1e-4, 1e-3, 0.01, 0.0904739336492891, 0.1, 0.25, 0.5, 0.5000001, 0.75, 0.9, 0.999999, 1.0})
        QTest::newRow(qPrintable(QString::number(x, 'g', 17))) << x;
}

void TestReadableColour::powerMatchesPow()
{
    QFETCH(double, x);
    const double actual = powerTwoPointFour(x);
    const double expected = std::pow(x, 2.4);
    QVERIFY2(closeRelative(actual, expected, 1e-14), qPrintable(describe(actual, expected)));
}

void TestReadableColour::powerOverTheWholeDomain()
{
    // A fine sweep of the part of the domain colours use, and a geometric one
    // down to 1e-8, where forty Newton steps from 1 still reach the root.
    for (int i = 1; i <= 10'000; ++i) {
        const double x = i / 10'000.0;
        const double actual = powerTwoPointFour(x), expected = std::pow(x, 2.4);
        QVERIFY2(closeRelative(actual, expected, 1e-14),
                 qPrintable(QString("x = %1: ").arg(x) + describe(actual, expected)));
    }
    for (double x = 1; x >= 1e-8; x *= 0.9) {
        const double actual = powerTwoPointFour(x), expected = std::pow(x, 2.4);
        QVERIFY2(closeRelative(actual, expected, 1e-14),
                 qPrintable(QString("x = %1: ").arg(x) + describe(actual, expected)));
    }
}

void TestReadableColour::knownContrastPairs_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("published");  // the ratio as contrast checkers print it, two decimals

    const QColor white(255, 255, 255), black(0, 0, 0);
    QTest::newRow("black on white") << black << white << 21.0;
    QTest::newRow("white on black") << white << black << 21.0;
    QTest::newRow("white on white") << white << white << 1.0;
    QTest::newRow("black on black") << black << black << 1.0;
    QTest::newRow("#767676 on white, the lightest grey that passes") << QColor(0x76, 0x76, 0x76) << white << 4.54;
    QTest::newRow("#777777 on white, just short") << QColor(0x77, 0x77, 0x77) << white << 4.48;
    QTest::newRow("#808080 on white") << QColor(0x80, 0x80, 0x80) << white << 3.95;
    QTest::newRow("red on white") << QColor(255, 0, 0) << white << 4.00;
    QTest::newRow("green #008000 on white") << QColor(0, 0x80, 0) << white << 5.14;
    QTest::newRow("blue on white") << QColor(0, 0, 255) << white << 8.59;
    QTest::newRow("yellow on black") << QColor(255, 255, 0) << black << 19.56;
}

void TestReadableColour::knownContrastPairs()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, published);

    const double ratio = contrastRatio(a, b);
    QVERIFY2(std::abs(ratio - published) <= 0.005, qPrintable(describe(ratio, published)));
    const double oracle = oracleContrast(a, b);
    QVERIFY2(closeRelative(ratio, oracle, 1e-12), qPrintable(describe(ratio, oracle)));
    QCOMPARE(contrastRatio(b, a), ratio);
}

void TestReadableColour::contrastOfEveryGreyMatchesTheOracle()
{
    // Every 8-bit level of each channel alone and of grey, against black and
    // white: the linear part, the power part and the border between them.
    const QColor white(255, 255, 255), black(0, 0, 0);
    for (int v = 0; v <= 255; ++v) {
        for (const QColor& c : {QColor(v, v, v), QColor(v, 0, 0), QColor(0, v, 0), QColor(0, 0, v)}) {
            for (const QColor& against : {white, black}) {
                const double ratio = contrastRatio(c, against), oracle = oracleContrast(c, against);
                QVERIFY2(closeRelative(ratio, oracle, 1e-12),
                         qPrintable(c.name() + " against " + against.name() + ": " + describe(ratio, oracle)));
            }
        }
    }
}

void TestReadableColour::choosesTheCaptionColour_data()
{
    QTest::addColumn<QColor>("preferred");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QColor>("expected");

    const QColor white(255, 255, 255), black(0, 0, 0);
    const QColor grey76(0x76, 0x76, 0x76), grey77(0x77, 0x77, 0x77), navy(0, 0, 0x80);
    // A palette with nothing readable on white: every role a light grey.
    const QColor pale(0xd0, 0xd0, 0xd0);

    // The preferred colour stays wherever it keeps 4.5:1, however much better
    // the palette would do.
    QTest::newRow("preferred black on white") << black << white << paletteOf(navy) << black;
    QTest::newRow("preferred #767676 on white, 4.54:1") << grey76 << white << paletteOf(black) << grey76;
    QTest::newRow("preferred white on navy") << white << navy << paletteOf(black) << white;

    // Else the palette colour that contrasts most, if that one reaches 4.5:1.
    QTest::newRow("#777777 on white: navy text from the palette")
        << grey77 << white << paletteOf(pale, QPalette::WindowText, navy) << navy;
    QTest::newRow("the best of several palette colours") << pale << white << [&] {
        QPalette p = paletteOf(pale, QPalette::Text, grey76);
        p.setColor(QPalette::ButtonText, navy);
        p.setColor(QPalette::Link, QColor(0x50, 0x50, 0x50));
        return p;
    }() << navy;
    QTest::newRow("a palette colour that is not opaque is passed over") << pale << white << [&] {
        QPalette p = paletteOf(pale, QPalette::Text, grey76);
        p.setColor(QPalette::ButtonText, QColor(0, 0, 0, 128));
        return p;
    }() << grey76;
    QTest::newRow("light text from a dark scheme's palette on dark grey")
        << QColor(0x40, 0x40, 0x40) << QColor(0x30, 0x30, 0x30)
        << paletteOf(QColor(0x35, 0x35, 0x35), QPalette::HighlightedText, QColor(0xee, 0xee, 0xee))
        << QColor(0xee, 0xee, 0xee);

    // Else black or white, whichever contrasts more with the background.
    QTest::newRow("nothing readable on white: black") << pale << white << paletteOf(pale) << black;
    QTest::newRow("palette better than preferred but short of 4.5:1: black")
        << pale << white << paletteOf(pale, QPalette::Text, grey77) << black;
    QTest::newRow("nothing readable on #777777: black (4.69:1 against 4.48:1)")
        << QColor(0x80, 0x80, 0x80) << grey77 << paletteOf(QColor(0x70, 0x70, 0x70)) << black;
    QTest::newRow("nothing readable on #333333: white")
        << QColor(0x44, 0x44, 0x44) << QColor(0x33, 0x33, 0x33) << paletteOf(QColor(0x40, 0x40, 0x40)) << white;
}

void TestReadableColour::choosesTheCaptionColour()
{
    QFETCH(QColor, preferred);
    QFETCH(QColor, background);
    QFETCH(QPalette, palette);
    QFETCH(QColor, expected);

    const QColor chosen = readableTextColour(preferred, background, palette);
    QCOMPARE(chosen, expected);
    // Whatever the path, the choice is readable: one of black and white
    // keeps at least 4.58:1 against any background.
    QVERIFY2(oracleContrast(chosen, background) >= minimumCaptionContrast,
             qPrintable(QString::number(oracleContrast(chosen, background))));
}

QTEST_APPLESS_MAIN(TestReadableColour)
#include "tst_readable_colour.moc"
