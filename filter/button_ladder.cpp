/*
 * Turns a section button's design rows into ordered ladders of elements for the response cascade,
 * and lists a section's ladders. Each row is matched to the result boxes that share its box number
 * and lie in the ladder asked for. Its value is computed at the given frequency and impedance, and
 * the elements are then ordered by the boxes' positions.
 */
#include "button_ladder.h"

#include "core/element.h"

#include <algorithm>
#include <utility>

namespace tesmar {

std::vector<LadderElement> buttonLadder(const Section& section, const SectionButton& button, Ladder ladder,
                                        double frequency, double impedance)
{
    // A row whose box number matches several result boxes in this ladder yields one element for
    // each of them.
    std::vector<std::pair<int, LadderElement>> byPosition;
    for (const DesignRow& row : button.design.rows)
        for (const ResultBox& box : section.resultBoxes)
            if (box.control.number == row.box && box.ladder == ladder)
                byPosition.push_back({box.position, {row.kind, computeElement(row, frequency, impedance)}});
    // The sort is stable, so elements at equal positions keep the order of the design's rows.
    std::stable_sort(byPosition.begin(), byPosition.end(), [](const auto& a, const auto& b) {
        return a.first < b.first;
    });
    std::vector<LadderElement> elements;
    for (const auto& [position, element] : byPosition) elements.push_back(element);
    return elements;
}

std::vector<Ladder> sectionLadders(const Section& section)
{
    std::vector<Ladder> ladders;
    for (const ResultBox& box : section.resultBoxes)
        if (std::find(ladders.begin(), ladders.end(), box.ladder) == ladders.end()) ladders.push_back(box.ladder);
    return ladders;
}

}  // namespace tesmar
