/*
 * Builds the class editor pages that each show one list of names from a class: class skills, free
 * feats, weapons and bonus feats. RGClassNameListPage owns the list box, the Add and Remove
 * buttons and an optional block button. It keeps the class by its position and looks it up anew on
 * every use. Each page decides what its rows are (Entries), how a row is removed (RemoveShownRow),
 * how Add works and where the controls go (PageLayout). SelectForFill sets the row the next
 * FillList selects, and -2 means keep the row selected now.
 */
#include "editors/ui/class_name_lists.h"

#include <algorithm>

#include "controls/buttons.h"
#include "controls/control_messages.h"
#include "controls/drag_lists.h"
#include "controls/drop_down_box.h"
#include "controls/input_box.h"
#include "editors/class_editing.h"
#include "editors/ui/editor_page_support.h"
#include "platform/case_fold.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/selection_pickers.h"

namespace {

constexpr int kNameBlockLimit = 2048;

template <class List>
void EraseNameAt(List& items, int position) {
  // Positions outside the list are ignored, so a stale row removes nothing.
  if (position >= 0 && position < static_cast<int>(items.size())) items.erase(items.begin() + position);
}

std::vector<std::string> NamesOf(const ClassSkillsData& list) {
  std::vector<std::string> names;
  for (const ClassSkillInfo& entry : list) names.push_back(entry.Name);
  return names;
}

// The class list becomes the picked names, each once.
void TakePickedNames(ClassSkillsData& list, const std::vector<std::string>& picked) {
  // The old order is dropped. Example: picks A, B, A give A, B.
  list.Items.clear();
  for (const std::string& name : picked)
    if (list.Find(name) < 0) list.Add(name);
}

// Mode 0 means free weapons; any other mode means the weapon choices.
ClassSkillsData& WeaponListOf(class_data& cls, int mode) { return mode == 0 ? cls.Weapons : cls.WeaponChoices; }

}  // namespace

// ---- The shared shape ----

RGClassNameListPage::RGClassNameListPage(QWidget* parent, int id, const QString& blockCaption)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Class Editor"), 160, 0, 550, 300),
      list_(new controls::RGListClassFeatures(this, kListId, 5, 5, 530, 220)),
      add_(new controls::RGButton(this, kAddId, controls::kNoKey, QStringLiteral("&Add"), 5, 250, 65, 30)),
      remove_(new controls::RGButton(this, kRemoveId, controls::kNoKey, QStringLiteral("&Remove"), 95, 250, 65, 30)) {
  // Only pages given a caption get the block button, and those pages wire its command themselves.
  // Otherwise block_ stays null, which resizeEvent checks.
  if (!blockCaption.isEmpty())
    block_ = new controls::RGButton(this, kAddBlockId, controls::kNoKey, blockCaption, 195, 250, 65, 30);
  Responses().OnCommand(kAddId, [this] { CmAdd(); });
  Responses().OnCommand(kRemoveId, [this] { CmRemove(); });
  MarkOnUnusedNotifications(*this, {controls::RGM_EDITCHANGED, controls::RGM_SPINCHANGED});
}

class_data* RGClassNameListPage::BoundClass() const {
  // Null when the page is unbound, when no configuration is loaded, or when ClassAt returns no
  // class for the position.
  return bound_ && gConfigData ? gConfigData->ClassAt(index_) : nullptr;
}

void RGClassNameListPage::SetItem(int index) {
  index_ = index;
  // Set before the check because BoundClass reads it; cleared again on failure so later handlers
  // find no class.
  bound_ = true;
  if (!BoundClass()) {
    bound_ = false;
    ReportMissingClassData("class not found");
    return;
  }
  // OnBound runs before the refill so a page can reset its own state, as the weapons page does
  // with its mode. The first row is then selected.
  OnBound();
  SelectForFill(0);
  FillList();
  update();
}

std::vector<std::string> RGClassNameListPage::ShownEntries() const {
  std::vector<std::string> shown;
  for (int i = 0; i < list_->count(); ++i) shown.push_back(list_->item(i)->text().toStdString());
  return shown;
}

int RGClassNameListPage::SelectedRow() const { return list_->currentItem() ? list_->currentRow() : -1; }
int RGClassNameListPage::RowCount() const { return list_->count(); }

void RGClassNameListPage::FillList() {
  // Example: a pending row of 5 with four rows gives no selection; -2 keeps the current row.
  int position = pendingSelection_ == -2 ? SelectedRow() : pendingSelection_;
  pendingSelection_ = -2;
  list_->clear();
  const class_data* cls = BoundClass();
  if (!cls) return;
  for (const std::string& text : Entries(*cls)) list_->addItem(QString::fromStdString(text));
  if (position >= 0 && position < list_->count())
    list_->setCurrentRow(position);
  else
    list_->setCurrentRow(-1);
}

void RGClassNameListPage::CmRemove() {
  class_data* cls = BoundClass();
  const int row = SelectedRow();
  if (!cls || row < 0) return;
  // All five lists are watched because the base page does not know which one the subclass's
  // RemoveShownRow changes.
  const WatchedEdit edit(this, cls->ClassSkills, cls->FreeFeats, cls->Weapons, cls->WeaponChoices, cls->BonusFeats);
  RemoveShownRow(*cls, row);
  const int count = static_cast<int>(Entries(*cls).size());
  // Selects the same row again, or the new last row; an emptied list gives -1.
  SelectForFill(std::min(row, count - 1));
  FillList();
}

void RGClassNameListPage::AddBlock(const char* caption, const char* prompt,
                                   void (*append)(class_data&, const std::string&)) {
  if (!BoundClass()) return;
  std::string text;
  if (!platform::Ui().InputText(caption, prompt, text, kNameBlockLimit)) return;
  // The Add Block dialog may have closed the class's window meanwhile: look it up again.
  class_data* cls = BoundClass();
  if (!cls) return;
  // Only the class skills and free feats are watched, the two lists that the block pages append
  // to.
  const WatchedEdit edit(this, cls->ClassSkills, cls->FreeFeats);
  // Taken before the append, from the rows shown now.
  SelectForFill(RowCount() - 1);
  RGStrings parts;
  // Example: "Alpha,Beta" gives two parts, each passed to append.
  parts.Split(text, ",");
  for (const std::string& part : parts) append(*cls, part);
  FillList();
}

void RGClassNameListPage::resizeEvent(QResizeEvent* event) {
  controls::RGCampaignControl::resizeEvent(event);
  const int w = width();
  const int h = height();
  const Layout layout = PageLayout();
  list_->setGeometry(5, layout.listY, std::max(20, w - layout.listWidthLess), std::max(20, h - layout.listHeightLess));
  add_->setGeometry(5, h - 50, 65, 30);
  remove_->setGeometry(layout.removeX, h - 50, 65, 30);
  if (block_) block_->setGeometry(layout.blockX, h - 50, 65, 30);
}

// ---- Class skills ----

RGClassEditSkills::RGClassEditSkills(QWidget* parent, int id)
    : RGClassNameListPage(parent, id, QStringLiteral("Add B&lock")) {
  Responses().OnCommand(kAddBlockId, [this] { CmAddBlock(); });
  AddTabStopWithTip(List(), QStringLiteral("List of all class skills."));
  AddTabStopWithTip(AddButton(), QStringLiteral("Click to add/remove class skills."));
  AddTabStopWithTip(RemoveButton(), QStringLiteral("Click to remove selected class skill."));
  AddTreeTabStop();
}

std::vector<std::string> RGClassEditSkills::Entries(const class_data& cls) const {
  std::vector<std::string> texts;
  if (!gConfigData) return texts;
  // Rows come from ClassSkillRows, whose texts can differ from the stored names; each row also
  // carries its stored position.
  for (ClassSkillRow& row : ClassSkillRows(*gConfigData, cls)) texts.push_back(std::move(row.text));
  return texts;
}

void RGClassEditSkills::RemoveShownRow(class_data& cls, int row) {
  // The stored entry the row shows, whether stored in display form or by its bare name.
  const std::vector<ClassSkillRow> rows = ClassSkillRows(*gConfigData, cls);
  // Rows past the shown count are ignored.
  if (row < static_cast<int>(rows.size())) EraseNameAt(cls.ClassSkills.Items, rows[static_cast<std::size_t>(row)].position);
}

void RGClassEditSkills::CmAdd() {
  class_data* cls = BoundClass();
  if (!cls) return;
  const std::vector<std::string> candidates = SkillDisplayNames(*gConfigData);
  std::vector<std::string> selection = Entries(*cls);
  // The assignment fetches the class again after the dialog. Cancel, or a class that has gone,
  // only refreshes the list.
  if (platform::Ui().ListPick(candidates, selection, "Skills", true) != platform::IDOK || !(cls = BoundClass())) {
    FillList();
    return;
  }
  const WatchedEdit edit(this, cls->ClassSkills);
  // The pick list returns display texts, so the class skills become those texts.
  TakePickedNames(cls->ClassSkills, selection);
  // The last row is selected after the refill.
  SelectForFill(static_cast<int>(Entries(*cls).size()) - 1);
  FillList();
}

void RGClassEditSkills::CmAddBlock() {
  AddBlock("Skill Block", "Enter Skills, Separated By Commas:",
           [](class_data& cls, const std::string& part) { cls.AddClassSkill(part); });
}

// ---- Free feats ----

RGClassEditFeats::RGClassEditFeats(QWidget* parent, int id)
    : RGClassNameListPage(parent, id, QStringLiteral("Add B&lock")) {
  Responses().OnCommand(kAddBlockId, [this] { CmAddBlock(); });
  AddTabStopWithTip(List(), QStringLiteral("List of all feats the class receives free."));
  AddTabStopWithTip(AddButton(), QStringLiteral("Add a new feat."));
  AddTabStopWithTip(RemoveButton(), QStringLiteral("Remove this feat."));
  AddTabStopWithTip(BlockButton(), QStringLiteral("Add a text block of feats."));
  AddTreeTabStop();
}

std::vector<std::string> RGClassEditFeats::Entries(const class_data& cls) const { return NamesOf(cls.FreeFeats); }

void RGClassEditFeats::RemoveShownRow(class_data& cls, int row) { EraseNameAt(cls.FreeFeats.Items, row); }

void RGClassEditFeats::CmAdd() {
  class_data* cls = BoundClass();
  if (!cls) return;
  const std::vector<std::string> candidates = FeatNames(*gConfigData);
  std::vector<std::string> selection = NamesOf(cls->FreeFeats);
  // Same pattern as the skills page: the class is fetched again after the dialog, and Cancel only
  // refreshes.
  if (platform::Ui().ListPick(candidates, selection, "Feats", true) != platform::IDOK || !(cls = BoundClass())) {
    FillList();
    return;
  }
  const WatchedEdit edit(this, cls->FreeFeats);
  TakePickedNames(cls->FreeFeats, selection);
  SelectForFill(cls->FreeFeats.Count() - 1);
  FillList();
}

void RGClassEditFeats::CmAddBlock() {
  AddBlock("Feat Block", "Enter Feats, Separated By Commas:",
           [](class_data& cls, const std::string& part) { cls.AddFreeFeat(part); });
}

// ---- Weapons ----

RGClassEditWeapons::RGClassEditWeapons(QWidget* parent, int id)
    : RGClassNameListPage(parent, id, QString()), modeList_(new controls::RGDropDownBox(this, kModeId, 5, 10, 150)) {
  // Index 0 shows Weapons and index 1 shows WeaponChoices.
  modeList_->AddString(QStringLiteral("Free Weapon"));
  modeList_->AddString(QStringLiteral("Weapon Selection"));
  modeList_->onCloseUp = [this] { EvModeClosed(); };
  AddTabStopWithTip(modeList_, QStringLiteral("Is it a free weapon or a selection?"));
  AddTabStopWithTip(AddButton(), QStringLiteral("Add a weapon to the list."));
  AddTabStopWithTip(RemoveButton(), QStringLiteral("Remove selected weapon."));
  AddTabStopWithTip(List(), QStringLiteral("List of weapons."));
  AddTreeTabStop();
}

void RGClassEditWeapons::OnBound() {
  // Each newly bound class starts on the free weapons.
  mode_ = 0;
  modeList_->setCurrentIndex(0);
}

std::vector<std::string> RGClassEditWeapons::Entries(const class_data& cls) const {
  return NamesOf(mode_ == 0 ? cls.Weapons : cls.WeaponChoices);
}

void RGClassEditWeapons::RemoveShownRow(class_data& cls, int row) { EraseNameAt(WeaponListOf(cls, mode_).Items, row); }

void RGClassEditWeapons::EvModeClosed() {
  // No selection (-1) also falls back to the free weapons.
  mode_ = modeList_->currentIndex() > 0 ? 1 : 0;
  FillList();
}

void RGClassEditWeapons::CmAdd() {
  if (!BoundClass()) return;
  const std::vector<std::string> weapons = WeaponObjectNames(*gConfigData);
  // One weapon object name is chosen at a time; the result is 10 plus its position.
  const int result = platform::Ui().InputBox(controls::kInputBoxTemplate, weapons, "Selection", kSelectOne, false);
  class_data* cls = BoundClass();
  const int position = result - 10;
  if (cls && position >= 0 && position < static_cast<int>(weapons.size())) {
    WeaponListOf(*cls, mode_).Add(weapons[static_cast<std::size_t>(position)]);
    // The selection is cleared; the edit is marked here rather than through a WatchedEdit.
    SelectForFill(-1);
    MarkPageEdited(*this);
  }
  // Runs even when nothing was added, so the list matches the class.
  FillList();
}

// ---- Bonus feats ----

RGClassEditBonusFeats::RGClassEditBonusFeats(QWidget* parent, int id) : RGClassNameListPage(parent, id, QString()) {
  AddTabStopWithTip(List(), QStringLiteral("Can take this list of feats as 'Bonus Feats.'"));
  AddTabStopWithTip(AddButton(), QStringLiteral("Add new bonus feat choice."));
  AddTabStopWithTip(RemoveButton(), QStringLiteral("Remove selected bonus feat choice."));
  AddTreeTabStop();
}

// Feat names and feat categories are stored and shown together.
std::vector<std::string> RGClassEditBonusFeats::Entries(const class_data& cls) const { return cls.BonusFeats.Items; }

void RGClassEditBonusFeats::RemoveShownRow(class_data& cls, int row) { EraseNameAt(cls.BonusFeats.Items, row); }

void RGClassEditBonusFeats::CmAdd() {
  if (!BoundClass()) return;
  const std::vector<std::string> kinds{"Feat", "Feat Category"};
  const int result = platform::Ui().InputBox(controls::kInputBoxTemplate, kinds, "Feat/Categories", "Select:", true);
  // 10 means Feat and 11 means Feat Category; any other result stops here.
  if (result != 10 && result != 11) return;
  if (result == 11) {
    std::string category;
    const bool chosen = PickFeatCategory(category) >= 0;
    class_data* cls = BoundClass();
    if (!cls) return;
    // A category that is already listed is not added twice.
    if (chosen && cls->BonusFeats.IndexOf(category) < 0) {
      cls->BonusFeats.Add(category);
      MarkPageEdited(*this);
    }
    SelectForFill(-1);
    FillList();
    return;
  }
  const std::vector<std::string> feats = FeatNames(*gConfigData);
  // The pick list starts with every stored entry ticked, categories included.
  std::vector<std::string> selection = BoundClass()->BonusFeats.Items;
  const int answer = platform::Ui().ListPick(feats, selection, "Bonus Feats", true);
  class_data* cls = BoundClass();
  if (!cls) return;
  if (answer != platform::IDOK) {
    FillList();
    return;
  }
  const WatchedEdit edit(this, cls->BonusFeats);
  // On OK the stored list becomes exactly the ticked names.
  cls->BonusFeats.Items = std::move(selection);
  SelectForFill(-1);
  FillList();
}
