#pragma once
// The one clock; tests fix the time it reads.
#include <ctime>
#include <optional>

namespace platform {

std::time_t Now();
void SetFixedTime(std::optional<std::time_t> when);
// The time tests fixed, if they did.
std::optional<std::time_t> FixedTime();

}  // namespace platform
