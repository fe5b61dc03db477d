// A section's design button: its Click, its response as its tooltip and,
// for a screen reader, as its accessible description, and its context menu
// (the right button, the menu key or Shift+F10).
#pragma once

#include "window_button.h"

#include <QObject>

namespace tesmar {

class DesignMenu;
class FormPort;
struct Section;
struct SectionButton;

class DesignButton : public WindowButton {
    Q_OBJECT

public:
    // Reads the inputs through `inputs` whenever its tooltip, description or
    // menu is asked for.
    DesignButton(const Section& section, const SectionButton& button, const FormPort& inputs, QWidget* parent);

    const Section& section() const { return section_; }
    const SectionButton& design() const { return button_; }

    // The response in words at the inputs of the moment.
    QString responseDescription() const;

    // Opens the menu at a point of the screen; made the first time.
    void openMenu(const QPoint& at);
    // The menu as it last opened; null until it first opens.
    DesignMenu* menu() const { return menu_; }

    // Shows the tooltip at the button, as a resting pointer would.
    void showTooltip();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    const Section& section_;
    const SectionButton& button_;
    const FormPort& inputs_;
    DesignMenu* menu_ = nullptr;
};

}  // namespace tesmar
