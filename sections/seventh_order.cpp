// Order 7: not filled in yet.
#include "sections.h"

namespace tesmar {

constexpr Section seventhOrderSection{7, {21, "７次", {13440, 7560, 615, 375}, {14.25, true}}, {}, {}, {}, {}};

}  // namespace tesmar
