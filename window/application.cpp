#include "application.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace tesmar {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // Named by its file, not by the locale: the window is Japanese in any.
    auto* translator = new QTranslator(this);
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !installTranslator(translator))
        delete translator;
    // Lets desktop shells match the window to the installed .desktop file and its icon.
    setDesktopFileName(QStringLiteral("io.github.tesmar.Tesmar"));
}

}  // namespace tesmar
