// Every ladder of every button is the filter its button names: its simulated
// transmission follows the textbook ladder of the same family and order.
#include "core/element.h"
#include "core/ladder_response.h"
#include "filter/button_ladder.h"
#include "filter/button_response.h"
#include "sections/sections.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <vector>

using namespace tesmar;

namespace {

constexpr double passFrequency = 10;  // MHz
constexpr double impedance = 50;      // Ω, source and load

// Textbook low-pass prototypes as k = 1/g by ladder position, from the
// source end; Bessel and Gaussian normalised to −3 dB at the pass frequency.
const std::map<int, std::vector<double>> besselPrototypes{
    {2, {0.46559, 1.73761}},
    {3, {0.45384, 1.03038, 2.96365}},
    {4, {0.44635, 0.92463, 1.48693, 4.28420}},
    {5, {0.44283, 0.90006, 1.24376, 1.97145, 5.73660}},
    {6, {0.44159, 0.89876, 1.17125, 1.56456, 2.49881, 7.32642}},
    {7, {0.44133, 0.90484, 1.15071, 1.42448, 1.90515, 3.06854, 9.04466}},
    {8, {0.44138, 0.91278, 1.15009, 1.36938, 1.68471, 2.26797, 3.67768, 10.88073}},
    {9, {0.44152, 0.92057, 1.15758, 1.35001, 1.58580, 1.95780, 2.65261, 4.32355, 12.82619}},
};
const std::map<int, std::vector<double>> gaussianPrototypes{
    {3, {0.44919, 1.22451, 3.81107}},
    {4, {0.44543, 1.07287, 1.88599, 5.64440}},
    {5, {0.44379, 1.02228, 1.54194, 2.56662, 7.62412}},
    {6, {0.44310, 1.00181, 1.41844, 1.99839, 3.28448, 9.74774}},
    {7, {0.44281, 0.99274, 1.36377, 1.78379, 2.46606, 4.04294, 12.00777}},
    {8, {0.44268, 0.98851, 1.33715, 1.68281, 2.14668, 2.95193, 4.84184, 14.39654}},
    {9, {0.44262, 0.98648, 1.32354, 1.63028, 1.99015, 2.51680, 3.45825, 5.68003, 16.90728}},
};

std::vector<double> textbookPrototype(Prototype family, int order)
{
    std::vector<double> k;
    switch (family) {
    case Prototype::ConstantK:
        for (int p = 1; p <= order; ++p) k.push_back(p == 1 || p == order ? 1.0 : 0.5);
        return k;
    case Prototype::Butterworth:
        for (int p = 1; p <= order; ++p) k.push_back(1 / (2 * std::sin((2 * p - 1) * std::numbers::pi / (2 * order))));
        return k;
    case Prototype::Bessel: return besselPrototypes.at(order);
    case Prototype::Gaussian: return gaussianPrototypes.at(order);
    }
    return k;
}

// A T ladder and the single ladder begin with a series capacitor, a π
// ladder with a shunt inductor; the kinds alternate from there.
ElementKind kindAt(Ladder ladder, int position)
{
    const bool odd = position % 2 == 1;
    return (ladder == Ladder::Pi) == odd ? ElementKind::Inductor : ElementKind::Capacitor;
}

const char* ladderName(Ladder ladder)
{
    switch (ladder) {
    case Ladder::Single: return "single";
    case Ladder::T: return "T";
    case Ladder::Pi: return "π";
    }
    return "?";
}

const char* familyName(Prototype family)
{
    switch (family) {
    case Prototype::ConstantK: return "constant-K";
    case Prototype::Butterworth: return "Butterworth";
    case Prototype::Bessel: return "Bessel";
    case Prototype::Gaussian: return "Gaussian";
    }
    return "?";
}

std::vector<LadderElement> textbookLadder(Prototype family, int order, Ladder ladder)
{
    const std::vector<double> k = textbookPrototype(family, order);
    std::vector<LadderElement> elements;
    for (int p = 1; p <= order; ++p) {
        const DesignRow row{0, kindAt(ladder, p), k[std::size_t(p - 1)]};
        elements.push_back({row.kind, computeElement(row, passFrequency, impedance)});
    }
    return elements;
}

// The pass frequency's true angular frequency is 2π f, the element values'
// 6.28 f: a ladder made to the normalised prototype has its −3 dB point
// where 2π x = 6.28 f, at x = 0.99949 f.
constexpr double designToTrue = 6.28 / (2 * std::numbers::pi);

// The legend entry of one family in a committed plot of docs/, or an empty
// string when there is none.
QString docsLegendEntry(int order, const char* english)
{
    QFile svg(QStringLiteral(DOCS_DIR "/response-order%1.svg").arg(order));
    if (!svg.open(QIODevice::ReadOnly)) return {};
    for (const QString& line : QString::fromUtf8(svg.readAll()).split(u'\n'))
        if (line.contains(QLatin1String(english)) && line.contains(QStringLiteral("<text"))) return line;
    return {};
}

double logSweep(int i, int points) { return passFrequency * 0.1 * std::pow(1000.0, double(i) / (points - 1)); }

}  // namespace

class ResponseTest : public QObject {
    Q_OBJECT

private slots:
    // The cascade on a ladder worked by hand: the second-order constant-K
    // ladder, series C then shunt L, each with k = 1. With x the frequency
    // over the design's own omega (π taken as 3.14), both arms have the
    // normalised reactance 1/x and |S21|² = 4 / ((2 − 1/x²)² + 4/x²)
    // = 1 / (1 + 1/(4x⁴)).
    void cascadeMatchesClosedForm_data()
    {
        QTest::addColumn<double>("x");
        for (double x : {0.1, 0.5, 1.0, 1.7, 10.0}) QTest::addRow("x=%g", x) << x;
    }
    void cascadeMatchesClosedForm()
    {
        QFETCH(double, x);
        const FoundButton constantK = findSectionButton(1);
        QVERIFY(constantK.button);
        QCOMPARE(constantK.button->prototype, Prototype::ConstantK);
        std::vector<LadderElement> ladder;
        for (const DesignRow& row : constantK.button->design.rows)
            ladder.push_back({row.kind, computeElement(row, passFrequency, impedance)});
        QCOMPARE(ladder.size(), std::size_t(2));
        QCOMPARE(ladder[0].kind, ElementKind::Capacitor);

        const double frequency = x * passFrequency * 6.28 / (2 * std::numbers::pi);
        const double expected = 10 * std::log10(1 / (1 + 1 / (4 * std::pow(x, 4))));
        QVERIFY2(std::abs(transmissionDb(ladder, frequency, impedance) - expected) < 1e-9,
                 qPrintable(QStringLiteral("%1 dB, closed form %2 dB")
                                .arg(transmissionDb(ladder, frequency, impedance))
                                .arg(expected)));
    }

    // "−3 dB" is the half-power point, 10 log₁₀ 2 = 3.0103 dB down. A
    // second-order Butterworth high-pass made for ωc (g1 = g2 = √2: series
    // C = 1/(√2 ωc Z), shunt L = Z/(√2 ωc)) has |S21|² = 1/(1 + (ωc/ω)⁴):
    // half power exactly at ωc, where a −3.000 dB search lands 0.12 % higher.
    // The textbook Bessel ladders of this test's table are normalised to
    // half power at ω = 1, so built with 6.28 f they have it at 0.99949 f
    // (to the tables' five digits); −3.000 dB lies 0.1 % to 0.2 % higher.
    void halfPowerPoint_data()
    {
        QTest::addColumn<int>("order");  // 0: the Butterworth high-pass
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("order 2 Butterworth, closed form") << 0 << 1.0 << 1e-9;
        for (int order : {3, 5, 7, 9})
            QTest::addRow("order %d textbook Bessel", order) << order << designToTrue << 1e-4;
    }
    void halfPowerPoint()
    {
        QFETCH(int, order);
        QFETCH(double, ratio);
        QFETCH(double, tolerance);
        constexpr double f = 7, z = 50;
        std::vector<LadderElement> ladder;
        if (order == 0) {
            const double omega = 2 * std::numbers::pi * f;  // Mrad/s
            ladder = {{ElementKind::Capacitor, 1e6 / (std::sqrt(2.0) * omega * z)},
                      {ElementKind::Inductor, z / (std::sqrt(2.0) * omega)}};
        } else {
            for (int p = 1; p <= order; ++p) {
                const DesignRow row{0, kindAt(Ladder::T, p), besselPrototypes.at(order)[std::size_t(p - 1)]};
                ladder.push_back({row.kind, computeElement(row, f, z)});
            }
        }
        const double cutoff = cutoffFrequency(ladder, z, 0.1 * f, 10 * f);
        QVERIFY2(
            std::abs(cutoff / (ratio * f) - 1) < tolerance,
            qPrintable(QStringLiteral("%1 MHz, expected %2 MHz").arg(cutoff, 0, 'g', 10).arg(ratio * f, 0, 'g', 10)));
    }

    // A ladder between unequal terminations reflects: the cascade must use
    // the termination it is given (a plain wire shows the mismatch loss).
    void wireBetweenTerminations()
    {
        const std::vector<LadderElement> wire;
        QCOMPARE(transmissionDb(wire, 10, 50), 0.0);
        // A shunt inductor of 1 μH at 10 MHz is 62.83 Ω across a 50 Ω line:
        // S21 = 2 / (2 + Z0 / (jωL)).
        const std::vector<LadderElement> shunt{{ElementKind::Inductor, 1}};
        const double reactance = 2 * std::numbers::pi * 10;
        const double expected = 20 * std::log10(2 / std::hypot(2.0, 50 / reactance));
        QVERIFY(std::abs(transmissionDb(shunt, 10, 50) - expected) < 1e-12);
    }

    // Each ladder of each button within 1 dB of the textbook ladder from
    // 0.1 f to 100 f, and its −3 dB point within 5 % of the textbook's.
    void everyLadderIsItsFilter_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("ladder");
        for (const Section* section : allSections)
            for (const SectionButton& button : section->buttons) {
                for (Ladder ladder : sectionLadders(*section))
                    QTest::addRow("Command%d order %d %s %s",
                                  button.control.number,
                                  section->order,
                                  familyName(button.prototype),
                                  ladderName(ladder))
                        << button.control.number << int(ladder);
            }
    }
    void everyLadderIsItsFilter()
    {
        QFETCH(int, command);
        QFETCH(int, ladder);
        const Ladder drawn = Ladder(ladder);

        const FoundButton found = findSectionButton(command);
        QVERIFY(found.button);
        const int order = found.section->order;

        // The ladder's result boxes stand at positions 1 to order, each of
        // the kind its place takes; the button writes every one of them, in
        // that order.
        std::set<int> positions;
        for (const ResultBox& box : found.section->resultBoxes)
            if (box.ladder == drawn) {
                QCOMPARE(box.kind, kindAt(drawn, box.position));
                QVERIFY(positions.insert(box.position).second);
            }
        QCOMPARE(int(positions.size()), order);
        QCOMPARE(*positions.begin(), 1);
        QCOMPARE(*positions.rbegin(), order);
        const std::vector<LadderElement> built =
            buttonLadder(*found.section, *found.button, drawn, passFrequency, impedance);
        QVERIFY2(
            int(built.size()) == order,
            qPrintable(
                QStringLiteral("the button writes %1 of the %2 elements of this ladder").arg(built.size()).arg(order)));
        for (std::size_t i = 0; i < built.size(); ++i) QCOMPARE(built[i].kind, kindAt(drawn, int(i) + 1));
        const std::vector<LadderElement> textbook = textbookLadder(found.button->prototype, order, drawn);

        constexpr int points = 601;
        double worst = 0, worstAt = 0;
        for (int i = 0; i < points; ++i) {
            const double f = logSweep(i, points);
            const double deviation =
                std::abs(transmissionDb(built, f, impedance) - transmissionDb(textbook, f, impedance));
            if (deviation > worst) worst = deviation, worstAt = f;
        }
        const double cutoff = cutoffFrequency(built, impedance, logSweep(0, points), logSweep(points - 1, points));
        const double textbookCutoff =
            cutoffFrequency(textbook, impedance, logSweep(0, points), logSweep(points - 1, points));
        const double cutoffShift = cutoff / textbookCutoff - 1;
        qInfo("worst deviation %.4f dB at %.3f f; -3 dB point %.4f f (textbook %.4f f, %+.2f %%)",
              worst,
              worstAt / passFrequency,
              cutoff / passFrequency,
              textbookCutoff / passFrequency,
              100 * cutoffShift);
        QVERIFY2(worst <= 1.0,
                 qPrintable(
                     QStringLiteral("%1 dB from the textbook ladder at %2 f").arg(worst).arg(worstAt / passFrequency)));
        QVERIFY2(std::abs(cutoffShift) <= 0.05,
                 qPrintable(QStringLiteral("-3 dB at %1 f, textbook %2 f")
                                .arg(cutoff / passFrequency)
                                .arg(textbookCutoff / passFrequency)));
    }

    // The −3 dB points the tooltip marks, against frequencies known without
    // the cascade: every Butterworth ladder at 0.99949 f, the second-order
    // constant-K one where |S21|² = 1 / (1 + 1/(4x⁴)) is ½, at x = 1/√2
    // (0.71 f, as the README gives it), the third-order one being the
    // Butterworth ladder.
    void cutoffAtKnownFrequency_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<double>("ratio");  // of the −3 dB point to f
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("impedance");
        const double butterworth = designToTrue;
        QTest::newRow("order 2 constant-K") << 1 << butterworth / std::sqrt(2.0) << "10"
                                            << "50";
        QTest::newRow("order 3 constant-K") << 5 << butterworth << "7"
                                            << "50";
        for (const Section* section : allSections)
            for (const SectionButton& button : section->buttons)
                if (button.prototype == Prototype::Butterworth)
                    QTest::addRow("order %d Butterworth", section->order)
                        << button.control.number << butterworth << "7.1"
                        << "75";
        QTest::newRow("order 9 Butterworth, normalised") << 30 << butterworth << ""
                                                         << "";
    }
    void cutoffAtKnownFrequency()
    {
        QFETCH(int, command);
        QFETCH(double, ratio);
        QFETCH(QString, frequency);
        QFETCH(QString, impedance);
        const FoundButton found = findSectionButton(command);
        QVERIFY(found.button);
        const ResponseConditions conditions =
            responseConditions(readInputs(frequency.toStdString(), impedance.toStdString()));
        const double f = frequency.isEmpty() ? 1.0 : frequency.toDouble();
        QCOMPARE(conditions.passFrequency, f);
        const std::vector<DrawnLadder> drawn = drawnLadders(*found.section, *found.button, conditions);
        for (const DrawnLadder& ladder : drawn) QCOMPARE(ladder.exactDrawn, &ladder == &drawn[0]);  // T is π
        // The tables' rounded values move it by up to 0.4 % (order 8); at
        // −6 dB it would be 6 % (order 9) to 32 % (order 2) lower.
        QVERIFY2(std::abs(drawn[0].cutoff / (ratio * f) - 1) < 5e-3,
                 qPrintable(QStringLiteral("−3 dB at %1 f, expected %2 f").arg(drawn[0].cutoff / f).arg(ratio)));
    }

    // T and π are drawn as one curve unless they part by more than 0.1 dB:
    // a plain wire against a shunt inductor whose loss at 0.1 f, where it is
    // largest, is 10 log₁₀(1 + (Z / 2ωL)²), just under and just over.
    void sameCurveRule_data()
    {
        QTest::addColumn<double>("lossDb");
        QTest::addColumn<bool>("apart");
        QTest::newRow("0.09 dB: one curve") << 0.09 << false;
        QTest::newRow("0.11 dB: two") << 0.11 << true;
        QTest::newRow("0.5 dB: two") << 0.5 << true;
    }
    void sameCurveRule()
    {
        QFETCH(double, lossDb);
        QFETCH(bool, apart);
        constexpr double f = 10, z = 50;
        const double omega = 2 * std::numbers::pi * 0.1 * f;
        const double inductance = z / (2 * omega * std::sqrt(std::pow(10.0, lossDb / 10) - 1));
        const std::vector<LadderElement> wire;
        const std::vector<LadderElement> shunt{{ElementKind::Inductor, inductance}};
        QVERIFY(std::abs(largestDifferenceDb(wire, shunt, f, z) - lossDb) < 1e-6);
        QCOMPARE(drawnApart(wire, shunt, f, z), apart);
    }

    // Of the odd orders, the tooltip draws π apart from T for the buttons
    // whose family the committed plots of docs/ show with a dashed π curve.
    void piDrawnAsInDocsPlots_data()
    {
        QTest::addColumn<int>("command");
        for (const Section* section : allSections)
            if (section->order % 2 == 1)
                for (const SectionButton& button : section->buttons)
                    QTest::addRow("order %d %s", section->order, familyName(button.prototype)) << button.control.number;
    }
    void piDrawnAsInDocsPlots()
    {
        QFETCH(int, command);
        const FoundButton found = findSectionButton(command);
        const QString entry = docsLegendEntry(found.section->order, familyName(found.button->prototype));
        QVERIFY2(!entry.isEmpty(), DOCS_DIR);
        const bool dashedPi = entry.contains(QStringLiteral("π ‐ ‐"));
        for (const char* frequency : {"10", "1.8", ""}) {
            const auto drawn =
                drawnLadders(*found.section, *found.button, responseConditions(readInputs(frequency, "50")));
            QCOMPARE(drawn.front().ladder, Ladder::T);
            const bool piDrawn = drawn.size() == 2 && drawn[1].exactDrawn;
            QCOMPARE(piDrawn, dashedPi);
        }
    }
};

QTEST_APPLESS_MAIN(ResponseTest)
#include "tst_response.moc"
