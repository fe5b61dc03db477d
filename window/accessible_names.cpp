/*
 * Builds the names a screen reader speaks by joining the section's order caption with either the
 * box's ladder form, position and element kind with its unit, or the button's caption.
 */
#include "accessible_names.h"

#include "core/format.h"
#include "qt_text.h"

namespace tesmar {

QString resultBoxName(const Section& section, const ResultBox& box)
{
    QString name = qstr(section.orderLabel.caption);
    // Only T and Pi ladders add a form; any other ladder value leaves the name without one.
    if (box.ladder == Ladder::T) name += QStringLiteral(" T形");
    if (box.ladder == Ladder::Pi) name += QStringLiteral(" π形");
    // Position 2 gives " 2番目 ", with the trailing space before the kind.
    name += QLatin1Char(' ') + qstr(integerText(box.position)) + QStringLiteral("番目 ");
    name += box.kind == ElementKind::Capacitor ? QStringLiteral("コンデンサ pF") : QStringLiteral("インダクタ μH");
    return name;
}

QString sectionButtonName(const Section& section, const SectionButton& button)
{
    return qstr(section.orderLabel.caption) + QLatin1Char(' ') + qstr(button.control.caption);
}

}  // namespace tesmar
