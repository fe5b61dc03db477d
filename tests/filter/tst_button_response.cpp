// What a button's response says without the window: the ladders drawn, their
// −3 dB points exact and with E12 and E24 parts, the heading's conditions,
// the chart's floor and the response in words, against figures from
// outside the program (ngspice runs and closed forms written out below).
#include "core/ladder_response.h"
#include "filter/button_response.h"
#include "sections/sections.h"
#include "ladder_from.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <string>

using namespace tesmar;

namespace {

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
        const QString text = QString::fromStdString(responseDescription(*found.section, *found.button, conditions));
        // At the inputs the filter as built follows (descriptionAsBuilt).
        if (frequency.isEmpty()) QCOMPARE(text, description);
        else QVERIFY2(text.startsWith(description + QStringLiteral("。組み立てた部品で ")), qPrintable(text));
    }

    // The filter as built in words, after the sentence above, per shown
    // ladder; its parts worked by hand, the figures from ngspice runs of
    // these netlists (V1 in 0 ac 1, RS in a 50, the ladder from a to out,
    // RL out 0 50; |S21| = vdb(out) + 6.0206; −3 dB at −3.0103):
    // - order 2 constant-K (Command1) at 7 MHz: 454.96 pF is 3.3 % from
    //   E12 470, so 390 ∥ 68 = 458 pF (+0.67 %); 1.1374 μH on T-50-2
    //   (A_L 49, mix 2 below 10 MHz): 100·√(1.1374/49) = 15.2, 15 turns,
    //   49 × 15² / 10⁴ = 1.1025 μH. "C1 a out 458p, L1 out 0 1.1025u":
    //   −3 dB at 5.009112 MHz, −1.011934 dB at 7 MHz, −0.5 dB last crossed
    //   rising at 8.478111 MHz. Its ±5 % range, by hand: the −3 dB point
    //   goes nearly as 1/√(LC), so its logarithm moves by −(δL + δC)/2; the
    //   sum of two uniform ±5 % is triangular on ±10 %, whose 5 % point is
    //   −10 % + 10 % × √0.1 = −6.84 %: 5.0091 × (1 ∓ 0.0342) = 4.838 to
    //   5.180 MHz (to 0.02 MHz: the ratio L/C moves it a little too).
    // - order 5 Butterworth (Command14) at 7 MHz. T: 736.14 pF → 680 ∥ 56 =
    //   736, 0.70295 μH → 12 turns on T-50-2 = 0.7056 μH, 227.48 pF → 180 ∥ 47
    //   = 227: "C1 a b 736p, L1 b 0 0.7056u, C2 b c 227p, L2 c 0 0.7056u,
    //   C3 c out 736p": −3 dB 6.988232 MHz, −2.974026 dB at 7 MHz, −0.5 dB
    //   from 8.635063 MHz; its range about 6.78 to 7.21 MHz as the issue
    //   that asked for it gives it (to 0.05 MHz). π: 1.84035 μH → 19 turns
    //   = 1.7689 μH, 281.18 pF → 270 ∥ 12 = 282, 0.56870 μH → 11 turns =
    //   0.5929 μH: "L1 a 0 1.7689u, C1 a b 282p, L2 b 0 0.5929u, C2 b out
    //   282p, L3 out 0 1.7689u": −3 dB 6.804915 MHz, −2.396804 dB at 7 MHz,
    //   −0.5 dB from 8.233817 MHz; its range only around its −3 dB point
    //   (within −4.8 % and +5.3 %, all parts 5 % high or low).
    void descriptionAsBuilt_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("asBuilt");       // %1〜%2: the ranges, read below
        QTest::addColumn<QList<double>>("ranges");  // low, high per ladder; 0: only around −3 dB
        QTest::addColumn<double>("within");         // MHz
        QTest::newRow("order 2 constant-K, 7 MHz")
            << 1
            << "−3 dB 5.01 MHz (±5 % の部品で 5〜95 % が %1〜%2 MHz), 7 MHz で −1.0 dB, 8.48 MHz から上は 0.5 dB 以内"
            << QList<double>{4.838, 5.180} << 0.02;
        QTest::newRow("order 5 Butterworth, 7 MHz") << 14
                                                    << "T形: −3 dB 6.99 MHz (±5 % の部品で 5〜95 % が %1〜%2 MHz), 7 "
                                                       "MHz で −3.0 dB, 8.64 MHz から上は 0.5 dB 以内; "
                                                       "π形: −3 dB 6.80 MHz (±5 % の部品で 5〜95 % が %3〜%4 MHz), 7 "
                                                       "MHz で −2.4 dB, 8.23 MHz から上は 0.5 dB 以内"
                                                    << QList<double>{6.78, 7.21, 0, 0} << 0.05;
    }
    void descriptionAsBuilt()
    {
        QFETCH(int, command);
        QFETCH(QString, asBuilt);
        QFETCH(QList<double>, ranges);
        QFETCH(double, within);
        const FoundButton found = findSectionButton(command);
        const ResponseConditions conditions = responseConditions(readInputs("7", "50"));
        const QString text = QString::fromStdString(responseDescription(*found.section, *found.button, conditions));
        // The same inputs, the same figures.
        QCOMPARE(QString::fromStdString(responseDescription(*found.section, *found.button, conditions)), text);

        const qsizetype start = text.indexOf(QStringLiteral("。組み立てた部品で "));
        QVERIFY2(start > 0, qPrintable(text));
        const QString tail = text.mid(start + QStringLiteral("。組み立てた部品で ").size());
        QString pattern = asBuilt;
        for (int n = 1; n <= ranges.size(); ++n) pattern.replace(QStringLiteral("%%1").arg(n), QStringLiteral("RANGE"));
        pattern =
            QRegularExpression::escape(pattern).replace(QStringLiteral("RANGE"), QStringLiteral("(\\d+\\.\\d\\d)"));
        const QRegularExpressionMatch match =
            QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$')).match(tail);
        QVERIFY2(match.hasMatch(), qPrintable(tail));
        // Each ladder's −3 dB as built, from the text, with its range.
        const QRegularExpression cutoffs(QStringLiteral("−3 dB (\\d+\\.\\d\\d) MHz"));
        QList<double> cutoff;
        for (const QRegularExpressionMatch& m : cutoffs.globalMatch(tail)) cutoff << m.captured(1).toDouble();
        QCOMPARE(cutoff.size() * 2, ranges.size());
        for (int n = 0; n < ranges.size(); ++n) {
            const double figure = match.captured(n + 1).toDouble();
            const double own = cutoff[n / 2];
            if (ranges[n] > 0) QVERIFY2(std::abs(figure - ranges[n]) <= within, qPrintable(QString::number(figure)));
            else
                QVERIFY2(n % 2 == 0 ? figure < own && figure > own / 1.053 : figure > own && figure < own / 0.95,
                         qPrintable(QString::number(figure)));
        }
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
