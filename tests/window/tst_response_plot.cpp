// A button's response plot read off its pixels, without Form1: the marks
// at the −3 dB points in their ladder's colours, the E12 curves dashed, the
// spread of ±5 % builds shaded around the exact curve, the legend whole,
// with its dashed sample only for the E12 build.
#include "core/ladder_response.h"
#include "filter/as_built.h"
#include "filter/button_response.h"
#include "sections/sections.h"
#include "window/response_plot.h"
#include "ladder_from.h"

#include <QImage>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace tesmar;

namespace {

bool isWhite(const QColor& colour) { return colour.lightness() > 245; }
bool isGrey(const QColor& colour) { return colour.hsvSaturation() < 60; }
bool isDark(const QColor& colour) { return colour.lightness() < 110; }

int hueDistance(const QColor& a, const QColor& b)
{
    const int d = std::abs(a.hsvHue() - b.hsvHue()) % 360;
    return std::min(d, 360 - d);
}

QImage plotOf(int command, const char* frequency, const char* impedance)
{
    const FoundButton found = findSectionButton(command);
    return responsePlotImage(*found.section, *found.button, responseConditions(readInputs(frequency, impedance)))
        .convertToFormat(QImage::Format_RGB32);
}

// The legend's line samples, top to bottom, then left to right: below the
// chart, a run at least 14 pixels long of one colour on a row, white four
// rows above and below it (no glyph is that wide and that flat), with gaps
// of up to 5 pixels; counted on its first row.
struct Sample {
    QColor colour;
    bool dashed = false;
};
std::vector<Sample> legendSamples(const QImage& plot)
{
    std::vector<Sample> samples;
    const auto lineAt = [&](int x, int y) {
        const QColor here = plot.pixelColor(x, y);
        return !isWhite(here) && isWhite(plot.pixelColor(x, y - 4)) && y + 4 < plot.height() &&
               isWhite(plot.pixelColor(x, y + 4));
    };
    for (int y = responseChartArea.bottom() + 8; y + 4 < plot.height(); ++y) {
        int start = -1, last = -1, gaps = 0;
        for (int x = 0; x <= plot.width(); ++x) {
            const bool on = x < plot.width() && lineAt(x, y);
            if (on && start >= 0 && plot.pixelColor(x, y) != plot.pixelColor(start, y)) {
                // another colour: ends the run
            } else if (on) {
                if (start < 0) start = x;
                else if (x - last > 1) ++gaps;
                last = x;
                continue;
            } else if (start >= 0 && x - last <= 5 && x < plot.width()) {
                continue;
            }
            if (start >= 0 && last - start + 1 >= 14 && !lineAt(start, y - 1))
                samples.push_back({plot.pixelColor(start, y), gaps > 0});
            start = on ? x : -1;
            last = x;
            gaps = 0;
        }
    }
    return samples;
}

// The columns of the chart in which one saturated colour of the hue of
// `like` covers at least 40 % of the rows from `top` to `bottom`: a mark.
std::vector<std::pair<int, QColor>> markColumns(const QImage& plot, int top, int bottom)
{
    std::vector<std::pair<int, QColor>> marks;
    for (int x = responseChartArea.left() + 1; x < responseChartArea.right(); ++x) {
        std::map<QRgb, int> seen;
        for (int y = top; y <= bottom; ++y)
            if (const QColor c = plot.pixelColor(x, y); !isGrey(c)) ++seen[c.rgb()];
        for (const auto& [rgb, count] : seen)
            if (count >= (bottom - top) * 2 / 5) marks.push_back({x, QColor(rgb)});
    }
    return marks;
}

// The column of `ratio` × f: 0.1 f to 10 f evenly in log frequency across
// the chart.
double columnOf(double ratio)
{
    const QRect& area = responseChartArea;
    return area.left() + area.width() * (std::log10(ratio) + 1) / 2;
}

}  // namespace

class ResponsePlotTest : public QObject {
    Q_OBJECT

private slots:
    // The axis: 0.1 f at the chart's left edge, f in its middle, 10 f at its
    // right edge, a decade the same width everywhere.
    void plotAxis()
    {
        const QRect& area = responseChartArea;
        QCOMPARE(responsePlotX(0.1), double(area.left()));
        QCOMPARE(responsePlotX(10), double(area.left() + area.width()));
        QVERIFY(std::abs(responsePlotX(1) - (area.left() + area.width() / 2.0)) < 1e-9);
        QVERIFY(std::abs((responsePlotX(2) - responsePlotX(0.2)) - (responsePlotX(7) - responsePlotX(0.7))) < 1e-9);
    }

    // The curve where the closed form puts it, in the pass-band strip (20
    // pixels to the dB, 0 to −3 dB) and in the chart, whose floor is the
    // multiple of 20 dB below the design's loss at 0.1 f. An order-n
    // Butterworth high-pass loses 10·log10(1 + (c/r)^(2n)) dB at r × f, its
    // half-power point c = 6.28/2π = 0.99949; at 0.1 f that is 99.98 dB for
    // order 5 (floor −100) and 179.96 dB for order 9 (floor −180). Read
    // without inputs, where no E12 curve or shading is drawn.
    void curveOnBothScales_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("order");
        QTest::addColumn<double>("floorDb");
        QTest::newRow("order 5 Butterworth") << 14 << 5 << -100.0;
        QTest::newRow("order 9 Butterworth") << 30 << 9 << -180.0;
    }
    void curveOnBothScales()
    {
        QFETCH(int, command);
        QFETCH(int, order);
        QFETCH(double, floorDb);
        const QImage plot = plotOf(command, "", "");
        const QColor ink = responseLadderColour(Ladder::Single);
        const double c = 6.28 / (2 * std::numbers::pi);
        const auto lossDb = [&](double r) { return 10 * std::log10(1 + std::pow(c / r, 2 * order)); };
        // The middle row of the curve's own colour in a column between two
        // rows, or −1 where it is not there.
        const auto curveRowAt = [&](int x, int top, int bottom) {
            double sum = 0;
            int count = 0;
            for (int y = top; y <= bottom; ++y)
                if (const QColor here = plot.pixelColor(x, y);
                    here.hsvSaturation() > 120 && hueDistance(here, ink) < 12) {
                    sum += y;
                    ++count;
                }
            return count ? sum / count : -1.0;
        };
        // The ratio a whole column stands for: 0.1 f to 10 f across the chart.
        const auto ratioAt = [](int x) {
            const QRect& area = responseChartArea;
            return std::pow(10.0, 2.0 * (x - area.left()) / area.width() - 1);
        };
        // Where the curve is steep a column spans several rows: its row in a
        // column lies between the closed form's rows one column to either
        // side, give or take a pixel.
        const auto near = [](double seen, double a, double b) {
            return seen >= std::min(a, b) - 1 && seen <= std::max(a, b) + 1;
        };
        const QRect& strip = responsePassArea;
        const auto stripRow = [&](int x) { return strip.top() + 20 * lossDb(ratioAt(x)); };
        for (double r : {1.05, 1.1, 1.2}) {
            const int x = int(std::lround(columnOf(r)));
            const double seen = curveRowAt(x, strip.top() + 1, strip.bottom() - 1);
            QVERIFY2(
                near(seen, stripRow(x - 1), stripRow(x + 1)),
                qPrintable(QStringLiteral("strip at %1 f: row %2, closed form %3").arg(r).arg(seen).arg(stripRow(x))));
        }
        const QRect& chart = responseChartArea;
        const auto chartRow = [&](int x) { return chart.top() + chart.height() * -lossDb(ratioAt(x)) / floorDb; };
        for (double r : {0.12, 0.3, 0.6}) {
            const int x = int(std::lround(columnOf(r)));
            const double seen = curveRowAt(x, chart.top() + 1, chart.bottom() - 1);
            QVERIFY2(
                near(seen, chartRow(x - 1), chartRow(x + 1)),
                qPrintable(QStringLiteral("chart at %1 f: row %2, closed form %3").arg(r).arg(seen).arg(chartRow(x))));
        }
    }

    // Each ladder's exact mark, in the colour of its legend sample, stands
    // at its half-power point, known without the cascade: a Butterworth
    // ladder's at 6.28/2π f = 0.99949 f, the second-order constant-K one's
    // 1/√2 times that; the fifth-order ベッセル's, at 7 MHz, where ngspice
    // puts it (6.9967 MHz; π's exact curve is T's, unmarked). Its E12 marks, lighter, in the hue
    // of their ladder's sample: ngspice's 6.5546 MHz (T) and 7.9054 MHz (π).
    void marksInLadderColours_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QList<double>>("exact");  // × f, per legend line
        QTest::addColumn<QList<double>>("built");
        const double butterworth = 6.28 / (2 * std::numbers::pi);
        QTest::newRow("order 2 constant-K, empty")
            << 1 << "" << QList<double>{butterworth / std::sqrt(2.0)} << QList<double>{};
        QTest::newRow("order 5 Butterworth, empty") << 14 << "" << QList<double>{butterworth} << QList<double>{};
        QTest::newRow("order 9 Butterworth, empty") << 30 << "" << QList<double>{butterworth} << QList<double>{};
        QTest::newRow("order 5 Bessel, 7 MHz")
            << 15 << "7" << QList<double>{6.9967 / 7} << QList<double>{6.5546 / 7, 7.9054 / 7};
    }
    void marksInLadderColours()
    {
        QFETCH(int, command);
        QFETCH(QString, frequency);
        QFETCH(QList<double>, exact);
        QFETCH(QList<double>, built);
        const QImage plot = plotOf(command, frequency.toLatin1().constData(), "50");
        const std::vector<Sample> samples = legendSamples(plot);
        QVERIFY(samples.size() >= std::size_t(exact.size()));

        const QRect& chart = responseChartArea;
        const int middle = chart.top() + chart.height() / 2;
        const auto upper = markColumns(plot, chart.top() + 1, middle - 1);
        for (qsizetype i = 0; i < exact.size(); ++i) {
            bool found = false;
            for (const auto& [x, colour] : upper)
                found = found || (std::abs(x - columnOf(exact[i])) <= 1 && colour == samples[std::size_t(i)].colour);
            QVERIFY2(found,
                     qPrintable(QStringLiteral("no mark of line %1 at column %2").arg(i).arg(columnOf(exact[i]))));
        }
        const auto lower = markColumns(plot, middle, chart.bottom() - 1);
        QCOMPARE(lower.empty(), built.isEmpty());
        for (qsizetype i = 0; i < built.size(); ++i) {
            const QColor own = samples[std::size_t(i)].colour;
            bool found = false;
            for (const auto& [x, colour] : lower)
                found = found || (std::abs(x - columnOf(built[i])) <= 1 && hueDistance(colour, own) <= 10 &&
                                  colour.lightness() > own.lightness());
            QVERIFY2(found, qPrintable(QStringLiteral("no E12 mark of line %1 at %2").arg(i).arg(columnOf(built[i]))));
        }
        // Two ladders' marks told apart by their hue.
        if (built.size() == 2) QVERIFY(hueDistance(samples[0].colour, samples[1].colour) >= 60);
    }

    // The legend: a solid sample per ladder in its colour (π's too), then
    // the key, whose dashed sample alone stands for the E12 build; every
    // line whole within the image. Without inputs no key and no dashes, a
    // last line of text in their place.
    void legendSamplesAndKey_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<int>("ladders");
        QTest::newRow("order 5 Bessel, 7 MHz") << 15 << "7" << 2;
        QTest::newRow("order 5 Butterworth, 7 MHz") << 14 << "7" << 2;
        QTest::newRow("order 2 Butterworth, 7 MHz") << 3 << "7" << 1;
        QTest::newRow("order 9 constant-K, 7 MHz") << 29 << "7" << 2;
        QTest::newRow("order 5 Bessel, empty") << 15 << "" << 1;
    }
    void legendSamplesAndKey()
    {
        QFETCH(int, command);
        QFETCH(QString, frequency);
        QFETCH(int, ladders);
        const QImage plot = plotOf(command, frequency.toLatin1().constData(), "50");
        const std::vector<Sample> samples = legendSamples(plot);
        const bool atInputs = !frequency.isEmpty();
        QCOMPARE(int(samples.size()), ladders + (atInputs ? 2 : 0));
        for (int i = 0; i < ladders; ++i) {
            QVERIFY2(!samples[std::size_t(i)].dashed, qPrintable(QString::number(i)));
            QVERIFY(!isGrey(samples[std::size_t(i)].colour));
        }
        if (atInputs) {
            const Sample& solid = samples[std::size_t(ladders)];
            const Sample& dashed = samples[std::size_t(ladders) + 1];
            QVERIFY(isGrey(solid.colour) && isDark(solid.colour) && !solid.dashed);
            QVERIFY(isGrey(dashed.colour) && isDark(dashed.colour) && dashed.dashed);
        }
        // The lines of text: a line per ladder, at the inputs two more for it
        // as built, then the key or the line in its place. The last line's
        // text lies below all the others (15 pixels each, from 37 below the
        // chart) and ends at least two rows above the image's edge.
        const int lines = ladders * (atInputs ? 3 : 1) + 1;
        int lastInk = 0;
        for (int y = 0; y < plot.height(); ++y)
            for (int x = 0; x < plot.width(); ++x)
                if (isDark(plot.pixelColor(x, y))) lastInk = y;
        QVERIFY2(lastInk > responseChartArea.bottom() + 37 + 15 * (lines - 1) && lastInk <= plot.height() - 3,
                 qPrintable(QStringLiteral("ink to row %1 of %2").arg(lastInk).arg(plot.height())));
        // The key's shaded sample: a block of one light, not white, colour
        // at least 15 by 7 pixels on the key's line, right of its two line
        // samples.
        if (atInputs) {
            const int keyTop = responseChartArea.bottom() + 37 + 15 * (lines - 1);
            bool shaded = false;
            for (int y = keyTop; y + 7 <= keyTop + 15 && !shaded; ++y)
                for (int x = 120; x + 15 <= plot.width() && !shaded; ++x) {
                    const QColor corner = plot.pixelColor(x, y);
                    if (isWhite(corner) || corner.lightness() < 150) continue;
                    bool same = true;
                    for (int dy = 0; dy < 7 && same; ++dy)
                        for (int dx = 0; dx < 15 && same; ++dx) same = plot.pixelColor(x + dx, y + dy) == corner;
                    shaded = same;
                }
            QVERIFY(shaded);
        }
    }

    // The spread of builds from ±5 % parts, shaded in the ladder's colour
    // around its exact curve, read in the pass band's scale (0 dB at row
    // 24, 20 rows to the dB) on the fifth-order バターワース. Its exact T
    // ladder at 7 MHz, 50 Ω (g = 0.618, 1.618, 2 with the program's 6.28 for
    // 2π): C 736.142 pF, L 0.702946 μH, C 227.48 pF, L 0.702946, C 736.142;
    // at F every value 7/F times that. The builds are randomBuilds of that
    // hand-written ladder (the builds the plot makes, seeded), their least
    // and most |S21| taken here at each column's two edges (a column spans
    // 10^((x − 40)/131 − 1) f to the next): every pixel in the band narrowed
    // to both edges, away from the exact curve's stroke, is coloured (a
    // curve crossing the shading blends to some colour too), none left
    // white or grey. Shading around the E12 curve or around the ladder as
    // built leaves some white: at 28 MHz the ladder as built, its inductors
    // at whole turns, has its −3 dB point at 26.2 MHz. Without inputs (the
    // same ladder at f = 1) the same pixels are white or grey.
    void spreadShaded_data()
    {
        QTest::addColumn<QString>("frequency");
        QTest::newRow("order 5 Butterworth, 7 MHz") << "7";
        QTest::newRow("order 5 Butterworth, 28 MHz") << "28";
        QTest::newRow("order 5 Butterworth, 14 MHz") << "14";
        QTest::newRow("order 5 Butterworth, empty") << "";
    }
    void spreadShaded()
    {
        QFETCH(QString, frequency);
        const bool atInputs = !frequency.isEmpty();
        const double f = atInputs ? frequency.toDouble() : 1;
        std::vector<LadderElement> exact = ladderFrom(QStringLiteral("C736.142 L0.702946 C227.48 L0.702946 C736.142"));
        for (LadderElement& element : exact) element.value *= 7 / f;
        const auto builds = randomBuilds(exact, responseShadingBuilds);
        const auto spreadAt = [&](double x) {
            const double megahertz = f * std::pow(10.0, (x - 40) / 131 - 1);
            double low = 0, high = -1000;
            for (const auto& build : builds) {
                const double db = transmissionDb(build, megahertz, 50);
                low = std::min(low, db);
                high = std::max(high, db);
            }
            return std::pair{low, high};
        };
        const auto rowOf = [](double db) { return responsePassArea.top() - 20 * db; };
        const QImage plot = plotOf(14, frequency.toLatin1().constData(), "50");
        const QRect& pass = responsePassArea;
        int checked = 0;
        // The exact −3 dB mark's column, at 6.28/2π f.
        const long mark = std::lround(columnOf(6.28 / (2 * std::numbers::pi)));
        for (int x = pass.left() + 2; x < pass.right() - 1; ++x) {
            if (x == mark) continue;
            const auto [lowLeft, highLeft] = spreadAt(x);
            const auto [lowRight, highRight] = spreadAt(x + 1);
            const double top = rowOf(std::min(highLeft, highRight)) + 1;
            const double bottom = rowOf(std::max(lowLeft, lowRight)) - 1;
            // The exact curve's stroke, 2 pixels wide, from a column before
            // to a column after, and a pixel more.
            double strokeTop = 1e9, strokeBottom = -1e9;
            for (int dx = -1; dx <= 2; ++dx) {
                const double row = rowOf(transmissionDb(exact, f * std::pow(10.0, (x + dx - 40) / 131.0 - 1), 50));
                strokeTop = std::min(strokeTop, row - 2);
                strokeBottom = std::max(strokeBottom, row + 2);
            }
            for (int y = std::max(pass.top() + 1, int(std::ceil(top))); y <= std::min(pass.bottom() - 1, int(bottom));
                 ++y) {
                if (y >= strokeTop && y <= strokeBottom) continue;
                const QColor c = plot.pixelColor(x, y);
                QVERIFY2((c.hsvSaturation() >= 10) == atInputs,
                         qPrintable(QStringLiteral("(%1, %2): %3").arg(x).arg(y).arg(c.name())));
                ++checked;
            }
        }
        QVERIFY2(checked >= 20, qPrintable(QString::number(checked)));
    }

    // The E12 curves are dashed: the fifth-order ベッセル's π ladder with E12
    // parts (L0.47 C390 L1.5 C820 L6.8, at 7 MHz, worked out by hand) runs
    // in the pass band's scale clear of the other curves from about 8 MHz;
    // there, some columns have none of its colour at its row.
    void builtCurveDashed()
    {
        const QImage plot = plotOf(15, "7", "50");
        const std::vector<Sample> samples = legendSamples(plot);
        QVERIFY(samples.size() >= 2);
        const QColor pi = samples[1].colour;
        const std::vector<LadderElement> builtPi = ladderFrom(QStringLiteral("L0.47 C390 L1.5 C820 L6.8"));
        const std::vector<std::vector<LadderElement>> others{
            ladderFrom(QStringLiteral("C220 L1 C560 L2.2 C2700")),
            ladderFrom(QStringLiteral("C201.465 L1.023665 C565.8599 L2.242323 C2609.918")),
            ladderFrom(QStringLiteral("L0.503673 C409.4908 L1.414646 C896.924 L6.525079")),
        };
        const QRect& pass = responsePassArea;
        const auto rowOf = [&](const std::vector<LadderElement>& ladder, int x) {
            const double megahertz = 7 * std::pow(10.0, -1 + 2.0 * (x - responseChartArea.left()) / 262.0);
            return pass.top() + pass.height() * transmissionDb(ladder, megahertz, 50) / -3;
        };
        int clear = 0, gaps = 0;
        for (int x = pass.left() + 1; x < pass.right(); ++x) {
            const double row = rowOf(builtPi, x);
            if (row < pass.top() + 4 || row > pass.bottom() - 4) continue;
            bool apart = true;
            for (const auto& other : others) apart = apart && std::abs(rowOf(other, x) - row) >= 5;
            if (!apart) continue;
            ++clear;
            bool inked = false;
            for (int dy = -1; dy <= 1; ++dy) {
                const QColor c = plot.pixelColor(x, int(std::lround(row)) + dy);
                inked = inked || (!isGrey(c) && hueDistance(c, pi) <= 15);
            }
            if (!inked) ++gaps;
        }
        QVERIFY2(clear >= 10, qPrintable(QString::number(clear)));
        QVERIFY2(gaps >= 1, qPrintable(QStringLiteral("%1 gaps in %2 columns").arg(gaps).arg(clear)));
    }

    // How long the whole tooltip image takes, with the filter as built and
    // the shaded spread (for the tooltip's 50 ms), at scale 1 and 2.
    void benchmarkPlot_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("scale 1") << 1.0;
        QTest::newRow("scale 2") << 2.0;
    }
    void benchmarkPlot()
    {
        QFETCH(double, scale);
        const FoundButton found = findSectionButton(31);  // order 9 Bessel: the most curves
        const ResponseConditions conditions = responseConditions(readInputs("7", "50"));
        QBENCHMARK
        {
            const QImage plot = responsePlotImage(*found.section, *found.button, conditions, scale);
            QVERIFY(!plot.isNull());
        }
    }
};

QTEST_MAIN(ResponsePlotTest)
#include "tst_response_plot.moc"
