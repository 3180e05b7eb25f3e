#include "creatures/full_attack_rules.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "character/character.h"
#include "creatures/creature.h"
#include "generators/magic_tables.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/int_range.h"
#include "rules/object_data.h"
#include "rules/vocabulary.h"

namespace {

using platform::EqualsNoCase;
using platform::StartsWithNoCase;

constexpr int kSecondaryPenalty = 5;
constexpr int kMultiattackPenalty = 2;

int ScoreModifier(int score) {
  if (score < 0) return 0;
  return gConfigData ? gConfigData->StatModifier(score) : score / 2 - 5;
}

// The name of a magic weapon's special ability that the name begins with
// ("Flaming Burst" of "Flaming Burst longsword"); empty for none.
std::string_view LeadingSpecialAbility(std::string_view name) {
  if (!gConfigData) return {};
  std::string_view longest;
  for (int type : {0, 1}) {
    const RGMagicSpecials* table = gConfigData->MagicTables.FindTable(SpecialAbilityTableName(type));
    if (!table) continue;
    for (const RGMagicSpecial& ability : table->Entries) {
      const std::string& word = ability.name;
      if (!word.empty() && word.size() > longest.size() && name.size() > word.size() && name[word.size()] == ' ' &&
          StartsWithNoCase(name, word))
        longest = word;
    }
  }
  return longest;
}

bool HasSubType(const AttackerFigures& attacker, std::string_view name) {
  for (const std::string& part : SplitCreatureList(attacker.subTypes))
    if (EqualsNoCase(part, name)) return true;
  return false;
}

bool IsType(const AttackerFigures& attacker, std::string_view name) {
  const RGCreatureType* row =
      gConfigData && attacker.creatureType >= 0 ? gConfigData->CreatureTypes.At(attacker.creatureType) : nullptr;
  return row && EqualsNoCase(row->name, name);
}

// The feat "Base (choice)" taken for one of the choices.
bool HasFeatFor(const AttackerFigures& attacker, std::string_view base,
                std::initializer_list<std::string_view> choices) {
  for (std::string_view choice : choices)
    if (!choice.empty() && attacker.HasFeat(std::string(base) + " (" + std::string(choice) + ")")) return true;
  return false;
}

// A weapon's or natural attack's role, its weapon known.
AttackRole RoleFor(const AttackerFigures& attacker, const RGCreatureAttack& attack, const Obj_Data* weapon) {
  if (IsOffHandAttack(attack)) return AttackRole::OffHand;
  // Trained to fight with several weapons, a creature holds its other weapon in an
  // off hand; else that weapon strikes beside its natural attacks as they do.
  if (weapon && !attack.primary) {
    const bool trained = attacker.HasFeat("Two-Weapon Fighting") || attacker.HasFeat("Multiweapon Fighting");
    return trained ? AttackRole::OffHand : AttackRole::Secondary;
  }
  if (weapon) return AttackRole::Weapon;
  return attack.primary ? AttackRole::Natural : AttackRole::Secondary;
}

// A weapon held in both hands: as the record says, else as the weapon is made
// to be held (made for its wielder, as every creature's is).
bool TwoHanded(const RGCreatureAttack& attack, const Obj_Data* weapon) {
  if (!weapon) return false;
  if (attack.hands != AttackHands::ByWeapon) return attack.hands == AttackHands::Two;
  return weapon->Values[kWeaponSizeCode] >= 4;
}

bool IsMightyBow(const Obj_Data* weapon) {
  return weapon && (weapon->SpecialFlags() & kFlagRangedOnly) && (weapon->SpecialFlags() & kFlagMighty);
}

// A natural attack struck with a hand or an arm.
bool MadeWithHands(const RGCreatureAttack& attack) {
  return EqualsNoCase(attack.name, "Slam") || EqualsNoCase(attack.name, "Claw");
}

// The attacks of a creature with the weapon and role of each, worked out once.
struct RuledAttacks {
  RuledAttacks(const AttackerFigures& who, const std::vector<RGCreatureAttack>& attacks)
      : attacker(who), list(attacks) {
    for (const RGCreatureAttack& a : list) {
      weapons.push_back(AttackWeapon(a));
      roles.push_back(RoleFor(attacker, a, weapons.back()));
    }
  }
  bool Opens(std::size_t i) const { return roles[i] == AttackRole::Weapon || roles[i] == AttackRole::Natural; }

  const AttackerFigures& attacker;
  const std::vector<RGCreatureAttack>& list;
  std::vector<const Obj_Data*> weapons;
  std::vector<AttackRole> roles;
};

std::vector<std::vector<std::size_t>> Ways(const RuledAttacks& r) {
  const auto& attacks = r.list;
  std::vector<std::vector<std::size_t>> ways;
  for (std::size_t i = 0; i < attacks.size(); ++i)
    if (r.Opens(i)) ways.push_back({i});
  for (std::size_t i = 0; i < attacks.size(); ++i) {
    if (r.Opens(i)) continue;
    // The way among those that pass `fits` that opens latest before the attack, else the first after it.
    auto nearest = [&](auto fits) -> std::vector<std::size_t>* {
      std::vector<std::size_t>* before = nullptr;
      std::vector<std::size_t>* after = nullptr;
      for (auto& way : ways) {
        if (!fits(way)) continue;
        if (way.front() < i) before = &way;
        else if (!after) after = &way;
      }
      return before ? before : after;
    };
    std::vector<std::vector<std::size_t>*> joined;
    for (const bool ranged : {attacks[i].ranged != 0, false}) {
      auto reaches = [&](const std::vector<std::size_t>& way) { return (attacks[way.front()].ranged != 0) == ranged; };
      auto weapon = [&](const std::vector<std::size_t>& way) {
        return reaches(way) && r.roles[way.front()] == AttackRole::Weapon;
      };
      if (r.roles[i] == AttackRole::OffHand) {
        // A weapon in another hand goes with the main hand's weapon.
        if (auto* way = nearest(weapon)) joined.push_back(way);
        else if (auto* any = nearest(reaches)) joined.push_back(any);
      } else {
        // A secondary attack goes with every weapon, and with the natural attacks
        // it is listed after (a touch that carries an effect only when there is nothing else).
        // The hands that swing a two-handed weapon strike no slam or claw beside it.
        auto free = [&](const std::vector<std::size_t>& way) {
          return reaches(way) &&
                 !(MadeWithHands(attacks[i]) && TwoHanded(attacks[way.front()], r.weapons[way.front()]));
        };
        for (auto& way : ways)
          if (weapon(way) && free(way)) joined.push_back(&way);
        auto natural = [&](const std::vector<std::size_t>& way) {
          return reaches(way) && r.roles[way.front()] != AttackRole::Weapon && !attacks[way.front()].touch;
        };
        if (auto* way = nearest(natural)) joined.push_back(way);
        if (joined.empty())
          if (auto* touch = nearest(free)) joined.push_back(touch);
      }
      if (!joined.empty()) break;
    }
    if (joined.empty()) {
      ways.push_back({i});
      continue;
    }
    for (std::vector<std::size_t>* way : joined) way->push_back(i);
  }
  // Ways in the order of the attacks that open them; their attacks in list order after the opener.
  std::sort(ways.begin(), ways.end(), [](const auto& a, const auto& b) { return a.front() < b.front(); });
  for (auto& way : ways) std::sort(way.begin() + 1, way.end());
  return ways;
}

// The penalties of a way in which several hands attack: the main hand's and each
// other hand's. -6 and -10, 2 and 6 less with Two-Weapon (or Multiweapon)
// Fighting, and 2 less each when the other hands' weapons are light. Weapons are
// made for their wielder.
struct HandPenalties {
  int main = 0;
  int off = 0;
};

HandPenalties WayHandPenalties(const RuledAttacks& r, const std::vector<std::size_t>& way) {
  bool offHands = false;
  bool light = true;
  for (std::size_t at : way) {
    if (r.roles[at] != AttackRole::OffHand) continue;
    offHands = true;
    light = light && r.weapons[at] && r.weapons[at]->Values[kWeaponSizeCode] <= 2;
  }
  if (!offHands) return {};
  const bool trained = r.attacker.HasFeat("Two-Weapon Fighting") || r.attacker.HasFeat("Multiweapon Fighting");
  return {-6 + (trained ? 2 : 0) + (light ? 2 : 0), -10 + (trained ? 6 : 0) + (light ? 2 : 0)};
}

enum class Use { Record, Alone };

// One attack's figures by the rules: made as its record holds it (beside
// `wayAttacks` attacks, with a hand penalty for an off hand) or made alone.
RuleFigures FiguresByRules(const AttackerFigures& attacker, const RGCreatureAttack& attack, const Obj_Data* weapon,
                           AttackRole role, Use use, int wayAttacks, int offHandPenalty) {
  RuleFigures figures;
  // A swarm's attack hits without a roll and adds no Strength.
  if (HasSubType(attacker, "Swarm") && EqualsNoCase(attack.name, "Swarm")) {
    figures.rolled = figures.damaged = false;
    return figures;
  }
  const bool secondary = use == Use::Record && role == AttackRole::Secondary;
  const bool offHand = use == Use::Record && role == AttackRole::OffHand;
  const int strength = ScoreModifier(attacker.strength);
  const int dexterity = ScoreModifier(attacker.dexterity);
  // Shot or thrown, an attack hits with Dexterity; in melee with Strength, or
  // Dexterity with Weapon Finesse, and always without a body to put Strength into.
  int ability = strength;
  if (attack.ranged || attacker.strength < 0 || HasSubType(attacker, "Incorporeal")) ability = dexterity;
  else if (attacker.HasFeat("Weapon Finesse")) ability = std::max(strength, dexterity);
  long long bonus = static_cast<long long>(attacker.baseAttack) + SizeModifier(attacker.size) + ability;
  const std::string_view weaponName = weapon ? std::string_view(weapon->Name) : std::string_view();
  if (HasFeatFor(attacker, "Weapon Focus", {attack.name, attack.plural, weaponName})) bonus += 1;
  if (offHand) bonus += offHandPenalty;
  // Giants are practised rock throwers.
  if (attack.ranged && IsType(attacker, "Giant") && EqualsNoCase(attack.name, "Rock")) bonus += 1;
  if (secondary) bonus -= attacker.HasFeat("Multiattack") ? kMultiattackPenalty : kSecondaryPenalty;
  figures.bonus = bonus;

  if (attack.numDice <= 0) {
    figures.damaged = false;  // no damage dice, no damage modifier
    return figures;
  }
  const bool rangedOnly = weapon && (weapon->SpecialFlags() & kFlagRangedOnly);
  // A dragon's tail and body strike with half again its Strength, secondary or not.
  const bool dragonBody =
      IsType(attacker, "Dragon") && (EqualsNoCase(attack.name, "Tail Slap") || EqualsNoCase(attack.name, "Crush") ||
                                     EqualsNoCase(attack.name, "Tail Sweep"));
  StrengthShare share = StrengthShare::Full;
  if (rangedOnly) {
    // A bow passes on a Strength penalty, other shot weapons take no Strength. A
    // composite bow adds a bonus up to its rating (one not known yet is the
    // Strength it was made for, the creature's own).
    figures.share = StrengthShare::Own;
    if (IsMightyBow(weapon)) figures.damage = attack.mighty >= 0 ? std::min(strength, attack.mighty) : strength;
    else figures.damage = weapon->IsBow() ? std::min(strength, 0) : 0;
    return figures;
  }
  if (attack.touch) {
    share = StrengthShare::None;  // a touch deals what it carries (energy, a ray), no Strength
  } else if (dragonBody) {
    share = StrengthShare::OneAndHalf;
  } else if (secondary || offHand) {
    share = StrengthShare::Half;  // thrown from an off hand as well
  } else if (attack.ranged) {
    share = StrengthShare::Full;  // thrown
  } else if (TwoHanded(attack, weapon) || (use == Use::Record && !weapon && wayAttacks == 1)) {
    share = StrengthShare::OneAndHalf;  // a two-handed weapon, or a natural attack that is the only one of its way
  }
  figures.share = share;
  figures.damage = StrengthDamage(strength, share);
  if (weapon && HasFeatFor(attacker, "Weapon Specialization", {attack.name, attack.plural, weaponName}))
    figures.damage += 2;
  return figures;
}

bool IsStrengthShare(StrengthShare share) {
  return share == StrengthShare::Half || share == StrengthShare::Full || share == StrengthShare::OneAndHalf;
}

// A weapon's attacks in a full round as the character rules step them: one more
// at -5 for every 5 points of base attack past +1, three more at most.
std::vector<int> Iteratives(int baseAttack, int bonus) {
  constexpr int kSecondAttackAt = 6;
  std::vector<int> bonuses;
  std::string steps;
  FormatAttackBonuses(baseAttack, bonus, steps, kSecondAttackAt, 0);
  for (std::size_t start = 0; start <= steps.size();) {
    std::size_t slash = steps.find('/', start);
    if (slash == std::string::npos) slash = steps.size();
    bonuses.push_back(std::atoi(steps.substr(start, slash - start).c_str()));
    start = slash + 1;
  }
  return bonuses;
}

}  // namespace

bool AttackerFigures::HasFeat(std::string_view feat) const {
  return std::any_of(feats.begin(), feats.end(), [&](const std::string& f) { return EqualsNoCase(f, feat); });
}

bool IsOffHandAttack(const RGCreatureAttack& attack) {
  static constexpr std::string_view kOffHand = "Off-hand ";
  return attack.name.size() > kOffHand.size() && StartsWithNoCase(attack.name, kOffHand);
}

const Obj_Data* AttackWeapon(const RGCreatureAttack& attack) {
  if (!gConfigData) return nullptr;
  std::string_view name = attack.name;
  if (IsOffHandAttack(attack)) name.remove_prefix(name.find(' ') + 1);
  if (const std::size_t of = name.find(" of "); of != std::string_view::npos) name = name.substr(0, of);
  const Obj_Data* object = gConfigData->ObjectByName(name);
  for (std::string_view ability; !object && !(ability = LeadingSpecialAbility(name)).empty();) {
    name.remove_prefix(ability.size() + 1);
    object = gConfigData->ObjectByName(name);
  }
  if (!object || object->Kind != kObjectWeapon || (object->SpecialFlags() & kFlagNaturalAttack)) return nullptr;
  return object;
}

AttackRole RoleOf(const AttackerFigures& attacker, const RGCreatureAttack& attack) {
  return RoleFor(attacker, attack, AttackWeapon(attack));
}

void RateMightyBows(const AttackerFigures& attacker, std::vector<RGCreatureAttack>& attacks) {
  for (RGCreatureAttack& a : attacks)
    if (a.mighty < 0 && IsMightyBow(AttackWeapon(a))) a.mighty = std::max(0, ScoreModifier(attacker.strength));
}

bool IsMadeAllAtOnce(const RGCreatureAttack& attack) {
  for (const std::string& part : SplitCreatureList(attack.other))
    if (EqualsNoCase(part, kAllAtOnce)) return true;
  return false;
}

std::vector<RuleFigures> RecordFiguresByRules(const AttackerFigures& attacker,
                                              const std::vector<RGCreatureAttack>& attacks) {
  const RuledAttacks r(attacker, attacks);
  // How many attacks go with each one in its way of attacking, and the penalty
  // of an off hand in it.
  std::vector<int> wayAttacks(attacks.size(), 0);
  std::vector<int> offHandPenalty(attacks.size(), 0);
  for (const auto& way : Ways(r)) {
    int count = 0;
    for (std::size_t i : way) count += std::max(attacks[i].number, 1);
    const HandPenalties hands = WayHandPenalties(r, way);
    for (std::size_t i : way) {
      wayAttacks[i] = count;
      if (r.roles[i] == AttackRole::OffHand) offHandPenalty[i] = hands.off;
    }
  }
  std::vector<RuleFigures> figures;
  for (std::size_t at = 0; at < attacks.size(); ++at)
    figures.push_back(FiguresByRules(attacker, attacks[at], r.weapons[at], r.roles[at], Use::Record, wayAttacks[at],
                                     offHandPenalty[at]));
  return figures;
}

RuleFigures AloneFiguresByRules(const AttackerFigures& attacker, const RGCreatureAttack& attack) {
  const Obj_Data* weapon = AttackWeapon(attack);
  return FiguresByRules(attacker, attack, weapon, RoleFor(attacker, attack, weapon), Use::Alone, 1, 0);
}

long long StrengthDamage(int strengthModifier, StrengthShare share) {
  const long long s = strengthModifier;
  switch (share) {
    case StrengthShare::Half: return s > 0 ? s / 2 : s;
    case StrengthShare::Full: return s;
    case StrengthShare::OneAndHalf: return s > 0 ? s + s / 2 : s;
    default: return 0;
  }
}

StrengthShare HeldStrengthShare(const AttackerFigures& attacker, const RuleFigures& rules,
                                const RGCreatureAttack& record) {
  if (!rules.damaged || !IsStrengthShare(rules.share) || record.modifier == rules.damage) return rules.share;
  // What the record's bonus holds over the rules' (none where it holds the
  // bonus made alone, a secondary attack's full bonus) goes to its damage too.
  long long more = 0;
  if (rules.rolled && record.bonus > rules.bonus && record.bonus != AloneFiguresByRules(attacker, record).bonus)
    more = record.bonus - rules.bonus;
  const int strength = ScoreModifier(attacker.strength);
  for (StrengthShare share : {rules.share, StrengthShare::Full, StrengthShare::OneAndHalf, StrengthShare::Half})
    if (record.modifier == rules.damage - StrengthDamage(strength, rules.share) + StrengthDamage(strength, share) + more)
      return share;
  return rules.share;
}

void FollowRecordFigures(const AttackerFigures& before, const AttackerFigures& now, const RuleFigures& was,
                         const RuleFigures& is, StrengthShare held, RGCreatureAttack& record) {
  if (is.rolled && was.rolled) {
    const long long aloneBefore = AloneFiguresByRules(before, record).bonus;
    if (record.bonus == aloneBefore && aloneBefore != was.bonus)
      record.bonus = ClampToInt(AloneFiguresByRules(now, record).bonus);
    else
      record.bonus = ClampToInt(record.bonus + is.bonus - was.bonus);
  }
  if (!is.damaged || !was.damaged) return;
  if (held != was.share && IsStrengthShare(held) && IsStrengthShare(was.share))
    record.modifier = ClampToInt(record.modifier + StrengthDamage(ScoreModifier(now.strength), held) -
                                 StrengthDamage(ScoreModifier(before.strength), held));
  else
    record.modifier = ClampToInt(record.modifier + is.damage - was.damage);
}

std::vector<std::vector<FullAttack>> FullAttackWays(const AttackerFigures& attacker,
                                                    const std::vector<RGCreatureAttack>& attacks) {
  const RuledAttacks r(attacker, attacks);
  std::vector<std::vector<FullAttack>> full;
  for (const auto& way : Ways(r)) {
    const HandPenalties hands = WayHandPenalties(r, way);
    std::vector<FullAttack>& made = full.emplace_back();
    for (std::size_t at : way) {
      const RGCreatureAttack& a = attacks[at];
      // The main hand strikes or throws (an athach's rock) beside the other hands.
      const int bonus = ClampToInt(static_cast<long long>(a.bonus) + (at == way.front() ? hands.main : 0));
      std::vector<int> bonuses = {bonus};
      if (r.roles[at] == AttackRole::Weapon) {
        // Without Quick Draw a creature draws one weapon to throw a round. Several
        // weapons of one record attack once each, unless each hand is a main hand (an ettin's).
        const bool thrown = a.ranged && !(r.weapons[at]->SpecialFlags() & kFlagRangedOnly);
        if (!attacker.singleActionsOnly && !(thrown && !attacker.HasFeat("Quick Draw")) &&
            !(a.number > 1 && !attacker.eachHandAMainHand))
          bonuses = Iteratives(attacker.baseAttack, bonus);
      } else if (r.roles[at] == AttackRole::OffHand && !attacker.singleActionsOnly) {
        if (attacker.HasFeat("Improved Two-Weapon Fighting") || attacker.HasFeat("Improved Multiweapon Fighting"))
          bonuses.push_back(ClampToInt(static_cast<long long>(bonus) - 5));
        if (bonuses.size() > 1 &&
            (attacker.HasFeat("Greater Two-Weapon Fighting") || attacker.HasFeat("Greater Multiweapon Fighting")))
          bonuses.push_back(ClampToInt(static_cast<long long>(bonus) - 10));
      }
      made.push_back({at, bonuses});
    }
  }
  return full;
}

std::vector<SingleAttack> SingleAttacks(const AttackerFigures& attacker, const std::vector<RGCreatureAttack>& attacks) {
  const RuledAttacks r(attacker, attacks);
  bool anyPrimary = false;
  for (std::size_t at = 0; at < attacks.size(); ++at) anyPrimary = anyPrimary || r.Opens(at);
  std::vector<SingleAttack> single;
  std::optional<std::vector<RuleFigures>> held;  // the records' figures by the rules, worked out when needed
  for (std::size_t at = 0; at < attacks.size(); ++at) {
    const RGCreatureAttack& a = attacks[at];
    switch (r.roles[at]) {
      case AttackRole::OffHand:
        break;  // the main hand's weapon stands for it
      case AttackRole::Secondary:
        if (anyPrimary) {
          const RuleFigures alone = FiguresByRules(attacker, a, r.weapons[at], r.roles[at], Use::Alone, 1, 0);
          // A record that holds more of its Strength than made alone gives (a
          // dragon skeleton's tail) deals what it holds.
          if (!held) held = RecordFiguresByRules(attacker, attacks);
          const StrengthShare share = HeldStrengthShare(attacker, (*held)[at], a);
          const bool holdsMore = IsStrengthShare(share) && IsStrengthShare(alone.share) && share > alone.share;
          single.push_back({at, alone.rolled ? ClampToInt(alone.bonus) : a.bonus,
                            alone.damaged && !holdsMore ? ClampToInt(alone.damage) : a.modifier, false});
          break;
        }
        [[fallthrough]];
      default:
        single.push_back({at, a.bonus, a.modifier, a.number > 1 && IsMadeAllAtOnce(a)});
    }
  }
  return single;
}
