// WCAG 2 contrast of two colours, as the tests measure it on pixels, and
// the part of a control where its own pixels show.
#pragma once

#include <QRegion>
#include <QRgb>
#include <QWidget>

#include <algorithm>
#include <cmath>

inline double relativeLuminance(QRgb c)
{
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

inline double contrast(QRgb a, QRgb b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The part of a control that no later sibling (one above it) covers. Form1
// hides none of its controls, shown or not.
inline QRegion uncovered(const QWidget* control)
{
    QRegion region(control->geometry());
    const QObjectList& siblings = control->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(control) + 1; i < siblings.size(); ++i)
        if (auto* w = qobject_cast<QWidget*>(siblings[i])) region -= w->geometry();
    return region;
}
