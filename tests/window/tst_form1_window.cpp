// The top-level window around Form1: as Form1 alone wherever every control
// fits, scroll bars where the client area is too small for them.
#include "design_cases.h"
#include "expected_layout.h"
#include "form_fixture.h"
#include "sections/sections.h"
#include "window/control_order.h"
#include "window/form1.h"
#include "window/form1_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <map>
#include <memory>

using namespace tesmar;

namespace {

// Shows a window at a size, active, with the focus on the quit button
// (no blinking cursor in the grab).
bool showAt(QWidget& window, Form1& form, QSize size)
{
    window.resize(size);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return false;
    form.control(ControlKind::Command, 2)->setFocus();
    QTest::qWait(20);
    return window.size() == size;
}

}  // namespace

class Form1WindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1Window> window;

    QWidget* control(ControlKind kind, int number) const { return window->form().control(kind, number); }

    // The control's rectangle in the window's client area, as scrolled now.
    QRect shownAt(QWidget* w) const { return QRect(w->mapTo(window.get(), QPoint(0, 0)), w->size()); }

private slots:
    void init()
    {
        window = std::make_unique<Form1Window>();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() { window.reset(); }

    void startsAsForm1()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(window->size(), QSize(1272, 766));
        QCOMPARE(window->viewport()->geometry(), QRect(0, 0, 1272, 766));
        QCOMPARE(QApplication::focusWidget(), control(ControlKind::Text, 1));
    }

    // Before it is first shown the window already names Text1 as the
    // control that takes the focus when it is activated (QWidget::
    // focusWidget, which Qt's activation asks first), as Form1 set it: putting
    // Form1 into the scroll area clears that, and the window sets it again.
    // Activated, Qt would fall back on the first control of the Tab chain,
    // Text1 too today, so this is the one place where losing it shows.
    void focusKeptThroughTheScrollArea()
    {
        Form1Window fresh;
        QCOMPARE(fresh.focusWidget(), fresh.form().control(ControlKind::Text, 1));
    }

    // Bars appear only when the client area is smaller than the controls'
    // extent: x 0 to 1192, y 0 to 720.
    void scrollBarsOnlyWhereControlsDoNotFit_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("horizontal");
        QTest::newRow("at start") << QSize(1272, 766) << false << false;
        QTest::newRow("larger") << QSize(1600, 1000) << false << false;
        QTest::newRow("just the controls") << QSize(1193, 721) << false << false;
        QTest::newRow("one row short") << QSize(1272, 720) << true << false;
        QTest::newRow("laptop, maximised") << QSize(1366, 699) << true << false;
        QTest::newRow("narrow") << QSize(1000, 766) << false << true;
        QTest::newRow("small") << QSize(600, 400) << true << true;
    }
    void scrollBarsOnlyWhereControlsDoNotFit()
    {
        QFETCH(QSize, size);
        QFETCH(bool, vertical);
        QFETCH(bool, horizontal);
        std::map<const QWidget*, QRect> before;
        for (const QWidget* w : window->form().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            before[w] = w->geometry();
        window->resize(size);
        QTest::qWait(20);
        QCOMPARE(window->verticalScrollBar()->isVisible(), vertical);
        QCOMPARE(window->horizontalScrollBar()->isVisible(), horizontal);
        // Scrolled to the far end, the last control's corner is in view.
        window->verticalScrollBar()->setValue(window->verticalScrollBar()->maximum());
        window->horizontalScrollBar()->setValue(window->horizontalScrollBar()->maximum());
        const QPoint corner = window->form().mapTo(window.get(), QPoint(1192, 720));
        QVERIFY2(window->viewport()->geometry().contains(corner),
                 qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
        // No control moved inside Form1, the last button included.
        QVERIFY(!before.empty());
        for (const auto& [w, rect] : before) QVERIFY2(w->geometry() == rect, qPrintable(w->objectName()));
        const expected::Control* last = expected::control(u"Command32");
        QVERIFY(last);
        QCOMPARE(control(ControlKind::Command, 32)->geometry(), last->rect);
    }

    // Wherever every control fits, the window draws exactly as Form1 alone.
    void sameGrabAsForm1_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("at start") << QSize(1272, 766);
        QTest::newRow("larger") << QSize(1600, 1000);
    }
    void sameGrabAsForm1()
    {
        QFETCH(QSize, size);
        window->hide();
        Form1 alone;
        QVERIFY(showAt(alone, alone, size));
        const QImage want = grabImage(&alone);
        alone.hide();
        QVERIFY(showAt(*window, window->form(), size));
        const QImage got = grabImage(window.get());
        QCOMPARE(got.size(), want.size());
        QVERIFY(got == want);
    }

    // On a 1366 × 699 client area the bottom button row is cut off until
    // scrolled to; scrolled, it shows whole and a click there designs.
    void bottomRowReachableAtLaptopSize()
    {
        window->resize(1366, 699);
        QTest::qWait(20);
        QWidget* button = control(ControlKind::Command, 29);
        const QRect client = window->viewport()->geometry();
        QVERIFY(!client.contains(shownAt(button)));
        window->verticalScrollBar()->setValue(window->verticalScrollBar()->maximum());
        QTest::qWait(20);
        const QRect shown = shownAt(button);
        QVERIFY(client.contains(shown));
        QCOMPARE(grabImage(window.get()).copy(shown), grabImage(button));

        textBox(window->form(), 1)->setText(QStringLiteral("10"));
        textBox(window->form(), 2)->setText(QStringLiteral("50"));
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, shown.center());
        const DesignCase& design = ninthOrderCases().designs.front();
        QCOMPARE(design.command, 29);
        for (const auto& [box, text] : design.shown) QCOMPARE(window->form().boxText(box), std::string(text));
    }

    // Tab from the last box through the bottom button row scrolls each
    // button into view, and Tab on to Text1 brings the top back; Shift+Tab
    // from Text1 goes straight to the last button, and scrolls to it too.
    void tabScrollsTheFocusIntoView()
    {
        window->resize(1366, 699);
        QTest::qWait(20);
        QCOMPARE(window->verticalScrollBar()->value(), 0);
        const QRect client = window->viewport()->geometry();
        QVERIFY(!client.contains(shownAt(control(ControlKind::Command, 29))));
        control(ControlKind::Text, 70)->setFocus();
        for (int n : {29, 30, 31, 32}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), control(ControlKind::Command, n));
            QVERIFY(client.contains(shownAt(control(ControlKind::Command, n))));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control(ControlKind::Text, 1));
        QVERIFY(client.contains(shownAt(control(ControlKind::Text, 1))));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), control(ControlKind::Command, 32));
        QVERIFY(client.contains(shownAt(control(ControlKind::Command, 32))));
    }

    // The scroll area adds no stop of its own: a whole round of Tab visits
    // the 102 text boxes and buttons and comes back to Text1.
    void tabRoundHasNoExtraStop()
    {
        window->resize(600, 400);
        QTest::qWait(20);
        int stops = 0;
        do {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ++stops;
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus && window->form().isAncestorOf(focus));
        } while (QApplication::focusWidget() != control(ControlKind::Text, 1) && stops < 200);
        QCOMPARE(stops, 102);
    }
};

QTEST_MAIN(Form1WindowTest)
#include "tst_form1_window.moc"
