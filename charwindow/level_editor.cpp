/*
 * Edits a character's hit points level by level. A grid shows one row per class level up to
 * LastLevel, with class, a Reroll cell, hit points and caster class, inside a frame window that
 * also has a Reroll-all button and a check box for the Constitution modifier. Grid edits write
 * into the character's ClassLevels, and Changed then finds the enclosing RGLevelEdit to recompute
 * the total and repaint. The editor snapshots each level's hit points and caster class when it is
 * built; Modified compares against that snapshot, and PutBack writes its hit points back. The grid
 * is filled on the editor's first show.
 */
#include "charwindow/level_editor.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "character/caster_choices.h"
#include "character/character.h"
#include "controls/buttons.h"
#include "controls/command_menu.h"
#include "controls/control_look.h"
#include "controls/list_editors.h"
#include "rules/config_data.h"
#include "rules/dice.h"
#include "rules/vocabulary.h"

namespace {

// An undead character's hit die.
constexpr int kUndeadHitDie = 12;
// The editor's frame; wide enough for the label beside its check box.
constexpr int kEditorWidth = 440;
// The height also places the Reroll button 105 pixels above the bottom.
constexpr int kEditorHeight = 375;

}  // namespace

// ---- The grid ----

RGCharLevelGrid::RGCharLevelGrid(QWidget* parent, int id, int x, int y, int w, int h, character& who)
    : controls::RGGridControl(parent, id, x, y, w, h), character_(who) {
  controls::AppendCommand(PopupMenu(), kRerollAllCommand, "Reroll Total Hitpoints", this);
}

void RGCharLevelGrid::SetupWindow() {
  auto* list = List();
  list->SetExtendedStyle(controls::LVS_EX_FULLROWSELECT | controls::LVS_EX_GRIDLINES);
  list->InsertColumn(kLevelColumn, "Level", 100);
  list->InsertColumn(kClassColumn, "Class", 100);
  list->InsertColumn(kRerollColumn, " ", 75);
  list->InsertColumn(kHitPointsColumn, "Hit Points", 50);
  list->InsertColumn(kCasterColumn, "Caster", 100);
}

int RGCharLevelGrid::ShownModifier() {
  // Stored hit points never include the modifier; it is added only for display, so a stored 6 with
  // +2 shows as 8.
  return showConstitution_ ? character_.GetAbilityModifier(kConstitution, true) : 0;
}

int RGCharLevelGrid::HitDieOf(int level) {
  // An undead character uses a d12 whatever the level's class die.
  return character_.IsUndead() ? kUndeadHitDie : character_.GetLevelHitDie(level);
}

void RGCharLevelGrid::Fill() {
  Create();
  List()->DeleteAllItems();
  // Rows stop at LastLevel or at the number of class levels, whichever comes first.
  for (int level = 0; level <= character_.LastLevel && level < character_.ClassLevels.Count(); ++level) {
    List()->AddRow("Level " + std::to_string(level + 1));
    ShowRow(level);
  }
}

void RGCharLevelGrid::ShowRow(int level) {
  const ClassLevelPick& pick = character_.ClassLevels[static_cast<std::size_t>(level)];
  const class_data* cls = gConfigData ? gConfigData->ClassAt(pick.ClassIndex) : nullptr;
  auto* list = List();
  // A class index that the configuration does not resolve reads "None".
  list->SetCellText(kClassColumn, level, cls ? cls->Name : std::string("None"));
  list->SetCellText(kRerollColumn, level, "Reroll");
  list->SetCellText(kHitPointsColumn, level, std::to_string(pick.HitPoints + ShownModifier()));
  std::string caster = "None";
  // A negative caster class reads "None". The level's own class reads "Same", and an unresolved
  // class index also stays "None".
  if (pick.CasterClass >= 0) {
    const class_data* casterClass = gConfigData ? gConfigData->ClassAt(pick.CasterClass) : nullptr;
    if (pick.CasterClass == pick.ClassIndex) caster = "Same";
    else if (casterClass) caster = casterClass->Name;
  }
  list->SetCellText(kCasterColumn, level, caster);
}

int RGCharLevelGrid::GetCellEditor(int row, int column) {
  // Only the Hit Points cell is editable, and only on rows up to LastLevel.
  return column == kHitPointsColumn && row >= 0 && row <= character_.LastLevel ? controls::kSpinEditor
                                                                               : controls::kNoEditor;
}

void RGCharLevelGrid::InitCellSpinner(controls::RGListSpinner& spinner, int row, int column) {
  if (column != kHitPointsColumn || row < 0 || row > character_.LastLevel) return;
  const int modifier = ShownModifier();
  // The top of the range is the die plus the shown modifier, never below 1. A d8 with +2 allows 1
  // to 10, and a d4 with -7 allows only 1.
  spinner.SetRange(1, std::max(1, HitDieOf(row) + modifier));
  spinner.SetValue(character_.ClassLevels[static_cast<std::size_t>(row)].HitPoints + modifier);
}

void RGCharLevelGrid::EvEndLabelEdit(const controls::NMLVDISPINFO& info) {
  const int row = info.item.iItem;
  if (info.item.iSubItem != kHitPointsColumn || row < 0 || row > character_.LastLevel) return;
  // A cancelled or emptied cell keeps the level's hit points.
  if (info.item.pszText && info.item.pszText[0] != '\0') {
    char* end = nullptr;
    const long typed = std::strtol(info.item.pszText, &end, 10);
    if (end != info.item.pszText) {
      // The typed value is clamped, then the shown modifier is taken off before storing, so typing
      // 10 with +2 stores 8.
      const long stored = std::clamp<long>(typed, -100000, 100000) - ShownModifier();
      character_.ClassLevels.SetHitPoints(row, static_cast<int>(stored));
    }
  }
  // These run even when nothing was stored, so the cell goes back to the kept value.
  ShowRow(row);
  Changed();
}

void RGCharLevelGrid::RerollLevel(int level) {
  if (level < 0 || level > character_.LastLevel) return;
  const ClassLevelPick& pick = character_.ClassLevels[static_cast<std::size_t>(level)];
  // A level whose class is not found keeps its hit points.
  if (!gConfigData || !gConfigData->ClassAt(pick.ClassIndex)) return;
  // The roll is stored raw; the modifier is added only when shown.
  character_.ClassLevels.SetHitPoints(level, RollDice(1, HitDieOf(level)));
  ShowRow(level);
  Changed();
}

void RGCharLevelGrid::ChooseCasterClass(int level) {
  if (level < 0 || level > character_.LastLevel) return;
  ChooseLevelCasterClass(character_, level);
  ShowRow(level);
  Changed();
}

controls::LRESULT RGCharLevelGrid::EvCellActivate(controls::WPARAM, controls::LPARAM lParam) {
  const int row = controls::CellRow(lParam);
  const int column = controls::CellColumn(lParam);
  if (column == kRerollColumn) RerollLevel(row);
  if (column == kCasterColumn) ChooseCasterClass(row);
  return 0;
}

void RGCharLevelGrid::EvRButtonDown(const QPoint& point) { ShowPopupMenu(mapToGlobal(point)); }

void RGCharLevelGrid::Changed() {
  // The grid looks up its top-level window. Outside an RGLevelEdit, an edit updates only the row.
  if (auto* editor = dynamic_cast<RGLevelEdit*>(window())) {
    editor->RecomputeTotal();
    editor->update();
  }
}

// ---- The editor ----

RGLevelEdit::RGLevelEdit(QWidget* parent, character& who)
    : controls::RGFrameWindow(parent, 50, 50, kEditorWidth, kEditorHeight, QStringLiteral("Level Editor")),
      character_(who),
      opened_(Snapshot()) {
  setFont(controls::GuiFont());
  grid_ = new RGCharLevelGrid(this, kGridId, 5, 5, 400, 250, who);
  reroll_ = new controls::RGTextureButton(this, RGCharLevelGrid::kRerollAllCommand, QStringLiteral("Reroll"), 20,
                                          kEditorHeight - 105, 60, 25);
  // The check box has no text; its label is drawn in paintEvent beside it.
  check_ = new controls::RGCheckBox(this, kShowConstitutionCheck, QString(), 250, 280, 15, 15);
  Responses().OnCommand(RGCharLevelGrid::kRerollAllCommand, [this] { CmRerollAll(); });
  Responses().OnCommand(kShowConstitutionCheck, [this] { CmShowConstitution(); });
}

std::vector<RGLevelEdit::LevelState> RGLevelEdit::Snapshot() const {
  std::vector<LevelState> state;
  // There is one entry for every class level the character has, not only those up to LastLevel.
  for (int level = 0; level < character_.ClassLevels.Count(); ++level) {
    const ClassLevelPick& pick = character_.ClassLevels[static_cast<std::size_t>(level)];
    state.push_back({pick.HitPoints, pick.CasterClass});
  }
  return state;
}

bool RGLevelEdit::Modified() const {
  const std::vector<LevelState> now = Snapshot();
  // A different level count counts as a change, as does any differing hit points or caster class.
  if (now.size() != opened_.size()) return true;
  for (std::size_t i = 0; i < now.size(); ++i)
    if (now[i].hitPoints != opened_[i].hitPoints || now[i].casterClass != opened_[i].casterClass) return true;
  return false;
}

void RGLevelEdit::showEvent(QShowEvent* event) {
  controls::RGFrameWindow::showEvent(event);
  // Later shows, such as after the window is restored, keep the grid as it is.
  if (filled_) return;
  filled_ = true;
  grid_->Fill();
  RecomputeTotal();
}

int RGLevelEdit::RecomputeTotal() {
  // The result is also stored in the character. paintEvent calls this too, so every repaint writes
  // HitPoints again.
  character_.HitPoints = character_.CalcHitPoints(character_.GetAbilityModifier(kConstitution, true));
  return character_.HitPoints;
}

void RGLevelEdit::CmRerollAll() {
  character_.HitPoints = character_.RollHitPoints();
  update();
  grid_->Fill();
}

void RGLevelEdit::CmShowConstitution() {
  // The modifier changes every shown value and the spinner range, so every row is filled again.
  grid_->SetShowConstitution(check_->isChecked());
  grid_->Fill();
}

// Every level goes back, not only the first twenty: Cancel leaves no rolled level behind.
void RGLevelEdit::PutBack() {
  // Only hit points are written back, and only for levels present both now and in the snapshot.
  for (int level = 0; level < character_.ClassLevels.Count() && level < static_cast<int>(opened_.size()); ++level)
    character_.ClassLevels.SetHitPoints(level, opened_[static_cast<std::size_t>(level)].hitPoints);
  RecomputeTotal();
}

void RGLevelEdit::paintEvent(QPaintEvent* event) {
  controls::RGFrameWindow::paintEvent(event);
  QPainter painter(this);
  const QString label = QStringLiteral("Total HP:");
  DrawLabel(painter, 250, 260, label);
  // The total follows its label however wide the label font draws it.
  const int labelEnd = 250 + QFontMetrics(controls::LabelFont(12)).horizontalAdvance(label) + 4;
  // The total is drawn at an x of at least 300, or further right when the label is wide.
  DrawLabel(painter, std::max(300, labelEnd), 260, QString::number(RecomputeTotal()));
  DrawLabel(painter, 270, 280, QStringLiteral("Show Constitution Modifier"));
}
