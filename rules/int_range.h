#pragma once
// Arithmetic on numbers that may come from damaged files is done in 64 bits and
// held at the ends of the int range instead of overflowing.
#include <algorithm>
#include <climits>

inline int ClampToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }
