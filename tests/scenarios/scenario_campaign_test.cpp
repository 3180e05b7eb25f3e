// A game master's campaign in the whole program as a user runs it: the shipped
// encounter tables imported, a new campaign, an encounter group rolled from one
// of those tables, a dungeon of twenty rooms generated, its map opened and
// printed into a PDF file, and the campaign, saved on the way, opened again
// from the File menu's recent files; and magic weapons added to a room's
// treasure by hand, where the rules refuse an ability, and exported.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/ini.h"
#include "tests/scenarios/scenario_program.h"
#include "tests/scenarios/scenario_user_steps.h"
#include "tests/support/vellumar_test.h"

namespace fs = std::filesystem;

namespace {

class CampaignScenario : public VellumarTest {};

// The campaign window opens maximised, so the rows of its tree lie at fixed
// places in the main window: the first row's middle, and the height of a row.
constexpr int kTreeRowX = 110;
constexpr int kFirstTreeRowY = 66;
constexpr int kTreeRowHeight = 16;
// A height below every tree row of these scenarios, where the tree shows blank.
constexpr int kBelowTreeRowsY = 700;
// The treasure page's "Add Magic" button, from the tree's right edge and the window's top.
constexpr int kAddMagicFromTreeEdge = 107;
constexpr int kAddMagicY = 335;

std::size_t CampaignScenarioCount(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

// The pages of a PDF file as its reader counts them; 0 while it is not whole.
int CampaignScenarioPdfPages(const fs::path& pdf) {
  const std::string info = CommandOutput("pdfinfo '" + pdf.string() + "' 2>/dev/null");
  const std::size_t at = info.find("Pages:");
  return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
}

// The number the File menu gives the file among its recent files; 0 when it is not among them.
int CampaignScenarioRecentNumber(ScenarioProgram& program, const fs::path& file) {
  for (int n = 1; n <= 4; ++n)
    if (platform::GetProfileString(program.IniFile(), "Recent Files", "File" + std::to_string(n), "") == file.string())
      return n;
  return 0;
}

// Clicks a row of the campaign tree twice: the first click selects it (and its
// page takes the keyboard), the second gives the keyboard back to the tree.
bool CampaignScenarioTreeRow(ScenarioProgram& program, int row) {
  if (!program.FocusMainWindow()) return false;
  const int y = kFirstTreeRowY + row * kTreeRowHeight;
  if (!program.Screen().ClickInWindow(program.MainCaption(), kTreeRowX, y)) return false;
  const QImage selected = program.SettledScreen();
  return program.Screen().ClickInWindow(program.MainCaption(), kTreeRowX, y) && !selected.isNull();
}

// Opens the rows in turn: each selected, then opened with the Right key.
bool CampaignScenarioOpenRows(ScenarioProgram& program, std::initializer_list<int> rows) {
  for (int row : rows)
    if (!CampaignScenarioTreeRow(program, row) || !program.Press("Right")) return false;
  return true;
}

// Where the tree ends, from the main window's left: the tree widens to its
// longest label shown (a room's trap as it was rolled), and the page beside
// it moves along. The first place right of the rows, below them, that is not
// the tree's blank; 0 when there is none.
int CampaignScenarioTreeEdge(ScenarioProgram& program) {
  const QImage screen = program.SettledScreen();
  const auto main = program.Screen().FindWindow(program.MainCaption());
  if (!main || screen.isNull()) return 0;
  const int y = main->frame.y() + kBelowTreeRowsY;
  const int from = main->frame.x() + kTreeRowX;
  if (y >= screen.height() || from >= screen.width()) return 0;
  const QRgb blank = screen.pixel(from, y);
  for (int x = from; x < screen.width(); ++x)
    if (screen.pixel(x, y) != blank) return x - main->frame.x();
  return 0;
}

// Clicks the shown treasure page's "Add Magic" button; true once its first
// "Selection" box has the keyboard.
bool CampaignScenarioAddMagic(ScenarioProgram& program) {
  const int edge = CampaignScenarioTreeEdge(program);
  return edge > kTreeRowX &&
         program.Screen().ClickInWindow(program.MainCaption(), edge + kAddMagicFromTreeEdge, kAddMagicY) &&
         program.WaitForFocus("Selection");
}

// Runs the n-th command of the selected tree item's menu: the Menu key opens it,
// and the keys go on once it shows and has the keyboard.
bool CampaignScenarioTreeCommand(ScenarioProgram& program, int n) {
  if (!program.Press("Menu")) return false;
  if (!WaitUntil([&] { return program.OtherWindows().size() == 1; })) return false;
  for (int i = 0; i < n; ++i)
    if (!program.Press("Down")) return false;
  return program.Press("Return") && WaitUntil([&] { return program.OtherWindows().empty(); }) &&
         !program.SettledScreen().isNull();
}

// A campaign file as an earlier version saved it with its creature file read:
// two encounter groups whose rolled encounters keep each monster's hit points
// and its creature. It stored each encounter's level as it worked it out then
// (3); this version works them out again from the monsters met (`worked`).
std::string EarlierCampaignWithRolledHitPoints(bool worked) {
  struct Line {
    const char* name;
    const char* rating;
    std::vector<int> hitPoints;
  };
  struct Encounter {
    int workedLevel;
    std::vector<Line> lines;
  };
  struct Group {
    const char* name;
    int level;
    std::vector<Encounter> encounters;
  };
  const Group groups[] = {
      {"Old Road", 3, {{5, {{"Wolverine", "2", {26, 25, 25}}}},
                       {2, {{"Goblin", "1/3", {5, 4, 6, 3}}}},
                       {4, {{"Orc", "1/2", {6, 5}}, {"Dire Wolf", "3", {45}}}}}},
      {"Barrow Mound", 5, {{5, {{"Dire Wolf", "3", {52, 38}}}}}},
  };
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vmxml:Campaign-File xmlns:vmxml=\"urn:vellumar:vmxml:1\" "
      "xmlns:xi=\"http://www.w3.org/2001/XInclude\">\n  <vmxml:Info Name=\"Wolf Hills\"/>\n";
  for (const Group& group : groups) {
    const std::string level = std::to_string(group.level);
    text += "  <vmxml:Encounter-Group Name=\"" + std::string(group.name) + "\" Level=\"" + level +
            "\" Type=\"0\" Encounter-Table=\"None\">\n";
    for (std::size_t i = 0; i < group.encounters.size(); ++i) {
      const Encounter& encounter = group.encounters[i];
      text += "    <vmxml:Adventure-Encounter Name=\"Encounter #" + std::to_string(i + 1) + "\" Type=\"0\" Level=\"" +
              level + "\" Number=\"" + std::to_string(i + 1) + "\">\n      <vmxml:Encounter EL=\"" +
              std::to_string(worked ? encounter.workedLevel : 3) +
              "\" Weight=\"1\" Role=\"0\" Rolled=\"Yes\" TreasurePercent=\"0\" TreasureEL=\"" + level +
              "\">\n        <vmxml:Character-Collection/>\n";
      for (const Line& line : encounter.lines) {
        const std::string name = line.name, count = std::to_string(line.hitPoints.size());
        text += "        <vmxml:Monster Name=\"" + name + "\" CR=\"" + line.rating +
                "\" NumDice=\"1\" SizeDice=\"1\" Modifier=\"" + std::to_string(line.hitPoints.size() - 1) +
                "\" Number=\"" + count + "\">\n";
        for (int hp : line.hitPoints) text += "          <vmxml:Hit-Points Total=\"" + std::to_string(hp) + "\"/>\n";
        text += "          <vmxml:Creature Name=\"" + name + "\" Source=\"System Reference Document 3.5\">\n"
                "            <vmxml:Creature-Stats Size=\"Medium\"/>\n          </vmxml:Creature>\n"
                "        </vmxml:Monster>\n";
      }
      text += "      </vmxml:Encounter>\n      <vmxml:Trap Name=\"No Trap\" Type=\"None\" Trigger=\"None\" "
              "Reset=\"None\" Special=\"None\" Attack=\"None\" Damage=\"None\" Cost=\"None\" Note=\"None\" "
              "Search-DC=\"0\" Disable-DC=\"0\" CR=\"0\"/>\n    </vmxml:Adventure-Encounter>\n";
    }
    text += "  </vmxml:Encounter-Group>\n";
  }
  return text + "</vmxml:Campaign-File>\n";
}

}  // namespace

// An earlier version's campaign with rolled encounter groups, opened at a fresh
// start (the creature file waits to be read on first use) and saved at once,
// is saved as it was: every rolled hit point and creature kept.
TEST_F(CampaignScenario, AnEarlierCampaignOpenedAndSavedAtOnceKeepsEveryRolledHitPoint) {
  ScenarioProgram program(Folder());
  ASSERT_TRUE(StartAsReturningUser(program, "Campaign Window")) << "no window titled " << program.MainCaption();
  const fs::path file = program.DataFolder() / "Campaigns" / "Wolf Hills.XML";
  const std::string earlier = EarlierCampaignWithRolledHitPoints(false);
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << earlier;
  ASSERT_EQ(CampaignScenarioCount(earlier, "<vmxml:Hit-Points "), 12u);

  // Opened from the File menu's Open, its notice answered as a new user answers it.
  ASSERT_TRUE(program.Press("ctrl+o"));
  ASSERT_TRUE(WaitUntil([&] { return program.Screen().FocusedWindowTitle() == "Open"; })) << "no file dialog";
  ASSERT_TRUE(program.Screen().TypeText(file.string()));
  ASSERT_TRUE(program.PressToClose("Return"));
  ASSERT_TRUE(program.WaitForFocus("Campaign Information Moved"));
  ASSERT_TRUE(program.Press("Return"));
  ASSERT_TRUE(WaitForMaximisedChild(program, "Wolf Hills - Wolf Hills.XML"));
  program.Screenshot("earlier-campaign-opened");

  // Saved at once: the file is as it was, its encounter levels worked out again.
  const auto written = fs::last_write_time(file);
  // A click on the tree's empty space gives the campaign window the keyboard, selecting nothing.
  ASSERT_TRUE(program.FocusMainWindow());
  ASSERT_TRUE(program.Screen().ClickInWindow(program.MainCaption(), kTreeRowX, 400));
  ASSERT_TRUE(program.Press("ctrl+s"));
  ASSERT_TRUE(WaitUntil([&] { return fs::last_write_time(file) != written; })) << "not saved";
  EXPECT_TRUE(program.OtherWindows().empty()) << QuotedTitles(program.OtherWindows());
  const std::string saved = ScenarioFileText(file);
  EXPECT_EQ(CampaignScenarioCount(saved, "<vmxml:Hit-Points "), 12u);
  EXPECT_TRUE(saved == EarlierCampaignWithRolledHitPoints(true)) << saved;

  // The first group's first encounter shows the wolverines' hit points as they were rolled.
  // Rows: Campaign; opened: Dungeons, Adventures; Adventures opened: Locales, the
  // two groups; the first opened: its notes and encounters.
  ASSERT_TRUE(CampaignScenarioOpenRows(program, {0, 2, 3, 4}));
  ASSERT_TRUE(CampaignScenarioTreeRow(program, 6));
  program.Screenshot("earlier-campaign-saved");
}

TEST_F(CampaignScenario, EncountersAndATwentyRoomDungeonAreRolledMappedPrintedSavedAndReopened) {
  ScenarioProgram program(Folder());
  ASSERT_TRUE(StartAsReturningUser(program, "Campaign Window")) << "no window titled " << program.MainCaption();

  // The shipped encounter tables, imported into the rules as the program's own notice says.
  ASSERT_TRUE(program.Press("alt+f"));
  ASSERT_TRUE(program.Press("g"));
  ASSERT_TRUE(program.Press("i"));
  ASSERT_TRUE(program.WaitForFocus("Overwrite Configuration?"));
  program.Screenshot("campaign-import-question");
  ASSERT_TRUE(program.Press("alt+y"));
  ASSERT_TRUE(WaitUntil([&] { return program.Screen().FocusedWindowTitle() == "Open"; })) << "no file dialog";
  ASSERT_TRUE(program.Screen().TypeText((program.DataFolder() / "EncounterTables.VMC").string()));
  ASSERT_TRUE(program.Press("Return"));
  ASSERT_TRUE(program.WaitUntilGone("Open"));

  // A new campaign; its notice answered once and for all.
  ASSERT_TRUE(program.FocusMainWindow());
  ASSERT_TRUE(program.Press("alt+f"));
  for (const char* key : {"Down", "Down", "Return"}) ASSERT_TRUE(program.Press(key));
  ASSERT_TRUE(program.WaitForFocus("Campaign Information Moved"));
  const QImage notice = program.Screenshot("campaign-notice");
  ASSERT_TRUE(program.Press("alt+s"));
  ASSERT_TRUE(program.WaitForScreenChange(notice)) << "the tick did not go";
  ASSERT_TRUE(program.Press("Return"));
  ASSERT_TRUE(WaitForMaximisedChild(program, "New Campaign"));
  EXPECT_TRUE(program.OtherWindows().empty()) << QuotedTitles(program.OtherWindows());

  // Rows: Campaign; opened: Dungeons, Adventures; Adventures opened: Locales.
  ASSERT_TRUE(CampaignScenarioTreeRow(program, 0));
  ASSERT_TRUE(program.Press("Right"));
  ASSERT_TRUE(CampaignScenarioTreeRow(program, 2));
  ASSERT_TRUE(program.Press("Right"));
  ASSERT_TRUE(CampaignScenarioTreeRow(program, 3));
  ASSERT_TRUE(CampaignScenarioTreeCommand(program, 1)) << "no encounter group added";
  // The new group is selected and its page shown; the tree keeps the keys: Tab
  // goes to the group's name, a second to the Select button for its table.
  ASSERT_TRUE(program.Press("Tab"));
  ASSERT_TRUE(program.Press("Tab"));
  ASSERT_TRUE(program.Press("space"));
  ASSERT_TRUE(ChooseInSelectionBox(program, "Underground EL 1"));
  program.Screenshot("campaign-encounter-group-table");
  ASSERT_TRUE(CampaignScenarioTreeRow(program, 4));
  ASSERT_TRUE(CampaignScenarioTreeCommand(program, 1)) << "the group was not rolled";
  ASSERT_TRUE(program.Press("Right"));
  program.Screenshot("campaign-encounter-group");
  EXPECT_TRUE(program.OtherWindows().empty()) << QuotedTitles(program.OtherWindows());
  // Its first encounter opened and rolled again: it stays open and selected.
  ASSERT_TRUE(CampaignScenarioTreeRow(program, 6));
  ASSERT_TRUE(program.Press("Right"));
  ASSERT_TRUE(CampaignScenarioTreeCommand(program, 1)) << "the encounter was not rolled";
  program.Screenshot("campaign-encounter-rolled");

  // A dungeon: ten rooms more than a new one has, then all twenty generated.
  ASSERT_TRUE(CampaignScenarioTreeRow(program, 1));
  ASSERT_TRUE(CampaignScenarioTreeCommand(program, 1)) << "no dungeon added";
  ASSERT_TRUE(program.Press("Right"));
  ASSERT_TRUE(CampaignScenarioTreeRow(program, 2));
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(CampaignScenarioTreeCommand(program, 3)) << "no room added";
  ASSERT_TRUE(CampaignScenarioTreeCommand(program, 2)) << "the dungeon was not generated";
  ASSERT_TRUE(CampaignScenarioTreeRow(program, 2));
  ASSERT_TRUE(program.Press("Right"));
  program.Screenshot("campaign-dungeon");
  ASSERT_TRUE(program.Press("Left"));

  // Saved under the name the save dialog proposes.
  const fs::path file = program.DataFolder() / "Campaigns" / "New Campaign.XML";
  ASSERT_TRUE(program.Press("ctrl+s"));
  ASSERT_TRUE(WaitUntil([&] { return program.Screen().FocusedWindowTitle() == "Save As"; })) << "no save dialog";
  ASSERT_TRUE(program.Press("Return"));
  ASSERT_TRUE(WaitUntil([&] { return fs::exists(file); })) << file;
  // Sent to the map program, which saves nothing: the dungeon's own map opens.
  ASSERT_TRUE(CampaignScenarioTreeRow(program, 2));
  ASSERT_TRUE(program.Press("Menu"));
  ASSERT_TRUE(WaitUntil([&] { return program.OtherWindows().size() == 1; })) << "no menu";
  for (const char* key : {"Down", "Down", "Down", "Down", "Down", "Return"}) ASSERT_TRUE(program.Press(key));
  // The map's window names the campaign as the campaign's window does, by its name and file.
  ASSERT_TRUE(WaitForMaximisedChild(program, "New Dungeon - New Campaign - New Campaign.XML")) << "no map window";
  EXPECT_TRUE(program.OtherWindows().empty()) << QuotedTitles(program.OtherWindows());
  const std::string saved = ScenarioFileText(file);
  EXPECT_EQ(CampaignScenarioCount(saved, "<vmxml:Dungeon-Room "), 20u) << file;
  EXPECT_NE(saved.find("New Encounter Group"), std::string::npos) << file;
  program.Screenshot("campaign-map");

  // The map printed into a PDF file of one page, which the print dialog names after its window.
  const fs::path pdf = program.DataFolder() / "Exports" / "New_Dungeon_-_New_Campaign_-_New_Campaign_XML.pdf";
  ASSERT_TRUE(program.FocusMainWindow());
  ASSERT_TRUE(program.Press("alt+f"));
  ASSERT_TRUE(program.Press("p"));
  ASSERT_TRUE(WaitUntil([&] { return program.Screen().FocusedWindowTitle() == "Print"; })) << "no print dialog";
  ASSERT_TRUE(program.Press("Return"));
  ASSERT_TRUE(WaitUntil([&] { return CampaignScenarioPdfPages(pdf) == 1; })) << pdf;
  ASSERT_TRUE(WaitUntil([&] { return program.OtherWindows().empty(); }))
      << QuotedTitles(program.OtherWindows());

  // Every window closed without a question, the campaign opened again from the recent files.
  ASSERT_TRUE(program.FocusMainWindow());
  ASSERT_TRUE(program.Press("alt+w"));
  ASSERT_TRUE(program.Press("l"));
  ASSERT_TRUE(WaitUntil([&] {
    const auto main = program.Screen().FindWindow(program.MainCaption());
    return main && main->title.find(" - [") == std::string::npos;
  })) << "windows left open";
  EXPECT_TRUE(program.OtherWindows().empty()) << QuotedTitles(program.OtherWindows());
  // The map's own file came after the campaign's among the recent files.
  const int recent = CampaignScenarioRecentNumber(program, file);
  ASSERT_GT(recent, 0) << file << " is not among the recent files";
  ASSERT_TRUE(program.FocusMainWindow());
  ASSERT_TRUE(program.Press("alt+f"));
  ASSERT_TRUE(program.Screen().PopupShown()) << "no File menu";
  ASSERT_TRUE(program.Press(std::to_string(recent)));
  // The campaign window comes back as it was left, maximised: its tree, with nothing asked.
  ASSERT_TRUE(WaitUntil([&] {
    const auto main = program.Screen().FindWindow(program.MainCaption());
    return main && !MaximisedChildName(main->title).empty();
  })) << "the campaign did not open again";
  EXPECT_TRUE(program.OtherWindows().empty()) << QuotedTitles(program.OtherWindows());
  program.Screenshot("campaign-reopened");
}

// A game master adds magic weapons to a room's treasure choice by choice: the
// program refuses a second Flaming, an ability past +10 in all and keen on a
// mace, saying why, and the room's export gives each its caster level.
TEST_F(CampaignScenario, AddMagicRefusesASecondAbilityAndOnePastTen) {
  ScenarioProgram program(Folder());
  ASSERT_TRUE(StartAsReturningUser(program, "Campaign Window")) << "no window titled " << program.MainCaption();
  ASSERT_TRUE(program.Press("alt+f"));
  for (const char* key : {"Down", "Down", "Return"}) ASSERT_TRUE(program.Press(key));
  ASSERT_TRUE(program.WaitForFocus("Campaign Information Moved"));
  ASSERT_TRUE(program.Press("Return"));
  ASSERT_TRUE(WaitForMaximisedChild(program, "New Campaign"));

  // Rows: Campaign; opened: Dungeons; a dungeon added, opened and generated.
  ASSERT_TRUE(CampaignScenarioOpenRows(program, {0}));
  ASSERT_TRUE(CampaignScenarioTreeRow(program, 1));
  ASSERT_TRUE(CampaignScenarioTreeCommand(program, 1)) << "no dungeon added";
  ASSERT_TRUE(program.Press("Right"));
  ASSERT_TRUE(CampaignScenarioTreeRow(program, 2));
  ASSERT_TRUE(CampaignScenarioTreeCommand(program, 2)) << "the dungeon was not generated";
  ASSERT_TRUE(CampaignScenarioOpenRows(program, {2, 4}));
  // Room 1's rows: notes, features, trap, encounter, character lists, treasure.
  ASSERT_TRUE(CampaignScenarioTreeRow(program, 10));
  program.Screenshot("magic-treasure");

  // "Add Magic": any grade, a weapon of two abilities and +1, a common melee
  // longsword; Flaming, Flaming again (refused), Frost.
  // Each step waits for the box the step before brings: once one does not
  // come, the rest would each wait in vain, so the scenario ends there.
  auto addSword = [&](const char* bonus) {
    ASSERT_TRUE(CampaignScenarioAddMagic(program)) << "no Add Magic";
    for (const char* choice : {"All", "Weapons", "Special Ability and Roll Again", "Special Ability and Roll Again",
                               bonus, "Common Melee Weapon", "Longsword"})
      ASSERT_TRUE(ChooseInSelectionBox(program, choice)) << choice;
  };
  // The first ability is taken, the second refused with an error box (kept as
  // `picture`), the third taken in its place.
  auto abilities = [&](const char* first, const char* refused, const char* instead, const char* picture) {
    ASSERT_TRUE(ChooseInSelectionBox(program, first));
    ASSERT_TRUE(ChooseInSelectionBox(program, refused));
    ASSERT_TRUE(program.WaitForFocus("Error")) << refused << " was taken";
    program.Screenshot(picture);
    ASSERT_TRUE(program.PressToClose("Return"));
    ASSERT_TRUE(ChooseInSelectionBox(program, instead));
  };
  ASSERT_NO_FATAL_FAILURE(addSword("Weapon +1"));
  ASSERT_NO_FATAL_FAILURE(abilities("Flaming", "Flaming", "Frost", "magic-second-flaming"));
  // +5 with Holy (+7), Vorpal would make +12 (refused), Bane (+8).
  ASSERT_NO_FATAL_FAILURE(addSword("Weapon +5"));
  ASSERT_NO_FATAL_FAILURE(abilities("Holy", "Vorpal", "Bane", "magic-past-ten"));
  program.Screenshot("magic-two-swords");

  // A +3 heavy mace with one ability: keen, which only piercing or slashing
  // weapons take, is not offered it (its list kept as a picture); Frost is taken.
  ASSERT_TRUE(CampaignScenarioAddMagic(program)) << "no Add Magic";
  for (const char* choice :
       {"All", "Weapons", "Special Ability and Roll Again", "Weapon +3", "Common Melee Weapon", "Heavy Mace"})
    ASSERT_TRUE(ChooseInSelectionBox(program, choice)) << choice;
  ASSERT_TRUE(program.WaitForFocus("Selection"));
  program.Screenshot("magic-mace-abilities");
  ASSERT_TRUE(ChooseInSelectionBox(program, "Frost"));
  EXPECT_TRUE(program.OtherWindows().empty()) << QuotedTitles(program.OtherWindows());
  program.Screenshot("magic-three-weapons");

  // The room's export gives each weapon three times its bonus as caster level, or
  // an ability's where higher: flaming's 10 over +1, 15 for +5, 9 for +3 over frost's 8.
  ASSERT_TRUE(CampaignScenarioTreeRow(program, 4));
  ASSERT_TRUE(CampaignScenarioTreeCommand(program, 3)) << "no room export";
  const std::string exported = ScenarioFileText(program.DataFolder() / "Temp" / "Room_1.XML");
  for (const char* item : {"Display=\"+1 Longsword(Flaming, Frost)\" Caster-Level=\"10\"",
                           "Display=\"+5 Longsword(Holy, Bane)\" Caster-Level=\"15\"",
                           "Display=\"+3 Heavy Mace(Frost)\" Caster-Level=\"9\""})
    EXPECT_NE(exported.find(item), std::string::npos) << item << " not in:\n" << exported;
}
