/*
 * Builds a demonstration page of the list controls: an editable treasure grid, a check list, a
 * skill tree and an items tree filled from sample rule records, the four drag lists in partner
 * pairs, the editor pages' features list and an empty base grid. The skill and items lists read
 * the global configuration, so the page points it at a local sample only while they fill and
 * restores it afterwards. The drag lists take ids that match each other's drop targets, so entries
 * drag between the two feat lists and between the two spell lists.
 */
#include "controls/gallery_lists.h"

#include <QLabel>
#include <QWidget>

#include "controls/check_list.h"
#include "controls/drag_lists.h"
#include "controls/grid_control.h"
#include "controls/items_tree.h"
#include "controls/list_editors.h"
#include "controls/list_pictures.h"
#include "platform/qt/response_table.h"
#include "rules/config_data.h"
#include "rules/object_data.h"
#include "rules/skill.h"

namespace {

using namespace controls;

// A treasure table: a sorted drop-down kind, a signed modifier and a free note.
class SampleTreasureGrid : public RGGridControl {
 public:
  using RGGridControl::RGGridControl;

  void SetupWindow() override {
    // Full-row selection and grid lines go on before the four columns are added with their pixel
    // widths.
    List()->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    List()->InsertColumn(0, "Item", 120);
    List()->InsertColumn(1, "Kind", 80);
    List()->InsertColumn(2, "Modifier", 70);
    List()->InsertColumn(3, "Note", 140);
    struct Row {
      const char* item;
      const char* kind;
      int modifier;
      const char* note;
    };
    // The Greataxe's -20 sits exactly at the spinner's lower bound.
    const Row rows[] = {{"Longsword", "Weapon", -4, "cursed"},      {"Chain shirt", "Armor", 1, ""},
                        {"Potion of healing", "Potion", 0, "2 doses"}, {"Greataxe", "Weapon", -20, "broken"},
                        {"Ring of protection", "Ring", 2, ""}};
    for (const Row& r : rows) {
      // Each row's first cell is the item name; the other cells are written by column, then row.
      int row = List()->AddRow(r.item);
      List()->SetCellText(1, row, r.kind);
      List()->SetCellText(2, row, std::to_string(r.modifier));
      List()->SetCellText(3, row, r.note);
    }
    List()->SelectRow(0);
    SetTooltip("Click a selected row's cell to edit it");
  }
  // Column 0 has no editor, so the item names cannot be changed in place.
  int GetCellEditor(int, int column) override {
    switch (column) {
      case 1:
        return kSortedComboEditor;
      case 2:
        return kSpinEditor;
      case 3:
        return kTextEditor;
      default:
        return kNoEditor;
    }
  }
  void FillCellCombo(RGListCombo& combo, int row, int column) override {
    combo.ClearList();
    for (const char* kind : {"Weapon", "Armor", "Potion", "Ring", "Wand"}) combo.AddString(kind);
    // The combo lists the five kinds and selects the one the cell currently shows.
    combo.SelectString(List()->GetCellText(row, column));
  }
  void InitCellSpinner(RGListSpinner& spinner, int row, int column) override {
    spinner.SetRange(-20, 20);
    // atoi reads the cell's number: "-4" gives -4, while an empty or non-numeric cell gives 0,
    // which then starts the spinner.
    spinner.SetValue(std::atoi(List()->GetCellText(row, column).c_str()));
  }
  void EvEndLabelEdit(const NMLVDISPINFO& info) override {
    if (!info.item.pszText) return;  // a cancelled number keeps the cell
    // The edited text is stored in the column and row the editor reported.
    List()->SetCellText(info.item.iSubItem, info.item.iItem, info.item.pszText);
  }
};

// The drag lists route commands and ask enablers of their parent widget, which is this page; it
// registers no handlers of its own.
class ListsGalleryPage : public QWidget, public platform::qt::CommandTarget {
 public:
  explicit ListsGalleryPage(QWidget* parent) : QWidget(parent) {}
};

void Caption(QWidget* page, const char* text, int x, int y) {
  auto* label = new QLabel(QString::fromUtf8(text), page);
  label->move(x, y);
  // adjustSize fits the label to its text, since only its position is set.
  label->adjustSize();
}

// The sample rule records the skill list and the items tree are filled from.
void FillSampleConfiguration(TConfigData& config) {
  // Each object below names one of these categories.
  for (const char* c : {"Simple Melee Weapons", "Martial Ranged Weapons", "Light Armor", "Shields", "Gems"})
    config.ObjectCategories.Add(c);
  const std::pair<const char*, const char*> objects[] = {
      {"Club", "Simple Melee Weapons"}, {"Dagger", "Simple Melee Weapons"}, {"Longbow", "Martial Ranged Weapons"},
      {"Leather armor", "Light Armor"}, {"Buckler", "Shields"},            {"Ruby", "Gems"}};
  for (const auto& [name, category] : objects) {
    Obj_Data object(name);
    object.Category = category;
    config.Objects.push_back(object);
  }
  // Alchemy names Craft as its parent, Arcana and History name Knowledge, and the rest name None.
  const std::pair<const char*, const char*> skills[] = {
      {"Climb", "None"},   {"Craft", "None"},       {"Alchemy", "Craft"}, {"Knowledge", "None"},
      {"Arcana", "Knowledge"}, {"History", "Knowledge"}, {"Spot", "None"},     {"Use Magic Device", "None"}};
  for (const auto& [name, parent] : skills) {
    RGSkillClass skill(name);
    skill.Parent = parent;
    config.Skills.push_back(skill);
  }
}

}  // namespace

QWidget* MakeListControlsGalleryPage(QWidget* parent) {
  auto* page = new ListsGalleryPage(parent);
  page->resize(1000, 540);
  page->setAutoFillBackground(true);

  Caption(page, "Grid with in-place editors", 10, 8);
  auto* grid = new SampleTreasureGrid(page, 300, 10, 28, 430, 150);
  grid->Create();

  Caption(page, "Check list", 450, 8);
  auto* checks = new RGCheckList(page, 1200, 450, 28, 150, 150);
  const std::pair<const char*, int> languages[] = {{"Common", kTicked},  {"Draconic", kUnticked},
                                                   {"Dwarven", kTicked}, {"Elven", kUnticked},
                                                   {"Giant", kTickedToo}, {"Sylvan", kUnticked}};
  // Each entry's data is its position plus one, 1 to 6.
  for (std::size_t i = 0; i < std::size(languages); ++i)
    checks->AddItem(languages[i].first, languages[i].second, nullptr, static_cast<std::uint32_t>(i + 1));

  Caption(page, "Skill list", 610, 8);
  auto* skills = new RGSkillList(page, 1201, 610, 28, 200, 230);

  Caption(page, "Purchasable items", 820, 8);
  auto* items = new RGItemsList(page, 226, 820, 28, 170, 230);
  items->SetImageList(ItemCategoryPictures());

  {
    // The lists keep only texts and indexes, so the sample records can go afterwards.
    TConfigData sample;
    FillSampleConfiguration(sample);
    // The global pointer is saved and restored around the fills, so the sample, which ends with
    // this block, is never left as the configuration.
    TConfigData* saved = gConfigData;
    gConfigData = &sample;
    SkillStanding standing;
    // classKind gives 0 for index 7, 2 for multiples of 3 (0, 3, 6) and 1 for the rest; ranks are
    // 2.5, 3.0 and 4.0 at indexes 2, 4 and 6, and index 2 also has 1 racial rank.
    standing.classKind = [](int i) { return i == 7 ? 0 : (i % 3 == 0 ? 2 : 1); };
    standing.ranks = [](int i) { return i == 2 ? 2.5 : i == 4 ? 3.0 : i == 6 ? 4.0 : 0.0; };
    standing.racialRanks = [](int i) { return i == 2 ? 1 : 0; };
    skills->Fill(standing, false);
    items->Fill(nullptr, true);
    gConfigData = saved;
  }
  // Expanding after the fill shows every child row at once.
  skills->expandAll();
  items->expandAll();

  Caption(page, "Feats available", 10, 190);
  // 288 and 289 are each other's drop targets, so feats drag between these two lists; 296 and 291
  // pair the spell lists the same way.
  auto* feats = new TListFeats(page, 288, 10, 210, 140, 130);
  feats->addItems({"Alertness", "Dodge", "Power Attack", "Weapon Focus (Longsword)"});
  Caption(page, "Feats taken", 160, 190);
  auto* charFeats = new RGListCharFeats(page, 289, 160, 210, 140, 130);
  charFeats->addItems({"Toughness", "Improved Initiative"});
  // The first taken feat starts selected, so Delete on this list has an entry to act on at once.
  charFeats->setCurrentRow(0);

  Caption(page, "Spells known", 310, 190);
  auto* spells = new RGListSpells(page, 296, 310, 210, 140, 130);
  spells->addItems({"Mage Armor", "Magic Missile", "Shield", "Sleep"});
  Caption(page, "Spells chosen", 460, 190);
  auto* charSpells = new RGListCharSpells(page, 291, 460, 210, 140, 130);
  charSpells->addItems({"Detect Magic", "Light"});

  Caption(page, "Class features (editor pages)", 10, 350);
  // 934 is no other list's partner, and the features list drags nothing anyway.
  auto* features = new RGListClassFeatures(page, 934, 10, 370, 290, 110);
  features->addItems({"Bardic Music", "Bardic Knowledge", "Countersong", "Inspire Courage +1", "Fascinate"});

  Caption(page, "Base grid", 310, 350);
  // The base grid is created with no subclass, showing the class as it is.
  auto* base = new RGGridControl(page, 301, 310, 370, 290, 150);
  base->Create();
  return page;
}
