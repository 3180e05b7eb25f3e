/*
 * Builds the first page's controls at fixed places in the constructor and routes control messages,
 * button commands and box close-ups to handlers that write into the window's character.
 * SetupWindow then fills the boxes, the spinners and the ability grid, and only after that do the
 * spinners report edits. Each handler changes the character through its own operations, refreshes
 * the grids that read what changed and marks the window changed. LayOut places the grids, buttons
 * and spinners from the page's size on every resize, and PaintPage draws the labels to match.
 */
#include "charwindow/main_page.h"

#include <QPainter>
#include <algorithm>
#include <optional>
#include <string>

#include "character/character.h"
#include "charwindow/character_grids.h"
#include "charwindow/character_window.h"
#include "charwindow/stats_grid.h"
#include "controls/buttons.h"
#include "controls/control_look.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/drop_down_box.h"
#include "controls/spinners.h"
#include "platform/case_fold.h"
#include "platform/ui_services.h"
#include "rules/class_features.h"
#include "rules/config_data.h"
#include "rules/vocabulary.h"

using platform::qt::LPARAM;
using platform::qt::LRESULT;
using platform::qt::WPARAM;

namespace {

// The lowest and highest base score a typed ability takes.
constexpr int kLowestScore = 1;
// EvValueChanged refuses a typed ability score outside 1..50 by returning -1.
constexpr int kHighestScore = 50;
// Age, height and weight spinners all take 0..5000.
constexpr int kVitalsMaximum = 5000;
// A combo box row is no taller than the label below it allows.
constexpr int kBoxHeight = 21;

QString Text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

RGCharMain::RGCharMain(RGCharacterMDIChild* window, int id, const QString& title) : RGPage(window, id, title) {
  // The pages are laid out for the system's small interface font.
  setFont(controls::GuiFont());
  character* c = GetCharacter();
  const QString name = c ? Text(c->Name) : QString();
  NameEdit = new controls::RGDataEdit(this, kNameEdit, name, QString(), 60, 5, 130, 20, kNameLimit);
  NameEdit->SetText(name, false);

  RaceBox = new controls::RGDropDownBox(this, kRaceBox, 5, 30, 150);
  ClassBox = new controls::RGDropDownBox(this, kClassBox, 165, 30, 150);
  CreatureButton = new controls::RGButton(this, kCreatureButton, controls::kNoKey, QStringLiteral("Creat&ure"), 5, 110, 60, 18);
  TemplateButton = new controls::RGButton(this, kTemplateButton, controls::kNoKey, QStringLiteral("Template"), 75, 110, 60, 18);
  AlignmentBox = new controls::RGDropDownBox(this, kAlignmentBox, 5, 70, 150);
  GenderBox = new controls::RGDropDownBox(this, kGenderBox, 165, 70, 150);
  // The boxes are created and then given the same height, so each row fits above the label painted
  // under it.
  for (controls::RGDropDownBox* box : {RaceBox, ClassBox, AlignmentBox, GenderBox}) box->resize(150, kBoxHeight);
  // The save and level grids start on the same rectangle; LayOut moves them apart once the page is
  // resized.
  SaveGrid = new RGCharSaveGrid(this, -1, 380, 185, 154, 85);
  LevelGrid = new RGCharLevelShortGrid(this, -1, 380, 185, 154, 85);
  RandomButton = new controls::RGButton(this, kRandomButton, controls::kNoKey, QStringLiteral("Ran&dom"), 195, 5, 60, 18);
  RerollButton = new controls::RGButton(this, kRerollButton, controls::kNoKey, QStringLiteral("Reroll"), 300, 45, 50, 25);
  BaseButton = new controls::RGButton(this, kBaseButton, controls::kNoKey, QStringLiteral("Base"), 300, 75, 50, 25);
  AdvanceButton = new controls::RGButton(this, kAdvanceButton, controls::kNoKey, QStringLiteral("Advance"), 330, 135, 15, 12);
  ReduceButton = new controls::RGButton(this, kReduceButton, controls::kNoKey, QStringLiteral("Reduce"), 330, 150, 15, 12);
  EditLevelsButton = new controls::RGButton(this, kEditLevelsButton, controls::kNoKey, QStringLiteral("Edit"), 315, 165, 30, 15);
  // With false no abilities are rolled, but a character with a class still gets an age when it has
  // none, and its height and weight are rolled.
  CreateSpinners(false);
  StatsGrid = new RGStatsGrid(this, kStatsGrid, 187, 35, 110, 120);
  StatsGrid->SetCharacter(c);
  // RegisterResponses sets the boxes' close-up handlers, so every control must exist before it
  // runs.
  RegisterResponses();
  Built = true;
}

void RGCharMain::RegisterResponses() {
  auto& r = Responses();
  // All three messages go to EvValueChanged, which tells the sender by the id in wParam.
  for (unsigned message : {controls::RGM_EDITCHANGED, controls::RGM_SPINCHANGED, 0x401u})
    r.OnMessage(message, [this](WPARAM w, LPARAM l) { return EvValueChanged(w, l); });
  r.OnMessage(controls::RGM_NUMBERDROP, [this](WPARAM w, LPARAM l) { return EvStatsSwapped(w, l); });
  r.OnCommand(kRerollButton, [this] { CmReroll(); });
  r.OnCommand(kBaseButton, [this] { CmBaseStats(); });
  r.OnCommand(kRandomButton, [this] { CmRandomName(); });
  r.OnCommand(kAdvanceButton, [this] { CmAdvance(); });
  r.OnCommand(kReduceButton, [this] { CmReduce(); });
  r.OnCommand(kEditLevelsButton, [this] { CmEditLevels(); });
  r.OnCommand(kAddClassLevelCommand, [this] { CmAddClassLevel(); });
  r.OnCommand(kRemoveClassLevelCommand, [this] { CmRemoveClassLevel(); });
  r.OnCommand(kCreatureButton, [this] { CmCreature(); });
  r.OnCommand(kTemplateButton, [this] { CmTemplate(); });
  // Registered with an empty handler so the command is taken and does nothing.
  r.OnCommand(kIgnoredCommand, [] {});
  // The boxes act when their list closes, not on each change of selection.
  RaceBox->onCloseUp = [this] { EvRaceChanged(); };
  ClassBox->onCloseUp = [this] { EvClassChanged(); };
  AlignmentBox->onCloseUp = [this] { EvAlignmentChanged(); };
  GenderBox->onCloseUp = [this] { EvGenderChanged(); };
}

void RGCharMain::CreateSpinners(bool roll) {
  character* c = GetCharacter();
  if (c && roll) c->RollAbilities();
  if (c && c->CurrentClass >= 0) {
    // A negative roll is clamped to 0 here too.
    if (c->Age == 0) c->Age = std::max(c->Race.RollStartingAge(c->GetAgeCategory()), 0);
    c->RollHeightAndWeight(true);
  }
  AgeSpinner = new controls::RGSpinner(this, nullptr, kAgeSpinner, QStringLiteral("Age"), 420, 50, 60, 24, 0);
  HeightSpinner = new controls::RGSpinner(this, nullptr, kHeightSpinner, QStringLiteral("Height"), 420, 75, 60, 24, 0);
  WeightSpinner = new controls::RGSpinner(this, nullptr, kWeightSpinner, QStringLiteral("Weight"), 420, 100, 60, 24, 0);
  for (controls::RGSpinner* spinner : {AgeSpinner, HeightSpinner, WeightSpinner}) {
    spinner->SetRange(0, kVitalsMaximum);
    // Reports stay off while the page is built; SetupWindow turns them on after the stored values
    // are shown.
    spinner->notifying = false;
  }
}

void RGCharMain::SetupWindow() {
  character* c = GetCharacter();
  RGCharacterMDIChild* window = GetCharacterWindow();
  FillLists();
  // Skill points are reset only for a new, untitled window whose character has none stored.
  if (c && window && c->StoredSkillPoints == 0 && window->Untitled() && window->IsNew()) ResetNewSkillPoints();
  ShowVitals();
  for (controls::RGSpinner* spinner : {AgeSpinner, HeightSpinner, WeightSpinner}) spinner->notifying = true;
  StatsGrid->FillList();
  if (gConfigData && gConfigData->SaveNames.Empty()) AlignmentBox->setEnabled(false);
  NameEdit->setFocus();
}

void RGCharMain::ShowVitals() {
  character* c = GetCharacter();
  if (!c) return;
  // Each spinner's reporting is saved and restored, so this works both before and after
  // SetupWindow.
  const std::pair<controls::RGSpinner*, int> vitals[] = {{AgeSpinner, c->Age}, {HeightSpinner, c->Height}, {WeightSpinner, c->Weight}};
  for (const auto& [spinner, value] : vitals) {
    const bool was = spinner->notifying;
    spinner->notifying = false;
    spinner->SetValue(value, false);
    spinner->notifying = was;
  }
}

// Unlike ShowVitals this leaves the spinner's reporting as it is.
void RGCharMain::SetSpinnerValue(controls::RGSpinner* spinner, int value) {
  spinner->SetValue(value, true);
  spinner->update();
}

void RGCharMain::FillLists() {
  character* c = GetCharacter();
  for (controls::RGDropDownBox* box : {RaceBox, ClassBox, AlignmentBox, GenderBox}) box->clear();
  if (!gConfigData || !c) return;
  for (const race_data& race : gConfigData->Races) RaceBox->AddString(Text(race.Name));
  for (const class_data& cls : gConfigData->Classes) ClassBox->AddString(Text(cls.Name));
  AlignmentBox->AddString(QStringLiteral("None"));
  for (const std::string& alignment : gConfigData->AlignmentNames) AlignmentBox->AddString(Text(alignment));
  GenderBox->AddString(QStringLiteral("Male"));
  GenderBox->AddString(QStringLiteral("Female"));
  RaceBox->SelectString(Text(c->Race.Name));
  SelectCurrentClass();
  // The "None" entry at index 0 shifts every alignment by one: Alignment -1 shows index 0,
  // Alignment 2 shows index 3; anything outside the list shows no selection.
  const int alignment = c->Alignment + 1;
  AlignmentBox->setCurrentIndex(alignment >= 0 && alignment < AlignmentBox->count() ? alignment : -1);
  // The gender is the index itself: 0 Male, 1 Female; other values leave the box unselected.
  GenderBox->setCurrentIndex(c->Gender >= 0 && c->Gender < GenderBox->count() ? c->Gender : -1);
}

void RGCharMain::SelectCurrentClass() {
  character* c = GetCharacter();
  const class_data* current = c && gConfigData ? gConfigData->ClassAt(c->CurrentClass) : nullptr;
  // When ClassAt yields no class for the current index the box shows no selection.
  if (current) ClassBox->SelectString(Text(current->Name));
  else ClassBox->setCurrentIndex(-1);
}

void RGCharMain::RefreshSaveAndLevelGrids() {
  character* c = GetCharacter();
  SaveGrid->SetCharacter(c);
  SaveGrid->FillList();
  LevelGrid->SetCharacter(c);
  LevelGrid->FillList();
}

void RGCharMain::RefreshGrids() {
  // The grids only read the character, so each affect total is summed once for all of them.
  character* c = GetCharacter();
  // The totals live until this function returns, across all the grid refreshes below; with no
  // character none are made.
  std::optional<character::SharedTotals> shared;
  if (c) shared.emplace(*c);
  StatsGrid->FillList();
  RefreshSaveAndLevelGrids();
}

void RGCharMain::TakeName() {
  character* c = GetCharacter();
  if (!c) return;
  c->Name = NameEdit->GetText().left(100).toStdString();
  if (RGCharacterMDIChild* window = GetCharacterWindow()) window->SetCaption(c->Name);
}

void RGCharMain::EnterPage(PageEntry) { RefreshGrids(); }

void RGCharMain::ConfigurationChanged(bool) {
  FillLists();
  // The figures shown are worked on the rules now loaded.
  RefreshGrids();
}

// ---- Layout and labels ----

void RGCharMain::resizeEvent(QResizeEvent* event) {
  RGPage::resizeEvent(event);
  LayOut();
}

void RGCharMain::LayOut() {
  const int w = width();
  const int h = height();
  // Three columns of w/3: for a 600 by 400 page the stats grid sits at (5, 180) sized 110 by 180,
  // the save grid starts at x 205 and the level grid at x 405 with height 350.
  StatsGrid->setGeometry(5, h / 2 - 20, 110, h / 2 - 20);
  RerollButton->setGeometry(120, h / 2 + 20, 40, 18);
  BaseButton->setGeometry(120, h / 2 + 60, 40, 18);
  SaveGrid->setGeometry(w / 3 + 5, h / 2 - 50, 154, 80);
  HeightSpinner->setGeometry(w / 3 + 5, h / 2 + 40, 60, 24);
  WeightSpinner->setGeometry(w / 3 + 75, h / 2 + 40, 60, 24);
  AgeSpinner->setGeometry(w / 3 + 5, h / 2 + 100, 60, 24);
  LevelGrid->setGeometry(2 * (w / 3) + 5, 5, 154, h - 50);
  controls::RGButton* levelButtons[] = {AdvanceButton, ReduceButton, EditLevelsButton};
  // The three level buttons sit in a row 60 pixels apart under the level grid: x 405, 465 and 525
  // on a 600-wide page.
  for (int i = 0; i < 3; ++i) levelButtons[i]->setGeometry(2 * (w / 3) + 5 + 60 * i, h - 25, 50, 18);
}

void RGCharMain::PaintPage(QPainter& painter) {
  character* c = GetCharacter();
  const int w = width();
  const int h = height();
  DrawLabel(painter, 5, 5, QStringLiteral("Name:"));
  const std::string race = c ? c->ShownRaceName() : std::string();
  // The label carries the race name only when the character has one to show.
  DrawLabel(painter, 5, 53, race.empty() ? QStringLiteral("Race") : QStringLiteral("Race: %1").arg(Text(race)));
  DrawLabel(painter, 165, 53, QStringLiteral("Class"));
  DrawLabel(painter, 5, 93, QStringLiteral("Alignment"));
  DrawLabel(painter, 165, 93, QStringLiteral("Gender"));
  // These labels sit 26 pixels below the spinners LayOut places at h / 2 + 40 and h / 2 + 100.
  DrawLabel(painter, w / 3 + 5, h / 2 + 66, QStringLiteral("Height"));
  DrawLabel(painter, w / 3 + 75, h / 2 + 66, QStringLiteral("Weight"));
  DrawLabel(painter, w / 3 + 5, h / 2 + 126, QStringLiteral("Age"));
}

// ---- Boxes ----

bool RGCharMain::ConfirmRaceChange() {
  character* c = GetCharacter();
  // LastLevel counts from 0: LastLevel 0 is one level and needs no question, LastLevel 1 is two
  // levels and asks.
  if (!c || c->LastLevel + 1 < 2) return true;
  return platform::Ui().MessageBox("Changing the character's race after level 1 will reset all skills\r\nAre you sure?",
                                   "Changing Race", platform::MB_YESNO) == platform::IDYES;
}

void RGCharMain::RollVitals(bool withAge) {
  character* c = GetCharacter();
  if (!c) return;
  // A race without dice for a value rolls below 0: the value is then 0.
  if (withAge) c->Age = std::max(c->Race.RollStartingAge(c->GetAgeCategory()), 0);
  c->RollHeightAndWeight(false);
  // The values are read after the roll so the spinners show what the character now holds.
  const int age = c->Age;
  const int height = c->Height;
  const int weight = c->Weight;
  if (withAge) SetSpinnerValue(AgeSpinner, age);
  SetSpinnerValue(HeightSpinner, height);
  SetSpinnerValue(WeightSpinner, weight);
}

void RGCharMain::EvRaceChanged() {
  character* c = GetCharacter();
  const QString chosen = RaceBox->SelectedText();
  if (!c || !gConfigData || chosen.isEmpty()) return;
  // Choosing the same race again, in any letter case, changes nothing.
  if (platform::EqualsNoCase(chosen.toStdString(), c->Race.Name)) return;
  const race_data* race = gConfigData->RaceByName(chosen.toStdString());
  if (!race) return;
  if (!ConfirmRaceChange()) {
    // Declining puts the box back on the current race.
    RaceBox->SelectString(Text(c->Race.Name));
    return;
  }
  // Skills are reset and recalculated for the new race, the gender box follows what SetRace left,
  // and race adjustments apply before the grids read the scores.
  c->SetRace(*race);
  c->ResetSkillPoints();
  c->RecalculateSkillPoints();
  GenderBox->setCurrentIndex(c->Gender);
  c->ApplyRaceAdjustments();
  RefreshGrids();
  // Vitals are rolled only for a character with a class, matching CreateSpinners.
  if (c->CurrentClass >= 0) RollVitals(true);
  // Repaints the race label, which shows the race's name.
  InvalidateArea(5, 50, 145, 65);
  c->CalcLanguagePoints(true);
  MarkChanged();
}

void RGCharMain::EvClassChanged() {
  character* c = GetCharacter();
  RGCharacterMDIChild* window = GetCharacterWindow();
  if (!c || !gConfigData || !window) return;
  // FindClass receives at most 128 characters of the chosen name.
  const int chosen = gConfigData->FindClass(ClassBox->SelectedText().left(128).toStdString(), false);
  if (chosen == c->CurrentClass) return;
  const class_data* cls = gConfigData->ClassAt(chosen);
  if (!cls) {
    platform::Ui().MessageBox("Error: Class does not exist.", "Bug", platform::MB_OK | platform::MB_ICONERROR);
    SelectCurrentClass();
    return;
  }
  if (cls->Requirements.IsMetBy(*c)) {
    // With the requirements met the window performs the class change itself.
    window->SelectClass(chosen);
    return;
  }
  RGStrings unmet;
  // Each unmet requirement is listed on its own line, and the box goes back to the current class.
  cls->Requirements.GetUnmetTexts(*c, unmet);
  std::string text = "You do not meet the requirements for this class:\r\n";
  for (const std::string& line : unmet) text += line + "\r\n";
  platform::Ui().ShowChanges(text);
  SelectCurrentClass();
}

void RGCharMain::EvAlignmentChanged() {
  character* c = GetCharacter();
  if (!c || AlignmentBox->currentIndex() < 0) return;
  // Index 0 ("None") becomes alignment -1, index 3 becomes 2.
  const int alignment = AlignmentBox->currentIndex() - 1;
  if (alignment == c->Alignment) return;
  c->Alignment = alignment;
  MarkChanged();
}

void RGCharMain::EvGenderChanged() {
  character* c = GetCharacter();
  const int gender = GenderBox->currentIndex();
  if (!c || gender < 0 || gender == c->Gender) return;
  c->Gender = gender;
  // A new gender rolls height and weight again but keeps the age.
  RollVitals(false);
  MarkChanged();
}

// ---- Values reported by the controls ----

LRESULT RGCharMain::EvValueChanged(WPARAM wParam, LPARAM lParam) {
  character* c = GetCharacter();
  RGCharacterMDIChild* window = GetCharacterWindow();
  if (!c || !window) return 0;
  const int id = static_cast<int>(wParam);
  // Only the low 16 bits carry the value: an lParam of 0x00010032 gives 50.
  const int value = static_cast<int>(static_cast<std::uint32_t>(lParam) & 0xFFFFu);
  // The ability index is the id's offset from the first ability's report id.
  const int ability = id - kFirstAbilityReportId;
  // Abilities past the sixth would share the spinners' ids: the grid says whose report it is.
  if (StatsGrid->Reporting() && ability >= 0 && ability < c->AbilityCount()) {
    if (value < kLowestScore || value > kHighestScore) return -1;
    auto& scores = c->AbilityScores;
    const auto at = static_cast<std::size_t>(ability);
    // The old Intelligence modifier is read before the score changes, so IntModifierChanged can
    // compare old and new.
    const int oldIntelligence = kIntelligence < scores.Count() ? scores.Modifiers[kIntelligence] : 0;
    c->SetAbilityScore(ability, value);
    c->ApplyRaceAdjustments();
    // The modifier is worked from the score after race adjustments.
    scores.Modifiers[at] = StatModifier(scores.Scores[at]);
    // A new Constitution works the hit points out again with the new modifier.
    if (ability == kConstitution) c->HitPoints = c->CalcHitPoints(c->GetAbilityModifier(kConstitution, true));
    if (ability == kIntelligence) {
      c->IntModifierChanged(scores.Modifiers[at], oldIntelligence);
      window->RepaintSkillPointsLine();
    }
    // Strength and Wisdom areas of the window depend on those scores and are repainted.
    if (ability == kStrength || ability == kWisdom) window->RepaintStrengthAreas();
  } else if (id == kAgeSpinner) {
    c->Age = value;
  } else if (id == kHeightSpinner) {
    c->Height = value;
  } else if (id == kWeightSpinner) {
    c->Weight = value;
  } else if (id == kNameEdit) {
    TakeName();
  }
  // Every accepted report, whichever control sent it, refreshes the save and level grids and marks
  // the character changed.
  RefreshSaveAndLevelGrids();
  MarkChanged();
  return 0;
}

LRESULT RGCharMain::EvStatsSwapped(WPARAM wParam, LPARAM) {
  RGCharacterMDIChild* window = GetCharacterWindow();
  // Only a swap reported with the first ability's id repaints and refreshes; any report still
  // marks the character changed.
  if (window && static_cast<int>(wParam) == kFirstAbilityReportId) {
    window->RepaintSkillPointsLine();
    window->RepaintStrengthAreas();
    // The saves and the hit points follow the swapped abilities at once.
    RefreshSaveAndLevelGrids();
  }
  MarkChanged();
  return 0;
}
