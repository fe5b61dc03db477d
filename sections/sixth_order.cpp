// Order 6: not filled in yet.
#include "sections.h"

namespace tesmar {

constexpr Section sixthOrderSection{6, {20, "６次", {8400, 6480, 615, 375}, {14.25, true}}, {}, {}, {}, {}};

}  // namespace tesmar
