// The program's QApplication: Qt's own texts in Japanese, as the rest of the
// window is in every locale (the result boxes' context menu, the warning
// boxes' button), and the name of its .desktop file.
#pragma once

#include <QApplication>

namespace tesmar {

class Application : public QApplication {
public:
    // Installs Qt's Japanese translation (qtbase_ja.qm, Debian's
    // qt6-translations-l10n) from Qt's translations folder where it is
    // installed; else Qt's texts stay as they are.
    Application(int& argc, char** argv);
};

}  // namespace tesmar
