#pragma once
// Turns a parsed rule set into one random name: a weighted pick from the
// generate block, then optional "[...]" sections, "<define>" references, "{NdS+M}"
// dice, optional sections again, "@" vowels, "^" capitals and the fix pairs.
#include <cstdint>
#include <random>
#include <string>

#include "kestrix/rule_file.h"

namespace kestrix {

// Uniform draws 0 <= u < 1 in single precision.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual float Draw() = 0;
};

// Seeded once from the system's entropy and a high-resolution clock. Names read in
// quick succession must differ, so it is never seeded again from the time of day.
class SystemRandom : public RandomSource {
 public:
  SystemRandom();
  float Draw() override;

 private:
  std::mt19937 engine_;
};

// The library's one random source, shared by all its objects.
RandomSource& LibraryRandom();

// Bounds on the work one name may cause: rounds and replacements of define
// references (a block may refer to itself) and dice of one expression.
constexpr int kMaxDefineRounds = 1000;
constexpr int kMaxDefineReplacements = 10000;
constexpr std::int64_t kMaxDice = 10000;

// The name, or the empty text after a failure that has been shown to the user.
// `path` is the rule file's path as the client gave it; it appears in messages only.
std::string DoGenerate(const RuleSet& rules, const std::string& path, RandomSource& random,
                       MessageBoxService& messages);

}  // namespace kestrix
