// Each netlist, run as copied by ngspice in batch mode, gives the response
// of the ladders the button writes: vdb of each output (S21, its sources
// being AC 2 between equal terminations) within 0.05 dB of the cascade of
// ladder_response at every point of its sweep from 0.1 f to 10 f, with the
// exact values, with every part its nearest E12 value, or as built (each
// capacitor its part or pair, each inductor its winding's value).
#include "core/e_series.h"
#include "core/ladder_response.h"
#include "filter/as_built.h"
#include "filter/button_ladder.h"
#include "filter/design_export.h"
#include "sections/sections.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <fstream>

using namespace tesmar;

// Registering NetlistParts as a metatype lets it serve as a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(NetlistParts)

namespace {

// One printed row of the ngspice table; db holds one vdb value per output, in print order, and is
// compared index by index with the ladders built below.
struct Row {
    double frequency = 0;  // Hz
    std::vector<double> db;
};

// The rows of ngspice's .print table: "index  frequency  vdb…", page
// headings and notes left out.
std::vector<Row> printedRows(const QByteArray& output)
{
    std::vector<Row> rows;
    for (const QByteArray& line : output.split('\n')) {
        // simplified() trims the line and collapses runs of whitespace, so split(' ') yields clean
        // fields; a table row needs an index, a frequency and at least one value.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 3) continue;
        bool isIndex = false;
        // Only lines whose first field parses as an integer count as rows, which drops page
        // headings and notes.
        fields[0].toInt(&isIndex);
        if (!isIndex) continue;
        Row row;
        bool ok = true;
        row.frequency = fields[1].toDouble(&ok);
        // Parsing stops at the first field that is not a number, and such a row is dropped whole,
        // so a row never enters with some of its values missing.
        for (qsizetype i = 2; i < fields.size() && ok; ++i) row.db.push_back(fields[i].toDouble(&ok));
        if (ok) rows.push_back(row);
    }
    return rows;
}

}  // namespace

class NetlistNgspiceTest : public QObject {
    Q_OBJECT

    QString ngspice;
    // One scratch directory serves every data row; each run overwrites the same file name.
    QTemporaryDir scratch;

private slots:
    void initTestCase()
    {
        ngspice = QStandardPaths::findExecutable(QStringLiteral("ngspice"));
        // A failure here fails initTestCase, so no test function runs without ngspice.
        QVERIFY2(!ngspice.isEmpty(), "ngspice is not installed (scripts/install-deps.sh --tests)");
        QVERIFY(scratch.isValid());
    }

    void matchesCascade_data()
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
            {"3rd ベッセル, 14.2 MHz, 75 Ω", 7, 14.2, 75},
            {"4th ガウシャン, 1.8 MHz, 600 Ω", 11, 1.8, 600},
            {"5th ベッセル, 7 MHz, 50 Ω", 15, 7, 50},
            {"6th バターワース, 430 MHz, 50 Ω", 18, 430, 50},
            {"7th ガウシャン, 3.5 MHz, 4.7 Ω", 23, 3.5, 4.7},
            {"8th ベッセル, 28 MHz, 300 Ω", 27, 28, 300},
            {"9th 定Ｋ, 50 MHz, 50 Ω", 29, 50, 50},
            {"9th ベッセル, 10 MHz, 50 Ω", 31, 10, 50},
        };
        // Each case yields three data rows (exact, E12, as built), 27 in all; the exact row's name
        // gets no suffix.
        for (const Case& c : cases)
            for (NetlistParts parts : {NetlistParts::Exact, NetlistParts::E12, NetlistParts::AsBuilt})
                QTest::addRow("%s%s",
                              c.name,
                              parts == NetlistParts::E12       ? ", E12"
                              : parts == NetlistParts::AsBuilt ? ", as built"
                                                               : "")
                    << c.command << c.frequency << c.impedance << parts;
    }
    void matchesCascade()
    {
        QFETCH(int, command);
        QFETCH(double, frequency);
        QFETCH(double, impedance);
        QFETCH(NetlistParts, parts);
        // command is the button number; the result carries both the button and its section, and
        // button stays null when none matches.
        const FoundButton found = findSectionButton(command);
        QVERIFY(found.button);

        const std::string netlist = spiceNetlist(*found.section, *found.button, frequency, impedance, parts);
        QVERIFY(!netlist.empty());
        const QString file = scratch.filePath(QStringLiteral("design.cir"));
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before ngspice reads it.
        std::ofstream(file.toStdString()) << netlist;
        QProcess run;
        // -b runs ngspice in batch mode, so the deck's .print output goes to standard output.
        run.start(ngspice, {QStringLiteral("-b"), file});
        QVERIFY(run.waitForFinished(60000));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        const std::vector<Row> rows = printedRows(run.readAllStandardOutput());

        // The ladders the button writes, with the parts the netlist names.
        std::vector<std::vector<LadderElement>> ladders;
        // Ladders are pushed in the order sectionLadders gives, which must match the order of the
        // vdb columns in the netlist.
        for (Ladder ladder : sectionLadders(*found.section)) {
            ladders.push_back(buttonLadder(*found.section, *found.button, ladder, frequency, impedance));
            if (parts == NetlistParts::E12)
                for (LadderElement& element : ladders.back())
                    element.value = nearestSeriesValue(element.value, ESeries::E12).value;
            if (parts == NetlistParts::AsBuilt) ladders.back() = asBuiltElements(ladders.back(), frequency);
        }
        // Odd orders write two ladders (T and π), even orders one.
        QCOMPARE(ladders.size(), std::size_t(found.section->order % 2 ? 2 : 1));

        // 100 points a decade over two decades, from 0.1 f to 10 f.
        QCOMPARE(rows.size(), std::size_t(201));
        // frequency is in MHz and rows are in Hz, so 0.1 f is f·1e5 Hz; at 7.1 MHz the first row
        // must be 710000 Hz.
        QVERIFY(std::abs(rows.front().frequency / (frequency * 1e5) - 1) < 1e-6);
        QVERIFY(std::abs(rows.back().frequency / (frequency * 1e7) - 1) < 1e-6);
        double worst = 0;
        for (const Row& row : rows) {
            QCOMPARE(row.db.size(), ladders.size());
            for (std::size_t i = 0; i < ladders.size(); ++i) {
                // transmissionDb takes MHz, hence the division of the row's Hz by 1e6.
                const double expected = transmissionDb(ladders[i], row.frequency / 1e6, impedance);
                const double difference = std::abs(row.db[i] - expected);
                QVERIFY2(difference < 0.05,
                         qPrintable(QStringLiteral("ladder %1 at %2 Hz: ngspice %3 dB, cascade %4 dB")
                                        .arg(i)
                                        .arg(row.frequency)
                                        .arg(row.db[i])
                                        .arg(expected)));
                // worst is only reported through qInfo; the bound is enforced per point above.
                worst = std::max(worst, difference);
            }
        }
        qInfo("worst difference %.5f dB over %zu points", worst, rows.size());
    }

    // The −3 dB point the program gives (the half-power point) is where
    // ngspice's own sweep of the exact deck crosses −10·log10 2 dB: the deck's
    // sweep replaced by 2001 linear points from 0.8 f to 1.2 f, the crossing
    // interpolated between the two points around it.
    void halfPowerPointAsNgspiceSees_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<double>("frequency");
        QTest::newRow("5th ベッセル, 7 MHz") << 15 << 7.0;
        QTest::newRow("2nd バターワース, 14 MHz") << 3 << 14.0;
        QTest::newRow("8th ガウシャン, 3.5 MHz") << 28 << 3.5;
    }
    void halfPowerPointAsNgspiceSees()
    {
        QFETCH(int, command);
        QFETCH(double, frequency);
        const FoundButton found = findSectionButton(command);
        QVERIFY(found.button);
        std::string netlist = spiceNetlist(*found.section, *found.button, frequency, 50, NetlistParts::Exact);
        const std::size_t sweep = netlist.find(".ac dec");
        QVERIFY(sweep != std::string::npos);
        // Everything from ".ac dec" up to its newline is replaced, so the rest of the deck is
        // untouched.
        netlist.replace(sweep,
                        netlist.find('\n', sweep) - sweep,
                        ".ac lin 2001 " + spiceNumber(0.8 * frequency, 6) + " " + spiceNumber(1.2 * frequency, 6));
        const QString file = scratch.filePath(QStringLiteral("half_power.cir"));
        std::ofstream(file.toStdString()) << netlist;
        QProcess run;
        run.start(ngspice, {QStringLiteral("-b"), file});
        QVERIFY(run.waitForFinished(60000));
        const std::vector<Row> rows = printedRows(run.readAllStandardOutput());
        QCOMPARE(rows.size(), std::size_t(2001));

        // About −3.0103 dB, not −3.000 dB.
        const double halfPower = -10 * std::log10(2.0);
        // Columns follow the order of sectionLadders, as in matchesCascade.
        const std::vector<Ladder> ladders = sectionLadders(*found.section);
        for (std::size_t i = 0; i < ladders.size(); ++i) {
            double crossing = 0;
            // The scan keeps the last rising crossing; if the response never rises through half
            // power, crossing stays 0 and the check below fails.
            for (std::size_t r = 1; r < rows.size(); ++r)
                if (rows[r - 1].db[i] < halfPower && rows[r].db[i] >= halfPower) {
                    // Linear interpolation within the step: from −3.0200 to −3.0000 dB, t =
                    // (−3.0103 + 3.0200) / 0.0200 ≈ 0.485.
                    const double t = (halfPower - rows[r - 1].db[i]) / (rows[r].db[i] - rows[r - 1].db[i]);
                    // Hz is divided by 1e6 so that the crossing is in MHz, like cutoffFrequency's
                    // result.
                    crossing = (rows[r - 1].frequency + t * (rows[r].frequency - rows[r - 1].frequency)) / 1e6;
                }
            QVERIFY2(crossing > 0, "ngspice's sweep never crosses half power");
            const std::vector<LadderElement> ladder =
                buttonLadder(*found.section, *found.button, ladders[i], frequency, 50);
            // The program's search runs from 0.1 f to 10 f, which contains the 0.8 f to 1.2 f
            // sweep.
            const double cutoff = cutoffFrequency(ladder, 50, 0.1 * frequency, 10 * frequency);
            // A relative bound of 2e-5 is 140 Hz at 7 MHz, less than a tenth of one sweep step.
            QVERIFY2(
                std::abs(cutoff / crossing - 1) < 2e-5,
                qPrintable(
                    QStringLiteral("program %1 MHz, ngspice %2 MHz").arg(cutoff, 0, 'f', 6).arg(crossing, 0, 'f', 6)));
        }
    }
};

// The GUI-less main supplies a QCoreApplication without a display, which is enough for QProcess.
QTEST_GUILESS_MAIN(NetlistNgspiceTest)
#include "tst_netlist_ngspice.moc"
