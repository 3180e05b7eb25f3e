// The main page's commands: abilities rolled or set to their base, a random
// name, a level added or taken away, a template or a creature race, the level
// editor.
#include <string>

#include "character/ability_increase.h"
#include "character/caster_choices.h"
#include "character/character.h"
#include "character/rule_choices.h"
#include "character/spell_learning.h"
#include "chargen/race_names.h"
#include "charwindow/character_grids.h"
#include "charwindow/character_ids.h"
#include "charwindow/character_window.h"
#include "charwindow/level_editor.h"
#include "charwindow/main_page.h"
#include "charwindow/stats_grid.h"
#include "controls/data_edit.h"
#include "controls/drop_down_box.h"
#include "creatures/creature.h"
#include "creatures/encounters.h"
#include "platform/ui_services.h"
#include "rules/class_features.h"
#include "rules/config_data.h"
#include "rules/messages.h"
#include "rules/selection_pickers.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_globals.h"

namespace {

// The spellcasting kind of a class whose levels count towards another class's casting.
constexpr int kCastsForAnotherClassKind = 4;
constexpr int kPointBuyBaseScore = 8;

// With the point-buy table active every ability starts from 8 before its race adjustment.
void StartAbilitiesAtPointBuyBase(character& c) {
  if (!gConfigData || !gConfigData->PointBuyTable.IsPointActivated()) return;
  auto& scores = c.AbilityScores;
  for (int i = 0; i < scores.Count(); ++i) {
    const auto at = static_cast<std::size_t>(i);
    scores.Scores[at] = kPointBuyBaseScore;
    scores.Modifiers[at] = StatModifier(kPointBuyBaseScore);
    scores.Adjustments[at] = 0;
  }
}

int IntelligenceModifier(const character& c) {
  return kIntelligence < c.AbilityScores.Count() ? c.AbilityScores.Modifiers[kIntelligence] : 0;
}

}  // namespace

void RGCharMain::CmReroll() {
  character* c = GetCharacter();
  if (!c) return;
  const int oldIntelligence = IntelligenceModifier(*c);
  c->RollAbilities();
  StartAbilitiesAtPointBuyBase(*c);
  c->ApplyRaceAdjustments();
  // The levels keep the increases they gave.
  c->ReapplyLevelIncreases();
  if (kIntelligence < c->AbilityScores.Count())
    c->AbilityScores.Modifiers[kIntelligence] = StatModifier(c->AbilityScores.Scores[kIntelligence]);
  c->IntModifierChanged(IntelligenceModifier(*c), oldIntelligence);
  c->HitPoints = c->RollHitPoints();
  RefreshGrids();
  MarkChanged();
}

void RGCharMain::CmBaseStats() {
  character* c = GetCharacter();
  if (!c) return;
  // The scores rolled or typed, and the hit points they give, are gone once reset.
  if (platform::Ui().MessageBox("Set every ability score back to its base value?\r\n"
                                "The scores rolled or typed for this character will be lost.",
                                "Base Scores", platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2) !=
      platform::IDYES)
    return;
  c->SetDefaultAbilities();
  StartAbilitiesAtPointBuyBase(*c);
  c->ApplyRaceAdjustments();
  c->ReapplyLevelIncreases();
  c->HitPoints = 0;
  RefreshGrids();
  MarkChanged();
}

void RGCharMain::CmRandomName() {
  character* c = GetCharacter();
  if (!c) return;
  std::string name;
  const int answer = GenerateRaceName(c->Race, c->Gender, name);
  if (answer != 0) {
    ErrorMessage("Error: %s", answer == 1 ? "No DLL" : "Misc Error");
    name = RacePatternName(c->Race, c->Gender);
  }
  NameEdit->SetText(QString::fromStdString(name), true);
  NameEdit->update();
  MarkChanged();
  TakeName();
}

bool RGCharMain::MayAddLevel(int classIndex) {
  character* c = GetCharacter();
  if (!c || !gConfigData) return false;
  const class_data* cls = gConfigData->ClassAt(classIndex < 0 ? c->CurrentClass : classIndex);
  const std::string className = cls ? cls->Name : std::string();
  switch (c->CanAddLevel(classIndex)) {
    case 0:
      return true;
    case 3:
      platform::Ui().MessageBox("You must select a Character Class.", "No Class", platform::MB_OK | platform::MB_ICONERROR);
      return false;
    case 1:
      platform::Ui().MessageBox(FormatToString("You cannot advance beyond level %d.", kLevelSlots), "Full Advancement",
                                platform::MB_OK | platform::MB_ICONINFORMATION);
      return false;
    case 4:
      platform::Ui().MessageBox(FormatToString("The class '%s' is not a class with advancement.", className.c_str()),
                                "Full Advancement", platform::MB_OK | platform::MB_ICONINFORMATION);
      return false;
    case character::kLevelClassLeft:
      platform::Ui().MessageBox(
          FormatToString("A %s who has taken a level of another class may never again advance as a %s.",
                         className.c_str(), className.c_str()),
          "Multiclass Restriction", platform::MB_OK | platform::MB_ICONINFORMATION);
      return false;
    default:
      platform::Ui().MessageBox(FormatToString("You cannot advance beyond level %d in the class '%s'.",
                                               cls ? cls->MaxLevel : 0, className.c_str()),
                                "Full Advancement", platform::MB_OK | platform::MB_ICONINFORMATION);
      return false;
  }
}

void RGCharMain::CmAdvance() {
  character* c = GetCharacter();
  RGCharacterMDIChild* window = GetCharacterWindow();
  if (!c || !window || !gConfigData) return;
  const class_data* current = gConfigData->ClassAt(c->CurrentClass);
  if (!MayAddLevel(-1)) return;
  // Cancel in any choice the level asks takes the level back.
  const bool added = window->ChangeUnlessCancelled({
      [c] { c->AddLevel(-1); },
      [c, current, window] {
        if (current && c->GetClassLevels(c->CurrentClass) == 1 && current->HasWeaponChoice()) window->CmWeaponProficiency();
      },
      [c, window] {
        if (c->HasDomainPicksLeft()) window->ChooseDomains();
      },
      [c, current] {
        if (current && current->SpellKind == kCastsForAnotherClassKind) ChooseLevelCasterClass(*c, -1);
      },
      [c] { ChooseLevelAbilityIncrease(*c, -1); },
      // After the increase: an Intelligence raised may open a spell level.
      [c] { ChooseNewSpellbookSpells(*c); },
      [c] { c->AddClassFreeFeats(c->CurrentClass); },
  });
  if (!added) return;
  MarkChanged();
  RefreshGrids();
}

void RGCharMain::CmReduce() {
  character* c = GetCharacter();
  RGCharacterMDIChild* window = GetCharacterWindow();
  if (!c || !window || c->LastLevel < 0 || c->CurrentClass < 0) return;
  c->RemoveSkillRanksAtLevel(c->LastLevel + 1);
  c->RemoveLevel(-1);
  if (RGPage* gear = window->Page(charwindow::kGearPage)) gear->ItemsChanged();
  MarkChanged();
  c->RemoveUnavailableFeats();
  RefreshGrids();
}

// The level grid's menu. A level added or taken there is a change to save.
void RGCharMain::ChangeClassLevel(void (RGCharLevelShortGrid::*change)()) {
  character* c = GetCharacter();
  RGCharacterMDIChild* window = GetCharacterWindow();
  if (!c || !window) return;
  const int before = c->CurrentClass;
  const int levels = c->LastLevel;
  // Cancel in a choice an added level asks takes the level back.
  const bool stands = window->ChangeUnlessCancelled({
      [grid = LevelGrid, change] { (grid->*change)(); },
      [c, window, before] {
        if (c->CurrentClass != before) window->SelectClass(c->CurrentClass);
      },
      [c, levels] {
        if (c->LastLevel > levels) ChooseLevelAbilityIncrease(*c, -1);
      },
  });
  if (!stands || c->LastLevel == levels) return;
  MarkChanged();
  // A level's ability increase came or went with it.
  RefreshGrids();
}

void RGCharMain::CmAddClassLevel() {
  // A level refused says why, as Advance does.
  if (LevelGrid && LevelGrid->SelectedClass() >= 0 && !MayAddLevel(LevelGrid->SelectedClass())) return;
  ChangeClassLevel(&RGCharLevelShortGrid::AddClassLevel);
}

void RGCharMain::CmRemoveClassLevel() { ChangeClassLevel(&RGCharLevelShortGrid::RemoveClassLevel); }

void RGCharMain::CmTemplate() {
  character* c = GetCharacter();
  if (!c) return;
  std::string name;
  // No template qualifies (kNoFeatQualifies) or the user cancelled (-1): nothing to take.
  if (PickFeatForCharacter(name, true, std::string(), *c) >= 0 && !name.empty()) {
    c->TakeTemplate(name);
    RefreshGrids();
    // A template taken is a change like any other, so closing asks to save it.
    MarkChanged();
  }
  NameEdit->setFocus();
}

void RGCharMain::CmCreature() {
  character* c = GetCharacter();
  if (!c) return;
  if (!ConfirmRaceChange()) {
    RaceBox->SelectString(QString::fromStdString(c->Race.Name));
    NameEdit->setFocus();
    return;
  }
  if (RequireCreatureFile("This command requires loading a Creature File.  Do so now?") != platform::IDYES ||
      !CreatureDatabase) {
    NameEdit->setFocus();
    return;
  }
  MonsterData line = MonsterData::Unchosen();
  line.modifier = 1;
  line.challengeRating = 0;
  RGClimateTerrains noFilter;
  if (!line.PickMonster(this, 1, &noFilter, false)) {
    NameEdit->setFocus();
    return;
  }
  // The pick looked the creature up; the creature being edited elsewhere stays.
  RGCreature* creature = CreatureDatabase ? CreatureDatabase->Lookup().Current() : nullptr;
  const std::unique_ptr<race_data> race = creature && creature->BuildCharacter(true) ? creature->CharacterRace() : nullptr;
  if (!race) {
    NameEdit->setFocus();
    return;
  }
  c->SetRace(*race);
  c->ResetSkillPoints();
  c->RecalculateSkillPoints();
  RaceBox->setCurrentIndex(-1);
  update();
  RefreshGrids();
  if (c->CurrentClass >= 0) RollVitals(true);
  c->CalcLanguagePoints(true);
  MarkChanged();
  NameEdit->setFocus();
}

void RGCharMain::CmEditLevels() {
  character* c = GetCharacter();
  if (!c) return;
  RGLevelEdit editor(this, *c);
  // Hit points edited or rolled there are changes to save.
  editor.Execute();
  if (editor.Modified()) MarkChanged();
  RefreshSaveAndLevelGrids();
  update();
  NameEdit->setFocus();
}

void RGCharMain::ResetNewSkillPoints() {
  character* c = GetCharacter();
  RGCharacterMDIChild* window = GetCharacterWindow();
  if (!c || !window) return;
  c->RecalculateSkillPoints();
  window->RepaintSkillPointsLine();
  if (RGPage* skills = window->Page(charwindow::kSkillsPage)) skills->SkillPointsReset();
  window->RepaintSkillPointsLine();
}
