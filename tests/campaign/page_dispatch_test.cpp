/*
 * Tests how SelectPageFor turns a tree item into a PageSelection: an outcome (ShowPage, HidePages
 * or KeepPage), a page name, a binder name, the order of the hide, bind and show steps, the
 * arguments built from the item, a tabNext flag and an error text. A table-driven test checks each
 * listed item kind against its page, binder, step order and argument form. The remaining tests
 * cover folders and null items, room items that take their parents' indexes, configuration lists
 * and the campaign argument, notes reached through their parent, class point methods made on first
 * selection, chart references, expansion images, and the tree's selection record and Find
 * commands. Items come from InsertTreeNode, whose last argument is the index the item carries.
 */
#include "campaign/page_dispatch.h"

#include <gtest/gtest.h>

#include "tests/campaign/tree_fixture.h"

namespace {

// One-letter names for the three steps keep each row of the case table short enough to read as one
// line.
constexpr auto H = PageStep::Hide;
constexpr auto B = PageStep::Bind;
constexpr auto S = PageStep::Show;

// One expected selection: the kind of the item, the page and binder it must name, the order of the
// three steps, and a form from which Expected builds the argument list.
struct DispatchCase {
  int kind;
  const char* page;
  const char* binder;
  std::array<PageStep, 3> order;
  // The arguments made from the item: "o" object, "i" index, "0"/"1" those numbers.
  const char* args;
};

class PageDispatchTest : public TreeTest, public ::testing::WithParamInterface<DispatchCase> {
 protected:
  // Builds the expected arguments from a form, one argument per letter in order: "io" gives
  // Number(3) then Object(&object), and "" gives an empty list. Any other character adds nothing.
  // The 3 is the index that the test gives to InsertTreeNode.
  std::vector<PageArg> Expected(const char* form) {
    std::vector<PageArg> out;
    for (const char* c = form; *c; ++c) {
      if (*c == 'o') out.push_back(PageArg::Object(&object));
      if (*c == 'i') out.push_back(PageArg::Number(3));
      if (*c == '0') out.push_back(PageArg::Number(0));
      if (*c == '1') out.push_back(PageArg::Number(1));
    }
    return out;
  }
  // Only the address matters: it is the object given to the item and the one an "o" argument must
  // point at.
  int object = 0;
};

TEST_P(PageDispatchTest, KindSelectsPageBinderAndOrder) {
  const DispatchCase& c = GetParam();
  RGEditorTree tree;
  // A root item with no parent, so kinds whose arguments come from parents are not in the table.
  RGTreeItem* item = tree.InsertTreeNode(nullptr, &object, c.kind, "Item", 0, 0, 3);
  // No campaign in the context, so no row can expect a campaign argument.
  const PageSelection selection = SelectPageFor(item, PageContext{config, nullptr, nullptr});
  EXPECT_EQ(selection.outcome, PageSelection::ShowPage);
  EXPECT_EQ(selection.page, c.page);
  EXPECT_EQ(selection.binder, c.binder);
  EXPECT_EQ(selection.order, c.order);
  EXPECT_EQ(selection.args, Expected(c.args));
  // Only demographic tables and communities ask for tabNext; every other kind in the table must
  // leave it false.
  EXPECT_EQ(selection.tabNext, c.kind == NK_DEMOGRAPHIC_TABLE || c.kind == NK_COMMUNITY);
  EXPECT_TRUE(selection.error.empty());
}

// Dungeons and encounter groups share DungeonPage and differ only by the leading number 0 or 1;
// spells per day and spells known share DailySpellPage with a trailing 0 or 1. Encounter pages
// bind before hiding, and creatures and creature types take no arguments at all.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PageDispatchTest,
    ::testing::Values(
        DispatchCase{NK_CAMPAIGN, "CampaignEdit", "RGCampaignEdit::SetCampaign", {H, B, S}, "o"},
        DispatchCase{NK_DUNGEON, "DungeonPage", "RGDungeonPage::SetItem", {H, S, B}, "0o"},
        DispatchCase{NK_ENCOUNTER_GROUP, "DungeonPage", "RGDungeonPage::SetItem", {H, S, B}, "1o"},
        DispatchCase{NK_TRAP, "RoomTrapsPage", "RGDungeonTrapsPage::SetTrap", {H, B, S}, "o"},
        DispatchCase{NK_ADVENTURE_ENCOUNTER, "RoomEncountersPage", "RGDungeonEncountersPage::SetEncounter", {B, H, S},
                     "o"},
        DispatchCase{NK_ROOM_ENCOUNTER, "RoomEncountersPage", "RGDungeonEncountersPage::SetEncounter", {B, H, S}, "o"},
        DispatchCase{NK_TREASURE, "RoomTreasurePage", "RGDungeonTreasurePage::SetTreasure", {H, B, S}, "o"},
        DispatchCase{NK_CHARACTER_LIST, "CharListEdit", "RGCharListEdit::SetList", {H, B, S}, "o"},
        DispatchCase{NK_DEMOGRAPHIC_TABLE, "DemographicsEdit", "RGDemographicsEdit::SetItem", {H, B, S}, "o"},
        DispatchCase{NK_COMMUNITY, "PopulationEdit", "RGPopulationEdit::SetItem", {H, B, S}, "o"},
        DispatchCase{NK_ENCOUNTER_TABLE, "EncounterTablePage", "RGEncounterTablePage::SetTable", {H, S, B}, "io"},
        DispatchCase{NK_ENCOUNTER_ENTRY, "EncounterPage", "RGEncounterPage::SetEncounter", {H, B, S}, "oi"},
        DispatchCase{NK_MONSTER, "MonsterTablePage", "RGMonsterTablePage::SetMonster", {H, B, S}, "o"},
        DispatchCase{NK_CREATURES, "CreaturePage", "RGCreaturePage::SetCurrentCreature", {H, S, B}, ""},
        DispatchCase{NK_CREATURE_TYPES, "CreatureTypePage", "RGCreatureTypePage::Refresh", {H, B, S}, ""},
        DispatchCase{NK_SKILL, "SkillEditPage", "RGSkillEditPage::SetSkill", {H, S, B}, "i"},
        DispatchCase{NK_FEAT, "FeatEdit", "RGFeatEdit::SetItem", {H, B, S}, "i"},
        DispatchCase{NK_PROFESSION, "ProfessionPage", "RGProfessionPage::SetItem", {H, B, S}, "o"},
        DispatchCase{NK_REQUIREMENTS, "ReqPage", "RGReqPage::SetItem", {H, B, S}, "o"},
        DispatchCase{NK_OBJECT, "GearEdit", "RGGearEdit::SetObject", {H, B, S}, "o"},
        DispatchCase{NK_DOMAIN, "DomainEdit", "RGDomainEdit::SetDomain", {H, B, S}, "o"},
        DispatchCase{NK_DEITY, "DeityEdit", "RGDeityEdit::SetDeity", {H, B, S}, "o"},
        DispatchCase{NK_AFFECTS, "AffectsEdit", "RGAffectsEdit::SetAffects", {H, B, S}, "o"},
        DispatchCase{NK_STRING_LIST, "StringListEdit", "RGStringListEdit::SetList", {H, B, S}, "o"},
        DispatchCase{NK_SYNERGIES, "SkillSynergies", "RGSkillSynergies::SetList", {H, B, S}, "o"},
        DispatchCase{NK_CUSTOM_POINTS, "CustomPointEdit", "RGCustomPointEdit::SetItem", {H, B, S}, "o"},
        DispatchCase{NK_POINT_METHODS, "MethodEdit", "RGMethodEdit::SetMethods", {H, B, S}, "o"},
        DispatchCase{NK_CLASS, "ClassEditMain", "RGClassEditMain::SetClass", {H, S, B}, "i"},
        DispatchCase{NK_CLASS_SKILLS, "ClassEditSkills", "RGClassEditSkills::SetClass", {H, S, B}, "i"},
        DispatchCase{NK_CLASS_FEATS, "ClassEditFeats", "RGClassEditFeats::SetClass", {H, S, B}, "i"},
        DispatchCase{NK_BONUS_FEAT_SELECTION, "ClassEditBonusFeats", "RGClassEditBonusFeats::SetClass", {H, S, B},
                     "i"},
        DispatchCase{NK_CLASS_WEAPONS, "ClassEditWeapons", "RGClassEditWeapons::SetClass", {H, S, B}, "i"},
        DispatchCase{NK_SPELL_LIST, "ClassEditSpells", "RGClassEditSpells::SetSpells", {H, S, B}, "o"},
        DispatchCase{NK_FEATURES, "ClassEditFeatures", "RGClassEditFeatures::SetFeatures", {H, S, B}, "o"},
        DispatchCase{NK_SPELLS_PER_DAY, "DailySpellPage", "RGDailySpellPage::SetClass", {H, B, S}, "o0"},
        DispatchCase{NK_SPELLS_KNOWN, "DailySpellPage", "RGDailySpellPage::SetClass", {H, B, S}, "o1"},
        DispatchCase{NK_LEVEL_PROGRESS, "ProgressPage", "RGProgressPage::SetClass", {H, B, S}, "o"},
        DispatchCase{NK_MAGIC_SPECIAL, "MagicSpecialEdit", "RGMagicSpecialEdit::SetItem", {H, B, S}, "oi"},
        DispatchCase{NK_MATERIAL, "MaterialEdit", "RGMaterialEdit::SetMaterial", {H, B, S}, "o"},
        DispatchCase{NK_TABLE_GROUP, "TableGroupPage", "RGTableGroupPage::SetGroup", {H, B, S}, "o"},
        DispatchCase{NK_TABLE, "TablePage", "RGTablePage::SetTable", {H, B, S}, "o"},
        DispatchCase{NK_CHART, "ChartPage", "RGChartPage::SetChart", {H, B, S}, "o"}));

using PageSelectionTest = TreeTest;

TEST_F(PageSelectionTest, RootsFoldersAndCategoryLabelsHideEveryPage) {
  RGEditorTree tree;
  const PageContext context{config, nullptr, nullptr};
  // Each kind here, given no object and index -1, must give HidePages rather than an empty
  // ShowPage; the streamed kind names the failing case.
  for (int kind : {2, 5, 6, 7, 10, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27, 33, 62, 72, 81, 83, 85}) {
    RGTreeItem* folder = tree.InsertTreeNode(nullptr, nullptr, kind, "Folder", 0, 0, -1);
    EXPECT_EQ(SelectPageFor(folder, context).outcome, PageSelection::HidePages) << kind;
  }
  // An NK_NONE item hides pages too, while a null item gives KeepPage, so the page already shown
  // stays as it is.
  RGTreeItem* category = tree.InsertTreeNode(nullptr, nullptr, NK_NONE, "General", 13, 14, -1);
  EXPECT_EQ(SelectPageFor(category, context).outcome, PageSelection::HidePages);
  EXPECT_EQ(SelectPageFor(nullptr, context).outcome, PageSelection::KeepPage);
}

// Room items bind numbers taken from the tree rather than the room object they carry.
TEST_F(PageSelectionTest, RoomItemsBindTheIndexesOfTheirParents) {
  RGEditorTree tree;
  int room = 0;
  RGTreeItem* dungeon = tree.InsertTreeNode(nullptr, nullptr, NK_DUNGEON, "Crypt", 0, 0, 4);
  RGTreeItem* roomItem = tree.InsertTreeNode(dungeon, &room, NK_ROOM, "Gate", 0, 0, 7);
  RGTreeItem* features = tree.InsertTreeNode(roomItem, &room, NK_ROOM_FEATURES, "Features", 0, 0, 7);
  const PageContext context{config, nullptr, nullptr};
  const PageSelection roomPage = SelectPageFor(roomItem, context);
  EXPECT_EQ(roomPage.binder, "RGDungeonRoomPage::SetRoom");
  // The 4 comes from the parent dungeon item and the 7 from the room's own index; the room page
  // also shows before it binds.
  EXPECT_EQ(roomPage.args, (std::vector<PageArg>{PageArg::Number(4), PageArg::Number(7)}));
  EXPECT_EQ(roomPage.order, (std::array<PageStep, 3>{H, S, B}));
  const PageSelection featuresPage = SelectPageFor(features, context);
  // The features item carries index 7 and sits under the room, so it yields the same pair.
  EXPECT_EQ(featuresPage.binder, "RGDungeonFeaturesPage::SetRoom");
  EXPECT_EQ(featuresPage.args, (std::vector<PageArg>{PageArg::Number(4), PageArg::Number(7)}));
}

TEST_F(PageSelectionTest, ConfigurationListsAndCampaignArguments) {
  FillCharacterConfiguration();
  int campaign = 0;
  RGEditorTree tree;
  // Here the context carries a campaign, which the weather page binds in place of the item's own
  // object, which is null.
  const PageContext context{config, &campaign, nullptr};
  int classLanguages = 0;
  // A language pick binds two objects: the item's own list and the configuration's Languages.
  RGTreeItem* languages = tree.InsertTreeNode(nullptr, &classLanguages, NK_LANGUAGE_PICK, "Languages", 22, 22, -1);
  EXPECT_EQ(SelectPageFor(languages, context).args,
            (std::vector<PageArg>{PageArg::Object(&classLanguages), PageArg::Object(&config->Languages)}));
  RGTreeItem* weather = tree.InsertTreeNode(nullptr, nullptr, NK_WEATHER, "Weather", 23, 23, -1);
  const PageSelection weatherPage = SelectPageFor(weather, context);
  EXPECT_EQ(weatherPage.page, "WeatherEdit");
  EXPECT_EQ(weatherPage.args, std::vector<PageArg>{PageArg::Object(&campaign)});
  RGTreeItem* currency = tree.InsertTreeNode(nullptr, nullptr, NK_CURRENCY, "Currency", 7, 7, -1);
  EXPECT_EQ(SelectPageFor(currency, context).args, std::vector<PageArg>{PageArg::Object(&config->Coins)});
  // Generators and races by position; past the list, nothing to bind.
  RGTreeItem* generator = tree.InsertTreeNode(nullptr, nullptr, NK_LIST_GENERATOR, "Guards", 12, 12, 1);
  // The item's index picks the entry: index 1 gives ListGens.At(1).
  EXPECT_EQ(SelectPageFor(generator, context).args, std::vector<PageArg>{PageArg::Object(config->ListGens.At(1))});
  RGTreeItem* lost = tree.InsertTreeNode(nullptr, nullptr, NK_LIST_GENERATOR, "Lost", 12, 12, 9);
  // The argument is still present, as a null object, rather than left out.
  EXPECT_EQ(SelectPageFor(lost, context).args, std::vector<PageArg>{PageArg::Object(nullptr)});
  RGTreeItem* race = tree.InsertTreeNode(nullptr, nullptr, NK_RACE_NAMES, "Names", 20, 20, 0);
  // Race names bind the race at the item's index, here Races[0].
  EXPECT_EQ(SelectPageFor(race, context).args, std::vector<PageArg>{PageArg::Object(&config->Races[0])});
  // A creature race without an open database binds nothing.
  RGTreeItem* creatureRace = tree.InsertTreeNode(nullptr, nullptr, NK_RACE, "Creature Race", 20, 20, -1);
  EXPECT_EQ(SelectPageFor(creatureRace, context).args, std::vector<PageArg>{PageArg::Object(nullptr)});
}

TEST_F(PageSelectionTest, NotesAreFoundThroughTheirParentItem) {
  RGDungeonNotes notes;
  notes.Notes.push_back(Note("Lore"));
  notes.Notes[0].ChildNotes().Notes.push_back(Note("Detail"));
  RGEditorTree tree;
  const PageContext context{config, nullptr, nullptr};
  RGTreeItem* group = tree.InsertTreeNode(nullptr, &notes, NK_NOTE_GROUP, "Notes", 25, 25, -1);
  // A note directly under a note group binds the note object it was given.
  RGTreeItem* lore = tree.InsertTreeNode(group, &notes[0], NK_NOTE, "Lore", 26, 26, 0);
  RGTreeItem* detail = tree.InsertTreeNode(lore, &notes[0].Children->Notes[0], NK_NOTE, "Detail", 26, 26, 0);
  EXPECT_EQ(SelectPageFor(lore, context).args, std::vector<PageArg>{PageArg::Object(&notes[0])});
  // Under a note, the parent note's sub-notes hold it.
  const PageSelection sub = SelectPageFor(detail, context);
  EXPECT_EQ(sub.page, "NoteEdit");
  EXPECT_EQ(sub.args, std::vector<PageArg>{PageArg::Object(&(*notes[0].Children)[0])});

  // The collection shrank after the tree was built: no page, no message.
  notes[0].Children->Clear();
  // Index 0 now lies past the end of the emptied collection.
  const PageSelection gone = SelectPageFor(detail, context);
  EXPECT_EQ(gone.outcome, PageSelection::HidePages);
  EXPECT_TRUE(gone.error.empty());

  // The parent note has no sub-note collection at all.
  notes[0].Children.reset();
  // With no Children at all, the error names the cause on a second line joined by \r\n.
  EXPECT_EQ(SelectPageFor(detail, context).error, "Unable to select note group.\r\nParent is a note");
  RGTreeItem* orphanGroup = tree.InsertTreeNode(nullptr, nullptr, NK_NOTE_GROUP, "Empty", 25, 25, -1);
  // The group item holds no notes collection, so the error has no second line.
  RGTreeItem* orphan = tree.InsertTreeNode(orphanGroup, &notes[0], NK_NOTE, "Orphan", 26, 26, 0);
  EXPECT_EQ(SelectPageFor(orphan, context).error, "Unable to select note group.");
  // A note item without a note shows nothing and says nothing.
  RGTreeItem* empty = tree.InsertTreeNode(group, nullptr, NK_NOTE, "Nothing", 26, 26, 0);
  const PageSelection none = SelectPageFor(empty, context);
  // An empty note item is not an error, so the user sees no message.
  EXPECT_EQ(none.outcome, PageSelection::HidePages);
  EXPECT_TRUE(none.error.empty());
}

TEST_F(PageSelectionTest, ClassPointMethodsAreMadeOnceFromTheConfiguration) {
  FillCharacterConfiguration();
  RGMethod method;
  method.Name = "Heroic";
  // The configuration's list is named "All" and is of race kind, so the class copy below is told
  // apart by its name and kind.
  config->PointMethods.Items.push_back(method);
  config->PointMethods.Name = "All";
  config->PointMethods.Kind = RGMethods::kRaceKind;
  RGCampaignTree tree(1, config);
  tree.BuildRoots();
  // The root's child 11 is checked by label before it is used, so a change in root order fails
  // here and not deeper in.
  RGTreeItem* classes = tree.Tree.Root()->Child(11);
  ASSERT_EQ(classes->Label(), "Classes");
  RGTreeItem* methods = classes->Child(0)->Child(11);
  ASSERT_EQ(methods->Label(), "Custom Point Methods");
  // Until first selected, the methods item holds no object.
  EXPECT_EQ(methods->Data()->object, nullptr);

  const PageContext context{config, nullptr, nullptr};
  // The first selection copies the configuration's methods into the first class, renames them
  // after the class and makes them class kind: one method, "Fighter", kClassKind.
  const PageSelection first = SelectPageFor(methods, context);
  class_data& fighter = config->Classes[0];
  EXPECT_EQ(first.page, "MethodEdit");
  EXPECT_EQ(first.args, std::vector<PageArg>{PageArg::Object(&fighter.PointMethods)});
  EXPECT_EQ(fighter.PointMethods.Name, "Fighter");
  EXPECT_EQ(fighter.PointMethods.Kind, RGMethods::kClassKind);
  ASSERT_EQ(fighter.PointMethods.Count(), 1);
  // The item now holds the class's copy, so a later selection finds its object already set.
  EXPECT_EQ(methods->Data()->object, &fighter.PointMethods);
  // The second selection binds the same copy without copying again.
  fighter.PointMethods.Items[0].Name = "Edited";
  // Had the selection copied again, the edit would have been overwritten by "Heroic".
  EXPECT_EQ(SelectPageFor(methods, context).args, first.args);
  EXPECT_EQ(fighter.PointMethods.Items[0].Name, "Edited");
}

TEST_F(PageSelectionTest, ChartReferenceBindsTheNamedChartOrShowsNoPage) {
  RGChart costs;
  costs.Name = "Costs";
  config->Charts.Items.push_back(costs);
  // The note names the chart in lower case and the chart is named "Costs", so the lookup must
  // match them despite the case.
  RGDungeonNote note = Note("Prices", "costs");
  RGEditorTree tree;
  RGTreeItem* reference = tree.InsertTreeNode(nullptr, &note, NK_CHART_REFERENCE, "costs", 26, 26, 0);
  const PageContext context{config, nullptr, nullptr};
  const PageSelection found = SelectPageFor(reference, context);
  EXPECT_EQ(found.page, "ChartPage");
  EXPECT_EQ(found.args, std::vector<PageArg>{PageArg::Object(&config->Charts[0])});
  // The chart is gone under that name: no page keeps showing a chart that may be gone.
  note.Chart = "Old Costs";
  EXPECT_EQ(SelectPageFor(reference, context).outcome, PageSelection::HidePages);
}

TEST_F(PageSelectionTest, ExpansionSwapsOnlyTheTwoImagePairs) {
  const struct {
    int image;
    bool expanded;
    int result;
  } cases[] = {{0, true, 1}, {1, false, 0}, {9, true, 10}, {10, false, 9},
               {1, true, -1}, {0, false, -1}, {13, true, -1}, {25, false, -1}};
  for (const auto& c : cases) EXPECT_EQ(ExpansionImage(c.image, c.expanded), c.result) << c.image;

  auto campaign = MakeCampaign();
  RGCampaignTree tree(0, config, campaign.get());
  tree.BuildRoots();
  // The root's first child is the campaign and its first child "Dungeons", whose images are an
  // expandable pair.
  RGTreeItem* dungeons = tree.Tree.Root()->Child(0)->Child(0);
  tree.Tree.Expand(dungeons, true);
  EXPECT_EQ(dungeons->Image(), 1);
  // Expanding sets the selected image along with the image.
  EXPECT_EQ(dungeons->SelectedImage(), 1);
  tree.Tree.Expand(dungeons, false);
  EXPECT_EQ(dungeons->Image(), 0);
}

TEST_F(PageSelectionTest, SelectionBindsPagesOnlyAfterSetUp) {
  auto campaign = MakeCampaign();
  RGCampaignTree tree(0, config, campaign.get());
  RecordedPages pages;
  // Attached before BuildRoots, the recorder sees every selection from the start.
  pages.Attach(tree);
  tree.BuildRoots();
  RGTreeItem* campaignItem = tree.Tree.Root()->Child(0);
  tree.Tree.Select(campaignItem);
  // Before SetUpDone, selecting records nothing and leaves CurrentItemData null.
  EXPECT_TRUE(pages.selections.empty());
  EXPECT_EQ(tree.CurrentItemData, nullptr);

  tree.SetUpDone = true;
  tree.Tree.Select(campaignItem->Child(0));  // "Dungeons": every page hidden
  ASSERT_EQ(pages.selections.size(), 1u);
  EXPECT_EQ(pages.selections[0].outcome, PageSelection::HidePages);
  tree.Tree.Select(campaignItem);
  ASSERT_EQ(pages.selections.size(), 2u);
  EXPECT_EQ(pages.selections[1].page, "CampaignEdit");
  EXPECT_EQ(pages.selections[1].args, std::vector<PageArg>{PageArg::Object(campaign.get())});
  // A shown selection also keeps the item's data as CurrentItemData.
  EXPECT_EQ(tree.CurrentItemData, campaignItem->Data());
  // The record goes with its item.
  tree.Tree.Clear();
  EXPECT_EQ(tree.CurrentItemData, nullptr);
}

TEST_F(PageSelectionTest, NoteGroupErrorIsShownOnSelection) {
  RGDungeonNotes notes;
  notes.Notes.push_back(Note("Lore"));
  // SetUpDone is set before the items are inserted, so the first selection already goes through to
  // the page.
  RGCampaignTree tree(6, config);
  tree.SetUpDone = true;
  RGTreeItem* lore = tree.Tree.InsertTreeNode(nullptr, &notes[0], NK_NOTE, "Lore", 26, 26, 0);
  RGTreeItem* sub = tree.Tree.InsertTreeNode(lore, &notes[0], NK_NOTE, "Sub", 26, 26, 0);
  tree.Tree.Select(sub);
  // The selection's error is shown to the user in a single message box with the caption "Error".
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Unable to select note group.\r\nParent is a note");
  EXPECT_EQ(boxes[0].caption, "Error");
}

// Search matches any part of a label regardless of case and walks the tree in insertion order,
// with each step below checked against that order.
TEST_F(PageSelectionTest, FindSelectsLabelsHoldingTheTextAndFindNextGoesOn) {
  RGCampaignTree tree(6, config);
  RGTreeItem* feats = tree.Tree.InsertTreeNode(nullptr, nullptr, NK_FEATS, "Feats", 16, 16, -1);
  RGTreeItem* general = tree.Tree.InsertTreeNode(feats, nullptr, NK_NONE, "General", 16, 16, -1);
  RGTreeItem* track = tree.Tree.InsertTreeNode(general, nullptr, NK_FEAT, "Track", 16, 16, 0);
  RGTreeItem* keen = tree.Tree.InsertTreeNode(general, nullptr, NK_FEAT, "Keen Tracker", 16, 16, 1);
  RGTreeItem* lore = tree.Tree.InsertTreeNode(nullptr, nullptr, NK_NOTE_GROUP, "Tracking Lore", 25, 25, -1);
  // Find next before any Find asks for the text; a part of a name finds it.
  ui.textAnswers.push_back(std::string("keen"));
  tree.CmFindNext();
  ASSERT_EQ(ui.CallsOf("InputText").size(), 1u);
  EXPECT_EQ(ui.CallsOf("InputText")[0].caption, "Find");
  EXPECT_EQ(ui.CallsOf("InputText")[0].text, "Enter Search Text:");
  EXPECT_EQ(tree.Tree.Selected(), keen);
  // Find starts at the top; Find next goes on through every match and round again.
  ui.textAnswers.push_back(std::string("TRACK"));
  tree.CmFind();
  EXPECT_EQ(tree.Tree.Selected(), track);
  // "TRACK" matches Track, Keen Tracker and Tracking Lore; after the last match the search wraps
  // to the first.
  for (RGTreeItem* next : {keen, lore, track, keen}) {
    tree.CmFindNext();
    EXPECT_EQ(tree.Tree.Selected(), next) << next->Label();
  }
  // From an item that does not match, Find next takes the next one that does.
  tree.Tree.Select(general);
  tree.CmFindNext();
  EXPECT_EQ(tree.Tree.Selected(), track);
  // Still two prompts: Find next with a text already set does not ask again.
  EXPECT_EQ(ui.CallsOf("InputText").size(), 2u);
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());

  ui.textAnswers.push_back(std::string("Nowhere"));
  tree.CmFind();
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Vellumar Extended cannot find the indicated node.");
  EXPECT_EQ(boxes[0].caption, "Search not Found");
  // A failed search keeps its text as SearchText and leaves the selection where it was.
  EXPECT_EQ(tree.SearchText, "Nowhere");
  EXPECT_EQ(tree.Tree.Selected(), track);
  // Cancel and an empty text change nothing.
  ui.textAnswers.push_back(std::nullopt);
  ui.textAnswers.push_back(std::string());
  tree.CmFind();
  tree.CmFind();
  EXPECT_EQ(tree.SearchText, "Nowhere");
  EXPECT_EQ(ui.CallsOf("MessageBox").size(), 1u);
}

}  // namespace
