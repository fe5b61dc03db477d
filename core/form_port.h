// What the calculation needs of the window: the texts of its boxes, writing
// a result box, and a warning box.
#pragma once

#include <string>
#include <string_view>

namespace tesmar {

// Box n is TextN.
class FormPort {
public:
    virtual ~FormPort() = default;
    virtual std::string boxText(int box) const = 0;
    // The text as formatPattern shows the value; the value, as computed,
    // for a window that tells more of it than the text does.
    virtual void setBoxText(int box, std::string_view text, double value) = 0;
    // Shows a modal warning box and returns once the user has closed it.
    virtual void showWarning(std::string_view message) = 0;
};

inline constexpr int frequencyBox = 1;  // Text1, MHz
inline constexpr int impedanceBox = 2;  // Text2, Ω

}  // namespace tesmar
