// A result box: a text box a Click writes, that always shows its whole text
// and whose tooltip (and so its accessible description) follows what it
// shows.
#pragma once

#include "filled_controls.h"
#include "value_tooltip.h"

#include <QLineEdit>

#include <optional>
#include <string_view>

namespace tesmar {

class ResultBoxEdit : public Filled<QLineEdit> {
public:
    // The box TextN of an element of that kind.
    ResultBoxEdit(ElementKind kind, int number, QWidget* parent);

    // Written by a Click: the text its pattern shows, the cursor at its start
    // (the leading digits, not a scrolled tail), and what wrote it. Fitted
    // and its tooltip brought up to date at once.
    void writeClick(std::string_view text, const ClickWrite& click);

    // The Click that wrote the text the box holds; null before any Click and
    // once the box is typed over.
    const ClickWrite* click() const;

    // Fits the box to its text and brings its tooltip up to date, as before
    // a paint. A box whose text and width are those of its last fit costs one
    // comparison.
    void refresh();

    // Shows the tooltip at the box, as a resting pointer would.
    void showTooltip();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // What the tooltip says; with the lines on building the element (its
    // parts or winding, its stress) where a Click wrote the box.
    QString tooltipText(bool withBuildLines) const;

    ElementKind kind_;
    int number_;
    // The box's own font size, taken at its first fit.
    int ownPixelSize_ = 0;
    // The last fit: its text, its room, the size it chose, and whether a
    // screen reader listened.
    QString fitText_;
    int fitRoom_ = -1;
    int fitPixelSize_ = 0;
    bool fitWithBuildLines_ = false;
    // The text the last Click wrote, and that Click.
    QString clickText_;
    std::optional<ClickWrite> click_;
};

}  // namespace tesmar
