// Building a design: the toroid windings and air coils, the capacitor pairs,
// the filter as built and its spread, and the lines the tooltips show.
// Expected values come from the core maker's published table and hand
// calculations written out beside each row; none is read off the program.
#include "filter/as_built.h"
#include "filter/build_text.h"
#include "filter/button_ladder.h"
#include "filter/capacitor_pair.h"
#include "filter/stress.h"
#include "filter/toroid_winding.h"
#include "sections/sections.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace tesmar;

namespace {

const ToroidCore* findCore(const QString& name)
{
    for (const ToroidCore& core : toroidCores())
        if (QString::fromStdString(coreName(core)) == name) return &core;
    return nullptr;
}

QStringList joined(const std::vector<std::string>& lines)
{
    QStringList out;
    for (const std::string& line : lines) out << QString::fromStdString(line);
    return out;
}

}  // namespace

class BuildPartsTest : public QObject {
    Q_OBJECT

private slots:
    // Micrometals' A_L table (μH per 100 turns) and its data sheets'
    // dimensions in inches (OD × ID × height): T-37 0.375 × 0.205 × 0.128,
    // T-50 0.500 × 0.303 × 0.190, T-68 0.690 × 0.370 × 0.190.
    void coreTable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("al");
        QTest::addColumn<double>("odInch");
        QTest::addColumn<double>("idInch");
        QTest::addColumn<double>("heightInch");
        QTest::newRow("T-37-2") << "T-37-2" << 40.0 << 0.375 << 0.205 << 0.128;
        QTest::newRow("T-50-2") << "T-50-2" << 49.0 << 0.500 << 0.303 << 0.190;
        QTest::newRow("T-68-2") << "T-68-2" << 57.0 << 0.690 << 0.370 << 0.190;
        QTest::newRow("T-37-6") << "T-37-6" << 30.0 << 0.375 << 0.205 << 0.128;
        QTest::newRow("T-50-6") << "T-50-6" << 40.0 << 0.500 << 0.303 << 0.190;
        QTest::newRow("T-68-6") << "T-68-6" << 47.0 << 0.690 << 0.370 << 0.190;
        QTest::newRow("T-37-10") << "T-37-10" << 25.0 << 0.375 << 0.205 << 0.128;
        QTest::newRow("T-50-10") << "T-50-10" << 31.0 << 0.500 << 0.303 << 0.190;
        QTest::newRow("T-68-10") << "T-68-10" << 32.0 << 0.690 << 0.370 << 0.190;
    }
    void coreTable()
    {
        QFETCH(QString, name);
        QFETCH(double, al);
        QFETCH(double, odInch);
        QFETCH(double, idInch);
        QFETCH(double, heightInch);
        const ToroidCore* core = findCore(name);
        QVERIFY2(core, qPrintable(name));
        QCOMPARE(core->inductanceIndex, al);
        // The data sheets' mm figures: to 0.01 mm, T-68's 17.5 to 0.1 mm.
        QVERIFY(std::abs(core->outerMm - odInch * 25.4) < 0.03);
        QVERIFY(std::abs(core->innerMm - idInch * 25.4) < 0.006);
        QVERIFY(std::abs(core->heightMm - heightInch * 25.4) < 0.006);
        QCOMPARE(int(toroidCores().size()), 9);
    }

    // N = 100·√(L/A_L) rounded, L = A_L·N²/10⁴, wire by N·d ≤ (300/360)·π·(ID − d)
    // over 1.0, 0.8, …, and length N·(2h + OD − ID + 2d) + 2 × 20 mm.
    void toroidWinding_data()
    {
        QTest::addColumn<double>("inductance");
        QTest::addColumn<double>("frequency");
        QTest::addColumn<QStringList>("cores");  // first the one to build
        QTest::addColumn<int>("turns");
        QTest::addColumn<double>("achieved");
        QTest::addColumn<double>("deviation");
        QTest::addColumn<double>("wire");
        QTest::addColumn<double>("wireLength");
        // √(0.7026/49) = 0.11974 → 12; 49·144/10⁴ = 0.7056, +0.427 %;
        // 12 × 1.0 = 12 ≤ 0.8333·π·6.70 = 17.54; 12·(9.66 + 5.00 + 2.0) + 40.
        QTest::newRow("0.7026 μH at 7 MHz")
            << 0.7026 << 7.0 << QStringList{"T-50-2", "T-37-2", "T-68-2"} << 12 << 0.7056 << 0.427 << 1.0 << 239.92;
        // √(1.84035/49) = 0.19380 → 19; 1.7689, −3.88 %; 1.0: 19 > 17.54,
        // 0.8: 15.2 ≤ 0.8333·π·6.90 = 18.06; 19·(9.66 + 5.00 + 1.6) + 40.
        QTest::newRow("1.84035 μH at 7 MHz")
            << 1.84035 << 7.0 << QStringList{"T-50-2", "T-37-2", "T-68-2"} << 19 << 1.7689 << -3.883 << 0.8 << 348.94;
        // Mix 6 from 10 MHz: √(1/40) = 0.15811 → 16; 40·256/10⁴ = 1.024.
        QTest::newRow("1 μH at 14 MHz") << 1.0 << 14.0 << QStringList{"T-50-6", "T-37-6", "T-68-6"} << 16 << 1.024
                                        << 2.4 << 1.0 << 306.56;
        // Mix 10 from 30 MHz: √(0.25/31) = 0.08980 → 9; 31·81/10⁴ = 0.2511.
        QTest::newRow("0.25 μH at 40 MHz")
            << 0.25 << 40.0 << QStringList{"T-50-10", "T-37-10", "T-68-10"} << 9 << 0.2511 << 0.44 << 1.0 << 189.94;
        // 70 turns on T-50 do not fit even 0.32 mm wire (22.4 > 0.8333·π·7.38
        // = 19.32): T-68 first, √(24/57) = 0.64889 → 65, 57·4225/10⁴ =
        // 24.0825; 0.32: 20.8 ≤ 0.8333·π·9.08 = 23.77, 0.4: 26 > 23.56;
        // 65·(9.66 + 8.10 + 0.64) + 40.
        QTest::newRow("24 μH at 3 MHz") << 24.0 << 3.0 << QStringList{"T-68-2", "T-37-2", "T-50-2"} << 65 << 24.0825
                                        << 0.344 << 0.32 << 1236.0;
    }
    void toroidWinding()
    {
        QFETCH(double, inductance);
        QFETCH(double, frequency);
        QFETCH(QStringList, cores);
        QFETCH(int, turns);
        QFETCH(double, achieved);
        QFETCH(double, deviation);
        QFETCH(double, wire);
        QFETCH(double, wireLength);
        const Winding winding = inductorWinding(inductance, frequency);
        QStringList names;
        for (const ToroidWinding& toroid : winding.toroids) names << QString::fromStdString(coreName(*toroid.core));
        QCOMPARE(names, cores);
        QVERIFY(!winding.air);
        const ToroidWinding& first = winding.toroids.front();
        QCOMPARE(first.turns, turns);
        QVERIFY(std::abs(first.achieved - achieved) < 1e-9);
        QVERIFY2(std::abs(first.deviationPercent - deviation) < 0.01,
                 qPrintable(QString::number(first.deviationPercent)));
        QCOMPARE(first.wireMm, wire);
        QVERIFY2(std::abs(first.wireLengthMm - wireLength) < 0.01, qPrintable(QString::number(first.wireLengthMm)));
        QCOMPARE(winding.built, first.achieved);
    }

    // From 50 MHz, or where the toroid would take fewer than 5 turns:
    // Wheeler, l = (d²N²/L − 18d)/40 in inches, 1 mm wire on a 6 mm former
    // (d = 7 mm = 0.27559 in, d² = 0.075952), the fewest turns with
    // l ≥ 0.4 d = 2.8 mm and l ≥ 1.5 N mm.
    void airCoil_data()
    {
        QTest::addColumn<double>("inductance");
        QTest::addColumn<double>("frequency");
        QTest::addColumn<int>("turns");
        QTest::addColumn<double>("length");
        // N = 4: (1.21523 − 0.49606)·… = 4.567 mm < 6; N = 5: 0.075952·25/0.1
        // = 18.98791, − 4.96063, / 40 = 0.350682 in = 8.907 mm.
        QTest::newRow("0.1 μH at 100 MHz") << 0.1 << 100.0 << 5 << 8.9073;
        // T-50-10 would take 100·√(0.05/31) = 4.02 → 4 turns: air. N = 2:
        // (6.07616 − 4.96063)/40 = 0.02789 in = 0.71 mm < 2.8; N = 3:
        // (13.67136 − 4.96063)/40 = 0.217768 in = 5.531 mm ≥ 4.5.
        QTest::newRow("0.05 μH at 40 MHz, under 5 turns") << 0.05 << 40.0 << 3 << 5.5314;
    }
    void airCoil()
    {
        QFETCH(double, inductance);
        QFETCH(double, frequency);
        QFETCH(int, turns);
        QFETCH(double, length);
        const Winding winding = inductorWinding(inductance, frequency);
        QVERIFY(winding.toroids.empty());
        QVERIFY(winding.air);
        QCOMPARE(winding.air->formerMm, 6.0);
        QCOMPARE(winding.air->wireMm, 1.0);
        QCOMPARE(winding.air->turns, turns);
        QVERIFY2(std::abs(winding.air->lengthMm - length) < 0.001, qPrintable(QString::number(winding.air->lengthMm)));
        QVERIFY(std::abs(winding.air->wireLengthMm - (turns * M_PI * 7 + 40)) < 1e-9);
        QCOMPARE(winding.built, inductance);
    }

    // The sums of E12 (E24) values nearest the value, worked by trying each
    // larger part from the value down to half of it.
    void capacitorParts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("e24");
        QTest::addColumn<QString>("text");
        // Single 680 is −7.6 %; 680 + 56 = 736 (+0.031 %); 560 + 180 = 740.
        QTest::newRow("735.77 pF, E12") << 735.77 << false << "680 pF ∥ 56 pF = 736 pF (+0.03 %)";
        // 180 + 47 = 227 (−0.158 %) beats 220 + 6.8 = 226.8 (−0.246 %).
        QTest::newRow("227.36 pF, E12") << 227.36 << false << "180 pF ∥ 47 pF = 227 pF (−0.16 %)";
        // E24 has 7.5: 220 + 7.5 = 227.5 (+0.062 %).
        QTest::newRow("227.36 pF, E24") << 227.36 << true << "220 pF ∥ 7.5 pF = 227.5 pF (+0.06 %)";
        // 2700 + 330 = 3030 (+0.013 %); 2200 + 820 = 3020.
        QTest::newRow("3029.6 pF, E12") << 3029.6 << false << "2700 pF ∥ 330 pF = 3030 pF (+0.01 %)";
        // E24's 3000 is −0.98 %: within 1 %, no pair.
        QTest::newRow("3029.6 pF, E24, single") << 3029.6 << true << "3000 pF (−0.98 %)";
        QTest::newRow("1005 pF, single") << 1005.0 << false << "1000 pF (−0.50 %)";
        // 2.7 is +8 %; 1.5 + 1.0 = 2.5 exactly; 2.2 + 0.3 would take a part under 1 pF.
        QTest::newRow("2.5 pF") << 2.5 << false << "1.5 pF ∥ 1 pF = 2.5 pF (±0.00 %)";
        // 1.8 + 0.1 would be exact, but no part goes under 1 pF: 1.8 (−5.26 %).
        QTest::newRow("1.9 pF, no part under 1 pF") << 1.9 << false << "1.8 pF (−5.26 %)";
    }
    void capacitorParts()
    {
        QFETCH(double, value);
        QFETCH(bool, e24);
        QFETCH(QString, text);
        const CapacitorParts parts = tesmar::capacitorParts(value, e24 ? ESeries::E24 : ESeries::E12);
        QCOMPARE(QString::fromStdString(capacitorPartsText(parts)), text);
        QVERIFY(parts.first >= 1);
        if (parts.paired()) QVERIFY(parts.second >= 1 && parts.second <= parts.first);
    }

    // E = 2·√(2PZ): the matched load then has E/2 across it, (E/2)²/(2Z) = P.
    void sourceEmf()
    {
        QCOMPARE(sourcePeakEmf(100, 50), 200.0);
        QVERIFY(std::abs(sourcePeakEmf(100, 75) - 244.94897) < 1e-5);  // 2·√15000
        // Scales with √P.
        const FoundButton found = findSectionButton(14);
        const auto ladder = buttonLadder(*found.section, *found.button, Ladder::T, 7, 50);
        const auto at100 = ladderStress(ladder, 7, 50, 100), at400 = ladderStress(ladder, 7, 50, 400);
        for (std::size_t i = 0; i < ladder.size(); ++i) QVERIFY(std::abs(at400[i].peak / at100[i].peak - 2) < 1e-9);
    }

    // SplitMix64 from seed 0 gives 0xe220a8397b1dcdaf first (Vigna's
    // reference); its top 53 bits over 2⁵³ are 0.88331081, so a part of 1
    // within ±100 % becomes 2 × 0.88331081 = 1.7666216.
    void randomBuildsUniform()
    {
        const std::vector<LadderElement> one{{ElementKind::Capacitor, 1}};
        QVERIFY(std::abs(randomBuilds(one, 1, 0, 1.0)[0][0].value - 1.7666216164272852) < 1e-15);
        // Within ±5 %, reaching near both ends, centred.
        const auto builds = randomBuilds(one, 2000, spreadSeed, 0.05);
        double low = 2, high = 0, sum = 0;
        for (const auto& build : builds) {
            low = std::min(low, build[0].value);
            high = std::max(high, build[0].value);
            sum += build[0].value;
        }
        QVERIFY(low >= 0.95 && low < 0.951);
        QVERIFY(high < 1.05 && high > 1.049);
        QVERIFY(std::abs(sum / 2000 - 1) < 0.003);
    }

    // The fifth-order Butterworth at 7 MHz, 50 Ω: the figures for
    // ±5 % parts, −3 dB from about 6.78 to 7.21 MHz (5–95 %), the loss at
    // 7 MHz from about −2.3 to −3.8 dB; the same figures every time.
    void spread()
    {
        const FoundButton found = findSectionButton(14);
        const AsBuilt a = asBuiltLadder(*found.section, *found.button, Ladder::T, {7, 50});
        const AsBuilt b = asBuiltLadder(*found.section, *found.button, Ladder::T, {7, 50});
        QCOMPARE(a.spread.low, b.spread.low);
        QCOMPARE(a.spread.high, b.spread.high);
        QVERIFY2(a.spread.low > 6.65 && a.spread.low < 6.9, qPrintable(QString::number(a.spread.low)));
        QVERIFY2(a.spread.high > 7.1 && a.spread.high < 7.35, qPrintable(QString::number(a.spread.high)));
        QVERIFY(a.spread.low < a.cutoff && a.cutoff < a.spread.high);
        // A Butterworth's −3 dB is f (6.28/2π below): the built one within 1 %.
        QVERIFY(std::abs(a.cutoff / 7 - 1) < 0.01);
        QVERIFY(std::abs(a.lossAtPassDb + 3) < 0.3);
        const DbRange range = responseSpread(randomBuilds(a.exact), 7, 50);
        QVERIFY2(range.high > -2.6 && range.high < -1.8, qPrintable(QString::number(range.high)));
        // The extremes of 500 builds lie a little beyond the 5–95 % figures.
        QVERIFY2(range.low > -4.8 && range.low < -3.4, qPrintable(QString::number(range.low)));
        // |S21|² of a Butterworth of order 5 at ω/ωc = x (high-pass): 1/(1 + x⁻¹⁰);
        // within 0.5 dB (0.8913) where x⁻¹⁰ ≤ 0.12202, x ≥ 1.2340.
        QVERIFY2(std::abs(a.passBandFrom / (7 * 1.2340) - 1) < 0.02, qPrintable(QString::number(a.passBandFrom)));
    }

    // What the tooltip adds for a box: the parts or the winding, the stress,
    // and the note on small values.
    void elementBuildLines_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<double>("frequency");
        QTest::addColumn<int>("box");
        QTest::addColumn<QStringList>("has");
        // 5th Butterworth T, middle capacitor (Text16) 227.48 pF at 7 MHz:
        // 180 ∥ 47 = 227 (−0.21 %), about 230 V.
        QTest::newRow("capacitor pair and voltage")
            << 14 << 7.0 << 16 << QStringList{"180 pF ∥ 47 pF = 227 pF (−0.21 %)", "C0G", "最大 231 V"};
        // 2nd 定Ｋ at 10 MHz, Text3: 1 ÷ (62.8 × 50) = 318.47 pF. E12: 270 ∥ 47
        // = 317 (−0.46 %; 220 ∥ 100 = 320 is +0.48 %); E24 comes nearer with
        // 300 ∥ 18 = 318 (−0.15 %).
        QTest::newRow("E12 and E24 pairs")
            << 1 << 10.0 << 3
            << QStringList{"部品: 270 pF ∥ 47 pF = 317 pF (−0.46 %)", "E24 なら: 300 pF ∥ 18 pF = 318 pF (−0.15 %)"};
        // Text20, the first inductor of T, 0.702946 μH: 12 turns on T-50-2.
        QTest::newRow("toroid and current")
            << 14 << 7.0 << 20
            << QStringList{"T-50-2 に 12 回", "0.7056 μH", "+0.4 %", "1 mm", "240 mm", "T-37-2 に 13 回", "最大 5.31 A"};
        QTest::newRow("air coil at 144 MHz") << 14 << 144.0 << 20 << QStringList{"空芯コイル", "6 mm"};
        // At 1000 MHz the middle capacitor is 227.48 × 7/1000 = 1.59 pF.
        QTest::newRow("small capacitor note") << 14 << 1000.0 << 16 << QStringList{"10 pF 未満"};
        // 0.702946 × 7/1000 = 4.9 nH.
        QTest::newRow("small inductor note") << 14 << 1000.0 << 20 << QStringList{"20 nH 未満"};
    }
    void elementBuildLines()
    {
        QFETCH(int, command);
        QFETCH(double, frequency);
        QFETCH(int, box);
        QFETCH(QStringList, has);
        const FoundButton found = findSectionButton(command);
        const QString text = joined(tesmar::elementBuildLines(*found.section, *found.button, {frequency, 50}, box))
                                 .join(QLatin1Char('\n'));
        for (const QString& part : has) QVERIFY2(text.contains(part), qPrintable(part + " in\n" + text));
        // Minus signs shown are U+2212.
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("(?<![A-Z0-9])-\\d"))), qPrintable(text));
    }

    void noLinesForRefusedInputs()
    {
        const FoundButton found = findSectionButton(14);
        QVERIFY(tesmar::elementBuildLines(*found.section, *found.button, {1, 50}, 16).empty());
        // A box the button does not write.
        QVERIFY(tesmar::elementBuildLines(*found.section, *found.button, {7, 50}, 3).empty());
        QVERIFY(!tesmar::elementBuildLines(*found.section, *found.button, {7, 50}, 16).empty());
    }
};

QTEST_APPLESS_MAIN(BuildPartsTest)
#include "tst_build_parts.moc"
