// The context menu of a section button, opened as a user opens it (the
// right button, or the menu key on the focused button): what it offers,
// what it puts on the clipboard, and that it writes no box and opens no
// warning box, whatever the inputs.
#include "form_fixture.h"
#include "sections/sections.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>

#include <algorithm>
#include <memory>

using namespace tesmar;

Q_DECLARE_METATYPE(QContextMenuEvent::Reason)

namespace {

const QString sentinel = QStringLiteral("what the clipboard held before");

QMenu* openPopup()
{
    QApplication::processEvents();
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void closePopups()
{
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

// What Qt sends for the right button over a control, or for the menu key
// while it has the focus (at its middle, as QWidgetWindow does).
QMenu* requestMenu(QWidget* control, QContextMenuEvent::Reason reason)
{
    closePopups();
    const QPoint at = control->rect().center();
    if (reason == QContextMenuEvent::Keyboard) control->setFocus();
    QContextMenuEvent event(reason, at, control->mapToGlobal(at));
    QApplication::sendEvent(reason == QContextMenuEvent::Keyboard ? QApplication::focusWidget() : control, &event);
    return openPopup();
}

// The menu's items other than separators, as shown.
QList<QAction*> items(const QMenu& menu)
{
    QList<QAction*> shown;
    for (QAction* action : menu.actions())
        if (!action->isSeparator()) shown << action;
    return shown;
}

bool warningBoxOpen()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* w) {
        return w->isVisible() && qobject_cast<const QMessageBox*>(w);
    });
}

// Chooses an item with the pointer, as a user does.
void clickItem(QMenu& menu, QAction* action)
{
    // Pointed at in a few moves, as a hand does: Qt 6.8's menu takes a click
    // only once the pointer has moved over it since it opened.
    const QPoint at = menu.actionGeometry(action).center();
    for (int step = 8; step >= 0; --step) QTest::mouseMove(&menu, at + QPoint(step, 0));
    QTest::mouseClick(&menu, Qt::LeftButton, {}, at);
    QApplication::processEvents();
}

}  // namespace

class DesignMenuTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;

    void setInputs(const QString& frequency, const QString& impedance)
    {
        textBox(*form, frequencyBox)->setText(frequency);
        textBox(*form, impedanceBox)->setText(impedance);
    }

private slots:
    void init()
    {
        QVERIFY(showNewForm1(form, WaitFor::Active));
        QGuiApplication::clipboard()->setText(sentinel);
    }
    void cleanup()
    {
        closePopups();
        form.reset();
    }

    // Nothing is made for the menus until one is asked for.
    void noMenuAtStart() { QVERIFY(form->findChildren<QMenu*>().isEmpty()); }

    void opensOnEveryDesignButton_data()
    {
        QTest::addColumn<QContextMenuEvent::Reason>("reason");
        QTest::newRow("right button") << QContextMenuEvent::Mouse;
        QTest::newRow("menu key") << QContextMenuEvent::Keyboard;
    }
    void opensOnEveryDesignButton()
    {
        QFETCH(QContextMenuEvent::Reason, reason);
        setInputs(QStringLiteral("10"), QStringLiteral("50"));
        int opened = 0;
        for (const Section* section : allSections)
            for (const SectionButton& button : section->buttons) {
                QPushButton* widget = commandButton(*form, button.button.number);
                QVERIFY(widget);
                QMenu* menu = requestMenu(widget, reason);
                QVERIFY2(menu, qPrintable(widget->objectName()));
                QCOMPARE(menu->parentWidget(), form.get());
                const QList<QAction*> shown = items(*menu);
                QCOMPARE(shown.size(), 3);
                for (QAction* action : shown) QVERIFY(action->isEnabled());
                ++opened;
            }
        QCOMPARE(opened, 31);
    }

    // The quit button, a label and a picture have no menu; a result box
    // keeps Qt's own.
    void otherControlsKeepTheirs()
    {
        setInputs(QStringLiteral("10"), QStringLiteral("50"));
        for (QWidget* control : {static_cast<QWidget*>(commandButton(*form, 2)),
                                 form->findChild<QWidget*>(QStringLiteral("Label9")),
                                 form->findChild<QWidget*>(QStringLiteral("Image22"))}) {
            QVERIFY(control);
            QVERIFY2(!requestMenu(control, QContextMenuEvent::Mouse), qPrintable(control->objectName()));
        }
        QLineEdit* box = textBox(*form, 3);
        box->setText(QStringLiteral("318.5"));
        QMenu* menu = requestMenu(box, QContextMenuEvent::Mouse);
        QVERIFY(menu);
        QCOMPARE(menu->parentWidget(), box);
    }

    // Each item copies from the inputs as the Click reads them (full-width
    // digits, blanks and units), and no box changes.
    void copiesTheDesign_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QStringList>("lines");  // lines the copied text holds
        QTest::newRow("netlist") << 0
                                 << QStringList{
                                        QStringLiteral("Tesmar: 5th-order Butterworth LC high-pass, T and pi ladders, "
                                                       "14.2 MHz, 50 ohm"),
                                        QStringLiteral("CT3 t_2 t_3 112.138p"),
                                        QStringLiteral(".ac dec 100 1.42meg 142meg")};
        QTest::newRow("E12 netlist") << 1
                                     << QStringList{
                                            QStringLiteral("Tesmar: 5th-order Butterworth LC high-pass, T and pi "
                                                           "ladders, 14.2 MHz, 50 ohm, E12 parts"),
                                            QStringLiteral("CT3 t_2 t_3 120p"),
                                            QStringLiteral(".ac dec 100 1.42meg 142meg")};
        QTest::newRow("values") << 2
                                << QStringList{QStringLiteral("位置\t素子\t値\tE12\tE24"),
                                               QStringLiteral("T3\tコンデンサ\t112.138 pF\t120 pF\t110 pF")};
    }
    void copiesTheDesign()
    {
        QFETCH(int, item);
        QFETCH(QStringList, lines);
        setInputs(QStringLiteral("\u3000１４．２MHz"), QStringLiteral("５０Ω"));
        const TextsBefore before(form->findChildren<QLineEdit*>());
        QMenu* menu = requestMenu(commandButton(*form, 14), QContextMenuEvent::Mouse);
        QVERIFY(menu);
        clickItem(*menu, items(*menu).at(item));
        QVERIFY(!menu->isVisible());
        const QStringList copied = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
        for (const QString& line : lines) QVERIFY2(copied.contains(line), qPrintable(line));
        QCOMPARE(before.changedOutside(), QStringList());
        QVERIFY(!warningBoxOpen());
    }

    // Inputs the Click refuses: the items are disabled under the warnings
    // that say why, in the button's own words; choosing them copies
    // nothing, and no warning box opens.
    void refusedInputs_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("impedance");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("empty") << 14 << QString() << QString()
                               << QStringList{QStringLiteral("１ＭＨｚ以上再入力"), QStringLiteral("１Ω以上再入力")};
        QTest::newRow("frequency 1") << 14 << QStringLiteral("1") << QStringLiteral("50")
                                     << QStringList{QStringLiteral("１ＭＨｚ以上再入力")};
        QTest::newRow("impedance abc, Command13")
            << 13 << QStringLiteral("10") << QStringLiteral("abc") << QStringList{QStringLiteral("１Ω以上再入力#")};
        QTest::newRow("MHz10, Command27")
            << 27 << QStringLiteral("MHz10") << QStringLiteral("50") << QStringList{QStringLiteral("１Ｍｚ以上再入力")};
    }
    void refusedInputs()
    {
        QFETCH(int, command);
        QFETCH(QString, frequency);
        QFETCH(QString, impedance);
        QFETCH(QStringList, warnings);
        setInputs(frequency, impedance);
        const TextsBefore before(form->findChildren<QLineEdit*>());
        for (QContextMenuEvent::Reason reason : {QContextMenuEvent::Mouse, QContextMenuEvent::Keyboard}) {
            QMenu* menu = requestMenu(commandButton(*form, command), reason);
            QVERIFY(menu);
            const QList<QAction*> shown = items(*menu);
            QCOMPARE(shown.size(), warnings.size() + 3);
            for (qsizetype i = 0; i < warnings.size(); ++i) QCOMPARE(shown[i]->text(), warnings[i]);
            for (QAction* action : shown) {
                QVERIFY(!action->isEnabled());
                clickItem(*menu, action);
            }
            // The keys too: down to each item and Enter.
            for (int i = 0; i < shown.size(); ++i) {
                QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Return);
            }
            QCOMPARE(QGuiApplication::clipboard()->text(), sentinel);
            QVERIFY(!warningBoxOpen());
        }
        QCOMPARE(before.changedOutside(), QStringList());
    }

    // From the request to the menu drawn, the first time (the menu is made
    // then) and again.
    void opensQuickly()
    {
        setInputs(QStringLiteral("10"), QStringLiteral("50"));
        QPushButton* button = commandButton(*form, 31);
        qint64 slowest = 0;
        for (int round = 0; round < 5; ++round) {
            QElapsedTimer timer;
            timer.start();
            QMenu* menu = requestMenu(button, QContextMenuEvent::Keyboard);
            QVERIFY(menu);
            menu->repaint();
            slowest = std::max(slowest, timer.nsecsElapsed());
        }
        qInfo("slowest of five: %.2f ms", double(slowest) / 1e6);
        QVERIFY(slowest < 50'000'000);
    }
};

QTEST_MAIN(DesignMenuTest)
#include "tst_design_menu.moc"
