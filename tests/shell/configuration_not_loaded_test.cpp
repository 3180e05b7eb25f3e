// A start whose configured configuration cannot be loaded (missing, holding no
// rules, or with a sub-file damaged, emptied, missing or a folder) works on the shipped rules from memory: it
// says which file and why, writes nothing of any configuration, keeps naming the
// configured file, and Save then asks for a name of its own.
#include <QStatusBar>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "platform/case_fold.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/qt/command_actions.h"
#include "platform/qt/command_router.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "shell/main_frame.h"
#include "shell/mdi_client.h"
#include "tests/support_ui/shell_fixture.h"
#include "xmldata/xml_config.h"

using namespace resources;
namespace fs = std::filesystem;

namespace {

class ConfigurationNotLoadedTest : public ShellTest {
 protected:
  std::string IniConfig() const {
    return platform::GetProfileString(platform::VellumarIniFile(), "Config Information", "File", "");
  }
  std::string Caption() const { return app->MainWindow()->windowTitle().toStdString(); }
  // Every file of the program folder, by bytes, but those every start writes
  // afresh (the program's settings and its note of the files it wrote).
  std::map<fs::path, std::string> Files() const {
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(Folder())) {
      const std::string name = entry.path().filename().string();
      if (entry.is_regular_file() && name != "SysData.dat" && name != "Vellumar.ini" && name != "registry.ini")
        files[entry.path()] = ReadBytes(entry.path());
    }
    return files;
  }
  static std::size_t Differences(const std::map<fs::path, std::string>& a, const std::map<fs::path, std::string>& b) {
    std::size_t differ = 0;
    for (const auto& [path, bytes] : a) {
      auto found = b.find(path);
      if (found == b.end() || found->second != bytes) {
        ADD_FAILURE() << "changed or gone: " << path;
        ++differ;
      }
    }
    for (const auto& [path, bytes] : b)
      if (!a.count(path)) {
        ADD_FAILURE() << "written: " << path;
        ++differ;
      }
    return differ;
  }
};

// The first sub-file of a configuration in a layout folder ("Races"), whose
// names begin with the kind ("Race") and the configuration's name.
std::string FirstSubFileOf(const fs::path& folder, const char* layoutFolder, const std::string& prefix) {
  for (const auto& entry : fs::directory_iterator(folder / layoutFolder))
    if (platform::StartsWithNoCase(entry.path().filename().string(), prefix)) return entry.path().string();
  return {};
}

}  // namespace

TEST_F(ConfigurationNotLoadedTest, TheShippedRulesStandInAndNoSaveWritesOverAnyConfiguration) {
  // The user's rules "Mine", saved from the shipped 3.5 rules, beside those.
  Start(true);
  const std::string mine = TempPath("Mine.xml").string(), shipped = TempPath("default35.xml").string();
  ui.fileAnswers = {mine};
  ASSERT_TRUE(app->CmSaveConfigAs());
  app.reset();
  const std::map<fs::path, std::string> whole = Files();
  const std::string mineRace = FirstSubFileOf(Folder(), "Races", "RaceMine");
  const std::string mineClass = FirstSubFileOf(Folder(), "Classes", "ClassMine");
  const std::string mineFeat = FirstSubFileOf(Folder(), "Feats", "FeatMine");
  const std::string shippedClass = FirstSubFileOf(Folder(), "Classes", "ClassDefault35");
  for (const std::string& file : {mineRace, mineClass, mineFeat, shippedClass}) ASSERT_FALSE(file.empty());
  const auto empty = [](const std::string& file) { std::ofstream(file, std::ios::trunc); };

  struct Case {
    const char* name;
    std::string configured;
    std::function<void()> damage;
    const char* said;  // what the start's message says of the configured file
    std::string named = {};  // what it says of the file that could not be read
  } const cases[] = {
      {"missing (renamed, or on a drive not mounted)", mine, [&] { fs::rename(mine, mine + ".away"); },
       " could not be found"},
      {"the shipped rules' file missing", shipped, [&] { fs::rename(shipped, shipped + ".away"); },
       " could not be found"},
      {"holding no classes, races or skills", mine,
       [&] {
         std::ofstream(mine, std::ios::trunc)
             << "<?xml version=\"1.0\"?>\n<vmxml:Main-Config xmlns:vmxml=\"urn:vellumar:vmxml:1\">"
                "<vmxml:Feat Name=\"Alone\"/></vmxml:Main-Config>\n";
       },
       " holds no classes, races or skills"},
      {"with a damaged sub-file", mine,
       [&] {
         const std::string bytes = ReadBytes(mineRace);
         std::ofstream(mineRace, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
       },
       " was not loaded: until it is mended", mineRace + ", line "},
      {"with an empty class sub-file", mine, [&] { empty(mineClass); }, " was not loaded: until it is mended",
       mineClass + ": the file is empty (0 bytes)."},
      {"with a missing race sub-file", mine, [&] { fs::remove(mineRace); }, " was not loaded: until it is mended",
       mineRace + ": the file is missing."},
      {"with a folder in place of a feat sub-file", mine,
       [&] {
         fs::remove(mineFeat);
         fs::create_directory(mineFeat);
       },
       " was not loaded: until it is mended", mineFeat + ": a folder stands in the file's place."},
      {"the shipped rules' file with an empty class sub-file", shipped, [&] { empty(shippedClass); },
       " was not loaded: until it is mended", shippedClass + ": the file is empty (0 bytes)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [path, bytes] : whole) {
      fs::create_directories(path.parent_path());
      if (fs::is_directory(path)) fs::remove_all(path);
      std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    for (const char* away : {"Mine.xml.away", "default35.xml.away"}) fs::remove(TempPath(away));
    ASSERT_TRUE(platform::WriteProfileString(platform::VellumarIniFile(), "Config Information", "File", c.configured));
    c.damage();
    const std::map<fs::path, std::string> before = Files();
    ui.Reset();
    Start();

    // Said once the window shows, naming the file; the rules in memory are the shipped ones.
    const auto boxes = ui.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("The configuration " + c.configured + c.said), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find(c.named), std::string::npos) << boxes[0].text;
    EXPECT_GT(gConfigData->ClassCount(), 10);
    EXPECT_FALSE(gConfigData->Changed);
    EXPECT_EQ(Caption(), "Vellumar - Shipped rules in memory (" + c.configured + " was not loaded)");

    // Config > Save, Ctrl+S in a rules editor and Exit's Yes each ask for another
    // name, saying why; cancelled, nothing is written.
    gConfigData->Changed = true;
    app->MainWindow()->Actions().RefreshAll();
    ui.Reset();
    Run(CM_SAVECONFIG);
    Run(CM_EDITCHARACTERCONFIG);
    ASSERT_NE(ActiveEditor(), nullptr);
    platform::qt::RouteCommand(ActiveEditor(), CM_FILESAVE);
    ui.answers = {platform::IDYES};
    app->CmExit();
    ASSERT_EQ(ui.fileDialogs.size(), 3u);
    for (const platform::FileDialogData& dialog : ui.fileDialogs) {
      EXPECT_NE(dialog.title.find(c.configured + " was not loaded and is not saved over"), std::string::npos)
          << dialog.title;
      EXPECT_EQ(dialog.fileName, "");
    }
    EXPECT_TRUE(app->MainWindow()->isVisible());
    EXPECT_TRUE(gConfigData->Changed);

    // Save As onto the configuration that was not loaded is refused.
    ui.Reset();
    ui.fileAnswers = {c.configured};
    EXPECT_FALSE(app->CmSaveConfigAs());
    ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
    EXPECT_NE(ui.CallsOf("MessageBox")[0].text.find("they are not saved over it"), std::string::npos);
    app->Client()->closeAllSubWindows();
    gConfigData->Changed = false;
    app.reset();

    // Every file of every configuration is as it was, and the settings still name the configured one.
    EXPECT_EQ(Differences(before, Files()), 0u);
    EXPECT_EQ(IniConfig(), c.configured);
  }

  // Saved under a name of their own, the rules are that configuration's.
  ui.Reset();
  Start(true);
  ui.fileAnswers = {TempPath("Fresh.xml").string()};
  gConfigData->Changed = true;
  Run(CM_SAVECONFIG);
  EXPECT_EQ(RGXMLConfig::ClassifyXmlFile(TempPath("Fresh.xml").string()), kXmlMainConfig);
  EXPECT_EQ(IniConfig(), TempPath("Fresh.xml").string());
  EXPECT_EQ(Caption(), "Vellumar - " + TempPath("Fresh.xml").string());
  EXPECT_FALSE(gConfigData->Changed);
}
