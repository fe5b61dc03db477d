// A stand-in for a screen reader on the accessibility bus: it registers for
// the object, focus and window events, as a screen reader does, so that
// applications send them, and receives them until it is ended. Every five
// seconds it prints how many it has received, when that has changed.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusReply>

#include <QTimer>

#include <cstdio>
#include <utility>

namespace {

// Counts every D-Bus signal delivered to its slot; only the number matters, so the message itself
// is ignored.
class Counter : public QObject {
    Q_OBJECT
public:
    long received = 0;
public slots:
    void event(const QDBusMessage&) { ++received; }
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QDBusInterface launcher(QStringLiteral("org.a11y.Bus"),
                            QStringLiteral("/org/a11y/bus"),
                            QStringLiteral("org.a11y.Bus"),
                            QDBusConnection::sessionBus());
    // The launcher on the session bus hands out the address of the separate accessibility bus;
    // without that address nothing can be listened to, so the program stops with status 1.
    const QDBusReply<QString> address = launcher.call(QStringLiteral("GetAddress"));
    if (!address.isValid()) {
        std::fputs("no accessibility bus\n", stderr);
        return 1;
    }
    // A connection named a11y to the accessibility bus, where the events arrive as signals.
    QDBusConnection bus = QDBusConnection::connectToBus(address.value(), QStringLiteral("a11y"));
    Counter counter;
    const std::pair<const char*, const char*> signalsHeard[] = {{"Object", "TextChanged"},
                                                                {"Object", "PropertyChange"},
                                                                {"Object", "TextCaretMoved"},
                                                                {"Object", "StateChanged"},
                                                                {"Focus", "Focus"},
                                                                {"Window", "Activate"}};
    // Empty service and path match any sender and object; each pair becomes an interface and a
    // signal name, e.g. Object and TextChanged give the TextChanged signal of
    // org.a11y.atspi.Event.Object. A failed match is reported, and the remaining pairs are still
    // tried.
    for (auto [kind, name] : signalsHeard)
        if (!bus.connect(QString(),
                         QString(),
                         QStringLiteral("org.a11y.atspi.Event.") + QLatin1String(kind),
                         QLatin1String(name),
                         &counter,
                         SLOT(event(QDBusMessage))))
            std::fprintf(stderr, "cannot listen to %s %s\n", kind, name);
    QDBusInterface registry(QStringLiteral("org.a11y.atspi.Registry"),
                            QStringLiteral("/org/a11y/atspi/registry"),
                            QStringLiteral("org.a11y.atspi.Registry"),
                            bus);
    // Matching the signals does not make applications send them; each class is registered under
    // its prefix, and any error here ends the program with status 1.
    for (const char* event : {"object:", "focus:", "window:"}) {
        const QDBusMessage reply = registry.call(QStringLiteral("RegisterEvent"), QString::fromLatin1(event));
        if (reply.type() == QDBusMessage::ErrorMessage) {
            std::fprintf(stderr, "RegisterEvent %s: %s\n", event, qPrintable(reply.errorMessage()));
            return 1;
        }
    }
    std::fputs("listening\n", stdout);
    std::fflush(stdout);
    // Holds the last count written; the timer's lambda captures it and counter by reference, and
    // both live until exec returns.
    long printed = 0;
    QTimer report;
    QObject::connect(&report, &QTimer::timeout, [&] {
        // Nothing is printed while the count stays the same, e.g. while it is still 0 before any
        // event arrives.
        if (counter.received == printed) return;
        printed = counter.received;
        std::printf("%ld accessibility events received\n", printed);
        std::fflush(stdout);
    });
    report.start(5000);
    return app.exec();
}

#include "a11y_listener.moc"
