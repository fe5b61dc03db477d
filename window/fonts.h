// The window's fonts: the family they are written for, resolved once to an
// installed face or one of its substitutes, at whole pixel sizes.
#pragma once

#include "sections/controls.h"

class QFont;

namespace tesmar {

// The font of the window, which every control without a font of its own
// shows: the written family where it is installed, else the first installed
// of its substitutes, 12 px. The family is resolved once, on first use,
// which also installs the substitutes with Qt.
QFont windowFont();

// A control's own font: `parentFont` in the resolved family at the entry's
// size, in whole pixels (points × 4 ÷ 3), and weight.
QFont controlFont(const FontSpec& entry, const QFont& parentFont);

}  // namespace tesmar
