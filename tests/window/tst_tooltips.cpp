// The tooltips of Form1: a section button's response plot and a result
// box's nearest standard values, as Qt asks for them on hover.
#include "core/e_series.h"
#include "core/ladder_response.h"
#include "form_fixture.h"
#include "sections/button_response.h"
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
        QTRY_VERIFY(!QToolTip::isVisible());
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
        const ResponseConditions conditions = responseConditions(frequency.toStdString(), impedance.toStdString());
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
        const ResponseConditions conditions = responseConditions(frequency.toStdString(), impedance.toStdString());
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
        const ResponseConditions conditions = responseConditions(frequency.toStdString(), impedance.toStdString());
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
        const QImage plot =
            responsePlotImage(*found.section, *found.button, responseConditions(frequency.toStdString(), "50"));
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
        const ResponseConditions conditions = responseConditions("10", "50");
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

        QTRY_VERIFY(QToolTip::isVisible());
        const QImage shown = tooltipPlot(QToolTip::text());
        QVERIFY(!shown.isNull());
        // Drawn at the screen's pixel density (2 under QT_SCALE_FACTOR=2).
        const double scale = commandButton(*form, command)->devicePixelRatioF();
        const QImage expected = responsePlotImage(*found.section,
                                                  *found.button,
                                                  responseConditions(frequency.toStdString(), impedance.toStdString()),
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
        const QImage at10 = responsePlotImage(*found.section, *found.button, responseConditions("10", "50"));
        const QImage at20 = responsePlotImage(*found.section, *found.button, responseConditions("20", "50"));
        const QImage normalised = responsePlotImage(*found.section, *found.button, responseConditions("", ""));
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
        QTRY_COMPARE(textBox(*form, 15)->text(), QStringLiteral("515.3"));
    }

    // A result box's tooltip and accessible description follow its text:
    // written by a Click, typed, emptied, or not a positive number.
    void resultBoxShowsStandardValues()
    {
        setInputs("10", "50");
        QLineEdit* capacitor = textBox(*form, 15);  // order 5, T ladder, pF
        QLineEdit* inductor = textBox(*form, 20);   // order 5, T ladder, μH

        hover(capacitor);
        QVERIFY(!QToolTip::isVisible());
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(capacitor);
        QVERIFY(access);
        QCOMPARE(access->text(QAccessible::Description), QString());

        QTest::mouseClick(commandButton(*form, 14), Qt::LeftButton);  // order 5 Butterworth
        QVERIFY(!capacitor->text().isEmpty());
        for (auto [box, kind] :
             {std::pair{capacitor, ElementKind::Capacitor}, std::pair{inductor, ElementKind::Inductor}}) {
            const QString expected = qstr(standardPartsText(box->text().toStdString(), kind));
            QVERIFY(expected.contains(QStringLiteral("\nE12: ")) && expected.contains(QStringLiteral("\nE24: ")));
            QVERIFY(
                expected.startsWith(box->text().startsWith(u'.') ? QStringLiteral("0") + box->text() : box->text()));
            // A screen reader reads it without any hover, once the box shows it.
            QTRY_COMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description), expected);
            hover(box);
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), expected);
            hideTooltip();
        }
        QVERIFY(QToolTip::text().isEmpty() || !QToolTip::isVisible());
        QVERIFY(capacitor->toolTip().contains(QStringLiteral(" pF\nE12: ")));
        QVERIFY(inductor->toolTip().contains(QStringLiteral(" μH\nE12: ")));

        // Typed over: the tooltip reads the new value.
        capacitor->setFocus();
        capacitor->selectAll();
        QTest::keyClicks(capacitor, QStringLiteral("1769.3"));
        QTRY_COMPARE(access->text(QAccessible::Description),
                     QStringLiteral("1769.3 pF\nE12: 1800 pF (+1.7 %)\nE24: 1800 pF (+1.7 %)"));
        hover(capacitor);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("1769.3 pF\nE12: 1800 pF (+1.7 %)\nE24: 1800 pF (+1.7 %)"));
        QCOMPARE(access->text(QAccessible::Description), QToolTip::text());
        hideTooltip();

        // Not a positive number, or empty: no tooltip and no description.
        for (const QString& text : {QStringLiteral("abc"), QStringLiteral("0"), QString()}) {
            capacitor->setText(QStringLiteral("47"));
            QTRY_VERIFY(!access->text(QAccessible::Description).isEmpty());
            capacitor->setText(text);
            QTRY_COMPARE(access->text(QAccessible::Description), QString());
            hover(capacitor);
            QVERIFY2(!QToolTip::isVisible(), qPrintable(text));
        }
    }
};

QTEST_MAIN(TooltipTest)
#include "tst_tooltips.moc"
