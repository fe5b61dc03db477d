// The real window against expected_layout.h: every control by name with its
// place, caption and font; the Tab chain both ways; the stacking order.
#include "expected_layout.h"
#include "form_fixture.h"
#include "window/picture_control.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace tesmar;

namespace {

// Splits the controls into the two layers stackingOrder checks: text boxes and buttons on one
// side, labels and pictures on the other.
bool isTextOrButton(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPushButton*>(w);
}

}  // namespace

// One Form1 is shown in initTestCase and shared by every test, so a test that moves the focus sets
// it first.
class LayoutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;

    // The window's controls from the bottom of the stack to the top.
    QList<QWidget*> controlsBottomUp() const
    {
        QList<QWidget*> list;
        // A widget's children list is kept in stacking order, bottom first; child windows are
        // skipped, so only controls drawn inside the form count.
        for (QObject* child : form->children())
            if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow()) list << w;
        return list;
    }

private slots:
    void initTestCase() { QVERIFY(showNewForm1(form, WaitFor::Active)); }
    void cleanupTestCase() { form.reset(); }

    void everyControlAsListed_data()
    {
        QTest::addColumn<int>("row");
        // One row per listed control, named after it, so a failing row names the control.
        for (int row = 0; row < int(std::size(expected::controls)); ++row)
            QTest::newRow(expected::controls[row].name) << row;
    }
    void everyControlAsListed()
    {
        QFETCH(int, row);
        const expected::Control& want = expected::controls[row];
        const QString name = QLatin1String(want.name);
        const auto found = form->findChildren<QWidget*>(name);
        // Exactly one child may carry each listed name.
        QCOMPARE(found.size(), 1);
        const QWidget* w = found.front();
        // The control must sit directly on the form, so its geometry is in form coordinates and
        // compares with the listed rectangle.
        QCOMPARE(w->parentWidget(), form.get());
        QCOMPARE(w->geometry(), want.rect);

        const QString caption = QString::fromUtf8(want.caption);
        if (name.startsWith(QLatin1String("Image"))) {
            const auto* picture = qobject_cast<const PictureControl*>(w);
            QVERIFY(picture);
            // The capacitor picture is 88 × 35 px, the inductor picture 40 × 89.
            QCOMPARE(picture->picture(),
                     want.rect.size() == QSize(88, 35) ? ElementKind::Capacitor : ElementKind::Inductor);
            // Pictures are checked only for their kind; returning skips the caption and font
            // checks below.
            return;
        }
        if (name.startsWith(QLatin1String("Label"))) {
            QVERIFY(qobject_cast<const QLabel*>(w));
            QCOMPARE(static_cast<const QLabel*>(w)->text(), caption);
        } else if (name.startsWith(QLatin1String("Command"))) {
            QVERIFY(qobject_cast<const QPushButton*>(w));
            QCOMPARE(static_cast<const QPushButton*>(w)->text(), caption);
        } else {
            // Any control that is not a picture, label or button must be a text box, and it starts
            // empty.
            QVERIFY(name.startsWith(QLatin1String("Text")));
            QVERIFY(qobject_cast<const QLineEdit*>(w));
            QVERIFY(static_cast<const QLineEdit*>(w)->text().isEmpty());
        }
        // This checks the font each control requests, with its listed pixel size and boldness.
        QCOMPARE(w->font().family(), expected::fontFamily());
        QCOMPARE(w->font().pixelSize(), want.font.pixels);
        QCOMPARE(w->font().bold(), want.font.bold);
        QCOMPARE(w->font().italic(), false);
        QCOMPARE(w->font().underline(), false);
    }

    // Nothing more: the listed 205 controls are the window's only children.
    void noControlBeyondTheList()
    {
        QStringList listed;
        for (const expected::Control& c : expected::controls) listed << QLatin1String(c.name);
        QStringList present;
        for (const QWidget* w : controlsBottomUp()) present << w->objectName();
        // Both lists are sorted so only membership is compared here; stackingOrder checks the
        // order.
        listed.sort();
        present.sort();
        QCOMPARE(present, listed);
    }

    void tabAndShiftTabWalkTheListedOrder()
    {
        const QStringList order = expected::names(expected::focusOrder);
        QCOMPARE(order.size(), 102);
        textBox(*form, 1)->setFocus();
        QCOMPARE(QApplication::focusWidget()->objectName(), order.front());
        // i runs up to order.size(), and i % size maps the last step to index 0, so the final Tab
        // must wrap back to the first control.
        for (qsizetype i = 1; i <= order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), order[i % order.size()]);
        }
        // Starting from the first control after the wrap, the first Shift+Tab must reach the last
        // one, and the walk ends back at the first.
        for (qsizetype i = order.size() - 1; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
        }
    }

    // Every text box and button lies above every label and picture it
    // overlaps; within each layer the controls stand in the listed order.
    void stackingOrder()
    {
        const QList<QWidget*> bottomUp = controlsBottomUp();
        QStringList labelsAndPicturesTopDown;
        QStringList textsAndButtonsBottomUp;
        for (const QWidget* w : bottomUp)
            (isTextOrButton(w) ? textsAndButtonsBottomUp : labelsAndPicturesTopDown) << w->objectName();
        // Reversed because the expected list is given from the top down.
        std::reverse(labelsAndPicturesTopDown.begin(), labelsAndPicturesTopDown.end());
        QCOMPARE(labelsAndPicturesTopDown, expected::names(expected::labelsAndPicturesTopDown));
        // Texts and buttons must be stacked bottom-up in exactly the Tab order.
        QCOMPARE(textsAndButtonsBottomUp, expected::names(expected::focusOrder));

        QSet<QString> overlaps;
        for (qsizetype below = 0; below < bottomUp.size(); ++below)
            for (qsizetype above = 0; above < bottomUp.size(); ++above) {
                const QWidget* upper = bottomUp[above];
                const QWidget* lower = bottomUp[below];
                // Only pairs of an upper text box or button and a lower label or picture are
                // checked; both loops run over every index, so either may come first in the stack.
                if (!isTextOrButton(upper) || isTextOrButton(lower)) continue;
                if (!upper->geometry().intersects(lower->geometry())) continue;
                overlaps << upper->objectName() + QLatin1Char('/') + lower->objectName();
                // above > below means the text box or button comes later in the bottom-up list, so
                // it is drawn over the label or picture it overlaps.
                QVERIFY2(above > below,
                         qPrintable(QStringLiteral("%1 lies under %2").arg(upper->objectName(), lower->objectName())));
            }
        // Among them Text1 over Label2 (one pixel row) and Text3 over Image22.
        QVERIFY(overlaps.contains(QStringLiteral("Text1/Label2")));
        QVERIFY(overlaps.contains(QStringLiteral("Text3/Image22")));
    }
};

// QTEST_MAIN creates the QApplication and runs the private slots in order, initTestCase first.
QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
