// A button's design as text: SPICE numbers, the parts of its netlists, the
// table of its element values, and the warnings that say why the Click
// would refuse its inputs. Expected values are worked out by hand from the
// design tables (C = k ÷ (f × 6.28 × Z) × 10⁶ pF, L = k × Z ÷ (f × 6.28) μH)
// and the IEC 60063 series, nearest on a log scale.
#include "filter/design_export.h"
#include "sections/sections.h"

#include <QRegularExpression>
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
        // Capacitors: 514.014 → 470 + 47 = 517 (470 + 39 = 509, 390 + 120 =
        // 510, 330 + 180 = 510); 158.839 → 120 + 39 = 159 (150 + 8.2 = 158.2);
        // 196.334 → 150 + 47 = 197 (180 + 15 = 195). Inductors on T-50-6 (mix 6
        // from 10 MHz, A_L 40): 0.490835 → 100·√(0.490835/40) = 11.08, 11 turns,
        // 40·121/10⁴ = 0.484; 1.28504 → 17.92, 18, 1.296; 0.397096 → 9.96, 10, 0.4.
        QTest::newRow("as built") << NetlistParts::AsBuilt
                                  << QStringList{QStringLiteral("CT1a 470p"),
                                                 QStringLiteral("CT1b 47p"),
                                                 QStringLiteral("LT2 484n"),
                                                 QStringLiteral("CT3a 120p"),
                                                 QStringLiteral("CT3b 39p"),
                                                 QStringLiteral("LT4 484n"),
                                                 QStringLiteral("CT5a 470p"),
                                                 QStringLiteral("CT5b 47p"),
                                                 QStringLiteral("LP1 1.296u"),
                                                 QStringLiteral("CP2a 150p"),
                                                 QStringLiteral("CP2b 47p"),
                                                 QStringLiteral("LP3 400n"),
                                                 QStringLiteral("CP4a 150p"),
                                                 QStringLiteral("CP4b 47p"),
                                                 QStringLiteral("LP5 1.296u")}
                                  << QStringLiteral("as built");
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

    // Each family by its own name in the deck's title: Command13 to 16 are
    // the fifth order's 定Ｋ, バターワース, ベッセル and ガウシャン.
    void netlistTitleNamesFamily_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("family");
        QTest::newRow("定Ｋ") << 13 << QStringLiteral("5th-order constant-K LC");
        QTest::newRow("バターワース") << 14 << QStringLiteral("5th-order Butterworth LC");
        QTest::newRow("ベッセル") << 15 << QStringLiteral("5th-order Bessel LC");
        QTest::newRow("ガウシャン") << 16 << QStringLiteral("5th-order Gaussian LC");
    }
    void netlistTitleNamesFamily()
    {
        QFETCH(int, command);
        QFETCH(QString, family);
        for (NetlistParts parts : {NetlistParts::Exact, NetlistParts::E12, NetlistParts::AsBuilt}) {
            const std::string netlist = spiceNetlist(sectionOf(command), button(command), 7, 50, parts);
            const QString title = QString::fromStdString(netlist.substr(0, netlist.find('\n')));
            QVERIFY2(title.contains(family), qPrintable(title));
        }
    }

    // The whole table of the second-order ベッセル at 7.1 MHz, 50 Ω, worked
    // by hand: C = 779.407 pF: E12 820 (+5.21 %), E24 750 (−3.77 %); no
    // single part within 1 %, so a pair: 680 + 100, 560 + 220 and 390 + 390
    // all make 780 (+0.08 %), the larger first part taken. L = 0.522102 μH:
    // E12 0.56 (+7.26 %), E24 0.51 (−2.32 %); at 7.1 MHz mix 2, T-50-2:
    // 100·√(0.522102/49) = 10.32, 10 turns, 49·100/10⁴ = 0.49 μH (−6.15 %);
    // 10 × 1 mm ≤ (300/360)·π·(7.70 − 1) = 17.5 mm: 1 mm wire,
    // 10·(2·4.83 + 12.7 − 7.70 + 2) + 2·20 = 206.6 mm. Stress at 100 W
    // (200 V EMF), ngspice 42 over 7.1 to 71 MHz at 4000 points a decade:
    // 96.357 V across C, 3.0370 A through L.
    void elementTable()
    {
        const std::string table = tesmar::elementTable(sectionOf(4), button(4), 7.1, 50);
        QCOMPARE(table,
                 std::string("2次 ベッセル\tf (MHz)\t7.1\tZ (Ω)\t50\n"
                             "位置\t素子\t値 (C: pF, L: μH)\tE12 (pF, μH)\tE12 偏差 (%)\tE24 (pF, μH)\tE24 偏差 (%)"
                             "\t部品 1 (pF)\t部品 2 (pF)\t部品の合計 (pF)\t部品の偏差 (%)"
                             "\tコア\t巻数 (回)\t線径 (mm)\t線長 (mm)\tコイル長 (mm)\t巻線の値 (μH)\t巻線の偏差 (%)"
                             "\t100 W での最大電圧 (V peak)\t100 W での最大電流 (A peak)\n"
                             "1\tコンデンサ\t779.407\t820\t5.21\t750\t-3.77\t680\t100\t780\t0.08"
                             "\t\t\t\t\t\t\t\t96.4\t\n"
                             "2\tインダクタ\t0.522102\t0.56\t7.26\t0.51\t-2.32\t\t\t\t"
                             "\tT-50-2\t10\t1\t207\t\t0.49\t-6.15\t\t3.04\n"));
    }

    // The fifth-order Butterworth at 10.025 MHz, 50 Ω: position, kind, value
    // and the nearest E12 and E24 values of each line, T before π.
    void elementTableValues()
    {
        const QStringList expected{"T1 コンデンサ 514.014 560 510",
                                   "T2 インダクタ 0.490835 0.47 0.51",
                                   "T3 コンデンサ 158.839 150 160",
                                   "T4 インダクタ 0.490835 0.47 0.51",
                                   "T5 コンデンサ 514.014 560 510",
                                   "π1 インダクタ 1.28504 1.2 1.3",
                                   "π2 コンデンサ 196.334 180 200",
                                   "π3 インダクタ 0.397096 0.39 0.39",
                                   "π4 コンデンサ 196.334 180 200",
                                   "π5 インダクタ 1.28504 1.2 1.3"};
        const QStringList lines = QString::fromStdString(tesmar::elementTable(sectionOf(14), button(14), 10.025, 50))
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2 + expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const QStringList cells = lines[i + 2].split(QLatin1Char('\t'));
            QCOMPARE(cells.size(), 20);
            QCOMPARE(QStringList({cells[0], cells[1], cells[2], cells[3], cells[5]}).join(QLatin1Char(' ')),
                     expected[i]);
        }
    }

    // Every cell of every design at a few inputs is empty, text (position,
    // kind, core) or a number a spreadsheet reads: digits, at most one point,
    // an ASCII minus first.
    void tableCellsAreNumbers()
    {
        const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
        for (int command : {1, 7, 11, 14, 16, 19, 23, 27, 29, 31})
            for (double frequency : {1.8, 7.0, 50.0, 1000.0}) {
                const QStringList lines =
                    QString::fromStdString(tesmar::elementTable(sectionOf(command), button(command), frequency, 50))
                        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
                for (qsizetype l = 2; l < lines.size(); ++l) {
                    const QStringList cells = lines[l].split(QLatin1Char('\t'));
                    QCOMPARE(cells.size(), 20);
                    for (qsizetype c = 2; c < cells.size(); ++c) {
                        if (c == 11 || cells[c].isEmpty()) continue;
                        QVERIFY2(number.match(cells[c]).hasMatch(), qPrintable(lines[l]));
                    }
                }
            }
    }

    // Box Text17 of the fifth-order ガウシャン at 1.0001 MHz and 1.0001 Ω:
    // 7.62427 ÷ (1.0001 × 6.28) ÷ 1.0001 × 10⁶ = 1213812.96 pF. The table
    // reads the same digits as significantText at six digits, which keeps
    // the whole-number part: 1213813, not 1213810.
    void tableKeepsWholeNumber()
    {
        const QStringList lines =
            QString::fromStdString(tesmar::elementTable(sectionOf(16), button(16), 1.0001, 1.0001))
                .split(QLatin1Char('\n'));
        QCOMPARE(lines[0], QStringLiteral("5次 ガウシャン\tf (MHz)\t1.0001\tZ (Ω)\t1.0001"));
        QCOMPARE(lines[6].split(QLatin1Char('\t')).mid(0, 4),
                 QStringList({QStringLiteral("T5"),
                              QStringLiteral("コンデンサ"),
                              QStringLiteral("1213813"),
                              QStringLiteral("1200000")}));
        QCOMPARE(significantText(1213812.96, 6, TrailingZeros::Trim), std::string("1213813"));
    }
};

QTEST_APPLESS_MAIN(DesignExportTest)
#include "tst_design_export.moc"
