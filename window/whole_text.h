// Result boxes that always show their whole text, and whose tooltip follows
// what they show.
#pragma once

#include "core/design_types.h"

#include <QObject>
#include <QString>

#include <vector>

class QLineEdit;

namespace tesmar {

// The smallest pixel size a box draws its text at to keep it whole.
inline constexpr int smallestWholeTextPixelSize = 8;

// The one event filter of every result box, for all of them (no connection
// per box). Before a box paints, and when Qt asks for its tooltip, it fits
// the box to its text: the box draws its text at its own font size where it
// fits there, else at the largest whole pixel size that fits, but not below
// smallestWholeTextPixelSize (at that size where even it is too small).
// Then, from the fitted box, it brings the box's tooltip, and so its
// accessible description, up to date (valueTooltipText), any line of it
// longer than a few hundred characters elided in the middle. A box whose
// text and width are those of its last fit costs one comparison.
class ResultBoxFilter : public QObject {
public:
    explicit ResultBoxFilter(QObject* parent);
    // The box's present font size is its own.
    void add(QLineEdit* box, ElementKind kind);
    // Fits the box and brings its tooltip up to date, as before a paint.
    void refresh(QLineEdit& box);
    // The same once a Click has written the box: its value may be new where
    // its text is not.
    void refreshWritten(QLineEdit& box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Box {
        const QLineEdit* box;
        int ownPixelSize;
        ElementKind kind;
        // The last fit: its text, its room, and the size it chose.
        QString text;
        int room = -1;
        int pixelSize = 0;
    };
    std::vector<Box> boxes_;
};

// Whether the box, in its present font, shows all of its text and the
// caret's room after it.
bool showsWholeText(const QLineEdit& box);

// The tooltip's lines, each longer than tooltipLineLength characters cut to
// that length: its start and its end around an ellipsis.
inline constexpr qsizetype tooltipLineLength = 300;
QString elidedTooltip(const QString& tip);

}  // namespace tesmar
