/*
 * Builds a creature's stat-block attack text and keeps it in step with the creature's stats, race
 * and attached character, along with the attack figures and the race's affects and features. An
 * attack line is regenerated only while its stored text still equals what the code would produce,
 * so hand-edited lines survive. FollowAttackFigures compares the figures noted at its last call
 * with the current ones and carries damage modifiers across size and Strength changes. Methods
 * that change race data call DropCharacter around the change. The file also deep-copies creatures,
 * splits comma lists, builds dragon attacks from a size table and loads every creature element of
 * the XML database.
 */
#include "creatures/creature.h"
#include "creatures/creature_types.h"

#include <algorithm>
#include <array>
#include <climits>

#include "character/affect_types.h"
#include "creatures/creature_advancement.h"
#include "creatures/creature_template_parts.h"
#include "creatures/stat_block_check.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/damage_dice.h"
#include "rules/int_range.h"
#include "rules/object_data.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_globals.h"
#include "xmldata/xml_namespace.h"

namespace {

// Negatives get no sign here because %d already prints the minus; zero gets "+", so
// SignedNumber(0) is "+0".
const char* Sign(int value) { return value >= 0 ? "+" : ""; }

// The attacks as the rules count them for their damage modifier: each dealing
// its dice, one without dice yet dealing one.
std::vector<RGCreatureAttack> DealingDice(std::vector<RGCreatureAttack> attacks) {
  // The vector is taken by value, so only this copy changes and the caller's attacks are
  // untouched.
  for (RGCreatureAttack& a : attacks) a.numDice = std::max(a.numDice, 1);
  return attacks;
}

// Both flags together give "ranged touch"; neither flag gives "melee".
const char* KindWord(const RGCreatureAttack& a) {
  if (a.ranged && a.touch) return "ranged touch";
  if (a.ranged) return "ranged";
  if (a.touch) return "touch";
  return "melee";
}

std::string SignedNumber(int value) { return FormatToString("%s%d", Sign(value), value); }

// Example: numbered, 2 Claws, bonus "+5", 1d6 with modifier 2 gives "2 Claws +5 melee (1d6+2)". A
// modifier of -1 gives "(1d6-1)", and 0 drops the modifier part.
std::string OneAttack(const RGCreatureAttack& a, bool withNumber, const std::string& bonus, int modifier) {
  std::string head = withNumber ? FormatToString("%d %s", a.number, a.plural.c_str()) : a.name;
  // An attack that deals no dice (a rust monster's touch) shows no "(0d0)".
  if (a.numDice < 1 || a.sizeDice < 1) return FormatToString("%s %s %s", head.c_str(), bonus.c_str(), KindWord(a));
  if (modifier != 0)
    return FormatToString("%s %s %s (%dd%d%s%d)", head.c_str(), bonus.c_str(), KindWord(a), a.numDice, a.sizeDice,
                          Sign(modifier), modifier);
  return FormatToString("%s %s %s (%dd%d)", head.c_str(), bonus.c_str(), KindWord(a), a.numDice, a.sizeDice);
}

// Iterative bonuses join as "+6/+1"; an empty list gives an empty string.
std::string BonusesText(const std::vector<int>& bonuses) {
  std::string out;
  for (int bonus : bonuses) {
    if (!out.empty()) out += '/';
    out += SignedNumber(bonus);
  }
  return out;
}

// The single-attack line of the attacks made by that attacker; "None" without any.
std::string AttackLine(const std::vector<RGCreatureAttack>& attacks, const AttackerFigures& attacker, int& count) {
  std::string out;
  // Each single attack refers to its attack by index into attacks; count receives how many were
  // listed, which is 0 when the line is "None".
  const std::vector<SingleAttack> single = SingleAttacks(attacker, attacks);
  for (const SingleAttack& s : single) {
    if (!out.empty()) out += " or ";
    out += OneAttack(attacks[s.at], s.withNumber, SignedNumber(s.bonus), s.modifier);
  }
  count = static_cast<int>(single.size());
  return out.empty() ? "None" : out;
}

// The full attack line: ways joined by "or", the attacks of one way by ", ".
std::string FullAttackLine(const std::vector<RGCreatureAttack>& attacks, const AttackerFigures& attacker) {
  // A creature that acts once a round (a zombie) makes no full attack: each of
  // its attacks is made alone, as its attack line has them.
  if (attacker.singleActionsOnly) {
    int count = 0;
    return AttackLine(attacks, attacker, count);
  }
  std::string out;
  for (const auto& way : FullAttackWays(attacker, attacks)) {
    if (!out.empty()) out += " or ";
    for (const FullAttack& made : way) {
      const RGCreatureAttack& a = attacks[made.at];
      // The check compares addresses, so the comma goes before every attack except the way's
      // first, even when two entries hold equal values.
      if (&made != &way.front()) out += ", ";
      // Unlike the single line, this shows the stored modifier as is, and shows the count only for
      // attacks made more than once.
      out += OneAttack(a, a.number > 1, BonusesText(made.bonuses), a.modifier);
    }
  }
  return out.empty() ? "None" : out;
}

// The four race affects that carry a natural attack.
struct NaturalAttackTypes {
  int dice = FindAffectType("Natural Attack # Dice");
  int sides = FindAffectType("Natural Attack # Sides");
  int giveItem = FindAffectType("Give Item");
  int sizeShift = FindAffectType("Effective Size (Damage)");
};

std::string SizeWordAt(int size) {
  // Only the upper end is capped; sizes below the table are passed on unchanged.
  if (size > 8) size = 8;  // nothing is larger than Colossal here
  return std::string(VocabularyWord(kSizeWords, size));
}

struct DragonRow {
  const char* name;
  const char* plural;
  int number, dice, sides;
  char modifier;  // 's' Strength modifier, 'h' half of it, 't' both
  bool primary;
};

struct DragonSize {
  const char* faceReach;
  std::vector<DragonRow> rows;
};

// Example: size 5 takes the "10 ft./5 ft." row with bite, claws, wings and tail slap; a size of 1
// or 9 falls back to the first row.
const DragonSize& DragonTable(int size) {
  static const std::array<DragonSize, 8> table = {{
      {"2-1/2 ft./0 ft. (5 ft. with bite)", {{"Bite", "Bites", 1, 1, 3, 's', true}, {"Claw", "Claws", 2, 1, 2, 'h', false}}},
      {"2-1/2 ft./0 ft. (5 ft. with bite)", {{"Bite", "Bites", 1, 1, 4, 's', true}, {"Claw", "Claws", 2, 1, 3, 'h', false}}},
      {"5 ft./5 ft.", {{"Bite", "Bites", 1, 1, 6, 's', true}, {"Claw", "Claws", 2, 1, 4, 'h', false}}},
      {"5 ft./5 ft.",
       {{"Bite", "Bites", 1, 1, 8, 's', true}, {"Claw", "Claws", 2, 1, 6, 'h', false},
        {"Wing", "Wings", 2, 1, 4, 'h', false}}},
      {"10 ft./5 ft. (10 ft. with bite)",
       {{"Bite", "Bites", 1, 2, 6, 's', true}, {"Claw", "Claws", 2, 1, 8, 'h', false},
        {"Wing", "Wings", 2, 1, 6, 'h', false}, {"Tail Slap", "Tail Slap", 1, 1, 8, 't', false}}},
      {"15 ft./10 ft. (15 ft. with bite)",
       {{"Bite", "Bites", 1, 2, 8, 's', true}, {"Claw", "Claws", 2, 2, 6, 'h', false},
        {"Wing", "Wings", 2, 1, 8, 'h', false}, {"Tail Slap", "Tail Slap", 1, 2, 6, 't', false},
        {"Crush", "Crushes", 1, 2, 6, 't', false}}},
      {"20 ft./15 ft. (20 ft. with bite)",
       {{"Bite", "Bites", 1, 4, 6, 's', true}, {"Claw", "Claws", 2, 2, 8, 'h', false},
        {"Wing", "Wings", 2, 2, 6, 'h', false}, {"Tail Slap", "Tail Slaps", 1, 2, 8, 't', false},
        {"Crush", "Crushes", 1, 4, 6, 't', false}, {"Tail Sweep", "Tail Sweeps", 1, 2, 6, 't', false}}},
      {"30 ft./20 ft. (30 ft. with bite)",
       {{"Bite", "Bites", 1, 4, 8, 's', true}, {"Claw", "Claws", 2, 4, 6, 'h', false},
        {"Wing", "Wings", 2, 2, 8, 'h', false}, {"Tail Slap", "Tail Slaps", 1, 4, 6, 't', false},
        {"Crush", "Crushes", 1, 4, 8, 't', false}, {"Tail Sweep", "Tail Sweeps", 1, 2, 8, 't', false}}},
  }};
  // Row 0 serves every size without a row of its own (Tiny is 2 ... Colossal 8).
  if (size >= 2 && size <= 8) return table[static_cast<std::size_t>(size - 1)];
  return table[0];
}

}  // namespace

// Commas split the parts. Leading spaces and tabs are trimmed but trailing ones are kept, empty
// parts are skipped, and a "None" part ends the list. Example: "Orc, Goblin,,None, Troll" gives
// Orc and Goblin.
std::vector<std::string> SplitCreatureList(std::string_view text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The <= lets the text after the last comma, or a whole text without commas, be read; start then
  // moves past the end and the loop stops.
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) comma = text.size();
    std::string_view part = text.substr(start, comma - start);
    while (!part.empty() && (part.front() == ' ' || part.front() == '\t')) part.remove_prefix(1);
    if (platform::EqualsNoCase(part, "None")) break;
    if (!part.empty()) parts.emplace_back(part);
    start = comma + 1;
  }
  return parts;
}

// Linear scan where the first case-insensitive match wins.
int RGCreatureAttacks::FindByName(std::string_view name) const {
  if (name.empty()) return -1;
  for (std::size_t i = 0; i < Items.size(); ++i)
    if (platform::EqualsNoCase(Items[i].name, name)) return static_cast<int>(i);
  return -1;
}

// Members are default-built first and then filled by operator=, so the copy rules live in one
// place.
RGCreature::RGCreature(const RGCreature& other) { *this = other; }

RGCreature& RGCreature::operator=(const RGCreature& other) {
  if (this == &other) return *this;
  // Stats and race are deep-copied, so the two creatures never share them; a null pointer copies
  // as null.
  stats = other.stats ? std::make_unique<RGMonsterStats>(*other.stats) : nullptr;
  race = other.race ? std::make_unique<race_data>(*other.race) : nullptr;
  attacks = other.attacks;
  alignments = other.alignments;
  climates = other.climates;
  skills = other.skills;
  feats = other.feats;
  augmentedType = other.augmentedType;
  subType = other.subType;
  attackString = other.attackString;
  fullAttackString = other.fullAttackString;
  abilities = other.abilities;
  saves = other.saves;
  // The attached character is not shared: the copy starts with none.
  characterPtr.reset();
  DropCharacter();
  changed = other.changed;
  edited = other.edited;
  levelAdjustment = other.levelAdjustment;
  ownFigures = other.ownFigures;
  longBodied = other.longBodied;
  keptDamageReduction_ = other.keptDamageReduction_;
  // The noted figures and held shares go along, so the copy follows later changes from the same
  // baseline.
  attackFigures_ = other.attackFigures_;
  heldShares_ = other.heldShares_;
  return *this;
}

RGCreature::~RGCreature() = default;

int RGCreature::AttackText(std::string& out) const {
  int count = 0;
  out = AttackLine(attacks.Items, Attacker(), count);
  return count;
}

// Returns the number of attacks held rather than the number of ways, or 0 when no line could be
// built.
int RGCreature::FullAttackText(std::string& out) const {
  out = FullAttackLine(attacks.Items, Attacker());
  return out == "None" ? 0 : attacks.Count();
}

AttackerFigures RGCreature::Attacker() const {
  AttackerFigures figures;
  figures.baseAttack = BaseAttack();
  if (stats) {
    figures.size = stats->size;
    figures.creatureType = stats->creatureType;
  }
  // A missing ability score counts as 10.
  auto score = [this](int ability) {
    return static_cast<std::size_t>(ability) < abilities.size() ? abilities[static_cast<std::size_t>(ability)] : 10;
  };
  figures.strength = score(kStrength);
  figures.dexterity = score(kDexterity);
  figures.subTypes = subType;
  figures.feats = feats.Items;
  // Both flags come from race feature names; without a race they stay false.
  figures.singleActionsOnly = race && race->Features.FindByName("Single actions only") >= 0;
  figures.eachHandAMainHand = race && race->Features.FindByName("Superior two-weapon fighting") >= 0;
  return figures;
}

// Takes the current figures as the baseline that later changes are measured from. Held shares were
// worked out against the old baseline, so they are dropped.
void RGCreature::NoteAttackFigures() {
  attackFigures_ = Attacker();
  RateMightyBows(*attackFigures_, attacks.Items);
  heldShares_.clear();
}

void RGCreature::FollowAttackFigures() {
  const AttackerFigures now = Attacker();
  if (!attackFigures_) NoteAttackFigures();
  if (*attackFigures_ == now) return;
  const AttackerFigures before = *attackFigures_;
  attackFigures_ = now;
  int count = 0;
  // Each line counts as following only if it equals what the old figures would have produced, so a
  // hand-edited line is not rewritten.
  const bool attackFollowing = attackString == AttackLine(attacks.Items, before, count);
  const bool fullFollowing = fullAttackString == FullAttackLine(attacks.Items, before);
  // An attack that deals no dice at one size may deal them at another: its
  // damage modifier follows Strength all the same, so it is right when they come back.
  const std::vector<RGCreatureAttack> ruled = DealingDice(attacks.Items);
  const std::vector<RuleFigures> was = RecordFiguresByRules(before, ruled);
  const std::vector<RuleFigures> is = RecordFiguresByRules(now, ruled);
  std::vector<HeldShare> held;
  for (std::size_t i = 0; i < attacks.Items.size(); ++i) {
    RGCreatureAttack& a = attacks.Items[i];
    // A noted share is reused only while the attack keeps both its name and the modifier it was
    // left with. An edited modifier makes the share be worked out again from the old figures.
    auto noted = std::find_if(heldShares_.begin(), heldShares_.end(), [&a](const HeldShare& h) {
      return h.modifier == a.modifier && platform::EqualsNoCase(h.attack, a.name);
    });
    const StrengthShare share = noted != heldShares_.end() ? noted->share : HeldStrengthShare(before, was[i], a);
    FollowRecordFigures(before, now, was[i], is[i], share, a);
    held.push_back({a.name, share, a.modifier});
  }
  // Shares are stored with the modifiers just set, which is what the next call matches against.
  heldShares_ = std::move(held);
  // A creature that grows or shrinks deals its attacks' damage at its new size.
  if (now.size != before.size) ResizeAttackDice(*this, before.size, now.size);
  RewriteAttackLines({attackFollowing, fullFollowing});
}

RGCreatureAttack& RGCreature::AddNewAttack() {
  // Taken before anything changes, so the rewrite at the end touches only lines that matched the
  // attacks as they stood.
  const LinesFollowingAttacks following = AttackLinesFollowing();
  // The attacks held are brought to the figures now, which the new one is made with.
  FollowAttackFigures();
  RGCreatureAttack& added = attacks.Items.emplace_back("New Attack");
  added.primary = 1;
  // Its damage modifier is the Strength share it deals its dice with, once it has them.
  const RuleFigures rules = RecordFiguresByRules(Attacker(), DealingDice(attacks.Items)).back();
  added.bonus = ClampToInt(rules.bonus);
  added.modifier = ClampToInt(rules.damage);
  RewriteAttackLines(following);
  MarkEdited();
  // The returned reference lasts only until Items next grows or shrinks.
  return attacks.Items.back();
}

// The attack is found by address. One that is not an element of this list, even an equal copy, is
// ruled as an extra attack appended at the end.
int RGCreature::RuledDamageModifier(const RGCreatureAttack& attack) const {
  std::vector<RGCreatureAttack> ruled = attacks.Items;
  std::size_t at = 0;
  while (at < attacks.Items.size() && &attacks.Items[at] != &attack) ++at;
  if (at == ruled.size()) ruled.push_back(attack);
  return ClampToInt(RecordFiguresByRules(Attacker(), DealingDice(std::move(ruled)))[at].damage);
}

int RGCreature::BaseAttack() const {
  // A race's base-attack affects take precedence over the type's table, even when stats exist;
  // with neither race nor stats the result is 0.
  if (race) return race->Affects.SumTypeToLevel(kAffectBaseAttack, INT_MAX);
  return stats ? TypeBaseAttackAt(stats->creatureType, stats->HitDiceCount()) : 0;
}

RGCreature::LinesFollowingAttacks RGCreature::AttackLinesFollowing() const {
  std::string attack, fullAttack;
  AttackText(attack);
  FullAttackText(fullAttack);
  return {attackString == attack, fullAttackString == fullAttack};
}

void RGCreature::RewriteAttackLines(LinesFollowingAttacks following) {
  if (following.attack) AttackText(attackString);
  if (following.fullAttack) FullAttackText(fullAttackString);
}

void RGCreature::HitDiceText(std::string& out) const {
  out.clear();
  if (stats) out = stats->HitDiceText();
}

// Only bands 0 to 2 exist; any other band, or a band the creature lacks, leaves "--".
void RGCreature::AdvancementText(int band, std::string& out) {
  out = "--";
  if (band < 0 || band > 2) return;
  const std::optional<AdvancementBand> shown = CreatureAdvancementBands(*this)[static_cast<std::size_t>(band)];
  if (!shown) return;
  auto code = [](long long v) {
    // Clamping to -1 .. kMaxHitDiceCode keeps the narrowing to int in range.
    return HitDiceCountText(static_cast<int>(std::clamp<long long>(v, -1, RGMonsterStats::kMaxHitDiceCode)));
  };
  // A band whose two codes agree shows one code; otherwise it shows "from-to".
  const std::string dice = shown->toCode == shown->fromCode ? code(shown->fromCode)
                                                             : code(shown->fromCode) + "-" + code(shown->toCode);
  out = FormatToString("%s (%s)", SizeWordAt(shown->size).c_str(), dice.c_str());
}

void RGCreature::LevelAdjustmentText(std::string& out) {
  // A creature without a level adjustment keeps none whatever a template adds
  // to it; nor has one without an Intelligence of 3, which can take no class
  // levels (a zombie).
  constexpr int kLeastIntelligenceForLevels = 3;
  // Held as long long so adding the character's affects cannot overflow before ClampToInt.
  // Example: an adjustment of 2 plus affects of 1 shows "+3", and any negative total shows "--".
  long long total = levelAdjustment;
  if (characterPtr && total >= 0) {
    if (characterPtr->GetAbilityScoreByName("Intelligence", true) < kLeastIntelligenceForLevels)
      total = -1;
    else
      total += characterPtr->TotalAffects(kAffectEffectiveCharacterLevel);
  }
  out = total < 0 ? std::string("--") : FormatToString("+%d", ClampToInt(total));
}

void RGCreature::ApplyDefaultSaves() {
  if (!stats || !gConfigData) return;
  const int hd = stats->HitDiceCount();
  const int count = gConfigData->SaveNames.Count();
  // Every save starts poor. The vector is sized to the configured save names, so only as many of
  // the first three as exist can be made good.
  saves.assign(static_cast<std::size_t>(count), PoorBaseSave(hd));
  // The type's good saves, an elemental's by its element.
  const unsigned good = TypeGoodSaves(stats->creatureType, subType);
  // Bit i marks save i as good; example: good = 0b101 makes saves 0 and 2 good.
  for (int i = 0; i < 3 && i < count; ++i)
    if (good & (1u << i)) saves[static_cast<std::size_t>(i)] = GoodBaseSave(hd);
  if (!race) return;
  // DropCharacter is called before the race's save affects are rewritten.
  DropCharacter();
  for (int i = 0; i < count; ++i)
    race->Affects.SetOrAdd(saves[static_cast<std::size_t>(i)], gConfigData->SaveNames[static_cast<std::size_t>(i)],
                           kAffectSaveModifier, "Any", true);
}

void RGCreature::SyncNaturalAttacks() {
  if (!race || !stats) return;
  // Run on every creature shown: the character stays unless the race changes.
  const std::vector<RGAffect> before = race->Affects.Items;
  const NaturalAttackTypes types;
  for (const auto& a : attacks.Items) {
    race->Affects.SetOrAdd(a.numDice, a.name, types.dice, "Any", true);
    race->Affects.SetOrAdd(a.sizeDice, a.name, types.sides, "Any", true);
    race->Affects.SetOrAdd(a.number, a.name, types.giveItem, "Any", true);
    // Example: a creature of size 6 records a shift of -2 on each attack.
    race->Affects.SetOrAdd(4 - stats->size, a.name, types.sizeShift, "Any", true);
  }
  auto& items = race->Affects.Items;
  // Removes natural-attack affects whose name no longer matches any attack.
  items.erase(std::remove_if(items.begin(), items.end(),
                             [&](const RGAffect& affect) {
                               if (affect.Type != types.dice && affect.Type != types.sides &&
                                   affect.Type != types.giveItem && affect.Type != types.sizeShift)
                                 return false;
                               if (attacks.FindByName(affect.Name) >= 0) return false;
                               if (affect.Type != types.giveItem) return true;
                               // Gear given by the race stays; only weapons and unknown names go.
                               const int object = gConfigData ? gConfigData->FindObjectAny(affect.Name) : -1;
                               // Without configuration, no name is a known object, so the
                               // short-circuit drops the Give Item affect without reading Objects.
                               return object < 0 ||
                                      gConfigData->Objects[static_cast<std::size_t>(object)].Kind == kObjectWeapon;
                             }),
              items.end());
  if (items != before) DropCharacter();
}

void RGCreature::SetAttack(std::string_view attackName, std::string_view plural, std::string_view other, int bonus,
                           int number, int numDice, int sizeDice, int modifier, bool primary) {
  int at = attacks.FindByName(attackName);
  if (at < 0) {
    attacks.Items.emplace_back(std::string(attackName));
    at = attacks.Count() - 1;
  }
  RGCreatureAttack& a = attacks.Items[static_cast<std::size_t>(at)];
  // The name is reassigned so that an update through a differently cased name takes the new
  // spelling.
  a.name.assign(attackName);
  a.plural.assign(plural);
  a.other.assign(other);
  a.bonus = bonus;
  a.number = number;
  a.numDice = numDice;
  a.sizeDice = sizeDice;
  a.modifier = modifier;
  a.primary = primary ? 1 : 0;
  // Each call resynchronises the race affects, so a run of SetAttack calls syncs once per attack.
  SyncNaturalAttacks();
}

void RGCreature::AttacksFromCharacter() {
  if (!characterPtr || !gConfigData) return;
  character& c = *characterPtr;
  // n counts carried weapons; the loop ends at the first n with no such weapon.
  for (int n = 0;; ++n) {
    const int position = c.ItemsCarried.FindNthOfKind(n, kObjectWeapon);
    if (position < 0) break;
    const ItemCarried& item = c.ItemsCarried.Items[static_cast<std::size_t>(position)];
    const Obj_Data* object = item.Object.get();
    if (!object) continue;
    const int attackBonus = c.GetWeaponAttackBonus(position, -1);
    DamageDice dice(object->Values[kWeaponDiceCount], object->Values[kWeaponDieSides],
                    c.GetWeaponDamageBonus(position));
    const std::string& target = object->Name;
    dice.ApplyNaturalAttackSums(c.SumAffectsFor(target, kAffectNaturalAttackDiceBest),
                                c.SumAffectsFor(target, kAffectNaturalAttackDiceBest + 1),
                                c.SumAffectsFor(target, kAffectNaturalAttackDice),
                                c.SumAffectsFor(target, kAffectNaturalAttackDice + 1));
    // An attack already named for the weapon gets a new bonus and dice without size scaling. Only
    // a new attack is scaled to the item's size plus the damage size shift.
    const int at = attacks.FindByName(object->Name);
    if (at >= 0) {
      RGCreatureAttack& a = attacks.Items[static_cast<std::size_t>(at)];
      a.bonus = attackBonus;
      a.numDice = dice.DiceCount;
      a.sizeDice = dice.DiceSides;
      a.modifier = dice.DiceBonus;
      continue;
    }
    RGCreatureAttack a(object->Name);
    // The plural is the name with "s" appended.
    a.plural = object->Name + "s";
    a.bonus = attackBonus;
    dice.ScaleToSize(item.Size + c.GetDamageSizeShift(object->Name));
    a.numDice = dice.DiceCount;
    a.sizeDice = dice.DiceSides;
    a.modifier = dice.DiceBonus;
    attacks.Items.push_back(a);
  }
  SyncNaturalAttacks();
}

void RGCreature::CopyFeaturesToRace() {
  if (!race || !characterPtr) return;
  DropCharacter();
  character& c = *characterPtr;
  race->Features.Clear();
  const RGClassFeatures& features = c.ClassFeatures;
  for (int i = 0; i < features.Count(); ++i) {
    const RGClassFeature* f = features.At(i);
    // Entries for which IsFirstStacked gives 0 are skipped, so a stacked feature is copied once.
    if (features.IsFirstStacked(f->Name, i) == 0) continue;
    race->Features.Add(*f);
  }
  // Each name once, as the character already has some of them.
  AddTemplateGivenFeatures(c, race->Features);
}

void RGCreature::AddStandardFeature(std::string_view featureName) {
  if (!race || !gConfigData) return;
  const int at = gConfigData->StandardFeatures.FindByName(featureName);
  if (at < 0) return;
  DropCharacter();
  const RGClassFeature& standard = *gConfigData->StandardFeatures.At(at);
  int mine = race->Features.FindByName(featureName);
  // An absent feature gets a placeholder slot that the standard feature then overwrites whole. A
  // held feature is replaced entirely, and any local changes to it are lost.
  if (mine < 0) {
    race->Features.Add(RGClassFeature("New Feature"));
    mine = race->Features.Count() - 1;
  }
  race->Features.Items[static_cast<std::size_t>(mine)] = standard;
}

void RGCreature::SetDragonAttacks(int size) {
  if (!stats || !characterPtr) return;
  const int s = characterPtr->GetAbilityModifierByName("Strength", true);
  // Integer division truncates toward zero: s = 5 gives h = 2 and t = 7; s = -3 gives h = -1 and t
  // = -4.
  const int h = s / 2;
  const int t = s + h;
  const DragonSize& row = DragonTable(size);
  stats->faceReach = row.faceReach;
  for (const DragonRow& r : row.rows) {
    const int modifier = r.modifier == 's' ? s : r.modifier == 'h' ? h : t;
    // Every dragon attack is set with bonus 0 and other "None"; attacks with other names stay in
    // the list.
    SetAttack(r.name, r.plural, "None", 0, r.number, r.dice, r.sides, modifier, r.primary);
  }
}

void RGCreature::MakeDragon(int size) {
  if (!stats || !race || !characterPtr) return;
  // A negative size means the creature's own size.
  SetDragonAttacks(size < 0 ? stats->size : size);
  // Each name must match a standard feature exactly as written, trailing space included, or it is
  // skipped.
  for (const char* name : {"Breath Weapon", "Sorcerer Spells", "Spell-like abilities", "Immunity to ",
                           "Spell Resistance", "Blindsense", "Keen Senses", "Frightful Presence", "Damage Reduction"})
    AddStandardFeature(name);
  race->Affects.SetOrAdd(1, "Draconic", kAffectBonusLanguage, "Draconic", true);
  alignments.always = 1;
  race->Speed = 60;
  // Called last, after the race's affects and speed have changed.
  DropCharacter();
}

int RGCreatures::FindByName(std::string_view text) const {
  if (text.empty()) return -1;
  for (std::size_t i = 0; i < Items.size(); ++i)
    if (Items[i]->stats && platform::EqualsNoCase(Items[i]->stats->name, text)) return static_cast<int>(i);
  return -1;
}

void RGCreatures::LoadFromDatabase() {
  RGXMLCreatures* database = CreatureDatabase;
  if (!database || !database->Document()) return;
  xmlNode* root = xmlDocGetRootElement(database->Document());
  xmlNs* ns = FindSchemaNamespace(database->Document());
  // The database's current creature is set aside because each ReadCreature leaves its result as
  // the current creature; it is put back after the loop.
  std::unique_ptr<RGCreature> kept = database->TakeCurrent();
  for (xmlNode* child = root ? root->children : nullptr; child; child = child->next) {
    if (!IsSchemaElement(child, "Creature", ns)) continue;
    database->ReadCreature(ns, child, true);
    // Add receives the creature just read into the current slot, which the next element then
    // overwrites.
    Add(*database->CurrentCreature());
  }
  database->RestoreCurrent(std::move(kept));
}
