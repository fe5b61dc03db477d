// Order 9: not filled in yet.
#include "sections.h"

namespace tesmar {

constexpr Section ninthOrderSection{9, {23, "９次", {720, 7440, 615, 375}, {14.25, true}}, {}, {}, {}, {}};

}  // namespace tesmar
