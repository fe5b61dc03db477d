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
    // The watchdog arms itself where tearing the toolkit down can hang: Qt
    // 6.4's Wayland platform (6.4.2 in Debian 12) now and then deadlocks in
    // QWaylandDisplay's destructor. It can go once the Qt in Debian no longer
    // does.
    watchdog.arm(QGuiApplication::platformName().toStdString(), status);
    // Off the screen now, whatever tearing the toolkit down takes: where it
    // hangs, the request that destroys the window would otherwise wait,
    // unsent, until the watchdog ends the process, and the window would stay
    // on the screen until then.
    window.hide();
    QGuiApplication::sync();
    return status;
}
