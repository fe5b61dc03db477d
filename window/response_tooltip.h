// A section button's tooltip: the transmission of the ladders it writes, at
// the frequency and impedance of the inputs, drawn when Qt first asks.
#pragma once

#include "core/click.h"
#include "core/element.h"
#include "sections/controls.h"

#include <QColor>
#include <QObject>
#include <QRect>

#include <string_view>
#include <vector>

class QImage;
class QPushButton;
class QString;

namespace tesmar {

inline constexpr int responsePlotWidth = 320;
inline constexpr int responsePlotHeight = 200;
// Where the curves go: 0.1 f at the left edge, 10 f at the right, 0 dB at
// the top, −60 dB at the bottom.
inline constexpr QRect responsePlotArea{36, 26, 262, 146};
inline constexpr double responseLowest = 0.1, responseHighest = 10;  // × f
inline constexpr double responseFloorDb = -60;
// The −3 dB marker's colour, which nothing else in the plot uses.
inline constexpr QColor responseMarkerColour{0xc0, 0x00, 0x00};

// The column (from the image's left edge) at which a frequency of
// `ratio` × f lies; the marker line is drawn at its nearest whole pixel.
double responsePlotX(double ratio);

// The pass frequency (MHz) and impedance (Ω) the plot is drawn at: the
// inputs, read as the Click reads them, when both are valid; otherwise 1 MHz
// with the axis in multiples of f.
struct ResponseInputs {
    double frequency = 1;
    double impedance = 50;
    bool fromInputs = false;
};
ResponseInputs responseInputs(std::string_view frequencyText, std::string_view impedanceText);

// The plot at the image's own pixel size, device pixel ratio 1.
QImage responsePlotImage(const Section& section, const SectionButton& button, const ResponseInputs& at);

// The rich text the tooltip shows: the plot as an inline image.
QString responseTooltipText(const QImage& plot);

// Shows the response of each added button as its tooltip; reads the inputs
// through the form when the tooltip is asked for.
class ResponseTooltips : public QObject {
public:
    ResponseTooltips(const FormPort& form, QObject* parent);
    void add(QPushButton* widget, const Section& section, const SectionButton& button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        const QObject* widget;
        const Section* section;
        const SectionButton* button;
    };
    const FormPort& form_;
    std::vector<Entry> entries_;
};

}  // namespace tesmar
