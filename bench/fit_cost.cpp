// What a long text costs a text box: the process's CPU time per keystroke
// typed at the end of it, and its share of a core while the box rests with
// its caret blinking. For an input box and a result box holding the same
// text, under the platform and the accessibility of the environment:
//
//   fit_cost keys BOX KIB [KEYSTROKES]   CPU ms per keystroke
//   fit_cost rest BOX KIB [SECONDS]      CPU % while the caret blinks
//
// BOX is the box's number (1 and 2 are the inputs), KIB the text's length in
// KiB of digits.
#include "window/control_builder.h"
#include "window/form1.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

using namespace tesmar;

namespace {

double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Counts the box's paints.
class PaintCount : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Runs the event loop until the box has painted once more, then a little
// longer for whatever the paint set going (accessibility events).
bool waitForPaint(const PaintCount& count)
{
    const int before = count.paints;
    QElapsedTimer waited;
    waited.start();
    while (count.paints == before) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (waited.elapsed() > 600000) return false;
    }
    QTest::qWait(100);
    return true;
}

int usage()
{
    std::fputs("usage: fit_cost keys|rest BOX KIB [KEYSTROKES|SECONDS]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) return usage();
    const std::string mode = argv[1];
    const int boxNumber = std::atoi(argv[2]);
    const int kib = std::atoi(argv[3]);
    const int amount = argc > 4 ? std::atoi(argv[4]) : (mode == "keys" ? 5 : 10);
    if ((mode != "keys" && mode != "rest") || kib < 0 || amount <= 0) return usage();

    QApplication app(argc, argv);
    // No blink while keystrokes are timed: only the typing is counted.
    if (mode == "keys") QGuiApplication::styleHints()->setCursorFlashTime(0);
    Form1 form;
    auto* box = qobject_cast<QLineEdit*>(form.control(ControlKind::Text, boxNumber));
    if (!box) return usage();
    PaintCount count;
    box->installEventFilter(&count);
    form.show();
    // Where no window manager activates it (a bare Xvfb).
    if (QTest::qWaitForWindowExposed(&form)) form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) {
        std::fputs("the window never became active\n", stderr);
        return 1;
    }
    QString text(kib * 1024, QLatin1Char('0'));
    for (qsizetype i = 0; i < text.size(); ++i) text[i] = QLatin1Char(char('0' + i % 10));
    box->setFocus();
    box->setText(text);
    box->end(false);
    if (!waitForPaint(count)) return 1;
    QTest::qWait(500);

    std::printf("%s Text%d, %d KiB, platform %s, accessibility %s, font %d px\n",
                mode.c_str(),
                boxNumber,
                kib,
                qPrintable(QGuiApplication::platformName()),
                QAccessible::isActive() ? "active" : "inactive",
                box->font().pixelSize());
    if (mode == "keys") {
        std::vector<double> ms;
        for (int i = 0; i < amount; ++i) {
            const double start = cpuSeconds();
            QTest::keyClick(box, Qt::Key_1);
            if (!waitForPaint(count)) return 1;
            ms.push_back((cpuSeconds() - start) * 1e3);
            std::printf("  keystroke %d: %.1f ms CPU\n", i + 1, ms.back());
        }
        std::sort(ms.begin(), ms.end());
        std::printf("median %.1f ms CPU per keystroke over %d\n", ms[ms.size() / 2], amount);
    } else {
        const int paints = count.paints;
        QElapsedTimer wall;
        const double start = cpuSeconds();
        wall.start();
        QTest::qWait(amount * 1000);
        const double cpu = cpuSeconds() - start;
        std::printf("%.2f %% of a core over %.1f s, %d paints\n",
                    100.0 * cpu / (double(wall.nsecsElapsed()) / 1e9),
                    double(wall.nsecsElapsed()) / 1e9,
                    count.paints - paints);
    }
    std::fflush(stdout);
    return 0;
}
