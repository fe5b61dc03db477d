// The nearest E12 and E24 values and the text a result box's tooltip shows.
#include "core/e_series.h"

#include <QTest>

#include <cmath>
#include <string>

using namespace tesmar;

Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(ESeries)

namespace {

// A millionth above and below the geometric midpoint of two neighbours.
double justAbove(double a, double b) { return std::sqrt(a * b) * 1.000001; }
double justBelow(double a, double b) { return std::sqrt(a * b) / 1.000001; }

}  // namespace

class ESeriesTest : public QObject {
    Q_OBJECT

private slots:
    void nearest_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<ESeries>("series");
        QTest::addColumn<std::string>("shown");
        const ESeries e12 = ESeries::E12, e24 = ESeries::E24;
        // Series values themselves, in several decades.
        QTest::newRow("1 E12") << 1.0 << e12 << std::string("1");
        QTest::newRow("4.7 E12") << 4.7 << e12 << std::string("4.7");
        QTest::newRow("4700 E12") << 4700.0 << e12 << std::string("4700");
        QTest::newRow("0.47 E12") << 0.47 << e12 << std::string("0.47");
        QTest::newRow("9.1 E24") << 9.1 << e24 << std::string("9.1");
        QTest::newRow("0.91 E24") << 0.91 << e24 << std::string("0.91");
        QTest::newRow("9.1 E12 is no member") << 9.1 << e12 << std::string("10");
        // Decade edges: a value just under a power of ten rounds up into the
        // next decade's 1.0, one just over it stays on it.
        QTest::newRow("10") << 10.0 << e12 << std::string("10");
        QTest::newRow("1000") << 1000.0 << e24 << std::string("1000");
        QTest::newRow("0.1") << 0.1 << e12 << std::string("0.1");
        QTest::newRow("0.001") << 0.001 << e24 << std::string("0.001");
        QTest::newRow("9.99") << 9.99 << e12 << std::string("10");
        QTest::newRow("9.99 E24") << 9.99 << e24 << std::string("10");
        QTest::newRow("0.0999") << 0.0999 << e12 << std::string("0.1");
        QTest::newRow("1.0001") << 1.0001 << e12 << std::string("1");
        QTest::newRow("999999") << 999999.0 << e24 << std::string("1000000");
        // Geometric midpoints between neighbours, on either side.
        QTest::newRow("above √(1.0·1.2)") << justAbove(1.0, 1.2) << e12 << std::string("1.2");
        QTest::newRow("below √(1.0·1.2)") << justBelow(1.0, 1.2) << e12 << std::string("1");
        QTest::newRow("above √(8.2·10)") << justAbove(8.2, 10) << e12 << std::string("10");
        QTest::newRow("below √(8.2·10)") << justBelow(8.2, 10) << e12 << std::string("8.2");
        QTest::newRow("above √(9.1·10)") << justAbove(9.1, 10) << e24 << std::string("10");
        QTest::newRow("below √(9.1·10)") << justBelow(9.1, 10) << e24 << std::string("9.1");
        QTest::newRow("above √(1500·1800)") << justAbove(1500, 1800) << e12 << std::string("1800");
        QTest::newRow("below √(1500·1800)") << justBelow(1500, 1800) << e12 << std::string("1500");
        QTest::newRow("above √(0.47·0.51)") << justAbove(0.47, 0.51) << e24 << std::string("0.51");
        QTest::newRow("below √(0.47·0.51)") << justBelow(0.47, 0.51) << e24 << std::string("0.47");
        // Between 4.7 and 5.6 the log midpoint is 5.130, the arithmetic one
        // 5.15: 5.14 is nearer 5.6 on a log scale.
        QTest::newRow("5.14 E12") << 5.14 << e12 << std::string("5.6");
        QTest::newRow("5.12 E12") << 5.12 << e12 << std::string("4.7");
        // Below 1 and above 10^6.
        QTest::newRow("0.0123") << 0.0123 << e24 << std::string("0.012");
        QTest::newRow("0.000345") << 0.000345 << e12 << std::string("0.00033");
        QTest::newRow("1769300") << 1769300.0 << e12 << std::string("1800000");
        QTest::newRow("2.5e7") << 2.5e7 << e24 << std::string("24000000");
        QTest::newRow("5.2e9") << 5.2e9 << e12 << std::string("5600000000");
        QTest::newRow("1.8e20") << 1.79e20 << e12 << std::string("1.8e+20");
        QTest::newRow("1e-20") << 1.04e-20 << e24 << std::string("1e-20");
    }
    void nearest()
    {
        QFETCH(double, value);
        QFETCH(ESeries, series);
        QFETCH(std::string, shown);
        const SeriesValue nearest = nearestSeriesValue(value, series);
        QCOMPARE(seriesValueText(nearest), shown);
        QVERIFY(std::abs(nearest.deviationPercent - (nearest.value / value - 1) * 100) < 1e-9);
    }

    // Against a search of every member of three decades around the value:
    // the answer is at least as near on a log scale as any of them.
    void nearestAgainstEveryMember()
    {
        for (ESeries series : {ESeries::E12, ESeries::E24})
            for (int step = 0; step <= 2400; ++step) {
                const double value = std::pow(10.0, -4 + step / 200.0) * 1.0000003;
                const SeriesValue found = nearestSeriesValue(value, series);
                const int decade = static_cast<int>(std::floor(std::log10(value)));
                for (int d = decade - 1; d <= decade + 1; ++d)
                    for (int digits : seriesDigits(series)) {
                        const double member = digits * std::pow(10.0, d - 1);
                        if (std::abs(std::log(found.value / value)) > std::abs(std::log(member / value)) + 1e-12)
                            QFAIL(qPrintable(QStringLiteral("%1: %2 chosen, %3 nearer")
                                                 .arg(value, 0, 'g', 10)
                                                 .arg(found.value)
                                                 .arg(member)));
                    }
            }
    }

    // IEC 60063: E12 is every second value of E24, and every member is its
    // own nearest value, 0 % away, in any decade.
    void seriesMembers()
    {
        const auto e12 = seriesDigits(ESeries::E12);
        const auto e24 = seriesDigits(ESeries::E24);
        QCOMPARE(e12.size(), std::size_t(12));
        QCOMPARE(e24.size(), std::size_t(24));
        for (std::size_t i = 0; i < e12.size(); ++i) QCOMPARE(e12[i], e24[2 * i]);
        for (ESeries series : {ESeries::E12, ESeries::E24})
            for (int exponent = -5; exponent <= 9; ++exponent)
                for (int digits : seriesDigits(series)) {
                    const double value = digits * std::pow(10.0, exponent - 1);
                    const SeriesValue found = nearestSeriesValue(value, series);
                    QCOMPARE(found.digits, digits);
                    QCOMPARE(found.exponent, exponent);
                    QVERIFY(std::abs(found.deviationPercent) < 1e-9);
                }
    }

    void tooltipText_data()
    {
        QTest::addColumn<std::string>("boxText");
        QTest::addColumn<int>("kind");
        QTest::addColumn<std::string>("tooltip");
        const int c = int(ElementKind::Capacitor), l = int(ElementKind::Inductor);
        QTest::newRow("capacitor") << std::string("1769.3") << c
                                   << std::string("1769.3 pF\nE12: 1800 pF (+1.7 %)\nE24: 1800 pF (+1.7 %)");
        QTest::newRow("below") << std::string("225.2") << c
                               << std::string("225.2 pF\nE12: 220 pF (-2.3 %)\nE24: 220 pF (-2.3 %)");
        QTest::newRow("E12 and E24 apart")
            << std::string("1050") << c << std::string("1050 pF\nE12: 1000 pF (-4.8 %)\nE24: 1100 pF (+4.8 %)");
        QTest::newRow("inductor, no leading zero")
            << std::string(".56") << l << std::string("0.56 μH\nE12: 0.56 μH (±0.0 %)\nE24: 0.56 μH (±0.0 %)");
        QTest::newRow("inductor") << std::string("1.3") << l
                                  << std::string("1.3 μH\nE12: 1.2 μH (-7.7 %)\nE24: 1.3 μH (±0.0 %)");
        QTest::newRow("typed, full-width, blanks")
            << std::string("\u3000１００") << c << std::string("100 pF\nE12: 100 pF (±0.0 %)\nE24: 100 pF (±0.0 %)");
        QTest::newRow("typed, trailing text")
            << std::string("47pF") << c << std::string("47 pF\nE12: 47 pF (±0.0 %)\nE24: 47 pF (±0.0 %)");
        QTest::newRow("empty") << std::string() << c << std::string();
        QTest::newRow("the point alone") << std::string(".") << c << std::string();
        QTest::newRow("zero") << std::string("0.00") << l << std::string();
        QTest::newRow("negative") << std::string("-47") << c << std::string();
        QTest::newRow("letters") << std::string("abc") << c << std::string();
        QTest::newRow("too large for a double") << std::string(400, '9') << c << std::string();
    }
    void tooltipText()
    {
        QFETCH(std::string, boxText);
        QFETCH(int, kind);
        QFETCH(std::string, tooltip);
        QCOMPARE(standardPartsText(boxText, ElementKind(kind)), tooltip);
    }
};

QTEST_APPLESS_MAIN(ESeriesTest)
#include "tst_e_series.moc"
