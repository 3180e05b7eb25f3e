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
};
constexpr std::array<TemplateAttackTable, 2> kTables = {{
    {"Zombie", "Slam", {{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 6}, {1, 8}, {2, 6}, {2, 8}, {4, 6}}}},
    {"Skeleton", "Claw", {{{1, 1}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 6}, {1, 8}, {2, 6}, {2, 8}}}},
}};

}  // namespace

void TemplateAttackDiceAt(std::string_view templateName, std::string_view attack, int size, int& count, int& sides) {
  for (const TemplateAttackTable& table : kTables) {
    if (!platform::EqualsNoCase(table.templateName, templateName) || !platform::EqualsNoCase(table.attack, attack))
      continue;
    const Dice& medium = table.bySize[static_cast<std::size_t>(kMediumSize)];
    if (count != medium.count || sides != medium.sides || size < 0) break;
    const Dice& at = table.bySize[static_cast<std::size_t>(std::min(size, 8))];
    count = at.count;
    sides = at.sides;
    return;
  }
  ResizeDice(kMediumSize, size, count, sides);
}
