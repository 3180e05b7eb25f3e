/*
 * Drives the campaign tree's commands end to end through the TreeCommandsTest fixture. Each test
 * builds a tree over a campaign named Camp, selects an item by label, and runs a command by number
 * or by its Cm method. It then checks the campaign records, the tree items, and the calls recorded
 * on the fake ui, such as message boxes and status text. Outside effects go through std::function
 * members of the commands object that the tests replace: sending to a map, opening a dungeon map,
 * picking a chart, transforming XML and opening a file. One command number acts by the selected
 * item's kind: 254 rerolls a group, deletes a note and generates a dungeon.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "rules/program_folders.h"
#include "tests/campaign/tree_commands_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// Adds a campaign from MakeCampaign, named Camp so that every map text starts with it.
class CampaignCommandsTest : public TreeCommandsTest {
 protected:
  void SetUp() override {
    TreeCommandsTest::SetUp();
    campaign = MakeCampaign();
    campaign->Name = "Camp";
  }

  // The first encounter group, shown as Forest in the tree.
  RGAdventureEncounters& Forest() { return campaign->EncounterGroups.Groups[0]; }

  // An encounter table the configuration knows, chosen for the Forest group.
  void GiveForestATable() {
    RGEncounterTable table;
    table.name = "Woods";
    config->EncounterTables.push_back(table);
    Forest().TableName = "Woods";
  }

  std::unique_ptr<Campaign> campaign;
};

// Rerolling Forest without a table shows one error box and leaves its encounters alone. With a
// table and creatures loaded, it rebuilds as many encounters as the group had (two), and an empty
// group gets five. The new encounters get numbered names such as Encounter #5.
TEST_F(CampaignCommandsTest, RerollOfAGroupNeedsATableAndKeepsItsCountOrMakesFive) {
  Build(0, campaign.get());
  ASSERT_TRUE(Select("Forest"));
  Run(254);
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].text, "Please select an Encounter Table.");
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].caption, "Message");
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].flags, platform::MB_ICONERROR);
  EXPECT_EQ(Forest().Count(), 2);
  EXPECT_EQ(Forest().Encounters[0].Name, "Wolves");

  GiveForestATable();
  // OpenCreatures loads a creature database, which the reroll needs.
  OpenCreatures();
  ASSERT_TRUE(Select("Forest"));
  Run(254);
  ASSERT_EQ(Forest().Count(), 2);
  EXPECT_EQ(Forest().Encounters[1].Name, "Encounter #2");
  // The rebuilt tree shows an item for the new encounter.
  EXPECT_NE(Item("Encounter #2"), nullptr);

  // Clearing only the records, not the tree, checks the empty case: the count falls back to five.
  Forest().Encounters.clear();
  ASSERT_TRUE(Select("Forest"));
  Run(254);
  ASSERT_EQ(Forest().Count(), 5);
  EXPECT_EQ(Forest().Encounters[4].Name, "Encounter #5");
  EXPECT_TRUE(campaign->Changed);
}

// With a table but no creature database, the reroll asks to load one. Answering No ends the
// command with the group untouched.
TEST_F(CampaignCommandsTest, RerollWithoutACreatureDatabaseEndsWhenNoneIsLoaded) {
  GiveForestATable();
  Build(0, campaign.get());
  ASSERT_TRUE(Select("Forest"));
  // The queued answer is what the next message box returns.
  ui.answers.push_back(platform::IDNO);
  Run(254);
  EXPECT_EQ(MessageTexts(), (Strings{"No creature file loaded.  Load one now?"}));
  EXPECT_EQ(Forest().Encounters[0].Name, "Wolves");
}

// Adding a note under a note makes a child titled New Note, with default text and the parent's
// title, and selects it. A second add under the same note takes another title.
TEST_F(CampaignCommandsTest, AddNoteUnderANoteSelectsItAndASecondGetsAnotherTitle) {
  Build(0, campaign.get());
  ASSERT_TRUE(Select("Rumours"));
  Run(255);
  RGDungeonNote& rumours = campaign->Notes.Notes[1];
  ASSERT_EQ(rumours.GetChildCount(), 1);
  EXPECT_EQ(rumours.GetChild(0)->Title, "New Note");
  EXPECT_EQ(rumours.GetChild(0)->Text, "Insert new Note text here.");
  EXPECT_EQ(rumours.GetChild(0)->Parent, "Rumours");
  EXPECT_EQ(SelectedLabel(), "New Note");
  EXPECT_EQ(tree->Tree.Selected()->Parent()->Label(), "Rumours");

  // Lore keeps its chart reference first, then its sub-notes.
  ASSERT_TRUE(Select("Lore"));
  Run(255);
  ASSERT_TRUE(Select("Lore"));
  Run(255);
  RGTreeItem* lore = Item("Lore");
  // Four children: Weather Chart, Detail, then the two added notes.
  ASSERT_EQ(lore->ChildCount(), 4);
  EXPECT_EQ(lore->Child(0)->Label(), "Weather Chart");
  EXPECT_EQ(lore->Child(2)->Label(), "New Note");
  EXPECT_NE(lore->Child(3)->Label(), "New Note");
  // Item 3 stands for child record 2, because the chart reference item comes first but is not a
  // child record: Detail is record 0 and the two new notes are records 1 and 2.
  EXPECT_EQ(lore->Child(3)->Data()->object, campaign->Notes.Notes[0].GetChild(2));
  EXPECT_EQ(tree->Tree.Selected(), lore->Child(3));
  // The notes are the campaign's: closing must ask to save the campaign.
  EXPECT_TRUE(campaign->Changed);
  EXPECT_FALSE(config->Changed);
}

// Rules for pasting: an empty clipboard gives Nothing to paste, and a note may not be pasted into
// itself. Pasting into a note group keeps the clipboard, while pasting under a note empties it.
// Any other kind of item is refused.
TEST_F(CampaignCommandsTest, PasteRulesAndTexts) {
  Build(0, campaign.get());
  RGDungeonNote* edited = nullptr;
  // editedNote returns the note that CmCopyNote copies; it is null at first, so nothing has been
  // copied.
  commands->editedNote = [&] { return edited; };
  ASSERT_TRUE(Select("Notes"));
  commands->CmPasteNote();
  EXPECT_EQ(MessageTexts(), (Strings{"Nothing to paste."}));

  edited = &campaign->Notes.Notes[1];  // Rumours, shown in the note editor when its item is selected
  ASSERT_TRUE(Select("Rumours"));
  commands->CmCopyNote();
  ASSERT_TRUE(Select("Rumours"));
  commands->CmPasteNote();
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 2u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[1].text, "Please do not paste a note into itself.");
  EXPECT_EQ(ui.CallsOf("MessageBox")[1].caption, "Note placement");

  // Into a note group twice: the clipboard keeps the note.
  ui.calls.clear();
  ASSERT_TRUE(Select("Notes"));
  commands->CmPasteNote();
  ASSERT_TRUE(Select("Notes"));
  commands->CmPasteNote();
  // Lore, Rumours and the two copies.
  EXPECT_EQ(campaign->Notes.Count(), 4);
  EXPECT_EQ(Item("Notes")->ChildCount(), 4);
  // The copies take free titles, which the user is told of.
  EXPECT_EQ(MessageTexts(), (Strings{"Correcting note name: Rumours is now Rumours 1",
                                     "Correcting note name: Rumours is now Rumours 2"}));

  // Under a note once: the clipboard is emptied.
  ASSERT_TRUE(Select("Lore"));
  commands->CmPasteNote();
  RGDungeonNote& lore = campaign->Notes.Notes[0];
  ASSERT_EQ(lore.GetChildCount(), 2);
  EXPECT_EQ(lore.GetChild(1)->Title, "Rumours");
  EXPECT_EQ(lore.GetChild(1)->Parent, "Lore");
  EXPECT_EQ(SelectedLabel(), "Rumours");
  EXPECT_EQ(tree->Tree.Selected()->Parent()->Label(), "Lore");
  EXPECT_EQ(config->CopiedNote, nullptr);
  // Selects a Rumours item again, now with an empty clipboard.
  ASSERT_TRUE(Select("Rumours"));
  commands->CmPasteNote();
  EXPECT_EQ(MessageTexts().back(), "Nothing to paste.");

  // Anything but a note or a note group is no place for a note.
  RGTreeItem* rumours = Item("Notes")->Child(1);
  edited = static_cast<RGDungeonNote*>(rumours->Data()->object);
  tree->Tree.Select(rumours);
  commands->CmCopyNote();
  ASSERT_TRUE(Select("Dungeons"));
  // Dungeons is neither a note nor a note group.
  commands->CmPasteNote();
  EXPECT_EQ(MessageTexts().back(), "Note location error.");
}

// The copied note is held apart from its record. It survives deleting Rumours and destroying the
// commands, the tree and the campaign, and it then pastes into Tips in a tree built with no
// campaign.
TEST_F(CampaignCommandsTest, ClipboardOutlivesTheNoteAndTheCampaignItCameFrom) {
  Build(0, campaign.get());
  campaign->Notes.Notes[1].Text = "The mill burns at night.";
  commands->editedNote = [&] { return &campaign->Notes.Notes[1]; };
  ASSERT_TRUE(Select("Rumours"));
  commands->CmCopyNote();
  ASSERT_TRUE(Select("Rumours"));
  Run(254);  // "Delete Selected Note"
  ASSERT_EQ(campaign->Notes.Count(), 1);
  EXPECT_EQ(Item("Rumours"), nullptr);

  // The window and its campaign go; the note can still be pasted elsewhere.
  commands.reset();
  tree.reset();
  campaign.reset();
  Build(6);
  ASSERT_TRUE(Select("Tips, Hints and FAQs"));
  commands->CmPasteNote();
  ASSERT_EQ(config->Tips.Count(), 1);
  EXPECT_EQ(config->Tips.Notes[0].Title, "Rumours");
  EXPECT_EQ(config->Tips.Notes[0].Text, "The mill burns at night.");
  // Tips has no note titled Rumours, so no renaming box is shown.
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
}

// Removing Gate rebuilds Crypt, so Altar's item carries index 0 and points at the moved record.
// The map text is then built from that record's name.
TEST_F(CampaignCommandsTest, RemovedRoomRebuildsTheDungeonSoLaterRoomsStandForTheirRecords) {
  Build(0, campaign.get());
  ASSERT_TRUE(Select("Gate"));
  Run(255);
  Dungeon& crypt = campaign->Dungeons.items[0];
  ASSERT_EQ(crypt.GetRoomCount(), 1);
  RGTreeItem* altar = Item("Altar");
  ASSERT_NE(altar, nullptr);
  EXPECT_EQ(altar->Data()->index, 0);
  EXPECT_EQ(altar->Data()->object, crypt.GetRoom(0));
  EXPECT_EQ(Item("Gate"), nullptr);
  // Sending the remaining room names the room it stands for.
  std::vector<std::string> sent;
  // Records each text and reports it as taken.
  commands->sendToMap = [&](int, const std::string& text) { sent.push_back(text); return true; };
  tree->Tree.Select(altar);
  commands->CmSendToMap();
  // Campaign, dungeon and room, each followed by ~.
  EXPECT_EQ(sent, (Strings{"Camp~Crypt~Altar~"}));
}

// Adding a room to Crypt with creatures loaded leaves three room records. The dungeon item holds
// Dungeon Notes first, then one item per room in record order.
TEST_F(CampaignCommandsTest, NewRoomIsAddedToTheDungeonsBranch) {
  OpenCreatures();
  Build(0, campaign.get());
  ASSERT_TRUE(Select("Crypt"));
  Run(255);
  Dungeon& crypt = campaign->Dungeons.items[0];
  ASSERT_EQ(crypt.GetRoomCount(), 3);
  RGTreeItem* cryptItem = Item("Crypt");
  ASSERT_EQ(cryptItem->ChildCount(), 4);
  // Child i+1, because child 0 is Dungeon Notes.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(cryptItem->Child(i + 1)->Data()->object, crypt.GetRoom(i));
}

// Map texts by item kind: the campaign name comes first, then the path down to the item. Traps are
// sent as Trap and treasures as Treasure whatever their label, and communities go under the fixed
// word Community. Each case sends code 101.
TEST_F(CampaignCommandsTest, SendToMapTexts) {
  RGPopulation town;
  town.Name = "Riverton";
  config->Populations.Communities.push_back(town);
  Build(0, campaign.get());
  std::vector<std::string> events;
  commands->sendToMap = [&](int code, const std::string& text) { events.push_back(std::to_string(code) + " " + text); return true; };
  struct Case {
    std::string item, from, text;
  };
  const std::vector<Case> cases = {
      {"Wolves", "Forest", "101 Camp~Forest~Wolves~"},
      {"Forest", "Locales", "101 Camp~Forest~"},
      {"Crypt", "Dungeons", "101 Camp~Crypt~"},
      {"Altar", "Crypt", "101 Camp~Crypt~Altar~"},
      {"Pit", "Altar", "101 Camp~Crypt~Altar~Trap~"},
      {"Treasure", "Altar", "101 Camp~Crypt~Altar~Treasure~"},
      {"No Trap", "Wolves", "101 Camp~Forest~Wolves~Trap~"},
      {"Treasure", "Wolves", "101 Camp~Forest~Wolves~Treasure~"},
      {"Riverton", "Communities", "101 Camp~Community~Riverton~"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    events.clear();
    // Selecting with a parent item finds the label under that item, since labels such as Treasure
    // repeat.
    ASSERT_TRUE(Select(c.item, Item(c.from)));
    commands->CmSendToMap();
    EXPECT_EQ(events, (Strings{c.text}));
  }
  // A treasure below a room's encounter and any other kind send nothing.
  for (const char* label : {"Creature Treasure", "Notes"}) {
    events.clear();
    ASSERT_TRUE(Select(label));
    commands->CmSendToMap();
    EXPECT_TRUE(events.empty());
  }
}

// Sending a dungeon first opens its map window and then sends its text; sending a room only sends.
TEST_F(CampaignCommandsTest, SendingADungeonToTheMapOpensItsOwnMap) {
  Build(0, campaign.get());
  std::vector<std::string> events;
  commands->sendToMap = [&](int, const std::string& text) { events.push_back(text); return true; };
  commands->openDungeonMap = [&](Dungeon& dungeon) {
    events.push_back("map " + dungeon.GetMapSettings().name);
    return true;
  };
  ASSERT_TRUE(Select("Crypt", Item("Dungeons")));
  commands->CmSendToMap();
  EXPECT_EQ(events, (Strings{"map Crypt", "Camp~Crypt~"}));
  // A room of the dungeon is sent, but opens no map.
  events.clear();
  ASSERT_TRUE(Select("Altar", Item("Crypt")));
  commands->CmSendToMap();
  EXPECT_EQ(events, (Strings{"Camp~Crypt~Altar~"}));
}

// The status bar says what went where: to the outside map program through the
// mailbox, to the dungeon's own map window, both, or nothing at all.
TEST_F(CampaignCommandsTest, TheStatusSaysWhatWasSentAndWhere) {
  Build(0, campaign.get());
  struct Case {
    const char* item;
    const char* from;
    bool taken, opened;
    const char* status;
  };
  // For a room, opened has no effect: only whether the map program took the text decides the
  // status.
  const std::vector<Case> cases = {
      {"Crypt", "Dungeons", true, true, "Sent \"Crypt\" to the map program and opened its map"},
      {"Crypt", "Dungeons", false, true, "Opened the map of \"Crypt\"; no outside map program is ready to take it"},
      {"Crypt", "Dungeons", false, false, "Nothing was sent: no map program is ready to take \"Crypt\""},
      {"Altar", "Crypt", true, true, "Sent \"Altar\" to the map program"},
      {"Altar", "Crypt", false, true, "Nothing was sent: no map program is ready to take \"Altar\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + (c.taken ? " taken" : "") + (c.opened ? " opened" : ""));
    // The lambdas capture the current case by reference and are replaced on each pass.
    commands->sendToMap = [&c](int, const std::string&) { return c.taken; };
    commands->openDungeonMap = [&c](Dungeon&) { return c.opened; };
    // Clears earlier calls so that exactly one status text is counted.
    ui.Reset();
    ASSERT_TRUE(Select(c.item, Item(c.from)));
    commands->CmSendToMap();
    const auto status = ui.CallsOf("StatusText");
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(status[0].text, c.status);
  }
}

// A name holding ~ is refused with a message and nothing is sent. The campaign name is checked the
// same way.
TEST_F(CampaignCommandsTest, NameWithTheFieldSeparatorIsNotSent) {
  Forest().Encounters[0].Name = "Wolves~Bears";
  Build(0, campaign.get());
  int sends = 0;
  commands->sendToMap = [&](int, const std::string&) { ++sends; return true; };
  ASSERT_TRUE(Select("Wolves~Bears"));
  commands->CmSendToMap();
  EXPECT_EQ(sends, 0);
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].text, "A name sent to the map program may not contain \"~\".");
  // A campaign name is checked the same way.
  campaign->Name = "C~amp";
  ASSERT_TRUE(Select("Forest"));
  commands->CmSendToMap();
  EXPECT_EQ(sends, 0);
}

// Exporting a room writes Room_5.XML, with the space replaced, into the temp folder. It transforms
// that file with the room style sheet into Room_5.HTML in the exports folder and opens the HTML.
TEST_F(CampaignCommandsTest, RoomExportWritesTheRoomAndOpensItsPage) {
  OpenCreatures();
  Build(0, campaign.get());
  std::vector<std::string> transformed;
  std::string opened;
  commands->transformXml = [&](const std::string& xml, const std::string& xsl, const std::string& out) {
    transformed = {xml, xsl, out};
    return true;
  };
  commands->shellOpen = [&](const std::string& path) { opened = path; };
  campaign->Dungeons.items[0].GetRoom(0)->name = "Room 5";
  // Refills the dungeon so that the item shows the new label Select looks for.
  tree->RefillDungeon(Item("Crypt"));
  ASSERT_TRUE(Select("Room 5"));
  commands->CmViewRoomExport();
  const std::filesystem::path xml = std::filesystem::path(GetTempFolder()) / "Room_5.XML";
  EXPECT_TRUE(std::filesystem::exists(xml));
  ASSERT_EQ(transformed.size(), 3u);
  EXPECT_EQ(std::filesystem::path(transformed[0]), xml);
  EXPECT_EQ(std::filesystem::path(transformed[1]).filename(), "Dungeon Room 35.XSL");
  EXPECT_EQ(std::filesystem::path(transformed[2]), std::filesystem::path(GetExportsFolder()) / "Room_5.HTML");
  EXPECT_EQ(opened, transformed[2]);

  // A name that reaches out of the folder stays in it.
  campaign->Dungeons.items[0].GetRoom(1)->name = "../../evil";
  tree->RefillDungeon(Item("Crypt"));
  ASSERT_TRUE(Select("../../evil"));
  commands->CmViewRoomExport();
  // Only the exports folder is checked, not the file name.
  EXPECT_EQ(std::filesystem::path(transformed[2]).parent_path(), std::filesystem::path(GetExportsFolder()));

  // A failed transform shows no page (an older one of the same name would pass for it).
  opened.clear();
  commands->transformXml = [](const std::string&, const std::string&, const std::string&) { return false; };
  commands->CmViewRoomExport();
  EXPECT_EQ(opened, "");
}

// Adding to Forest appends New Encounter numbered 2, its position in the list. Deleting Wolves
// removes both its record and its item.
TEST_F(CampaignCommandsTest, EncounterAddedToAGroupAndRemovedAgain) {
  Build(0, campaign.get());
  ASSERT_TRUE(Select("Forest"));
  Run(256);
  ASSERT_EQ(Forest().Count(), 3);
  EXPECT_EQ(Forest().Encounters[2].Name, "New Encounter");
  EXPECT_EQ(Forest().Encounters[2].Number, 2);
  ASSERT_TRUE(Select("Wolves"));
  Run(255);
  ASSERT_EQ(Forest().Count(), 2);
  EXPECT_EQ(Item("Wolves"), nullptr);
  EXPECT_TRUE(campaign->Changed);
}

}  // namespace

namespace {

// Attaching sets the note's Chart to Loot and adds a reference item under Rumours. Deleting that
// item resets Chart to None, and with no charts the command stops with a message.
TEST_F(CampaignCommandsTest, ChartIsAttachedToANoteAndItsReferenceRemoved) {
  RGChart loot;
  loot.Name = "Loot";
  config->Charts.Items.push_back(loot);
  Build(0, campaign.get());
  int picks = 0;
  // The first pick returns -1, which cancels; every later pick returns 0, the first chart.
  commands->pickChart = [&] { return picks++ == 0 ? -1 : 0; };
  ASSERT_TRUE(Select("Rumours"));
  Run(256);  // cancelled
  EXPECT_EQ(campaign->Notes.Notes[1].Chart, "None");
  Run(256);
  EXPECT_EQ(campaign->Notes.Notes[1].Chart, "Loot");
  RGTreeItem* reference = Item("Loot", Item("Rumours"));
  ASSERT_NE(reference, nullptr);
  EXPECT_EQ(RGEditorTree::GetNodeKind(reference), NK_CHART_REFERENCE);
  tree->Tree.Select(reference);
  Run(254);
  EXPECT_EQ(campaign->Notes.Notes[1].Chart, "None");
  EXPECT_EQ(Item("Loot", Item("Rumours")), nullptr);

  config->Charts.Clear();
  ASSERT_TRUE(Select("Rumours"));
  Run(256);
  EXPECT_EQ(MessageTexts().back(), "You have no charts made up!");
}

}  // namespace

namespace {

// At the character-lists folder, 254 adds New List tied to the collection. At a list, deleting is
// handed to deleteCharacterList and the record stays. At Locales, 254 adds a group; at Forest, 255
// deletes it, and the remaining item points at the group that is now first.
TEST_F(CampaignCommandsTest, CharacterListsAndEncounterGroupsAreAddedAndDeleted) {
  Build(0, campaign.get());
  std::vector<std::string> handedOver;
  commands->deleteCharacterList = [&](RGTreeItem* item) { handedOver.push_back(item->Label()); };
  RGTreeItem* lists = Item("Party")->Parent();
  tree->Tree.Select(lists);
  Run(254);
  ASSERT_EQ(campaign->CharacterLists.Count(), 2);
  EXPECT_EQ(campaign->CharacterLists.At(1)->name, "New List");
  EXPECT_EQ(campaign->CharacterLists.At(1)->collection, &campaign->CharacterLists);
  EXPECT_EQ(campaign->CharacterLists.At(1)->folder, "$p\\Characters");
  EXPECT_EQ(lists->ChildCount(), 2);
  ASSERT_TRUE(Select("Party"));
  Run(254);  // the character-list page asks and deletes
  EXPECT_EQ(handedOver, (Strings{"Party"}));
  EXPECT_EQ(campaign->CharacterLists.Count(), 2);

  ASSERT_TRUE(Select("Locales"));
  Run(254);
  ASSERT_EQ(campaign->EncounterGroups.Count(), 2);
  EXPECT_EQ(campaign->EncounterGroups.At(1)->Name, "New Encounter Group");
  ASSERT_TRUE(Select("Forest"));
  Run(255);
  ASSERT_EQ(campaign->EncounterGroups.Count(), 1);
  EXPECT_EQ(campaign->EncounterGroups.At(0)->Name, "New Encounter Group");
  RGTreeItem* locales = Item("Locales");
  ASSERT_EQ(locales->ChildCount(), 1);
  EXPECT_EQ(locales->Child(0)->Data()->object, campaign->EncounterGroups.At(0));
  EXPECT_TRUE(campaign->Changed);
}

}  // namespace

namespace {

// A regenerated room keeps its name and its number, so that no two rooms come
// to share a number; its items stand for the new records.
TEST_F(CampaignCommandsTest, RegeneratedRoomKeepsItsNameAndNumberAndItsItemsStandForTheNewRecords) {
  // Regenerating a room needs creatures loaded.
  OpenCreatures();
  Build(0, campaign.get());
  ASSERT_TRUE(Select("Altar"));
  Run(254);
  // The room is fetched after the command, since the command replaces the record.
  DungeonRoom& altar = *campaign->Dungeons.items[0].GetRoom(1);
  EXPECT_EQ(altar.name, "Altar");
  EXPECT_EQ(altar.number, 1);
  // Gate keeps 0, so the two room numbers stay distinct.
  EXPECT_EQ(campaign->Dungeons.items[0].GetRoom(0)->number, 0);
  RGTreeItem* item = Item("Altar");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(tree->Tree.Selected(), item);
  EXPECT_EQ(item->Data()->object, &altar);
  RGTreeItem* treasure = Item("Treasure", item);
  ASSERT_NE(treasure, nullptr);
  // The Treasure item points at the new record's treasure object.
  EXPECT_EQ(treasure->Data()->object, altar.treasure.get());
  EXPECT_TRUE(campaign->Changed);
}

// Generating a dungeon anew shows it: its item is selected again (its page
// shows the dungeon) and the status bar says what was made.
TEST_F(CampaignCommandsTest, GeneratingADungeonSelectsItAndSaysWhatWasMade) {
  OpenCreatures();
  Build(0, campaign.get());
  ASSERT_TRUE(Select("Crypt"));
  ui.Reset();
  // 254 on a dungeon item generates the dungeon anew.
  Run(254);
  Dungeon& crypt = campaign->Dungeons.items[0];
  RGTreeItem* selected = tree->Tree.Selected();
  ASSERT_NE(selected, nullptr);
  // The selected item points at the dungeon record itself.
  EXPECT_EQ(selected->Data()->object, &crypt);
  const auto status = ui.CallsOf("StatusText");
  ASSERT_EQ(status.size(), 1u);
  EXPECT_EQ(status[0].text, "Generated 2 rooms of Crypt at level 1");
}

}  // namespace
