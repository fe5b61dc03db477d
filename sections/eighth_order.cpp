// Order 8: not filled in yet.
#include "sections.h"

namespace tesmar {

constexpr Section eighthOrderSection{8, {22, "８次", {7800, 9600, 615, 375}, {14.25, true}}, {}, {}, {}, {}};

}  // namespace tesmar
