// Order 5: not filled in yet.
#include "sections.h"

namespace tesmar {

constexpr Section fifthOrderSection{5, {19, "５次", {12360, 3360, 615, 375}, {14.25, true}}, {}, {}, {}, {}};

}  // namespace tesmar
