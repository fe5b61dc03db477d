// A result box as a user meets it: the tooltip (and accessible description)
// of the value a Click computed or the number typed, on hover and from the
// keyboard (Ctrl+F1), and its context menu's copy of the computed value.
#include "eventually.h"
#include "form_fixture.h"
#include "sections/controls.h"
#include "window/result_box_edit.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QTextDocument>
#include <QToolTip>

#include <cmath>
#include <memory>

using namespace tesmar;

namespace {

// Sends what Qt sends when the pointer rests on a widget.
void hover(QWidget* widget)
{
    const QPoint at = widget->rect().center();
    QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
}

// The box's own context menu, opened with the right button.
QMenu* contextMenu(QLineEdit* box)
{
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    const QPoint at = box->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QApplication::sendEvent(box, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

}  // namespace

// The text of the tooltip shown, as its lines read: a written box's
// tooltip is shown as rich text.
QString shownTooltip()
{
    const QString shown = QToolTip::text();
    if (!Qt::mightBeRichText(shown)) return shown;
    QTextDocument document;
    document.setHtml(shown);
    return document.toPlainText().replace(QChar::LineSeparator, u'\n');
}

class ResultBoxTest : public QObject {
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
        QVERIFY(showNewForm1(form, WaitFor::Active));
        hideTooltip();
    }
    void cleanup()
    {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        QToolTip::hideText();
        form.reset();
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
        const QString tip = shownTooltip();
        // The value's three lines, then how to build the element: a winding
        // for an inductor, parts for a capacitor, the stress at 100 W of
        // either.
        const QStringList lines = tip.split(u'\n');
        QVERIFY2(lines.size() > 4, qPrintable(tip));
        QCOMPARE(lines[1], QStringLiteral("E12: ") + e12);
        QCOMPARE(lines[2], QStringLiteral("E24: ") + e24);
        QVERIFY2(lines[3].startsWith(capacitor ? QStringLiteral("部品: ") : QStringLiteral("巻き方: ")),
                 qPrintable(lines[3]));
        QVERIFY2(tip.contains(capacitor ? QStringLiteral("100 W でかかる電圧: 最大 ")
                                        : QStringLiteral("100 W で流れる電流: 最大 ")),
                 qPrintable(tip));
        // The description: the value alone, as long as no screen reader
        // listens (offscreen none does); the lines on building it are worked
        // out only when the tooltip shows or a screen reader reads.
        QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Description),
                 QStringList(lines.mid(0, 3)).join(u'\n'));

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
        QCOMPARE(shownTooltip(), typed);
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

    // Hovered before it has painted again, a box tells what it holds now:
    // the tooltip is brought up to date as Qt asks for it, not only as the
    // box paints.
    void tooltipFollowsBeforeAPaint()
    {
        QLineEdit* box = textBox(*form, 3);  // order 2, a capacitor
        box->setText(QStringLiteral("47"));
        hover(box);
        TRY_VERIFY(QToolTip::isVisible());
        QVERIFY(shownTooltip().startsWith(QStringLiteral("47 pF\n")));
        hideTooltip();
        // No event handled between the change and the hover: no paint.
        box->setText(QStringLiteral("1500"));
        hover(box);
        TRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(shownTooltip(), QStringLiteral("1500 pF (1.5 nF)\nE12: 1.5 nF (±0.0 %)\nE24: 1.5 nF (±0.0 %)"));
    }

    // Ctrl+F1 on the focused box shows its tooltip at the box, as the pointer
    // resting on it would; F1 alone, or with another modifier, does not.
    void keyboardShowsTooltip_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("shows");
        QTest::newRow("Ctrl+F1") << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
        QTest::newRow("F1") << Qt::KeyboardModifiers() << false;
        QTest::newRow("Shift+F1") << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
        QTest::newRow("Ctrl+Shift+F1") << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << false;
    }
    void keyboardShowsTooltip()
    {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, shows);
        setInputs("10", "50");
        QTest::mouseClick(commandButton(*form, 1), Qt::LeftButton);  // order 2 constant-K
        QLineEdit* box = textBox(*form, 3);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_F1, modifiers);
        if (!shows) {
            QTest::qWait(50);
            QVERIFY(!QToolTip::isVisible());
            return;
        }
        // 1 ÷ (6.28 × 10 × 50) × 10^6 pF = 318.47 pF; E12 and E24 330 (+3.6 %): 300 lies farther.
        // Then its parts: 270 + 47 = 317 pF (−0.46 %) is the nearest E12 pair.
        TRY_VERIFY(QToolTip::isVisible());
        QVERIFY2(shownTooltip().startsWith(QStringLiteral("318.5 pF\nE12: 330 pF (+3.6 %)\nE24: 330 pF (+3.6 %)\n"
                                                          "部品: 270 pF ∥ 47 pF = 317 pF (−0.46 %)")),
                 qPrintable(shownTooltip()));
        // Shown where the box is.
        QWidget* tip = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->inherits("QTipLabel") && widget->isVisible()) tip = widget;
        QVERIFY(tip);
        const QRect boxOnScreen(box->mapToGlobal(QPoint()), box->size());
        QVERIFY2((tip->geometry().center() - boxOnScreen.center()).manhattanLength() < 300,
                 qPrintable(QStringLiteral("%1,%2").arg(tip->x()).arg(tip->y())));
    }

    // After Qt's own items, one that copies the value the Click computed: in
    // full, in the box's unit, as a bare number. k ÷ (6.28 f Z) × 10^6 pF or
    // k × Z ÷ (6.28 f) μH, worked by hand from the button's design table.
    void copiesTheComputedValue_data()
    {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("value");
        // Order 2 constant-K at 10 MHz, k = 1: 10^6 ÷ 3140 = 318.47133757961... pF.
        QTest::newRow("Text3, 10 MHz") << "10" << 1 << 3 << "318.5" << 1e6 / 3140.0;
        // Order 8 バターワース at 144 MHz, k = 0.89997: 44.9985 ÷ 904.32 = 0.0497595... μH.
        QTest::newRow("Text49, 144 MHz") << "144" << 26 << 49 << ".05" << 44.9985 / 904.32;
        // Order 5 ベッセル at 1.8 MHz, k = 5.7366: 5.7366 × 10^6 ÷ 565.2 = 10149.68... pF.
        QTest::newRow("Text17, 1.8 MHz") << "1.8" << 15 << 17 << "10149.7" << 5.7366e6 / 565.2;
    }
    void copiesTheComputedValue()
    {
        QFETCH(QString, frequency);
        QFETCH(int, command);
        QFETCH(int, box);
        QFETCH(QString, shown);
        QFETCH(double, value);
        textBox(*form, frequencyBox)->setText(frequency);
        textBox(*form, impedanceBox)->setText(QStringLiteral("50"));
        QLineEdit* edit = textBox(*form, box);
        QMenu* menu = contextMenu(edit);
        QVERIFY(menu);
        QAction* copy = menu->actions().last();
        QCOMPARE(copy->text(), QStringLiteral("計算値をコピー"));
        QVERIFY(!copy->isEnabled());  // empty: nothing computed

        QTest::mouseClick(commandButton(*form, command), Qt::LeftButton);
        QCOMPARE(edit->text(), shown);
        menu = contextMenu(edit);
        QVERIFY(menu);
        copy = menu->actions().last();
        QVERIFY(copy->isEnabled());
        QGuiApplication::clipboard()->clear();
        copy->trigger();
        const QString copied = QGuiApplication::clipboard()->text();
        bool number = false;
        const double read = copied.toDouble(&number);
        QVERIFY2(number, qPrintable(copied));
        QVERIFY2(std::abs(read / value - 1) < 1e-12, qPrintable(copied));
        menu->close();

        // Typed over: nothing computed to copy.
        edit->setText(shown + QLatin1Char('1'));
        menu = contextMenu(edit);
        QVERIFY(menu);
        QVERIFY(!menu->actions().last()->isEnabled());
    }

    // The box knows which button wrote it at which inputs, for as long as it
    // holds the text written.
    void remembersItsWriter()
    {
        setInputs("7", "75");
        auto* box = dynamic_cast<ResultBoxEdit*>(textBox(*form, 15));
        QVERIFY(box);
        QVERIFY(!box->click());
        QPushButton* button = commandButton(*form, 14);  // order 5 バターワース
        QTest::mouseClick(button, Qt::LeftButton);
        const ClickWrite* click = box->click();
        QVERIFY(click);
        QVERIFY(click->section && click->button);
        QCOMPARE(click->section->orderLabel.caption, std::string_view("５次"));
        QCOMPARE(click->button->control.caption, std::string_view("バターワース"));
        QCOMPARE(click->inputs.passFrequency, 7.0);
        QCOMPARE(click->inputs.impedance, 75.0);
        box->setText(QStringLiteral("1"));
        QVERIFY(!box->click());
    }
};

QTEST_MAIN(ResultBoxTest)
#include "tst_result_box.moc"
