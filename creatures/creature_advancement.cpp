#include "creatures/creature_advancement.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "character/affect_types.h"
#include "creatures/creature.h"
#include "creatures/creature_challenge_rating.h"
#include "creatures/creature_template_parts.h"
#include "creatures/creature_types.h"
#include "creatures/template_attack_dice.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/damage_dice.h"
#include "rules/feats.h"
#include "rules/int_range.h"
#include "rules/object_data.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"

namespace {

constexpr int kLargeSize = 5;
constexpr int kColossalSize = 8;

// The SRD's table of changes to statistics by size: row n is the change from
// size n to size n + 1 (Fine to Diminutive ... Gargantuan to Colossal).
constexpr std::array<SizeChange, 8> kSizeChanges = {{
    {0, -2, 0, 0},
    {2, -2, 0, 0},
    {4, -2, 0, 0},
    {4, -2, 2, 0},
    {8, -2, 4, 2},
    {8, -2, 4, 3},
    {8, 0, 4, 4},
    {8, 0, 4, 5},
}};

// The space and the natural reach of a tall and of a long creature by size.
struct SpaceAndReach {
  const char* space;
  int tall, longReach;
};
constexpr std::array<SpaceAndReach, 9> kSpaceAndReach = {{
    {"1/2 ft.", 0, 0},
    {"1 ft.", 0, 0},
    {"2-1/2 ft.", 0, 0},
    {"5 ft.", 5, 5},
    {"5 ft.", 5, 5},
    {"10 ft.", 10, 5},
    {"15 ft.", 15, 10},
    {"20 ft.", 20, 15},
    {"30 ft.", 30, 20},
}};

// Sizes beyond the table's (Colossal+) count as Colossal.
std::size_t TableSize(int size) { return static_cast<std::size_t>(std::clamp(size, 0, kColossalSize)); }

int NaturalReach(int size, bool longBodied) {
  const SpaceAndReach& row = kSpaceAndReach[TableSize(size)];
  return longBodied ? row.longReach : row.tall;
}

// The number that starts `text` at `at`, and where it ends; false without one.
bool ReadLeadingNumber(std::string_view text, std::size_t& at, long long& number) {
  const std::size_t start = at;
  number = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 6)
    number = number * 10 + (text[at++] - '0');
  return at > start;
}

std::string ConfiguredTypeName(int type) {
  if (const RGCreatureType* row = gConfigData ? gConfigData->CreatureTypes.At(type) : nullptr) return row->name;
  if (type >= 0 && type < static_cast<int>(kCreatureTypeNames.size()))
    return std::string(kCreatureTypeNames[static_cast<std::size_t>(type)]);
  return {};
}

// "40 ft./30 ft.": a space wider than the size table's (a Colossal monstrous
// spider's) shows figures of the creature's own, not the table's.
bool SpaceBeyondTable(std::string_view text, int size) {
  if (TableSize(size) < static_cast<std::size_t>(kSmallSize)) return false;
  std::size_t at = 0;
  long long space = 0;
  if (!ReadLeadingNumber(text, at, space) || text.substr(at, 4) != " ft.") return false;
  at = 0;
  long long table = 0;
  ReadLeadingNumber(kSpaceAndReach[TableSize(size)].space, at, table);
  return space > table;
}

// A manufactured weapon with reach: it doubles its wielder's natural reach.
bool IsReachWeapon(std::string_view name) {
  const Obj_Data* weapon = gConfigData ? gConfigData->ObjectAt(gConfigData->FindObjectAny(name)) : nullptr;
  return weapon && (weapon->SpecialFlags() & kFlagReach) != 0;
}

bool IsLongBodiedType(int type) { return FactsOfType(ConfiguredTypeName(type)).longBodied; }

// Long or tall: as its reach shows at Large and above, else (or when its space
// is not the table's) as the creature is marked, else as its type has it.
bool LongBodiedAt(const RGCreature& creature, const SizedText& faceReach) {
  if (faceReach.size >= kLargeSize && !SpaceBeyondTable(faceReach.text, faceReach.size)) {
    const std::string_view text = faceReach.text;
    std::size_t at = text.find("/");
    long long reach = 0;
    if (at != std::string_view::npos && ReadLeadingNumber(text, ++at, reach))
      return reach < NaturalReach(faceReach.size, false);
  }
  if (creature.longBodied) return *creature.longBodied;
  return IsLongBodiedType(OriginalType(creature));
}

// A challenge rating index raised by `steps`: a fraction counts as nothing
// once anything is added (1/3 and 1 more is 1).
int RaisedChallengeRating(int index, int steps) {
  constexpr int kOne = 6;
  if (steps > 0 && index < kOne) return kOne - 1 + steps;
  return std::max(0, ClampToInt(static_cast<long long>(index) + steps));
}

int OwnHitDiceCode(const RGCreature& creature) {
  return creature.ownFigures ? creature.ownFigures->hitDiceCode : creature.stats->hitDiceCode;
}

int OwnSize(const RGCreature& creature) {
  return creature.ownFigures ? creature.ownFigures->size : creature.stats->size;
}

// The figure's anchor follows a figure edited by hand at the current size; the
// figure for the new size is worked from the anchor.
template <class Figure, class Expected>
void FollowAnchor(std::optional<Figure>& anchor, const Figure& now, const Expected& expected) {
  if (!anchor || expected(*anchor, now.size) != now) anchor = now;
}

int AbilityIndex(std::size_t which) {
  return gConfigData ? gConfigData->StatNames.IndexOf(CreatureOwnFigures::kAbilityNames[which]) : -1;
}

int ScoreAt(const SizedFigure& anchor, int size, int SizeChange::*part) {
  const long long change = SizeChangeBetween(anchor.size, size).*part;
  return std::max(1, ClampToInt(anchor.value + change));
}

void ResizeAbilities(RGCreature& creature, CreatureOwnFigures& own, int size) {
  static constexpr std::array<int SizeChange::*, 3> kParts = {&SizeChange::strength, &SizeChange::dexterity,
                                                                &SizeChange::constitution};
  const int current = creature.stats->size;
  for (std::size_t i = 0; i < kParts.size(); ++i) {
    const int at = AbilityIndex(i);
    if (at < 0 || static_cast<std::size_t>(at) >= creature.abilities.size()) continue;
    int& score = creature.abilities[static_cast<std::size_t>(at)];
    if (score < 0) continue;  // no such score: nothing to change
    std::optional<SizedFigure>& anchor = own.abilities[i];
    const auto expected = [&](const SizedFigure& a, int s) { return SizedFigure{ScoreAt(a, s, kParts[i]), s}; };
    FollowAnchor(anchor, SizedFigure{score, current}, expected);
    score = ScoreAt(*anchor, size, kParts[i]);
  }
}

RGAffect* NaturalArmorAffect(race_data& race) { return race.Affects.Find("Any", kAffectArmorBonus, "Natural"); }

// What a template does to natural armor at a size: the bonus it adds there,
// and whether that bonus replaces the base creature's (a skeleton's).
struct TemplateNaturalArmor {
  int added = 0;
  bool replaces = false;
};
TemplateNaturalArmor NaturalArmorOfTemplate(const FeatData& feat, int size) {
  const std::string_view sizeName = VocabularyWord(kSizeWords, size);
  TemplateNaturalArmor made;
  for (const RGAffect& a : feat.Affects) {
    if (!platform::EqualsNoCase(a.StackAs, "Natural")) continue;
    if (a.Type == kAffectArmorBonusIncrease && platform::EqualsNoCase(a.Name, sizeName))
      made.added = ClampToInt(static_cast<long long>(made.added) + a.Value);
    if (a.Type == kAffectArmorBonusRemove && a.Value > 0) made.replaces = true;
  }
  return made;
}

// The table of changes by size moves the base creature's natural armor; a
// sample of a template (a zombie, a skeleton) holds its template's bonus for
// its size too, which becomes the template's bonus for the new size.
int NaturalArmorAt(const SizedFigure& anchor, int size, const FeatData* sampled) {
  long long natural = anchor.value;
  const TemplateNaturalArmor there = sampled ? NaturalArmorOfTemplate(*sampled, size) : TemplateNaturalArmor{};
  if (!there.replaces) natural += SizeChangeBetween(anchor.size, size).naturalArmor;
  if (sampled) natural += static_cast<long long>(there.added) - NaturalArmorOfTemplate(*sampled, anchor.size).added;
  return std::max(0, ClampToInt(natural));
}

// A race affect set to the value; one made for another size than the creature's
// own goes when the creature is back at its own size with nothing of it left.
void SetSizeAffect(RGAffects& affects, RGAffect* affect, RGAffect made, int value, bool ownSize) {
  if (affect) {
    if (value == 0 && ownSize)
      affects.RemoveAt(affects.IndexOf(affect));
    else
      affect->Value = value;
    return;
  }
  if (value == 0) return;
  made.Value = value;
  affects.Add(made);
}

void ResizeNaturalArmor(RGCreature& creature, CreatureOwnFigures& own, int size) {
  race_data* race = creature.race.get();
  const RGAffect* affect = race ? NaturalArmorAffect(*race) : nullptr;
  const int now = race ? (affect ? affect->Value : 0) : creature.stats->naturalArmor;
  const FeatData* sampled = SampledTemplate(creature);
  const auto expected = [sampled](const SizedFigure& a, int s) {
    return SizedFigure{NaturalArmorAt(a, s, sampled), s};
  };
  FollowAnchor(own.naturalArmor, SizedFigure{now, creature.stats->size}, expected);
  const int value = NaturalArmorAt(*own.naturalArmor, size, sampled);
  if (!race) {
    creature.stats->naturalArmor = value;
    return;
  }
  RGAffect made{"Natural Armor"};
  made.Type = kAffectArmorBonus;
  made.StackAs = "Natural";
  SetSizeAffect(race->Affects, NaturalArmorAffect(*race), made, value, size == own.size);
}

// The grapple's size modifier moves with the size: on the race's size affect
// when it has one, else on one made for it.
void ResizeGrapple(RGCreature& creature, const CreatureOwnFigures& own, int size) {
  race_data* race = creature.race.get();
  const long long moved =
      static_cast<long long>(GrappleSizeModifier(static_cast<int>(TableSize(size)))) -
      GrappleSizeModifier(static_cast<int>(TableSize(creature.stats->size)));
  if (!race || moved == 0) return;
  RGAffect* affect = race->Affects.Find("Any", kAffectGrapple, "Size");
  RGAffect made{"Size"};
  made.Type = kAffectGrapple;
  made.StackAs = "Size";
  SetSizeAffect(race->Affects, affect, made, ClampToInt((affect ? affect->Value : 0) + moved), size == own.size);
}

void ResizeFaceReach(RGCreature& creature, CreatureOwnFigures& own, int size) {
  std::string& text = creature.stats->faceReach;
  if (text.empty()) return;
  const auto expected = [&creature](const SizedText& a, int s) {
    return SizedText{SpaceAndReachAt(a.text, a.size, s, LongBodiedAt(creature, a)), s};
  };
  FollowAnchor(own.faceReach, SizedText{text, creature.stats->size}, expected);
  text = CutToField(expected(*own.faceReach, size).text, 127);
}

// The dice of the anchor at the size; a template's own attack follows its table.
SizedDice DiceAt(const SizedDice& anchor, int size, const std::vector<std::string>& templates) {
  SizedDice dice = anchor;
  ResizeTemplatedAttackDice(templates, anchor.attack, anchor.size, size, dice.count, dice.sides);
  dice.size = size;
  return dice;
}

}  // namespace

int OriginalType(const RGCreature& creature) {
  if (gConfigData && !platform::EqualsNoCase(creature.augmentedType, "None")) {
    const int augmented = gConfigData->CreatureTypes.FindByName(creature.augmentedType);
    if (augmented >= 0) return augmented;
  }
  return creature.stats->creatureType;
}

SizeChange SizeChangeBetween(int fromSize, int toSize) {
  SizeChange change;
  const int low = static_cast<int>(TableSize(std::min(fromSize, toSize)));
  const int high = static_cast<int>(TableSize(std::max(fromSize, toSize)));
  const int sign = toSize >= fromSize ? 1 : -1;
  for (int row = low; row < high; ++row) {
    const SizeChange& step = kSizeChanges[static_cast<std::size_t>(row)];
    change.strength += sign * step.strength;
    change.dexterity += sign * step.dexterity;
    change.constitution += sign * step.constitution;
    change.naturalArmor += sign * step.naturalArmor;
  }
  return change;
}

std::string SpaceAndReachAt(std::string_view text, int fromSize, int toSize, bool longBodied) {
  if (fromSize == toSize) return std::string(text);
  std::size_t at = text.find(" ft./");
  long long reach = 0;
  if (at == std::string_view::npos || !ReadLeadingNumber(text, at += 5, reach) || text.substr(at, 4) != " ft.")
    return std::string(text);
  std::string rest(text.substr(at + 4));
  // A swarm reaches nowhere at any size; any other reach keeps what it has
  // beyond the usual one, unless its space shows figures beyond the table's.
  const bool reachesNone = reach == 0 && TableSize(fromSize) >= static_cast<std::size_t>(kSmallSize);
  const long long beyond = SpaceBeyondTable(text, fromSize) ? 0 : reach - NaturalReach(fromSize, longBodied);
  const long long newReach = reachesNone ? 0 : std::max(0LL, NaturalReach(toSize, longBodied) + beyond);
  // "(15 ft. with bite)": a longer reach of one attack moves as the reach does;
  // "(10 ft. with glaive)": a reach weapon's is twice the reach.
  std::size_t number = 2;
  long long longer = 0;
  if (rest.rfind(" (", 0) == 0 && ReadLeadingNumber(rest, number, longer) && rest.compare(number, 4, " ft.") == 0) {
    constexpr std::string_view kWith = " ft. with ";
    std::string_view weapon = std::string_view(rest).substr(number);
    weapon = weapon.substr(0, weapon.find(')'));
    const bool reachWeapon = weapon.rfind(kWith, 0) == 0 && IsReachWeapon(weapon.substr(kWith.size()));
    const long long moved = reachWeapon && longer == 2 * reach ? 2 * newReach : longer + newReach - reach;
    rest = " (" + std::to_string(std::max(0LL, moved)) + rest.substr(number);
  }
  return FormatToString("%s/%lld ft.", kSpaceAndReach[TableSize(toSize)].space, newReach) + rest;
}

bool IsLongBodied(const RGCreature& creature) {
  if (!creature.stats) return false;
  // Resized, its own space and reach say what it is.
  const CreatureOwnFigures* own = creature.ownFigures ? &*creature.ownFigures : nullptr;
  if (own && own->faceReach) return LongBodiedAt(creature, *own->faceReach);
  return LongBodiedAt(creature, SizedText{creature.stats->faceReach, creature.stats->size});
}

int HitDicePerChallengeRating(int creatureType) {
  return FactsOfType(ConfiguredTypeName(creatureType)).hitDicePerChallengeRating;
}

std::array<std::optional<AdvancementBand>, 3> CreatureAdvancementBands(const RGCreature& creature) {
  std::array<std::optional<AdvancementBand>, 3> bands;
  if (!creature.stats) return bands;
  const RGMonsterStats& s = *creature.stats;
  const std::array<int, 3> widths = {s.advanceSameSize, s.advanceOneLarger, s.advanceTwoLarger};
  std::array<bool, 3> present{};
  bool followed = false;  // by a band, or by a width marked "no band"
  for (std::size_t band = widths.size(); band-- > 0;) {
    present[band] = widths[band] > 0 || (widths[band] == 0 && followed);
    followed = followed || widths[band] != 0;
  }
  const int ownSize = OwnSize(creature);
  // A template that multiplies hit dice (a zombie's) advances as the base
  // creature does, each band's hit dice multiplied, up to 20 hit dice.
  const int times = TemplateHitDiceTimes(creature);
  // Computed wide: damaged records may hold huge numbers.
  long long from = static_cast<long long>(DividedHitDiceCode(OwnHitDiceCode(creature), times)) + 1;
  for (std::size_t band = 0; band < widths.size(); ++band) {
    if (!present[band]) continue;
    const int size = std::min(ownSize + static_cast<int>(band), std::max(ownSize, kColossalSize));
    AdvancementBand made{size, from, from + widths[band]};
    from += static_cast<long long>(widths[band]) + 1;
    if (times > 1) {
      made.fromCode = MultipliedHitDiceCode(ClampToInt(made.fromCode), times);
      made.toCode =
          std::min<long long>(MultipliedHitDiceCode(ClampToInt(made.toCode), times), kMostMultipliedHitDiceCode);
      if (made.fromCode > kMostMultipliedHitDiceCode) continue;
    }
    bands[band] = made;
  }
  return bands;
}

int AdvancementSizeFor(const RGCreature& creature, int hitDiceCode) {
  int size = -1;
  for (const std::optional<AdvancementBand>& band : CreatureAdvancementBands(creature)) {
    if (!band) continue;
    if (size < 0) size = OwnSize(creature);
    if (hitDiceCode < band->fromCode) return size;
    size = band->size;
  }
  return size;
}

int AdvancedChallengeRating(const RGCreature& creature, int hitDiceCode, int size) {
  if (!creature.stats) return 0;
  const int ownCR = creature.ownFigures ? creature.ownFigures->challengeRating : creature.stats->challengeRating;
  // A sample of a template that rates by hit dice rates by the template's
  // table, whatever its size.
  if (const FeatData* sampled = SampledTemplate(creature)) {
    const int there = HitDiceTableRating(*sampled, hitDiceCode);
    const int here = HitDiceTableRating(*sampled, OwnHitDiceCode(creature));
    if (there >= 0 && here >= 0) return std::max(0, ClampToInt(static_cast<long long>(ownCR) + there - here));
  }
  const int added = HitDiceForCode(hitDiceCode) - HitDiceForCode(OwnHitDiceCode(creature));
  int steps = added / HitDicePerChallengeRating(OriginalType(creature));
  if (size > OwnSize(creature) && size >= kLargeSize) ++steps;
  return RaisedChallengeRating(ownCR, steps);
}

void KeepOwnFigures(RGCreature& creature) {
  if (!creature.stats || creature.ownFigures) return;
  CreatureOwnFigures own;
  own.hitDiceCode = creature.stats->hitDiceCode;
  own.size = creature.stats->size;
  own.challengeRating = creature.stats->challengeRating;
  creature.ownFigures = std::move(own);
}

void LetGoOwnFiguresAtHome(RGCreature& creature) {
  if (creature.stats && creature.ownFigures && creature.stats->hitDiceCode == creature.ownFigures->hitDiceCode &&
      creature.stats->size == creature.ownFigures->size)
    creature.ownFigures.reset();
}

void ResizeCreatureFigures(RGCreature& creature, int size) {
  if (!creature.stats || size == creature.stats->size) return;
  KeepOwnFigures(creature);
  CreatureOwnFigures& own = *creature.ownFigures;
  ResizeAbilities(creature, own, size);
  ResizeNaturalArmor(creature, own, size);
  ResizeGrapple(creature, own, size);
  ResizeFaceReach(creature, own, size);
  creature.stats->size = size;
  if (race_data* race = creature.race.get()) {
    race->Size = size;
    race->UpdateSizeModifier();
  }
}

void ResizeAttackDice(RGCreature& creature, int fromSize, int toSize) {
  const std::vector<std::string> templates = TemplateNames(creature);
  std::vector<SizedDice> anchors;
  for (RGCreatureAttack& a : creature.attacks.Items) {
    const SizedDice now{a.name, a.numDice, a.sizeDice, fromSize};
    std::optional<SizedDice> anchor;
    if (creature.ownFigures)
      for (const SizedDice& d : creature.ownFigures->attackDice)
        if (platform::EqualsNoCase(d.attack, a.name)) anchor = d;
    const auto expected = [&a, &templates](const SizedDice& d, int size) {
      SizedDice at = DiceAt(d, size, templates);
      at.attack = a.name;
      return at;
    };
    FollowAnchor(anchor, now, expected);
    const SizedDice made = DiceAt(*anchor, toSize, templates);
    a.numDice = made.count;
    a.sizeDice = made.sides;
    anchors.push_back(*anchor);
  }
  if (creature.ownFigures) creature.ownFigures->attackDice = std::move(anchors);
  creature.SyncNaturalAttacks();
}
