/*
 * Rolls every die through OneDie, sums in 64 bits and clamps totals to int. RollDice sums plain
 * dice, and TDice keeps each result so that Roll can mark the lowest and, if asked, drop it. RGDie
 * is one term of count dice plus a bonus, and RGDiceExpression is a list of terms that Parse
 * builds from text, Roll sums, Format writes, Simplify merges and Sort orders.
 */
#include "rules/dice.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <map>

#include "platform/random.h"
#include "rules/int_range.h"

namespace {

// One die: 0 sides is 1, negative sides roll like their magnitude. Worked in
// 64 bits because sides and sums may come from damaged files.
long long OneDie(int sides) {
  if (sides == 0) return 1;
  const long long faces = sides < 0 ? -static_cast<long long>(sides) : sides;
  return platform::NextRandom() % faces + 1;
}

// The dice a TDice keeps one result for: a count from a file never allocates
// more than the most dice rolled at once.
std::size_t DiceKept(int count) { return static_cast<std::size_t>(std::clamp(count, 0, kMostDiceRolled)); }

}  // namespace

int RollDice(int count, int sides) {
  long long total = 0;
  const int rolled = std::min(count, kMostDiceRolled);
  for (int i = 0; i < rolled; ++i) total += OneDie(sides);
  // Past the cap the rolled sum is scaled: 250000 dice with 100000 rolled summing 350000 give
  // 350000 × 250000 / 100000 = 875000. A count of 0 or below rolls nothing and stays 0.
  if (count > rolled) total = MulWide(total, count) / rolled;
  return ClampToInt(total);
}

TDice::TDice(int sides, int count, int dropLowest) : Sides(sides), Count(count), DropLowest(dropLowest) {
  // The extra die lets Count dice remain after the lowest is dropped; the guard keeps the
  // increment from overflowing.
  if (DropLowest == 1 && Count < INT_MAX) ++Count;
  // Results holds at most kMostDiceRolled entries and Roll sums only them, so unlike RollDice a
  // larger count is not scaled up.
  Results.assign(DiceKept(Count), 0);
}

TDice::TDice(const TDice& other) : Sides(other.Sides), Count(other.Count), DropLowest(other.DropLowest) {
  // A copy takes the settings but not the results: Results is zeroed and Lowest and Total keep
  // their defaults. Count already holds any extra die, so it is not added twice.
  Results.assign(DiceKept(Count), 0);
}

TDice& TDice::operator=(const TDice& other) {
  if (this != &other) {
    Sides = other.Sides;
    Count = other.Count;
    DropLowest = other.DropLowest;
    Results.assign(DiceKept(Count), 0);
    Lowest = -1;
    Total = 0;
  }
  return *this;
}

int TDice::Roll() {
  long long total = 0;
  const std::size_t n = Results.size();
  for (std::size_t i = 0; i < n; ++i) {
    Results[i] = static_cast<int>(std::min<long long>(OneDie(Sides), INT_MAX));
    total += Results[i];
  }
  // With one die or none, nothing is marked or dropped and Lowest keeps its earlier value.
  if (n > 1) {
    // The die treated as lowest is the last smallest result, except that when the
    // last die is one of several smallest it is the smallest before it.
    const int smallest = *std::min_element(Results.begin(), Results.end());
    // Results 2,5,2,2 give last 3 and beforeLast 2, so Lowest is 2. Results 2,5,2,6 give Lowest 2
    // directly. Results 3,1 give Lowest 1, since no earlier smallest exists.
    std::size_t last = n, beforeLast = n;
    for (std::size_t i = 0; i < n; ++i) {
      if (Results[i] != smallest) continue;
      beforeLast = last;
      last = i;
    }
    Lowest = static_cast<int>(last == n - 1 && beforeLast != n ? beforeLast : last);
    if (DropLowest == 1) total -= Results[static_cast<std::size_t>(Lowest)];
  }
  Total = ClampToInt(total);
  return Total;
}

int RollSingleDie(RGSingleDie& die) {
  die.Last = static_cast<int>(std::min<long long>(OneDie(die.Sides) - 1, INT_MAX - 1));
  return die.Last + 1;
}

RGDie::RGDie(int count, int sides, int bonus) : Count(count), Sides(sides), Bonus(bonus) {}

int RGDie::Roll() {
  // A subtracted term (negative count) takes its dice away.
  const long long dice = Count < 0 ? -static_cast<long long>(RollDice(Count == INT_MIN ? INT_MAX : -Count, Sides))
                                    : RollDice(Count, Sides);
  Last = ClampToInt(dice + Bonus);
  return Last;
}

int RGDie::RollWithin(int minimum, int maximum, int tries) {
  if (maximum == -1) maximum = ClampToInt(Bonus + static_cast<long long>(Count) * Sides);
  // An unlimited number of tries is bounded so that an unreachable range ends.
  constexpr int kMostTries = 10000;
  if (tries < 0) tries = kMostTries;
  // When no roll lands in range the last roll is returned anyway; with zero tries the previous
  // Last, -1 on a fresh term, comes back.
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
  // A 2d6 term with bonus 3, asked without its bonus, writes "2d6" and returns 3 for the caller to
  // fold in.
  return Bonus;
}

int RGDiceExpression::Roll() {
  long long total = 0;
  for (auto& t : Terms) total += t.Roll();
  Total = ClampToInt(total);
  return Total;
}

std::string RGDiceExpression::Format() const {
  std::string out;
  for (std::size_t i = 0; i < Terms.size(); ++i) {
    std::string term;
    Terms[i].Format(term, false);
    // Negative terms carry their own minus sign, so only positive terms after the first get a "+":
    // 2d6, -1d4 and a constant 3 write "2d6-1d4+3".
    if (i > 0 && Terms[i].IsPositive()) out += "+";
    out += term;
  }
  return out;
}

// "2d6 + d4 - 3" gives 2d6, 1d4 and the constant -3. A missing sign between terms, a "d" without
// sides or a number past INT_MAX returns false. Terms are built aside, so on false Terms keep what
// they held.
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

// 2d6+1d4-1d6+3-3 becomes 1d6+1d4+0, with sides in first-seen order. A constant term stays even at
// zero when one was written, while dice whose counts cancel are dropped.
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
    countsBySides[t.Sides] = AddClamped(countsBySides[t.Sides], t.Count);
  }
  std::vector<RGDie> out;
  for (int sides : order)
    if (countsBySides[sides] != 0) out.emplace_back(countsBySides[sides], sides, 0);
  if (anyConstant || constant != 0)
    out.emplace_back(0, 0, ClampToInt(constant));
  Terms = std::move(out);
}

void RGDiceExpression::Sort(bool smallerFirst) {
  // Dice come before constants of the same sign: -2, 1d4, 3, 2d8, -1d6 sorts to 2d8, 1d4, 3, -1d6,
  // -2.
  std::stable_sort(Terms.begin(), Terms.end(), [smallerFirst](const RGDie& a, const RGDie& b) {
    bool pa = a.IsPositive(), pb = b.IsPositive();
    if (pa != pb) return pa;
    bool ca = a.IsConstant(), cb = b.IsConstant();
    if (ca != cb) return cb;
    return smallerFirst ? a.Sides < b.Sides : a.Sides > b.Sides;
  });
}
