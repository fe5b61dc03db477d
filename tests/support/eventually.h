// Checks of a condition that comes true once Qt has processed some events:
// QTRY_VERIFY and QTRY_COMPARE without their macros, whose Qt 6.8 versions
// convert a std::chrono count to int in the test's own code (-Wconversion).
#pragma once

#include <QTest>

// Processes events for up to five seconds until `condition` holds, then checks it.
#define TRY_VERIFY(condition)                                                                                          \
    do {                                                                                                               \
        static_cast<void>(QTest::qWaitFor([&] { return bool(condition); }));                                           \
        QVERIFY(condition);                                                                                            \
    } while (false)

// Processes events for up to five seconds until `actual` equals `expected`, then compares them.
#define TRY_COMPARE(actual, expected)                                                                                  \
    do {                                                                                                               \
        static_cast<void>(QTest::qWaitFor([&] { return (actual) == (expected); }));                                    \
        QCOMPARE(actual, expected);                                                                                    \
    } while (false)
