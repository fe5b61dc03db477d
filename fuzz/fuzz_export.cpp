// A design's netlists (exact, E12, as built) and its table at any finite
// inputs the Click takes: every number a netlist writes is in SPICE form
// and finite, every table cell that holds a number is a plain decimal
// number, and a netlist names each element once (a pair as "a" and "b").
//
// Input: byte 0 picks the button (modulo their number); the next 16 bytes
// are the pass frequency and the impedance as two doubles.
#include "core/inputs.h"
#include "filter/design_export.h"
#include "reference.h"
#include "sections/sections.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Found {
    const tesmar::Section* section;
    const tesmar::SectionButton* button;
};

std::vector<Found> everyButton()
{
    std::vector<Found> buttons;
    for (const tesmar::Section* section : tesmar::allSections)
        for (const tesmar::SectionButton& button : section->buttons) buttons.push_back({section, &button});
    return buttons;
}

// Digits, at most one point with digits on both sides, an optional minus.
bool plainDecimal(std::string_view text)
{
    if (text.starts_with('-')) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    const auto digits = [](std::string_view s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return digits(whole) && (point == std::string_view::npos || digits(fraction));
}

// A SPICE number: a plain decimal with an SI suffix, or d.ddde±n; its value
// read back by strtod and the suffix.
bool spiceForm(std::string_view text, double& value)
{
    static constexpr std::string_view suffixes[] = {"meg", "f", "p", "n", "u", "m", "k", "g", "t"};
    static constexpr double scales[] = {1e6, 1e-15, 1e-12, 1e-9, 1e-6, 1e-3, 1e3, 1e9, 1e12};
    double scale = 1;
    std::string_view mantissa = text;
    bool suffixed = false;
    for (std::size_t i = 0; i < std::size(suffixes) && !suffixed; ++i)
        if (text.ends_with(suffixes[i])) {
            mantissa = text.substr(0, text.size() - suffixes[i].size());
            scale = scales[i];
            suffixed = true;
        }
    const std::size_t e = suffixed ? std::string_view::npos : text.find('e');
    if (e != std::string_view::npos) {
        std::string_view power = text.substr(e + 1);
        if (power.starts_with('-')) power.remove_prefix(1);
        if (power.empty() || power.find_first_not_of("0123456789") != std::string_view::npos) return false;
        mantissa = text.substr(0, e);
    }
    if (!plainDecimal(mantissa)) return false;
    const std::string own(text.substr(0, e == std::string_view::npos ? mantissa.size() : text.size()));
    value = std::strtod(own.c_str(), nullptr) * scale;
    return std::isfinite(value);
}

std::vector<std::string> split(const std::string& text, char by)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, by)) parts.push_back(part);
    return parts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::vector<Found> buttons = everyButton();
    if (size < 17) return 0;
    const Found& found = buttons[data[0] % buttons.size()];
    tesmar::Inputs inputs;
    std::memcpy(&inputs.passFrequency, data + 1, sizeof(double));
    std::memcpy(&inputs.impedance, data + 9, sizeof(double));
    if (!std::isfinite(inputs.passFrequency) || !std::isfinite(inputs.impedance)) return 0;
    // The menu offers nothing where the Click would refuse the inputs.
    if (!tesmar::judgeInputs(found.button->design, inputs).accepted()) return 0;

    for (tesmar::NetlistParts parts :
         {tesmar::NetlistParts::Exact, tesmar::NetlistParts::E12, tesmar::NetlistParts::AsBuilt}) {
        const std::string deck =
            tesmar::spiceNetlist(*found.section, *found.button, inputs.passFrequency, inputs.impedance, parts);
        if (deck.empty()) continue;
        std::vector<std::string> names;
        for (const std::string& line : split(deck, '\n')) {
            if (line.empty() || line[0] == '*' || line[0] == '.' || line.starts_with("Tesmar")) continue;
            const std::vector<std::string> fields = split(line, ' ');
            const char kind = line[0];
            reference::check(kind == 'C' || kind == 'L' || kind == 'R' || kind == 'V', "a known element", line);
            for (const std::string& name : names) reference::check(name != fields[0], "each name once", line);
            names.push_back(fields[0]);
            if (kind == 'V') continue;
            reference::check(fields.size() == 4, "an element has two nodes and a value", line);
            double value = 0;
            reference::check(spiceForm(fields[3], value), "a value in SPICE form", line);
            reference::check(value > 0, "a positive value", line);
        }
    }

    const std::string table =
        tesmar::elementTable(*found.section, *found.button, inputs.passFrequency, inputs.impedance);
    const std::vector<std::string> lines = split(table, '\n');
    reference::check(lines.size() >= 3, "a title, headings and elements");
    const std::size_t columns = split(lines[1], '\t').size();
    for (std::size_t l = 2; l < lines.size(); ++l) {
        const std::vector<std::string> cells = split(lines[l] + "\t", '\t');
        reference::check(cells.size() == columns, "every line has every column", lines[l]);
        for (std::size_t c = 2; c < cells.size(); ++c)
            if (c != 11 && !cells[c].empty())
                reference::check(plainDecimal(cells[c]), "a cell is a plain decimal number", cells[c]);
    }
    return 0;
}
