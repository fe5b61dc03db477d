// A whole Click of any section button over two arbitrary input texts, with
// a fake window: the two inputs are read once each; inputs that are not both
// finite numbers above 1, or whose values leave the double range, give the
// button's two warnings, frequency first, and write nothing; anything else
// writes exactly the button's boxes in order, each with its value rounded.
//
// Input: byte 0 picks the button (modulo their number); the rest is Text1,
// a newline, Text2 (no newline: Text2 is empty).
#include "core/click.h"
#include "fake_form.h"
#include "reference.h"
#include "sections/sections.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using Call = FakeForm::Call;

namespace {

std::vector<const tesmar::SectionDesign*> everyDesign()
{
    std::vector<const tesmar::SectionDesign*> designs;
    for (const tesmar::Section* section : tesmar::allSections)
        for (const tesmar::SectionButton& button : section->buttons) designs.push_back(&button.design);
    return designs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::vector<const tesmar::SectionDesign*> designs = everyDesign();
    if (size == 0 || designs.empty()) return 0;
    const tesmar::SectionDesign& design = *designs[data[0] % designs.size()];
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t newline = rest.find('\n');
    const std::string text1(rest.substr(0, newline));
    const std::string text2(newline == std::string_view::npos ? std::string_view{} : rest.substr(newline + 1));

    FakeForm form(text1, text2);
    tesmar::runSectionDesign(design, form);

    const std::vector<FakeForm::Event>& events = form.events;
    reference::check(events.size() >= 2, "both inputs are read");
    reference::check(events[0] == FakeForm::Event{Call::Read, 1, text1}, "Text1 is read first");
    reference::check(events[1] == FakeForm::Event{Call::Read, 2, text2}, "Text2 is read second");
    for (std::size_t i = 2; i < events.size(); ++i)
        reference::check(events[i].call != Call::Read, "nothing else is read");

    const double f = reference::leadingNumber(text1);
    const double z = reference::leadingNumber(text2);
    bool valid = f > 1 && z > 1 && std::isfinite(f) && std::isfinite(z);
    std::vector<double> values;
    for (const tesmar::DesignRow& row : design.rows) {
        if (!valid) break;
        values.push_back(reference::elementValue(row.kind == tesmar::ElementKind::Capacitor, row.k, f, z));
        valid = std::isfinite(values.back());
    }

    const std::vector<FakeForm::Event> done = form.writesAndWarnings();
    if (!valid) {
        const std::vector<FakeForm::Event> refused = {{Call::Warning, 0, std::string(design.frequencyWarning)},
                                                      {Call::Warning, 0, std::string(design.impedanceWarning)}};
        reference::check(done == refused, "a refused input shows the two warnings and writes nothing", text1);
        return 0;
    }
    reference::check(done.size() == design.rows.size(), "an accepted input writes each of its boxes once", text1);
    for (std::size_t i = 0; i < done.size(); ++i) {
        const tesmar::DesignRow& row = design.rows[i];
        const int decimals = reference::decimalsOf(row.pattern);
        reference::check(done[i].call == Call::Write && done[i].box == row.box, "boxes are written in row order");
        reference::check(reference::matchesShownGrammar(done[i].text, decimals),
                         "the shown text follows the grammar",
                         done[i].text);
        reference::check(done[i].text == reference::shownText(values[i], decimals),
                         "the shown text is the value rounded",
                         reference::fixedDecimals(values[i], decimals));
    }
    return 0;
}
