// Ctrl+F1 shows the focused control's tooltip, as in GTK programs, for a
// user without a pointer. It shows on the release of F1: a tooltip hides at
// any key but a modifier, the release of F1 too.
#pragma once

#include <QKeyEvent>

namespace tesmar {

inline bool isShowTooltipPress(const QKeyEvent& event)
{
    return event.key() == Qt::Key_F1 && (event.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

inline bool isShowTooltipRelease(const QKeyEvent& event) { return isShowTooltipPress(event) && !event.isAutoRepeat(); }

}  // namespace tesmar
