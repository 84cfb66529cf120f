#pragma once
// The order of the utility's sorted lists (configurations, recipient names): letter case
// does not count, as in the list boxes that show them.
#include <string>

#include "foundation/text.h"

namespace configutil {

inline bool SortsBefore(const std::u16string& a, const std::u16string& b) { return LowerAscii(a) < LowerAscii(b); }

}  // namespace configutil
