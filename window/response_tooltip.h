// A section button's tooltip and accessible description: its response as a
// plot and in words, made when Qt asks for them, at the frequency and
// impedance the inputs hold then.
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

// Shows the response of each added button as its tooltip, and gives it in
// words as the button's accessible description; reads the inputs through
// the form each time either is asked for.
class ResponseTooltips : public QObject {
public:
    ResponseTooltips(const FormPort& form, QObject* parent);
    ~ResponseTooltips() override;
    void add(QPushButton* widget, const Section& section, const SectionButton& button);

    bool describes(const QObject* widget) const { return find(widget) != nullptr; }
    // The description of an added button at the inputs of the moment;
    // empty for any other object.
    QString description(const QObject* widget) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        const QObject* widget;
        const Section* section;
        const SectionButton* button;
    };
    const Entry* find(const QObject* widget) const;
    const FormPort& form_;
    std::vector<Entry> entries_;
};

}  // namespace tesmar
