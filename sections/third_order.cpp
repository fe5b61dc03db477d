// Order 3: not filled in yet.
#include "sections.h"

namespace tesmar {

constexpr Section thirdOrderSection{3, {15, "３次", {3840, 4320, 615, 375}, {14.25, true}}, {}, {}, {}, {}};

}  // namespace tesmar
