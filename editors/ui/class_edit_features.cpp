/*
 * Edits a bound list of class features. The list widget mirrors the features' names, and selecting
 * a row copies that feature into the name field, level spinner and two drop-down lists. Each edit
 * in those controls writes straight back into the feature and marks the page edited. The loading_
 * flag is raised while the code itself changes the name field or the selection, so the edit and
 * selection signals this causes are ignored and nothing is written back or shown again. Copy, cut
 * and paste go through the clipboard held in gConfigData, tagged CLIP_CLASS_FEATURE or
 * CLIP_CLASS_FEATURES.
 */
#include "editors/ui/class_edit_features.h"

#include <QPainter>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "controls/buttons.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/drag_lists.h"
#include "controls/drop_down_box.h"
#include "controls/input_box.h"
#include "controls/spinners.h"
#include "editors/ui/editor_page_support.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"

namespace {

// Entry positions are the stored values: a feature's AbilityKind indexes this list and its
// Category indexes the next, so reordering entries changes what stored values mean.
constexpr const char* kFeatureTypeNames[] = {"None", "Extraordinary", "Supernatural", "Spell-Like"};
constexpr const char* kFeatureQualityNames[] = {"Special Attack", "Special Quality"};
// The width passed to CutToField, which cuts the name field's text before it is stored as a
// feature name.
constexpr std::size_t kFeatureNameWidth = 127;

// Builds a drop-down in the right-hand column, at x 395 and 150 wide, holding the captions in
// order, so entry i shows caption i.
template <std::size_t N>
controls::RGDropDownBox* FeatureList(QWidget* page, int id, int y, const char* const (&names)[N]) {
  auto* list = new controls::RGDropDownBox(page, id, 395, y, 150);
  for (const char* name : names) list->AddString(QString::fromUtf8(name));
  return list;
}

// All four buttons share row y 250 and a size of 65 by 30; resizeEvent later moves them to 50
// above the bottom edge.
controls::RGButton* FeatureButton(QWidget* page, int id, const char* caption, int x) {
  return new controls::RGButton(page, id, controls::kNoKey, QString::fromUtf8(caption), x, 250, 65, 30);
}

// Maps a stored value to a list position, giving -1 (no entry shown) for a negative value or one
// past the list's end, e.g. Category 5 on the two-entry quality list gives -1.
int ListPosition(const controls::RGDropDownBox& list, int value) { return value >= 0 && value < list.count() ? value : -1; }

}  // namespace

// Every control is placed for a 550 by 300 page; resizeEvent lays them out again from the page's
// actual size.
RGClassEditFeatures::RGClassEditFeatures(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Class Editor"), 160, 0, 550, 300),
      nameEdit_(new controls::RGDataEdit(this, kNameId, QString(), QString(), 5, 5, 490, 20, 100)),
      list_(new controls::RGListClassFeatures(this, kListId, 5, 50, 390, 180)),
      add_(FeatureButton(this, kAddId, "&Add", 5)),
      remove_(FeatureButton(this, kRemoveId, "&Remove", 90)),
      affects_(FeatureButton(this, kAffectsId, "Affec&ts", 170)),
      pick_(FeatureButton(this, kPickId, "&Pick", 250)),
      level_(new controls::RGNumericSpinner(this, kLevelId, QString(), 495, 50, controls::RGNumericSpinner::kNormal,
                                            controls::RGNumericSpinner::kNoDrag)),
      typeList_(FeatureList(this, kTypeId, 80, kFeatureTypeNames)),
      qualityList_(FeatureList(this, kQualityId, 110, kFeatureQualityNames)) {
  // Feature levels run from 1 to 70; ShowFeature shows a stored level of 0 or below as 1.
  level_->SetRange(1, 70);
  // Greyed until SetAffectsWindow supplies a window to run.
  affects_->setEnabled(false);
  typeList_->onCloseUp = [this] { EvTypeClosed(); };
  qualityList_->onCloseUp = [this] { EvQualityClosed(); };
  // Only selections made outside the code's own loads show the feature; SelectRow and FillList
  // change the selection under loading_.
  connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
    if (!loading_) ShowFeature();
  });
  RegisterCommands();

  AddTabStopWithTip(nameEdit_, QStringLiteral("Name of class feature."));
  AddTabStopWithTip(list_, QStringLiteral("List of class features."));
  AddTabStopWithTip(add_, QStringLiteral("Add a new class feature."));
  AddTabStopWithTip(remove_, QStringLiteral("Remove selected class feature."));
  AddTabStopWithTip(affects_, QStringLiteral("Affects for selected feature."));
  AddTabStopWithTip(pick_, QStringLiteral("Pick from standard features."));
  AddTabStopWithTip(typeList_, QStringLiteral("Type of selected feature."));
  AddTabStopWithTip(qualityList_, QStringLiteral("Is the selected feature an attack or a quality?"));
  AddTooltip(level_, QStringLiteral("Class Level a character receives a feature."));
  AddTreeTabStop();
}

// Routes edit and spin messages to their handlers, binds each command id to its method and sets
// the enable rules. Cut, copy and remove need a selected row, Affects also needs an affects
// window, and paste needs a clipboard item of either feature kind.
void RGClassEditFeatures::RegisterCommands() {
  using platform::qt::CommandEnabler;
  using platform::qt::LPARAM;
  using platform::qt::WPARAM;
  auto& r = Responses();
  // The wParam carries the control id; for spins TaggedValue turns the lParam into the value
  // passed on.
  r.OnMessage(controls::RGM_EDITCHANGED, [this](WPARAM w, LPARAM l) { return EvEditChanged(static_cast<int>(w), l); });
  r.OnMessage(controls::RGM_SPINCHANGED,
              [this](WPARAM w, LPARAM l) { return EvSpinChanged(static_cast<int>(w), controls::TaggedValue(l)); });
  r.OnCommand(kAddId, [this] { CmAdd(); });
  r.OnCommand(kRemoveId, [this] { CmRemove(); });
  r.OnCommand(kAffectsId, [this] { CmAffects(); });
  r.OnCommand(kPickId, [this] { CmPick(); });
  r.OnCommand(kCopyId, [this] { CmCopyFeature(); });
  r.OnCommand(kCopyAllId, [this] { CmCopyAll(); });
  r.OnCommand(kCutId, [this] { CmCutFeature(); });
  r.OnCommand(kPasteId, [this] { CmPaste(); });
  r.OnCommand(kClearAllId, [this] { CmClearAll(); });
  const auto whileSelected = [this](CommandEnabler& e) { e.Enable(SelectedRow() >= 0); };
  for (int id : {kCutId, kCopyId, kRemoveId}) r.OnEnable(id, whileSelected);
  r.OnEnable(kAffectsId, [this](CommandEnabler& e) { e.Enable(runAffectsWindow_ && SelectedRow() >= 0); });
  r.OnEnable(kPasteId, [](CommandEnabler& e) {
    // Without config data the kind counts as CLIP_NOTHING, which greys Paste.
    const int kind = gConfigData ? gConfigData->ClipboardKind : CLIP_NOTHING;
    e.Enable(gConfigData && gConfigData->ClipboardItem && (kind == CLIP_CLASS_FEATURE || kind == CLIP_CLASS_FEATURES));
  });
}

// Null for any id other than the four buttons, including the clipboard commands.
controls::RGButton* RGClassEditFeatures::Button(int id) const {
  switch (id) {
    case kAddId: return add_;
    case kRemoveId: return remove_;
    case kAffectsId: return affects_;
    case kPickId: return pick_;
    default: return nullptr;
  }
}

// Null when no list is bound, when shownFeature_ is -1, or when it lies past the end, e.g. after
// the feature it pointed at was removed.
RGClassFeature* RGClassEditFeatures::ShownFeature() const {
  RGClassFeatures* features = BoundFeatures();
  if (!features || shownFeature_ < 0 || shownFeature_ >= features->Count()) return nullptr;
  return &features->Items[static_cast<std::size_t>(shownFeature_)];
}

// The list widget's current row, or -1 when nothing is current, no list is bound, or the row lies
// past the bound list's end.
int RGClassEditFeatures::SelectedRow() const {
  const RGClassFeatures* features = BoundFeatures();
  const int row = list_->currentItem() ? list_->currentRow() : -1;
  return features && row < features->Count() ? row : -1;
}

// Changes the selection under loading_, so itemSelectionChanged does not call ShowFeature; an
// out-of-range row clears the selection.
void RGClassEditFeatures::SelectRow(int row) {
  loading_ = true;
  list_->setCurrentRow(row >= 0 && row < list_->count() ? row : -1);
  loading_ = false;
}

// Rebinds the page and resets the shown position before anything is shown, so the fields never
// refer into the previous list. A null list reports missing data and leaves the controls as they
// were.
void RGClassEditFeatures::SetItem(RGClassFeatures* features) {
  features_.Bind(gConfigData, features, &class_data::Features, &race_data::Features);
  shownFeature_ = -1;
  if (!features) {
    ReportMissingClassData("class features not found");
    return;
  }
  FillList();
  // The first feature is selected and shown; an empty list leaves the fields unchanged.
  SelectRow(0);
  if (!features->Empty()) ShowFeature();
  update();
}

// Rebuilds the widget from the bound names and reselects the row that was current, so a renamed
// feature keeps its selection; a row past the new count clears it.
void RGClassEditFeatures::FillList() {
  const int position = list_->currentItem() ? list_->currentRow() : -1;
  loading_ = true;
  list_->clear();
  if (const RGClassFeatures* features = BoundFeatures())
    for (const RGClassFeature& feature : *features) list_->addItem(QString::fromStdString(feature.Name));
  loading_ = false;
  SelectRow(position);
}

// Does nothing while no row is selected. Otherwise it records the row as shown, loads the name
// without an edit notification, then the level, type and quality. It rebuilds the list last, so a
// name just stored appears in the list.
void RGClassEditFeatures::ShowFeature() {
  const int row = SelectedRow();
  if (row < 0) return;
  shownFeature_ = row;
  const RGClassFeature& feature = *ShownFeature();
  loading_ = true;
  nameEdit_->SetText(QString::fromStdString(feature.Name), false);
  nameEdit_->Field()->SetChanged(false);
  loading_ = false;
  level_->Enable();
  // Only the shown value is raised to 1; the stored level stays as it was.
  level_->SetValueQuiet(feature.Level <= 0 ? 1 : feature.Level);
  level_->update();
  typeList_->setCurrentIndex(ListPosition(*typeList_, feature.AbilityKind));
  qualityList_->setCurrentIndex(ListPosition(*qualityList_, feature.Category));
  FillList();
}

void RGClassEditFeatures::ClearNameEdit() {
  loading_ = true;
  nameEdit_->SetText(QString(), false);
  nameEdit_->Field()->SetChanged(false);
  loading_ = false;
}

// Acts only for the name field, only when the lParam's high word is non-zero, and only while no
// load is under way and a list is bound. The text, cut to kFeatureNameWidth, becomes the shown
// feature's name, then ShowFeature refreshes the fields and the list row.
platform::qt::LRESULT RGClassEditFeatures::EvEditChanged(int id, platform::qt::LPARAM lParam) {
  if (id != kNameId || (lParam >> 16) == 0 || loading_ || !BoundFeatures()) return 0;
  if (RGClassFeature* feature = ShownFeature()) {
    feature->Name = CutToField(nameEdit_->GetText().toStdString(), kFeatureNameWidth);
    MarkPageEdited(*this);
  }
  ShowFeature();
  return 0;
}

// Spins of other controls, and spins while no feature is shown, store nothing.
platform::qt::LRESULT RGClassEditFeatures::EvSpinChanged(int id, int value) {
  RGClassFeature* feature = BoundFeatures() ? ShownFeature() : nullptr;
  if (!feature || id != kLevelId) return 0;
  const WatchedEdit edit(this, feature->Level);
  feature->Level = value;
  return 0;
}

// Stores the chosen type only when an entry is chosen and it differs from the stored one, so
// closing the list without a change leaves the page unmarked.
void RGClassEditFeatures::EvTypeClosed() {
  RGClassFeature* feature = ShownFeature();
  const int chosen = typeList_->currentIndex();
  if (feature && chosen >= 0 && chosen != feature->AbilityKind) {
    feature->AbilityKind = chosen;
    MarkPageEdited(*this);
  }
}

// Same rule as the type list; position 0 is an attack and 1 a quality.
void RGClassEditFeatures::EvQualityClosed() {
  RGClassFeature* feature = ShownFeature();
  const int chosen = qualityList_->currentIndex();
  if (feature && chosen >= 0 && chosen != feature->Category) {
    feature->Category = chosen;
    MarkPageEdited(*this);
  }
}

// The name field is emptied under loading_ first, so no edit notification renames a feature; then
// the list is rebuilt and the last row selected and shown.
void RGClassEditFeatures::ShowLastAdded() {
  ClearNameEdit();
  FillList();
  SelectRow(list_->count() - 1);
  ShowFeature();
  nameEdit_->setFocus();
}

// Clears the shown position and the selection before appending, then shows the new feature, named
// New Feature, as the last row.
void RGClassEditFeatures::CmAdd() {
  RGClassFeatures* features = BoundFeatures();
  if (!features) return;
  shownFeature_ = -1;
  SelectRow(-1);
  features->Add(RGClassFeature("New Feature"));
  MarkPageEdited(*this);
  ShowLastAdded();
}

// Erases the selected feature and selects the row now in its place, or the new last row. With four
// rows, removing row 3 gives min(3, 2) = 2, and removing row 1 keeps row 1; removing the only row
// gives -1. The fields are emptied, and nothing is shown until a row is chosen.
void RGClassEditFeatures::CmRemove() {
  RGClassFeatures* features = BoundFeatures();
  const int row = SelectedRow();
  if (!features || row < 0) return;
  features->Items.erase(features->Items.begin() + row);
  MarkPageEdited(*this);
  SelectRow(std::min(row, features->Count() - 1));
  shownFeature_ = -1;
  ClearNameEdit();
  FillList();
}

// Offers the standard features' names in an input box; its result minus 10 is the chosen position,
// and anything outside the name list cancels.
void RGClassEditFeatures::CmPick() {
  if (!BoundFeatures() || !gConfigData) return;
  std::vector<std::string> names;
  for (const RGClassFeature& standard : gConfigData->StandardFeatures) names.push_back(standard.Name);
  const int result = platform::Ui().InputBox(controls::kInputBoxTemplate, names, "Standard Features",
                                             "Choose a Standard Feature:", true);
  const int position = result - 10;
  RGClassFeatures* features = BoundFeatures();
  if (!features || position < 0 || position >= static_cast<int>(names.size())) return;
  const int standard = gConfigData->StandardFeatures.FindByName(names[static_cast<std::size_t>(position)]);
  if (standard < 0) return;
  // A bound feature with the same name is overwritten; otherwise the standard feature is copied
  // into a new one appended at the end.
  int target = features->FindByName(names[static_cast<std::size_t>(position)]);
  if (target < 0) {
    features->Add(RGClassFeature("New Feature"));
    target = features->Count() - 1;
  }
  features->Items[static_cast<std::size_t>(target)].Assign(
      gConfigData->StandardFeatures.Items[static_cast<std::size_t>(standard)]);
  MarkPageEdited(*this);
  ShowLastAdded();
}

// An empty function greys the Affects button again.
void RGClassEditFeatures::SetAffectsWindow(AffectsWindow window) {
  runAffectsWindow_ = std::move(window);
  affects_->setEnabled(static_cast<bool>(runAffectsWindow_));
}

// The window edits the selected feature's affects in place.
void RGClassEditFeatures::CmAffects() {
  const int row = SelectedRow();
  if (row < 0 || !runAffectsWindow_) return;
  runAffectsWindow_(this, BoundFeatures()->Items[static_cast<std::size_t>(row)].Affects);
}

// The clipboard holds its own copy of the feature, so later edits here leave it unchanged.
void RGClassEditFeatures::CmCopyFeature() {
  const int row = SelectedRow();
  if (row < 0 || !gConfigData) return;
  gConfigData->SetClipboard(CLIP_CLASS_FEATURE,
                            std::make_shared<RGClassFeature>(BoundFeatures()->Items[static_cast<std::size_t>(row)]));
}

void RGClassEditFeatures::CmCopyAll() {
  const RGClassFeatures* features = BoundFeatures();
  if (!features || !gConfigData) return;
  gConfigData->SetClipboard(CLIP_CLASS_FEATURES, std::make_shared<RGClassFeatures>(*features));
}

// Copies before removing, so the clipboard holds the feature before it is erased.
void RGClassEditFeatures::CmCutFeature() {
  if (SelectedRow() < 0) return;
  CmCopyFeature();
  CmRemove();
}

// One feature is appended, a whole list goes through CopyFrom. The page is marked edited only when
// the count changed, and the last feature is shown whatever the clipboard held.
void RGClassEditFeatures::CmPaste() {
  RGClassFeatures* features = BoundFeatures();
  if (!features || !gConfigData) return;
  const std::shared_ptr<void> item = gConfigData->ClipboardItem;
  const int count = features->Count();
  if (item && gConfigData->ClipboardKind == CLIP_CLASS_FEATURE)
    features->Add(*std::static_pointer_cast<RGClassFeature>(item));
  else if (item && gConfigData->ClipboardKind == CLIP_CLASS_FEATURES)
    features->CopyFrom(*std::static_pointer_cast<RGClassFeatures>(item));
  if (features->Count() != count) MarkPageEdited(*this);
  ShowLastAdded();
}

// Marks the page edited only when there was something to clear; the fields are emptied and the
// list rebuilt empty.
void RGClassEditFeatures::CmClearAll() {
  RGClassFeatures* features = BoundFeatures();
  if (!features) return;
  if (features->Count() > 0) MarkPageEdited(*this);
  features->Clear();
  shownFeature_ = -1;
  ClearNameEdit();
  FillList();
  nameEdit_->setFocus();
}

// Keeps the name field 60 short of the right edge and the list 160 short of it and 120 short of
// the bottom, each at least 40. Buttons sit 50 above the bottom, and the spinner and lists in the
// right-hand column; a 550 by 300 page gives the constructor's 390 by 180 list.
void RGClassEditFeatures::resizeEvent(QResizeEvent* event) {
  controls::RGCampaignControl::resizeEvent(event);
  const int w = width();
  const int h = height();
  nameEdit_->setGeometry(5, 5, std::max(40, w - 60), 20);
  list_->setGeometry(5, 50, std::max(40, w - 160), std::max(40, h - 120));
  add_->setGeometry(5, h - 50, 65, 30);
  remove_->setGeometry(90, h - 50, 65, 30);
  affects_->setGeometry(170, h - 50, 65, 30);
  pick_->setGeometry(250, h - 50, 65, 30);
  level_->MoveTo(w - 55, 50, 43, 24, true);
  typeList_->move(w - 155, 80);
  qualityList_->move(w - 155, 110);
  update();
}

// The caption sits 95 from the right edge, left of the spinner at w - 55.
void RGClassEditFeatures::paintEvent(QPaintEvent* event) {
  controls::RGCampaignControl::paintEvent(event);
  QPainter painter(this);
  DrawLabel(painter, width() - 95, 55, QStringLiteral("Level"));
}
