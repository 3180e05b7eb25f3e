/*
 * Shows the character's abilities in a three-column grid: name, score and modifier, one row per
 * configured stat name. A typed score in the value column ends in EvEndLabelEdit, which reports it
 * to the parent widget and restores the old score when the parent answers -1. Dragging a row's
 * name cell onto another row swaps the two scores through SwapAbilities; that swap is also
 * reported and undone on -1. Race adjustments are removed around reading and writing scores, then
 * reapplied wherever the code restores or swaps them.
 */
#include "charwindow/stats_grid.h"

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>
#include <optional>
#include <string>

#include "character/character.h"
#include "controls/list_editors.h"
#include "controls/number_entry.h"
#include "platform/qt/command_router.h"
#include "rules/config_data.h"
#include "rules/vocabulary.h"

namespace {

// The entered score: decimal digits with an optional sign and nothing else; far
// past any score, it is held where the owner still refuses it.
bool ReadEnteredScore(const char* text, int& score) {
  const std::optional<long long> value = controls::ReadWholeNumber(QString::fromUtf8(text));
  if (!value) return false;
  // Clamping before the cast keeps a huge entry from overflowing int. For example, "999999999999"
  // becomes 100000, which the owner still refuses, while "-5" stays -5.
  score = static_cast<int>(std::clamp<long long>(*value, -100000, 100000));
  return true;
}

// Without configuration there are no rows, so the grid stays empty and no cell gets an editor.
int AbilityRows() { return gConfigData ? gConfigData->StatNames.Count() : 0; }

}  // namespace

RGStatsGrid::RGStatsGrid(QWidget* parent, int id, int x, int y, int w, int h)
    : controls::RGGridControl(parent, id, x, y, w, h) {
  // The viewport receives the mouse events that eventFilter turns into name drags.
  List()->viewport()->installEventFilter(this);
}

void RGStatsGrid::SetupWindow() {
  auto* list = List();
  list->SetExtendedStyle(controls::LVS_EX_FULLROWSELECT | controls::LVS_EX_GRIDLINES);
  list->InsertColumn(0, "Stat", 35);
  list->InsertColumn(1, "Val", 35);
  list->InsertColumn(2, "Mod", 35);
  SetTooltip("Character Stats.  Click VAL column to modify.  Drag STAT column to switch stats.");
}

void RGStatsGrid::FillList() {
  Create();
  auto* list = List();
  list->DeleteAllItems();
  if (!character_ || !gConfigData) return;
  const RGStrings& abbreviations = gConfigData->StatAbbrevs;
  for (int i = 0; i < AbilityRows(); ++i) {
    const auto at = static_cast<std::size_t>(i);
    // When the configuration has fewer abbreviations than names, the remaining rows show the full
    // name.
    const int row = list->AddRow(i < abbreviations.Count() ? abbreviations[at] : gConfigData->StatNames[at]);
    ShowScore(row);
    ShowModifier(row);
  }
}

// The grid shows "--" in both columns for an ability the character lacks, as it
// does for a cleared score; the printed outputs write "-".
constexpr const char* kLackedInGrid = "--";

void RGStatsGrid::ShowScore(int row) {
  if (!character_) return;
  const int ability = RowToIndex(row);
  List()->SetCellText(1, row, character_->LacksAbility(ability) ? std::string(kLackedInGrid)
                                                                : character_->GetAbilityScoreText(ability));
}

void RGStatsGrid::ShowModifier(int row) {
  if (!character_) return;
  const int ability = RowToIndex(row);
  List()->SetCellText(2, row, character_->LacksAbility(ability) ? std::string(kLackedInGrid)
                                                                : character_->GetAbilityModifierText(ability));
}

controls::LRESULT RGStatsGrid::EvCellActivate(controls::WPARAM, controls::LPARAM lParam) {
  RowToIndex(controls::CellRow(lParam));
  return 0;
}

// An ability the character lacks has no score to edit: typing would change the
// score rolled for it, hidden while it lacks it.
int RGStatsGrid::GetCellEditor(int row, int column) {
  // Only the value column of a configured row can be edited.
  if (column != 1 || row < 0 || row >= AbilityRows()) return controls::kNoEditor;
  return character_ && character_->LacksAbility(RowToIndex(row)) ? controls::kNoEditor : controls::kSpinEditor;
}

void RGStatsGrid::InitCellSpinner(controls::RGListSpinner& spinner, int row, int column) {
  if (column != 1 || !character_) return;
  spinner.SetRange(1, 50);
  // The spinner starts at the score read with the same call EvEndLabelEdit keeps as the old score.
  spinner.SetValue(character_->GetAbilityScore(RowToIndex(row), false));
}

controls::LRESULT RGStatsGrid::Report(unsigned message, controls::WPARAM wParam, controls::LPARAM lParam) {
  // reporting_ is true only while the parent handles this message; the parent's answer is passed
  // back unchanged.
  reporting_ = true;
  const controls::LRESULT answer = platform::qt::SendMessage(parentWidget(), message, wParam, lParam);
  reporting_ = false;
  return answer;
}

void RGStatsGrid::EvEndLabelEdit(const controls::NMLVDISPINFO& info) {
  const int row = info.item.iItem;
  if (info.item.iSubItem != 1 || !character_ || row < 0 || row >= List()->RowCount()) return;
  const int ability = RowToIndex(row);
  // A cancelled edit keeps the score it had.
  if (!info.item.pszText) {
    ShowScore(row);
    return;
  }
  // Empty text clears the score to 0, shows "--", and reports under the grid's own id with value
  // 0.
  if (info.item.pszText[0] == '\0') {
    List()->SetCellText(1, row, kLackedInGrid);
    character_->SetAbilityScore(ability, 0);
    ShowModifier(row);
    Report(controls::RGM_SPINCHANGED, static_cast<controls::WPARAM>(Id()), 0);
    return;
  }
  int score = 0;
  const int old = character_->GetAbilityScore(ability, false);
  // Text that is no number is refused like a score the owner refuses.
  const bool readable = ReadEnteredScore(info.item.pszText, score);
  character_->RemoveRaceAdjustments();
  // An accepted score is reported under kFirstAbilityReportId plus the ability, with the score as
  // value. Unreadable text skips the report and counts as -1; for example, "abc" restores the old
  // score.
  const controls::LRESULT answer =
      readable ? Report(controls::RGM_SPINCHANGED, static_cast<controls::WPARAM>(kFirstAbilityReportId + ability),
                        static_cast<controls::LPARAM>(score))
               : -1;
  if (answer == -1) {
    character_->RemoveRaceAdjustments();
    character_->SetAbilityScore(ability, old);
    character_->ApplyRaceAdjustments();
  }
  ShowScore(row);
  ShowModifier(row);
}

void RGStatsGrid::SwapAbilities(int source, int target) {
  if (!character_ || source < 0 || target < 0) return;
  const int a = RowToIndex(source);
  const int b = RowToIndex(target);
  // The exchange is its own inverse, so running it a second time undoes a swap the parent refused.
  auto exchange = [this, a, b] {
    character_->RemoveRaceAdjustments();
    const int scoreA = character_->GetAbilityScore(a, false);
    const int scoreB = character_->GetAbilityScore(b, false);
    character_->SetAbilityScore(a, scoreB);
    character_->SetAbilityScore(b, scoreA);
    character_->ApplyRaceAdjustments();
  };
  character_->RemoveRaceAdjustments();
  // The Intelligence modifier is read before the swap, so IntModifierChanged gets both the new and
  // the old value.
  const int oldIntelligence = character_->GetAbilityModifier(kIntelligence, false);
  exchange();
  if (Report(controls::RGM_NUMBERDROP, kFirstAbilityReportId, 0) == -1) {
    exchange();
    return;
  }
  character_->IntModifierChanged(character_->GetAbilityModifier(kIntelligence, false), oldIntelligence);
  // A swap changes two rows, so the whole grid is rebuilt.
  FillList();
}

// The drag of a name: a press in the "Stat" column starts it once the mouse has
// moved, and the release over a row of the grid swaps the two abilities.
bool RGStatsGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched != List()->viewport()) return controls::RGGridControl::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      int column = -1;
      const int row = List()->HitTestCell(mouse->position().toPoint(), &column);
      // Only a left press on a row's name cell arms a drag; any other press disarms it.
      pressed_ = mouse->button() == Qt::LeftButton && row >= 0 && column == 0;
      dragging_ = false;
      sourceRow_ = pressed_ ? row : -1;
      pressPoint_ = mouse->position().toPoint();
      break;
    }
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (pressed_ && !dragging_ &&
          (mouse->position().toPoint() - pressPoint_).manhattanLength() >= QApplication::startDragDistance()) {
        dragging_ = true;
        targetRow_ = -1;
        List()->viewport()->setCursor(Qt::DragMoveCursor);
      }
      // While dragging, moves are consumed so the list does not act on them itself.
      if (dragging_) return true;
      break;
    }
    case QEvent::MouseButtonRelease: {
      if (!pressed_) break;
      pressed_ = false;
      if (!dragging_) break;
      dragging_ = false;
      List()->viewport()->unsetCursor();
      auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint at = mouse->position().toPoint();
      // Only a drop on the grid's own rows counts.
      targetRow_ = List()->viewport()->rect().contains(at) ? List()->HitTestCell(at, nullptr) : -1;
      // A release outside the rows leaves targetRow_ at -1, and nothing is swapped.
      if (targetRow_ >= 0) SwapAbilities(sourceRow_, targetRow_);
      return true;
    }
    default:
      break;
  }
  return controls::RGGridControl::eventFilter(watched, event);
}
