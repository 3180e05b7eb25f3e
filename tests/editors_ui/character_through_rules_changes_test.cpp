// A character window open while the rules change: every command that puts other
// rules in memory, after records added (unsaved) before the shipped ones moved
// every list, and every delete of the configuration editor of a record before
// the character's own or of its own. The character ends holding the records of
// its names, a record gone is kept by its name, and the delete question names
// the character; its pages then turn on the new rules (the sanitizer build stops
// a test at any read of a record gone).
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "character/open_characters.h"
#include "charwindow/character_grids.h"
#include "charwindow/character_window.h"
#include "charwindow/main_page.h"
#include "platform/ini.h"
#include "resources/command_ids.h"
#include "shell/window_messages.h"
#include "tests/character/cleric_of_veyla_fixture.h"
#include "tests/editors_ui/configuration_editor_fixture.h"
#include "xmldata/character_document.h"

using namespace resources;
namespace fs = std::filesystem;

namespace {

using namespace cleric_of_veyla;
using Names = std::vector<std::string>;

class CharacterThroughRulesChangesTest : public ConfigurationEditsTest {
 protected:
  std::string Path(const std::string& name) const { return (Folder() / name).string(); }
  // A window on a new cleric of Veyla made from the rules in memory.
  RGCharacterMDIChild& OpenCleric() {
    auto who = std::make_unique<character>("Brother Anselm");
    MakeCleric(*who);
    RGCharacterMDIChild* window = app->Client()->OpenCharacter(std::move(who), "");
    Settle();
    return *window;
  }
  // Every page of the character window in turn, the way its buttons turn them.
  void TurnEveryPage(RGCharacterMDIChild& window) {
    for (int command : {205, 206, 207, 208, 212, 659, 37108, 205}) {
      window.Button(command)->Click();
      Settle();
    }
  }
  void Delete(const Names& path) { TreeCommand(CM_EDITCHARACTERCONFIG, path, CM_TREEADDITEM); }
  // The character as a document and as a text file would be saved now.
  std::pair<std::string, std::string> Written(character& c) {
    const fs::path xml = TempPath("written.xml");
    const fs::path text = TempPath("written.ch5");
    EXPECT_EQ(RGXMLCharacter(xml.string()).Write(&c), 0);
    EXPECT_TRUE(c.SaveCharacterFile(text));
    return {ReadBytes(xml), ReadBytes(text)};
  }
  // The value beside the row named so in the main page's level grid.
  static std::string Shown(RGCharacterMDIChild& window, const std::string& row) {
    controls::RGGridControl* grid = window.MainPage()->LevelGrid;
    for (int i = 0; i < grid->List()->RowCount(); ++i)
      if (grid->List()->GetCellText(i, 0) == row) return grid->List()->GetCellText(i, 1);
    return "?";
  }
  std::vector<std::string> BoxesCaptioned(const std::string& caption) {
    std::vector<std::string> texts;
    for (const auto& box : ui.CallsOf("MessageBox"))
      if (box.caption == caption) texts.push_back(box.text);
    return texts;
  }
};

TEST_F(CharacterThroughRulesChangesTest, ItHoldsTheRecordsOfItsNamesThroughEveryRulesCommandAndDelete) {
  Start();
  for (const char* copy : {"default.xml", "modern.xml", "mine.xml"})
    fs::copy_file(Folder() / "default35.xml", Folder() / copy);
  std::ofstream(Folder() / "extra.xml")
      << "<?xml version=\"1.0\"?>\n<vmxml:Config xmlns:vmxml=\"urn:vellumar:vmxml:1\">"
         "<vmxml:Class Name=\"Abbot\"/><vmxml:Feat Name=\"Abbey Lore\"/></vmxml:Config>\n";
  ASSERT_TRUE(platform::WriteProfileString(platform::VellumarIniFile(), "Tips", "Config Warning", "0"));
  ASSERT_NE(gConfigData->DeityByName("Veyla"), nullptr);

  struct Case {
    const char* what;
    std::function<void()> act;
    const char* lost = "";  // the record of its own the change takes out of the rules
  };
  const auto command = [this](int id, Names files = {}) {
    return [this, id, files] {
      ui.answers = {platform::IDNO};
      ui.fileAnswers.assign(files.begin(), files.end());
      Run(id);
    };
  };
  const auto del = [this](Names path) {
    return [this, path] {
      ui.answers = {platform::IDYES};
      Delete(path);
    };
  };
  const Case cases[] = {
      {"Load 3.5 Rules", command(CM_RULES35)},
      {"Load 3.0 Rules", command(CM_RULES30)},
      {"Load Modern Rules", command(CM_RULESMODERN)},
      {"Config > Open of rules of the user's own", command(CM_OPENCONFIG, {Path("mine.xml")})},
      {"File > Open of rules", command(CM_FILEOPEN, {Path("default35.xml")})},
      {"Config > Import", command(CM_IMPORTCONFIG, {Path("extra.xml")})},
      {"Load 3.5 Rules, their file gone: the shipped rules made again",
       [this, load = command(CM_RULES35)] {
         fs::remove(Folder() / "default35.xml");
         load();
       }},
      {"class before its own deleted", del({"Classes", "Barbarian"})},
      {"feat before its own deleted", del({"Feats", "Acrobatic"})},
      {"object before its own deleted", del({"Gear", "Battleaxe"})},
      {"its deity deleted", del({"Deities", "Veyla"}), "deity \"Veyla\""},
      {"its class deleted", del({"Classes", "Cleric"}), "class \"Cleric\""},
      {"its feat deleted", del({"Feats", "Power Attack"}), "feat \"Power Attack\""},
      {"its object deleted", del({"Gear", "Longsword"}), "item \"Longsword\""},
  };
  // Every record held, but those naming the record taken out and those found nowhere.
  const auto besides = [](Names held, const std::string& lost) {
    const std::string bare = lost.empty() ? lost : lost.substr(lost.find('"') + 1, lost.size() - lost.find('"') - 2);
    std::erase_if(held, [&](const std::string& entry) {
      return (!bare.empty() && entry.find(bare) != std::string::npos) || entry.find(" -") != std::string::npos;
    });
    return held;
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const bool edit = std::string(k.what).find("deleted") != std::string::npos;
    // Unsaved records before the shipped ones move every list the character is made in.
    if (!edit) {
      // The characters of the earlier cases' windows follow, as they do an import.
      const CharactersRebound rebound;
      AddRecordsBefore();
      gConfigData->MarkChanged("records added before");
    }
    RGCharacterMDIChild& window = OpenCleric();
    const character& c = *window.GetCharacter();
    const Names made = Held(c);
    ASSERT_EQ(made[0], "deity Veyla");

    ui.Reset();
    k.act();
    Settle();
    const auto asked = ui.CallsOf("MessageBox");
    if (!edit) {
      // The save question comes first; nothing is missing.
      ASSERT_FALSE(asked.empty());
      EXPECT_EQ(asked[0].text, "Do you wish to save the configuration file?");
    }
    for (const auto& box : asked) EXPECT_NE(box.caption, "Missing Records") << box.text;
    bool named = false;
    for (const auto& box : asked) named = named || box.text.find("character \"Brother Anselm\"") != std::string::npos;
    EXPECT_EQ(named, *k.lost != 0);
    if (*k.lost) {
      // It keeps the record by its name; everything else it holds stays.
      EXPECT_EQ(c.MissingRules(), Names{k.lost});
      EXPECT_EQ(besides(Held(c), k.lost), besides(made, k.lost));
    } else {
      EXPECT_TRUE(c.MissingRules().empty());
      EXPECT_EQ(Held(c), made);
    }
    TurnEveryPage(window);

    // Back on the shipped rules, unedited, for the next case: a record taken out comes back.
    gConfigData->ClearChanged();
    ui.Reset();
    Run(CM_RULES35);
    Settle();
    for (const auto& box : ui.CallsOf("MessageBox")) EXPECT_NE(box.caption, "Missing Records") << box.text;
    EXPECT_EQ(Held(c), made);
  }
}

TEST_F(CharacterThroughRulesChangesTest, TheRoundsClericIsTheClericItWasAfterRulesThatLackItsClasses) {
  Start();
  // Rules of the user's own with one class of their own and none of the cleric's.
  std::ofstream(Folder() / "bare.xml")
      << "<?xml version=\"1.0\"?>\n<vmxml:Main-Config xmlns:vmxml=\"urn:vellumar:vmxml:1\">"
         "<vmxml:Skill Name=\"Zzyzx Lore\"/><vmxml:Class Name=\"Wizard\"/><vmxml:Race "
         "Name=\"Human\"/></vmxml:Main-Config>\n";
  // A creature page's character, which holds a feat the bare rules lack too.
  character creature("Dire Wolf");
  creature.FeatsPicked.Add(FeatPickedData("Alertness", "None", -1, kPickNormal));

  struct Case {
    const char* what;
    std::function<void()> act;
    bool told;  // the user is told in a "Missing Records" box; a delete asks before instead
  };
  const Case cases[] = {
      {"Config > Open of rules of the user's own without its classes",
       [this] {
         ui.answers = {platform::IDNO};
         ui.fileAnswers = {Path("bare.xml")};
         Run(CM_OPENCONFIG);
       },
       true},
      {"its class deleted in the configuration editor",
       [this] {
         ui.answers = {platform::IDYES};
         Delete({"Classes", "Cleric"});
       },
       false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    RGCharacterMDIChild& window = OpenCleric();
    character& c = *window.GetCharacter();
    const Names made = Held(c);
    const auto written = Written(c);

    ui.Reset();
    k.act();
    Settle();
    const std::vector<std::string> told = BoxesCaptioned("Missing Records");
    ASSERT_EQ(told.size(), k.told ? 1u : 0u);
    if (k.told) {
      EXPECT_NE(told[0].find("\nBrother Anselm: deity \"Veyla\", class \"Cleric\", class \"Fighter\""),
                std::string::npos)
          << told[0];
      EXPECT_EQ(told[0].find("Dire Wolf"), std::string::npos) << told[0];
    }
    TurnEveryPage(window);

    // Load 3.5 Rules, No to saving the rules: the character is the cleric it was.
    gConfigData->ClearChanged();
    ui.Reset();
    ui.answers = {platform::IDNO};
    Run(CM_RULES35);
    Settle();
    EXPECT_TRUE(BoxesCaptioned("Missing Records").empty());
    EXPECT_EQ(Held(c), made);
    EXPECT_EQ(window.MainPage()->ClassBox->currentText().toStdString(), "Fighter");
    const auto again = Written(c);
    EXPECT_EQ(again.first, written.first);
    EXPECT_EQ(again.second, written.second);

    // Advance and Reduce take a level of the current class and give it back.
    window.Button(205)->Click();
    Settle();
    ui.Reset();
    window.MainPage()->AdvanceButton->click();
    Settle();
    EXPECT_TRUE(BoxesCaptioned("No Class").empty());
    EXPECT_EQ(c.LastLevel, 2);
    EXPECT_EQ(c.GetClassLevels(ClassIndex("Fighter")), 2);
    window.MainPage()->ReduceButton->click();
    Settle();
    EXPECT_EQ(c.LastLevel, 1);
    EXPECT_EQ(c.GetClassLevels(ClassIndex("Fighter")), 1);
  }
}

TEST_F(CharacterThroughRulesChangesTest, AFeatDeletedInTheEditorTakesItsHitPointsFromTheOpenCharacter) {
  Start();
  RGCharacterMDIChild& window = OpenCleric();
  character& c = *window.GetCharacter();
  // Each level's roll with the Constitution modifier, +1; Toughness gives +3 (SRD).
  const int rolled = c.ClassLevels[0].HitPoints + 1 + c.ClassLevels[1].HitPoints + 1;
  EXPECT_EQ(Shown(window, "HP"), std::to_string(rolled + 3));

  ui.answers = {platform::IDYES};
  const int changes = ui.configChangedCount;
  Delete({"Feats", "Toughness"});
  // The program's ui services tell every window the rules changed.
  ASSERT_GT(ui.configChangedCount, changes);
  app->Client()->Broadcast(RGM_REFRESH, 0, 0);
  Settle();
  EXPECT_EQ(Shown(window, "HP"), std::to_string(rolled));
  EXPECT_NE(Written(c).first.find("<vmxml:Hit-Points Total=\"" + std::to_string(rolled) + "\""), std::string::npos);
}

}  // namespace
