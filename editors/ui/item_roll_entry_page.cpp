/*
 * Edits one entry of a magic item table. SetItem binds the table and entry, records where each
 * roll column's range starts, and loads the name, kind, six numbers and cost into the controls.
 * Spinner reports arrive as RGM_SPINCHANGED and are written into the entry under a WatchedEdit; a
 * changed roll weight can make the table follow its weights and repaints that column's range text.
 * The two buttons set the base object or the search text and kind flags. paintEvent draws the
 * labels, and with an entry bound also the object, criteria and range texts.
 */
#include "editors/ui/item_roll_entry_page.h"

#include <QPainter>
#include <cstddef>
#include <string>
#include <vector>

#include "controls/buttons.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/drop_down_box.h"
#include "controls/spinners.h"
#include "editors/item_roll_entry_texts.h"
#include "campaign/ui/selected_item_label.h"
#include "editors/ui/editor_page_support.h"
#include "generators/magic_tables.h"
#include "platform/text_codec.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/selection_pickers.h"
#include "rules/vocabulary.h"

namespace {

// The entry's kind is the index into this list (EvTypeClosed stores currentIndex), so reordering
// it changes what stored kinds mean.
constexpr const char* kMagicSpecialTypes[] = {"None",          "Armor", "Shield", "Common Melee", "Uncommon Weapon",
                                              "Common Ranged", "Potion", "Ring",  "Rod",          "Scroll",
                                              "Staff",         "Wand",  "Minor Wondrous", "Medium Wondrous",
                                              "Major Wondrous", "Mundane"};

// Placement of one number spinner. The label is used both as the spinner's caption and as the text
// paintEvent draws beside it.
struct MagicSpecialNumberPlace {
  int id;
  int y;
  int low;
  int high;
  const char* label;
};

// Bonus, the three roll columns, roll again, caster level; all at x 100.
constexpr MagicSpecialNumberPlace kMagicSpecialNumbers[6] = {
    {RGMagicSpecialEdit::kBonusId, 65, -10, 10, "Enhancement"},
    {RGMagicSpecialEdit::kMinorId, 95, 0, 200, "Minor Roll"},
    {RGMagicSpecialEdit::kMediumId, 125, 0, 200, "Medium Roll"},
    {RGMagicSpecialEdit::kMajorId, 155, 0, 200, "Major Roll"},
    {RGMagicSpecialEdit::kRollAgainId, 185, 0, 5, "Roll Again"},
    {RGMagicSpecialEdit::kCasterLevelId, 215, 0, 20, "Caster Level"},
};

// Length limit handed to Utf8Prefix when the name is stored.
constexpr std::size_t kMagicSpecialNameCharacters = 19999;
// Labels of the numbers sit level with the middle of their spinners.
constexpr int kMagicSpecialLabelDrop = 10;
// Shared by paintEvent, which draws the range texts here, and EvSpinChanged, which repaints that
// area.
constexpr int kMagicSpecialRangeX = 200;

// Only the three roll spinners map to a grade column; -1 tells EvSpinChanged there is no weight to
// follow and no range to repaint.
int MagicSpecialColumnOfId(int controlId) {
  if (controlId == RGMagicSpecialEdit::kMinorId) return kGradeMinor;
  if (controlId == RGMagicSpecialEdit::kMediumId) return kGradeMedium;
  if (controlId == RGMagicSpecialEdit::kMajorId) return kGradeMajor;
  return -1;
}

}  // namespace

// The cost spinner sits at y 245, the row where paintEvent draws "Cost (CP)".
RGMagicSpecialEdit::RGMagicSpecialEdit(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Page"), 0, 0, 550, 300),
      nameEdit_(new controls::RGDataEdit(this, kNameId, QStringLiteral("Item"), QString(), 75, 5, 120, 20, 128)),
      typeList_(new controls::RGDropDownBox(this, kTypeId, 200, 5, 150, 50)),
      // Qt's buttons need a little more height than 15 for their text: the two stand
      // apart and end above the first number's label.
      pickObject_(new controls::RGTextureButton(this, kPickObjectId, QStringLiteral("Pick Obj"), 5, 29, 65, 17)),
      criteria_(new controls::RGTextureButton(this, kCriteriaId, QStringLiteral("Criteria"), 5, 49, 65, 17)),
      cost_(new controls::RGSpinner(this, nullptr, kCostId, QStringLiteral("Cost"), 100, 245, 95, 25, 0)) {
  for (const char* type : kMagicSpecialTypes) typeList_->AddString(QString::fromUtf8(type));
  typeList_->onCloseUp = [this] { EvTypeClosed(); };
  // Spinners are made in kMagicSpecialNumbers order, which must match the order of shown[] in
  // SetItem.
  for (std::size_t i = 0; i < numbers_.size(); ++i) {
    const MagicSpecialNumberPlace& place = kMagicSpecialNumbers[i];
    numbers_[i] = new controls::RGNumericSpinner(this, place.id, QString::fromUtf8(place.label), 100, place.y,
                                                 controls::RGNumericSpinner::kNormal, 0);
    numbers_[i]->SetRange(place.low, place.high);
  }
  // notifying stays on so user edits report RGM_SPINCHANGED; SetItem switches it off only while
  // loading the cost.
  cost_->SetRange(0, 99999999);
  cost_->notifying = true;

  // wParam carries the reporting control's id, which the handlers switch on.
  Responses().OnMessage(controls::RGM_EDITCHANGED, [this](controls::WPARAM w, controls::LPARAM l) {
    return EvEditChanged(static_cast<int>(w), l);
  });
  Responses().OnMessage(controls::RGM_SPINCHANGED, [this](controls::WPARAM w, controls::LPARAM l) {
    return EvSpinChanged(static_cast<int>(w), l);
  });
  Responses().OnCommand(kPickObjectId, [this] { CmPickObject(); });
  Responses().OnCommand(kCriteriaId, [this] { CmCriteria(); });
  AddTabStopWithTip(nameEdit_, QStringLiteral("Name of the Item"));
  AddTabStopWithTip(typeList_, QStringLiteral("Type of the Item"));
}

// Linear search over the six spinners; the cost spinner and any other id give null.
controls::RGNumericSpinner* RGMagicSpecialEdit::NumberField(int controlId) const {
  for (controls::RGNumericSpinner* field : numbers_)
    if (controls::ControlIdOf(field) == controlId) return field;
  return nullptr;
}

// A null table returns before anything changes. A position out of range clears entry_, so
// paintEvent draws only the fixed labels.
void RGMagicSpecialEdit::SetItem(RGMagicSpecials* table, int position) {
  if (!table) return;
  table_ = table;
  entry_ = position >= 0 && position < table->Count() ? &table->Entries[static_cast<std::size_t>(position)] : nullptr;
  if (!entry_) {
    update();
    return;
  }
  // starts_ is filled only here. If earlier entries in the minor column weigh 10 and 15, its start
  // is 25; later weight edits do not move it until the entry is bound again.
  for (int column = kGradeMinor; column <= kGradeMajor; ++column)
    starts_[static_cast<std::size_t>(column)] = table->SumWeights(column, position);
  nameEdit_->SetText(QString::fromStdString(entry_->FormatName(false)), false);
  // A kind outside the list shows no selection instead of a wrong one.
  typeList_->setCurrentIndex(entry_->kind >= 0 && entry_->kind < typeList_->count() ? entry_->kind : -1);
  // Each number reports itself as it is shown; the page stores it again.
  const int shown[6] = {entry_->bonus, entry_->minor,     entry_->medium,
                        entry_->major, entry_->rollAgain, entry_->casterLevel};
  for (std::size_t i = 0; i < numbers_.size(); ++i) {
    numbers_[i]->SetValue(shown[i], true);
    numbers_[i]->update();
  }
  // Loading the cost without notifying keeps it from being written back as an edit.
  cost_->notifying = false;
  cost_->SetValue(entry_->cost, false);
  cost_->notifying = true;
  update();
}

QString RGMagicSpecialEdit::RollRangeText(int column) const {
  if (!entry_) return QString();
  return QString::fromStdString(
      MagicSpecialRollRangeText(starts_[static_cast<std::size_t>(column)], entry_->Weight(column), column));
}

QString RGMagicSpecialEdit::ObjectText() const {
  if (!entry_) return QString();
  // Without a configuration, or with no object at the entry's index, the text is "None".
  const Obj_Data* object = gConfigData ? gConfigData->ObjectAt(entry_->GetObjectIndex()) : nullptr;
  return object ? QString::fromStdString(object->Name) : QStringLiteral("None");
}

QString RGMagicSpecialEdit::CriteriaText() const {
  return entry_ ? QString::fromStdString(MagicSpecialCriteriaText(*entry_)) : QString();
}

platform::qt::LRESULT RGMagicSpecialEdit::EvEditChanged(int controlId, platform::qt::LPARAM lParam) {
  // The name counts once the field is left after a change.
  if ((lParam >> 16) == 0) return 0;
  // Runs before the id and entry checks, so any committed edit marks the configuration edited.
  MarkConfigurationEdited(this);
  if (controlId != kNameId || !entry_) return 0;
  // The stored name is cut to the limit, and the tree item is renamed to the stored name, not the
  // typed text.
  entry_->name = platform::Utf8Prefix(nameEdit_->GetText().toStdString(), kMagicSpecialNameCharacters);
  RenameSelectedTreeItem(this, entry_->name);
  return 0;
}

platform::qt::LRESULT RGMagicSpecialEdit::EvSpinChanged(int controlId, platform::qt::LPARAM lParam) {
  if (!entry_) return 0;
  // Showing an entry stores its numbers again: only a new number counts.
  const WatchedEdit edit(this, entry_->bonus, entry_->minor, entry_->medium, entry_->major, entry_->rollAgain,
                         entry_->casterLevel, entry_->cost);
  // Roll fields send a tagged value; the cost, below, uses lParam whole.
  const int value = controls::TaggedValue(lParam);
  const int column = MagicSpecialColumnOfId(controlId);
  // Both are taken before the switch writes the value: afterwards Weight(column) would already
  // equal value, and FollowWeights receives the widest column as it was before the change.
  const bool reweighed = column >= 0 && entry_->Weight(column) != value;
  const int widest = table_ ? table_->WidestColumn() : 0;
  switch (controlId) {
    case kBonusId:
      entry_->bonus = value;
      break;
    case kMinorId:
      entry_->minor = value;
      break;
    case kMediumId:
      entry_->medium = value;
      break;
    case kMajorId:
      entry_->major = value;
      break;
    case kRollAgainId:
      entry_->rollAgain = value;
      break;
    case kCasterLevelId:
      entry_->casterLevel = value;
      break;
    case kCostId:
      // The cost field reports the whole number.
      entry_->cost = static_cast<int>(lParam);
      break;
    default:
      break;
  }
  // A wider entry may reach past the table's die: the die follows the weights.
  if (reweighed && table_) table_->FollowWeights(widest);
  // Repaints a 40-high band beginning 5 above the range text's row, 95 + 30 * column, so the text
  // drawn 10 lower falls inside it.
  if (column >= 0) InvalidateArea(kMagicSpecialRangeX, 90 + 30 * column, 100, 40);
  return 0;
}

void RGMagicSpecialEdit::EvTypeClosed() {
  if (!entry_) return;
  const WatchedEdit edit(this, entry_->kind);
  // No selection is stored as 0, the "None" kind.
  entry_->kind = typeList_->currentIndex() < 0 ? 0 : typeList_->currentIndex();
}

void RGMagicSpecialEdit::CmPickObject() {
  if (!entry_) return;
  // Cancel leaves no object: the entry's base object becomes "None".
  const WatchedEdit edit(this, entry_->objectName);
  entry_->SetObject(PickEquipment());
  update();
}

void RGMagicSpecialEdit::CmCriteria() {
  if (!entry_) return;
  std::string search;
  // Cancelling or entering nothing gives the search text "None".
  if (!platform::Ui().InputText("Search Text", "Enter Search Text (eg: sword, dag, ka.  Enter for None):", search,
                                128) ||
      search.empty())
    search = "None";
  std::uint32_t mask = 0;
  const std::vector<std::string> kinds(kItemKindWords.begin(), kItemKindWords.end());
  // Cancelling the kind picker drops the search text too; the entry keeps its old criteria.
  if (platform::Ui().FlagPick(mask, kinds) != platform::IDOK) return;
  // The watch starts only after both dialogs succeed, so a cancel records no edit.
  const WatchedEdit edit(this, entry_->searchString, entry_->criteriaFlags);
  entry_->searchString = search;
  entry_->criteriaFlags = mask;
  update();
}

// The object and criteria texts sit 6 below their buttons' tops. The number labels are drawn even
// without an entry; the range texts need one.
void RGMagicSpecialEdit::paintEvent(QPaintEvent* event) {
  controls::RGCampaignControl::paintEvent(event);
  QPainter painter(this);
  DrawLabel(painter, 5, 10, QStringLiteral("Name"));
  if (entry_) {
    DrawLabel(painter, 100, pickObject_->y() + 6, ObjectText());
    DrawLabel(painter, 100, criteria_->y() + 6, CriteriaText());
  }
  for (const MagicSpecialNumberPlace& place : kMagicSpecialNumbers)
    DrawLabel(painter, 5, place.y + kMagicSpecialLabelDrop, QString::fromUtf8(place.label));
  DrawLabel(painter, 5, 245 + kMagicSpecialLabelDrop, QStringLiteral("Cost (CP)"));
  if (!entry_) return;
  for (int column = kGradeMinor; column <= kGradeMajor; ++column)
    DrawLabel(painter, kMagicSpecialRangeX, 95 + 30 * column + kMagicSpecialLabelDrop, RollRangeText(column));
}
