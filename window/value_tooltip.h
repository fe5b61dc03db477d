// What a result box's tooltip says: its value with the unit and the nearest
// E12 and E24 values, led by the box's whole text where no font size shows
// it whole. Its accessible description is the tooltip, so it reads the same.
// Only the text: ResultBoxEdit keeps it on the box.
#pragma once

#include "core/design_types.h"
#include "core/inputs.h"

#include <QString>

namespace tesmar {

struct Section;
struct SectionButton;

// The Click that wrote a box: the design button pressed, the inputs it read
// and the value it computed for the box (pF or μH, as the box shows it).
struct ClickWrite {
    const Section* section = nullptr;
    const SectionButton* button = nullptr;
    Inputs inputs;
    double value = 0;
};

// A result box as its tooltip is asked for.
struct ResultBoxContent {
    QString text;  // as it stands in the box
    ElementKind kind;
    // The Click that wrote that text, while the box still holds it; null
    // once the box is typed over, and before any Click.
    const ClickWrite* click = nullptr;
    // Whether the box, at the size it draws its text, shows all of it.
    bool shownWhole = true;
    // The box's number where the tooltip tells how to build the element a
    // Click wrote in it (elementBuildLines); 0 for the value alone.
    int buildLinesOf = 0;
};

// Of the value the Click computed while the box holds the text it wrote,
// else of the number its text starts with (read as the Click reads its
// inputs). Empty when that is no positive number.
QString valueTooltipText(const ResultBoxContent& box);

}  // namespace tesmar
