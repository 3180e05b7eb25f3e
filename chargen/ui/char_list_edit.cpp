/*
 * Runs the campaign editor page for a character list: a name field, the list's save folder, a grid
 * of its characters, and buttons that add, generate, remove and edit them. RGCharListGrid fills
 * one row per entry by loading each entry's file into the list's working character, and it drops
 * entries whose file fails to load. RGCharListEdit keeps the list it shows in list_ and turns
 * button commands and messages into edits of that list. It marks the page edited through its owner
 * and refreshes the grid after each change. It also becomes the campaign window's handler for
 * deleting character lists.
 */
#include "chargen/ui/char_list_edit.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "campaign/ui/campaign_window.h"
#include "campaign/ui/selected_item_label.h"
#include "character/character.h"
#include "chargen/character_lists.h"
#include "chargen/ui/character_wizard.h"
#include "chargen/list_generators.h"
#include "controls/buttons.h"
#include "controls/command_menu.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "platform/case_fold.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/program_folders.h"
#include "shell/mdi_client.h"
#include "shell/vellumar_app.h"
#include "shell/window_messages.h"

namespace {

// Column positions; Refresh writes each row's cells by these same indices.
enum CharListColumn : int { kCharacterColumn, kLevelColumn, kRaceColumn, kClassesColumn, kHitPointsColumn };

constexpr const char* kCharListFileFilter =
    "Extensible Markup Language (*.XML)|*.XML|Character Files (Old) (*.CH5)|*.CH5|All Files (*.*)|*.*";

// The application's open-dialog folder, so that a choice here is remembered for the next dialog.
platform::FileDialogData CharListDialogData(const char* filter, const char* defaultExt) {
  // The dialog starts in the application's open-dialog folder; CmFile writes the chosen folder
  // back even when the dialog is cancelled.
  platform::FileDialogData data;
  data.filter = filter;
  data.defaultExt = defaultExt;
  if (RGVellumar* app = GetVellumarApp()) data.folder = app->OpenDialogData().folder;
  return data;
}

void RememberCharListDialogFolder(const platform::FileDialogData& data) {
  if (RGVellumar* app = GetVellumarApp()) app->OpenDialogData().folder = data.folder;
}

// A list of texts as the pick list takes it.
std::vector<std::string> CharListPickItems(const RGStrings& strings) {
  std::vector<std::string> items;
  // Copies the texts by position; an empty RGStrings gives an empty list.
  for (int i = 0; i < strings.Count(); ++i) items.push_back(strings[static_cast<std::size_t>(i)]);
  return items;
}

}  // namespace

// ---- The grid ----

RGCharListGrid::RGCharListGrid(QWidget* parent, int id, int x, int y, int w, int h)
    : controls::RGGridControl(parent, id, x, y, w, h) {
  // The context menu's edit command targets the parent, which binds it to CmEditCharacter.
  controls::AppendCommand(PopupMenu(), kEditCharacterCommand, "Edit selected character", parent);
}

void RGCharListGrid::SetupWindow() {
  auto* list = List();
  list->SetExtendedStyle(controls::LVS_EX_FULLROWSELECT | controls::LVS_EX_GRIDLINES);
  list->InsertColumn(kCharacterColumn, "Character", 75);
  list->InsertColumn(kLevelColumn, "Level", 50);
  list->InsertColumn(kRaceColumn, "Race", 75);
  list->InsertColumn(kClassesColumn, "Classes", 150);
  list->InsertColumn(kHitPointsColumn, "HP", 50);
  SetTooltip("Character Collection");
}

// Maps a grid row back to the list entry it was added with; -1 when no list is set.
int RGCharListGrid::RowToIndex(int row) { return list_ ? RecordOfRow(row, list_->Count()) : -1; }

void RGCharListGrid::Refresh() {
  Create();
  List()->DeleteAllItems();
  if (!list_) return;
  for (int i = 0; i < list_->Count(); ++i) {
    RGCharListItem& entry = list_->entries[static_cast<std::size_t>(i)];
    // An entry whose file does not load is flagged missing and gets no row; a loaded one is read
    // from the list's working character.
    if (list_->LoadEntry(i) != 1) {
      entry.missing = 1;
      continue;
    }
    character& who = list_->WorkingCharacter();
    // The row is tagged with the entry index i, which RowToIndex reads back.
    const int row = List()->AddRow(entry.name, i);
    // The level is racial hit dice plus class levels; e.g. 2 hit dice and 3 class levels show 5.
    List()->SetCellText(kLevelColumn, row, std::to_string(who.GetRaceHitDice() + who.ClassLevelCount()));
    List()->SetCellText(kRaceColumn, row, who.GetRace().Name.empty() ? std::string("None") : who.GetRace().Name);
    std::string classes;
    who.GetClassLevelText(classes, false);
    List()->SetCellText(kClassesColumn, row, classes);
    List()->SetCellText(kHitPointsColumn, row, std::to_string(who.HitPoints));
  }
  // Entries whose files have gone leave the list; the rows carry indices, so refill.
  bool removed = false;
  // Removal runs from the back, so the indices still to be checked stay valid.
  for (int i = list_->Count() - 1; i >= 0; --i) {
    if (list_->entries[static_cast<std::size_t>(i)].missing) {
      list_->RemoveEntry(i);
      removed = true;
    }
  }
  // The refill reloads every entry and recurses again only if some file fails on that pass.
  if (removed) Refresh();
}

void RGCharListGrid::EvRButtonDown(const QPoint& point) { ShowPopupMenu(mapToGlobal(point)); }

// ---- The page ----

RGCharListEdit::RGCharListEdit(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Character Lists"), 160, 0, 900, 300),
      nameEdit_(new controls::RGDataEdit(this, kNameId, QStringLiteral("Name"), QString(), 75, 5, 180, 20,
                                         kNameLimit)),
      grid_(new RGCharListGrid(this, kGridId, 5, 75, 200, 200)),
      setPathButton_(new controls::RGTextureButton(this, kSetPathId, QStringLiteral("Set Path"), 250, 55, 65, 29)),
      newButton_(new controls::RGTextureButton(this, kNewId, QStringLiteral("New"), 250, 85, 65, 29)),
      wizardButton_(new controls::RGTextureButton(this, kWizardId, QStringLiteral("Wizard"), 250, 115, 65, 29)),
      fileButton_(new controls::RGTextureButton(this, kFileId, QStringLiteral("File"), 250, 145, 65, 29)),
      removeButton_(new controls::RGTextureButton(this, kRemoveId, QStringLiteral("Remove"), 250, 205, 65, 29)),
      generateButton_(
          new controls::RGTextureButton(this, kGenerateId, QStringLiteral("Generate"), 250, 235, 65, 29)) {
  auto& r = Responses();
  r.OnMessage(controls::RGM_EDITCHANGED,
              [this](controls::WPARAM w, controls::LPARAM) { return EvEditChanged(static_cast<int>(w)); });
  // The saved-character notice answers 1 whether or not the page is shown.
  r.OnMessage(RGM_CHARACTERSAVED, [this](controls::WPARAM, controls::LPARAM) {
    OnCharacterSaved();
    return controls::LRESULT{1};
  });
  r.OnCommand(kSetPathId, [this] { CmSetPath(); });
  r.OnCommand(kNewId, [this] { CmNew(); });
  r.OnCommand(kWizardId, [this] { CmWizard(); });
  r.OnCommand(kFileId, [this] { CmFile(); });
  r.OnCommand(kRemoveId, [this] { CmRemove(); });
  r.OnCommand(kGenerateId, [this] { CmGenerate(); });
  r.OnCommand(RGCharListGrid::kEditCharacterCommand, [this] { CmEditCharacter(); });

  AddTooltip(grid_, QStringLiteral("List of characters."));
  AddTabStop(nameEdit_);
  AddTabStopWithTip(setPathButton_, QStringLiteral("Change the path to save characters in this list. ($p = local path)"));
  AddTabStopWithTip(newButton_, QStringLiteral("Add a new character to the list."));
  AddTabStopWithTip(wizardButton_, QStringLiteral("Add a new character to the list, using the character wizard."));
  AddTabStopWithTip(generateButton_, QStringLiteral("Add characters to the list, using List Gen Rules."));
  AddTabStopWithTip(fileButton_, QStringLiteral("Add a new character to the list from file."));
  AddTabStopWithTip(removeButton_, QStringLiteral("Remove selected character."));
  AddTreeTabStop();

  // The campaign window's delete-list command is bound to this page only when a campaign window is
  // found for the parent.
  if (TCampaignMDIChild* window = CampaignWindowOf(parent))
    window->Editor().Commands.deleteCharacterList = [this](RGTreeItem* item) { DeleteList(item); };
}

void RGCharListEdit::SetList(RGCharList* list) {
  list_ = list;
  if (!list) return;
  nameEdit_->SetText(QString::fromStdString(list->name), false);
  Refresh();
}

void RGCharListEdit::Refresh() {
  if (!list_) return;
  // The grid is handed the list again each time and then rebuilt from the files.
  grid_->SetList(list_);
  grid_->Refresh();
  update();
}

void RGCharListEdit::Edited() {
  // Marks the owning editor changed; nothing happens without an owner.
  if (Owner()) Owner()->PageEdited();
}

int RGCharListEdit::SelectedEntry() { return grid_->RowToIndex(grid_->List()->GetSelectedRow()); }

platform::qt::LRESULT RGCharListEdit::EvEditChanged(int controlId) {
  if (controlId != kNameId || !list_) return 0;
  // The name keeps only the first 127 UTF-16 units of the edit's text, and the selected tree item
  // is renamed to match.
  list_->name = nameEdit_->GetText().left(127).toStdString();
  RenameSelectedTreeItem(this, list_->name);
  return 0;
}

void RGCharListEdit::CmSetPath() {
  if (list_) {
    // The dialog starts in the characters folder, not the list's own; the chosen folder replaces
    // list_->folder as given.
    platform::FileDialogData data;
    data.filter = "*.XML";
    data.folder = GetCharactersFolder();
    std::string folder;
    if (platform::Ui().ChooseFolder(data, folder)) {
      list_->folder = folder;
      Edited();
      update();
    }
  }
  // The button is released and redrawn even without a list or after a cancel.
  setPathButton_->setDown(false);
  setPathButton_->update();
}

void RGCharListEdit::CmNew() {
  if (!list_ || !gConfigData) return;
  TConfigData& config = *gConfigData;
  // A default character gets default hair and eyes, the race "Human" when the configuration has
  // it, and one level of the first class when any class exists.
  auto who = std::make_unique<character>("New Character");
  who->SetDefaultHair();
  who->SetDefaultEyes();
  if (const race_data* human = config.RaceByName("Human")) who->Race = *human;
  if (config.ClassCount() > 0) {
    who->CurrentClass = 0;
    // The level is added before ClassLevels[0] is written, so that element exists.
    who->AddLevel(0);
    who->ClassLevels[0].ClassIndex = 0;
  }
  // Age is rolled from the race set above, for the character's age category.
  who->Age = who->Race.RollStartingAge(who->GetAgeCategory());
  who->RollHeightAndWeight(false);
  if (config.ClassCount() > 0) who->AddClassFreeFeats(0);
  who->Money = 0;
  who->UpdateStartingMoney();
  // The page is marked edited only when the list accepts the character; the grid refreshes either
  // way.
  if (list_->AddCharacter(std::move(who))) Edited();
  Refresh();
}

void RGCharListEdit::CmWizard() {
  if (!list_) return;
  auto who = std::make_unique<character>("New Character");
  // A cancelled wizard drops the character; any other result adds it.
  if (RunCharacterWizard(this, *who, QStringLiteral("Character Wizard")) == platform::IDCANCEL) return;
  if (list_->AddCharacter(std::move(who))) Edited();
  Refresh();
}

void RGCharListEdit::CmFile() {
  if (!list_) return;
  platform::FileDialogData data = CharListDialogData(kCharListFileFilter, "XML");
  const bool chosen = platform::Ui().OpenFileDialog(data);
  RememberCharListDialogFolder(data);
  // Even a cancelled dialog has updated the remembered folder above.
  if (!chosen) return;
  auto who = std::make_unique<character>("New Character");
  // The character is loaded only to take its name; a file that does not load adds nothing.
  if (LoadListCharacter(data.fileName, who.get()) != 1) return;
  RGCharListItem entry;
  entry.path = data.fileName;
  entry.name = who->Name;
  // The entry points back to the list that owns it.
  entry.list = list_;
  // The file is only read: it is written when the user saves the character.
  list_->AppendEntry(std::move(entry));
  Edited();
  Refresh();
}

void RGCharListEdit::CmRemove() {
  if (!list_) return;
  const int index = SelectedEntry();
  if (index < 0) return;
  const RGCharListItem& entry = list_->entries[static_cast<std::size_t>(index)];
  // The path is taken before the entry is removed, since entry refers into the list's storage.
  const std::filesystem::path file = entry.FilePath();
  // The file goes only when the user says so: Enter keeps it.
  const int answer = platform::Ui().MessageBox(
      "Delete the character file of \"" + entry.name + "\" as well?\r\n\r\n" + file.string(), "File Delete",
      platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2);
  // Yes deletes the file and then removes the entry, No removes only the entry, and Cancel does
  // neither.
  if (answer == platform::IDCANCEL) return;
  if (answer == platform::IDYES) {
    std::error_code ec;
    // A failed delete is ignored through the error code, and the entry is removed regardless.
    std::filesystem::remove(file, ec);
  }
  list_->RemoveEntry(index);
  Edited();
  Refresh();
}

void RGCharListEdit::CmGenerate() {
  // Nothing happens without a list, a configuration or any list generators.
  if (!list_ || !gConfigData || gConfigData->ListGens.Empty()) return;
  TConfigData& config = *gConfigData;
  const std::vector<std::string> categories = CharListPickItems(config.ListGenCategories);
  const int category = platform::Ui().InputBox(1003, categories, "List Generation Categories",
                                                "Select one of the following:", true);
  // InputBox answers 10 plus the picked position; anything below 10 or past the end means no
  // choice, e.g. 12 picks the third category.
  if (category < 10 || category - 10 >= static_cast<int>(categories.size())) return;
  const std::string& chosen = categories[static_cast<std::size_t>(category - 10)];
  std::vector<std::string> names;
  // Only generators whose category equals the chosen one, compared without case, are offered.
  for (const RGListGen& gen : config.ListGens)
    if (gen.HasCategory() && platform::EqualsNoCase(gen.category, chosen)) names.push_back(gen.name);
  const int picked =
      platform::Ui().InputBox(1003, names, "List Generation Table", "Select one of the following:", true);
  if (picked < 10 || picked - 10 >= static_cast<int>(names.size())) return;
  // When the chosen name yields no generator, nothing is generated, but the grid still refreshes.
  if (RGListGen* gen = config.ListGens.At(config.ListGens.FindByName(names[static_cast<std::size_t>(picked - 10)]))) {
    const int before = list_->Count();
    gen->Generate(*list_);
    // The page is marked edited only when the generator changed the number of entries.
    if (list_->Count() != before) Edited();
  }
  Refresh();
}

void RGCharListEdit::CmEditCharacter() {
  if (!list_) return;
  const int index = SelectedEntry();
  // The entry's file must load; the working character then goes to a new character window together
  // with the entry's path.
  if (index < 0 || list_->LoadEntry(index) != 1) return;
  RGVellumar* app = GetVellumarApp();
  if (!app || !app->Client()) return;
  const std::string path = list_->entries[static_cast<std::size_t>(index)].FilePath().string();
  app->Client()->OpenCharacter(list_->TakeWorkingCharacter(), path);
}

void RGCharListEdit::DeleteList(RGTreeItem* listItem) {
  auto* doomed = static_cast<RGCharList*>(RGEditorTree::GetNodeObject(listItem));
  TCampaignMDIChild* window = CampaignWindowOf(this);
  // This needs a tree item bound to a list that belongs to a collection, and a campaign window.
  if (!doomed || !doomed->collection || !window) return;
  if (platform::Ui().MessageBox("Are you sure you want to delete this list?", "Delete character list?",
                                platform::MB_YESNO | platform::MB_ICONERROR) != platform::IDYES)
    return;
  RGCharListCollection* collection = doomed->collection;
  // The parent is kept before removal, because the tree is refilled under it and then selected.
  RGTreeItem* parent = listItem->Parent();
  // The page lets go first: the lists move in their collection.
  list_ = nullptr;
  grid_->SetList(nullptr);
  grid_->List()->DeleteAllItems();
  // The tree node's index is taken as the list's position in its collection.
  collection->RemoveList(RGEditorTree::GetNodeIndex(listItem));
  Edited();
  RGCampaignTree& tree = window->Editor().Tree;
  // The list nodes are rebuilt because every node after the removed one now stands for a different
  // position.
  tree.FillCharacterLists(parent, collection);
  tree.Tree.Select(parent);
}

void RGCharListEdit::OnCharacterSaved() {
  // A hidden page shows no list: the one it showed last may be gone.
  if (!list_ || !Shown()) return;
  // Only the names shown follow the saved files: every file stays as its
  // character's window or the user left it.
  for (int i = 0; i < list_->Count(); ++i) {
    // An entry that fails to load keeps its old name here; the Refresh below drops it.
    if (list_->LoadEntry(i) != 1) continue;
    list_->entries[static_cast<std::size_t>(i)].name = list_->WorkingCharacter().Name;
  }
  Refresh();
}

void RGCharListEdit::paintEvent(QPaintEvent* event) {
  controls::RGCampaignControl::paintEvent(event);
  QPainter painter(this);
  DrawLabel(painter, 5, 10, QStringLiteral("Name"));
  // The folder text starts at x 100 and stops 5 pixels before the Set Path button, at least 1
  // wide; e.g. a button at x 720 leaves 615.
  DrawLabel(painter, 5, 35, QStringLiteral("Path"));
  // A long folder is shortened in its middle rather than run under the Set Path button.
  if (list_)
    DrawSmallLabel(painter, 100, 35, QString::fromStdString(list_->folder), std::max(1, setPathButton_->x() - 105));
}

void RGCharListEdit::resizeEvent(QResizeEvent* event) {
  controls::RGCampaignControl::resizeEvent(event);
  const int w = width();
  const int h = height();
  // The grid fills the width and the height less 120 each, and the buttons keep their distance
  // from the right edge; e.g. width 900 puts the button column at 800 and Set Path at 720.
  grid_->setGeometry(5, 75, w - 120, h - 120);
  setPathButton_->setGeometry(w - 180, 40, 65, 29);
  newButton_->setGeometry(w - 100, 55, 65, 29);
  wizardButton_->setGeometry(w - 100, 85, 65, 29);
  generateButton_->setGeometry(w - 100, 115, 65, 29);
  fileButton_->setGeometry(w - 100, 145, 65, 29);
  removeButton_->setGeometry(w - 100, 205, 65, 29);
  nameEdit_->setGeometry(5, 5, w - 20, 25);
  update();
}
