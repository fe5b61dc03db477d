// Result boxes that always show their whole text.
#pragma once

class QLineEdit;

namespace tesmar {

// The smallest pixel size a box draws its text at to keep it whole.
inline constexpr int smallestWholeTextPixelSize = 8;

// From now on, whenever the box's text changes (written by a Click, typed or
// pasted), the box draws it at its present font size where it fits there,
// else at the largest whole pixel size that fits, but not below
// smallestWholeTextPixelSize. Where even that is too small, the box draws it
// at that size and its tooltip holds the whole text.
void keepTextWhole(QLineEdit* box);

}  // namespace tesmar
