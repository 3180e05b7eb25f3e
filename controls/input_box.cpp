/*
 * Runs a modal pick-list dialog over a working copy of the caller's texts. The layout and buttons
 * come from one of four fixed templates, chosen by id. Every change of the search text refills the
 * list from the copy, optionally collated, and a choice is mapped back to its position in the copy
 * by comparing text without regard to case. Ending writes the copy back to the caller's vector
 * unless the result is 2. The two subclasses handle their Add and Remove buttons before the base
 * commands and refill the list afterwards.
 */
#include "controls/input_box.h"

#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "controls/control_look.h"
#include "platform/case_fold.h"
#include "platform/collate.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/modal_run.h"
#include "platform/ui_services.h"
#include "rules/text_utils.h"

namespace controls {
namespace {

// Entries and search texts are read back whole, so that a long entry is still
// told from another that begins the same; only typed new entries are bounded.
constexpr int kNewEntryChars = 255;

// The templates have no font of their own: their units are the system font's,
// two pixels across and two down.
const platform::qt::DialogUnits kTemplateUnits{2.0, 2.0};

// One dialog layout: its id, default caption and size in dialog units.
struct Template {
  int id;
  const char* caption;
  int width;
  int height;
};

constexpr Template kTemplates[] = {
    {kInputBoxTemplate, "Selection", 170, 150},
    {kInputBoxAddTemplate, "Select or Add", 190, 150},
    {kInputBoxAddRemoveTemplate, "Select, Add or Remove", 210, 150},
    {kInputBoxLaterTemplate, "Selection", 190, 150},
};

// An unknown template id falls back to the plain "Selection" box, 170 by 150 units.
const Template& TemplateOf(int id) {
  for (const Template& t : kTemplates)
    if (t.id == id) return t;
  return kTemplates[0];
}

// The first entry equal to the text, ignoring case, over the whole text.
int PositionOf(const std::vector<std::string>& entries, const std::string& text) {
  // With entries that differ only in case, such as "Oak" and "oak", any match resolves to the
  // first one.
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (platform::EqualsNoCase(entries[i], text)) return static_cast<int>(i);
  return -1;
}

}  // namespace

// entries_ is the working copy the box edits; items_ refers to the caller's vector and is only
// written in EndWith.
TInputBoxDialog::TInputBoxDialog(QWidget* parent, int resourceId, std::vector<std::string>& items,
                                 const std::string& caption, const std::string& message, bool sorted)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      entries_(items),
      items_(items),
      sorted_(sorted) {
  const Template& t = TemplateOf(resourceId);
  setWindowTitle(caption.empty() ? QString::fromUtf8(t.caption) : QString::fromStdString(caption));
  setModal(true);
  setFont(GuiFont());
  // Template sizes go through the dialog units: 170 by 150 units become 340 by 300 pixels. The
  // child widgets below are placed in pixels directly.
  setFixedSize(kTemplateUnits.ToPixels(0, 0, t.width, t.height).size());

  message_ = new QLabel(QString::fromStdString(message), this);
  message_->setGeometry(10, 10, 350, 30);
  message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  searchLabel_ = new QLabel(QStringLiteral("Partial Search"), this);
  searchLabel_->setGeometry(235, 25, 200, 20);
  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("search"));
  search_->setGeometry(25, 25, 200, 20);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("list"));
  list_->setGeometry(25, 50, 295, 200);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);

  // The template's buttons, left to right.
  if (resourceId == kInputBoxAddRemoveTemplate) {
    AddButton(platform::IDOK, QStringLiteral("&Okay"), 10, 130, true);
    AddButton(kInputBoxAddItem, QStringLiteral("&Add New"), 60, 130, false);
    AddButton(kInputBoxRemoveItem, QStringLiteral("&Remove"), 110, 130, false);
    AddButton(platform::IDCANCEL, QStringLiteral("&Cancel"), 160, 130, false);
  } else if (resourceId == kInputBoxLaterTemplate) {
    AddButton(platform::IDOK, QStringLiteral("&Select"), 20, 130, true);
    AddButton(kInputBoxLater, QStringLiteral("Learn &Later"), 80, 130, false);
    AddButton(platform::IDCANCEL, QStringLiteral("&Cancel"), 140, 130, false);
  } else if (resourceId == kInputBoxAddTemplate) {
    AddButton(platform::IDOK, QStringLiteral("&Select"), 20, 130, true);
    AddButton(kInputBoxAddItem, QStringLiteral("&Add New"), 80, 130, false);
    AddButton(platform::IDCANCEL, QStringLiteral("&Cancel"), 140, 130, false);
  } else {
    AddButton(platform::IDOK, QStringLiteral("&Select"), 20, 130, true);
    AddButton(platform::IDCANCEL, QStringLiteral("&Cancel"), 100, 130, false);
  }
  search_->installEventFilter(this);
  list_->installEventFilter(this);
  connect(search_, &QLineEdit::textChanged, this, [this] { EvSearchChange(); });
  // A double click acts as the OK command, so the Add-and-Remove box's own CmOk rule applies there
  // too.
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { CmOk(); });
  // This fill runs while only the base part is built; the Add-and-Remove constructor changes the
  // selection flag and fills again.
  FilterList();
  search_->setFocus();
}

void TInputBoxDialog::AddButton(int id, const QString& text, int x, int y, bool isDefault) {
  auto* button = new QPushButton(text, this);
  // A button at (20, 130) becomes a 80 by 28 pixel button at (40, 260).
  button->setGeometry(kTemplateUnits.ToPixels(x, y, 40, 14));
  button->setDefault(isDefault);
  // Auto-default is off so that focus moving between buttons does not change which one Enter
  // presses; only the template's first button is the default.
  button->setAutoDefault(false);
  button->setProperty("controlId", id);
  buttons_.emplace_back(id, button);
  // RunCommand is virtual, so clicks reach a subclass's Add and Remove handlers first.
  connect(button, &QPushButton::clicked, this, [this, id] { RunCommand(id); });
}

void TInputBoxDialog::RunCommand(int id) {
  if (id == platform::IDOK) CmOk();
  if (id == platform::IDCANCEL) CmCancel();
  if (id == kInputBoxLater) EndWith(platform::UiServices::kPickListLater);
}

// Escape and the close box end with 2, the no-choice result, rather than QDialog's own rejected
// code, and leave the caller's list as it was.
void TInputBoxDialog::reject() { CmCancel(); }

QPushButton* TInputBoxDialog::Button(int id) const {
  for (const auto& [buttonId, button] : buttons_)
    if (buttonId == id) return button;
  return nullptr;
}

int TInputBoxDialog::Execute() { return platform::qt::RunModal(*this); }

void TInputBoxDialog::FilterList() {
  const std::string needle = search_->text().toStdString();
  std::vector<std::string> shown;
  for (const std::string& entry : entries_)
    if (ContainsNoCase(needle, entry)) shown.push_back(entry);
  if (sorted_)
    std::stable_sort(shown.begin(), shown.end(),
                     [](const std::string& a, const std::string& b) { return platform::CollateNames(a, b) < 0; });
  list_->clear();
  for (const std::string& entry : shown) list_->addItem(QString::fromStdString(entry));
  list_->clearSelection();
  // The first entry shown is current, as in any list: Select or Enter takes it,
  // and Down walks on from it. In the box that removes it is only marked, so
  // that Remove takes nothing the user did not point at.
  if (list_->count() > 0)
    list_->setCurrentRow(0, selectsFirstEntry_ ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate);
  else
    list_->setCurrentRow(-1);
  list_->update();
}

void TInputBoxDialog::EvSearchChange() { FilterList(); }

bool TInputBoxDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  // Keys held with Ctrl, Alt or Shift are passed on untouched, so the search field's usual
  // shortcuts keep working.
  if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier) return false;
  // Down leaves the search for the list, on the entry that is current there.
  if (watched == search_ && key->key() == Qt::Key_Down && list_->count() > 0) {
    // With no current entry, Down starts at the first entry; in the Add-and-Remove box this is
    // where an entry first becomes selected, and so removable.
    if (list_->currentRow() < 0) list_->setCurrentRow(0);
    list_->currentItem()->setSelected(true);
    list_->setFocus(Qt::TabFocusReason);
    return true;
  }
  // Up from the first entry goes back to the search, to narrow it further.
  if (watched == list_ && key->key() == Qt::Key_Up && list_->currentRow() <= 0) {
    search_->setFocus(Qt::BacktabFocusReason);
    return true;
  }
  return false;
}

std::vector<std::string> TInputBoxDialog::ShownEntries() const {
  std::vector<std::string> out;
  for (int i = 0; i < list_->count(); ++i) out.push_back(list_->item(i)->text().toStdString());
  return out;
}

int TInputBoxDialog::SelectedPosition() const {
  QList<QListWidgetItem*> selected = list_->selectedItems();
  if (selected.isEmpty()) return -1;
  // The shown text is matched back to entries_. In the list "Oak", "Ash", "Elm", choosing "Ash"
  // gives position 1, even when sorting shows it first.
  return PositionOf(entries_, selected.front()->text().toStdString());
}

void TInputBoxDialog::EndWith(int result) {
  // Any result other than 2, including a chosen entry or the "later" result, writes additions and
  // removals back to the caller.
  if (result != 2) items_ = entries_;
  done(result);
}

void TInputBoxDialog::CmOk() {
  int position = SelectedPosition();
  // No selection ends like Cancel; "Ash" at position 1 gives 11.
  EndWith(position < 0 ? 2 : 10 + position);
}

void TInputBoxDialog::CmCancel() { EndWith(2); }

bool AskNewEntry(QWidget* parent, std::string& text) {
  QInputDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("Add Item to List"));
  dialog.setLabelText(QStringLiteral("Enter text:"));
  dialog.setTextValue(QString());
  dialog.setInputMode(QInputDialog::TextInput);
  // The length limit is applied to the dialog's field where one is found, and left() trims the
  // text again in case none was.
  if (auto* field = dialog.findChild<QLineEdit*>()) field->setMaxLength(kNewEntryChars);
  if (platform::qt::RunModal(dialog) != QDialog::Accepted) return false;
  text = dialog.textValue().left(kNewEntryChars).toStdString();
  return true;
}

TInputBoxAdd::TInputBoxAdd(QWidget* parent, int resourceId, std::vector<std::string>& items,
                           const std::string& caption, const std::string& message, bool sorted)
    : TInputBoxDialog(parent, resourceId, items, caption, message, sorted) {}

void TInputBoxAdd::RunCommand(int id) {
  if (id == kInputBoxAddItem) CmAddItem();
  // The base has no case for the Add id, so passing it on afterwards does nothing more for that
  // button.
  TInputBoxDialog::RunCommand(id);
}

void TInputBoxAdd::CmAddItem() {
  std::string text;
  if (!AskNewEntry(this, text)) return;
  entries_.push_back(text);
  FilterList();
}

TInputBoxAddRemove::TInputBoxAddRemove(QWidget* parent, int resourceId, std::vector<std::string>& items,
                                       const std::string& caption, const std::string& message, bool sorted)
    : TInputBoxDialog(parent, resourceId, items, caption, message, sorted) {
  // Its OK accepts the edited list without a choice, and an entry selected for
  // the user would be the one Remove takes.
  selectsFirstEntry_ = false;
  // This box's list is wider (365 pixels instead of 295), and the list is filled again so that the
  // first entry is now only current and not selected.
  ListBox()->setGeometry(25, 50, 365, 200);
  FilterList();
}

void TInputBoxAddRemove::RunCommand(int id) {
  if (id == kInputBoxAddItem) CmAddItem();
  if (id == kInputBoxRemoveItem) CmRemoveItem();
  TInputBoxDialog::RunCommand(id);
}

void TInputBoxAddRemove::CmOk() {
  int position = SelectedPosition();
  // With no selection the result is still 10 rather than 2, so OK always writes the edited list
  // back.
  EndWith(position < 0 ? 10 : 10 + position);
}

void TInputBoxAddRemove::CmAddItem() {
  std::string text;
  if (!AskNewEntry(this, text)) return;
  entries_.push_back(text);
  FilterList();
}

void TInputBoxAddRemove::CmRemoveItem() {
  int position = SelectedPosition();
  // The first entry matching the selected text, ignoring case, is erased; with nothing selected
  // the list is only refilled.
  if (position >= 0) entries_.erase(entries_.begin() + position);
  FilterList();
}

}  // namespace controls
