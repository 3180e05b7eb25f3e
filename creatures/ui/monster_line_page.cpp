/*
 * Edits one monster line held by pointer: SetItem copies its rating, dice and name into the
 * controls, and the handlers wired in the constructor write changes back, doing nothing once the
 * pointer is null. A rating or dice change that differs from the stored value and does not come
 * from ShowFigures clears the line's levelAddedAt. Renaming the line also renames the selected
 * tree item and, when TakeNamedCreatureFigures reports true, shows the line's figures again. Once
 * the pointer is dropped on hiding, SetItem must run again before edits land.
 */
#include "creatures/ui/monster_line_page.h"

#include <QHideEvent>
#include <QPainter>

#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/spinners.h"
#include "controls/track_bar.h"
#include "creatures/encounters.h"
#include "creatures/ui/creature_page_support.h"
#include "editors/ui/editor_page_support.h"
#include "campaign/ui/selected_item_label.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"

using platform::qt::LPARAM;
using platform::qt::LRESULT;
using platform::qt::WPARAM;

RGMonsterTablePage::RGMonsterTablePage(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Page"), 0, 0, 550, 330),
      name_(new controls::RGDataEdit(this, kNameId, QStringLiteral("None"), QString(), 5, 5, 180, 20, 50)),
      challengeRating_(new controls::RGTrackCR(this, kChallengeRatingId, QStringLiteral("Challenge Rating"), 10, 30)),
      diceCount_(new controls::RGNumericSpinner(this, kDiceCountId, QStringLiteral("Number Of Dice"), 10, 60, 0, 0)),
      diceSides_(new controls::RGNumericSpinner(this, kDiceSidesId, QStringLiteral("Number Of Sides"), 80, 60, 0, 0)),
      bonus_(new controls::RGNumericSpinner(this, kBonusId, QStringLiteral("Number Bonus"), 150, 60, 0, 0)) {
  // Count and sides run 1 to 20 and the bonus 0 to 20, starting at 1, 1 and 0 until a line is
  // shown.
  diceCount_->SetRange(1, 20);
  diceCount_->SetValueQuiet(1);
  diceSides_->SetRange(1, 20);
  diceSides_->SetValueQuiet(1);
  bonus_->SetRange(0, 20);
  bonus_->SetValueQuiet(0);
  Responses().OnMessage(controls::RGM_EDITCHANGED,
                        [this](WPARAM w, LPARAM) { return EvEditChanged(static_cast<int>(w)); });
  Responses().OnMessage(controls::RGM_SPINCHANGED, [this](WPARAM w, LPARAM l) {
    return EvSpinChanged(static_cast<int>(w), controls::TaggedValue(l));
  });
  Responses().OnMessage(controls::RGM_TRACKCHANGED,
                        [this](WPARAM w, LPARAM l) { return EvTrackChanged(static_cast<int>(w), l); });
  AddTabStop(name_);
  AddTreeTabStop();
}

// The pointer is stored before the null check, so a null line clears the page's line and later
// edits are dropped.
bool RGMonsterTablePage::SetItem(MonsterData* line) {
  line_ = line;
  if (!line) return false;
  ShowFigures();
  name_->SetText(QString::fromStdString(line->name), false);
  for (QWidget* spinner : {static_cast<QWidget*>(diceCount_), static_cast<QWidget*>(diceSides_),
                           static_cast<QWidget*>(bonus_)})
    spinner->update();
  update();
  return true;
}

void RGMonsterTablePage::ShowFigures() {
  // The spinners write the same values back through their messages: that is no choice of the user's.
  showing_ = true;
  challengeRating_->SetPosition(line_->challengeRating);
  // All three numbers are read before the first spinner is set, since each set can write back into
  // the line.
  const int count = line_->diceCount, sides = line_->diceSides, bonus = line_->modifier;
  diceCount_->SetValue(count, true);
  diceSides_->SetValue(sides, true);
  bonus_->SetValue(bonus, true);
  // showing_ is cleared only after all four controls are set, so every write-back between counts
  // as showing.
  showing_ = false;
}

LRESULT RGMonsterTablePage::EvEditChanged(int id) {
  if (!line_) return 0;
  MarkConfigurationEdited(this);
  if (id == kNameId) {
    // The typed text is cut to MonsterData::kNameWidth before it is stored and shown in the tree.
    line_->name = CutToField(name_->GetText().toStdString(), MonsterData::kNameWidth);
    RenameSelectedTreeItem(this, line_->name);
    // When the new name brings in a creature's figures, the controls are set through ShowFigures
    // so their write-backs leave levelAddedAt alone.
    if (line_->TakeNamedCreatureFigures()) ShowFigures();
  }
  return 0;
}

LRESULT RGMonsterTablePage::EvSpinChanged(int id, int value) {
  if (!line_) return 0;
  // Showing a line stores its numbers again: only a new number counts.
  const WatchedEdit edit(this, line_->diceCount, line_->diceSides, line_->modifier);
  // Other ids return after the WatchedEdit is built, leaving all three fields as they were.
  if (id != kDiceCountId && id != kDiceSidesId && id != kBonusId) return 0;
  int& field = id == kDiceCountId ? line_->diceCount : id == kDiceSidesId ? line_->diceSides : line_->modifier;
  // Example: sides stored as 6 and the user picks 8, so levelAddedAt is cleared and 8 is stored;
  // the same 6 written back while showing clears nothing.
  if (field != value && !showing_) line_->levelAddedAt.reset();
  field = value;
  return 0;
}

LRESULT RGMonsterTablePage::EvTrackChanged(int id, LPARAM lParam) {
  if (!line_) return 0;
  const WatchedEdit edit(this, line_->challengeRating);
  if (id != kChallengeRatingId) return 0;
  // The rating is the high 16 bits of lParam, as in the other track handlers.
  const int rating = static_cast<int>((lParam >> 16) & 0xFFFF);
  if (rating != line_->challengeRating && !showing_) line_->levelAddedAt.reset();
  line_->challengeRating = rating;
  return 0;
}

void RGMonsterTablePage::paintEvent(QPaintEvent* event) {
  controls::RGCampaignControl::paintEvent(event);
  QPainter painter(this);
  DrawLabel(painter, 60, 35, QStringLiteral("Challenge Rating"));
  DrawLabel(painter, 60, 65, QStringLiteral("d"));
  DrawLabel(painter, 140, 65, QStringLiteral("+"));
}

void RGMonsterTablePage::hideEvent(QHideEvent* event) {
  // Hidden by the window: the record may go before the page is shown again.
  if (isHidden()) line_ = nullptr;
  controls::RGCampaignControl::hideEvent(event);
}
