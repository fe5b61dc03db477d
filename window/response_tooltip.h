// A section button's tooltip: its response plot, drawn when Qt first asks,
// at the frequency and impedance the inputs hold then.
#pragma once

#include "core/click.h"
#include "sections/controls.h"

#include <QObject>

#include <vector>

class QImage;
class QPushButton;
class QString;

namespace tesmar {

// The rich text the tooltip shows: the plot as an inline PNG image.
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
