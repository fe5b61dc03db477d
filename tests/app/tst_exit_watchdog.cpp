// The watchdog that ends the program when tearing the toolkit down hangs. Each
// case runs in a child process, whose end is what the watchdog decides.
#include "app/exit_watchdog.h"

#include <QtTest>

#include <chrono>
#include <string_view>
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
    QTest::addColumn<QByteArray>("platform");  // the Qt platform arm() is told
    QTest::addColumn<int>("arms");             // how often arm() is called: 3, then 4
    QTest::addColumn<int>("teardownMs");       // how long the destructors take
    QTest::addColumn<int>("expectedStatus");

    // The event loop hands the watchdog status 3; a child whose teardown
    // finishes goes on to end with status 9.
    QTest::newRow("prompt teardown finishes") << QByteArray("wayland") << 1 << 20 << 9;
    QTest::newRow("hung teardown is cut at the grace period") << QByteArray("wayland") << 1 << 60'000 << 3;
    QTest::newRow("never armed, teardown finishes") << QByteArray("wayland") << 0 << 20 << 9;
    // A second arm() neither ends the program nor changes the first countdown.
    QTest::newRow("armed twice, prompt teardown finishes") << QByteArray("wayland") << 2 << 20 << 9;
    QTest::newRow("armed twice, hung teardown ends with the first status") << QByteArray("wayland") << 2 << 60'000 << 3;
    // Every Wayland platform of Qt counts; any other leaves it unarmed, so
    // a slow teardown (a second, past the grace period) runs to its end.
    QTest::newRow("wayland-egl, hung teardown is cut") << QByteArray("wayland-egl") << 1 << 60'000 << 3;
    QTest::newRow("xcb, slow teardown finishes") << QByteArray("xcb") << 1 << 1000 << 9;
    QTest::newRow("offscreen, slow teardown finishes") << QByteArray("offscreen") << 1 << 1000 << 9;
    QTest::newRow("no platform name, slow teardown finishes") << QByteArray() << 1 << 1000 << 9;
}

void TestExitWatchdog::endsTheProcessOnlyWhenTeardownOverruns()
{
    QFETCH(QByteArray, platform);
    QFETCH(int, arms);
    QFETCH(int, teardownMs);
    QFETCH(int, expectedStatus);
    constexpr milliseconds grace{300};

    const auto started = steady_clock::now();
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        {
            tesmar::ExitWatchdog watchdog(grace);
            const std::string_view name(platform.constData(), std::size_t(platform.size()));
            for (int status = 3; status < 3 + arms; ++status) watchdog.arm(name, status);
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
    else QVERIFY2(took >= milliseconds(teardownMs), qPrintable(QString::number(took.count()) + " ms"));
}

QTEST_APPLESS_MAIN(TestExitWatchdog)
#include "tst_exit_watchdog.moc"
