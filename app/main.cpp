#include "exit_watchdog.h"
#include "window/form1_window.h"
#include "window/application.h"
#include "window/picture_control.h"

#include <QIcon>

int main(int argc, char* argv[])
{
    tesmar::ExitWatchdog watchdog;
    tesmar::Application app(argc, argv);
    app.setWindowIcon(
        QIcon(QPixmap::fromImage(tesmar::readBuiltInImage(QStringLiteral(":/io.github.tesmar.Tesmar.png"), "png"))));
    tesmar::Form1Window window;
    window.show();
    const int status = app.exec();
    // On a Wayland platform only, where tearing the toolkit down can hang
    // (Qt 6.4.2, Debian 12's, now and then deadlocks in QWaylandDisplay's
    // destructor): from here on, the process ends with this status at the
    // latest after the watchdog's grace period.
    watchdog.arm(QGuiApplication::platformName().toStdString(), status);
    // Off the screen now, whatever tearing the toolkit down takes: where it
    // hangs, the request that destroys the window would otherwise wait,
    // unsent, until the watchdog ends the process, and the window would stay
    // on the screen until then.
    window.hide();
    QGuiApplication::sync();
    return status;
}
