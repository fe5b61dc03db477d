// Writes one SVG per filter order: the transmission of every button's
// ladders, normalised to the pass frequency. With a second folder, also
// compares what it wrote with the files there and exits 1 on a difference.
//
//   response_plots OUT_DIR [COMMITTED_DIR]
#include "core/format.h"
#include "core/ladder_response.h"
#include "filter/button_response.h"
#include "sections/sections.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

using namespace tesmar;

namespace {

// Both buttonLadder and transmissionDb receive this value, and polyline divides it back out of the
// swept frequencies, so the x-axis shows frequency over this value.
constexpr double passFrequency = 10;  // MHz; the plots are normalised to it
constexpr double impedance = 50;
// These are multiples of passFrequency that bound the sweep; xAt maps lowest to the left edge of
// the plot and highest to its right edge.
constexpr double lowest = responseLowest, highest = responseHighest;  // × f
constexpr double floorDb = responseFloorDb;

constexpr int width = 520, height = 340;
// The plot rectangle ends at x = 500 and y = 296. That leaves 20 px on the right, and 44 px below
// for the tick labels and the axis title.
constexpr int plotLeft = 54, plotTop = 40, plotWidth = 446, plotHeight = 256;

struct FamilyStyle {
    Prototype family;
    const char* japanese;
    const char* english;
    const char* colour;
};

constexpr std::array families{
    FamilyStyle{Prototype::ConstantK, "定Ｋ", "constant-K", "#7a7a7a"},
    FamilyStyle{Prototype::Butterworth, "バターワース", "Butterworth", "#1f5fbf"},
    FamilyStyle{Prototype::Bessel, "ベッセル", "Bessel", "#1a8a3a"},
    FamilyStyle{Prototype::Gaussian, "ガウシャン", "Gaussian", "#d0641a"},
};

// Fixed one-decimal text, the same under every locale.
std::string number(double value) { return fixedText(value, 1, TrailingZeros::Keep); }

// The scale is logarithmic, so equal frequency ratios get equal widths. A ratio at the geometric
// mean of lowest and highest lands at 54 + 446/2 = 277.
double xAt(double ratio) { return plotLeft + plotWidth * std::log10(ratio / lowest) / std::log10(highest / lowest); }
// The scale is linear in dB, with 0 dB at plotTop and floorDb at the bottom edge, so floorDb must
// be negative. Gains above 0 dB are pinned to the top edge. Values below the floor are pinned 1 dB
// lower, just outside the plot, where the clip path hides them.
double yAt(double db) { return plotTop + plotHeight * std::clamp(db, floorDb - 1, 0.0) / floorDb; }

std::vector<LadderElement> ladderOf(const Section& section, const SectionButton& button, Ladder ladder)
{
    // Every plot builds its ladders at the same frequency and impedance, so the curves differ only
    // by family and order.
    return buttonLadder(section, button, ladder, passFrequency, impedance);
}

std::vector<double> sweep(const std::vector<LadderElement>& ladder)
{
    // The 241 points are spaced geometrically: point i is at lowest·(highest/lowest)^(i/240), so
    // the first point is at lowest and the last at highest.
    constexpr int points = 241;
    std::vector<double> db;
    for (int i = 0; i < points; ++i)
        db.push_back(transmissionDb(ladder,
                                    passFrequency * lowest * std::pow(highest / lowest, double(i) / (points - 1)),
                                    impedance));
    return db;
}

std::string polyline(const std::vector<double>& db, const char* colour, const char* dashes)
{
    std::string points;
    for (std::size_t i = 0; i < db.size(); ++i) {
        // This recovers each point's ratio from its index and the vector length, using the same
        // spacing as sweep, so changing the point count there needs no change here.
        const double ratio = lowest * std::pow(highest / lowest, double(i) / double(db.size() - 1));
        if (!points.empty()) points += ' ';
        // number writes one decimal the same way under every locale. This keeps the output
        // byte-identical between runs, which main's comparison relies on.
        points += number(xAt(ratio)) + ',' + number(yAt(db[i]));
    }
    // A null dashes argument gives a solid line.
    return std::string("  <polyline fill=\"none\" stroke=\"") + colour + "\" stroke-width=\"2\"" +
           (dashes ? std::string(" stroke-dasharray=\"") + dashes + "\"" : std::string()) + " points=\"" + points +
           "\"/>\n";
}

std::string plot(const Section& section)
{
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << width << ' ' << height << "\" font-family=\"IPAPGothic, 'Noto Sans CJK JP', "
        << "'Hiragino Sans', 'Yu Gothic', sans-serif\" font-size=\"12\">\n"
        << "  <rect width=\"" << width << "\" height=\"" << height << "\" fill=\"#ffffff\"/>\n"
        << "  <text x=\"" << plotLeft << "\" y=\"24\" font-size=\"15\" font-weight=\"bold\" fill=\"#202020\">"
        << section.order << "次ハイパスフィルタ / order " << section.order << " high-pass, |S21| (dB)</text>\n";

    // Grid: every 10 dB, and 1-2-5 steps of the frequency ratio.
    svg << "  <g stroke=\"#d8d8d8\" stroke-width=\"1\">\n";
    // These are horizontal grid lines at 0, −10, …, −60 dB: seven lines.
    for (int db = 0; db >= -60; db -= 10)
        svg << "    <line x1=\"" << plotLeft << "\" y1=\"" << number(yAt(db)) << "\" x2=\"" << plotLeft + plotWidth
            << "\" y2=\"" << number(yAt(db)) << "\"/>\n";
    for (double ratio : {0.1, 0.2, 0.5, 1.0, 2.0, 5.0, 10.0})
        svg << "    <line x1=\"" << number(xAt(ratio)) << "\" y1=\"" << plotTop << "\" x2=\"" << number(xAt(ratio))
            << "\" y2=\"" << plotTop + plotHeight << "\"/>\n";
    svg << "  </g>\n  <g fill=\"#404040\" text-anchor=\"end\">\n";
    for (int db = 0; db >= -60; db -= 10)
        svg << "    <text x=\"" << plotLeft - 6 << "\" y=\"" << number(yAt(db) + 4) << "\">"
            << signedFixedText(db, 0, TrailingZeros::Trim) << "</text>\n";
    svg << "  </g>\n  <g fill=\"#404040\" text-anchor=\"middle\">\n";
    for (const double ratio : {0.1, 0.2, 0.5, 1.0, 2.0, 5.0, 10.0})
        svg << "    <text x=\"" << number(xAt(ratio)) << "\" y=\"" << plotTop + plotHeight + 16 << "\">"
            << shortestText(ratio) << "</text>\n";
    // This caption is centred under the plot at x = 54 + 223 = 277 and 8 px above the bottom of
    // the canvas.
    svg << "    <text x=\"" << plotLeft + plotWidth / 2 << "\" y=\"" << height - 8
        << "\">周波数 / 通過周波数 (frequency / pass frequency)</text>\n  </g>\n";

    // The −3 dB line.
    svg << "  <line x1=\"" << plotLeft << "\" y1=\"" << number(yAt(-3)) << "\" x2=\"" << plotLeft + plotWidth
        << "\" y2=\"" << number(yAt(-3)) << "\" stroke=\"#b00020\" stroke-width=\"1\" stroke-dasharray=\"2 3\"/>\n"
        << "  <text x=\"" << plotLeft + 6 << "\" y=\"" << number(yAt(-3) - 4) << "\" fill=\"#b00020\">−3 dB</text>\n";

    // Curves, clipped to the plot; the π ladder of an odd order is drawn
    // dashed where it is drawn apart from the T ladder, as on the tooltips.
    svg << "  <clipPath id=\"plot\"><rect x=\"" << plotLeft << "\" y=\"" << plotTop << "\" width=\"" << plotWidth
        << "\" height=\"" << plotHeight << "\"/></clipPath>\n  <g clip-path=\"url(#plot)\">\n";
    // A curve that another family's lies on (third-order constant-K is
    // the Butterworth ladder) is drawn dotted over it and named in the legend.
    std::vector<std::string> legend;
    // Each ladder already drawn is kept with its style, in families order, so a later curve can be
    // checked against all earlier ones.
    std::vector<std::pair<const FamilyStyle*, std::vector<LadderElement>>> drawn;
    for (const FamilyStyle& style : families)
        for (const SectionButton& button : section.buttons) {
            if (button.prototype != style.family) continue;
            std::string entry = std::string(style.japanese) + " " + style.english;
            // Even orders build a single ladder. Odd orders start with the T ladder and may add a
            // π ladder below.
            const Ladder first = section.order % 2 == 0 ? Ladder::Single : Ladder::T;
            const std::vector<LadderElement> ladder = ladderOf(section, button, first);
            const std::vector<double> curve = sweep(ladder);
            const FamilyStyle* same = nullptr;
            for (const auto& [other, otherLadder] : drawn)
                if (largestDifferenceDb(ladder, otherLadder, passFrequency, impedance) < 0.01) same = other;
            // The dotted "3 5" pattern marks a coincident curve. The π ladder uses the longer "7
            // 4" dash, so the two patterns stay apart.
            svg << polyline(curve, style.colour, same ? "3 5" : nullptr);
            if (same) entry += std::string(" (= ") + same->japanese + ")";
            // The ladder is pushed only after the comparison, so it is never compared with itself.
            drawn.push_back({&style, ladder});
            if (first == Ladder::T) {
                const std::vector<LadderElement> piLadder = ladderOf(section, button, Ladder::Pi);
                // The π curve is drawn only when drawnApart says it differs visibly. Otherwise the
                // legend entry gets no T/π note.
                if (drawnApart(ladder, piLadder, passFrequency, impedance)) {
                    const std::vector<double> pi = sweep(piLadder);
                    svg << polyline(pi, style.colour, "7 4");
                    entry += " T ―, π ‐ ‐";
                }
            }
            // The colour and the text are joined with '|'. This works because the colours in
            // families contain no '|', so the first '|' splits them again.
            legend.push_back(style.colour + std::string("|") + entry);
        }
    svg << "  </g>\n  <rect x=\"" << plotLeft << "\" y=\"" << plotTop << "\" width=\"" << plotWidth << "\" height=\""
        << plotHeight << "\" fill=\"none\" stroke=\"#808080\"/>\n";

    // Legend in the empty lower right of the plot: high frequencies, deep attenuation.
    constexpr int legendWidth = 250;
    // The legend hangs from the bottom-right corner, with 18 px per entry plus 10 px padding, so
    // it grows upward as entries are added. Its box runs from x = 254 − 8 = 246 to 496, inside the
    // plot's right edge at 500.
    const int legendLeft = plotLeft + plotWidth - legendWidth + 4,
              legendTop = plotTop + plotHeight - 18 * int(legend.size()) - 10;
    svg << "  <rect x=\"" << legendLeft - 8 << "\" y=\"" << legendTop - 6 << "\" width=\"" << legendWidth
        << "\" height=\"" << 18 * legend.size() + 10 << "\" fill=\"#ffffff\" stroke=\"#c0c0c0\"/>\n";
    for (std::size_t i = 0; i < legend.size(); ++i) {
        const std::string colour = legend[i].substr(0, legend[i].find('|'));
        const std::string text = legend[i].substr(legend[i].find('|') + 1);
        // y is the centre of the colour swatch, and the text baseline sits 4 px below it.
        const int y = legendTop + 18 * int(i) + 9;
        svg << "  <line x1=\"" << legendLeft << "\" y1=\"" << y << "\" x2=\"" << legendLeft + 22 << "\" y2=\"" << y
            << "\" stroke=\"" << colour << "\" stroke-width=\"2\"/>\n  <text x=\"" << legendLeft + 28 << "\" y=\""
            << y + 4 << "\" fill=\"#202020\">" << text << "</text>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}

}  // namespace

int main(int argc, char* argv[])
{
    // Exit code 2 marks wrong usage, so it stays distinct from 1, which marks differing files.
    if (argc < 2 || argc > 3) {
        std::fputs("usage: response_plots OUT_DIR [COMMITTED_DIR]\n", stderr);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    int stale = 0;
    for (const Section* section : allSections) {
        const std::string name = "response-order" + std::to_string(section->order) + ".svg";
        const std::string svg = plot(*section);
        // The file is always written to OUT_DIR before the comparison, so a fresh copy exists to
        // replace a stale one. Binary mode avoids newline translation.
        std::ofstream(out / name, std::ios::binary) << svg;
        if (argc == 3) {
            // A missing committed file reads as an empty string, so it counts as a difference.
            std::ifstream committed(std::filesystem::path(argv[2]) / name, std::ios::binary);
            const std::string was{std::istreambuf_iterator<char>(committed), std::istreambuf_iterator<char>()};
            if (was != svg) {
                std::fprintf(stderr,
                             "%s differs from the tables: regenerate it with response_plots %s\n",
                             name.c_str(),
                             argv[2]);
                ++stale;
            }
        }
    }
    // The program fails if any one order's file differs, and it reports every stale file first.
    return stale ? 1 : 0;
}
