// The nearest E12 and E24 values and the text a result box's tooltip shows.
// The series are written out here from IEC 60063, not taken from the code.
#include "core/e_series.h"

#include <QTest>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

using namespace tesmar;

Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(ESeries)

namespace {

// IEC 60063, one decade as two significant digits.
const std::vector<int> iecE12 = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
const std::vector<int> iecE24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

// A decimal text as a double, under any locale.
double number(const std::string& text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

const std::vector<int>& iec(ESeries series) { return series == ESeries::E12 ? iecE12 : iecE24; }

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
        QTest::newRow("4.3 E24") << 4.3 << e24 << std::string("4.3");
        QTest::newRow("0.43 E24") << 0.43 << e24 << std::string("0.43");
        QTest::newRow("4.3 E12 is no member") << 4.3 << e12 << std::string("4.7");
        // Decade edges: a value just under a power of ten rounds up into the
        // next decade's 1.0, one just over it stays on it.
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
        const double expected = number(shown);
        QVERIFY(std::abs(nearest.deviationPercent - (expected / value - 1) * 100) < 1e-9);
    }

    // Exactly on the border of two neighbours, √(a·b) as the double nearest
    // it, a value goes to the larger; one step below it, to the smaller.
    // In the decade from 10 to 100 the border is the one rounding of √(a·b).
    void ties_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<ESeries>("series");
        QTest::addColumn<int>("larger");
        QTest::addColumn<int>("smaller");
        const ESeries e12 = ESeries::E12, e24 = ESeries::E24;
        QTest::newRow("10|12 E12") << std::sqrt(10.0 * 12.0) << e12 << 12 << 10;
        QTest::newRow("39|47 E12") << std::sqrt(39.0 * 47.0) << e12 << 47 << 39;
        QTest::newRow("82|100 E12") << std::sqrt(82.0 * 100.0) << e12 << 100 << 82;
        QTest::newRow("39|43 E24") << std::sqrt(39.0 * 43.0) << e24 << 43 << 39;
        QTest::newRow("43|47 E24") << std::sqrt(43.0 * 47.0) << e24 << 47 << 43;
        QTest::newRow("91|100 E24") << std::sqrt(91.0 * 100.0) << e24 << 100 << 91;
    }
    void ties()
    {
        QFETCH(double, value);
        QFETCH(ESeries, series);
        QFETCH(int, larger);
        QFETCH(int, smaller);
        QCOMPARE(nearestSeriesValue(value, series).value, double(larger));
        QCOMPARE(nearestSeriesValue(std::nextafter(value, 0.0), series).value, double(smaller));
    }

    // A power of ten is the series' 1.0 of its own decade, and so is the
    // double on either side of it; 9.5 and 9.6 of a decade fall on either
    // side of E24's border between 9.1 and 10, 1.04 and 1.05 of the border
    // between 1.0 and 1.1.
    void powersOfTen_data()
    {
        QTest::addColumn<int>("power");
        for (int power = -6; power <= 9; ++power) QTest::addRow("10^%d", power) << power;
    }
    void powersOfTen()
    {
        QFETCH(int, power);
        const double decade = number("1e" + std::to_string(power));  // the double nearest 10^power
        for (ESeries series : {ESeries::E12, ESeries::E24})
            for (double value : {decade, std::nextafter(decade, 0.0), std::nextafter(decade, 2 * decade)}) {
                const SeriesValue found = nearestSeriesValue(value, series);
                QCOMPARE(found.digits, 10);
                QCOMPARE(found.exponent, power);
                QCOMPARE(found.value, decade);
            }
        const auto nearestE24 = [&](const char* mantissa) {
            return nearestSeriesValue(number(std::string(mantissa) + "e" + std::to_string(power)), ESeries::E24);
        };
        QCOMPARE(nearestE24("0.95").value, number("0.91e" + std::to_string(power)));
        QCOMPARE(nearestE24("0.96").value, decade);
        QCOMPARE(nearestE24("1.04").value, decade);
        QCOMPARE(nearestE24("1.05").value, number("1.1e" + std::to_string(power)));
        QCOMPARE(nearestE24("9.5").value, number("9.1e" + std::to_string(power)));
        QCOMPARE(nearestE24("9.6").value, number("1e" + std::to_string(power + 1)));
    }

    // The code's tables are IEC 60063's.
    void seriesTables()
    {
        for (ESeries series : {ESeries::E12, ESeries::E24}) {
            const auto digits = seriesDigits(series);
            QCOMPARE(std::vector<int>(digits.begin(), digits.end()), iec(series));
        }
    }

    // Every member of IEC 60063, in fifteen decades, is its own nearest value,
    // 0 % away; a millionth either side of the border with its successor it
    // goes to the nearer of the two.
    void seriesMembers()
    {
        for (ESeries series : {ESeries::E12, ESeries::E24}) {
            std::vector<int> members = iec(series);
            members.push_back(100);
            for (int exponent = -5; exponent <= 9; ++exponent)
                for (std::size_t i = 0; i + 1 < members.size(); ++i) {
                    const double scale = std::pow(10.0, exponent - 1);
                    const double value = members[i] * scale;
                    const SeriesValue found = nearestSeriesValue(value, series);
                    QCOMPARE(found.digits, members[i]);
                    QCOMPARE(found.exponent, exponent);
                    QVERIFY(std::abs(found.deviationPercent) < 1e-9);
                    const double a = members[i], b = members[i + 1];
                    QVERIFY(std::abs(nearestSeriesValue(justBelow(a, b) * scale, series).value / (a * scale) - 1) <
                            1e-12);
                    QVERIFY(std::abs(nearestSeriesValue(justAbove(a, b) * scale, series).value / (b * scale) - 1) <
                            1e-12);
                }
        }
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
                    for (int digits : iec(series)) {
                        const double member = digits * std::pow(10.0, d - 1);
                        if (std::abs(std::log(found.value / value)) > std::abs(std::log(member / value)) + 1e-12)
                            QFAIL(qPrintable(QStringLiteral("%1: %2 chosen, %3 nearer")
                                                 .arg(value, 0, 'g', 10)
                                                 .arg(found.value)
                                                 .arg(member)));
                    }
            }
    }

    // The deviations are worked out by hand: (part / value − 1) × 100.
    void tooltipText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("kind");
        QTest::addColumn<std::string>("tooltip");
        const int c = int(ElementKind::Capacitor), l = int(ElementKind::Inductor);
        QTest::newRow("inductor below 1 μH, in nH too")
            << 0.08293 << l << std::string("0.08293 μH (82.93 nH)\nE12: 82 nH (−1.1 %)\nE24: 82 nH (−1.1 %)");
        QTest::newRow("shown as '.'") << 0.0035154458598726 << l
                                      << std::string(
                                             "0.003515 μH (3.515 nH)\nE12: 3.3 nH (−6.1 %)\nE24: 3.6 nH (+2.4 %)");
        QTest::newRow("capacitor from 1000 pF, in nF too")
            << 10149.68152866242 << c << std::string("10150 pF (10.15 nF)\nE12: 10 nF (−1.5 %)\nE24: 10 nF (−1.5 %)");
        QTest::newRow("capacitor below 1000 pF")
            << 917.06 << c << std::string("917.1 pF\nE12: 1000 pF (+9.0 %)\nE24: 910 pF (−0.8 %)");
        QTest::newRow("rounds to 1000 pF, still below")
            << 999.96 << c << std::string("1000 pF\nE12: 1000 pF (±0.0 %)\nE24: 1000 pF (±0.0 %)");
        QTest::newRow("1000 pF") << 1000.0 << c
                                 << std::string("1000 pF (1 nF)\nE12: 1 nF (±0.0 %)\nE24: 1 nF (±0.0 %)");
        QTest::newRow("1 μH") << 1.0 << l << std::string("1 μH\nE12: 1 μH (±0.0 %)\nE24: 1 μH (±0.0 %)");
        QTest::newRow("0.56 μH") << 0.56 << l
                                 << std::string("0.56 μH (560 nH)\nE12: 560 nH (±0.0 %)\nE24: 560 nH (±0.0 %)");
        QTest::newRow("E12 and E24 apart")
            << 25.375530785562635 << l << std::string("25.38 μH\nE12: 27 μH (+6.4 %)\nE24: 24 μH (−5.4 %)");
        QTest::newRow("more whole digits than four")
            << 12345.67 << c << std::string("12346 pF (12.35 nF)\nE12: 12 nF (−2.8 %)\nE24: 12 nF (−2.8 %)");
        QTest::newRow("1.406 pF") << 1.4061146496815287 << c
                                  << std::string("1.406 pF\nE12: 1.5 pF (+6.7 %)\nE24: 1.5 pF (+6.7 %)");
        QTest::newRow("zero") << 0.0 << l << std::string();
        QTest::newRow("negative") << -47.0 << c << std::string();
        QTest::newRow("infinite") << HUGE_VAL << c << std::string();
        QTest::newRow("not a number") << std::nan("") << c << std::string();
    }
    void tooltipText()
    {
        QFETCH(double, value);
        QFETCH(int, kind);
        QFETCH(std::string, tooltip);
        QCOMPARE(standardPartsText(value, ElementKind(kind)), tooltip);
    }
};

QTEST_APPLESS_MAIN(ESeriesTest)
#include "tst_e_series.moc"
