// The stress at 100 W and the as-built netlist, run by ngspice: each deck
// (exact values, and the parts as built) is driven by the EMF that makes
// 100 W available at the impedance, with a 0 V source in series with each
// inductor; ngspice sweeps f to 10 f at 2000 points a decade and prints the
// largest |v| across each capacitor and |i| through each inductor, which
// must lie within 2 % of ladderStress on the same ladder. The load's
// largest |v| is E/2 (all the available power reaches a matched load at
// some frequency of the pass band, never more).
#include "core/format.h"
#include "filter/as_built.h"
#include "filter/button_ladder.h"
#include "filter/design_export.h"
#include "filter/stress.h"
#include "sections/sections.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

using namespace tesmar;

Q_DECLARE_METATYPE(NetlistParts)

namespace {

struct Element {
    std::string name;  // CT1, LP3: a pair's "a" and "b" are one element
    std::string from, to;
};

}  // namespace

class BuildNgspiceTest : public QObject {
    Q_OBJECT

    QString ngspice;
    QTemporaryDir scratch;

private slots:
    void initTestCase()
    {
        ngspice = QStandardPaths::findExecutable(QStringLiteral("ngspice"));
        QVERIFY2(!ngspice.isEmpty(), "ngspice is not installed (scripts/install-deps.sh --tests)");
        QVERIFY(scratch.isValid());
    }

    void stress_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<double>("frequency");
        QTest::addColumn<double>("impedance");
        QTest::addColumn<NetlistParts>("parts");
        struct Case {
            const char* name;
            int command;
            double frequency, impedance;
        };
        const Case cases[] = {
            {"2nd 定Ｋ, 7.1 MHz, 50 Ω", 1, 7.1, 50},
            {"5th バターワース, 7 MHz, 50 Ω", 14, 7, 50},
            {"6th ガウシャン, 144 MHz, 75 Ω", 19, 144, 75},
            {"9th 定Ｋ, 3.5 MHz, 50 Ω", 29, 3.5, 50},
            {"9th ベッセル, 28 MHz, 300 Ω", 31, 28, 300},
        };
        for (const Case& c : cases)
            for (NetlistParts parts : {NetlistParts::Exact, NetlistParts::AsBuilt})
                QTest::addRow("%s%s", c.name, parts == NetlistParts::AsBuilt ? ", as built" : "")
                    << c.command << c.frequency << c.impedance << parts;
    }
    void stress()
    {
        QFETCH(int, command);
        QFETCH(double, frequency);
        QFETCH(double, impedance);
        QFETCH(NetlistParts, parts);
        const FoundButton found = findSectionButton(command);
        QVERIFY(found.button);
        const std::string netlist = spiceNetlist(*found.section, *found.button, frequency, impedance, parts);
        QVERIFY(!netlist.empty());

        // 100 W available: E = 2·√(2·100·Z), worked here apart from the program.
        const double emf = 2 * std::sqrt(2 * 100 * impedance);
        std::string deck;
        std::vector<Element> elements;  // in deck order
        std::vector<std::string> loads;
        std::istringstream lines(netlist);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with(".ac") || line.starts_with(".print") || line.starts_with(".end")) continue;
            std::istringstream words(line);
            std::vector<std::string> f;
            for (std::string w; words >> w;) f.push_back(w);
            if (!f.empty() && f[0][0] == 'V') line = f[0] + " " + f[1] + " 0 DC 0 AC " + std::to_string(emf);
            if (!f.empty() && f[0].starts_with("RL")) loads.push_back(f[1]);
            if (f.size() == 4 && (f[0][0] == 'C' || f[0][0] == 'L')) {
                std::string name = f[0];
                if (name.back() == 'a' || name.back() == 'b') name.pop_back();
                if (f[0][0] == 'L') {
                    line = f[0] + " " + f[1] + " x" + f[0] + " " + f[3] + "\nV" + f[0] + " x" + f[0] + " 0 0";
                    f[2] = "x" + f[0];
                }
                if (elements.empty() || elements.back().name != name) elements.push_back({name, f[1], f[2]});
            }
            deck += line + "\n";
        }
        deck += ".ac dec 2000 " + spiceNumber(frequency, 6, 0) + " " + spiceNumber(frequency, 7, 0) + "\n";
        deck += ".control\nrun\n";
        for (const Element& e : elements) {
            if (e.name[0] == 'C') deck += "print vecmax(mag(v(" + e.from + ")-v(" + e.to + ")))\n";
            else deck += "print vecmax(mag(i(V" + e.name + ")))\n";
        }
        for (const std::string& load : loads) deck += "print vecmax(mag(v(" + load + ")))\n";
        deck += ".endc\n.end\n";

        const QString file = scratch.filePath(QStringLiteral("stress.cir"));
        std::ofstream(file.toStdString()) << deck;
        QProcess run;
        run.start(ngspice, {QStringLiteral("-b"), file});
        QVERIFY(run.waitForFinished(60000));
        const QString output = QString::fromUtf8(run.readAllStandardOutput());
        std::vector<double> printed;
        const QRegularExpression printedLine(QStringLiteral("vecmax\\(.*\\) = (\\S+)"));
        for (auto match = printedLine.globalMatch(output); match.hasNext();)
            printed.push_back(match.next().captured(1).toDouble());
        QCOMPARE(printed.size(), elements.size() + loads.size());

        // The ladders as the deck names them, in its order.
        std::vector<ElementStress> expected;
        for (Ladder ladder : sectionLadders(*found.section)) {
            std::vector<LadderElement> elementsOf =
                buttonLadder(*found.section, *found.button, ladder, frequency, impedance);
            if (parts == NetlistParts::AsBuilt) elementsOf = asBuiltElements(elementsOf, frequency);
            for (const ElementStress& s : ladderStress(elementsOf, frequency, impedance)) expected.push_back(s);
        }
        QCOMPARE(expected.size(), elements.size());
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const double ratio = expected[i].peak / printed[i];
            QVERIFY2(std::abs(ratio - 1) < 0.02,
                     qPrintable(QStringLiteral("%1: program %2, ngspice %3")
                                    .arg(QString::fromStdString(elements[i].name))
                                    .arg(expected[i].peak)
                                    .arg(printed[i])));
        }
        for (std::size_t i = 0; i < loads.size(); ++i) {
            const double load = printed[elements.size() + i];
            QVERIFY2(load <= emf / 2 * 1.0001 && load > emf / 2 * 0.97, qPrintable(QString::number(load)));
        }
    }

    // The figure: the middle capacitor of the fifth-order
    // バターワース T ladder at 7 MHz / 50 Ω sees about 230 V peak at 100 W
    // (ngspice 231.47 V with the exact values).
    void middleCapacitorAt7MHz()
    {
        const FoundButton found = findSectionButton(14);
        const auto stress = ladderStress(buttonLadder(*found.section, *found.button, Ladder::T, 7, 50), 7, 50);
        QVERIFY2(std::abs(stress[2].peak / 231.47 - 1) < 0.005, qPrintable(QString::number(stress[2].peak)));
    }
};

QTEST_GUILESS_MAIN(BuildNgspiceTest)
#include "tst_build_ngspice.moc"
