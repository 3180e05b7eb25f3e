/*
 * Carries a natural attack's damage dice from one size to another. A template's fixed table is
 * used where the dice are that template's own, and ResizeDice handles all other dice. TableFor
 * finds a table by template and attack name, without regard to case. TemplateAttackDiceAt is the
 * single-template case that starts from Medium.
 */
#include "creatures/template_attack_dice.h"

#include <algorithm>
#include <array>

#include "platform/case_fold.h"
#include "rules/damage_dice.h"
#include "rules/vocabulary.h"

namespace {

struct Dice {
  int count, sides;
};
// Fine .. Colossal; a fixed 1 point is one one-sided die.
struct TemplateAttackTable {
  std::string_view templateName, attack;
  std::array<Dice, 9> bySize;

  // Clamps the size to 0 to 8, so any size beyond the table's ends reads its first or last entry.
  const Dice& At(int size) const { return bySize[static_cast<std::size_t>(std::clamp(size, 0, 8))]; }
};
// A lich's touch deals its 1d8 (and its +5) whatever the lich's size.
constexpr std::array<TemplateAttackTable, 4> kTables = {{
    {"Zombie", "Slam", {{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 6}, {1, 8}, {2, 6}, {2, 8}, {4, 6}}}},
    {"Vampire", "Slam", {{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 6}, {1, 8}, {2, 6}, {2, 8}, {4, 6}}}},
    {"Skeleton", "Claw", {{{1, 1}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 6}, {1, 8}, {2, 6}, {2, 8}}}},
    {"Lich", "Damaging touch", {{{1, 8}, {1, 8}, {1, 8}, {1, 8}, {1, 8}, {1, 8}, {1, 8}, {1, 8}, {1, 8}}}},
}};

const TemplateAttackTable* TableFor(std::string_view templateName, std::string_view attack) {
  for (const TemplateAttackTable& table : kTables)
    if (platform::EqualsNoCase(table.templateName, templateName) && platform::EqualsNoCase(table.attack, attack))
      return &table;
  return nullptr;
}

}  // namespace

void TemplateAttackDiceAt(std::string_view templateName, std::string_view attack, int size, int& count, int& sides) {
  ResizeTemplatedAttackDice({std::string(templateName)}, attack, kMediumSize, size, count, sides);
}

void ResizeTemplatedAttackDice(const std::vector<std::string>& templateNames, std::string_view attack, int fromSize,
                               int toSize, int& count, int& sides) {
  // Equal sizes leave the dice untouched, even when a table applies.
  if (fromSize == toSize) return;
  for (const std::string& name : templateNames) {
    const TemplateAttackTable* table = TableFor(name, attack);
    if (!table || fromSize < 0 || toSize < 0) continue;
    const Dice& from = table->At(fromSize);
    // Dice that differ from the table's at the starting size stay untouched here. A zombie's
    // Medium 1d6 slam becomes 1d8 at Large, but a 2d6 slam from the base creature goes on to the
    // next template or to ResizeDice.
    if (count != from.count || sides != from.sides) continue;
    count = table->At(toSize).count;
    sides = table->At(toSize).sides;
    return;
  }
  ResizeDice(fromSize, toSize, count, sides);
}
