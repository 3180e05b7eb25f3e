// Building a character from a profession: its requirements serve as a recipe
// for race, class levels, equipment, money, ability order, skills, feats,
// homeland, deity, alignment, gender and a weapon proficiency. Also the deity
// and domain-pick questions the character window asks.
#include <algorithm>
#include <string>
#include <vector>

#include "character/character.h"
#include "character/feat_choices.h"
#include "editors/deities.h"
#include "editors/professions.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/dice.h"
#include "rules/feats.h"
#include "rules/int_range.h"
#include "rules/object_data.h"
#include "rules/race_roll.h"
#include "rules/requirements.h"
#include "rules/skill.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"

namespace {

// Levels are added while the last level index is below this: at most 21 class levels.
constexpr int kLastLevelIndexBeforeCap = 20;
// A profession does not grant more than this many alignments to choose from.
constexpr int kAlignmentMaskBits = 32;
constexpr int kProfessionNoteLength = 80;

const Obj_Data* FirstCarriedWeapon(const ItemsCarried& items) {
  for (const ItemCarried& item : items)
    if (item.Object && item.Object->Kind == kObjectWeapon) return item.Object.get();
  return nullptr;
}

bool HasFeatSlotOpen(character& who) {
  const FeatSlotsLeft left = CountFeatSlotsLeft(who);
  return left.general > 0 || left.raceBonus > 0 || left.classBonus > 0;
}

bool IsSecondHeadItem(const ItemCarried& item) { return item.Object && item.Object->IsSecondHead(); }

}  // namespace

void character::EquipFromProfession(const CharacterRequirements& requirements) {
  // The gear is paid once, below, from the starting money of the level: what
  // adding an item takes from the purse meanwhile goes back into it.
  const RGCoins purse = Coins;
  const int carried = ItemsCarried.Count();
  const int carriedCost = GetEquipmentCost();
  for (const CharacterRequirement& req : requirements) {
    if (req.Type != kReqEquipment) continue;
    const int index = gConfigData->FindObject(req.Name, false);
    if (index < 0) continue;
    const int position = ItemsCarried.Count();
    AddItem(index, 0, std::max(req.Value, 1), true);
    if (ItemsCarried.Count() <= position) continue;
    // The item itself is equipped, not the other head a double weapon brings
    // along; a weapon or shield for which no hand is free is carried.
    ItemsCarried.SetEquipState(position, EquipStateForFreeHands(position));
  }

  const int level = GetCharacterLevel(true);
  for (const CharacterRequirement& req : requirements)
    if (req.Type == kReqRandomItem && req.Value <= level) AddRandomEquipment(req.Name, req.Extra);
  Coins = purse;

  const int minimum = RollDice(3, 6) * 100;
  const int moneyBefore = Money;
  UpdateStartingMoney();
  // A purse filled anew pays for every item; one that was not has paid for the
  // gear carried before.
  const bool refilled = LastLevel == 0 || Money != moneyBefore;
  KeepAffordableGear(carried, refilled ? carriedCost : 0);
  Coins.Spend(refilled ? GetEquipmentCost() : GetEquipmentCost() - carriedCost);
  // What is missing of the minimum is added to the starting money and to the
  // purse, which has paid for the gear; a purse that cannot hold it (no coins
  // configured) ends the rounds rather than looping.
  while (GetWealth() < minimum) {
    const int before = GetWealth();
    StartingMoney = ClampToInt(static_cast<long long>(StartingMoney) + minimum - before);
    Coins.AddValue(minimum - before);
    if (GetWealth() <= before) break;
  }
}

void character::KeepAffordableGear(int first, int alreadyDue) {
  // The items are bought in the order they were added; one the money left
  // cannot pay for is put back, with the other head of a double weapon.
  long long left = static_cast<long long>(GetWealth()) - alreadyDue;
  int cost = GetEquipmentCost();
  for (int i = first; i < ItemsCarried.Count();) {
    int span = 1;
    while (i + span < ItemsCarried.Count() && IsSecondHeadItem(ItemsCarried[static_cast<std::size_t>(i + span)])) ++span;
    const auto begin = ItemsCarried.Items.begin() + i;
    std::vector<ItemCarried> taken(begin, begin + span);
    ItemsCarried.Items.erase(begin, begin + span);
    const int without = GetEquipmentCost();
    const int due = cost - without;
    if (due <= left) {
      ItemsCarried.Items.insert(ItemsCarried.Items.begin() + i, taken.begin(), taken.end());
      left -= due;
      i += span;
    } else {
      cost = without;
    }
  }
}

void character::TakeProfessionFeats(const CharacterRequirements& requirements) {
  std::vector<const FeatData*> listed;
  for (const CharacterRequirement& req : requirements) {
    if (req.Type != kReqFeat) continue;
    // A feat the configuration lacks cannot be taken.
    if (const FeatData* feat = gConfigData->Feats.Find(req.Name)) listed.push_back(feat);
  }
  if (listed.empty()) return;
  // The slots are filled level by level, as a player fills them: at each level
  // the first listed feats whose prerequisites then hold take the slots open.
  // Counted up to a level, class levels, base attack, caster level and feat
  // slots are those the character had there, and a feat records that level.
  const int last = LastLevel;
  for (int level = std::min(last, 0); level <= last && !listed.empty(); ++level) {
    LastLevel = level;
    bool slotOpen = HasFeatSlotOpen(*this);
    for (auto it = listed.begin(); it != listed.end();) {
      // Without an open slot only a feat that needs none can be taken.
      if ((slotOpen || IsFreeFeatCategory((*it)->ClassSpecial)) && (*it)->CanBeTakenBy(*this)) {
        TakeProfessionFeat(**it, requirements);
        it = listed.erase(it);
        slotOpen = HasFeatSlotOpen(*this);
      } else {
        ++it;
      }
    }
  }
  LastLevel = last;
  RecomputeHitPoints();
}

void character::TakeProfessionFeat(const FeatData& feat, const CharacterRequirements& requirements) {
  std::string choice = "Choice";
  switch (feat.SubFeatKind) {
    case kSubFeatNone:
      choice = "None";
      break;
    case kSubFeatExoticWeapon:
    case kSubFeatSmallWeapon:
    case kSubFeatProficientWeapon:
    case kSubFeatMartialWeapon: {
      // The first weapon carried (an exotic one for an exotic weapon feat) that
      // the feat is not held for yet: a second Weapon Focus goes to the second weapon.
      const bool exoticWanted = feat.SubFeatKind == kSubFeatExoticWeapon;
      bool eligible = false;
      for (const ItemCarried& item : ItemsCarried) {
        const Obj_Data* weapon = item.Object && item.Object->Kind == kObjectWeapon ? item.Object.get() : nullptr;
        if (!weapon || weapon->IsSecondHead() || !feat.OffersWeapon(weapon->Name)) continue;
        if (exoticWanted && weapon->Values[kWeaponProficiency] != 2) continue;
        eligible = true;
        if (HasFeat(FormatToString("%s (%s)", feat.Name.c_str(), weapon->Name.c_str()), false)) continue;
        choice = weapon->Name;
        break;
      }
      // Held for every such weapon: nothing is left to take.
      if (eligible && platform::EqualsNoCase(choice, "Choice")) return;
      break;
    }
    case kSubFeatSkillSelection: {
      int skill = -1;
      for (const CharacterRequirement& wanted : requirements) {
        if (wanted.Type != kReqSkill) continue;
        const int candidate = gConfigData->FindSkillByDisplayName(wanted.Name);
        if (candidate < 0) continue;
        const std::string display = gConfigData->Skills[static_cast<std::size_t>(candidate)].GetDisplayName();
        if (HasFeat(FormatToString("%s (%s)", feat.Name.c_str(), display.c_str()), false)) continue;
        skill = candidate;
        break;
      }
      if (skill < 0) skill = GetBestSkill();
      if (skill >= 0) choice = gConfigData->Skills[static_cast<std::size_t>(skill)].GetDisplayName();
      break;
    }
    default:
      break;
  }
  if (platform::EqualsNoCase(choice, "Choice"))
    SendCharacterRequest(kRequestFeatChoice, const_cast<FeatData*>(&feat));
  else
    TakeFeat(feat.Name, choice, {});
}

int character::ProfessionKeyAbility(const CharacterRequirements& requirements) {
  for (int j = 0;; ++j) {
    const CharacterRequirement* stat = requirements.FindNthOfType(j, kReqStat);
    if (!stat) break;
    const int ability = FindStatIndex(stat->Name);
    if (ability >= 0 && ability < AbilityCount()) return ability;
  }
  if (const class_data* data = gConfigData->ClassAt(CurrentClass)) {
    const int ability = data->SpellStatIndex();
    if (ability >= 0 && ability < AbilityCount()) return ability;
  }
  return GetNthHighestAbility(0);
}

void character::RaiseAbilityForLevels(int ability, int levelsBefore) {
  if (ability < 0 || ability >= AbilityCount()) return;
  const int reached = GetCharacterLevel(false);
  for (int level = std::max(levelsBefore, 0) + 1; level <= reached; ++level) {
    if (level % kLevelsPerAbilityIncrease != 0) continue;
    // A class level keeps its increase, so that losing the level lowers it again
    // and the points of a point-buy do not pay for it.
    if (const int slot = level - RaceHitDice - 1; slot >= 0 && slot <= LastLevel) {
      RaiseAbilityAtLevel(slot, ability);
      continue;
    }
    const int score = AbilityScores.Scores[static_cast<std::size_t>(ability)];
    // An ability the character lacks has no score to raise.
    if (score >= 0) SetAbilityScore(ability, AddClamped(score, 1));
  }
}

int character::BuildFromProfession(int levels, bool keepGender) {
  const Profession* found = gConfigData ? gConfigData->Professions.Find(ProfessionName) : nullptr;
  if (!found) return 1;
  // Levels the character had already brought their ability increases along.
  const int levelsBefore = GetCharacterLevel(false);
  // A character that has class levels gets the profession's levels on top of
  // them; its race, scores, alignment and earlier levels stay as they are.
  const bool onTop = LastLevel >= 0;
  const int firstNewLevel = LastLevel + 1;
  // The build rewrites the names of skills it picks; the configuration keeps its own.
  Profession profession = *found;
  CharacterRequirements& requirements = profession.Requirements;
  for (const CharacterRequirement& req : requirements)
    if (req.Type == kReqFeat) professionFeats_.push_back(req.Name);

  if (onTop) {
    // The race it has stays.
  } else if (const CharacterRequirement* race = requirements.FindNthOfType(0, kReqRace)) {
    if (const race_data* configured = gConfigData->RaceAt(gConfigData->FindRace(race->Name))) {
      const race_data chosen = *configured;
      SetRace(chosen);
    }
  } else if (!HasRealRace() || IsNone(Race.Name)) {
    // A blank character is given a race, as a generated one is.
    if (const race_data* drawn = RollRaceOrHuman(*gConfigData)) {
      const race_data chosen = *drawn;
      SetRace(chosen);
    }
  } else {
    // The race is taken again from a copy: setting a race replaces the character's own.
    const race_data own = Race;
    SetRace(own);
  }

  // The alignment comes before the levels: a class open only to some alignments
  // (a paladin, a monk) asks for it when its first level is taken.
  if (const CharacterRequirement* alignment = onTop ? nullptr : requirements.FindNthOfType(0, kReqAlignment)) {
    std::vector<int> allowed;
    for (int i = 0; i < gConfigData->AlignmentNames.Count(); ++i)
      if ((alignment->Extra >> (i % kAlignmentMaskBits)) & 1u) allowed.push_back(i);
    if (!allowed.empty()) {
      const int count = static_cast<int>(allowed.size());
      Alignment = allowed[static_cast<std::size_t>(std::clamp(RollDice(1, count), 1, count) - 1)];
    }
  }

  if (onTop) AddProfessionLevelsOnTop(requirements, levels);
  int remaining = onTop ? 0 : levels;
  if (const CharacterRequirement* first = onTop ? nullptr : requirements.FindNthOfType(0, kReqClass)) {
    const int classIndex = gConfigData->FindClass(first->Name, false);
    if (classIndex >= 0) {
      TakeClassLevel(classIndex, true);
      --remaining;
    }
  }
  int k = 1;
  for (int i = 0; i < remaining && LastLevel < kLastLevelIndexBeforeCap; ++i) {
    const CharacterRequirement* next = requirements.FindNthOfType(k, kReqClass);
    if (next && next->Value == i + 2) {
      ++k;
      const int classIndex = gConfigData->FindClass(next->Name, false);
      // A class the character may not take yet (a prestige class) gives a level
      // in the current class, so the level count is what was asked.
      if (classIndex >= 0 && classIndex != CurrentClass && TakeClassLevel(classIndex, false) == 1) continue;
    }
    AddLevel(CurrentClass);
    // The feats the class gives at the level reached (a monk's bonus feat, a
    // ranger's combat style), as the character window gives them after a level.
    AddClassFreeFeats(CurrentClass);
  }

  EquipFromProfession(requirements);

  // Each ability the profession names takes the best rolled score that no ability
  // named before it holds. Counting places instead would hand a tied top score
  // back and forth, leaving the first ability named with a low one. A character
  // built before keeps its scores where they are.
  const int statCount = onTop ? 0 : gConfigData->StatNames.Count();
  std::vector<bool> placed(static_cast<std::size_t>(std::max(AbilityCount(), 0)), false);
  for (int j = 0; j < statCount; ++j) {
    const CharacterRequirement* stat = requirements.FindNthOfType(j, kReqStat);
    if (!stat) break;
    const int ability = FindStatIndex(stat->Name);
    if (ability < 0 || ability >= AbilityCount() || placed[static_cast<std::size_t>(ability)]) continue;
    RemoveRaceAdjustments();
    int holder = -1;
    for (int i = 0; i < AbilityCount(); ++i) {
      const int score = AbilityScores.Scores[static_cast<std::size_t>(i)];
      if (placed[static_cast<std::size_t>(i)] || score <= 0) continue;
      if (holder < 0 || score > AbilityScores.Scores[static_cast<std::size_t>(holder)]) holder = i;
    }
    ApplyRaceAdjustments(0);
    if (holder >= 0) SwapAbilities(ability, holder);
    placed[static_cast<std::size_t>(ability)] = true;
  }
  // The levels the build took had the scores it placed from the start.
  for (int level = firstNewLevel; level <= LastLevel && level < ClassLevels.Count(); ++level)
    if (ClassLevels[static_cast<std::size_t>(level)].ClassIndex >= 0)
      ClassLevels[static_cast<std::size_t>(level)].IntelligenceModifier = GetSkillPointIntelligenceModifier();
  // After the scores are placed, so the increase goes to the ability named, and
  // before the skills, whose points follow the Intelligence reached.
  RaiseAbilityForLevels(ProfessionKeyAbility(requirements), levelsBefore);
  // After the increases: the spell levels learned are those the spell stat reaches.
  LearnProfessionSpells();

  RecalculateSkillPoints();
  {
    // Buying ranks changes no affect: the sums the many rank requests ask for are worked out once.
    SharedTotals shared(*this);
    DistributeProfessionSkills(requirements);
  }
  TakeProfessionFeats(requirements);

  if (const CharacterRequirement* homeland = requirements.FindNthOfType(0, kReqHomeland)) SetHomeland(homeland->Name);
  // A character that has a deity keeps it, with the domains it gave.
  const CharacterRequirement* deity = onTop && Deity ? nullptr : requirements.FindNthOfType(0, kReqDeity);
  if (deity) SetDeity(deity->Name);

  // A profession that names a deity names its domains too.
  if (deity) PickDeityDomains();

  if (const CharacterRequirement* gender = requirements.FindNthOfType(0, kReqGender))
    Gender = std::clamp(gender->Value, 0, 1);
  else if (!keepGender)
    Gender = RollDice(1, 2) - 1;

  if (const class_data* data = gConfigData->ClassAt(CurrentClass); data && data->HasWeaponChoice()) {
    const Obj_Data* weapon = FirstCarriedWeapon(ItemsCarried);
    AddWeaponProficiency(weapon ? weapon->Name : data->WeaponChoices.Items.front().Name, -1);
  }

  RGDungeonNote note;
  note.Title = "Profession";
  note.Text = profession.Name;
  note.MaxLength = kProfessionNoteLength;
  note.Flags = 0;
  Notes.AddNote(note, "None", true);

  professionFeats_.clear();
  CalcArmorClass();
  return 0;
}

// The class of each level follows the profession's Class requirements: the
// first from the first character level, each later one from the level its value
// names; a class the character may not take gives a level in its current class.
void character::AddProfessionLevelsOnTop(const CharacterRequirements& requirements, int levels) {
  for (int i = 0; i < levels && LastLevel < kLastLevelIndexBeforeCap; ++i) {
    const int characterLevel = LastLevel + 2;
    const CharacterRequirement* scheduled = nullptr;
    for (int k = 0; const CharacterRequirement* req = requirements.FindNthOfType(k, kReqClass); ++k)
      if (k == 0 || req->Value <= characterLevel) scheduled = req;
    const int classIndex = scheduled ? gConfigData->FindClass(scheduled->Name, false) : -1;
    const class_data* data = gConfigData->ClassAt(classIndex);
    if (data && classIndex != CurrentClass && data->Requirements.IsMetBy(*this) && CanAddLevel(classIndex) == 0)
      CurrentClass = classIndex;
    if (!AddLevel(CurrentClass)) break;
    AddClassFreeFeats(CurrentClass);
  }
}

int character::ApplyProfession() {
  const Profession* found = gConfigData ? gConfigData->Professions.Find(ProfessionName) : nullptr;
  if (!found) return 1;
  const Profession profession = *found;
  EquipFromProfession(profession.Requirements);
  CalcArmorClass();
  return 0;
}

RGDeity* character::SetDeity(std::string_view name) {
  Deity = gConfigData ? gConfigData->DeityByName(name) : nullptr;
  return Deity.get();
}

void character::PickDeityDomains() {
  if (!Deity) return;
  for (const RGDomainPick& allowed : Deity->DomainsAllowed) {
    if (!HasDomainPicksLeft()) break;
    if (allowed.GetDomain()) DomainPicks.AddUnique(allowed.Name);
  }
}

void character::PickDomainsOfADeity() {
  if (!gConfigData || !HasDomainPicksLeft()) return;
  if (!Deity) {
    const std::string* alignment =
        Alignment >= 0 && Alignment < gConfigData->AlignmentNames.Count()
            ? &gConfigData->AlignmentNames[static_cast<std::size_t>(Alignment)]
            : nullptr;
    for (int i = 0; i < gConfigData->Deities.Count() && !Deity; ++i) {
      RGDeity* deity = gConfigData->DeityAt(i);
      if (deity && !deity->DomainsAllowed.Empty() &&
          (deity->AcceptableAlignments.Empty() || (alignment && deity->AcceptableAlignments.Find(*alignment))))
        Deity = deity;
    }
  }
  PickDeityDomains();
}

bool character::HasDomainPicksLeft() { return DomainPicks.Count() < SumAffects(kAffectDomainPick, "Standard"); }
