/*
 * Fills a design button's context menu. designMenuLines judges the inputs with judgeInputs and
 * returns either one heading with the inputs or the heading followed by one line per refusal. fill
 * clears the menu and adds those lines as disabled MenuLine actions, then a separator and four
 * copy items. Each item's clipboard text is worked out when fill runs, so it holds the inputs the
 * menu opened with. initStyleOption then draws the MenuLine entries in enabled colours.
 */
#include "design_menu.h"

#include "accessible_names.h"
#include "core/format.h"
#include "filter/design_export.h"
#include "qt_text.h"

#include <QGuiApplication>
#include <QClipboard>
#include <QStyleOptionMenuItem>

namespace tesmar {
namespace {

// A line to read: an action that is never enabled.
class MenuLine : public QAction {
public:
    // Being disabled, a line can never be triggered; initStyleOption recognises it by its type
    // alone.
    MenuLine(const QString& text, QObject* parent) : QAction(text, parent) { setEnabled(false); }
};

}  // namespace

QStringList designMenuLines(const Section& section, const SectionButton& button, const Inputs& inputs)
{
    const InputVerdict verdict = judgeInputs(button.design, inputs);
    const QString name = sectionButtonName(section, button);
    // With accepted inputs a single line joins the name, the pass frequency in MHz and the
    // impedance in Ω with " · ".
    if (verdict.accepted())
        return {name + QStringLiteral(" · ") + qstr(shortestText(inputs.passFrequency)) + QStringLiteral(" MHz · ") +
                qstr(shortestText(inputs.impedance)) + QStringLiteral(" Ω")};
    // With refused inputs the name comes first, then one line for each refusal that holds, so two
    // or three reasons can show at once.
    QStringList lines{name};
    if (verdict.frequencyRefused) lines << QStringLiteral("周波数: 1 MHz を超える数を入力してください");
    if (verdict.impedanceRefused) lines << QStringLiteral("インピーダンス: 1 Ω を超える数を入力してください");
    if (verdict.valueOutOfRange)
        lines << QStringLiteral("この周波数とインピーダンスでは、素子の値が計算できる範囲を超えます");
    return lines;
}

DesignMenu::DesignMenu(QWidget* parent) : QMenu(parent) {}

void DesignMenu::fill(const Section& section, const SectionButton& button, const Inputs& inputs)
{
    // Each opening refills the menu, so lines and items from an earlier opening are removed first.
    clear();
    const QStringList lines = designMenuLines(section, button, inputs);
    for (const QString& line : lines) addAction(new MenuLine(line, this));
    addSeparator();
    const bool accepted = judgeInputs(button.design, inputs).accepted();
    const double frequency = inputs.passFrequency, impedance = inputs.impedance;
    // An item is enabled only when its text is not empty, and it copies the text captured now, not
    // text from when it is chosen.
    const auto item = [this](const char* caption, const std::string& text) {
        QAction* action = addAction(QString::fromUtf8(caption));
        action->setEnabled(!text.empty());
        connect(action, &QAction::triggered, this, [copied = qstr(text)] {
            QGuiApplication::clipboard()->setText(copied);
        });
    };
    // Refused inputs build no netlist: the empty text leaves all four items disabled.
    const auto netlist = [&](NetlistParts parts) {
        return accepted ? spiceNetlist(section, button, frequency, impedance, parts) : std::string();
    };
    item("SPICE ネットリストをコピー", netlist(NetlistParts::Exact));
    item("SPICE ネットリストをコピー（E12 部品）", netlist(NetlistParts::E12));
    item("SPICE ネットリストをコピー（組み立てる部品）", netlist(NetlistParts::AsBuilt));
    item("素子の値をコピー（タブ区切り）",
         accepted ? elementTable(section, button, frequency, impedance) : std::string());
}

void DesignMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const
{
    QMenu::initStyleOption(option, action);
    // Only lines are redrawn as enabled; the copy items keep the state QMenu gave them.
    if (!dynamic_cast<const MenuLine*>(action)) return;
    // As QMenu::initStyleOption sets up an enabled item.
    option->state |= QStyle::State_Enabled;
    // The colour group is taken from the menu's own palette, so the line uses the menu's current
    // colours rather than those of a disabled item.
    option->palette.setCurrentColorGroup(palette().currentColorGroup());
}

}  // namespace tesmar
