// Every value readable whole: a result box whose text is wider than the box
// draws it smaller, just enough to show all of it.
//
// Two measures of "whole": the text's advance in the box's font, with a
// pixel for the caret after it, within the room QLineEdit gives a line (the
// style's contents rectangle less 2 pixels each side); and, read off the
// pixels, the text as the box draws it is the text as a line edit wide
// enough for anything draws it, every glyph's ink included.
#include "expected_layout.h"
#include "form_fixture.h"
#include "sections/sections.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace tesmar;

namespace {

constexpr int smallestSize = 8;

// Each box's own font size, as the window is designed.
int ownPixelSize(const QString& name) { return expected::control(name)->font.pixels; }

int lineRoom(const QLineEdit& box)
{
    QStyleOptionFrame frame;
    frame.initFrom(&box);
    frame.rect = box.rect();
    frame.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &box);
    frame.state |= QStyle::State_Sunken;
    return box.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &box).width() - 2 * 2;
}

bool fitsAt(const QLineEdit& box, const QString& text, int pixelSize)
{
    QFont font = box.font();
    font.setPixelSize(pixelSize);
    const QFontMetrics metrics(font);
    const int overhang = std::max(0, -metrics.minLeftBearing()) + std::max(0, -metrics.minRightBearing());
    return qRound(QFontMetricsF(font).horizontalAdvance(text)) + 1 + overhang <= lineRoom(box);
}

// The part of a grab that differs from the background.
QImage ink(const QImage& image, QRgb background)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) box |= QRect(x, y, 1, 1);
    return image.copy(box);
}

}  // namespace

class WholeTextTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;
    // A line edit wide enough for any text, in the box's font and colours.
    QLineEdit* wide = nullptr;
    int values = 0;
    int tooWideAtOwnSize = 0;
    int tooWideAtSmallest = 0;

    bool drawsWhole(QLineEdit* box)
    {
        // Inside the frame only: the frame's own pixels are no ink.
        const QRect inside = box->rect().adjusted(2, 2, -2, -2);
        wide->setFont(box->font());
        wide->setPalette(box->palette());
        wide->resize(1000, box->height());
        wide->setText(box->text());
        const QRgb background = box->palette().color(QPalette::Base).rgb();
        box->setCursorPosition(0);
        return ink(grabImage(box).copy(inside), background) ==
               ink(grabImage(wide).copy(wide->rect().adjusted(2, 2, -2, -2)), background);
    }

    // One written box: drawn at its own size where the text fits there; else
    // at the largest size down to the smallest that shows it whole; else at
    // the smallest, with the whole text in its tooltip.
    void checkBox(QLineEdit* box, const char* where)
    {
        box->repaint();
        const QString text = box->text();
        const int own = ownPixelSize(box->objectName());
        const int size = box->font().pixelSize();
        const QByteArray context = QByteArray(where) + ' ' + box->objectName().toUtf8() + " \"" + text.toUtf8() +
                                   "\" at " + QByteArray::number(size) + " px";
        ++values;
        if (fitsAt(*box, text, own)) {
            QVERIFY2(size == own, context);
            QVERIFY2(drawsWhole(box), context);
            return;
        }
        ++tooWideAtOwnSize;
        QVERIFY2(size >= smallestSize && size < own, context);
        if (fitsAt(*box, text, smallestSize)) {
            QVERIFY2(fitsAt(*box, text, size), context);
            QVERIFY2(drawsWhole(box), context);
            QVERIFY2(!fitsAt(*box, text, size + 1), context);
        } else {
            ++tooWideAtSmallest;
            QVERIFY2(size == smallestSize, context);
            // The tooltip begins with the whole text.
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
                    commandButton(*form, button.button.number)->click();
                    const QByteArray where = frequency.toUtf8() + " MHz " + impedance.toUtf8() + " Ω Command" +
                                             QByteArray::number(button.button.number);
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
        QVERIFY(!fitsAt(*edit, edit->text(), own));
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

    // The two inputs keep their size: they are the user's own text, scrolled
    // as any line edit scrolls.
    void inputsKeepTheirSize()
    {
        for (int n : {1, 2}) {
            QLineEdit* edit = textBox(*form, n);
            edit->setText(QStringLiteral("123456789012345678901234567890"));
            QCOMPARE(edit->font().pixelSize(), ownPixelSize(edit->objectName()));
        }
    }
};

QTEST_MAIN(WholeTextTest)
#include "tst_whole_text.moc"
