// The real window under the offscreen platform.
#include "design_cases.h"
#include "expected_layout.h"
#include "form_fixture.h"
#include "sections/sections.h"
#include "warning_closer.h"
#include "window/window_button.h"

#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>
#include <set>

using namespace tesmar;

namespace {

// Result boxes and the texts they must show.
using BoxTexts = QList<QPair<int, QString>>;

}  // namespace

// Each test slot gets a freshly shown Form1 from init, which cleanup destroys; the WarningCloser
// stays installed for the whole run and records every warning box it closes.
class Form1Test : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;

    // box(n) and button(n) look the control up again on the current form at each call, through
    // textBox and commandButton, so they stay valid after init replaces the form.
    QLineEdit* box(int n) const { return textBox(*form, n); }
    QPushButton* button(int n) const { return commandButton(*form, n); }
    // Goes through real focus and key events: selectAll first makes the typed text replace what
    // the box held instead of being appended to it.
    void type(int n, const QString& text)
    {
        box(n)->setFocus();
        box(n)->selectAll();
        QTest::keyClicks(box(n), text);
    }

    // Installed once in initTestCase; init clears its seen list, so each test sees only the
    // warnings its own steps raised.
    WarningCloser closer;

private slots:
    void initTestCase() { closer.install(); }
    void cleanupTestCase() { closer.uninstall(); }

    void init()
    {
        // QVERIFY fails the test here if the helper reports the window did not become active; seen
        // is cleared afterwards so nothing shown while starting up is counted.
        QVERIFY(showNewForm1(form, WaitFor::Active));
        closer.seen.clear();
    }
    // Destroying the window between tests keeps typed text, results and focus from carrying over.
    void cleanup() { form.reset(); }

    void startState()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(form->size(), QSize(1272, 766));
        const auto boxes = form->findChildren<QLineEdit*>();
        int resultBoxes = 0;
        // Adds up the result boxes of every section; the two further boxes are the inputs that
        // type(1) and type(2) fill.
        for (const Section* section : allSections) resultBoxes += int(section->resultBoxes.size());
        QCOMPARE(boxes.size(), resultBoxes + 2);
        // On failure QVERIFY2 names the box that was not empty by its objectName.
        for (const QLineEdit* b : boxes) QVERIFY2(b->text().isEmpty(), qPrintable(b->objectName()));
        QCOMPARE(QApplication::focusWidget(), box(1));
    }

    // Each row gives the two inputs, the command button to click and the texts Text3 and Text4
    // must show; the "long text" row checks that an input with many digits still yields the
    // expected leading digits.
    void clickWritesAndShowsLeadingDigits_data()
    {
        QTest::addColumn<QString>("text1");
        QTest::addColumn<QString>("text2");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("capacitor");
        QTest::addColumn<QString>("inductor");
        QTest::newRow("Butterworth 10/50") << "10"
                                           << "50" << 3 << "225.2"
                                           << ".56";
        QTest::newRow("constant-K long text") << "1.0000001"
                                              << "2" << 1 << "79617.8"
                                              << ".32";
        QTest::newRow("Bessel 2/600") << "2"
                                      << "600" << 4 << "230.6"
                                      << "22.24";
    }
    void clickWritesAndShowsLeadingDigits()
    {
        QFETCH(QString, text1);
        QFETCH(QString, text2);
        QFETCH(int, command);
        QFETCH(QString, capacitor);
        QFETCH(QString, inductor);
        type(1, text1);
        type(2, text2);
        QTest::mouseClick(button(command), Qt::LeftButton);
        QCOMPARE(box(3)->text(), capacitor);
        QCOMPARE(box(4)->text(), inductor);
        // Cursor position 0 keeps the start of each result, its leading digits, in view when the
        // text is longer than the box.
        QCOMPARE(box(3)->cursorPosition(), 0);
        QCOMPARE(box(4)->cursorPosition(), 0);
        QCOMPARE(box(1)->text(), text1);  // inputs are never written
    }

    // The first listed case of every section button, clicked for real.
    void everySectionButtonThroughTheWindow_data()
    {
        QTest::addColumn<QString>("text1");
        QTest::addColumn<QString>("text2");
        QTest::addColumn<int>("command");
        QTest::addColumn<BoxTexts>("shown");
        std::set<int> seen;
        for (const SectionCases* cases : allSectionCases)
            for (const DesignCase& c : cases->designs) {
                // insert returns false for a command already added, so only the first case listed
                // for each command becomes a row, and row names never repeat.
                if (!seen.insert(c.command).second) continue;
                BoxTexts shown;
                // The case's texts are converted with qstr into the QString pairs the test
                // compares against.
                for (const auto& [n, text] : c.shown) shown.append({n, qstr(text)});
                QTest::addRow("Command%d", c.command) << qstr(c.text1) << qstr(c.text2) << c.command << shown;
            }
    }
    void everySectionButtonThroughTheWindow()
    {
        QFETCH(QString, text1);
        QFETCH(QString, text2);
        QFETCH(int, command);
        QFETCH(BoxTexts, shown);
        type(1, text1);
        type(2, text2);
        const QList<QLineEdit*> results = resultBoxes(*form);
        // Every result box is prefilled with the same text, so any box the click writes, even to
        // an empty text, differs from what it held before.
        for (QLineEdit* b : results) b->setText(QStringLiteral("before"));
        const TextsBefore before(results);
        QTest::mouseClick(button(command), Qt::LeftButton);
        std::set<const QLineEdit*> written;
        for (const auto& [n, text] : shown) {
            QCOMPARE(box(n)->text(), text);
            QCOMPARE(box(n)->cursorPosition(), 0);
            written.insert(box(n));
        }
        // changedOutside must return an empty list: only the boxes listed in shown may have
        // changed.
        QCOMPARE(before.changedOutside(written), QStringList());
    }

    // The second click designs from the same inputs without retyping and replaces the first
    // click's Text3 value, 318.5, with 553.4.
    void nextClickReplacesEveryBox()
    {
        type(1, "10");
        type(2, "50");
        QTest::mouseClick(button(1), Qt::LeftButton);
        QCOMPARE(box(3)->text(), QStringLiteral("318.5"));
        QTest::mouseClick(button(4), Qt::LeftButton);
        QCOMPARE(box(3)->text(), QStringLiteral("553.4"));
        QCOMPARE(box(4)->text(), QStringLiteral(".37"));
    }

    // With "1" in Text1 the click raises two warnings in a fixed order and designs nothing.
    void invalidInputShowsTwoWarnings()
    {
        type(1, "1");
        type(2, "50");
        box(3)->setText(QStringLiteral("typed by hand"));
        QTest::mouseClick(button(1), Qt::LeftButton);
        // The list is copied so the checks below read a fixed snapshot of what the closer
        // recorded.
        const QList<SeenWarning> seen = closer.seen;
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0].text, QStringLiteral("１Ｍｈｚ以上再入力"));
        QCOMPARE(seen[1].text, QStringLiteral("１Ω以上再入力"));
        for (const SeenWarning& w : seen) {
            QCOMPARE(w.title, QStringLiteral("Tesmar"));
            QCOMPARE(w.icon, QMessageBox::Warning);
            QCOMPARE(w.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            QVERIFY(w.modal);
        }
        // Text3 keeps its hand-typed text and Text4 stays empty: invalid input writes no result
        // box at all.
        QCOMPARE(box(3)->text(), QStringLiteral("typed by hand"));
        QVERIFY(box(4)->text().isEmpty());
    }

    // The steps a user notices first: the input area, the first section,
    // the quit button, and Shift+Tab from Text1 wrapping to the last button.
    void focusStepsByName()
    {
        // Focus starts on Text1 after init; each Tab must land on the next named control in this
        // order.
        for (const char* next : {"Text2", "Command1", "Text3", "Command2", "Command3"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(next));
        }
        box(1)->setFocus();
        // Shift+Tab from Text1 wraps to the last button, and Tab from there wraps back to Text1,
        // so the chain is a closed round.
        QTest::keyClick(box(1), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command32"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box(1));
    }

    // A focused button is pressed from the keyboard by Space, Return and the
    // keypad's Enter alike: once per press, however long the key is held.
    void keysPressAFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
        QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }
    void keysPressAFocusedButton()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        type(1, "10");
        type(2, "50");
        button(1)->setFocus();
        // The spy counts clicked emissions, telling exactly one press from none or several.
        const QSignalSpy clicked(button(1), &QPushButton::clicked);
        QTest::keyClick(button(1), Qt::Key(key), modifiers);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(box(3)->text(), QStringLiteral("318.5"));  // constant-K, 10 MHz, 50 Ω
        for (int repeat = 0; repeat < 3; ++repeat) {
            // The last constructor argument marks the event as auto-repeat, as a held key
            // produces; sendEvent delivers it straight to the button, and the count must stay at
            // 1.
            QKeyEvent held(QEvent::KeyPress, key, modifiers, QString(), true);
            QApplication::sendEvent(button(1), &held);
        }
        QCOMPARE(clicked.count(), 1);
        // Pressing the button from the keyboard leaves the focus on it.
        QCOMPARE(QApplication::focusWidget(), button(1));
    }

    // In a text box, input or result, Enter and Escape press no button and
    // change no box.
    void enterAndEscapePressNothing()
    {
        type(1, "10");
        type(2, "50");
        const QList<QLineEdit*> boxes = form->findChildren<QLineEdit*>();
        // The snapshot covers every line edit, inputs included, so typing keys into any of them
        // must change no text.
        const TextsBefore before(boxes);
        QList<QSignalSpy*> spies;
        // QSignalSpy is a QObject and cannot be copied into the list, so each spy is allocated
        // here and freed by qDeleteAll below.
        for (QPushButton* b : form->findChildren<QPushButton*>()) spies << new QSignalSpy(b, &QPushButton::clicked);
        for (int n : {1, 2, 3}) {
            box(n)->setFocus();
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) QTest::keyClick(box(n), key);
            // Enter is sent a second time with the keypad modifier, so both forms of Enter are
            // covered in each box.
            QTest::keyClick(box(n), Qt::Key_Enter, Qt::KeypadModifier);
        }
        for (QSignalSpy* spy : spies) QCOMPARE(spy->count(), 0);
        qDeleteAll(spies);
        QCOMPARE(before.changedOutside(), QStringList());
        // Text3 still empty shows that no design ran; the window still visible shows Escape did
        // not close it.
        QVERIFY(box(3)->text().isEmpty());
        QVERIFY(form->isVisible());
    }

    void endsTheProgram_data()
    {
        QTest::addColumn<bool>("byQuitButton");
        QTest::newRow("おわり") << true;
        QTest::newRow("close button") << false;
    }
    void endsTheProgram()
    {
        QFETCH(bool, byQuitButton);
        // Text3 holds hand-typed text first, so ending is checked with a result box filled in.
        type(3, "kept by hand");
        // Queued so the click or close runs inside the event loop that exec starts below; the
        // lambda's references stay valid because exec returns before this function does.
        QTimer::singleShot(0, this, [&] {
            if (byQuitButton) QTest::mouseClick(button(2), Qt::LeftButton);
            else form->close();
        });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(7); });  // fails the test, never hangs it
        // exec must return 0; if the program never ends, the 5000 ms timer exits the loop with 7
        // and this comparison fails.
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    // The window resolves its family itself, without help from main: every
    // control names the installed gothic, and a font that asks for the
    // written family is still given it.
    void windowFontIsAJapaneseGothic()
    {
        const QString family = expected::fontFamily();
        // QFontInfo reports the family and size actually resolved, not just the ones requested: 12
        // px for the form, 19 px for Text1.
        QCOMPARE(QFontInfo(form->font()).family(), family);
        QCOMPARE(QFontInfo(form->font()).pixelSize(), 12);
        QCOMPARE(QFontInfo(box(1)->font()).pixelSize(), 19);
        QCOMPARE(QFontInfo(box(1)->font()).family(), family);
        // Unlike the checks above, this compares the family each child requests, and names the
        // child that differs.
        for (const QWidget* control : form->findChildren<QWidget*>())
            QVERIFY2(control->font().family() == family, qPrintable(control->objectName()));
        QCOMPARE(QFontInfo(QFont(QStringLiteral("ＭＳ Ｐゴシック"))).family(), family);
    }

    // Buttons of the same colours draw with one palette object, which the
    // style's cache of button faces is keyed by; what a caller got stays
    // valid, and the same, however many other palettes come after it.
    void equalButtonPalettesShareOneObject()
    {
        const QPalette first = sharedButtonPalette(QPalette(QColor(1, 2, 3)));
        // 64 other colours are requested between the two calls, and the first palette must still
        // come back with the same cache key.
        for (int i = 0; i < 64; ++i) (void)sharedButtonPalette(QPalette(QColor(i, 100, 200)));
        const QPalette again = sharedButtonPalette(QPalette(QColor(1, 2, 3)));
        QCOMPARE(again.cacheKey(), first.cacheKey());
        QCOMPARE(first.color(QPalette::Button), QColor(1, 2, 3));
        // A different colour must give a distinct palette object.
        QVERIFY(sharedButtonPalette(QPalette(QColor(4, 5, 6))).cacheKey() != first.cacheKey());
    }

    // Every caption in the font the machine resolved fits its control on one line.
    void captionsFitOnOneLine()
    {
        for (const QLabel* label : form->findChildren<QLabel*>()) {
            // Metrics come from each label's own font, so the check follows whatever family and
            // size the machine resolved.
            const QFontMetrics metrics(label->font());
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(QStringLiteral("%1: %2 px > %3 px")
                                    .arg(label->objectName())
                                    .arg(metrics.horizontalAdvance(label->text()))
                                    .arg(label->width())));
            QVERIFY2(metrics.height() <= label->height(), qPrintable(label->objectName()));
        }
        for (const QPushButton* b : form->findChildren<QPushButton*>()) {
            const QFontMetrics metrics(b->font());
            // A button caption must leave at least 4 px of the button's width beyond its advance.
            QVERIFY2(metrics.horizontalAdvance(b->text()) <= b->width() - 4, qPrintable(b->objectName()));
        }
    }
};

// QTEST_MAIN creates the QApplication and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(Form1Test)
#include "tst_form1.moc"
