// Every shipped creature's Attack and Full Attack lines, as the creature page
// shows them, hold the SRD's figures (tests/data/srd_attack_figures.txt): per
// attack its count, every iterative bonus, melee, ranged or touch, and its damage
// dice and bonus. The lines may differ only where
// tests/data/srd_attack_differences.txt says why, and only as it says.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/bar_rows.h"
#include "tests/xmldata/shipped_creatures_fixture.h"

namespace {

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The rows "creature | attack or full | text..." of a test data file, by
// "creature | line", each with its `columns` texts after the key.
std::map<std::string, std::vector<std::string>> LineRows(const std::string& file, std::size_t columns) {
  std::map<std::string, std::vector<std::string>> rows;
  for (const BarRow& row : ReadBarRows(file)) {
    EXPECT_EQ(row.parts.size(), 2 + columns) << file << ":" << row.line;
    if (row.parts.size() != 2 + columns) continue;
    for (std::size_t i = 2; i < row.parts.size(); ++i) EXPECT_FALSE(row.parts[i].empty()) << file << ":" << row.line;
    EXPECT_TRUE(rows.emplace(row.parts[0] + " | " + row.parts[1],
                             std::vector<std::string>(row.parts.begin() + 2, row.parts.end()))
                    .second)
        << file << ":" << row.line << ": listed twice";
  }
  return rows;
}

// One attack of a line as it is compared: its bonuses, kind and damage. An
// attack made several times counts once for each.
using AttackFigures = std::multiset<std::string>;

bool AddAttacks(AttackFigures& figures, int count, const std::string& bonuses, const std::string& kind,
                const std::vector<std::string>& damages) {
  if (count < 1 || damages.empty() || count % static_cast<int>(damages.size()) != 0) return false;
  const int each = count / static_cast<int>(damages.size());
  for (const std::string& damage : damages)
    for (int i = 0; i < each; ++i) figures.insert(bonuses + " " + kind + " " + damage);
  return true;
}

// "name xCOUNT BONUSES KIND DAMAGE..." entries separated by ";".
bool ReadSrdFigures(const std::string& text, AttackFigures& figures) {
  if (text == "none") return true;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    const std::vector<std::string> words = Words(text.substr(start, end - start));
    start = end + 1;
    std::size_t at = words.size();
    while (at > 0 && !(words[at - 1].size() > 1 && words[at - 1][0] == 'x' && isdigit(words[at - 1][1]))) --at;
    if (at == 0 || at + 2 > words.size()) return false;
    std::size_t next = at + 1;
    std::string kind = words[next++];
    if (next < words.size() && words[next] == "touch") kind += " touch", ++next;
    const std::vector<std::string> damages(words.begin() + static_cast<std::ptrdiff_t>(next), words.end());
    if (!AddAttacks(figures, std::stoi(words[at - 1].substr(1)), words[at], kind, damages)) return false;
  }
  return true;
}

// The parts of a line joined by " or " and ", ", outside parentheses.
std::vector<std::string> LineParts(const std::string& line) {
  std::vector<std::string> parts;
  std::string part;
  int depth = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    depth += c == '(' ? 1 : c == ')' ? -1 : 0;
    if (depth == 0 && line.compare(i, 4, " or ") == 0) {
      parts.push_back(part), part.clear(), i += 3;
    } else if (depth == 0 && line.compare(i, 2, ", ") == 0) {
      parts.push_back(part), part.clear(), i += 1;
    } else {
      part += c;
    }
  }
  parts.push_back(part);
  return parts;
}

// The hit point damage a line's parentheses give: "2d6+8" of "2d6+8 plus poison", a
// flat point as "1d1", "-" for an effect or ability damage ("1d6 Strength").
std::string HitPointDamage(const std::string& text) {
  std::size_t at = 0;
  auto digits = [&] {
    const std::size_t from = at;
    while (at < text.size() && isdigit(static_cast<unsigned char>(text[at]))) ++at;
    return text.substr(from, at - from);
  };
  const std::string count = digits();
  if (count.empty()) return "-";
  if (at == text.size() || text[at] == ' ') return count == "0" ? "-" : count + "d1";
  if (text[at] != 'd') return "-";
  ++at;
  const std::string sides = digits();
  std::string dice = count + "d" + sides;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    const char sign = text[at++];
    const std::string amount = digits();
    if (amount != "0") dice += sign + amount;
  }
  for (const char* ability : {"Str", "Dex", "Con", "Int", "Wis", "Cha"})
    if (text.compare(at, std::string(" ").size() + 3, std::string(" ") + ability) == 0) return "-";
  return dice;
}

bool IsBonusList(const std::string& word) {
  return !word.empty() && (word[0] == '+' || word[0] == '-') && word.size() > 1 && isdigit(word[1]);
}

// A line as the program writes it: "2 Claws +10/+5 melee (2d4+5) or Spike +8 ranged".
bool ReadShownLine(const std::string& line, AttackFigures& figures) {
  if (line == "None") return true;
  for (const std::string& part : LineParts(line)) {
    std::string damage = "-";
    std::string head = part;
    if (const std::size_t open = part.find(" ("); open != std::string::npos && part.back() == ')') {
      damage = HitPointDamage(part.substr(open + 2, part.size() - open - 3));
      head = part.substr(0, open);
    }
    const std::vector<std::string> words = Words(head);
    if (words.empty()) return false;
    int count = 1;
    if (isdigit(static_cast<unsigned char>(words[0][0]))) count = std::stoi(words[0]);
    std::size_t at = 0;
    while (at < words.size() && !IsBonusList(words[at])) ++at;
    std::string bonuses = "auto";
    std::string kind = "melee";
    if (at < words.size()) {
      bonuses = words[at];
      if (at + 1 >= words.size()) return false;
      kind = words[at + 1];
      if (at + 2 < words.size()) kind += " " + words[at + 2];
    }
    if (!AddAttacks(figures, count, bonuses, kind, {damage})) return false;
  }
  return true;
}

std::string Listed(const AttackFigures& figures) {
  std::string text;
  for (const std::string& f : figures) text += (text.empty() ? "" : "; ") + f;
  return text.empty() ? "none" : text;
}

class ShippedAttackLinesTest : public ShippedCreaturesFixture {};

// A line that differs from the SRD shows the figures its row gives, worked from
// the SRD's line and the departures the row's reason names: a row hides nothing else.
TEST_F(ShippedAttackLinesTest, EveryCreatureShowsTheSrdFiguresOrSaysWhyNot) {
  const std::map<std::string, std::vector<std::string>> srd = LineRows("srd_attack_figures.txt", 1);
  const std::map<std::string, std::vector<std::string>> differences = LineRows("srd_attack_differences.txt", 2);
  std::set<std::string> differing;
  std::string unexplained;
  std::string otherThanSaid;
  for (const std::string& name : AllCreatureNames()) {
    ASSERT_TRUE(db_->SelectByName(name)) << name;
    const RGCreature& creature = *db_->CurrentCreature();
    for (const char* which : {"attack", "full"}) {
      const std::string key = name + " | " + which;
      const std::string& shown = std::string(which) == "attack" ? creature.attackString : creature.fullAttackString;
      AttackFigures ours, book;
      const bool read = ReadShownLine(shown, ours);
      const auto figures = srd.find(key);
      const bool known = figures != srd.end() && ReadSrdFigures(figures->second.front(), book);
      // The SRD's Attack line names some of the ways a creature may attack alone; the program names every one.
      const bool attackLine = std::string(which) == "attack";
      const bool agree = read && known &&
                         (attackLine ? std::includes(ours.begin(), ours.end(), book.begin(), book.end()) : ours == book);
      if (agree) continue;
      differing.insert(key);
      const auto row = differences.find(key);
      if (row == differences.end()) {
        unexplained += key + "\n  shown: " + shown + "\n  reads: " + (read ? Listed(ours) : "(unreadable)") +
                       "\n  SRD:   " + (known ? Listed(book) : "(no figures)") + "\n";
        continue;
      }
      AttackFigures said;
      const bool readable = ReadSrdFigures(row->second.front(), said);
      EXPECT_TRUE(readable) << key << ": the row's figures cannot be read";
      if (!read || !readable || ours != said)
        otherThanSaid += key + "\n  shown: " + shown + "\n  reads: " + (read ? Listed(ours) : "(unreadable)") +
                         "\n  row:   " + Listed(said) + "\n";
    }
  }
  EXPECT_TRUE(unexplained.empty()) << "Lines that differ from the SRD:\n" << unexplained;
  EXPECT_TRUE(otherThanSaid.empty()) << "Lines that differ from the SRD otherwise than their row says:\n"
                                     << otherThanSaid;
  for (const auto& [key, reason] : differences)
    EXPECT_TRUE(differing.count(key)) << "agrees with the SRD now, take it off: " << key;
}

}  // namespace
