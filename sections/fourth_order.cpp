// Order 4: not filled in yet.
#include "sections.h"

namespace tesmar {

constexpr Section fourthOrderSection{4, {18, "４次", {8280, 2760, 615, 375}, {14.25, true}}, {}, {}, {}, {}};

}  // namespace tesmar
