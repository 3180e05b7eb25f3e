// Applying a template feat to a creature of the creature database.
#include "creatures/creature_template.h"

#include <string>
#include <vector>

#include "character/affect_types.h"
#include "character/character.h"
#include "creatures/creature.h"
#include "creatures/creature_advancement.h"
#include "creatures/creature_challenge_rating.h"
#include "creatures/creature_editing.h"
#include "creatures/creature_saves.h"
#include "creatures/creature_template_parts.h"
#include "creatures/full_attack_rules.h"
#include "creatures/monster_stats.h"
#include "creatures/attack_damage_by_strength.h"
#include "creatures/stat_block_check.h"
#include "creatures/template_attack_dice.h"
#include "creatures/template_qualities.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/damage_dice.h"
#include "rules/feats.h"
#include "rules/int_range.h"
#include "rules/text_utils.h"

using platform::EqualsNoCase;

namespace {

// The race's mark for an ability the creature lacks.
constexpr int kAbilityTakenAway = -40;

// The affects of the template the character took and of every feat it gave in
// turn (a template's part for the creature's size, type or hit dice), the
// template's own first.
std::vector<RGAffect> TemplateAffects(character& who, std::string_view name) {
  std::vector<std::string> givers = {std::string(name)};
  std::vector<bool> counted(static_cast<std::size_t>(who.FeatsPicked.Count()), false);
  std::vector<RGAffect> affects;
  for (bool grew = true; grew;) {
    grew = false;
    for (std::size_t i = 0; i < counted.size(); ++i) {
      const FeatPickedData& pick = who.FeatsPicked[i];
      const bool own = EqualsNoCase(pick.FeatName, name) && IsNone(pick.GivenBy);
      bool given = false;
      for (const std::string& giver : givers) given = given || EqualsNoCase(pick.GivenBy, giver);
      if (counted[i] || (!own && !given)) continue;
      counted[i] = grew = true;
      if (given) givers.push_back(pick.DisplayName);
      if (const FeatData* feat = pick.GetFeatData()) affects.insert(affects.end(), feat->Affects.begin(), feat->Affects.end());
      affects.insert(affects.end(), pick.Affects.begin(), pick.Affects.end());
    }
  }
  return affects;
}

// A natural attack a template gives, with its Medium-size dice.
struct GivenAttack {
  std::string name;
  int number = 1;
  int dice = 0;
  int sides = 0;
  int damage = 0;  // a fixed damage bonus of its own (a lich's touch)
  bool touch = false;
};

GivenAttack& AttackNamed(std::vector<GivenAttack>& attacks, const std::string& name) {
  for (GivenAttack& a : attacks)
    if (EqualsNoCase(a.name, name)) return a;
  attacks.push_back({name});
  return attacks.back();
}

// The template gives an attack with its best-of dice and sides; "Give Item"
// says how many it makes, "Weapon Damage Mod" a damage bonus of its own, and
// flag 1 on the dice makes it a touch attack. The first it names is primary.
std::vector<GivenAttack> GivenAttacks(const std::vector<RGAffect>& affects) {
  std::vector<GivenAttack> attacks;
  for (const RGAffect& a : affects)
    if (a.Type == kAffectNaturalAttackDiceBest) {
      GivenAttack& given = AttackNamed(attacks, a.Name);
      given.dice = a.Value;
      given.touch = (a.Flags & kNaturalDiceTouch) != 0;
    }
  for (const RGAffect& a : affects) {
    for (GivenAttack& given : attacks) {
      if (!EqualsNoCase(given.name, a.Name)) continue;
      if (a.Type == kAffectNaturalAttackDiceBest + 1) given.sides = a.Value;
      if (a.Type == kAffectGiveItem) given.number = a.Value;
      if (a.Type == kAffectWeaponDamageMod) given.damage = a.Value;
    }
  }
  return attacks;
}

// "Claws", "Damaging touches".
std::string PluralOf(const std::string& name) {
  for (const char* ending : {"s", "x", "z", "ch", "sh"})
    if (name.size() > std::char_traits<char>::length(ending) && name.ends_with(ending)) return name + "es";
  return name + "s";
}

long long DiceTwiceAverage(int count, int sides) { return static_cast<long long>(count) * (static_cast<long long>(sides) + 1); }

// Adds the template's natural attacks at the creature's size; an attack of the
// same name keeps the better dice. New attacks take the figures the rules give.
void AddGivenAttacks(RGCreature& creature, std::string_view templateName, const std::vector<GivenAttack>& given) {
  bool first = true;
  for (const GivenAttack& g : given) {
    const bool primary = first;
    first = false;
    if (g.dice < 1 || g.sides < 1) continue;
    int count = g.dice;
    int sides = g.sides;
    TemplateAttackDiceAt(templateName, g.name, creature.stats->size, count, sides);
    const int at = creature.attacks.FindByName(g.name);
    if (at >= 0) {
      RGCreatureAttack& own = creature.attacks.Items[static_cast<std::size_t>(at)];
      if (DiceTwiceAverage(count, sides) > DiceTwiceAverage(own.numDice, own.sizeDice)) {
        own.numDice = count;
        own.sizeDice = sides;
      }
      continue;
    }
    RGCreatureAttack attack(g.name);
    attack.plural = PluralOf(g.name);
    attack.number = g.number;
    attack.numDice = count;
    attack.sizeDice = sides;
    attack.primary = primary ? 1 : 0;
    attack.touch = g.touch ? 1 : 0;
    creature.attacks.Items.push_back(attack);
    const std::size_t added = creature.attacks.Items.size() - 1;
    const RuleFigures figures = RecordFiguresByRules(creature.Attacker(), creature.attacks.Items)[added];
    RGCreatureAttack& made = creature.attacks.Items[added];
    made.bonus = ClampToInt(figures.bonus);
    made.modifier = ClampToInt(figures.damage + g.damage);
  }
}

// Whether the character lacks the ability: an affect takes it away, or the race
// does and no affect sets it (a celestial spider's Intelligence of 3).
bool Lacks(character& who, int ability) {
  const auto at = static_cast<std::size_t>(ability);
  const std::string* name = gConfigData && ability < gConfigData->StatNames.Count() ? &gConfigData->StatNames[at] : nullptr;
  if (name && who.SumAffectsFor(*name, kAffectNoStat, "Any", false) > 0) return true;
  if (name && who.SumAffectsFor(*name, kAffectSetStat, "Any", false) > 0) return false;
  return at < who.AbilityScores.Scores.size() && who.AbilityScores.Scores[at] < 0;
}

// The creature's scores as its character has them with the template; an ability
// the template takes away is marked missing on the race too.
void TakeScores(RGCreature& creature, character& who) {
  const int count = who.AbilityCount();
  creature.abilities.resize(static_cast<std::size_t>(count), -1);
  for (int i = 0; i < count; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (!Lacks(who, i)) {
      creature.abilities[at] = who.GetAbilityScore(i, true);
      continue;
    }
    creature.abilities[at] = -1;
    if (at < creature.race->StatAdjustments.size()) creature.race->StatAdjustments[at] = kAbilityTakenAway;
  }
  creature.CopyScoresToRecord();
}

// The part of the stored hit point bonus that neither Constitution, a
// construct's size nor a feat or affect explains (an aura, a file's own figure).
long long UnexplainedHitPoints(RGCreature& creature, character& who) {
  const RGMonsterStats& s = *creature.stats;
  return static_cast<long long>(s.hitPointBonus) -
         HitPointBonusFor(s.hitDiceCode, s.hitDieSize, s.size, s.creatureType, creature.ConstitutionScore()) -
         who.GetBonusHitPoints();
}

// A type the template changed without the augmented subtype replaces the old
// one's rules: the base attack follows the new type at the creature's hit dice
// (the hit die and saves follow it with the type itself).
void TakeTypeBaseAttack(RGCreature& creature) {
  const RGMonsterStats& s = *creature.stats;
  const int baseAttack = TypeBaseAttackAt(s.creatureType, s.HitDiceCount());
  if (RGAffect* own = creature.race->Affects.Find("Any", kAffectBaseAttack, "Any")) {
    own->Value = baseAttack;
  } else {
    creature.race->Affects.SetOrAdd(baseAttack, "Base Attack Bonus", kAffectBaseAttack, "Any", true);
  }
}

// A template that multiplies the hit dice (a zombie's doubled dice) gives the
// record its count, a fraction of a die too; the race then holds that count
// with the multiplying undone, so that a later change of hit dice sets them as
// the creature page shows them.
void TakeMultipliedHitDice(RGCreature& creature, int multiply) {
  RGMonsterStats& s = *creature.stats;
  s.hitDiceCode = MultipliedHitDiceCode(s.hitDiceCode, multiply + 1);
  // Advanced before the template, its own hit dice are multiplied too: the
  // zombie of an owlbear advanced from 5 HD is at home at 10.
  if (creature.ownFigures)
    creature.ownFigures->hitDiceCode = MultipliedHitDiceCode(creature.ownFigures->hitDiceCode, multiply + 1);
  RGAffects& affects = creature.race->Affects;
  affects.SetOrAdd(s.HitDiceCount(), "Any", kAffectNumMonsterHitDice, "Any", true);
  const int undone = affects.GetValueOf("Any", kAffectHitDiceMultiply, "Any");
  affects.SetOrAdd(ClampToInt(static_cast<long long>(undone) - multiply), "Any", kAffectHitDiceMultiply, "Any", true);
  creature.DropCharacter();
}

}  // namespace

const FeatData* FindTemplateFeat(std::string_view name) {
  const FeatData* feat = gConfigData ? gConfigData->Feats.Find(name, true) : nullptr;
  return feat && feat->ClassSpecial == kFeatTemplate ? feat : nullptr;
}

bool ApplyCreatureTemplate(RGCreature& creature, std::string_view templateName) {
  if (!creature.stats || !creature.race || !FindTemplateFeat(templateName)) return false;
  if (!creature.EnsureCharacterWithFeats() || !creature.characterPtr) return false;
  RGMonsterStats& s = *creature.stats;
  const RGCreature::LinesFollowingAttacks following = creature.AttackLinesFollowing();
  creature.NoteAttackFigures();
  character* who = creature.characterPtr.get();
  const long long unexplained = UnexplainedHitPoints(creature, *who);
  const int dieStepsBefore = who->TotalAffects(kAffectIncreaseHitDie);
  const bool wasUndead = who->IsUndead();
  const bool classDice = HasClassHitDice(creature);
  const bool longBodied = IsLongBodied(creature);
  if (!who->TakeFeatByText(templateName, "")) return false;
  // The attacks the template gives the creature as it was: a part it gives by
  // the creature's type (claws for hands) looks at the type it had.
  const std::vector<GivenAttack> given = GivenAttacks(TemplateAffects(*who, templateName));

  // What the template does to the lists the creature keeps.
  if (who->SumAffects(kAffectNoFeats, "Any") > 0) creature.feats.Clear();
  if (who->SumAffects(kAffectNoSkills, "Any") > 0) creature.skills.Clear();
  creature.feats.Add(std::string(templateName));
  const int strengthBefore = creature.Attacker().strength;
  TakeScores(creature, *who);
  FollowStrengthInSpecialAttacks(creature, strengthBefore);
  DropTakenAwayDamageReduction(creature, *who);
  s.speed = SpeedAfterTemplate(templateName, s.speed);
  TakeTemplateTreasure(templateName, s);

  // Built again from the creature, the character holds exactly its feats.
  creature.DropCharacter();
  if (!creature.BuildCharacter(true)) return false;
  who = creature.characterPtr.get();
  who->UpdateRaceHitDice();
  if (const int multiply = who->SumAffects(kAffectHitDiceMultiply, "Any"); multiply > 0) {
    TakeMultipliedHitDice(creature, multiply);
  } else if (const int hitDice = who->GetRaceHitDice(); hitDice >= 1 && hitDice != s.HitDiceCount()) {
    s.hitDiceCode = ClampToInt(static_cast<long long>(hitDice) + 2);
  }
  s.hitDieSize = TemplatedHitDie(*who, s.hitDieSize, dieStepsBefore, wasUndead, classDice);

  const int typeBefore = s.creatureType;
  ReconcileCreatureType(creature);
  if (s.creatureType != typeBefore && IsNone(creature.augmentedType)) {
    TakeTypeBaseAttack(creature);
    KeepOwnSavesOfNewType(creature);
  }
  // A new type without the augmented subtype keeps the base creature's body
  // (a wolf's skeleton is long, where undead are tall).
  if (IsLongBodied(creature) != longBodied) creature.longBodied = longBodied;

  creature.DropCharacter();
  if (!creature.EnsureCharacterWithFeats()) return false;
  who = creature.characterPtr.get();
  SettleChallengeRating(creature);
  who = creature.characterPtr.get();
  const int saves = gConfigData ? gConfigData->SaveNames.Count() : 0;
  creature.saves.resize(static_cast<std::size_t>(saves), 0);
  for (int i = 0; i < saves; ++i) creature.saves[static_cast<std::size_t>(i)] = who->GetSave(i);
  s.hitPointBonus = ClampToInt(unexplained +
                               HitPointBonusFor(s.hitDiceCode, s.hitDieSize, s.size, s.creatureType,
                                                creature.ConstitutionScore()) +
                               who->GetBonusHitPoints());
  creature.CopyFeaturesToRace();

  // The attacks follow the creature's new figures, then the template's own join them.
  creature.MarkEdited();
  AddGivenAttacks(creature, templateName, given);
  creature.SyncNaturalAttacks();
  creature.NoteAttackFigures();
  creature.RewriteAttackLines(following);
  // Advanced before the template doubled its hit dice, it keeps to the most a
  // zombie advances to, at the size its line gives there, as one advanced after
  // the template does.
  if (const int most = MostHitDiceCode(creature); s.hitDiceCode > most) {
    const int ownSize = creature.ownFigures ? creature.ownFigures->size : s.size;
    SetCreatureHitDice(creature, most);
    // No band of its line reaches so far (its own hit dice are past 20): its own size.
    const int band = AdvancementSizeFor(creature, most);
    const int size = band >= 0 ? band : ownSize;
    if (size != s.size) SetCreatureSize(creature, size);
  }
  creature.EnsureCharacterWithFeats();
  return true;
}
