// Result boxes that always show their whole text.
#pragma once

#include <QObject>

#include <utility>
#include <vector>

class QLineEdit;

namespace tesmar {

// The smallest pixel size a box draws its text at to keep it whole.
inline constexpr int smallestWholeTextPixelSize = 8;

// Keeps the text of each added box whole: a box draws its text at its own
// font size where it fits there, else at the largest whole pixel size that
// fits, but not below smallestWholeTextPixelSize (at that size where even it
// is too small). One event filter for all the boxes, no connection per box:
// a box is fitted when a Click writes it (fit()) and before it paints, so
// whatever is typed or pasted is fitted before it shows.
class WholeText : public QObject {
public:
    explicit WholeText(QObject* parent);
    // The box's present font size is its own.
    void add(QLineEdit* box);
    void fit(QLineEdit& box) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<std::pair<const QLineEdit*, int>> ownPixelSizes_;
};

// Whether the box, in its present font, shows all of its text and the
// caret's room after it.
bool showsWholeText(const QLineEdit& box);

}  // namespace tesmar
