// A design button as a user meets it: its response plot as its tooltip on
// hover and from the keyboard (Ctrl+F1), its response in words as its
// accessible description, the states and action a screen reader uses, and
// the keys that press it.
#include "core/ladder_response.h"
#include "eventually.h"
#include "form_fixture.h"
#include "filter/button_response.h"
#include "sections/sections.h"
#include "window/response_plot.h"
#include "ladder_from.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QToolTip>

#include <cmath>
#include <memory>

using namespace tesmar;

namespace {

// "C330 L0.82": a ladder of pF and μH from the source end.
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

Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class DesignButtonTest : public QObject {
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
        // Then the ladder as built, in a sentence of its own.
        const QString described = access->text(QAccessible::Description);
        QVERIFY2(described.startsWith(
                     QStringLiteral("−3 dB 7.00 MHz (E12 部品 %1 MHz), 3.5 MHz で −12 dB。組み立てた部品で ")
                         .arg(e12, 0, 'f', 2)),
                 qPrintable(described));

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

    // Ctrl+F1 on the focused button shows the tooltip that hovering shows;
    // F1 alone does not.
    void keyboardShowsTooltip()
    {
        setInputs("10", "50");
        QPushButton* button = commandButton(*form, 14);
        hover(button);
        TRY_VERIFY(QToolTip::isVisible());
        const QString hovered = QToolTip::text();
        QVERIFY(!tooltipPlot(hovered).isNull());
        hideTooltip();

        button->setFocus();
        QTest::keyClick(button, Qt::Key_F1);
        QTest::qWait(50);
        QVERIFY(!QToolTip::isVisible());
        QTest::keyClick(button, Qt::Key_F1, Qt::ControlModifier);
        TRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), hovered);
        // At the button: the tip's window on the button's screen, its place
        // kept within the screen (the plot is larger than the button).
        QWidget* tip = tooltipWindow();
        QVERIFY(tip);
        QCOMPARE(tip->screen(), button->screen());
    }

    // A screen reader finds a design button as Qt presents its own push
    // buttons (the quit button is one): the same role and actions, pressed
    // while held down, and a press through the accessibility interface
    // clicks it. The quit button has no response to describe.
    void accessibleAsQtsOwnButton()
    {
        QPushButton* design = commandButton(*form, 3);
        QPushButton* quit = commandButton(*form, 2);
        QAccessibleInterface* designAccess = QAccessible::queryAccessibleInterface(design);
        QAccessibleInterface* quitAccess = QAccessible::queryAccessibleInterface(quit);
        QVERIFY(designAccess && quitAccess);
        QCOMPARE(designAccess->role(), quitAccess->role());
        QVERIFY(designAccess->actionInterface() && quitAccess->actionInterface());
        QCOMPARE(designAccess->actionInterface()->actionNames(), quitAccess->actionInterface()->actionNames());
        QVERIFY(designAccess->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QCOMPARE(quitAccess->text(QAccessible::Description), QString());
        for (bool down : {true, false}) {
            design->setDown(down);
            quit->setDown(down);
            QCOMPARE(quitAccess->state().pressed, down);  // Qt's own
            QCOMPARE(designAccess->state().pressed, down);
            QCOMPARE(designAccess->state().focusable, quitAccess->state().focusable);
        }

        setInputs("10", "50");
        const QSignalSpy clicked(design, &QPushButton::clicked);
        designAccess->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        TRY_COMPARE(clicked.count(), 1);
        QCOMPARE(textBox(*form, 3)->text(), QStringLiteral("225.2"));  // 0.707108 ÷ 3140 × 10^6 pF
        // Disabled, a press does nothing.
        design->setEnabled(false);
        designAccess->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTest::qWait(200);
        QCOMPARE(clicked.count(), 1);
    }

    // Return and the keypad's Enter press a focused button only with no
    // other modifier: Ctrl, Shift or Alt with them press nothing, on a design
    // button as on the quit button (whose press would end the program).
    void modifiedEnterPressesNothing_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        const Qt::KeyboardModifiers keypad(Qt::KeypadModifier);
        for (int command : {3, 2}) {
            const QByteArray on = command == 2 ? " on the quit button" : " on a design button";
            QTest::newRow("Ctrl+Return" + on)
                << command << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier);
            QTest::newRow("Shift+Return" + on)
                << command << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier);
            QTest::newRow("Alt+Return" + on)
                << command << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::AltModifier);
            QTest::newRow("Ctrl+Enter" + on) << command << int(Qt::Key_Enter) << (keypad | Qt::ControlModifier);
            QTest::newRow("Shift+Enter" + on) << command << int(Qt::Key_Enter) << (keypad | Qt::ShiftModifier);
        }
    }
    void modifiedEnterPressesNothing()
    {
        QFETCH(int, command);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        setInputs("10", "50");
        QPushButton* button = commandButton(*form, command);
        button->setFocus();
        const QSignalSpy clicked(button, &QPushButton::clicked);
        QTest::keyClick(button, Qt::Key(key), modifiers);
        QCOMPARE(clicked.count(), 0);
        QVERIFY(textBox(*form, 3)->text().isEmpty());
        // The same key unmodified presses it (not the quit button: it would
        // end the test).
        if (command == 2) return;
        QTest::keyClick(button, Qt::Key(key), modifiers & Qt::KeypadModifier);
        QCOMPARE(clicked.count(), 1);
    }
};

QTEST_MAIN(DesignButtonTest)
#include "tst_design_button.moc"
