// A ladder written out by hand in a test: "C220 L1" is a series capacitor
// of 220 pF, then a shunt inductor of 1 μH, from the source end.
#pragma once

#include "core/ladder_response.h"

#include <QString>
#include <QStringList>

#include <vector>

inline std::vector<tesmar::LadderElement> ladderFrom(const QString& parts)
{
    std::vector<tesmar::LadderElement> ladder;
    for (const QString& part : parts.split(u' '))
        ladder.push_back({part.startsWith(u'C') ? tesmar::ElementKind::Capacitor : tesmar::ElementKind::Inductor,
                          part.mid(1).toDouble()});
    return ladder;
}
