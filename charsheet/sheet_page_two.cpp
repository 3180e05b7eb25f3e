#include "charsheet/sheet_page_two.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "character/character.h"
#include "charsheet/sheet_pages.h"
#include "charsheet/sheet_primitives.h"
#include "platform/case_fold.h"
#include "rules/class_features.h"
#include "rules/config_data.h"
#include "rules/skill.h"
#include "rules/text_utils.h"

namespace charsheet {
namespace {

constexpr int kPageTop = 1000;  // canvas y of page two
constexpr int kLeftColumn = 25;
constexpr int kSkillColumnStep = 370;
constexpr int kLastColumnX = 599;  // a column further right starts a new row
constexpr int kRowStep = 25;
constexpr int kNotesBottom = 1980;
// One half as the Windows Western code page's single character, in UTF-8.
constexpr const char* kOneHalf = "\xC2\xBD";

struct SkillEntry {
  std::string name;
  std::string ability;
  std::string total;
  std::string modifier;
  std::string ranks;
  std::string misc;
};

// One entry of the table at canvas (x, y); a blank entry draws the lines and boxes only.
void DrawSkillEntry(DrawingCanvas& dc, int x, int y, int xOffset, int yOffset, const SkillEntry* entry) {
  const int px = x - xOffset;
  const int py = y - yOffset;
  const unsigned boxFlags = entry ? BoxSmallValue | BoxCenterValue : BoxCenterValue;
  DrawBox(dc, px, py - 5, 5, 5, {}, {}, boxFlags, 1);
  DrawFieldLine(dc, px + 10, py, 170, {}, entry ? entry->name : std::string(), 0);
  DrawFieldLine(dc, px + 185, py, 40, {}, entry ? entry->ability : std::string(), 0);
  DrawBox(dc, px + 230, py - 23, 23, 23, {}, entry ? entry->total : std::string(), boxFlags, 1);
  DrawFieldLine(dc, px + 260, py, 25, {}, entry ? entry->modifier : std::string(), 0);
  DrawFieldLine(dc, px + 290, py, 25, {}, entry ? entry->ranks : std::string(), 0);
  DrawFieldLine(dc, px + 320, py, 25, {}, entry ? entry->misc : std::string(), 0);
}

void DrawSkillsHeader(DrawingCanvas& dc, int x, int y, int xOffset, int yOffset) {
  const int px = x - xOffset;
  const int py = y - yOffset;
  DrawTitleBar(dc, px + 10, py + 15, 700, 15, {}, {});
  for (int block = 0; block < 2; ++block) {
    const int bx = px + block * kSkillColumnStep;
    DrawTitleBar(dc, bx + 10, py, 170, 30, "SKILL NAME", "x = Cross Class");
    DrawTitleBar(dc, bx + 185, py + 15, 40, 15, {}, "Ability");
    DrawTitleBar(dc, bx + 230, py + 15, 25, 15, {}, "Mod");
    DrawTitleBar(dc, bx + 260, py + 15, 25, 15, {}, "Stat");
    DrawTitleBar(dc, bx + 290, py + 15, 25, 15, {}, "Rank");
    DrawTitleBar(dc, bx + 320, py + 15, 25, 15, {}, "Misc");
  }
}

// The entry of a skill, or nothing when the sheet leaves the skill out: it is no
// class or cross-class skill at any level, or it has no ranks and is a
// specialisation or cannot be used untrained.
bool MakeSkillEntry(character& c, int skill, SkillEntry& entry) {
  const RGSkillClass& definition = gConfigData->Skills[static_cast<std::size_t>(skill)];
  if (c.GetSkillClassStatus(skill) == 0) return false;
  const float fraction = c.GetSkillRanks(skill, true);
  // Whole ranks count; a half rank shows as a mark only. Huge values are clamped.
  const int ranks = static_cast<int>(std::clamp(std::trunc(static_cast<double>(fraction)), -1.0e6, 1.0e6));
  if (!platform::EqualsNoCase(definition.Parent, "None") && ranks <= 0) return false;
  if (!definition.Untrained && ranks <= 0) return false;

  const int key = definition.KeyAbility;
  // A skill without a key ability takes no ability modifier.
  const int modifier = key >= 0 ? StatModifier(c.GetAbilityScore(key, true)) : 0;
  const int misc = c.GetSkillMiscModifier(skill);
  const int penalty = -c.GetSkillCheckPenalty(skill);
  entry.name = definition.GetDisplayName();
  const RGStrings& abbreviations = gConfigData->StatAbbrevs;
  entry.ability = key >= 0 && key < abbreviations.Count() ? abbreviations[static_cast<std::size_t>(key)] : std::string();
  entry.total = SignedText(modifier + ranks + penalty + misc);
  entry.modifier = SignedText(modifier);
  entry.ranks = SignedText(ranks);
  if (c.HasFractionalRanks(skill)) entry.ranks += kOneHalf;
  entry.misc = SignedText(penalty + misc);
  return true;
}

}  // namespace

int DrawSkills(DrawingCanvas& dc, character& c, int x, int y, int xOffset, int yOffset) {
  DrawSkillsHeader(dc, x, y, xOffset, yOffset);
  int column = x;
  int row = y + 80;
  const auto step = [&] {
    column += kSkillColumnStep;
    if (column > kLastColumnX) {
      column = x;
      row += kRowStep;
    }
  };
  const int skills = gConfigData ? gConfigData->SkillCount() : 0;
  for (int skill = 0; skill < skills; ++skill) {
    SkillEntry entry;
    if (!MakeSkillEntry(c, skill, entry)) continue;
    DrawSkillEntry(dc, column, row, xOffset, yOffset, &entry);
    step();
  }
  // Blank entries until four full rows of them end the table.
  const int blanks = column == x ? 8 : 9;
  for (int i = 0; i < blanks; ++i) {
    DrawSkillEntry(dc, column, row, xOffset, yOffset, nullptr);
    step();
  }
  return row;
}

void DrawCoins(DrawingCanvas& dc, character& c, int x, int y, int xOffset, int yOffset, int /*wealth*/) {
  int i = 0;
  for (const RGCoin& coin : c.Coins.Items) {
    DrawTextAt(dc, x + 10 - xOffset, y + 30 + 20 * i - yOffset,
               FormatToString("%s: %d", coin.GetAbbreviation().c_str(), coin.Count), 4);
    ++i;
  }
}

void DrawSheetPageTwo(DrawingCanvas& dc, character& c) {
  const int m = DrawSkills(dc, c, 25, 1050, 0, kPageTop);
  const int top = m - kPageTop;
  DrawTitleBar(dc, 25, top, 250, 25, "MONEY", "GEMS AND VALUABLES");
  DrawBox(dc, 25, top + 25, 250, 120, {}, {}, BoxLabelInsideTop | BoxCenterValue, 1);
  DrawCoins(dc, c, 25, m, 0, kPageTop, c.GetWealth());

  if (!c.CharacterPoints.Empty()) {
    DrawTitleBar(dc, 300, top, 250, 25, "MISC", "POINTS AND VALUES");
    DrawBox(dc, 300, top + 25, 250, 250, {}, {}, BoxLabelInsideTop | BoxCenterValue, 1);
    int n = 0;
    for (const RGCharacterPoint& point : c.CharacterPoints) {
      if (!point.IsActive(&c)) continue;
      ++n;
      const int yy = top + 25 + 20 * n + 5;
      DrawTextAt(dc, 310, yy, FormatToString("%s: ", point.Name.c_str()), 4);
      DrawTextAt(dc, 450, yy, FormatToString("%d ", point.GetValue(-1)), 4);
      DrawBox(dc, 480, yy, 60, 19, {}, {}, BoxCenterValue, 1);
    }
  }

  // A skills table that reaches the bottom of the page leaves no room for notes.
  const int notesHeight = kNotesBottom - (m + 145);
  if (notesHeight > 0) DrawBox(dc, 25, top + 145, 250, notesHeight, "NOTES", {}, BoxLabelInsideTop | BoxCenterValue, 1);
}

}  // namespace charsheet
