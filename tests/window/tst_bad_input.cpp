// Hostile and odd inputs through the real window: pasted into Text1 and
// Text2, then the second-order Butterworth button (Command3) clicked. Each
// row gives either the button's two warnings and no written box, or the two
// texts that the leading number of each input defines, and nothing else.
// The expected texts are worked out from the inputs by hand:
//   f = 10,   Z = 50:  225.19… pF, 0.5630… μH  ->  225.2   .56
//   f = 1.2,  Z = 50:  1876.61… pF, 4.6915… μH ->  1876.6  4.69
//   f = 10,   Z = 1.2: 9383.07… pF, 0.01351… μH ->  9383.1  .01
//   f = 10.5, Z = 50:  214.470… pF, 0.53618… μH ->  214.5   .54
//   f = 2,    Z = 50:  1125.97… pF, 2.8149… μH  ->  1126.   2.81
#include "form_fixture.h"
#include "warning_closer.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <clocale>
#include <memory>

using namespace tesmar;

namespace {

// The texts the two warning boxes must show, frequency first, whenever Command3 refuses its
// inputs.
const QString frequencyWarning = QStringLiteral("１ＭＨｚ以上再入力");
const QString impedanceWarning = QStringLiteral("１Ω以上再入力");
// Put into every result box before the click, so any box still holding it afterwards was left
// unwritten.
const QString untouched = QStringLiteral("before");

// Length of the huge pastes: 1,048,576 characters.
constexpr qsizetype mebibyte = 1024 * 1024;

QString fromUtf8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// Each case gets a new Form1 from init and loses it in cleanup, while one WarningCloser stays
// installed for the whole run and is emptied per case.
class BadInputTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;
    WarningCloser closer;

    // Looked up on every call, so it always finds the box of the form that init made for the
    // current case.
    QLineEdit* box(int n) const { return textBox(*form, n); }

    // Goes through the clipboard and QLineEdit::paste instead of setText, so the text arrives as a
    // user's paste would.
    void paste(int n, const QString& text)
    {
        QApplication::clipboard()->setText(text);
        box(n)->setFocus();
        // Selecting everything first makes the paste replace the old text instead of inserting at
        // the cursor.
        box(n)->selectAll();
        box(n)->paste();
    }

private slots:
    // Installed once, so the message handler is wrapped a single time and every case's boxes are
    // caught.
    void initTestCase() { closer.install(); }
    void cleanupTestCase() { closer.uninstall(); }

    void init()
    {
        QVERIFY(showNewForm1(form));
        // Emptied per case so that texts() lists only the warnings of this case.
        closer.seen.clear();
    }
    // Destroying the form keeps each case's boxes, focus and texts apart from the next case's.
    void cleanup() { form.reset(); }

    // The run under a locale whose decimal sign is a comma must really be one.
    void decimalSignOfThisRun()
    {
        // Only a run that sets this variable checks its locale; every other run skips, so one
        // binary serves both runs.
        if (!qEnvironmentVariableIsSet("TESMAR_EXPECT_DECIMAL_COMMA")) QSKIP("not the comma-locale run");
        // The C library and Qt must both see a comma; otherwise the "10,5" row would not test a
        // comma locale at all.
        QCOMPARE(QByteArray(std::localeconv()->decimal_point), QByteArray(","));
        QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
        // The numeric locale in effect must be the one LC_ALL names.
        QCOMPARE(QByteArray(std::setlocale(LC_NUMERIC, nullptr)), qgetenv("LC_ALL"));
    }

    void pastedInput_data()
    {
        QTest::addColumn<QString>("text1");
        QTest::addColumn<QString>("text2");
        QTest::addColumn<QString>("capacitor");  // empty: both warnings, nothing written
        QTest::addColumn<QString>("inductor");
        // Empty in both result columns marks a refused row.
        const QString refused;
        const QString ten = QStringLiteral("10");
        const QString fifty = QStringLiteral("50");
        const QChar nul(u'\0');

        // The baseline pair, 225.2 and .56; every accepted row whose leading numbers are still 10
        // and 50 expects it too.
        QTest::newRow("plain 10 and 50") << ten << fifty << "225.2"
                                         << ".56";

        // Huge pastes.
        QTest::newRow("1 MiB of digits") << QString(mebibyte, u'1') << fifty << refused << refused;
        // Letters end the number, however many follow, so only the leading 10 is read.
        QTest::newRow("10 then 1 MiB of letters") << ten + QString(mebibyte, u'x') << fifty << "225.2"
                                                  << ".56";
        // Zeros after the point leave 50 unchanged, so the baseline pair holds.
        QTest::newRow("50. then 1 MiB of zeros") << ten << "50." + QString(mebibyte, u'0') << "225.2"
                                                 << ".56";
        // Like the 400-digit rows below, a mebibyte of digits lies beyond the double range, so it
        // is refused.
        QTest::newRow("1 MiB of digits for impedance") << ten << QString(mebibyte, u'7') << refused << refused;

        // 400 digits: beyond the double range, or nearest double 10.
        QTest::newRow("400-digit integer") << "1" + QString(399, u'0') << fifty << refused << refused;
        QTest::newRow("400-digit impedance") << ten << "5" + QString(399, u'0') << refused << refused;
        // Four hundred nines after the point round to the nearest double, 10, so the row reads as
        // plain 10.
        QTest::newRow("9.999… with 400 digits reads 10") << "9." + QString(399, u'9') << fifty << "225.2"
                                                         << ".56";

        // No exponent: the number ends at the e.
        QTest::newRow("1e400") << "1e400" << fifty << refused << refused;
        QTest::newRow("1e400 impedance") << ten << "1e400" << refused << refused;
        // The e ends the number at 2, so the pair is the header's f = 2 line: 1126. and 2.81.
        QTest::newRow("2e400 reads 2") << "2e400" << fifty << "1126."
                                       << "2.81";

        // Control characters: only space and tab are blanks.
        QTest::newRow("NUL first") << QString(nul) + ten << fifty << refused << refused;
        // The NUL ends the number at 10; the 5 behind it is never read.
        QTest::newRow("NUL after") << ten + nul + "5" << fifty << "225.2"
                                   << ".56";
        QTest::newRow("NUL inside") << QString(u'1') + nul + u'0' << fifty << refused << refused;
        QTest::newRow("NUL alone for impedance") << ten << QString(nul) << refused << refused;
        QTest::newRow("newline first") << "\n10" << fifty << refused << refused;
        // CR and LF after the digits end the number like any other trailing character.
        QTest::newRow("CR LF after") << "10\r\n"
                                     << fifty << "225.2"
                                     << ".56";
        QTest::newRow("escape sequence first") << "\x1b[31m10" << fifty << refused << refused;
        QTest::newRow("DEL after") << "10\x7f" << fifty << "225.2"
                                   << ".56";
        // Tab is skipped as a leading blank, in both boxes.
        QTest::newRow("tab first is a blank") << "\t10"
                                              << "\t50"
                                              << "225.2"
                                              << ".56";
        // Vertical tab counts as space for C's isspace, yet is no blank here, so the input is
        // refused.
        QTest::newRow("vertical tab first") << "\v10" << fifty << refused << refused;
        QTest::newRow("next line U+0085 first") << fromUtf8("\u008510") << fifty << refused << refused;
        QTest::newRow("no-break space first") << fromUtf8("\u00a010") << fifty << refused << refused;

        // Emoji, surrogate pairs in the text box.
        QTest::newRow("emoji first") << fromUtf8("\U0001F600"
                                                 "10")
                                     << fifty << refused << refused;
        // Emoji after the digits, among them a skin-tone modifier pair in Text2, end the numbers
        // at 10 and 50.
        QTest::newRow("emoji after") << fromUtf8("10\U0001F600") << fromUtf8("50\U0001F44D\U0001F3FD") << "225.2"
                                     << ".56";
        QTest::newRow("emoji inside") << fromUtf8("1\U0001F6000") << fifty << refused << refused;
        // A leading lone high surrogate is refused, while a lone low surrogate after 10 (next row)
        // only ends the number.
        QTest::newRow("lone surrogate first") << QString(QChar(0xD800)) + ten << fifty << refused << refused;
        QTest::newRow("lone surrogate after") << ten + QChar(0xDC00) << fifty << "225.2"
                                              << ".56";

        // Right-to-left marks and overrides are not blanks.
        QTest::newRow("RLM first") << fromUtf8("\u200f10") << fifty << refused << refused;
        QTest::newRow("RLM after") << fromUtf8("10\u200f") << fromUtf8("50\u200f") << "225.2"
                                   << ".56";
        QTest::newRow("LRM inside") << fromUtf8("1\u200e0") << fifty << refused << refused;
        // The override character is not a blank, so whatever order the text displays in, it leads
        // the input and the input is refused.
        QTest::newRow("RLO first") << fromUtf8("\u202e01") << fifty << refused << refused;
        // Arabic-Indic digits are not read as digits, unlike the full-width ones below.
        QTest::newRow("Arabic-Indic digits") << fromUtf8("\u0661\u0660") << fifty << refused << refused;

        // Combining characters end the number.
        QTest::newRow("combining acute inside") << fromUtf8("1\u03010") << fifty << refused << refused;
        QTest::newRow("combining acute after") << fromUtf8("10\u0301") << fifty << "225.2"
                                               << ".56";
        QTest::newRow("combining acute first") << fromUtf8("\u030110") << fifty << refused << refused;
        QTest::newRow("enclosing circle on full-width 1") << fromUtf8("１\u20dd０") << fifty << refused << refused;

        // Full-width digits and point, ideographic space.
        QTest::newRow("full-width .5") << fromUtf8("．５") << fifty << refused << refused;
        QTest::newRow("full-width .5 impedance") << ten << fromUtf8("．５") << refused << refused;
        // The ideographic space counts as a leading blank, unlike the no-break space above, and
        // the full-width digits read as 10.
        QTest::newRow("ideographic space, full-width 10") << fromUtf8("　１０") << fifty << "225.2"
                                                          << ".56";
        QTest::newRow("ideographic spaces, full-width 50") << ten << fromUtf8("　　５０") << "225.2"
                                                           << ".56";
        // The full-width point acts as a decimal point: 10.5 gives 214.5 and .54, as worked out in
        // the header.
        QTest::newRow("full-width 10.5") << fromUtf8("１０．５") << fifty << "214.5"
                                         << ".54";

        // Units, points and signs.
        QTest::newRow("10MHz") << "10MHz" << fifty << "225.2"
                               << ".56";
        QTest::newRow("50Ω") << ten << fromUtf8("50Ω") << "225.2"
                             << ".56";
        QTest::newRow("point alone") << "." << fifty << refused << refused;
        QTest::newRow("point alone impedance") << ten << "." << refused << refused;
        QTest::newRow(".5") << ".5" << fifty << refused << refused;
        // A second point ends the number, so 1.2.3 reads 1.2: 1876.6 and 4.69 for frequency,
        // 9383.1 and .01 for impedance.
        QTest::newRow("1.2.3 reads 1.2") << "1.2.3" << fifty << "1876.6"
                                         << "4.69";
        QTest::newRow("1.2.3 impedance reads 1.2") << ten << "1.2.3"
                                                   << "9383.1"
                                                   << ".01";
        // Neither box takes a sign, so +5 is refused just like -5.
        QTest::newRow("-5") << "-5" << fifty << refused << refused;
        QTest::newRow("+5") << "+5" << fifty << refused << refused;
        QTest::newRow("-50 impedance") << ten << "-50" << refused << refused;
        QTest::newRow("+50 impedance") << ten << "+50" << refused << refused;
        // The comma ends the number in the comma-locale run too, which decimalSignOfThisRun
        // confirms is one.
        QTest::newRow("10,5 reads 10 in every locale") << "10,5" << fifty << "225.2"
                                                       << ".56";
    }
    void pastedInput()
    {
        QFETCH(QString, text1);
        QFETCH(QString, text2);
        QFETCH(QString, capacitor);
        QFETCH(QString, inductor);

        const QList<QLineEdit*> results = resultBoxes(*form);
        // The marker goes in before TextsBefore keeps the texts, so any later write to a box shows
        // as a change.
        for (QLineEdit* b : results) b->setText(untouched);
        const TextsBefore before(results);
        paste(1, text1);
        paste(2, text2);
        // The boxes hold exactly what was pasted, however long or odd.
        QCOMPARE(box(1)->text(), text1);
        QCOMPARE(box(2)->text(), text2);

        auto* command3 = commandButton(*form, 3);
        QVERIFY(command3);
        // A real mouse click; the closer answers the warning boxes that it brings up.
        QTest::mouseClick(command3, Qt::LeftButton);

        // For a refused row, boxes 3 and 4 must still hold the marker.
        QString shown3 = untouched;
        QString shown4 = untouched;
        if (capacitor.isEmpty()) {
            // A refused row shows both warnings, frequency first, even where only one input is
            // bad, e.g. 10 with "1e400" as impedance.
            QCOMPARE(closer.texts(), QStringList({frequencyWarning, impedanceWarning}));
        } else {
            // An accepted row shows no warning at all.
            QCOMPARE(closer.texts(), QStringList());
            shown3 = capacitor;
            shown4 = inductor;
        }
        QCOMPARE(box(3)->text(), shown3);
        QCOMPARE(box(4)->text(), shown4);
        // Only boxes 3 and 4 may change; a write to any other result box fails the case and names
        // that box.
        QCOMPARE(before.changedOutside({box(3), box(4)}), QStringList());
        // The click must leave both input texts exactly as pasted.
        QCOMPARE(box(1)->text(), text1);
        QCOMPARE(box(2)->text(), text2);
        // No input, however odd, closes or hides the window.
        QVERIFY(form->isVisible());
    }
};

// QTEST_MAIN builds the QApplication that the widgets and the clipboard need.
QTEST_MAIN(BadInputTest)
#include "tst_bad_input.moc"
