// Text from the tables (UTF-8) and control names, as Qt text.
#pragma once

#include "control_order.h"
#include "core/format.h"

#include <QString>

#include <string_view>

namespace tesmar {

inline QString qstr(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Text1, Command2, Label3, Image4: the object name of a control.
inline QString controlName(ControlKind kind, int number)
{
    return QLatin1String(controlPrefix(kind)) + qstr(integerText(number));
}

}  // namespace tesmar
