#pragma once
// Arithmetic on numbers that may come from damaged files is done in 64 bits and
// held at the ends of the int range instead of overflowing. Products of values
// that are already 64-bit saturate at the ends of the 64-bit range, so a chain of
// wide steps never overflows either.
#include <algorithm>
#include <climits>

inline int ClampToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// A value held to [low, high], computed without overflow.
inline int ClampInt(long long v, int low, int high) { return static_cast<int>(std::clamp<long long>(v, low, high)); }

// 64-bit sum and product that stop at the ends of the 64-bit range.
inline long long AddWide(long long a, long long b) {
  long long r;
  if (__builtin_add_overflow(a, b, &r)) return a < 0 ? LLONG_MIN : LLONG_MAX;
  return r;
}
inline long long MulWide(long long a, long long b) {
  long long r;
  if (__builtin_mul_overflow(a, b, &r)) return (a < 0) != (b < 0) ? LLONG_MIN : LLONG_MAX;
  return r;
}

// The int results of int arithmetic, held at the ends of the int range.
inline int AddClamped(long long a, long long b) { return ClampToInt(AddWide(a, b)); }
inline int SubClamped(long long a, long long b) { return ClampToInt(AddWide(a, b == LLONG_MIN ? LLONG_MAX : -b)); }
inline int MulClamped(long long a, long long b) { return ClampToInt(MulWide(a, b)); }

// A running int total of many values; each step is wide and the total is held
// at the ends of the int range when read.
class ClampedSum {
 public:
  ClampedSum& operator+=(long long v) {
    wide_ = AddWide(wide_, v);
    return *this;
  }
  int Value() const { return ClampToInt(wide_); }
  long long Wide() const { return wide_; }

 private:
  long long wide_ = 0;
};
