// Precompiled for every library and test program (cmake/Velcor.cmake): the standard headers
// most units include. A unit still includes what it uses; this only saves parsing them again.
#pragma once

// GCC 12 at -O2 and above reports -Wrestrict false positives inside the standard string's own
// copy routines (a fault of that compiler); they are silenced for that header only, which is
// why it comes first.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#include <string>
#pragma GCC diagnostic pop

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>
