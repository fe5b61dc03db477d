// Every value readable whole: a result box whose text is wider than the box
// draws it smaller, just enough to show all of it.
//
// "Whole" is read off the pixels: the box draws its text, with the caret at
// its end, pixel for pixel as a line edit wide enough for anything draws it
// in the same font, in place and every glyph's ink included. The largest
// size that does so is the one where a line edit of the box's size, one
// pixel size up, does not: its text scrolls to keep the caret in view, or
// loses its end.
#include "expected_layout.h"
#include "form_fixture.h"
#include "sections/sections.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace tesmar;

namespace {

constexpr int smallestSize = 8;

// Each box's own font size, as the window is designed.
int ownPixelSize(const QString& name) { return expected::control(name)->font.pixels; }

}  // namespace

class WholeTextTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;
    // A line edit wide enough for any text, in the box's font and colours.
    QLineEdit* wide = nullptr;
    // A line edit of a box's size, in its colours, at another font size.
    QLineEdit* probe = nullptr;
    int values = 0;
    int tooWideAtOwnSize = 0;
    int tooWideAtSmallest = 0;

    // Whether a line edit draws its text, with the caret at its end where
    // typing leaves it, as the wide line edit draws it in that font: the same
    // pixels inside the frame (the frame's own pixels are no text), and no ink
    // of the wide one beyond. A line edit whose text and caret do not fit
    // scrolls its text to keep the caret in view, or cuts its end.
    bool drawsAsWide(QLineEdit* edit, const QFont& font)
    {
        wide->setFont(font);
        wide->setPalette(edit->palette());
        wide->resize(1000, edit->height());
        wide->setText(edit->text());
        edit->end(false);
        const QRect inside = edit->rect().adjusted(2, 2, -2, -2);
        const QImage wideShot = grabImage(wide);
        const QRect beyond(inside.right() + 1, inside.top(), wide->width() - 2 - inside.right() - 1, inside.height());
        const QImage rest = wideShot.copy(beyond);
        const QRgb background = edit->palette().color(QPalette::Base).rgb();
        for (int y = 0; y < rest.height(); ++y)
            for (int x = 0; x < rest.width(); ++x)
                if (rest.pixel(x, y) != background) return false;
        return grabImage(edit).copy(inside) == wideShot.copy(inside);
    }

    // Whether the box draws its text whole, as it is.
    bool drawsWhole(QLineEdit* box) { return drawsAsWide(box, box->font()); }

    // Whether a line edit of the box's size would draw the box's text whole
    // at that pixel size.
    bool wholeAt(QLineEdit* box, int pixelSize)
    {
        QFont font = box->font();
        font.setPixelSize(pixelSize);
        probe->setFont(font);
        probe->setPalette(box->palette());
        probe->resize(box->size());
        probe->setText(box->text());
        return drawsAsWide(probe, font);
    }

    // One written box: drawn whole at its own size; else drawn whole at a
    // smaller size where one size up loses ink; else at the smallest size,
    // with the whole text leading its tooltip.
    void checkBox(QLineEdit* box, const char* where)
    {
        box->repaint();
        const QString text = box->text();
        const int own = ownPixelSize(box->objectName());
        const int size = box->font().pixelSize();
        const QByteArray context = QByteArray(where) + ' ' + box->objectName().toUtf8() + " \"" + text.toUtf8() +
                                   "\" at " + QByteArray::number(size) + " px";
        ++values;
        if (size == own) {
            QVERIFY2(drawsWhole(box), context);
            return;
        }
        ++tooWideAtOwnSize;
        QVERIFY2(size >= smallestSize && size < own, context);
        QVERIFY2(!wholeAt(box, size + 1), context);
        if (!drawsWhole(box)) {
            ++tooWideAtSmallest;
            QVERIFY2(size == smallestSize, context);
            QVERIFY2(box->toolTip().startsWith(text), context);
        }
    }

private slots:
    void init()
    {
        values = tooWideAtOwnSize = tooWideAtSmallest = 0;
        QVERIFY(showNewForm1(form));
        wide = new QLineEdit(form.get());
        wide->hide();
        probe = new QLineEdit(form.get());
        probe->hide();
    }
    void cleanup() { form.reset(); }

    // Every button at the inputs of the amateur bands and at the corners of
    // the input range: every box it writes shows its text whole.
    void everyValueWhole_data()
    {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QList<QString>>("impedances");
        const QList<QString> feedLines{"50", "75", "300", "600"};
        for (const char* band : {"1.8", "3.5", "7", "10.1", "14", "18.068", "21", "24.89", "28", "50", "144", "430"})
            QTest::newRow(band) << QString::fromLatin1(band) << feedLines;
        QTest::newRow("just above 1") << QStringLiteral("1.0001") << QList<QString>{"1.0001", "600", "1000000"};
        QTest::newRow("large") << QStringLiteral("1000000") << QList<QString>{"1.0001", "1000000"};
        QTest::newRow("huge impedance") << QStringLiteral("1.5") << QList<QString>{"99999999999999999999"};
    }
    void everyValueWhole()
    {
        QFETCH(QString, frequency);
        QFETCH(QList<QString>, impedances);
        for (const QString& impedance : impedances) {
            textBox(*form, 1)->setText(frequency);
            textBox(*form, 2)->setText(impedance);
            for (const Section* section : allSections) {
                for (const SectionButton& button : section->buttons) {
                    commandButton(*form, button.control.number)->click();
                    const QByteArray where = frequency.toUtf8() + " MHz " + impedance.toUtf8() + " Ω Command" +
                                             QByteArray::number(button.control.number);
                    for (const DesignRow& row : button.design.rows) {
                        QLineEdit* box = textBox(*form, row.box);
                        QVERIFY(box && !box->text().isEmpty());
                        checkBox(box, where.constData());
                        if (QTest::currentTestFailed()) return;
                    }
                }
            }
        }
        qInfo("%d values: %d too wide for their box at its own size, %d even at %d px",
              values,
              tooWideAtOwnSize,
              tooWideAtSmallest,
              smallestSize);
    }

    // What the user types or pastes into a result box is kept whole too, and
    // the box returns to its own size, drawing exactly as before, once the
    // text fits again.
    void typedTextShrinksAndComesBack_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("paste");
        QTest::newRow("Text3, typed") << 3 << false;
        QTest::newRow("Text53, typed") << 53 << false;
        QTest::newRow("Text70, pasted") << 70 << true;
    }
    void typedTextShrinksAndComesBack()
    {
        QFETCH(int, box);
        QFETCH(bool, paste);
        QLineEdit* edit = textBox(*form, box);
        const int own = ownPixelSize(edit->objectName());
        QCOMPARE(edit->font().pixelSize(), own);
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("12"));
        // Grabbed without focus, where no caret blinks.
        edit->clearFocus();
        const QImage shortText = grabImage(edit);
        edit->setFocus();
        const QString longText = QStringLiteral("1214.9");
        if (paste) {
            QApplication::clipboard()->setText(longText.mid(2));
            edit->paste();
        } else {
            QTest::keyClicks(edit, longText.mid(2));
        }
        QCOMPARE(edit->text(), QStringLiteral("12") + longText.mid(2));
        edit->repaint();
        QVERIFY(!wholeAt(edit, own));
        QVERIFY2(edit->font().pixelSize() < own, qPrintable(QString::number(edit->font().pixelSize())));
        edit->clearFocus();
        QVERIFY(drawsWhole(edit));
        edit->setFocus();
        edit->end(false);
        while (edit->text().size() > 2) QTest::keyClick(edit, Qt::Key_Backspace);
        edit->repaint();
        QCOMPARE(edit->font().pixelSize(), own);
        edit->clearFocus();
        QCOMPARE(grabImage(edit), shortText);
    }

    // A text too long even for the smallest size shows as much as the box
    // holds, and the box's tooltip holds the whole of it: a value's tooltip
    // begins with it, any other text is the tooltip itself. A text that fits
    // again takes the box back to its own size and the tooltip away.
    void tooLongForAnySizeHasATooltip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tooltipStart");
        QTest::newRow("value") << QStringLiteral("123456789012345.67")
                               << QStringLiteral("123456789012345.67\n123456789012346 μH\n");
        QTest::newRow("other text") << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")
                                    << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    }
    void tooLongForAnySizeHasATooltip()
    {
        QFETCH(QString, text);
        QFETCH(QString, tooltipStart);
        QLineEdit* edit = textBox(*form, 4);
        edit->setText(text);
        edit->repaint();
        QCOMPARE(edit->font().pixelSize(), smallestSize);
        QVERIFY2(edit->toolTip().startsWith(tooltipStart), qPrintable(edit->toolTip()));
        edit->setText(QStringLiteral("ABC"));
        edit->repaint();
        QCOMPARE(edit->font().pixelSize(), ownPixelSize(QStringLiteral("Text4")));
        QVERIFY(edit->toolTip().isEmpty());
    }

    // The tooltip is made from the box as fitted, from its first paint on:
    // a text that the box shows whole once shrunk has no tooltip, one that no
    // size shows whole is its own tooltip.
    void tooltipFollowsTheFit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");
        QTest::newRow("shrunk to fit") << QStringLiteral("ABCDEF") << true;
        QTest::newRow("too long for any size") << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ") << false;
    }
    void tooltipFollowsTheFit()
    {
        QFETCH(QString, text);
        QFETCH(bool, whole);
        QLineEdit* edit = textBox(*form, 3);
        edit->setText(text);
        edit->repaint();
        QVERIFY(edit->font().pixelSize() < ownPixelSize(edit->objectName()));
        QCOMPARE(edit->toolTip(), whole ? QString() : text);
        QCOMPARE(drawsWhole(edit), whole);
    }

    // A pasted page is drawn at the smallest size; its tooltip, and so its
    // accessible description, holds its start and its end, a few hundred
    // characters, not the page.
    void longTextHasAShortTooltip()
    {
        QString text;
        for (int i = 0; i < 100000; ++i) text += QLatin1Char(char('0' + i % 7));
        QLineEdit* edit = textBox(*form, 3);
        edit->setText(text);
        edit->repaint();
        QCOMPARE(edit->font().pixelSize(), smallestSize);
        const QString tip = edit->toolTip();
        QVERIFY2(tip.size() >= 200 && tip.size() <= 400, qPrintable(QString::number(tip.size())));
        QVERIFY(tip.startsWith(text.left(100)));
        QVERIFY(tip.endsWith(text.right(100)));
        QVERIFY(tip.contains(QChar(0x2026)));
        QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Description), tip);
    }

    // A long text is not taken for a wide one: characters that advance
    // nothing (zero-width spaces) leave a short value at the box's own size.
    void longButNarrowTextKeepsItsSize()
    {
        QLineEdit* edit = textBox(*form, 3);
        edit->setText(QStringLiteral("12") + QString(1000, QChar(0x200B)));
        edit->repaint();
        QCOMPARE(edit->font().pixelSize(), ownPixelSize(edit->objectName()));
        QVERIFY(drawsWhole(edit));
    }

    // The two inputs keep their size, painted too: they are the user's own
    // text, scrolled as any line edit scrolls.
    void inputsKeepTheirSize()
    {
        for (int n : {1, 2}) {
            QLineEdit* edit = textBox(*form, n);
            edit->setText(QStringLiteral("123456789012345678901234567890"));
            edit->repaint();
            grabImage(edit);
            QCOMPARE(edit->font().pixelSize(), ownPixelSize(edit->objectName()));
        }
    }
};

QTEST_MAIN(WholeTextTest)
#include "tst_whole_text.moc"
