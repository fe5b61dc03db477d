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

// "C330 L0.82": a ladder of pF and μH from the source end.
std::vector<LadderElement> ladderFrom(const QString& parts)
{
    std::vector<LadderElement> ladder;
    for (const QString& part : parts.split(u' '))
        ladder.push_back(
            {part.startsWith(u'C') ? ElementKind::Capacitor : ElementKind::Inductor, part.mid(1).toDouble()});
    return ladder;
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
        QVERIFY(logical.height() > responseLegendTop);
        QWidget* tip = tooltipWindow();
        QVERIFY(tip);
        QVERIFY(tip->width() >= logical.width() && tip->height() >= logical.height());
    }

    // A design button's accessible description gives its response in words,
    // read when asked at the inputs of the moment: the −3 dB point exact
    // (the Butterworth ladder's 6.28/2π f, within the table's rounding) and
    // with E12 parts (330 pF and 0.82 μH at 7 MHz, 50 Ω, through the
    // cascade), and |S21| at 3.5 MHz (1/(1 + (2 × 0.99949)⁴): −12 dB).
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
                 QStringLiteral("−3 dB 7.00 MHz (E12 部品 %1 MHz), 3.5 MHz で −12 dB").arg(e12, 0, 'f', 2));

        // Another frequency: read again, the same response scaled.
        setInputs("14", "50");
        QVERIFY(access->text(QAccessible::Description).startsWith(QStringLiteral("−3 dB 14.0 MHz (E12 部品 ")));
        // Inputs the Click refuses: the normalised response.
        setInputs("1", "50");
        QVERIFY(access->text(QAccessible::Description).startsWith(QStringLiteral("−3 dB 0.999 f, 0.5 f で ")));

        // An odd order names its ladders (the Butterworth ladders' half
        // power at 0.99949 × 10 MHz); a screen reader's press still clicks
        // the button.
        setInputs("10", "50");
        QAccessibleInterface* fifth = QAccessible::queryAccessibleInterface(commandButton(*form, 14));
        const QString fifthText = fifth->text(QAccessible::Description);
        QVERIFY2(fifthText.startsWith(QStringLiteral("T形: −3 dB 9.99 MHz (E12 部品 ")) &&
                     fifthText.contains(QStringLiteral("; π形: −3 dB 9.99 MHz (E12 部品 ")),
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
