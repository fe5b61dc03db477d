// The context menu of a section button, opened as a user opens it (the
// right button, the menu key or Shift+F10 on the focused button): its
// heading and its reasons, seen and read by a screen reader, what it puts on
// the clipboard, and that it writes no box and opens no warning box,
// whatever the inputs.
#include "form_fixture.h"
#include "sections/sections.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>

#include <algorithm>
#include <map>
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

// The menu's items other than separators, as shown: the lines to read
// above the first separator, the items to choose below it.
QList<QAction*> items(const QMenu& menu)
{
    QList<QAction*> shown;
    bool below = false;
    for (QAction* action : menu.actions()) {
        if (below && !action->isSeparator()) shown << action;
        below = below || action->isSeparator();
    }
    return shown;
}

QStringList lines(const QMenu& menu)
{
    QStringList shown;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) break;
        shown << action->text();
    }
    return shown;
}

// What a screen reader reads of the menu: the names of its children that
// have one, in order (a separator has none).
QStringList readAloud(QMenu& menu)
{
    QStringList read;
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&menu);
    if (!access) return read;
    for (int i = 0; i < access->childCount(); ++i)
        if (QAccessibleInterface* child = access->child(i); child && !child->text(QAccessible::Name).isEmpty())
            read << child->text(QAccessible::Name);
    return read;
}

// The colour of the text an action shows: within its rectangle of the
// drawn menu, the pixel farthest from the rectangle's commonest colour (its
// background).
QColor ink(const QImage& drawn, const QRect& rect)
{
    std::map<QRgb, int> count;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) ++count[drawn.pixel(x, y)];
    const QColor background(
        std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
    const auto distance = [&](QRgb c) {
        return std::abs(qRed(c) - background.red()) + std::abs(qGreen(c) - background.green()) +
               std::abs(qBlue(c) - background.blue());
    };
    QRgb farthest = background.rgb();
    for (const auto& [colour, n] : count)
        if (distance(colour) > distance(farthest)) farthest = colour;
    return QColor(farthest);
}

// Two inks alike: glyphs drawn in one colour, antialiased, differ by some
// levels at their strongest pixel (#020202 and #0d0d0d for black text under
// Fusion), far less than the disabled grey (#959595) from either.
bool alike(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= 96;
}

QColor actionInk(QMenu& menu, QAction* action)
{
    const QImage drawn = menu.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = drawn.devicePixelRatio();
    const QRect logical = menu.actionGeometry(action);
    return ink(drawn,
               QRect(QPoint(qRound(logical.left() * ratio), qRound(logical.top() * ratio)),
                     QPoint(qRound((logical.right() + 1) * ratio) - 1, qRound((logical.bottom() + 1) * ratio) - 1)));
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
                QPushButton* widget = commandButton(*form, button.control.number);
                QVERIFY(widget);
                QMenu* menu = requestMenu(widget, reason);
                QVERIFY2(menu, qPrintable(widget->objectName()));
                QCOMPARE(menu->parentWidget(), form.get());
                const QList<QAction*> shown = items(*menu);
                QCOMPARE(shown.size(), 4);
                for (QAction* action : shown) QVERIFY(action->isEnabled());
                // Headed by the button it copies, named as the window shows
                // it: the order label's caption and the button's.
                const QString caption =
                    form->findChild<QLabel*>(controlName(ControlKind::Label, section->orderLabel.number))->text() +
                    QLatin1Char(' ') + widget->text();
                QCOMPARE(lines(*menu), QStringList{caption + QStringLiteral(" · 10 MHz · 50 Ω")});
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
        // As built, the middle capacitor 0.5 ÷ (ω Z) = 112.14 pF is 100 pF
        // and 12 pF in parallel (112 pF, −0.12 %).
        QTest::newRow("as-built netlist")
            << 2
            << QStringList{QStringLiteral("Tesmar: 5th-order Butterworth LC high-pass, T and pi ladders, 14.2 MHz, "
                                          "50 ohm, as built"),
                           QStringLiteral("CT3a t_2 t_3 100p"),
                           QStringLiteral("CT3b t_2 t_3 12p")};
        QTest::newRow("values") << 3
                                << QStringList{QStringLiteral("5次 バターワース\tf (MHz)\t14.2\tZ (Ω)\t50"),
                                               QStringLiteral("T3\tコンデンサ\t112.138\t120\t7.01\t110\t-1.91\t"
                                                              "100\t12\t112\t-0.12\t\t\t\t\t\t\t\t231\t")};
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

    // The heading names the design and the inputs it copies at, read as the
    // Click reads them (full-width digits, blanks and units), in the shortest
    // decimal that is the number typed.
    void headingNamesTheCopy_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("impedance");
        QTest::addColumn<QString>("heading");
        QTest::newRow("order 5 Butterworth, 14 MHz") << 14 << QStringLiteral("14") << QStringLiteral("50")
                                                     << QStringLiteral("５次 バターワース · 14 MHz · 50 Ω");
        QTest::newRow("full-width, blanks, units")
            << 14 << QStringLiteral("\u3000１４．２MHz") << QStringLiteral("５０Ω")
            << QStringLiteral("５次 バターワース · 14.2 MHz · 50 Ω");
        QTest::newRow("order 8 Bessel, 1.0001 MHz 600.5 Ω") << 27 << QStringLiteral("1.0001") << QStringLiteral("600.5")
                                                            << QStringLiteral("８次 ベッセル · 1.0001 MHz · 600.5 Ω");
    }
    void headingNamesTheCopy()
    {
        QFETCH(int, command);
        QFETCH(QString, frequency);
        QFETCH(QString, impedance);
        QFETCH(QString, heading);
        setInputs(frequency, impedance);
        QMenu* menu = requestMenu(commandButton(*form, command), QContextMenuEvent::Mouse);
        QVERIFY(menu);
        QCOMPARE(lines(*menu), QStringList{heading});
        QVERIFY(!menu->actions().first()->isEnabled());
        // A screen reader reads it first, then the four items.
        const QStringList read = readAloud(*menu);
        QCOMPARE(read.size(), 5);
        QCOMPARE(read.first(), heading);
    }

    // Inputs the Click refuses: under the heading, a line for every reason,
    // in the menu's own words (not the warning boxes' texts, which differ
    // from button to button), read by a screen reader too; the items
    // disabled; choosing them copies nothing, and no warning box opens.
    void refusedInputs_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("impedance");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("reasons");
        const QString fifth = QStringLiteral("５次 バターワース");
        const QString frequency = QStringLiteral("周波数: 1 MHz を超える数を入力してください");
        const QString impedance = QStringLiteral("インピーダンス: 1 Ω を超える数を入力してください");
        const QString range = QStringLiteral("この周波数とインピーダンスでは、素子の値が計算できる範囲を超えます");
        QTest::newRow("empty") << 14 << QString() << QString() << fifth << QStringList{frequency, impedance};
        QTest::newRow("frequency 1") << 14 << QStringLiteral("1") << QStringLiteral("50") << fifth
                                     << QStringList{frequency};
        QTest::newRow("impedance abc, Command13") << 13 << QStringLiteral("10") << QStringLiteral("abc")
                                                  << QStringLiteral("５次 定Ｋ") << QStringList{impedance};
        QTest::newRow("MHz10, Command27") << 27 << QStringLiteral("MHz10") << QStringLiteral("50")
                                          << QStringLiteral("８次 ベッセル") << QStringList{frequency};
        // 10.8808 × 1.7e308 ÷ (1.01 × 6.28) leaves the double range, though
        // each input alone is taken.
        QTest::newRow("an inductance out of range, Command27")
            << 27 << QStringLiteral("1.01") << QStringLiteral("17") + QString(307, u'0')
            << QStringLiteral("８次 ベッセル") << QStringList{range};
    }
    void refusedInputs()
    {
        QFETCH(int, command);
        QFETCH(QString, frequency);
        QFETCH(QString, impedance);
        QFETCH(QString, heading);
        QFETCH(QStringList, reasons);
        setInputs(frequency, impedance);
        const TextsBefore before(form->findChildren<QLineEdit*>());
        QPushButton* button = commandButton(*form, command);
        for (QContextMenuEvent::Reason reason : {QContextMenuEvent::Mouse, QContextMenuEvent::Keyboard}) {
            QMenu* menu = requestMenu(button, reason);
            QVERIFY(menu);
            QCOMPARE(lines(*menu), QStringList{heading} + reasons);
            QCOMPARE(readAloud(*menu).mid(0, reasons.size() + 1), QStringList{heading} + reasons);
            const QList<QAction*> shown = items(*menu);
            QCOMPARE(shown.size(), 4);
            for (QAction* action : menu->actions()) {
                if (action->isSeparator()) continue;
                QVERIFY(!action->isEnabled());
                clickItem(*menu, action);
            }
            // The keys too: down to each item and Enter.
            for (int i = 0; i < menu->actions().size(); ++i) {
                QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Return);
            }
            QCOMPARE(QGuiApplication::clipboard()->text(), sentinel);
            QVERIFY(!warningBoxOpen());
        }
        QCOMPARE(before.changedOutside(), QStringList());
    }

    // The heading and the reasons are text to read, not items that cannot be
    // chosen now: drawn in the colour of an enabled item's text, not in the
    // disabled items' grey.
    void linesReadInTheEnabledColour()
    {
        QPushButton* button = commandButton(*form, 14);
        setInputs(QStringLiteral("10"), QStringLiteral("50"));
        QMenu* menu = requestMenu(button, QContextMenuEvent::Mouse);
        QVERIFY(menu);
        const QColor enabled = actionInk(*menu, items(*menu).first());
        const QColor heading = actionInk(*menu, menu->actions().first());
        QVERIFY2(alike(heading, enabled), qPrintable(heading.name() + QLatin1Char(' ') + enabled.name()));

        setInputs(QString(), QString());
        menu = requestMenu(button, QContextMenuEvent::Mouse);
        QVERIFY(menu);
        const QColor disabled = actionInk(*menu, items(*menu).first());
        // The style greys disabled items.
        QVERIFY2(!alike(disabled, enabled), qPrintable(disabled.name() + QLatin1Char(' ') + enabled.name()));
        for (QAction* line : menu->actions()) {
            if (line->isSeparator()) break;
            const QColor shown = actionInk(*menu, line);
            QVERIFY2(alike(shown, enabled), qPrintable(line->text() + QLatin1Char(' ') + shown.name()));
        }
    }

    // The menu key asks for the focused button's menu wherever the pointer
    // rests (here on another design button), and opens it at the button.
    void menuKeyOpensTheFocusedButtons()
    {
        setInputs(QStringLiteral("10"), QStringLiteral("50"));
        QPushButton* focused = commandButton(*form, 3);
        QPushButton* pointed = commandButton(*form, 14);
        QTest::mouseMove(pointed);
        QCursor::setPos(pointed->mapToGlobal(pointed->rect().center()));
        QMenu* menu = requestMenu(focused, QContextMenuEvent::Keyboard);
        QVERIFY(menu);
        QCOMPARE(lines(*menu), QStringList{QStringLiteral("２次 バターワース · 10 MHz · 50 Ω")});
        const QPoint corner = menu->geometry().topLeft();
        const QPoint atFocused = focused->mapToGlobal(focused->rect().center());
        const QPoint atPointed = pointed->mapToGlobal(pointed->rect().center());
        QVERIFY((corner - atFocused).manhattanLength() < (corner - atPointed).manhattanLength());
    }

    // Shift+F10 on a focused design button opens its menu, as the menu key
    // does on other desktops; on a text box it opens no design menu.
    void shiftF10OpensTheMenu()
    {
        setInputs(QStringLiteral("14"), QStringLiteral("50"));
        QPushButton* button = commandButton(*form, 14);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_F10, Qt::ShiftModifier);
        QMenu* menu = openPopup();
        QVERIFY(menu);
        QCOMPARE(lines(*menu), QStringList{QStringLiteral("５次 バターワース · 14 MHz · 50 Ω")});
        closePopups();
        QTest::keyClick(button, Qt::Key_F10);
        QVERIFY(!openPopup());
    }
};
QTEST_MAIN(DesignMenuTest)
#include "tst_design_menu.moc"
