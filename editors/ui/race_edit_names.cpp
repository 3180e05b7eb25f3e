/*
 * Edits a bound race's name patterns for the gender chosen in the kind list, and that gender's
 * name rule file. The patterns of both genders share one row list. The name list shows only the
 * rows of the shown kind, so list positions are turned into row positions with RowOfShownKind.
 * Selecting an entry binds its row to the name edit, and leaving the edit after a change rewrites
 * that row. mute_ keeps the page's own writes into the edit from being taken as user edits. A file
 * pick keeps only the file name and stores it for the shown gender.
 */
#include "editors/ui/race_edit_names.h"

#include <QListWidget>
#include <QPainter>

#include "controls/buttons.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/drag_lists.h"
#include "controls/drop_down_box.h"
#include "editors/ui/editor_page_support.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/program_folders.h"
#include "rules/text_utils.h"
#include "shell/mdi_client.h"
#include "shell/vellumar_app.h"

namespace {
// Characters the name edit accepts; stored patterns are cut to kSubListFieldWidth.
constexpr int kRaceNamesEditLimit = 100;
}  // namespace

RGRaceEditNames::RGRaceEditNames(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Race Names"), 160, 0, 550, 300),
      nameEdit_(new controls::RGDataEdit(this, kNameEditId, QStringLiteral("None"), QString(), 5, 5, 250, 20,
                                         kRaceNamesEditLimit)),
      ruleFileLine_(new QLineEdit(QStringLiteral("None"), this)),
      kindList_(new controls::RGDropDownBox(this, kKindListId, 5, 35, 150, 50)),
      nameList_(new controls::RGListClassFeatures(this, kNameListId, 5, 60, 200, 150)),
      addButton_(new controls::RGButton(this, kAddId, controls::kNoKey, QStringLiteral("&Add"), 10, 210, 60, 30)),
      removeButton_(
          new controls::RGButton(this, kRemoveId, controls::kNoKey, QStringLiteral("&Remove"), 90, 210, 60, 30)),
      fileButton_(
          new controls::RGButton(this, kFileId, controls::kNoKey, QStringLiteral("F&ile"), 170, 210, 60, 30)) {
  ruleFileLine_->setGeometry(5, 30, 150, 20);
  // Click focus only keeps the rule file line out of keyboard tabbing.
  ruleFileLine_->setFocusPolicy(Qt::ClickFocus);
  // Position 0 is male and 1 is female, the same values shownKind_ and each row's Gender use.
  kindList_->AddString(QStringLiteral("Male"));
  kindList_->AddString(QStringLiteral("Female"));
  kindList_->onCloseUp = [this] { EvKindClosed(); };
  connect(nameList_, &QListWidget::itemSelectionChanged, this, [this] { EvListSelChange(); });
  Responses().OnCommand(kAddId, [this] { CmAdd(); });
  Responses().OnCommand(kRemoveId, [this] { CmRemove(); });
  Responses().OnCommand(kFileId, [this] { CmFile(); });
  Responses().OnMessage(controls::RGM_EDITCHANGED, [this](controls::WPARAM w, controls::LPARAM l) {
    return EvEditChanged(static_cast<int>(w), l);
  });
  // No control of this page reports it.
  MarkOnUnusedNotifications(*this, {controls::RGM_SPINCHANGED});
  // mute_ starts on so nothing reported while the page is built counts as an edit.
  mute_ = false;

  AddTabStop(nameEdit_);
  AddTabStopWithTip(nameList_, QStringLiteral("List of names for selected gender."));
  AddTabStopWithTip(addButton_, QStringLiteral("Add a new name to the selected gender."));
  AddTabStopWithTip(removeButton_, QStringLiteral("Remove selected name."));
  AddTabStopWithTip(fileButton_, QStringLiteral("Choose a Kestrix Rule File."));
  AddTreeTabStop();
}

int RGRaceEditNames::RowOfShownKind(int n) const {
  if (!race_ || n < 0) return -1;
  const auto& rows = race_->Names.Items;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].Gender == shownKind_ && n-- == 0) return static_cast<int>(i);
  return -1;
}

int RGRaceEditNames::CountOfShownKind() const {
  int count = 0;
  if (race_)
    for (const NamingConventionData& row : race_->Names.Items) count += row.Gender == shownKind_ ? 1 : 0;
  return count;
}

void RGRaceEditNames::FillList() {
  std::vector<std::string> texts;
  if (race_)
    for (const NamingConventionData& row : race_->Names.Items)
      if (row.Gender == shownKind_) texts.push_back(row.Pattern);
  // Filled in row order, so list position n is the n-th row of the shown kind, the order
  // RowOfShownKind counts in.
  RefillKeepingSelection(*nameList_, texts);
}

void RGRaceEditNames::ShowRuleFile() {
  // Kind 1 reads the female file and anything else the male file; each caller checks race_ first.
  const std::string& file = shownKind_ == 1 ? race_->Names.FemaleNameFile : race_->Names.MaleNameFile;
  ruleFileLine_->setText(QStringLiteral("File: %1").arg(QString::fromStdString(file)));
}

void RGRaceEditNames::EmptyNameEdit() {
  // mute_ brackets the write so EvEditChanged ignores it.
  mute_ = true;
  LoadEditQuietly(*nameEdit_, "");
  mute_ = false;
}

void RGRaceEditNames::SetItem(race_data* race) {
  race_ = race;
  if (!race_) return;
  // Selection and binding are cleared so no row from the previous race stays bound to the edit.
  SelectQuietly(*nameList_, -1);
  boundRow_ = -1;
  shownKind_ = 0;
  kindList_->setCurrentIndex(0);
  FillList();
  ShowRuleFile();
  update();
}

void RGRaceEditNames::EvKindClosed() {
  if (!race_) return;
  // Any position other than 1, including none, shows the male names.
  shownKind_ = kindList_->currentIndex() == 1 ? 1 : 0;
  ShowRuleFile();
  FillList();
  update();
}

void RGRaceEditNames::EvListSelChange() {
  if (!race_) return;
  // No selection gives -1, which leaves the binding as it was.
  const int row = RowOfShownKind(SelectedPosition(*nameList_));
  if (row < 0) return;
  boundRow_ = row;
  mute_ = true;
  LoadEditQuietly(*nameEdit_, race_->Names.Items[static_cast<std::size_t>(row)].Pattern);
  mute_ = false;
  FillList();
}

platform::qt::LRESULT RGRaceEditNames::EvEditChanged(int id, platform::qt::LPARAM lParam) {
  // Only a left-after-change report (nonzero high 16 bits) from the name edit, outside the page's
  // own writes, counts.
  if ((lParam >> 16) == 0 || id != kNameEditId || mute_ || !race_) return 0;
  // After SetItem, Add and Remove no row is bound until an entry is selected.
  if (boundRow_ < 0 || boundRow_ >= race_->Names.Count()) return 0;
  // The row takes the kind shown now, whichever kind it was chosen under.
  race_->Names.Items[static_cast<std::size_t>(boundRow_)].Set(
      CutToField(nameEdit_->GetText().toStdString(), kSubListFieldWidth), shownKind_);
  MarkPageEdited(*this);
  return 0;
}

void RGRaceEditNames::CmAdd() {
  if (!race_) return;
  boundRow_ = -1;
  race_->AddName("New Name", shownKind_);
  MarkPageEdited(*this);
  EmptyNameEdit();
  FillList();
  SelectQuietly(*nameList_, CountOfShownKind() - 1);
}

void RGRaceEditNames::CmRemove() {
  if (!race_) return;
  int n = SelectedPosition(*nameList_);
  const int row = RowOfShownKind(n);
  if (row < 0) return;
  // row is a position among all rows, so this erases exactly the selected entry of the shown kind.
  race_->Names.Items.erase(race_->Names.Items.begin() + row);
  MarkPageEdited(*this);
  boundRow_ = -1;
  // Keeps the selection at the same position, or at the last entry: with 3 entries and n = 2, 2
  // remain and n becomes 1; with none left n is -1.
  if (n >= CountOfShownKind()) n = CountOfShownKind() - 1;
  SelectQuietly(*nameList_, n);
  EmptyNameEdit();
  FillList();
}

void RGRaceEditNames::CmFile() {
  if (!race_) return;
  RGVellumar* app = GetVellumarApp();
  // Starts from the app's shared dialog settings, or from defaults when there is no app.
  platform::FileDialogData dialog = app ? app->OpenDialogData() : platform::FileDialogData{};
  dialog.filter = "Kestrix Rule File (*.RUL)|*.RUL";
  dialog.defaultExt = "rul";
  dialog.folder = GetNameRulesFolder();
  if (platform::Ui().OpenFileDialog(dialog)) {
    // Only the file name is kept: the name generator looks for it in the name rules folder.
    const std::string& path = dialog.fileName;
    // Both separators are searched: "a/b\c.rul" keeps "c.rul".
    const std::size_t cut = path.find_last_of("\\/");
    const std::string file = cut == std::string::npos ? path : path.substr(cut + 1);
    std::string& ruleFile = shownKind_ == 1 ? race_->Names.FemaleNameFile : race_->Names.MaleNameFile;
    // Takes the rule file field before it is overwritten.
    const WatchedEdit edit(this, ruleFile);
    ruleFile = file;
    ShowRuleFile();
  }
  // The shared settings get back the general filter and XML extension, while the folder and file
  // chosen here stay in them.
  dialog.filter = kOpenFileFilter;
  dialog.defaultExt = "XML";
  if (app) app->OpenDialogData() = dialog;
}

void RGRaceEditNames::resizeEvent(QResizeEvent* event) {
  controls::RGCampaignControl::resizeEvent(event);
  const int w = width();
  const int h = height();
  nameEdit_->setGeometry(5, 5, w - 60, 20);
  ruleFileLine_->setGeometry(5, 30, w - 60, 20);
  kindList_->move(5, 55);
  // The list leaves 150 pixels on the right for the pattern legend drawn in paintEvent.
  nameList_->setGeometry(5, 80, w - 150, h - 140);
  addButton_->setGeometry(5, h - 50, 65, 30);
  removeButton_->setGeometry(90, h - 50, 65, 30);
  fileButton_->setGeometry(175, h - 50, 65, 30);
  update();
}

void RGRaceEditNames::paintEvent(QPaintEvent* event) {
  controls::RGCampaignControl::paintEvent(event);
  QPainter painter(this);
  // The legend of pattern marks is drawn 140 pixels in from the right edge, beside the name list.
  const int x = width() - 140;
  DrawLabel(painter, x, 60, QStringLiteral("!: Consonant"));
  DrawLabel(painter, x, 80, QStringLiteral("*: Vowel"));
  DrawLabel(painter, x, 100, QStringLiteral("&: Double Vowel"));
  DrawLabel(painter, x, 120, QStringLiteral("^: Double Cons."));
  DrawLabel(painter, x, 140, QStringLiteral("@: Capital Marker"));
}
