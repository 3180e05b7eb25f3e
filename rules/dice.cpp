#include "rules/dice.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <map>

#include "platform/random.h"

namespace {
int Magnitude(int sides) { return sides < 0 ? -sides : sides; }
}  // namespace

int RollDice(int count, int sides) {
  int total = 0;
  for (int i = 0; i < count; ++i) total += sides == 0 ? 1 : platform::NextRandom() % Magnitude(sides) + 1;
  return total;
}

TDice::TDice(int sides, int count, int dropLowest) : Sides(sides), Count(count), DropLowest(dropLowest) {
  if (DropLowest == 1) ++Count;
  Results.assign(static_cast<std::size_t>(std::max(Count, 0)), 0);
}

TDice::TDice(const TDice& other) : Sides(other.Sides), Count(other.Count), DropLowest(other.DropLowest) {
  Results.assign(static_cast<std::size_t>(std::max(Count, 0)), 0);
}

TDice& TDice::operator=(const TDice& other) {
  if (this != &other) {
    Sides = other.Sides;
    Count = other.Count;
    DropLowest = other.DropLowest;
    Results.assign(static_cast<std::size_t>(std::max(Count, 0)), 0);
    Lowest = -1;
    Total = 0;
  }
  return *this;
}

int TDice::Roll() {
  Total = 0;
  int n = static_cast<int>(Results.size());
  for (int i = 0; i < n; ++i) {
    int r = Sides == 0 ? 1 : platform::NextRandom() % Magnitude(Sides) + 1;
    Results[static_cast<std::size_t>(i)] = r;
    Total += r;
  }
  if (n > 1) {
    // The index kept is the one the original scan finds: the last smallest result,
    // except that a smallest last die yields the last smallest before it.
    int lowest = 0;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j)
        if (j != i && Results[j] <= Results[i] && Results[j] <= Results[lowest]) lowest = j;
    Lowest = lowest;
    if (DropLowest == 1) Total -= Results[static_cast<std::size_t>(Lowest)];
  }
  return Total;
}

int RollSingleDie(RGSingleDie& die) {
  die.Last = die.Sides == 0 ? 0 : platform::NextRandom() % Magnitude(die.Sides);
  return die.Last + 1;
}

RGDie::RGDie(int count, int sides, int bonus) : Count(count), Sides(sides), Bonus(bonus) {}

int RGDie::Roll() {
  // A subtracted term (negative count) takes its dice away.
  Last = (Count < 0 ? -RollDice(-Count, Sides) : RollDice(Count, Sides)) + Bonus;
  return Last;
}

int RGDie::RollWithin(int minimum, int maximum, int tries) {
  if (maximum == -1) maximum = Bonus + Count * Sides;
  // An unlimited number of tries is bounded so that an unreachable range ends.
  constexpr int kMostTries = 10000;
  if (tries < 0) tries = kMostTries;
  for (int made = 0; made < tries; ++made) {
    Roll();
    if (Last >= minimum && Last <= maximum) break;
  }
  return Last;
}

int RGDie::Format(std::string& out, bool withBonus) const {
  if (IsConstant()) {
    out = std::to_string(Bonus);
    return 0;
  }
  if (withBonus && Bonus != 0) {
    out = std::to_string(Count) + "d" + std::to_string(Sides) + (Bonus > 0 ? "+" : "") + std::to_string(Bonus);
    return 0;
  }
  out = std::to_string(Count) + "d" + std::to_string(Sides);
  return Bonus;
}

int RGDiceExpression::Roll() {
  Total = 0;
  for (auto& t : Terms) Total += t.Roll();
  return Total;
}

std::string RGDiceExpression::Format() const {
  std::string out;
  for (std::size_t i = 0; i < Terms.size(); ++i) {
    std::string term;
    Terms[i].Format(term, false);
    if (i > 0 && Terms[i].IsPositive()) out += "+";
    out += term;
  }
  return out;
}

bool RGDiceExpression::Parse(const std::string& text) {
  std::vector<RGDie> terms;
  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  };
  auto readNumber = [&](long long& value) {
    std::size_t start = i;
    value = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      value = value * 10 + (text[i] - '0');
      if (value > INT_MAX) return false;
      ++i;
    }
    return i > start;
  };
  skipBlanks();
  if (i >= text.size()) return false;
  while (i < text.size()) {
    int sign = 1;
    skipBlanks();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      sign = text[i] == '-' ? -1 : 1;
      ++i;
      skipBlanks();
    } else if (!terms.empty()) {
      return false;
    }
    long long count = 1;
    bool hasCount = readNumber(count);
    if (!hasCount) count = 1;
    if (i < text.size() && (text[i] == 'd' || text[i] == 'D')) {
      ++i;
      long long sides = 0;
      if (!readNumber(sides)) return false;
      terms.emplace_back(sign * static_cast<int>(count), static_cast<int>(sides), 0);
    } else {
      if (!hasCount) return false;
      terms.emplace_back(0, 0, sign * static_cast<int>(count));
    }
    skipBlanks();
  }
  Terms = std::move(terms);
  return true;
}

void RGDiceExpression::Simplify() {
  std::map<int, int> countsBySides;
  std::vector<int> order;
  long long constant = 0;
  bool anyConstant = false;
  for (const auto& t : Terms) {
    if (t.IsConstant()) {
      constant += t.Bonus;
      anyConstant = true;
      continue;
    }
    constant += t.Bonus;
    if (!countsBySides.count(t.Sides)) order.push_back(t.Sides);
    countsBySides[t.Sides] += t.Count;
  }
  std::vector<RGDie> out;
  for (int sides : order)
    if (countsBySides[sides] != 0) out.emplace_back(countsBySides[sides], sides, 0);
  if (anyConstant || constant != 0)
    out.emplace_back(0, 0, static_cast<int>(std::clamp<long long>(constant, INT_MIN, INT_MAX)));
  Terms = std::move(out);
}

void RGDiceExpression::Sort(bool smallerFirst) {
  std::stable_sort(Terms.begin(), Terms.end(), [smallerFirst](const RGDie& a, const RGDie& b) {
    bool pa = a.IsPositive(), pb = b.IsPositive();
    if (pa != pb) return pa;
    bool ca = a.IsConstant(), cb = b.IsConstant();
    if (ca != cb) return cb;
    return smallerFirst ? a.Sides < b.Sides : a.Sides > b.Sides;
  });
}
