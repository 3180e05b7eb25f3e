/*
 * Two pages over RGStrings lists. RGStringListEdit binds one list, mirrors it in a list box and
 * edits the selected entry through a text field. Typing rewrites that entry and its row, Add
 * appends "New" and selects it for typing, Remove erases the selection, and Set Block replaces the
 * whole list with the comma-separated parts of one entered text. RGStringListPick shows a
 * selection that the pick dialog changes against a bound list of choices, or removes one entry
 * from it. Both refill their list box from the bound list after each change.
 */
#include "editors/ui/string_list_pages.h"

#include <QListWidget>
#include <QPainter>
#include <QSignalBlocker>

#include "controls/buttons.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/drag_lists.h"
#include "editors/ui/editor_page_support.h"
#include "platform/ui_services.h"
#include "rules/messages.h"
#include "rules/rg_strings.h"
#include "rules/text_utils.h"

namespace {
constexpr int kStringListEditLimit = 100;
// Width passed to CutToField when a typed entry is stored.
constexpr std::size_t kStringListEntryWidth = 1000;
// Length limit passed to the text-block input dialog.
constexpr int kStringListBlockLength = 2047;
}  // namespace

RGStringListEdit::RGStringListEdit(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Page"), 160, 0, 550, 300),
      textEdit_(new controls::RGDataEdit(this, kTextId, QStringLiteral("None"), QString(), 155, 5, 180, 20,
                                         kStringListEditLimit)),
      addButton_(new controls::RGButton(this, kAddId, controls::kNoKey, QStringLiteral("&Add"), 5, 260, 65, 30)),
      removeButton_(
          new controls::RGButton(this, kRemoveId, controls::kNoKey, QStringLiteral("&Remove"), 95, 260, 65, 30)),
      blockButton_(
          new controls::RGButton(this, kSetBlockId, controls::kNoKey, QStringLiteral("Set B&lock"), 10, 210, 60, 30)),
      listBox_(new QListWidget(this)) {
  // resizeEvent later sets this geometry again from the page's size.
  controls::SetControlId(listBox_, kListId);
  listBox_->setGeometry(5, 305, 150, 150);
  connect(listBox_, &QListWidget::itemSelectionChanged, this, [this] { EvListSelChange(); });
  Responses().OnCommand(kAddId, [this] { CmAdd(); });
  Responses().OnCommand(kRemoveId, [this] { CmRemove(); });
  Responses().OnCommand(kSetBlockId, [this] { CmSetBlock(); });
  Responses().OnMessage(controls::RGM_EDITCHANGED, [this](controls::WPARAM w, controls::LPARAM l) {
    return EvEditChanged(static_cast<int>(w), l);
  });

  AddTabStopWithTip(textEdit_, QStringLiteral("Current Selection"));
  AddTabStopWithTip(addButton_, QStringLiteral("Add new."));
  AddTabStopWithTip(removeButton_, QStringLiteral("Remove selected."));
  AddTabStopWithTip(blockButton_, QStringLiteral("Add a list of comma seperated text."));
  AddTabStopWithTip(listBox_, QStringLiteral("String list."));
  AddTreeTabStop();
}

void RGStringListEdit::FillList() {
  // Signals are blocked so that clearing and refilling do not run EvListSelChange for each row.
  const QSignalBlocker quiet(listBox_);
  listBox_->clear();
  if (list_)
    for (const std::string& text : *list_) listBox_->addItem(QString::fromStdString(text));
}

void RGStringListEdit::SelectAndShow(int position) {
  SelectQuietly(*listBox_, position);
  const bool valid = list_ && position >= 0 && position < list_->Count();
  // An invalid position, such as 0 on an empty list or -1, loads an empty text instead of indexing
  // the list.
  LoadEditQuietly(*textEdit_, valid ? (*list_)[static_cast<std::size_t>(position)] : std::string());
}

void RGStringListEdit::SetItem(RGStrings* list) {
  if (!list) return;
  list_ = list;
  FillList();
  SelectAndShow(0);
}

void RGStringListEdit::EvListSelChange() {
  const int position = SelectedPosition(*listBox_);
  if (!list_ || position < 0) return;
  SelectAndShow(position);
}

platform::qt::LRESULT RGStringListEdit::EvEditChanged(int id, platform::qt::LPARAM lParam) {
  if (!list_) return 0;
  MarkPageEdited(*this);
  const int position = SelectedPosition(*listBox_);
  // The page is marked edited before this check, so every change message with a bound list marks
  // it, even one that stores nothing.
  if ((lParam >> 16) == 0 || id != kTextId || position < 0 || position >= list_->Count()) return 0;
  std::string& entry = (*list_)[static_cast<std::size_t>(position)];
  // The typed text replaces the entry whole, cut to kStringListEntryWidth.
  entry = CutToField(textEdit_->GetText().toStdString(), kStringListEntryWidth);
  {
    // Swapping the row under a signal blocker keeps the removal from changing the selection and
    // running EvListSelChange, which would reload the text field while the user types.
    const QSignalBlocker quiet(listBox_);
    delete listBox_->takeItem(position);
    listBox_->insertItem(position, QString::fromStdString(entry));
  }
  // The replaced row lost its selection, so it is selected again.
  SelectQuietly(*listBox_, position);
  MarkConfigChanged(this);
  return 0;
}

void RGStringListEdit::CmAdd() {
  if (!list_) return;
  list_->Add("New");
  MarkPageEdited(*this);
  FillList();
  // The new entry is last, so Count() - 1 selects it. Its text is then selected so typing
  // overwrites it.
  SelectAndShow(list_->Count() - 1);
  textEdit_->setFocus();
  textEdit_->Field()->selectAll();
}

void RGStringListEdit::CmRemove() {
  if (!list_) return;
  int position = SelectedPosition(*listBox_);
  if (position < 0 || position >= list_->Count()) return;
  list_->Items.erase(list_->Items.begin() + position);
  MarkPageEdited(*this);
  FillList();
  // Removing the last entry moves the selection to the new last one. On an emptied list this gives
  // -1 and an empty text field.
  if (position >= list_->Count()) position = list_->Count() - 1;
  SelectAndShow(position);
}

void RGStringListEdit::CmSetBlock() {
  if (!list_) return;
  std::string text;
  // A cancelled dialog returns before the list is touched.
  if (!platform::Ui().InputText("Text Block", "Enter List, Separated By Commas:", text, kStringListBlockLength))
    return;
  const WatchedEdit edit(this, *list_);
  list_->Clear();
  RGStrings parts;
  // When Split returns false, the whole entered text is kept as one entry.
  if (parts.Split(text, ","))
    parts.AppendTo(*list_);
  else
    list_->Add(text);
  FillList();
  SelectAndShow(0);
}

void RGStringListEdit::resizeEvent(QResizeEvent* event) {
  controls::RGCampaignControl::resizeEvent(event);
  const int w = width();
  const int h = height();
  textEdit_->setGeometry(55, 5, w - 70, 20);
  addButton_->setGeometry(5, h - 35, 65, 30);
  removeButton_->setGeometry(95, h - 35, 65, 30);
  blockButton_->setGeometry(185, h - 35, 65, 30);
  listBox_->setGeometry(5, 50, w - 20, h - 90);
  update();
}

void RGStringListEdit::paintEvent(QPaintEvent* event) {
  controls::RGCampaignControl::paintEvent(event);
  QPainter painter(this);
  DrawLabel(painter, 5, 10, QStringLiteral("Current:"));
}

RGStringListPick::RGStringListPick(QWidget* parent, int id)
    : RGPickListPage(parent, id,
                     {QStringLiteral("&Add"), QStringLiteral("&Remove"), QStringLiteral("List of selected items."),
                      QStringLiteral("Add new."), QStringLiteral("Remove selected item.")}) {}

void RGStringListPick::FillList() {
  // A null selection shows an empty list.
  RefillKeepingSelection(*ListBox(), selection_ ? selection_->Items : std::vector<std::string>{});
}

void RGStringListPick::SetItem(RGStrings* selection, RGStrings* choices) {
  if (!selection || !choices) return;
  selection_ = selection;
  choices_ = choices;
  FillList();
  update();
}

void RGStringListPick::CmAdd() {
  if (!selection_) return;
  const WatchedEdit edit(this, *selection_);
  const int result = platform::Ui().ListPick(choices_->Items, selection_->Items, "Add/Remove", true);
  FillList();
  // Only a confirmed pick moves the selection to the last row; otherwise the refilled list keeps
  // its selection.
  if (result != platform::IDOK) return;
  SelectQuietly(*ListBox(), ListBox()->count() - 1);
}

void RGStringListPick::CmRemove() {
  if (!selection_) return;
  int position = SelectedPosition(*ListBox());
  if (position < 0 || position >= selection_->Count()) return;
  selection_->Items.erase(selection_->Items.begin() + position);
  MarkPageEdited(*this);
  // Removing past the end selects the new last row, as in RGStringListEdit::CmRemove.
  if (position >= selection_->Count()) position = selection_->Count() - 1;
  SelectQuietly(*ListBox(), position);
  FillList();
}
