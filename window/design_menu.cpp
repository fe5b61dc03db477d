#include "design_menu.h"

#include "core/inputs.h"
#include "form1.h"
#include "qt_text.h"
#include "filter/design_export.h"
#include "sections/sections.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QWidgetAction>

namespace tesmar {

DesignMenus::DesignMenus(Form1& form) : QObject(&form), form_(form) { form.installEventFilter(this); }

bool DesignMenus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu || watched != &form_) return false;
    auto* request = static_cast<QContextMenuEvent*>(event);
    // The menu key asks for the focused control's menu, the right button for
    // the one under the pointer.
    const QWidget* target =
        request->reason() == QContextMenuEvent::Keyboard ? QApplication::focusWidget() : form_.childAt(request->pos());
    if (!target) return false;
    for (const Section* section : allSections)
        for (const SectionButton& button : section->buttons)
            if (form_.control(ControlKind::Command, button.button.number) == target) {
                open(*section, button, request->globalPos());
                request->accept();
                return true;
            }
    return false;
}

void DesignMenus::open(const Section& section, const SectionButton& button, const QPoint& at)
{
    const Inputs inputs = readInputs(form_);
    const double frequency = inputs.passFrequency, impedance = inputs.impedance;
    const std::vector<std::string_view> refused = refusedInputWarnings(button.design, inputs);
    const bool valid = refused.empty();

    if (!menu_) {
        menu_ = new QMenu(&form_);
        menu_->setFont(form_.font());
    }
    menu_->clear();
    const QStyle* style = menu_->style();
    // Why, in the warnings' words and the menu's own text colour: a line to
    // read, not an item to choose.
    for (std::string_view warning : refused) {
        auto* line = new QWidgetAction(menu_);
        auto* label = new QLabel(qstr(warning));
        label->setContentsMargins(style->pixelMetric(QStyle::PM_MenuHMargin) + 24, 3, 8, 3);
        // Disabled, as nothing to choose, but drawn in the enabled colour.
        QPalette palette = label->palette();
        palette.setColor(QPalette::Disabled,
                         QPalette::WindowText,
                         palette.color(QPalette::Active, QPalette::WindowText));
        label->setPalette(palette);
        line->setDefaultWidget(label);
        line->setText(label->text());
        line->setEnabled(false);
        menu_->addAction(line);
    }
    if (!valid) menu_->addSeparator();
    const auto item = [this](const char* caption, const std::string& text) {
        QAction* action = menu_->addAction(QString::fromUtf8(caption));
        action->setEnabled(!text.empty());
        connect(action, &QAction::triggered, this, [copied = qstr(text)] {
            QGuiApplication::clipboard()->setText(copied);
        });
    };
    const auto netlist = [&](NetlistParts parts) {
        return valid ? spiceNetlist(section, button, frequency, impedance, parts) : std::string();
    };
    item("SPICE ネットリストをコピー", netlist(NetlistParts::Exact));
    item("SPICE ネットリストをコピー（E12 部品）", netlist(NetlistParts::E12));
    item("素子の値をコピー（タブ区切り）", valid ? elementTable(section, button, frequency, impedance) : std::string());
    menu_->popup(at);
}

}  // namespace tesmar
