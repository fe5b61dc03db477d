/*
 * Starts the Qt application, installs font substitutes, then shows Form1 until it quits.
 */
#include "control_builder.h"
#include "form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tesmar::installFontSubstitutes();
    tesmar::Form1 form;
    form.show();
    return app.exec();
}
