// The tooltips of Form1: a section button's response plot and a result
// box's nearest standard values, as Qt asks for them on hover.
#include "core/ladder_response.h"
#include "eventually.h"
#include "form_fixture.h"
#include "filter/button_response.h"
#include "sections/sections.h"
#include "window/response_plot.h"
#include "window/response_tooltip.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <set>

using namespace tesmar;

namespace {

// The columns of the plot area in which a marker colour runs at least 40 %
// of the plot's height (a marker takes half of it).
std::set<int> markerColumns(const QImage& plot, const QColor& colour = responseMarkerColour)
{
    std::set<int> columns;
    const QRect& area = responsePlotArea;
    for (int x = 0; x < plot.width(); ++x) {
        int run = 0;
        for (int y = area.top(); y <= area.top() + area.height(); ++y)
            if (plot.pixelColor(x, y) == colour) ++run;
        if (run >= area.height() * 2 / 5) columns.insert(x);
    }
    return columns;
}

// "C330 L0.82": a ladder of pF and μH from the source end.
std::vector<LadderElement> ladderFrom(const QString& parts)
{
    std::vector<LadderElement> ladder;
    for (const QString& part : parts.split(u' '))
        ladder.push_back(
            {part.startsWith(u'C') ? ElementKind::Capacitor : ElementKind::Inductor, part.mid(1).toDouble()});
    return ladder;
}

// A third-order section made by hand whose π ladder has its −3 dB point
// three times as high as its T ladder: the two curves lie far apart.
constexpr DesignRow apartRows[]{
    {1, ElementKind::Capacitor, 1},
    {2, ElementKind::Inductor, 0.5},
    {3, ElementKind::Capacitor, 1},
    {4, ElementKind::Inductor, 1 / 3.0},
    {5, ElementKind::Capacitor, 0.5 / 3},
    {6, ElementKind::Inductor, 1 / 3.0},
};
constexpr SectionButton apartButton{{1, "T と π", {0, 0, 0, 0}}, Prototype::Butterworth, {apartRows}};
constexpr ResultBox apartBoxes[]{
    {{1, {}, {}}, ElementKind::Capacitor, Ladder::T, 1},
    {{2, {}, {}}, ElementKind::Inductor, Ladder::T, 2},
    {{3, {}, {}}, ElementKind::Capacitor, Ladder::T, 3},
    {{4, {}, {}}, ElementKind::Inductor, Ladder::Pi, 1},
    {{5, {}, {}}, ElementKind::Capacitor, Ladder::Pi, 2},
    {{6, {}, {}}, ElementKind::Inductor, Ladder::Pi, 3},
};
const Section apartSection{3, {1, "3次", {}}, {&apartButton, 1}, apartBoxes, {}, {}};

bool isGrey(const QColor& colour) { return colour.hsvSaturation() < 60; }

// The row at which |S21| puts a curve in a column: 0 dB at the plot's top,
// −60 dB at its bottom, 0.1 f to 10 f evenly in log frequency across it.
double curveRow(const std::vector<LadderElement>& ladder, int column)
{
    const QRect& area = responsePlotArea;
    const double ratio = std::pow(10.0, -1 + 2.0 * (column - area.left()) / area.width());
    return area.top() + area.height() * transmissionDb(ladder, ratio * 10, 50) / -60;
}

// The colour a curve is drawn in: the commonest saturated colour within a
// pixel of its row, over the columns from `from` × f to `to` × f (at 10 MHz).
QColor curveColour(const QImage& plot, const std::vector<LadderElement>& ladder, double from, double to)
{
    std::map<QRgb, int> seen;
    for (int x = int(std::ceil(responsePlotX(from))); x <= int(responsePlotX(to)); ++x)
        for (int dy = -1; dy <= 1; ++dy) {
            const QColor colour = plot.pixelColor(x, int(std::lround(curveRow(ladder, x))) + dy);
            if (!isGrey(colour) && colour != responseMarkerColour) ++seen[colour.rgb()];
        }
    const auto most = std::max_element(seen.begin(), seen.end(), [](auto& a, auto& b) { return a.second < b.second; });
    return most == seen.end() ? QColor() : QColor(most->first);
}

// The legend's line samples in reading order (top to bottom, then left to
// right): away from every curve, a row's run of one saturated colour at
// least 12 pixels long, solid or in dashes with gaps of up to 5 pixels,
// counted once on the first row of its line.
std::vector<QColor> legendSamples(const QImage& plot, const std::vector<DrawnLadder>& curves)
{
    const QRect& area = responsePlotArea;
    const auto nearCurve = [&](int x, int y) {
        if (x < area.left() || x > area.right()) return false;
        for (const DrawnLadder& curve : curves)
            if (std::abs(y - curveRow(curve.elements, x)) <= 4) return true;
        return false;
    };
    std::vector<QColor> samples;
    for (int y = 1; y < plot.height(); ++y) {
        QColor colour;
        int start = -1, last = -1;
        for (int x = 0; x <= plot.width(); ++x) {
            const QColor here = x < plot.width() ? plot.pixelColor(x, y) : QColor();
            const bool ink = here.isValid() && !isGrey(here) && here != responseMarkerColour && !nearCurve(x, y) &&
                             plot.pixelColor(x, y - 1) != here;
            if (start >= 0 && x - last <= 6 && x < plot.width()) {
                if (!ink) continue;  // a gap between dashes
                if (here == colour) {
                    last = x;
                    continue;
                }
            }
            if (start >= 0 && last - start + 1 >= 12) samples.push_back(colour);
            start = last = ink ? x : -1;
            colour = ink ? here : QColor();
        }
    }
    return samples;
}

// Sends what Qt sends when the pointer rests on a widget.
void hover(QWidget* widget)
{
    const QPoint at = widget->rect().center();
    QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
}

QWidget* tooltipWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible()) return widget;
    return nullptr;
}

QImage tooltipPlot(const QString& text)
{
    const QString prefix = QStringLiteral("<img src=\"data:image/png;base64,");
    if (!text.startsWith(prefix)) return {};
    const qsizetype end = text.indexOf(u'"', prefix.size());
    return QImage::fromData(QByteArray::fromBase64(text.mid(prefix.size(), end - prefix.size()).toLatin1()), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TooltipTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;

    void setInputs(const char* frequency, const char* impedance)
    {
        textBox(*form, frequencyBox)->setText(QString::fromLatin1(frequency));
        textBox(*form, impedanceBox)->setText(QString::fromLatin1(impedance));
    }

    void hideTooltip()
    {
        QToolTip::hideText();
        TRY_VERIFY(!QToolTip::isVisible());
    }

private slots:
    void init()
    {
        QVERIFY(showNewForm1(form));
        hideTooltip();
    }
    void cleanup()
    {
        QToolTip::hideText();
        form.reset();
    }

    // The axis: 0.1 f at the plot's left edge, f in its middle, 10 f at its
    // right edge, a decade the same width everywhere.
    void plotAxis()
    {
        const QRect& area = responsePlotArea;
        QCOMPARE(responsePlotX(0.1), double(area.left()));
        QCOMPARE(responsePlotX(10), double(area.left() + area.width()));
        QVERIFY(std::abs(responsePlotX(1) - (area.left() + area.width() / 2.0)) < 1e-9);
        QVERIFY(std::abs((responsePlotX(2) - responsePlotX(0.2)) - (responsePlotX(7) - responsePlotX(0.7))) < 1e-9);
    }

    // The plot is drawn at the inputs when the Click would take them, read
    // as the Click reads them; otherwise normalised to f = 1.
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

    // The −3 dB markers stand within one pixel column of where the cascade
    // puts the −3 dB points of the ladders the button writes, one marker
    // each where T and π part, and nowhere else.
    void markersAtCascadeCutoffs_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("impedance");
        QTest::newRow("order 2 Butterworth, 10 MHz 50 Ω") << 3 << "10"
                                                          << "50";
        QTest::newRow("order 3 Bessel, 7.1 MHz 75 Ω") << 7 << "7.1"
                                                      << "75";
        QTest::newRow("order 5 constant-K, 28 MHz 50 Ω") << 13 << "28"
                                                         << "50";
        QTest::newRow("order 6 Gaussian, 1.8 MHz 600 Ω") << 20 << "1.8"
                                                         << "600";
        QTest::newRow("order 9 Gaussian, 10 MHz 50 Ω") << 32 << "10"
                                                       << "50";
        QTest::newRow("order 9 Butterworth, no inputs") << 30 << ""
                                                        << "";
        QTest::newRow("order 7 Bessel, frequency 1 refused") << 24 << "1"
                                                             << "50";
    }
    void markersAtCascadeCutoffs()
    {
        QFETCH(int, command);
        QFETCH(QString, frequency);
        QFETCH(QString, impedance);
        const FoundButton found = findSectionButton(command);
        QVERIFY(found.button);
        const ResponseConditions conditions =
            responseConditions(readInputs(frequency.toStdString(), impedance.toStdString()));
        QCOMPARE(conditions.fromInputBoxes, !frequency.isEmpty() && frequency != QStringLiteral("1"));
        const double f = conditions.fromInputBoxes ? frequency.toDouble() : 1.0;
        QCOMPARE(conditions.passFrequency, f);

        std::set<long> expected;
        for (Ladder ladder : sectionLadders(*found.section)) {
            const auto elements = buttonLadder(*found.section, *found.button, ladder, f, conditions.impedance);
            const double cutoff = cutoffFrequency(elements, conditions.impedance, 0.1 * f, 10 * f);
            QVERIFY(cutoff > 0.1 * f && cutoff < 10 * f);
            expected.insert(std::lround(responsePlotX(cutoff / f)));
        }
        const std::set<int> drawn = markerColumns(responsePlotImage(*found.section, *found.button, conditions));
        QVERIFY(!drawn.empty());
        for (int column : drawn) {
            bool near = false;
            for (long x : expected) near = near || std::abs(column - x) <= 1;
            QVERIFY2(near, qPrintable(QStringLiteral("a marker at column %1 with no −3 dB point near").arg(column)));
        }
        // The T ladder (or the one ladder) is always marked.
        const long first = *expected.begin();
        bool marked = false;
        for (int column : drawn) marked = marked || std::abs(column - first) <= 1;
        QVERIFY(marked);
    }

    // Each ladder built with the nearest E12 parts (written out here from
    // IEC 60063) has its −3 dB marker within one pixel column of where the
    // cascade puts that built ladder's −3 dB point.
    void builtMarkerAtCascadeCutoff_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("impedance");
        QTest::addColumn<int>("ladder");
        QTest::addColumn<QString>("parts");
        QTest::newRow("order 2 Butterworth, 7 MHz 50 Ω") << 3 << "7"
                                                         << "50" << int(Ladder::Single) << "C330 L0.82";
        QTest::newRow("order 3 Bessel T, 10 MHz 75 Ω") << 7 << "10"
                                                       << "75" << int(Ladder::T) << "C100 L1.2 C680";
        QTest::newRow("order 5 Bessel T, 7 MHz 50 Ω") << 15 << "7"
                                                      << "50" << int(Ladder::T) << "C220 L1 C560 L2.2 C2700";
        QTest::newRow("order 5 Bessel π, 7 MHz 50 Ω") << 15 << "7"
                                                      << "50" << int(Ladder::Pi) << "L0.47 C390 L1.5 C820 L6.8";
    }
    void builtMarkerAtCascadeCutoff()
    {
        QFETCH(int, command);
        QFETCH(QString, frequency);
        QFETCH(QString, impedance);
        QFETCH(int, ladder);
        QFETCH(QString, parts);
        const FoundButton found = findSectionButton(command);
        const ResponseConditions conditions =
            responseConditions(readInputs(frequency.toStdString(), impedance.toStdString()));
        const std::vector<LadderElement> built = ladderFrom(parts);
        const double cutoff =
            cutoffFrequency(built, conditions.impedance, 0.1 * conditions.passFrequency, 10 * conditions.passFrequency);
        QVERIFY(cutoff > 0);

        const std::vector<DrawnLadder> drawn = drawnLadders(*found.section, *found.button, conditions);
        const auto shown = std::find_if(drawn.begin(), drawn.end(), [&](auto& d) { return int(d.ladder) == ladder; });
        QVERIFY(shown != drawn.end());
        QCOMPARE(shown->builtE12.size(), built.size());
        for (std::size_t i = 0; i < built.size(); ++i) {
            QCOMPARE(shown->builtE12[i].kind, built[i].kind);
            QVERIFY(std::abs(shown->builtE12[i].value / built[i].value - 1) < 1e-12);
        }
        QVERIFY(std::abs(shown->cutoffE12 / cutoff - 1) < 1e-9);

        const QImage plot = responsePlotImage(*found.section, *found.button, conditions);
        const QRect& area = responsePlotArea;
        const double column = area.left() + area.width() * (std::log10(cutoff / conditions.passFrequency) + 1) / 2;
        const std::set<int> markers = markerColumns(plot, responseBuiltMarkerColour);
        QVERIFY(!markers.empty());
        bool near = false;
        for (int x : markers) near = near || std::abs(x - column) <= 1;
        QVERIFY2(near, qPrintable(QStringLiteral("no built marker within a column of %1").arg(column)));
    }

    // The marker stands where the −3 dB point is known to be without the
    // cascade: a Butterworth ladder's at 6.28 / 2π f = 0.99949 f, the
    // second-order constant-K one's 1/√2 times that (README: 0.71 f).
    void markerAtKnownCutoff_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<double>("ratio");
        const double butterworth = 6.28 / (2 * std::numbers::pi);
        QTest::newRow("order 2 constant-K, 10 MHz") << 1 << "10" << butterworth / std::sqrt(2.0);
        QTest::newRow("order 2 Butterworth, 7 MHz") << 3 << "7" << butterworth;
        QTest::newRow("order 5 Butterworth, 14.2 MHz") << 14 << "14.2" << butterworth;
        QTest::newRow("order 9 Butterworth, normalised") << 30 << "" << butterworth;
    }
    void markerAtKnownCutoff()
    {
        QFETCH(int, command);
        QFETCH(QString, frequency);
        QFETCH(double, ratio);
        const FoundButton found = findSectionButton(command);
        const QImage plot = responsePlotImage(*found.section,
                                              *found.button,
                                              responseConditions(readInputs(frequency.toStdString(), "50")));
        // 0.1 f to 10 f over the plot's width, evenly in log frequency.
        const QRect& area = responsePlotArea;
        const double column = area.left() + area.width() * (std::log10(ratio) + 1) / 2;
        const std::set<int> drawn = markerColumns(plot);
        QVERIFY(!drawn.empty());
        for (int x : drawn)
            QVERIFY2(std::abs(x - column) <= 1,
                     qPrintable(QStringLiteral("marker at column %1, the −3 dB point at %2").arg(x).arg(column)));
    }

    // T's curve is drawn in the colour of the legend's first sample (T is
    // named first, as in the plots of docs/), π's in that of the second.
    void curveColoursMatchLegend()
    {
        const ResponseConditions conditions = responseConditions(readInputs("10", "50"));
        const std::vector<DrawnLadder> drawn = drawnLadders(apartSection, apartButton, conditions);
        QCOMPARE(drawn.size(), std::size_t(2));
        const QImage plot = responsePlotImage(apartSection, apartButton, conditions);
        // Between 0.6 f and 2 f the curves are 15 dB and more apart.
        const QColor t = curveColour(plot, drawn[0].elements, 0.6, 2);
        const QColor pi = curveColour(plot, drawn[1].elements, 0.6, 2);
        QVERIFY(t.isValid() && pi.isValid());
        QVERIFY(t != pi);
        const std::vector<QColor> legend = legendSamples(plot, drawn);
        QVERIFY2(legend.size() >= 2, qPrintable(QString::number(legend.size())));
        QCOMPARE(t, legend[0]);
        QCOMPARE(pi, legend[1]);
    }

    // Resting on a button shows its plot at the inputs' frequency and
    // impedance, or normalised while they are not valid.
    void buttonShowsResponse_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("impedance");
        QTest::newRow("order 9 constant-K, 10 MHz 50 Ω") << 29 << "10"
                                                         << "50";
        QTest::newRow("order 5 Butterworth, 14.2 MHz 50 Ω") << 14 << "14.2"
                                                            << "50";
        QTest::newRow("order 4 Bessel, impedance 0.5 refused") << 10 << "10"
                                                               << "0.5";
    }
    void buttonShowsResponse()
    {
        QFETCH(int, command);
        QFETCH(QString, frequency);
        QFETCH(QString, impedance);
        textBox(*form, frequencyBox)->setText(frequency);
        textBox(*form, impedanceBox)->setText(impedance);
        const FoundButton found = findSectionButton(command);

        hover(commandButton(*form, command));

        TRY_VERIFY(QToolTip::isVisible());
        const QImage shown = tooltipPlot(QToolTip::text());
        QVERIFY(!shown.isNull());
        // Drawn at the screen's pixel density (2 under QT_SCALE_FACTOR=2).
        const double scale = commandButton(*form, command)->devicePixelRatioF();
        const QImage expected =
            responsePlotImage(*found.section,
                              *found.button,
                              responseConditions(readInputs(frequency.toStdString(), impedance.toStdString())),
                              scale);
        QImage shownAtScale = shown;  // a PNG does not carry the ratio
        shownAtScale.setDevicePixelRatio(scale);
        QCOMPARE(shownAtScale, expected);
        // The tooltip window lays the image out at its logical size.
        const QSizeF logical = expected.deviceIndependentSize();
        QCOMPARE(logical.width(), double(responsePlotWidth));
        QVERIFY(logical.height() > responseChartHeight);
        QWidget* tip = tooltipWindow();
        QVERIFY(tip);
        QVERIFY(tip->width() >= logical.width() && tip->height() >= logical.height());
    }

    // The plot follows the inputs: another frequency is another plot.
    void plotFollowsInputs()
    {
        const FoundButton found = findSectionButton(14);
        const QImage at10 =
            responsePlotImage(*found.section, *found.button, responseConditions(readInputs("10", "50")));
        const QImage at20 =
            responsePlotImage(*found.section, *found.button, responseConditions(readInputs("20", "50")));
        const QImage normalised =
            responsePlotImage(*found.section, *found.button, responseConditions(readInputs("", "")));
        QVERIFY(at10 != at20);
        QVERIFY(at10 != normalised);
        // The same curves: only the texts differ, never the markers.
        QCOMPARE(markerColumns(at10), markerColumns(at20));
        QCOMPARE(markerColumns(at10), markerColumns(normalised));
    }

    // A design button's accessible description gives its response in words,
    // read when asked at the inputs of the moment: the −3 dB point exact
    // (the Butterworth ladder's 6.28/2π f, within the table's rounding) and
    // with E12 parts (330 pF and 0.82 μH at 7 MHz, 50 Ω, through the
    // cascade), and |S21| at 0.5 f (1/(1 + (2 × 0.99949)⁴): −12 dB).
    void buttonDescribesResponse()
    {
        QPushButton* button = commandButton(*form, 3);  // order 2 Butterworth
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(button);
        QVERIFY(access);
        QCOMPARE(access->role(), QAccessible::Button);
        QCOMPARE(access->text(QAccessible::Name), QStringLiteral("２次 バターワース"));

        setInputs("7", "50");
        const std::vector<LadderElement> builtE12 = ladderFrom(QStringLiteral("C330 L0.82"));
        const double e12 = cutoffFrequency(builtE12, 50, 0.7, 70);
        QVERIFY(e12 > 6 && e12 < 8);
        QCOMPARE(access->text(QAccessible::Description),
                 QStringLiteral("−3 dB 7.00 MHz (E12 部品 %1 MHz), 0.5 f で −12 dB").arg(e12, 0, 'f', 2));

        // Another frequency: read again, the same response scaled.
        setInputs("14", "50");
        QVERIFY(access->text(QAccessible::Description).startsWith(QStringLiteral("−3 dB 14.0 MHz (E12 部品 ")));
        // Inputs the Click refuses: the normalised response.
        setInputs("1", "50");
        QVERIFY(access->text(QAccessible::Description).startsWith(QStringLiteral("−3 dB 1.00 f (E12 部品 ")));

        // An odd order names its ladders; a screen reader's press still
        // clicks the button.
        setInputs("10", "50");
        QAccessibleInterface* fifth = QAccessible::queryAccessibleInterface(commandButton(*form, 14));
        const QString fifthText = fifth->text(QAccessible::Description);
        QVERIFY2(fifthText.startsWith(QStringLiteral("T形: −3 dB 10.0 MHz (E12 部品 ")) &&
                     fifthText.contains(QStringLiteral("; π形: −3 dB 10.0 MHz (E12 部品 ")),
                 qPrintable(fifthText));
        QVERIFY(fifth->actionInterface());
        QVERIFY(fifth->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        fifth->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        TRY_COMPARE(textBox(*form, 15)->text(), QStringLiteral("515.3"));
    }

    // A box the Click wrote tells the value it computed, whatever its text
    // shows (".05", "." or "10149.7"): k ÷ (6.28 f Z) × 10^6 pF or
    // k × Z ÷ (6.28 f) μH, with k from the button's design table, to four
    // significant digits, also in nH below 1 μH and in nF from 1000 pF; then
    // the nearest IEC 60063 values with their deviation from it, worked out
    // by hand.
    void clickedBoxTellsComputedValue_data()
    {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("box");
        QTest::addColumn<double>("k");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("e12");
        QTest::addColumn<QString>("e24");
        const int c = int(ElementKind::Capacitor), l = int(ElementKind::Inductor);
        // Order 8 バターワース at 144 MHz: 0.04976, 0.02819 and 0.1417 μH.
        QTest::newRow("144 MHz Text49") << "144" << 26 << 49 << 0.89997 << l << ".05"
                                        << "47 nH (−5.5 %)"
                                        << "51 nH (+2.5 %)";
        QTest::newRow("144 MHz Text50") << "144" << 26 << 50 << 0.50979 << l << ".03"
                                        << "27 nH (−4.2 %)"
                                        << "27 nH (−4.2 %)";
        QTest::newRow("144 MHz Text52") << "144" << 26 << 52 << 2.56291 << l << ".14"
                                        << "150 nH (+5.9 %)"
                                        << "150 nH (+5.9 %)";
        QTest::newRow("144 MHz Text45") << "144" << 26 << 45 << 2.56291 << c << "56.7"
                                        << "56 pF (−1.2 %)"
                                        << "56 pF (−1.2 %)";
        // Order 5 バターワース at 430 MHz: ".01" for 0.01144 and 0.009258 μH.
        QTest::newRow("430 MHz Text20") << "430" << 14 << 20 << 0.61803 << l << ".01"
                                        << "12 nH (+4.9 %)"
                                        << "11 nH (−3.9 %)";
        QTest::newRow("430 MHz Text23") << "430" << 14 << 23 << 0.5 << l << ".01"
                                        << "10 nH (+8.0 %)"
                                        << "9.1 nH (−1.7 %)";
        QTest::newRow("430 MHz Text15") << "430" << 14 << 15 << 1.61804 << c << "12."
                                        << "12 pF (+0.1 %)"
                                        << "12 pF (+0.1 %)";
        // Order 9 ベッセル at 1000 MHz: the point alone for 0.003515 μH.
        QTest::newRow("1000 MHz Text66") << "1000" << 31 << 66 << 0.44154 << l << "."
                                         << "3.3 nH (−6.1 %)"
                                         << "3.6 nH (+2.4 %)";
        QTest::newRow("1000 MHz Text53") << "1000" << 31 << 53 << 0.44152 << c << "1.4"
                                         << "1.5 pF (+6.7 %)"
                                         << "1.5 pF (+6.7 %)";
        // Order 5 ベッセル at 1.8 MHz: 10150 pF, and E12 and E24 apart.
        QTest::newRow("1.8 MHz Text17") << "1.8" << 15 << 17 << 5.7366 << c << "10149.7"
                                        << "10 nF (−1.5 %)"
                                        << "10 nF (−1.5 %)";
        QTest::newRow("1.8 MHz Text24") << "1.8" << 15 << 24 << 5.7369 << l << "25.38"
                                        << "27 μH (+6.4 %)"
                                        << "24 μH (−5.4 %)";
    }
    void clickedBoxTellsComputedValue()
    {
        QFETCH(QString, frequency);
        QFETCH(int, command);
        QFETCH(int, box);
        QFETCH(double, k);
        QFETCH(int, kind);
        QFETCH(QString, shown);
        QFETCH(QString, e12);
        QFETCH(QString, e24);
        textBox(*form, frequencyBox)->setText(frequency);
        textBox(*form, impedanceBox)->setText(QStringLiteral("50"));
        QTest::mouseClick(commandButton(*form, command), Qt::LeftButton);
        QLineEdit* edit = textBox(*form, box);
        QCOMPARE(edit->text(), shown);

        const double f = frequency.toDouble(), z = 50;
        const bool capacitor = kind == int(ElementKind::Capacitor);
        const double value = capacitor ? k / (6.28 * f * z) * 1e6 : k * z / (6.28 * f);
        hover(edit);
        TRY_VERIFY(QToolTip::isVisible());
        const QString tip = QToolTip::text();
        QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Description), tip);
        const QStringList lines = tip.split(u'\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[1], QStringLiteral("E12: ") + e12);
        QCOMPARE(lines[2], QStringLiteral("E24: ") + e24);

        // "0.04976 μH (49.76 nH)", "10150 pF (10.15 nF)", "56.68 pF".
        const QStringList parts = lines[0].split(u' ');
        const bool bought = capacitor ? value >= 1000 : value < 1;
        QCOMPARE(parts.size(), bought ? 4 : 2);
        QCOMPARE(parts[1], capacitor ? QStringLiteral("pF") : QStringLiteral("μH"));
        // Four significant digits: within half a unit of the fourth digit.
        const auto fourDigits = [](const QString& text, double expected) {
            const double halfDigit = 0.5 * std::pow(10.0, std::floor(std::log10(expected)) - 3);
            bool ok = false;
            const double read = text.toDouble(&ok);
            return ok && std::abs(read - expected) <= halfDigit * (1 + 1e-9);
        };
        QVERIFY2(fourDigits(parts[0], value), qPrintable(lines[0]));
        if (bought) {
            QCOMPARE(parts[3], capacitor ? QStringLiteral("nF)") : QStringLiteral("nH)"));
            QVERIFY2(fourDigits(parts[2].mid(1), capacitor ? value / 1000 : value * 1000), qPrintable(lines[0]));
        }
    }

    // A result box's tooltip and accessible description follow its text:
    // none before a Click; the computed value while the box holds the Click's
    // text; the typed number once the user edits it; none for a text that
    // is no positive number.
    void resultBoxFollowsItsText()
    {
        textBox(*form, frequencyBox)->setText(QStringLiteral("144"));
        textBox(*form, impedanceBox)->setText(QStringLiteral("50"));
        QLineEdit* inductor = textBox(*form, 49);  // order 8, k = 0.89997
        QLineEdit* capacitor = textBox(*form, 45);

        hover(inductor);
        QVERIFY(!QToolTip::isVisible());
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(inductor);
        QVERIFY(access);
        QCOMPARE(access->text(QAccessible::Description), QString());

        QTest::mouseClick(commandButton(*form, 26), Qt::LeftButton);  // order 8 バターワース
        QCOMPARE(inductor->text(), QStringLiteral(".05"));
        // A screen reader reads it without any hover, once the box shows it.
        TRY_VERIFY(access->text(QAccessible::Description).startsWith(QStringLiteral("0.04976 μH (49.76 nH)\n")));

        // Typed over, though the same in the box's pattern: the typed value's parts.
        inductor->setFocus();
        inductor->selectAll();
        QTest::keyClicks(inductor, QStringLiteral(".047"));
        const QString typed = QStringLiteral("0.047 μH (47 nH)\nE12: 47 nH (±0.0 %)\nE24: 47 nH (±0.0 %)");
        TRY_COMPARE(access->text(QAccessible::Description), typed);
        hover(inductor);
        TRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), typed);
        hideTooltip();

        // Full-width digits after a blank (put in as an input method would: key
        // clicks carry Latin-1 only), read as the Click reads its inputs.
        capacitor->setFocus();
        capacitor->selectAll();
        capacitor->insert(QStringLiteral("\u3000１７６９．３"));
        TRY_COMPARE(QAccessible::queryAccessibleInterface(capacitor)->text(QAccessible::Description),
                    QStringLiteral("1769 pF (1.769 nF)\nE12: 1.8 nF (+1.7 %)\nE24: 1.8 nF (+1.7 %)"));

        // Not a positive number, or empty: no tooltip and no description. The
        // point alone, typed, reads as 0.
        for (const QString& text : {QStringLiteral("abc"), QStringLiteral("0"), QStringLiteral("."), QString()}) {
            inductor->setText(QStringLiteral("47"));
            TRY_VERIFY(!access->text(QAccessible::Description).isEmpty());
            inductor->setText(text);
            TRY_COMPARE(access->text(QAccessible::Description), QString());
            hover(inductor);
            QVERIFY2(!QToolTip::isVisible(), qPrintable(text));
        }

        // The next Click's value replaces the last.
        textBox(*form, frequencyBox)->setText(QStringLiteral("1000"));
        QTest::mouseClick(commandButton(*form, 26), Qt::LeftButton);
        QCOMPARE(inductor->text(), QStringLiteral(".01"));
        TRY_VERIFY(access->text(QAccessible::Description).startsWith(QStringLiteral("0.007165 μH (7.165 nH)\n")));
        // Even under the same text: 60 Ω makes it 0.007165 × 60/50 μH, still ".01".
        textBox(*form, impedanceBox)->setText(QStringLiteral("60"));
        QTest::mouseClick(commandButton(*form, 26), Qt::LeftButton);
        QCOMPARE(inductor->text(), QStringLiteral(".01"));
        TRY_VERIFY(access->text(QAccessible::Description).startsWith(QStringLiteral("0.008598 μH (8.598 nH)\n")));
    }
};

QTEST_MAIN(TooltipTest)
#include "tst_tooltips.moc"
