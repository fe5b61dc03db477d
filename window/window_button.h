// The window's push button, the quit button and every design button: it is
// pressed by Return and Enter as by Space, and draws with the one palette
// object kept for its colours.
#pragma once

#include <QPushButton>

namespace tesmar {

// One palette object for all the buttons that show the same colours. The
// style keeps each button face it draws in its pixmap cache, under the size,
// the state and the identity of the palette; every widget holds a palette
// object of its own, so without this no two buttons would share a face.
// Copies of a QPalette share its data and its cacheKey(), so a copy is
// returned: the list may grow while a caller still holds what it got.
QPalette sharedButtonPalette(const QPalette& palette);

// Return and Enter, with no modifier but the keypad's, press a focused
// button, as Space does: once per press, a held key repeating nothing.
// QPushButton acts on them only as an auto-default or default button, which
// some styles draw with a wider frame, and which presses on Ctrl+Return as
// well; so the button is neither. Only the button takes them: Enter in a
// text box still presses nothing. It fills its background and draws itself
// as QPushButton does, with the shared palette object of its colours.
class WindowButton : public QPushButton {
public:
    explicit WindowButton(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tesmar
