/*
 * Turns a button's design into one ladder's elements, keyed by each result box's position so the
 * map iterates left to right; sectionLadders lists a section's ladders in the order their boxes
 * first appear.
 */
#include "button_ladder.h"

#include "core/element.h"

#include <algorithm>

namespace tesmar {

std::map<int, LadderElement> buttonLadder(const Section& section, const SectionButton& button, Ladder ladder,
                                          double frequency, double impedance)
{
    std::map<int, LadderElement> byPosition;
    // A row whose box lies on another ladder is skipped.
    for (const DesignRow& row : button.design.rows)
        for (const ResultBox& box : section.resultBoxes)
            if (box.box.number == row.box && box.ladder == ladder)
                byPosition[box.position] = {row.kind, computeElement(row, frequency, impedance)};
    return byPosition;
}

std::vector<Ladder> sectionLadders(const Section& section)
{
    std::vector<Ladder> ladders;
    for (const ResultBox& box : section.resultBoxes)
        if (std::find(ladders.begin(), ladders.end(), box.ladder) == ladders.end()) ladders.push_back(box.ladder);
    return ladders;
}

}  // namespace tesmar
