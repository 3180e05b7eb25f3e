/*
 * Now reads the C library clock unless SetFixedTime stored a time in a function-local static;
 * passing nullopt restores the real clock.
 */
#include "platform/clock.h"

namespace platform {
namespace {
std::optional<std::time_t>& Fixed() {
  static std::optional<std::time_t> fixed;
  return fixed;
}
}  // namespace

std::time_t Now() {
  if (Fixed()) return *Fixed();
  return std::time(nullptr);
}

void SetFixedTime(std::optional<std::time_t> when) { Fixed() = when; }

std::optional<std::time_t> FixedTime() { return Fixed(); }

}  // namespace platform
