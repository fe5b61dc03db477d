// What a button's response says without the window: the ladders drawn, their
// −3 dB points exact and with E12 and E24 parts, the heading's conditions,
// the chart's floor and the response in words, against figures from
// outside the program (ngspice runs and closed forms written out below).
#include "core/ladder_response.h"
#include "filter/button_response.h"
#include "sections/sections.h"

#include <QTest>

#include <cmath>
#include <string>

using namespace tesmar;

namespace {

// "C220 L1": a ladder of pF and μH from the source end.
std::vector<LadderElement> ladderFrom(const QString& parts)
{
    std::vector<LadderElement> ladder;
    for (const QString& part : parts.split(u' '))
        ladder.push_back(
            {part.startsWith(u'C') ? ElementKind::Capacitor : ElementKind::Inductor, part.mid(1).toDouble()});
    return ladder;
}

QString partsText(const std::vector<LadderElement>& ladder)
{
    QStringList parts;
    for (const LadderElement& element : ladder)
        parts << (element.kind == ElementKind::Capacitor ? QStringLiteral("C") : QStringLiteral("L")) +
                     QString::number(element.value);
    return parts.join(u' ');
}

bool near(double value, double expected, double relative) { return std::abs(value / expected - 1) <= relative; }

const DrawnLadder* shown(const std::vector<DrawnLadder>& drawn, Ladder ladder)
{
    for (const DrawnLadder& d : drawn)
        if (d.ladder == ladder) return &d;
    return nullptr;
}

}  // namespace

class ButtonResponseTest : public QObject {
    Q_OBJECT

private slots:
    // The response is drawn at the inputs when the Click would take them,
    // read as the Click reads them; otherwise normalised.
    void inputs_data()
    {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("impedance");
        QTest::addColumn<double>("drawnAt");  // 0: normalised
        QTest::newRow("10 MHz 50 Ω") << "10"
                                     << "50" << 10.0;
        QTest::newRow("full-width, blanks, units") << "\u3000１４．２MHz"
                                                   << "５０Ω" << 14.2;
        QTest::newRow("empty") << ""
                               << "" << 0.0;
        QTest::newRow("frequency 1") << "1"
                                     << "50" << 0.0;
        QTest::newRow("impedance 1") << "10"
                                     << "1" << 0.0;
        QTest::newRow("frequency 0.5") << "0.5"
                                       << "50" << 0.0;
        QTest::newRow("letters") << "abc"
                                 << "50" << 0.0;
        QTest::newRow("beyond a double") << QString(400, u'9') << "50" << 0.0;
        QTest::newRow("10 f beyond a double") << QString(308, u'9') << "50" << 0.0;
    }
    void inputs()
    {
        QFETCH(QString, frequency);
        QFETCH(QString, impedance);
        QFETCH(double, drawnAt);
        const ResponseConditions conditions =
            responseConditions(readInputs(frequency.toStdString(), impedance.toStdString()));
        QCOMPARE(conditions.fromInputBoxes, drawnAt > 0);
        QCOMPARE(conditions.passFrequency, drawnAt > 0 ? drawnAt : 1.0);
    }

    // The fifth-order ベッセル (Command15) at 7 MHz and 50 Ω. Its values
    // (k × 10⁶ / (6.28 × 7 × 50) pF, k × 50 / (6.28 × 7) μH, k from the
    // design table) and their nearest IEC 60063 values, worked by hand:
    //   T: C 201.46 pF (E12 220, E24 200), L 1.0237 μH (1, 1),
    //      C 565.86 pF (560, 560), L 2.2423 μH (2.2, 2.2), C 2609.9 pF (2700, 2700)
    //   π: L 0.50367 μH (0.47, 0.51), C 409.49 pF (390, 390), L 1.4147 μH (1.5, 1.5),
    //      C 896.9 pF (820, 910), L 6.5251 μH (6.8, 6.8)
    // Each ladder run by ngspice 38 (source AC 2 V behind 50 Ω, 50 Ω load,
    // .ac dec 20000 0.7meg 70meg, `meas ac cut when db(v(out))=-3.0103
    // cross=1`): exact T 6.996718 MHz, π 6.996435 MHz; E12 T 6.554596 MHz,
    // π 7.905395 MHz; E24 T 7.109597 MHz, π 7.211805 MHz.
    void builtCutoffsAgainstNgspice_data()
    {
        QTest::addColumn<int>("ladder");
        QTest::addColumn<QString>("e12");
        QTest::addColumn<QString>("e24");
        QTest::addColumn<double>("exact");
        QTest::addColumn<double>("cutoffE12");
        QTest::addColumn<double>("cutoffE24");
        QTest::newRow("T") << int(Ladder::T) << "C220 L1 C560 L2.2 C2700"
                           << "C200 L1 C560 L2.2 C2700" << 6.996718 << 6.554596 << 7.109597;
        QTest::newRow("π") << int(Ladder::Pi) << "L0.47 C390 L1.5 C820 L6.8"
                           << "L0.51 C390 L1.5 C910 L6.8" << 6.996435 << 7.905395 << 7.211805;
    }
    void builtCutoffsAgainstNgspice()
    {
        QFETCH(int, ladder);
        QFETCH(QString, e12);
        QFETCH(QString, e24);
        QFETCH(double, exact);
        QFETCH(double, cutoffE12);
        QFETCH(double, cutoffE24);
        const FoundButton found = findSectionButton(15);
        const std::vector<DrawnLadder> drawn =
            drawnLadders(*found.section, *found.button, responseConditions(readInputs("7", "50")));
        const DrawnLadder* d = shown(drawn, Ladder(ladder));
        QVERIFY(d);
        QVERIFY(d->e12 && d->e24);
        QCOMPARE(partsText(d->e12->elements), partsText(ladderFrom(e12)));
        QCOMPARE(partsText(d->e24->elements), partsText(ladderFrom(e24)));
        QVERIFY2(near(d->cutoff, exact, 2e-5), qPrintable(QString::number(d->cutoff, 'g', 8)));
        QVERIFY2(near(d->e12->cutoff, cutoffE12, 2e-5), qPrintable(QString::number(d->e12->cutoff, 'g', 8)));
        QVERIFY2(near(d->e24->cutoff, cutoffE24, 2e-5), qPrintable(QString::number(d->e24->cutoff, 'g', 8)));
        // The legend's line: each figure to three digits.
        const auto mhz = [](double value) { return QString::number(value, 'f', 2); };
        QCOMPARE(QString::fromStdString(responseLegendLine(*d, true, responseConditions(readInputs("7", "50")))),
                 QStringLiteral("%1  −3 dB: %2 MHz · E12 %3 · E24 %4")
                     .arg(ladder == int(Ladder::Pi) ? QStringLiteral("π") : QStringLiteral("T"),
                          mhz(exact),
                          mhz(cutoffE12),
                          mhz(cutoffE24)));
    }

    // Without valid inputs the response is the design in multiples of f:
    // no ladder built with standard parts (their error depends on f × Z),
    // a heading that names no frequency, and words that say where the E12
    // and E24 figures went.
    void noBuiltPartsWithoutInputs_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("impedance");
        QTest::newRow("order 5 Bessel, empty") << 15 << ""
                                               << "";
        QTest::newRow("order 5 Butterworth, frequency 1") << 14 << "1"
                                                          << "50";
        QTest::newRow("order 9 constant-K, impedance 0.5") << 29 << "7"
                                                           << "0.5";
        QTest::newRow("order 2 Butterworth, letters") << 3 << "abc"
                                                      << "50";
    }
    void noBuiltPartsWithoutInputs()
    {
        QFETCH(int, command);
        QFETCH(QString, frequency);
        QFETCH(QString, impedance);
        const FoundButton found = findSectionButton(command);
        const ResponseConditions conditions =
            responseConditions(readInputs(frequency.toStdString(), impedance.toStdString()));
        QVERIFY(!conditions.fromInputBoxes);
        const std::vector<DrawnLadder> drawn = drawnLadders(*found.section, *found.button, conditions);
        QVERIFY(!drawn.empty());
        for (const DrawnLadder& d : drawn) {
            QVERIFY(!d.e12);
            QVERIFY(!d.e24);
            QVERIFY(d.exactDrawn);
        }
        QCOMPARE(QString::fromStdString(responseConditionsText(conditions)), QStringLiteral("周波数は f の倍数"));
        const QString description =
            QString::fromStdString(responseDescription(*found.section, *found.button, conditions));
        QVERIFY2(!description.contains(QStringLiteral("E12 部品")) && !description.contains(QStringLiteral("MHz")),
                 qPrintable(description));
        QVERIFY2(description.endsWith(QStringLiteral("。E12・E24 部品の値は周波数とインピーダンスを入れると表示")),
                 qPrintable(description));
    }

    // The heading's conditions: the frequency in MHz, then the impedance in Ω.
    void headingConditions_data()
    {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("impedance");
        QTest::addColumn<QString>("heading");
        QTest::newRow("7 MHz 50 Ω") << "7"
                                    << "50"
                                    << "7 MHz · 50 Ω";
        QTest::newRow("14.2 MHz 600 Ω") << "14.2"
                                        << "600"
                                        << "14.2 MHz · 600 Ω";
        QTest::newRow("full-width 3.5 MHz 75 Ω") << "３．５"
                                                 << "７５"
                                                 << "3.5 MHz · 75 Ω";
    }
    void headingConditions()
    {
        QFETCH(QString, frequency);
        QFETCH(QString, impedance);
        QFETCH(QString, heading);
        const ResponseConditions conditions =
            responseConditions(readInputs(frequency.toStdString(), impedance.toStdString()));
        QVERIFY(conditions.fromInputBoxes);
        QCOMPARE(QString::fromStdString(responseConditionsText(conditions)), heading);
    }

    // The response in words, worked outside the program:
    // - order 2 constant-K (Command1) at 7 MHz, 50 Ω: |S21|² = 1/(1 + 1/(4x⁴))
    //   with x = f/(7 MHz × 6.28/2π): −3.0103 dB at x = 1/√2, 4.947 MHz;
    //   at 3.5 MHz (x = 0.50025) −6.983 dB, which rounds to −7 (ngspice:
    //   −6.982654 dB). E12 parts 470 pF and 1.2 μH (454.96 pF, 1.1374 μH
    //   exact): ngspice puts their −3.0103 dB at 4.739032 MHz.
    // - order 5 Bessel (Command15), as in builtCutoffsAgainstNgspice; ngspice
    //   gives −14.049 dB (T) and −14.048 dB (π) at 3.5 MHz.
    void descriptionInWords_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("description");
        QTest::newRow("order 2 constant-K, 7 MHz") << 1 << "7"
                                                   << "−3 dB 4.95 MHz (E12 部品 4.74 MHz), 3.5 MHz で −7 dB";
        QTest::newRow("order 5 Bessel, 7 MHz") << 15 << "7"
                                               << "T形: −3 dB 7.00 MHz (E12 部品 6.55 MHz), 3.5 MHz で −14 dB; "
                                                  "π形: −3 dB 7.00 MHz (E12 部品 7.91 MHz), 3.5 MHz で −14 dB";
        QTest::newRow("order 2 constant-K, empty")
            << 1 << ""
            << "−3 dB 0.707 f, 0.5 f で −7 dB。E12・E24 部品の値は周波数とインピーダンスを入れると表示";
    }
    void descriptionInWords()
    {
        QFETCH(int, command);
        QFETCH(QString, frequency);
        QFETCH(QString, description);
        const FoundButton found = findSectionButton(command);
        const ResponseConditions conditions = responseConditions(readInputs(frequency.toStdString(), "50"));
        QCOMPARE(QString::fromStdString(responseDescription(*found.section, *found.button, conditions)), description);
    }

    // The chart reaches the deepest loss at 0.1 f, to the next 20 dB, never
    // less than 60 dB: a Butterworth ladder's loss at 0.1 f is
    // 10 log₁₀(1 + (0.99949 / 0.1)^(2n)), 39.99 dB at n = 2, 99.98 at n = 5,
    // 179.96 at n = 9; ngspice puts the fifth-order Bessel's at 79.10 dB.
    void chartFloor_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<double>("floor");
        QTest::newRow("order 2 Butterworth") << 3 << -60.0;
        QTest::newRow("order 5 Butterworth") << 14 << -100.0;
        QTest::newRow("order 9 Butterworth") << 30 << -180.0;
        QTest::newRow("order 5 Bessel") << 15 << -80.0;
    }
    void chartFloor()
    {
        QFETCH(int, command);
        QFETCH(double, floor);
        const FoundButton found = findSectionButton(command);
        const ResponseConditions conditions = responseConditions(readInputs("", ""));
        QCOMPARE(responseChartFloorDb(drawnLadders(*found.section, *found.button, conditions), conditions), floor);
    }
};

QTEST_APPLESS_MAIN(ButtonResponseTest)
#include "tst_button_response.moc"
