#include "creatures/attack_damage_by_strength.h"

#include <optional>
#include <vector>

#include "creatures/creature.h"
#include "rules/class_features.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Damage dice "NdM" at a place of the text, with a bonus "+B" or "-B" after
// them or none, ending the text or a word.
struct DiceInName {
  std::size_t bonusAt = 0, end = 0;
  long long bonus = 0;
};

std::optional<DiceInName> ReadDiceInName(std::string_view text, std::size_t at) {
  std::size_t i = at;
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i]) && i - start < 6) ++i;
    return i > start;
  };
  if (!digits() || i >= text.size() || text[i] != 'd') return std::nullopt;
  ++i;
  if (!digits()) return std::nullopt;
  DiceInName dice{i, i, 0};
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    const bool minus = text[i] == '-';
    const std::size_t start = ++i;
    while (i < text.size() && IsDigit(text[i]) && i - start < 6) dice.bonus = dice.bonus * 10 + (text[i++] - '0');
    if (i == start) return std::nullopt;
    if (minus) dice.bonus = -dice.bonus;
  }
  if (i < text.size() && text[i] != ' ') return std::nullopt;
  dice.end = i;
  return dice;
}

// The damage dice of the name: those right after its words ("Impale ") and
// each after " or " that follows them.
std::vector<DiceInName> NamedDamage(std::string_view name) {
  std::vector<DiceInName> found;
  const std::size_t first = name.find_first_of("0123456789");
  if (first == std::string_view::npos || first == 0 || name[first - 1] != ' ' ||
      name.substr(0, first).find_first_of("(+") != std::string_view::npos)
    return found;
  for (std::optional<DiceInName> dice = ReadDiceInName(name, first); dice;) {
    found.push_back(*dice);
    constexpr std::string_view kOr = " or ";
    if (name.substr(dice->end, kOr.size()) != kOr) break;
    dice = ReadDiceInName(name, dice->end + kOr.size());
  }
  return found;
}

// The share of the Strength modifier a bonus holds: all of it, half again or
// half; None for a bonus that is none of them. A penalty counts whole.
StrengthShare ShareOfBonus(long long bonus, int modifier) {
  for (StrengthShare share : {StrengthShare::Full, StrengthShare::OneAndHalf, StrengthShare::Half})
    if (StrengthDamage(modifier, share) == bonus) return share;
  return StrengthShare::None;
}

std::string BonusText(long long bonus) {
  if (bonus == 0) return {};
  return (bonus > 0 ? "+" : "-") + std::to_string(bonus > 0 ? bonus : -bonus);
}

}  // namespace

std::string SpecialAttackAtStrength(std::string_view name, int modifierBefore, int modifierNow) {
  std::string made(name);
  const std::vector<DiceInName> damage = NamedDamage(name);
  // From the last, so that the places of the earlier ones stay.
  for (auto dice = damage.rbegin(); dice != damage.rend(); ++dice) {
    const StrengthShare share = ShareOfBonus(dice->bonus, modifierBefore);
    if (share == StrengthShare::None) continue;
    made.replace(dice->bonusAt, dice->end - dice->bonusAt, BonusText(StrengthDamage(modifierNow, share)));
  }
  return made;
}

void FollowStrengthInSpecialAttacks(RGCreature& creature, int strengthBefore) {
  if (!creature.race) return;
  const int now = creature.Attacker().strength;
  if (now < 0 || strengthBefore < 0 || now == strengthBefore) return;
  for (RGClassFeature& feature : creature.race->Features.Items)
    if (feature.Category == kSpecialAttack)
      feature.Name = SpecialAttackAtStrength(feature.Name, StatModifier(strengthBefore), StatModifier(now));
}
