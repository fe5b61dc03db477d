// Qt's own texts in Japanese, as the rest of the window is in every locale:
// the result boxes' context menu, the warning boxes' button.
#pragma once

class QCoreApplication;

namespace tesmar {

// Installs Qt's Japanese translation (qtbase_ja.qm, Debian's
// qt6-translations-l10n) from Qt's translations folder; false, and Qt's
// texts stay as they are, where it is not installed.
bool installQtJapanese(QCoreApplication& app);

}  // namespace tesmar
