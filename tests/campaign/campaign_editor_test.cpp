/*
 * Tests the campaign editor against a recording user interface. Most tests open an editor over a
 * campaign and the shared rules (`config`), and route the editor's outside calls into counters and
 * lists: saving the rules, the recent-files list, the status line, the stylesheet transform and
 * opening a file. They queue answers for message boxes and file dialogs, then check the questions
 * asked, the files written or left alone, and the tree's selection. The last test calls
 * RenameReferences directly, without an editor.
 */
#include "campaign/campaign_editor.h"
#include "campaign/note_editing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "rules/program_folders.h"
#include "tests/campaign/tree_commands_fixture.h"

namespace {

namespace fs = std::filesystem;

// Compared as whole strings, so any change to the editor's wording must be made here too; "Camp"
// is the name Open gives the campaign.
constexpr const char* kCampaignQuestion =
    "Dungeon, Adventure, Weather or other Campaign\r\nInformation of \"Camp\" has been changed.\r\nDo you want to "
    "save this campaign?";
// Asked after the campaign question whenever the rules are marked changed, so closing can put up
// two boxes in a row.
constexpr const char* kConfigQuestion =
    "Your configuration (Classes, Spells, Feats, Etc) has changed.\r\nDo you wish to save the configuration file?";

class CampaignEditorTest : public TreeCommandsTest {
 protected:
  // An editor of mode 0 over the small campaign (named "Camp"), set up.
  RGCampaignEditor& Open(std::unique_ptr<Campaign> campaign = nullptr) {
    if (!campaign) {
      campaign = MakeCampaign();
      campaign->Name = "Camp";
      campaign->FileName = TempPath("Camp.XML").string();
    }
    // Any earlier editor is destroyed here. Hook comes before SetUp so that whatever SetUp calls
    // already goes to the recorders.
    editor = std::make_unique<RGCampaignEditor>(0, config, std::move(campaign));
    Hook(*editor);
    editor->SetUp();
    return *editor;
  }

  void Hook(RGCampaignEditor& e) {
    // Counts rules saves and answers configSaveWorks, so a test can make that save fail.
    e.saveConfig = [this] {
      ++configSaves;
      return configSaveWorks;
    };
    e.saveConfigAs = [this] {
      ++configSavesAs;
      return true;
    };
    e.addRecentFile = [this](const std::string& path) { recent.push_back(path); };
    e.statusMessage = [this](const std::string& text) { status.push_back(text); };
    // Records each call as a [xml, stylesheet, output] triple and writes nothing; tests that need
    // the input read or the page written replace this hook.
    e.transformXml = [this](const std::string& xml, const std::string& xsl, const std::string& out) {
      transforms.push_back({xml, xsl, out});
      return true;
    };
    e.shellOpen = [this](const std::string& path) { opened.push_back(path); };
  }

  // The text of every message box since the last reset, in the order asked.
  std::vector<std::string> Questions() const {
    std::vector<std::string> out;
    for (const auto& call : ui.CallsOf("MessageBox")) out.push_back(call.text);
    return out;
  }

  // "(none)" when nothing is selected, which is what the selection tables expect.
  std::string SelectedLabel() const {
    const RGTreeItem* item = editor->Tree.Tree.Selected();
    return item ? item->Label() : "(none)";
  }
  // Searches the whole tree from its root by label; null when no item has it.
  RGTreeItem* EditorItem(const std::string& label) {
    RGTreeItem* found = nullptr;
    return editor->Tree.Tree.SearchSubtree(editor->Tree.Tree.Root(), found, &label, nullptr) ? found : nullptr;
  }

  std::unique_ptr<RGCampaignEditor> editor;
  int configSaves = 0;
  int configSavesAs = 0;
  // Set to false to make the hooked rules save report failure.
  bool configSaveWorks = true;
  std::vector<std::string> recent;
  std::vector<std::string> status;
  std::vector<std::vector<std::string>> transforms;
  std::vector<std::string> opened;
};

// Modes 1 to 6 edit rules and hold no campaign. Mode 0 without one makes a new campaign called
// "New Campaign", and an emptied name reads "No Campaign". Once InFile is set, the caption adds
// the file's own name taken from a backslash path: "C:\\Games\\Campaigns\\Barrowmoor.XML" gives "
// - Barrowmoor.XML".
TEST_F(CampaignEditorTest, CaptionsByMode) {
  const std::vector<std::pair<int, std::string>> captions = {
      {1, "Character Configuration"}, {2, "Creature Information"}, {3, "Table Configuration"},
      {4, "Treasure Configuration"},  {5, "Spell Configuration"},  {6, "Notes and Rules Editing"}};
  for (const auto& [mode, caption] : captions) {
    RGCampaignEditor configuration(mode, config);
    EXPECT_EQ(configuration.Caption(), caption);
    EXPECT_EQ(configuration.EditedCampaign, nullptr);
  }
  RGCampaignEditor fresh(0, config);
  EXPECT_EQ(fresh.Caption(), "New Campaign");
  EXPECT_TRUE(fresh.NewCampaign);
  fresh.EditedCampaign->Name.clear();
  EXPECT_EQ(fresh.Caption(), "No Campaign");
  // A campaign kept in a file is known by the file's name too.
  auto kept = std::make_unique<Campaign>(0);
  kept->FileName = "C:\\Games\\Campaigns\\Barrowmoor.XML";
  RGCampaignEditor opened(0, config, std::move(kept));
  EXPECT_EQ(opened.Caption(), "New Campaign");
  opened.InFile = true;
  EXPECT_EQ(opened.Caption(), "New Campaign - Barrowmoor.XML");
  opened.EditedCampaign->Name.clear();
  EXPECT_EQ(opened.Caption(), "No Campaign - Barrowmoor.XML");
}

// SetUp leaves the rules' changed flag as it found it. A true flag stays true, and a rules
// editor's set-up does not raise a false one.
TEST_F(CampaignEditorTest, SettingUpKeepsAnEarlierConfigurationChange) {
  config->Changed = true;
  Open();
  EXPECT_TRUE(config->Changed);
  config->Changed = false;
  RGCampaignEditor rules(1, config);
  rules.SetUp();
  EXPECT_FALSE(config->Changed);
  EXPECT_TRUE(rules.Tree.SetUpDone);
}

// With no file answer queued, the dialog counts as cancelled: CmSave returns false and the
// campaigns folder stays empty. The dialog offers "New Campaign.XML" with extension "XML".
TEST_F(CampaignEditorTest, ANeverSavedCampaignAsksForAFileInTheCampaignsFolder) {
  editor = std::make_unique<RGCampaignEditor>(0, config);
  Hook(*editor);
  editor->SetUp();
  EXPECT_FALSE(editor->CmSave());  // no file chosen
  ASSERT_EQ(ui.fileDialogs.size(), 1u);
  EXPECT_EQ(ui.fileDialogs[0].folder, GetCampaignsFolder());
  EXPECT_EQ(ui.fileDialogs[0].fileName, "New Campaign.XML");
  EXPECT_EQ(ui.fileDialogs[0].defaultExt, "XML");
  EXPECT_TRUE(editor->NewCampaign);
  EXPECT_TRUE(recent.empty());
  EXPECT_TRUE(fs::is_empty(GetCampaignsFolder()));

  // The queued path is taken. The save writes the file, adopts its name, adds it to the recent
  // files and reports it on the status line.
  const std::string path = (fs::path(GetCampaignsFolder()) / "Mine.XML").string();
  ui.fileAnswers.push_back(path);
  editor->EditedCampaign->Changed = true;
  EXPECT_TRUE(editor->CmSave());
  EXPECT_TRUE(fs::is_regular_file(path));
  EXPECT_FALSE(editor->NewCampaign);
  EXPECT_FALSE(editor->IsCampaignChanged());
  EXPECT_EQ(editor->FileName, path);
  EXPECT_EQ(editor->FileData.fileName, path);
  EXPECT_EQ(recent, std::vector<std::string>{path});
  EXPECT_EQ(status, std::vector<std::string>{"Saved campaign file " + path});

  // Known from now on: the next save asks for no file.
  EXPECT_TRUE(editor->CmSave());
  // Still two dialogs, so this third save went straight to the known file.
  EXPECT_EQ(ui.fileDialogs.size(), 2u);
}

TEST_F(CampaignEditorTest, AFailedWriteKeepsTheCampaignChangedAndTheWindowOpen) {
  auto campaign = MakeCampaign();
  // The folder does not exist, so the save that Yes asks for fails.
  campaign->FileName = (Folder() / "missing-folder" / "Camp.XML").string();
  RGCampaignEditor& e = Open(std::move(campaign));
  e.CampaignChanged = true;
  ui.answers = {platform::IDYES};
  EXPECT_FALSE(e.CanClose());
  EXPECT_TRUE(e.IsCampaignChanged());
  EXPECT_TRUE(recent.empty());
  EXPECT_TRUE(status.empty());
  // The first box is the close question; the second explains the failure, naming the file and the
  // missing folder.
  ASSERT_EQ(Questions().size(), 2u);
  EXPECT_EQ(Questions()[1], "The campaign could not be saved as " + e.FileName + ". The folder " +
                                (Folder() / "missing-folder").string() + " does not exist.");
}

// Each case lists whether the campaign and the rules are changed, the queued answers, whether the
// window closes, the questions expected and the rules saves made. For example, {true, true, {No,
// Cancel}}: No skips the campaign save, then Cancel on the rules question keeps the window open,
// with nothing saved.
TEST_F(CampaignEditorTest, ClosingAsksForTheCampaignThenTheConfiguration) {
  struct Case {
    bool campaignChanged;
    bool configChanged;
    std::vector<int> answers;
    bool closes;
    std::vector<std::string> questions;
    int configSaves;
  };
  const std::vector<Case> cases = {
      {false, false, {}, true, {}, 0},
      {true, false, {platform::IDCANCEL}, false, {kCampaignQuestion}, 0},
      {true, true, {platform::IDNO, platform::IDCANCEL}, false, {kCampaignQuestion, kConfigQuestion}, 0},
      {true, true, {platform::IDNO, platform::IDNO}, true, {kCampaignQuestion, kConfigQuestion}, 0},
      {false, true, {platform::IDYES}, true, {kConfigQuestion}, 1},
      // Yes saves the campaign, and the save itself offers the configuration.
      {true, true, {platform::IDYES, platform::IDYES}, true, {kCampaignQuestion, kConfigQuestion}, 1},
  };
  for (const Case& c : cases) {
    // Resets the recorded calls and counts so that each case is checked on its own.
    ui.Reset();
    configSaves = 0;
    RGCampaignEditor& e = Open();
    e.CampaignChanged = c.campaignChanged;
    config->Changed = c.configChanged;
    ui.answers.assign(c.answers.begin(), c.answers.end());
    EXPECT_EQ(e.CanClose(), c.closes);
    EXPECT_EQ(Questions(), c.questions);
    EXPECT_EQ(configSaves, c.configSaves);
    // Rules not saved stay marked, for the program's way out to ask again.
    if (c.closes) {
      // Example: {true, true, {No, No}} closes with the rules still marked changed; in the last
      // case the rules were saved, so the mark is cleared.
      EXPECT_EQ(config->Changed, c.configChanged && c.configSaves == 0);
    }
  }
}

// Yes on a campaign never saved opens Save As. No file answer is queued, so it is cancelled and
// the window stays open.
TEST_F(CampaignEditorTest, CancelledSaveAsOnCloseKeepsTheWindowOpen) {
  editor = std::make_unique<RGCampaignEditor>(0, config);
  Hook(*editor);
  editor->SetUp();
  editor->CampaignChanged = true;
  ui.answers = {platform::IDYES};
  EXPECT_FALSE(editor->CanClose());
  EXPECT_TRUE(editor->NewCampaign);
}

// Mode 3 is a rules editor. Save and Save As go to the rules hooks, one call each, with no file
// dialog. Export is disabled and does nothing, and the map program's requests answer 0.
TEST_F(CampaignEditorTest, ConfigurationModesSaveTheConfigurationAndExportNothing) {
  RGCampaignEditor rules(3, config);
  Hook(rules);
  rules.SetUp();
  EXPECT_FALSE(rules.CeCreateExport());
  EXPECT_TRUE(rules.CmSave());
  EXPECT_TRUE(rules.CmSaveAs());
  EXPECT_EQ(configSaves, 1);
  EXPECT_EQ(configSavesAs, 1);
  EXPECT_TRUE(ui.fileDialogs.empty());
  rules.CmCreateExport();
  EXPECT_TRUE(transforms.empty());
  EXPECT_EQ(rules.EvEncounterSelection(2, nullptr), 0);
}

// The export and the map program take the campaign as it is now: its file is
// written only by Save, also when the campaign was never saved.
TEST_F(CampaignEditorTest, ExportAndSendToMapWriteNoCampaignFile) {
  OpenCreatures();
  // Two passes: a campaign never saved, built inside a mode-0 editor, and one first written to
  // disk and then opened. Each gets an unsaved dungeon "Unsaved Vault" that only the campaign in
  // memory holds.
  for (const bool saved : {false, true}) {
    SCOPED_TRACE(saved ? "saved campaign" : "new campaign");
    transforms.clear();
    std::unique_ptr<Campaign> campaign = MakeCampaign();
    campaign->Name = "Camp";
    campaign->FileName = TempPath("Camp.XML").string();
    if (saved) {
      ASSERT_TRUE(campaign->WriteXmlFile(campaign->FileName));
    }
    // The file's bytes before the export, so the last check can show the export left them
    // untouched.
    const std::string before = saved ? ReadBytes(TempPath("Camp.XML")) : std::string();
    Dungeon vault = CryptOfTwoRooms();
    vault.SetMapName("Unsaved Vault");
    campaign->Dungeons.items.push_back(std::move(vault));
    if (!saved) {
      editor = std::make_unique<RGCampaignEditor>(0, config);
      Hook(*editor);
      editor->SetUp();
    }
    RGCampaignEditor& e = saved ? Open(std::move(campaign)) : *editor;
    if (!saved) {
      e.EditedCampaign->Name = "Camp";
      e.EditedCampaign->Dungeons.items.push_back(CryptOfTwoRooms());
      e.EditedCampaign->Dungeons.items.back().SetMapName("Unsaved Vault");
    }
    e.CampaignChanged = true;
    std::string exported;
    // Reads the transform's input while it still exists, to show it carries the unsaved dungeon.
    e.transformXml = [&](const std::string& xml, const std::string& xsl, const std::string& out) {
      exported = ReadBytes(xml);
      transforms.push_back({xml, xsl, out});
      return true;
    };
    bool sent = false;
    // Records the send without starting any map program; only the saved pass sends the selected
    // dungeon.
    e.Commands.sendToMap = [&](int, const std::string&) { return sent = true; };
    if (saved) {
      ASSERT_TRUE(e.Tree.Tree.SelectNodeByLabel("Unsaved Vault"));
      e.Commands.CmSendToMap();
      EXPECT_TRUE(sent);
    }
    e.CmCreateExport();

    ASSERT_EQ(transforms.size(), 1u);
    EXPECT_EQ(transforms[0][1], MakeStylesheetsPath("Campaign Stylesheet 35.XSL"));
    EXPECT_EQ(transforms[0][2], (fs::path(GetExportsFolder()) / "Camp.HTML").string());
    EXPECT_NE(exported.find("Unsaved Vault"), std::string::npos);
    // Checked after the transform: the temporary input has been removed.
    EXPECT_FALSE(fs::exists(transforms[0][0])) << "the export's own input is not left behind";
    EXPECT_EQ(opened.back(), transforms[0][2]);
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(status.back(), "Exported the campaign to " + transforms[0][2]);
    EXPECT_TRUE(ui.fileDialogs.empty());
    // The campaign stays changed, and a new one stays new: neither command counts as a save.
    EXPECT_TRUE(e.IsCampaignChanged());
    EXPECT_EQ(e.NewCampaign, !saved);
    if (saved) {
      EXPECT_EQ(ReadBytes(TempPath("Camp.XML")), before);
    } else {
      EXPECT_FALSE(fs::exists(TempPath("Camp.XML")));
    }
    // Removed so that the next pass does not meet a page it did not write, which would make the
    // export ask first.
    fs::remove(transforms[0][2]);
  }
}

// The export is named after the campaign: a page of that name this window did
// not write (another campaign's of the same name) is replaced only on Yes.
TEST_F(CampaignEditorTest, ExportAsksBeforeReplacingAPageItDidNotWrite) {
  OpenCreatures();
  const fs::path page = fs::path(GetExportsFolder()) / "Camp.HTML";
  fs::create_directories(page.parent_path());
  // A page of the same name that this window did not write.
  std::ofstream(page) << "another campaign";
  RGCampaignEditor& e = Open();
  e.transformXml = [&](const std::string& xml, const std::string& xsl, const std::string& out) {
    transforms.push_back({xml, xsl, out});
    std::ofstream(out) << "this campaign";
    return true;
  };
  // No: nothing is transformed and the other page keeps its bytes. The question names the page's
  // path.
  ui.answers = {platform::IDNO};
  e.CmCreateExport();
  EXPECT_TRUE(transforms.empty());
  EXPECT_EQ(ReadBytes(page), "another campaign");
  ASSERT_EQ(Questions().size(), 1u);
  EXPECT_NE(Questions()[0].find(page.string()), std::string::npos);
  ui.answers = {platform::IDYES};
  e.CmCreateExport();
  EXPECT_EQ(transforms.size(), 1u);
  EXPECT_EQ(ReadBytes(page), "this campaign");
  // Its own page is written over without a question.
  e.CmCreateExport();
  EXPECT_EQ(transforms.size(), 2u);
  EXPECT_EQ(Questions().size(), 2u);
}

// The rules hold no encounter tables, so a box names the missing table file. The campaign keeps
// its one dungeon and is not marked changed.
TEST_F(CampaignEditorTest, NewDungeonNeedsEncounterTables) {
  RGCampaignEditor& e = Open();
  ASSERT_TRUE(e.Tree.Tree.SelectNodeByLabel("Dungeons"));
  e.CmNewDungeon();
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].caption, "No Encounter Tables");
  EXPECT_NE(ui.CallsOf("MessageBox")[0].text.find("\"EncounterTables.VMC.\""), std::string::npos);
  EXPECT_EQ(e.EditedCampaign->Dungeons.Count(), 1);
  EXPECT_FALSE(e.IsCampaignChanged());
}

// With one encounter table available, a new dungeon is added as the branch's second child, "New
// Dungeon".
TEST_F(CampaignEditorTest, NewAndDeletedDungeonsRebuildTheBranch) {
  RGEncounterTable table;
  table.name = "Woods";
  config->EncounterTables.push_back(table);
  OpenCreatures();
  RGCampaignEditor& e = Open();
  ASSERT_TRUE(e.Tree.Tree.SelectNodeByLabel("Dungeons"));
  e.CmNewDungeon();
  ASSERT_EQ(e.EditedCampaign->Dungeons.Count(), 2);
  RGTreeItem* dungeons = EditorItem("Dungeons");
  ASSERT_EQ(dungeons->ChildCount(), 2);
  EXPECT_EQ(dungeons->Child(1)->Label(), "New Dungeon");
  EXPECT_TRUE(e.IsCampaignChanged());

  // Delete with another kind selected does nothing.
  e.Tree.Tree.Select(dungeons);
  e.CmDeleteDungeon();
  EXPECT_EQ(e.EditedCampaign->Dungeons.Count(), 2);
  e.EditedCampaign->Dungeons.items[0].SetMapName("Bog Barrow");
  e.Tree.Tree.Select(dungeons->Child(0));
  // It asks, naming the dungeon, and Enter keeps it.
  ui.calls.clear();
  // No answer is queued here, and the Yes/No box defaults to its second button (No), so the
  // dungeon is kept.
  e.CmDeleteDungeon();
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  const auto& asked = boxes[0];
  EXPECT_EQ(asked.text, "Delete the dungeon \"Bog Barrow\" with all its rooms? Its map file stays, but the campaign "
                        "no longer links it.");
  EXPECT_EQ(asked.caption, "Delete Dungeon");
  EXPECT_EQ(asked.flags & 0xF, platform::MB_YESNO);
  EXPECT_EQ(asked.flags & (platform::MB_DEFBUTTON2 | platform::MB_DEFBUTTON3), platform::MB_DEFBUTTON2);
  EXPECT_EQ(e.EditedCampaign->Dungeons.Count(), 2);
  ui.answers = {platform::IDYES};
  e.CmDeleteDungeon();
  // After Yes the branch is rebuilt: the remaining item's object is the dungeon now at index 0,
  // not a stale address from before the erase.
  ASSERT_EQ(e.EditedCampaign->Dungeons.Count(), 1);
  ASSERT_EQ(dungeons->ChildCount(), 1);
  EXPECT_EQ(dungeons->Child(0)->Label(), "New Dungeon");
  EXPECT_EQ(RGEditorTree::GetNodeObject(dungeons->Child(0)), &e.EditedCampaign->Dungeons.items[0]);
}

// Requests use mode 2 with fields ended by '~': campaign name, then a group (a locale or a
// dungeon), then an entry, then optionally "Trap". Names match regardless of case. "Encounter~"
// picks the first encounter, and an unknown entry falls back to the group's first child. An
// unknown group answers 1 and selects nothing; another campaign's name, or text with no group
// field, answers 0 and selects nothing.
TEST_F(CampaignEditorTest, TheMapProgramSelectsByNames) {
  RGCampaignEditor& e = Open();
  RGAdventureEncounters& forest = e.EditedCampaign->EncounterGroups.Groups[0];
  struct Case {
    std::string text;
    int answer;
    std::string selected;
  };
  const std::vector<Case> cases = {
      {"Encounter~", 0, "Wolves"},
      {"encounter~", 0, "Wolves"},
      {"Camp~Forest~", 0, "Forest"},
      {"Camp~Forest~Wolves~", 0, "Wolves"},
      {"CAMP~forest~wolves~Trap~", 0, forest.Encounters[0].Trap->name},
      {"Camp~Forest~Nobody~", 0, "Wolves"},  // the group's first encounter
      {"Camp~Crypt~", 0, "Crypt"},
      {"Camp~Crypt~Altar~Trap~", 0, "Pit"},
      {"Camp~Crypt~Nowhere~", 0, "Gate"},  // the dungeon's first room
      {"Camp~Nowhere~Gate~", 1, "(none)"},
      {"Other~Forest~", 0, "(none)"},
      {"Camp", 0, "(none)"},  // no group field
  };
  for (const Case& c : cases) {
    e.Tree.Tree.Select(nullptr);
    EXPECT_EQ(e.EvEncounterSelection(2, &c.text), c.answer) << c.text;
    EXPECT_EQ(SelectedLabel(), c.selected) << c.text;
  }
  // None of these requests, found or not, puts up a box.
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());

  // A group without encounters is selected itself, and the request counts as not found.
  forest.Encounters.clear();
  // Rebuilds the locale branch, so the emptied group now has no children in the tree.
  e.Tree.FillEncounterGroups(&e.EditedCampaign->EncounterGroups, EditorItem("Locales"));
  e.Tree.Tree.Select(nullptr);
  const std::string named = "Camp~Forest~Wolves~";
  // The group itself is selected, yet the named encounter is missing, so the answer is 1.
  EXPECT_EQ(e.EvEncounterSelection(2, &named), 1);
  EXPECT_EQ(SelectedLabel(), "Forest");
  const std::string encounter = "Encounter~";
  e.Tree.Tree.Select(nullptr);
  EXPECT_EQ(e.EvEncounterSelection(2, &encounter), 0);
  EXPECT_EQ(SelectedLabel(), "Forest");
}

// Four requests put up three boxes. Empty text is reported as having no information field. Mode 1
// stores 1 in EncounterSelection and answers 1, as does mode 7. A campaign with no encounter
// groups reports that none was found and answers 0.
TEST_F(CampaignEditorTest, TheMapProgramsMalformedRequestsAreReported) {
  RGCampaignEditor& e = Open();
  const std::string empty;
  EXPECT_EQ(e.EvEncounterSelection(2, &empty), 0);
  const std::string pick = "anything";
  EXPECT_EQ(e.EvEncounterSelection(1, &pick), 1);
  EXPECT_EQ(e.EncounterSelection, 1);
  EXPECT_EQ(e.EvEncounterSelection(7, &pick), 1);
  e.EditedCampaign->EncounterGroups.Groups.clear();
  const std::string first = "Encounter~";
  EXPECT_EQ(e.EvEncounterSelection(2, &first), 0);
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].text, "No Encounter information field");
  EXPECT_EQ(boxes[0].caption, "Invalid Encounter Info");
  EXPECT_EQ(boxes[1].caption, "Encounter Selection");
  EXPECT_EQ(boxes[2].text, "No Encounter or Encounter Group found.");
  EXPECT_EQ(boxes[2].caption, "No Encounters");
}

// A page edit marks whatever holds the selected record. "Lore" belongs to the campaign; the rules
// note "Hint", added and shown after BuildRoots, belongs to the rules.
TEST_F(CampaignEditorTest, PageEditsMarkWhatHoldsTheRecord) {
  RGCampaignEditor& e = Open();
  ASSERT_TRUE(e.Tree.Tree.SelectNodeByLabel("Lore"));
  e.PageEdited();
  EXPECT_TRUE(e.EditedCampaign->Changed);
  EXPECT_FALSE(config->Changed);
  config->Tips.Notes.push_back(Note("Hint"));
  e.Tree.BuildRoots();
  ASSERT_TRUE(e.Tree.Tree.SelectNodeByLabel("Hint"));
  e.EditedCampaign->Changed = false;
  e.PageEdited();
  EXPECT_FALSE(e.EditedCampaign->Changed);
  EXPECT_TRUE(config->Changed);
}

// EvRefreshDungeons relabels the dungeon branch from the map names and answers 0. EvSelectNode
// answers 1 when the pointer is a node's object; otherwise it answers 0 and leaves the selection
// alone. A mode-2 editor has no campaign and also answers 0.
TEST_F(CampaignEditorTest, RefreshAndSelectMessages) {
  RGCampaignEditor& e = Open();
  e.EditedCampaign->Dungeons.items[0].SetMapName("Tomb");
  EXPECT_EQ(e.EvRefreshDungeons(), 0);
  EXPECT_NE(EditorItem("Tomb"), nullptr);
  EXPECT_EQ(e.EvSelectNode(&e.EditedCampaign->Dungeons.items[0]), 1);
  EXPECT_EQ(SelectedLabel(), "Tomb");
  int other = 0;
  EXPECT_EQ(e.EvSelectNode(&other), 0);
  EXPECT_EQ(SelectedLabel(), "Tomb");
  RGCampaignEditor rules(2, config);
  EXPECT_EQ(rules.EvRefreshDungeons(), 0);
}

// References match the whole old title regardless of case: "old" and "OLD" are renamed, while
// "Older" is only similar and stays.
TEST(NoteReferences, RenameFollowsParentAndGroupTitles) {
  RGDungeonNotes notes;
  for (const char* title : {"Old", "Child", "Cousin", "Other"}) {
    RGDungeonNote note;
    note.Title = title;
    notes.Notes.push_back(note);
  }
  notes[1].Parent = "old";
  notes[2].Group = "OLD";
  notes[3].Parent = "Older";
  RenameReferences(notes, "Old", "New");
  EXPECT_EQ(notes[0].Title, "Old");  // the note itself is renamed by its editor
  EXPECT_EQ(notes[1].Parent, "New");
  EXPECT_EQ(notes[2].Group, "New");
  EXPECT_EQ(notes[3].Parent, "Older");
}

}  // namespace
