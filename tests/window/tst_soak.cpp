// A long session through the real window: 100 000 Clicks cycling every
// section button with valid and invalid inputs, each warning box closed as
// soon as it shows. Every Click must give what the same button and inputs
// gave the first time, an invalid one its two warnings and no written box;
// the resident memory must stay flat after a warm-up, and the run must end
// with nothing leaked (LeakSanitizer checks that in the sanitizer build).
// TESMAR_SOAK_CLICKS sets another number of Clicks.
#include "form_fixture.h"
#include "sections/sections.h"
#include "warning_closer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

using namespace tesmar;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool addressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool addressSanitizer = true;
#else
constexpr bool addressSanitizer = false;
#endif
#else
constexpr bool addressSanitizer = false;
#endif

long residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

struct Input {
    QString text1;
    QString text2;
    bool valid;
};

struct Button {
    QPushButton* widget;
    const SectionDesign* design;
    std::vector<QLineEdit*> boxes;       // the design's boxes, in row order
    std::set<const QLineEdit*> written;  // the same boxes, to look up
};

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

    WarningCloser closer;

private slots:
    void initTestCase() { closer.install(); }
    void cleanupTestCase() { closer.uninstall(); }

    void clicksKeepTextsAndMemory()
    {
        const int clicks = qEnvironmentVariableIsSet("TESMAR_SOAK_CLICKS")
                               ? qEnvironmentVariableIntValue("TESMAR_SOAK_CLICKS")
                               : 100000;
        std::unique_ptr<Form1> form;
        QVERIFY(showNewForm1(form));

        QLineEdit* text1 = textBox(*form, 1);
        QLineEdit* text2 = textBox(*form, 2);
        const QList<QLineEdit*> results = resultBoxes(*form);
        std::vector<Button> buttons;
        for (const Section* section : allSections)
            for (const SectionButton& button : section->buttons) {
                auto* widget = commandButton(*form, button.control.number);
                QVERIFY(widget);
                Button entry{widget, &button.design, {}, {}};
                for (const DesignRow& row : button.design.rows) {
                    auto* box = textBox(*form, row.box);
                    QVERIFY(box);
                    QVERIFY(results.contains(box));
                    entry.boxes.push_back(box);
                    entry.written.insert(box);
                }
                buttons.push_back(std::move(entry));
            }
        QVERIFY(!buttons.empty());

        const std::vector<Input> inputs = {
            {QStringLiteral("10"), QStringLiteral("50"), true},
            {QStringLiteral("1"), QStringLiteral("50"), false},
            {QStringLiteral("１０．５"), QStringLiteral("　７５Ω"), true},
            {QStringLiteral("abc"), QString(), false},
            {QStringLiteral("1.0000001"), QStringLiteral("2"), true},
            {QStringLiteral("10"), QStringLiteral("-50"), false},
            {QStringLiteral("1000000"), QStringLiteral("600"), true},
            {QStringLiteral("1") + QString(400, u'0'), QStringLiteral("50"), false},
        };

        // What each button showed for each valid input the first time.
        std::map<std::pair<std::size_t, std::size_t>, QStringList> firstShown;
        const int warmUp = qMin(clicks / 10, 10000);
        long residentAfterWarmUp = 0;
        QElapsedTimer timer;
        timer.start();

        for (int i = 0; i < clicks; ++i) {
            if (i == warmUp) {
                QCoreApplication::processEvents();
                residentAfterWarmUp = residentBytes();
            }
            const std::size_t b = std::size_t(i) % buttons.size();
            const std::size_t n = (std::size_t(i) / buttons.size()) % inputs.size();
            const Input& input = inputs[n];
            if (text1->text() != input.text1) text1->setText(input.text1);
            if (text2->text() != input.text2) text2->setText(input.text2);
            if (i % 256 == 0) QCoreApplication::processEvents();
            // The first time, mark the boxes so that the Click must write each one.
            const bool firstTime = input.valid && !firstShown.count({b, n});
            if (firstTime)
                for (QLineEdit* box : buttons[b].boxes) box->setText(QStringLiteral("unwritten"));

            const TextsBefore before(results);
            closer.seen.clear();
            buttons[b].widget->click();

            if (!input.valid) {
                const QStringList warnings = {qstr(buttons[b].design->frequencyWarning),
                                              qstr(buttons[b].design->impedanceWarning)};
                if (closer.texts() != warnings || !before.changedOutside().isEmpty())
                    QFAIL(qPrintable(QStringLiteral("Click %1 (%2): invalid input did not give just the two warnings")
                                         .arg(i)
                                         .arg(buttons[b].widget->objectName())));
                continue;
            }
            if (!closer.seen.isEmpty())
                QFAIL(qPrintable(
                    QStringLiteral("Click %1: warning for valid input: %2").arg(i).arg(closer.texts().join('|'))));
            // Only the design's own boxes may change, and to what they showed before.
            QStringList shown;
            for (const QLineEdit* box : buttons[b].boxes) shown << box->text();
            if (firstTime && shown.contains(QStringLiteral("unwritten")))
                QFAIL(qPrintable(
                    QStringLiteral("Click %1 (%2) left a box unwritten").arg(i).arg(buttons[b].widget->objectName())));
            const auto [first, inserted] = firstShown.try_emplace({b, n}, shown);
            if (!inserted && first->second != shown)
                QFAIL(qPrintable(QStringLiteral("Click %1 (%2): shows %3, first showed %4")
                                     .arg(i)
                                     .arg(buttons[b].widget->objectName(), shown.join(' '), first->second.join(' '))));
            const QStringList changed = before.changedOutside(buttons[b].written);
            if (!changed.isEmpty())
                QFAIL(qPrintable(QStringLiteral("Click %1: %2 changed").arg(i).arg(changed.join(' '))));
        }
        QCoreApplication::processEvents();
        const long residentAtEnd = residentBytes();
        const double seconds = double(timer.elapsed()) / 1000.0;
        qInfo("%d Clicks over %zu buttons in %.1f s; resident after warm-up %.2f MiB, at end %.2f MiB",
              clicks,
              buttons.size(),
              seconds,
              double(residentAfterWarmUp) / mebi,
              double(residentAtEnd) / mebi);

        // Every button met every valid input.
        const auto validInputs =
            std::size_t(std::count_if(inputs.begin(), inputs.end(), [](const Input& in) { return in.valid; }));
        if (std::size_t(clicks) >= buttons.size() * inputs.size())
            QCOMPARE(firstShown.size(), buttons.size() * validInputs);
        if (addressSanitizer) {
            // AddressSanitizer keeps freed memory in quarantine on purpose, so
            // the resident size says nothing here; LeakSanitizer checks at exit.
            qInfo("resident memory not judged under AddressSanitizer");
        } else {
            QVERIFY2(residentAtEnd - residentAfterWarmUp < 1024 * 1024,
                     qPrintable(QStringLiteral("resident memory grew by %1 KiB")
                                    .arg((residentAtEnd - residentAfterWarmUp) / 1024)));
        }
        form.reset();
        QCoreApplication::processEvents();
    }

private:
    static constexpr double mebi = 1024.0 * 1024.0;
};

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
