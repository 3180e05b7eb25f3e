#include "chargen/name_patterns.h"

#include <cstddef>

#include "rules/dice.h"

namespace {

using namespace name_patterns;

// Only ASCII letters change case: other bytes may be part of a UTF-8 sequence.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Appends a letter group, its first letter capitalised while the capital is on.
void Write(std::string& out, std::string_view letters, bool& cap) {
  if (letters.empty()) return;
  out += cap ? Upper(letters.front()) : letters.front();
  out.append(letters.substr(1));
  cap = false;
}

// Die sizes of the two letter tables; the built-in maker uses one side fewer.
struct LetterDice {
  int vowelSides;
  int consonantSides;
};

// Expansion stops before a pattern character once `limit` characters are written.
template <class RollOne>
std::string Expand(std::string_view pattern, LetterDice dice, std::size_t limit, RollOne rollOne) {
  std::string out;
  out.reserve(pattern.size() * 2);
  bool cap = true;
  for (std::size_t i = 0; i < pattern.size() && out.size() < limit; ++i) {
    const char c = pattern[i];
    switch (c) {
      case '^':
        if (i == 0)
          Write(out, kOpeningDoubleConsonants[static_cast<std::size_t>(rollOne(15) - 1)], cap);
        else
          Write(out, kInnerDoubleConsonants[static_cast<std::size_t>(rollOne(17) - 1)], cap);
        break;
      case '&':
        Write(out, kDoubleVowels[static_cast<std::size_t>(rollOne(17) - 1)], cap);
        break;
      case '*':
        Write(out, kVowelLetters.substr(static_cast<std::size_t>(rollOne(dice.vowelSides) - 1), 1), cap);
        break;
      case '!':
        Write(out, kConsonantLetters.substr(static_cast<std::size_t>(rollOne(dice.consonantSides) - 1), 1), cap);
        break;
      case '@':
        cap = !cap;
        break;
      default:
        Write(out, std::string_view(&pattern[i], 1), cap);
        break;
    }
  }
  return out;
}

}  // namespace

std::string ExpandNamePattern(std::string_view pattern) {
  return Expand(pattern, {static_cast<int>(kVowelLetters.size()), static_cast<int>(kConsonantLetters.size())},
                std::string_view::npos, [](int sides) { return RollDice(1, sides); });
}

void MakeBuiltinName(std::string& buffer) {
  auto rollOne = [](int sides) {
    RGSingleDie die;
    die.Sides = sides;
    return RollSingleDie(die);
  };
  const std::string_view pattern = kBuiltinPatterns[static_cast<std::size_t>(rollOne(16) - 1)];
  // 17 and 48 - 1 sides: the last "y" and the "z" of the tables are never drawn.
  // Built-in patterns write at most one character per pattern character.
  buffer = Expand(pattern, {17, 47}, buffer.size(), rollOne);
}
