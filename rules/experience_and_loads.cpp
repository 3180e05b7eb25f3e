#include "rules/experience_and_loads.h"

#include <array>
#include <climits>

#include "rules/int_range.h"

namespace {

// From here the experience a level needs no longer fits an int.
constexpr int kLevelPastIntRange = 3000;
constexpr std::array<int, 30> kHeavyLoad = {0,   10,  20,  30,  40,  50,  60,  70,  80,   90,
                                            100, 115, 130, 150, 175, 200, 230, 260, 300,  350,
                                            400, 460, 520, 600, 700, 800, 920, 1040, 1200, 1400};

// Past the table every ten points of Strength carry four times as much.
long long HeavyLoad(int strength) {
  constexpr int kTable = static_cast<int>(kHeavyLoad.size());
  if (strength < kTable) return kHeavyLoad[static_cast<std::size_t>(strength)];
  const int steps = (strength - (kTable - 10)) / 10;
  // Far past any int already; the caller clamps.
  if (steps > 20) return 1LL << 50;
  return static_cast<long long>(kHeavyLoad[static_cast<std::size_t>(strength - 10 * steps)]) << (2 * steps);
}

}  // namespace

int ExperienceForLevel(int level) {
  if (level < 2) return 0;
  if (level > kLevelPastIntRange) return INT_MAX;
  return ClampToInt(1000LL * level * (level - 1LL) / 2);
}

int CarryingCapacity(int loadKind, int strength, int size) {
  if (strength < 0) return 130;
  const long long heavy = HeavyLoad(strength);
  long long load = heavy;
  switch (loadKind) {
    case kLoadLight: load = heavy / 3; break;
    case kLoadMedium: load = heavy * 2 / 3; break;  // exactly two thirds: Str 13 carries 100 lb.
    case kLoadOffGround: load = heavy * 2; break;
    case kLoadDrag: load = heavy * 5; break;
    default: break;
  }
  // A creature of another size than Medium carries by the SRD's multipliers:
  // from an eighth (Fine) through three quarters (Small) to sixteen times (Colossal).
  struct Multiplier {
    long long times, per;
  };
  static constexpr std::array<Multiplier, 10> kBySize = {
      {{1, 8}, {1, 4}, {1, 2}, {3, 4}, {1, 1}, {2, 1}, {4, 1}, {8, 1}, {16, 1}, {16, 1}}};
  if (size >= 0 && size < static_cast<int>(kBySize.size())) {
    const Multiplier& m = kBySize[static_cast<std::size_t>(size)];
    load = load * m.times / m.per;
  }
  return ClampToInt(load);
}

void FormatCopper(int amount, bool shortForm, std::string& out) {
  out = shortForm ? "Money: " : "; Money: ";
  const std::size_t opening = out.size();
  const auto part = [&](int value, const char* unit) {
    if (value <= 0) return;
    if (out.size() > opening) out += ", ";
    out += std::to_string(value) + " " + unit;
  };
  part(amount / 100, "gp");
  part(amount % 100 / 10, "sp");
  part(amount % 10, "cp");
}

int InchesToFeet(int inches) { return inches / 12; }
int InchesRemainder(int inches) { return inches - 12 * InchesToFeet(inches); }
