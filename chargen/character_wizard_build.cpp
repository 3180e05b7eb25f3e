#include "chargen/character_wizard_build.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "character/affect_types.h"
#include "character/affects.h"
#include "character/caster_choices.h"
#include "character/character.h"
#include "character/rule_choices.h"
#include "character/choice_prompts.h"
#include "character/weapon_choices.h"
#include "chargen/race_names.h"
#include "editors/professions.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/feats.h"
#include "rules/requirements.h"
#include "rules/text_utils.h"

namespace {

constexpr const char* kIncompleteWizardCaption = "Incomplete Character Generation Wizard";
// The profession wizard's refusals say what they refuse.
constexpr const char* kNoProfessionCaption = "No Profession Chosen";
constexpr const char* kLevelReachedCaption = "Level Already Reached";
// Notes of this category are homelands.
constexpr std::uint32_t kHomelandNoteFlag = 32;
constexpr int kConstitutionAbility = 2;

// Hit points, languages and money as both wizards recount them after a build:
// the languages its points give are learned as its feats are taken.
// A build has paid its gear from the starting money: making the purse anew
// from that money would hand the price back, so only a character the build
// left without money gets it here.
void RecountAfterBuild(character& who, bool built) {
  who.CalcLanguagePoints(true);
  who.LanguagesTaken = 0;
  who.LearnBonusLanguages();
  if (!built) who.UpdateStartingMoney();
}

}  // namespace

bool CheckCharacterWizardChoices(const CharacterWizardChoices& choices) {
  const bool haveProfessions = gConfigData && !gConfigData->Professions.Empty();
  if (choices.profession.empty() && haveProfessions) {
    platform::Ui().MessageBox("You must select a race, class, and profession.", kIncompleteWizardCaption,
                              platform::MB_OK);
    return false;
  }
  const Profession* profession =
      choices.profession.empty() || !gConfigData ? nullptr : gConfigData->Professions.Find(choices.profession);
  const bool raceGiven = choices.race >= 0 || (profession && profession->Requirements.FindNthOfType(0, kReqRace));
  const bool classGiven =
      !choices.className.empty() || (profession && profession->Requirements.FindNthOfType(0, kReqClass));
  if (!raceGiven || !classGiven) {
    platform::Ui().MessageBox("You must select a race, class, and profession (If Any).", kIncompleteWizardCaption,
                              platform::MB_OK);
    return false;
  }
  return true;
}

void BuildWizardCharacter(character& who, const CharacterWizardChoices& choices) {
  if (!gConfigData) return;
  // Setting the race (not only copying it) gives its feats and proficiencies: the
  // profession build sets the same race again and would then keep what it found.
  if (const race_data* race = gConfigData->RaceAt(choices.race)) who.SetRace(*race);
  who.CurrentClass = choices.className.empty() ? -1 : gConfigData->FindClass(choices.className, false);
  const int level = choices.levelBox < 0 ? 1 : choices.levelBox + 1;
  who.ProfessionName = choices.profession;
  who.Gender = choices.gender < 0 ? 0 : choices.gender;

  // The gender chosen stays unless the profession names one; none chosen is rolled.
  const bool built = who.BuildFromProfession(level, choices.gender >= 0) == 0;

  who.Age = std::max(who.Race.RollStartingAge(who.GetAgeCategory()), 0);
  who.RollHeightAndWeight(false);

  who.AddClassFreeFeats(who.GetLevelClass(0));
  RecountAfterBuild(who, built);
  who.Name = RandomCharacterName(who.Race, who.Gender);
  who.HitPoints = who.CalcHitPoints(who.GetAbilityModifier(kConstitutionAbility, true));

  who.SetDefaultHair();
  who.SetDefaultEyes();
  if (!who.Notes.GetFlagged(kHomelandNoteFlag, 0)) who.SetDefaultHomeland();
  who.SetDefaultPlayer();
  who.Speed = who.Race.Speed;
}

int AnswerWizardRequest(character& who, int kind, void* object) {
  switch (kind) {
    case kRequestWeaponChoice: return ChooseWeaponProficiency(&who) ? 1 : 0;
    case kRequestFeatChoice:
      if (!object) return 0;
      return AddFeatWithSelection(&who, static_cast<const FeatData*>(object)->Name) ? 1 : 0;
    case kRequestAffectPicks:
      if (!object) return 0;
      return ChooseWizardAffectPicks(who, *static_cast<RGAffects*>(object));
    case kRequestFeatPicks:
      // The picks a feat's affects ask for (a specialist's prohibited schools) are the user's.
      if (!object) return 0;
      ResolveFeatAffectChoices(who, *static_cast<FeatPickedData*>(object));
      return 1;
    default: return 0;
  }
}

int ChooseWizardAffectPicks(character& who, RGAffects& list) {
  for (int i = 0; i < list.Count(); ++i) {
    RGAffect& affect = list[static_cast<std::size_t>(i)];
    if (affect.Type == kAffectCasterLevelMod) {
      ChooseSpellcastingClass(who, affect.Name, -1);
      affect.PickList.Clear();
      continue;
    }
    if (affect.PickList.Empty()) {
      PickSkillForAffect(affect);
      continue;
    }
    std::vector<std::string> candidates;
    for (const std::string& choice : affect.PickList) {
      if (affect.Type == kAffectGiveFeatIfRequirements && gConfigData) {
        const FeatData* feat = gConfigData->Feats.Find(choice, false);
        if (feat && !feat->CanBeTakenBy(who)) continue;
      }
      candidates.push_back(choice);
    }
    if (candidates.empty()) {
      PickSkillForAffect(affect);
      continue;
    }
    std::size_t chosen = 0;
    if (candidates.size() > 1) {
      const std::string title = AffectPickCaption(affect, &list);
      const int position = AskUntilAnswered(
          [&] { return AskPickList(candidates, title, "Select one of the following:", false); }, true);
      if (position < 0 || position >= affect.PickList.Count()) return 0;
      chosen = static_cast<std::size_t>(position);
    }
    affect.Name = candidates[chosen];
    affect.PickList.Clear();
  }
  return 1;
}

bool PickSkillForAffect(RGAffect& affect) {
  if (!IsNone(affect.Name) || !IsSkillAffectType(affect.Type)) return false;
  return ChooseSkillTarget(affect);
}

bool CheckProfessionWizardChoices(const ProfessionWizardChoices& choices) {
  if (!choices.profession.empty() || !gConfigData || gConfigData->Professions.Empty()) return true;
  platform::Ui().MessageBox("You must select a profession.", kNoProfessionCaption, platform::MB_OK);
  return false;
}

int ProfessionWizardLevel(const ProfessionWizardChoices& choices) {
  return choices.levelBox < 0 ? 1 : choices.levelBox + 1;
}

bool CheckProfessionWizardLevel(const character& who, const ProfessionWizardChoices& choices) {
  const int present = who.GetCharacterLevel(false);
  if (who.LastLevel < 0 || ProfessionWizardLevel(choices) > present) return true;
  platform::Ui().MessageBox(FormatToString("The character is level %d already. Pick the level the profession is to "
                                           "bring it to, above %d.",
                                           present, present),
                            kLevelReachedCaption, platform::MB_OK);
  return false;
}

bool ApplyProfessionWizard(character& who, const ProfessionWizardChoices& choices) {
  const bool hadLevels = who.LastLevel >= 0;
  // The level shown is the one the character ends at: a character that has
  // levels gets only those it lacks on top of them.
  const int levels = ProfessionWizardLevel(choices) - (hadLevels ? who.GetCharacterLevel(false) : 0);
  if (levels < 1) return false;
  const std::string remembered = who.ProfessionName.empty() ? choices.profession : who.ProfessionName;
  who.ProfessionName = choices.profession;
  if (who.Gender == -1) who.Gender = 0;
  if (choices.removeGear) {
    who.ItemsCarried.Clear();
    who.UpdateStartingMoney();
  }
  // The character keeps the gender it has.
  const bool built = who.BuildFromProfession(levels, true) == 0;
  if (choices.onlyAddGear) who.ProfessionName = remembered;
  // A character that had levels keeps the languages it learned: only the points left are counted.
  if (hadLevels)
    who.CalcLanguagePoints(false);
  else
    RecountAfterBuild(who, built);
  who.HitPoints = who.CalcHitPoints(who.GetAbilityModifier(kConstitutionAbility, true));
  return true;
}
