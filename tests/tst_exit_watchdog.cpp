// The watchdog that ends the program when tearing the toolkit down hangs. Each
// case runs in a child process, whose end is what the watchdog decides.
#include "app/exit_watchdog.h"

#include <QtTest>

#include <chrono>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono;

class TestExitWatchdog : public QObject {
    Q_OBJECT
private slots:
    void endsTheProcessOnlyWhenTeardownOverruns_data();
    void endsTheProcessOnlyWhenTeardownOverruns();
};

void TestExitWatchdog::endsTheProcessOnlyWhenTeardownOverruns_data()
{
    QTest::addColumn<int>("teardownMs");  // how long the destructors take
    QTest::addColumn<int>("expectedStatus");

    // The event loop hands the watchdog status 3; a child whose teardown
    // finishes goes on to end with status 9.
    QTest::newRow("prompt teardown finishes") << 20 << 9;
    QTest::newRow("hung teardown is cut at the grace period") << 60'000 << 3;
}

void TestExitWatchdog::endsTheProcessOnlyWhenTeardownOverruns()
{
    QFETCH(int, teardownMs);
    QFETCH(int, expectedStatus);
    constexpr milliseconds grace{300};

    const auto started = steady_clock::now();
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        {
            tesmar::ExitWatchdog watchdog(grace);
            watchdog.arm(3);
            std::this_thread::sleep_for(milliseconds(teardownMs));
        }
        _exit(9);
    }

    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    const auto took = duration_cast<milliseconds>(steady_clock::now() - started);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), expectedStatus);
    if (expectedStatus == 3)
        QVERIFY2(took >= grace && took < seconds(10), qPrintable(QString::number(took.count()) + " ms"));
}

QTEST_APPLESS_MAIN(TestExitWatchdog)
#include "tst_exit_watchdog.moc"
