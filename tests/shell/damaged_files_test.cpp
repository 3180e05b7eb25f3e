// Damaged and hand-edited files, opened as a user opens them and met at start:
// a file that is not well formed (or a map that is damaged) is said to be so
// with its line and is not opened; a value that is not a number is listed with
// its record and field after the file opened; an element the program does not
// know is passed over. No such file is ever written over.
#include <QMdiSubWindow>
#include <QStatusBar>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

#include "campaign/campaign.h"
#include "character/character.h"
#include "charsheet/character_exports.h"
#include "platform/ini.h"
#include "rules/config_data.h"
#include "shell/main_frame.h"
#include "shell/mdi_client.h"
#include "tests/campaign/campaign_samples.h"
#include "tests/support_ui/shell_fixture.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_globals.h"

namespace fs = std::filesystem;

namespace {

// What a damaged or edited file gives.
enum class Gives {
  Refused,        // said to be damaged, with its line; not opened
  ValueReported,  // opened; the value that is not a number is listed with its field
  Opened,         // opened; nothing to say
};

struct Damage {
  const char* name;
  std::function<std::string(const std::string& whole)> make;
  std::optional<Gives> xml;  // what an XML file so damaged gives; none where it makes no sense
  std::optional<Gives> map;  // the same for a map
};

std::string CutAt(const std::string& text, std::size_t percent) { return text.substr(0, text.size() * percent / 100); }

// The text cut a few characters into the root element's start tag.
std::string CutInsideTheRoot(const std::string& text) {
  const std::size_t root = text.find('<', text.find("?>"));
  return text.substr(0, root + 10);
}

// The first closing tag after the middle of the text left out.
std::string WithoutAClosingTag(const std::string& text) {
  const std::size_t at = text.find("</", text.size() / 2);
  return text.substr(0, at) + text.substr(text.find('>', at) + 1);
}

// The end of a map is its last tag.
std::string WithoutTheMapsEnd(const std::string& text) { return text.substr(0, text.rfind("<\\endmap>")); }

// The first value of the attribute `name` (or the first text of the element `name`) becomes "two".
std::string WithTwoFor(const std::string& text, const std::string& name) {
  std::size_t at = text.find(" " + name + "=\"");
  if (at != std::string::npos) {
    at = text.find('"', at) + 1;
    return text.substr(0, at) + "two" + text.substr(text.find('"', at));
  }
  at = text.find(":" + name + ">") + name.size() + 2;
  return text.substr(0, at) + "two" + text.substr(text.find('<', at));
}

// An element no reader knows, first in the root (a line no map knows before the map's end).
std::string WithAnUnknownElement(const std::string& text) {
  const std::size_t endmap = text.rfind("<\\endmap>");
  if (endmap != std::string::npos) return text.substr(0, endmap) + "<legend>\r\n" + text.substr(endmap);
  const std::size_t rootEnd = text.find('>', text.find('<', text.find("?>")));
  return text.substr(0, rootEnd + 1) + "<vmxml:Legend Value=\"1\"/>" + text.substr(rootEnd + 1);
}

struct Kind {
  const char* name;
  fs::path file;
  const char* number;  // the attribute or element whose value becomes "two"
  bool isMap = false;
};

class DamagedFilesTest : public ShellTest {
 protected:
  RGMDIClient& Client() { return *app->Client(); }

  std::vector<Damage> Damages(const char* number) {
    const std::string field = number;
    return {
        {"cut at a third", [](const std::string& t) { return CutAt(t, 33); }, Gives::Refused, Gives::Refused},
        {"cut at two thirds", [](const std::string& t) { return CutAt(t, 67); }, Gives::Refused, Gives::Refused},
        {"cut inside the root's start tag", CutInsideTheRoot, Gives::Refused, std::nullopt},
        {"an unclosed tag", WithoutAClosingTag, Gives::Refused, std::nullopt},
        {"the end missing", WithoutTheMapsEnd, std::nullopt, Gives::Refused},
        {"a value that is not a number", [field](const std::string& t) { return WithTwoFor(t, field); },
         Gives::ValueReported, Gives::Refused},
        {"an unknown element", WithAnUnknownElement, Gives::Opened, Gives::Opened},
    };
  }

  // Closes the windows a case opened; none of them holds a change.
  void CloseAll() {
    for (QMdiSubWindow* sub : Client().subWindowList()) delete sub;
  }
};

TEST_F(DamagedFilesTest, EachKindOfFileDamagedOrEditedGivesWhatItsTableSays) {
  Start(true);
  const fs::path folder = TempPath("edited");
  fs::create_directories(folder);
  // Whole files of each kind, as the program writes them.
  character hero("Hero");
  ASSERT_NE(gConfigData->RaceByName("Human"), nullptr);
  hero.SetRace(*gConfigData->RaceByName("Human"));
  ASSERT_TRUE(WriteCharacterDocument(hero, (folder / "hero.xml").string()));
  Campaign saga(0);
  saga.Name = "Saga";
  saga.Dungeons.items.push_back(CryptOfTwoRooms());
  saga.EncounterGroups.Add(ForestWithWolves());
  ASSERT_TRUE(saga.WriteXmlFile(folder / "saga.xml"));
  {
    RGXMLCreatures written;
    written.NewDocument();
    RGMonsterStats toad;
    toad.name = "Giant Toad";
    toad.challengeRating = 1;
    ASSERT_TRUE(written.AddMonsterStats(toad));
    ASSERT_TRUE(written.Save((folder / "bestiary.xml").string()));
  }
  std::ofstream(folder / "keep.mpd", std::ios::binary)
      << "1 Keep\r\n5 0 1 0 0 1 0 1 (1,1)(9,1)(9,9)(1,9)(1,1)\r\n0\r\n<title>\r\nOld Keep\r\n<\\endmap>\r\n";
  const Kind kinds[] = {
      {"campaign", folder / "saga.xml", "Level"},
      {"character", folder / "hero.xml", "Base"},
      {"creature file", folder / "bestiary.xml", "CR"},
      {"map", folder / "keep.mpd", "", true},
  };
  for (const Kind& kind : kinds) {
    const std::string whole = ReadBytes(kind.file);
    for (const Damage& damage : Damages(kind.number)) {
      SCOPED_TRACE(std::string(kind.name) + ", " + damage.name);
      const std::optional<Gives> given = kind.isMap ? damage.map : damage.xml;
      if (!given) continue;
      const Gives gives = *given;
      const std::string edited = damage.make(whole);
      ASSERT_NE(edited, whole);
      std::ofstream(kind.file, std::ios::binary | std::ios::trunc) << edited;
      InstallCreatureDatabase(nullptr);
      ui.Reset();
      Client().OpenFile(kind.file.string());
      const bool creatures = std::string(kind.name) == "creature file";
      // A creature is read when it is shown.
      if (creatures && CreatureDatabase) CreatureDatabase->SelectByName("Giant Toad");
      const bool opened = creatures ? CreatureDatabase != nullptr : !Client().subWindowList().isEmpty();
      EXPECT_EQ(opened, gives != Gives::Refused);
      const auto boxes = ui.CallsOf("MessageBox");
      ASSERT_EQ(boxes.size(), gives == Gives::Opened ? 0u : 1u);
      if (gives == Gives::Refused) {
        EXPECT_NE(boxes[0].text.find(kind.file.string() + (kind.isMap ? ": The map is damaged at line "
                                                                       : ", line ")),
                  std::string::npos)
            << boxes[0].text;
        if (!kind.isMap) {
          EXPECT_NE(boxes[0].text.find("the file is damaged ("), std::string::npos) << boxes[0].text;
        }
      } else if (gives == Gives::ValueReported) {
        EXPECT_NE(boxes[0].text.find(kind.file.string() + ", line "), std::string::npos) << boxes[0].text;
        EXPECT_NE(boxes[0].text.find(std::string(kind.number) + " holds \"two\", which is not a number"),
                  std::string::npos)
            << boxes[0].text;
      }
      CloseAll();
      EXPECT_EQ(ReadBytes(kind.file), edited);
    }
  }
}

// The configuration met at start: a damaged main file or sub-file is said to be
// so and the start goes on with the shipped rules from memory, writing nothing
// and keeping the configured file; a value that is not a number is listed
// after the load. The status bar says whether the start read every file whole.
TEST_F(DamagedFilesTest, AConfigurationDamagedOrEditedIsReportedAtStartAndNeverWrittenOver) {
  Start(true);
  const std::string configured =
      platform::GetProfileString(platform::VellumarIniFile(), "Config Information", "File", "");
  app.reset();
  std::string race;
  for (const auto& entry : fs::directory_iterator(Folder() / "Races"))
    if (entry.path().filename().string().find("Human") != std::string::npos) race = entry.path().string();
  ASSERT_FALSE(race.empty());
  struct Case {
    const char* name;
    fs::path file;
    std::function<std::string(const std::string&)> make;
    Gives gives;
    const char* field;
  } const cases[] = {
      {"main file cut at a third", Folder() / "default35.xml", [](const std::string& t) { return CutAt(t, 33); },
       Gives::Refused, ""},
      {"main file with an unclosed tag", Folder() / "default35.xml", WithoutAClosingTag, Gives::Refused, ""},
      {"main file with an unknown element", Folder() / "default35.xml", WithAnUnknownElement, Gives::Opened, ""},
      {"sub-file cut at two thirds", race, [](const std::string& t) { return CutAt(t, 67); }, Gives::Refused, ""},
      {"sub-file with a value that is not a number", race,
       [](const std::string& t) { return WithTwoFor(t, "Movement"); }, Gives::ValueReported, "Movement"},
  };
  std::map<fs::path, std::string> configuration;
  for (const auto& entry : fs::recursive_directory_iterator(Folder()))
    if (entry.is_regular_file() && entry.path().extension() == ".xml")
      configuration[entry.path()] = ReadBytes(entry.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string whole = ReadBytes(c.file);
    const std::string edited = c.make(whole);
    ASSERT_NE(edited, whole);
    std::ofstream(c.file, std::ios::binary | std::ios::trunc) << edited;
    ui.Reset();
    Start();  // the start says what it found once its window shows
    const auto boxes = ui.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), c.gives == Gives::Opened ? 0u : 1u);
    if (c.gives == Gives::Refused) {
      EXPECT_NE(boxes[0].text.find(c.file.string() + ", line "), std::string::npos) << boxes[0].text;
      EXPECT_NE(boxes[0].text.find("the file is damaged ("), std::string::npos) << boxes[0].text;
      EXPECT_NE(boxes[0].text.find("The configuration " + configured +
                                   " was not loaded: until it is mended, Vellumar starts with its shipped rules."),
                std::string::npos)
          << boxes[0].text;
    } else if (c.gives == Gives::ValueReported) {
      EXPECT_NE(boxes[0].text.find(c.file.string() + ", line "), std::string::npos) << boxes[0].text;
      EXPECT_NE(boxes[0].text.find(std::string(c.field) + " holds \"two\""), std::string::npos) << boxes[0].text;
    }
    EXPECT_EQ(app->MainWindow()->statusBar()->currentMessage().toStdString(),
              c.gives == Gives::Opened ? "Vellumar successfully loaded"
                                       : "Vellumar loaded, but some files could not be read whole");
    EXPECT_GT(gConfigData->ClassCount(), 10);
    EXPECT_FALSE(gConfigData->Changed);
    app.reset();
    // Nothing of the configuration was written, and it stays the configured one.
    EXPECT_EQ(ReadBytes(c.file), edited);
    for (const auto& [path, bytes] : configuration) {
      if (path != c.file) {
        EXPECT_EQ(ReadBytes(path), bytes) << path;
      }
    }
    EXPECT_EQ(platform::GetProfileString(platform::VellumarIniFile(), "Config Information", "File", ""), configured);
    std::ofstream(c.file, std::ios::binary | std::ios::trunc) << whole;
  }
}

}  // namespace
