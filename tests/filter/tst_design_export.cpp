// A button's design as text: SPICE numbers, the parts of its netlists, the
// table of its element values, and the warnings that say why the Click
// would refuse its inputs. Expected values are worked out by hand from the
// design tables (C = k ÷ (f × 6.28 × Z) × 10⁶ pF, L = k × Z ÷ (f × 6.28) μH)
// and the IEC 60063 series, nearest on a log scale.
#include "filter/design_export.h"
#include "sections/sections.h"

#include <QTest>

#include <sstream>
#include <string>
#include <vector>

using namespace tesmar;

Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(NetlistParts)

namespace {

const SectionButton& button(int command)
{
    const FoundButton found = findSectionButton(command);
    if (!found.button) qFatal("no section button Command%d", command);
    return *found.button;
}

const Section& sectionOf(int command) { return *findSectionButton(command).section; }

// "CT1 514.014p": each element's name and value text, from the netlist's C
// and L lines, in its order.
QStringList elementValues(const std::string& netlist)
{
    QStringList values;
    std::istringstream lines(netlist);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || (line[0] != 'C' && line[0] != 'L')) continue;
        std::istringstream words(line);
        std::vector<std::string> fields;
        for (std::string word; words >> word;) fields.push_back(word);
        if (fields.size() == 4) values << QString::fromStdString(fields[0] + " " + fields[3]);
    }
    return values;
}

std::string lineStarting(const std::string& text, const std::string& start)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(start, 0) == 0) return line;
    return {};
}

}  // namespace

class DesignExportTest : public QObject {
    Q_OBJECT

private slots:
    void spiceNumber_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("unitExponent");
        QTest::addColumn<int>("digits");
        QTest::addColumn<std::string>("text");
        QTest::newRow("917.1 pF") << 917.1 << -12 << 6 << std::string("917.1p");
        QTest::newRow("4.07 μH") << 4.07 << -6 << 6 << std::string("4.07u");
        QTest::newRow("six digits") << 515.2866242038217 << -12 << 6 << std::string("515.287p");
        QTest::newRow("rounds up a prefix") << 999.9996 << -12 << 6 << std::string("1n");
        QTest::newRow("below one in its unit") << 0.4918 << -6 << 6 << std::string("491.8n");
        QTest::newRow("1.42 MHz in Hz") << 14.2 << 5 << 0 << std::string("1.42meg");
        QTest::newRow("142 MHz in Hz") << 14.2 << 7 << 0 << std::string("142meg");
        QTest::newRow("shortest digits") << 7.0123456789 << 6 << 0 << std::string("7.0123456789meg");
        QTest::newRow("ohms") << 50.0 << 0 << 0 << std::string("50");
        QTest::newRow("75.5 ohms") << 75.5 << 0 << 0 << std::string("75.5");
        QTest::newRow("kilo") << 1500.0 << 0 << 0 << std::string("1.5k");
        QTest::newRow("milli") << 0.5 << 0 << 6 << std::string("500m");
        QTest::newRow("femto") << 2.2 << -15 << 6 << std::string("2.2f");
        QTest::newRow("giga") << 2.5 << 9 << 6 << std::string("2.5g");
        QTest::newRow("tera") << 10.0 << 12 << 6 << std::string("10t");
        QTest::newRow("under femto") << 1.5 << -19 << 6 << std::string("1.5e-19");
        QTest::newRow("over tera") << 1.0 << 15 << 6 << std::string("1e15");
        QTest::newRow("far over") << 1e300 << 0 << 0 << std::string("1e300");
        QTest::newRow("zero") << 0.0 << -12 << 6 << std::string("0");
    }
    void spiceNumber()
    {
        QFETCH(double, value);
        QFETCH(int, unitExponent);
        QFETCH(int, digits);
        QFETCH(std::string, text);
        QCOMPARE(tesmar::spiceNumber(value, unitExponent, digits), text);
    }

    // The fifth-order Butterworth ladders at 10.025 MHz and 50 Ω: CT1 is
    // 514.014 pF, past the geometric midpoint of 470 and 560 (513.03) but
    // nearer 470 on a linear scale.
    void netlistValues_data()
    {
        QTest::addColumn<NetlistParts>("parts");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("titleHas");
        QTest::newRow("exact") << NetlistParts::Exact
                               << QStringList{QStringLiteral("CT1 514.014p"),
                                              QStringLiteral("LT2 490.835n"),
                                              QStringLiteral("CT3 158.839p"),
                                              QStringLiteral("LT4 490.835n"),
                                              QStringLiteral("CT5 514.014p"),
                                              QStringLiteral("LP1 1.28504u"),
                                              QStringLiteral("CP2 196.334p"),
                                              QStringLiteral("LP3 397.096n"),
                                              QStringLiteral("CP4 196.334p"),
                                              QStringLiteral("LP5 1.28504u")}
                               << QString();
        QTest::newRow("E12") << NetlistParts::E12
                             << QStringList{QStringLiteral("CT1 560p"),
                                            QStringLiteral("LT2 470n"),
                                            QStringLiteral("CT3 150p"),
                                            QStringLiteral("LT4 470n"),
                                            QStringLiteral("CT5 560p"),
                                            QStringLiteral("LP1 1.2u"),
                                            QStringLiteral("CP2 180p"),
                                            QStringLiteral("LP3 390n"),
                                            QStringLiteral("CP4 180p"),
                                            QStringLiteral("LP5 1.2u")}
                             << QStringLiteral("E12");
    }
    void netlistValues()
    {
        QFETCH(NetlistParts, parts);
        QFETCH(QStringList, values);
        QFETCH(QString, titleHas);
        const std::string netlist = spiceNetlist(sectionOf(14), button(14), 10.025, 50, parts);
        QCOMPARE(elementValues(netlist), values);
        const QString title = QString::fromStdString(netlist.substr(0, netlist.find('\n')));
        QVERIFY2(title.contains(QStringLiteral("5th-order Butterworth")), qPrintable(title));
        QVERIFY2(title.contains(titleHas), qPrintable(title));
        QCOMPARE(lineStarting(netlist, ".ac"), std::string(".ac dec 100 1.0025meg 100.25meg"));
        QCOMPARE(lineStarting(netlist, ".end"), std::string(".end"));
    }

    // Where a value leaves what a simulator can take, there is no netlist.
    void noNetlistForValuesOfZero()
    {
        // ω overflows: every value is 0, which the Click shows as ".".
        QCOMPARE(spiceNetlist(sectionOf(14), button(14), 1e308, 50, NetlistParts::Exact), std::string());
        QVERIFY(!spiceNetlist(sectionOf(14), button(14), 1e30, 50, NetlistParts::Exact).empty());
    }

    void elementTable_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<double>("frequency");
        QTest::addColumn<double>("impedance");
        QTest::addColumn<std::string>("table");
        QTest::newRow("5th Butterworth, 10.025 MHz, 50 Ω")
            << 14 << 10.025 << 50.0
            << std::string("位置\t素子\t値\tE12\tE24\n"
                           "T1\tコンデンサ\t514.014 pF\t560 pF\t510 pF\n"
                           "T2\tインダクタ\t0.490835 μH\t0.47 μH\t0.51 μH\n"
                           "T3\tコンデンサ\t158.839 pF\t150 pF\t160 pF\n"
                           "T4\tインダクタ\t0.490835 μH\t0.47 μH\t0.51 μH\n"
                           "T5\tコンデンサ\t514.014 pF\t560 pF\t510 pF\n"
                           "π1\tインダクタ\t1.28504 μH\t1.2 μH\t1.3 μH\n"
                           "π2\tコンデンサ\t196.334 pF\t180 pF\t200 pF\n"
                           "π3\tインダクタ\t0.397096 μH\t0.39 μH\t0.39 μH\n"
                           "π4\tコンデンサ\t196.334 pF\t180 pF\t200 pF\n"
                           "π5\tインダクタ\t1.28504 μH\t1.2 μH\t1.3 μH\n");
        QTest::newRow("2nd Bessel, 7.1 MHz, 50 Ω") << 4 << 7.1 << 50.0
                                                   << std::string("位置\t素子\t値\tE12\tE24\n"
                                                                  "1\tコンデンサ\t779.407 pF\t820 pF\t750 pF\n"
                                                                  "2\tインダクタ\t0.522102 μH\t0.56 μH\t0.51 μH\n");
    }
    void elementTable()
    {
        QFETCH(int, command);
        QFETCH(double, frequency);
        QFETCH(double, impedance);
        QFETCH(std::string, table);
        QCOMPARE(tesmar::elementTable(sectionOf(command), button(command), frequency, impedance), table);
    }

    // The warnings that say what the Click would refuse, in its own words
    // for each button.
    void refusedInputWarnings_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<double>("frequency");
        QTest::addColumn<double>("impedance");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("taken") << 14 << 10.0 << 50.0 << QStringList{};
        QTest::newRow("just above 1") << 14 << 1.0000001 << 1.0000001 << QStringList{};
        QTest::newRow("frequency 1") << 14 << 1.0 << 50.0 << QStringList{QStringLiteral("１ＭＨｚ以上再入力")};
        QTest::newRow("impedance 1, Command13's own text")
            << 13 << 10.0 << 1.0 << QStringList{QStringLiteral("１Ω以上再入力#")};
        QTest::newRow("both empty, Command26's own text")
            << 26 << 0.0 << 0.0 << QStringList{QStringLiteral("１ＭＨＺ以上再入力"), QStringLiteral("１Ω以上再入力")};
        QTest::newRow("frequency too large for a double")
            << 28 << qInf() << 50.0 << QStringList{QStringLiteral("１Ｍｈｚ以上再入力")};
        // 10.8808 × 1.7e308 ÷ (1.01 × 6.28) leaves the double range: the
        // Click refuses it with both warnings, and so does the menu.
        QTest::newRow("an inductance out of range")
            << 27 << 1.01 << 1.7e308
            << QStringList{QStringLiteral("１Ｍｚ以上再入力"), QStringLiteral("１Ω以上再入力")};
    }
    void refusedInputWarnings()
    {
        QFETCH(int, command);
        QFETCH(double, frequency);
        QFETCH(double, impedance);
        QFETCH(QStringList, warnings);
        QStringList shown;
        for (std::string_view warning : tesmar::refusedInputWarnings(button(command).design, {frequency, impedance}))
            shown << QString::fromUtf8(warning.data(), static_cast<qsizetype>(warning.size()));
        QCOMPARE(shown, warnings);
    }
};

QTEST_APPLESS_MAIN(DesignExportTest)
#include "tst_design_export.moc"
