// The rules that keep a result box's text whole: the room QLineEdit gives
// its text, whether a text fits it, the size it fits at; and the tooltip's
// long lines cut short.
#pragma once

#include <QFont>
#include <QString>

class QLineEdit;

namespace tesmar {

// The smallest pixel size a box draws its text at to keep it whole.
inline constexpr int smallestWholeTextPixelSize = 8;

// The width QLineEdit gives the box's text: its contents rectangle less the
// text margins.
int textRoom(const QLineEdit& box);

// The pixel size a box of its own size `own` draws text at within `room`:
// its own size where the text fits there, else the largest whole pixel size
// that fits, but not below smallestWholeTextPixelSize (at that size where
// even it is too small).
int fittedPixelSize(QFont font, const QString& text, int own, int room);

// Whether the box, in its present font, shows all of its text and the
// caret's room after it.
bool showsWholeText(const QLineEdit& box);

// The tooltip's lines, each longer than tooltipLineLength characters cut to
// that length: its start and its end around an ellipsis.
inline constexpr qsizetype tooltipLineLength = 300;
QString elidedTooltip(const QString& tip);

}  // namespace tesmar
