/*
 * Keeps one process-wide engine and a queue of scripted values behind a function-local static.
 * NextRandom drains the queue before touching the engine, so tests can dictate exact results,
 * while UniqueToken draws from the system device and leaves the engine's sequence as seeded.
 */
#include "platform/random.h"

#include <chrono>
#include <deque>
#include <random>

#include "platform/clock.h"

namespace platform {
namespace {

struct RandomState {
  std::mt19937 engine{static_cast<std::uint32_t>(
      std::chrono::steady_clock::now().time_since_epoch().count())};
  std::deque<int> script;
};

RandomState& State() {
  static RandomState state;
  return state;
}

}  // namespace

int NextRandom() {
  auto& s = State();
  if (!s.script.empty()) {
    int v = s.script.front();
    s.script.pop_front();
    return v;
  }
  // Dropping the low bit of the 32-bit output keeps the result within 0 to 2^31 - 1.
  return static_cast<int>(s.engine() >> 1);
}

std::string UniqueToken() {
  static std::random_device device;
  static const char kDigits[] = "0123456789abcdef";
  std::uint32_t value = device();
  std::string token(8, '0');
  for (char& digit : token) {
    // Takes the top four bits, then shifts them out: 0xA1234567 starts "a1".
    digit = kDigits[value >> 28];
    value <<= 4;
  }
  return token;
}

void SeedRandom(std::uint32_t seed) { State().engine.seed(seed); }

void SeedRandomFromClock() {
  // Under a fixed clock (tests) the seed is fixed too, so a run repeats its rolls.
  if (auto fixed = FixedTime()) {
    State().engine.seed(static_cast<std::uint32_t>(*fixed));
    return;
  }
  auto now = std::chrono::system_clock::now().time_since_epoch().count();
  // Folding the high half into the low half keeps bits from both halves of the tick count in the
  // 32-bit seed.
  State().engine.seed(static_cast<std::uint32_t>(now ^ (now >> 32)));
}

void ScriptRandom(const std::vector<int>& values) {
  auto& s = State();
  s.script.insert(s.script.end(), values.begin(), values.end());
}

void ClearRandomScript() { State().script.clear(); }

std::size_t ScriptedValuesLeft() { return State().script.size(); }

}  // namespace platform
