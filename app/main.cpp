#include "exit_watchdog.h"
#include "window/form1_window.h"
#include "window/picture_control.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    tesmar::ExitWatchdog watchdog;
    QApplication app(argc, argv);
    // Lets desktop shells match the window to the installed .desktop file and its icon.
    QApplication::setDesktopFileName(QStringLiteral("io.github.tesmar.Tesmar"));
    app.setWindowIcon(
        QIcon(QPixmap::fromImage(tesmar::readBuiltInImage(QStringLiteral(":/io.github.tesmar.Tesmar.png"), "png"))));
    tesmar::Form1Window window;
    window.show();
    const int status = watchdog.arm(app.exec());
    // Off the screen now, whatever tearing the toolkit down takes.
    window.hide();
    QGuiApplication::sync();
    return status;
}
