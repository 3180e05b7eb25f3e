// Start-up with XML configurations and the File > Config commands, driven through
// the menu with scripted dialogs on the shipped rules.
#include <QStatusBar>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/qt/command_actions.h"
#include "platform/text_file.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "shell/main_frame.h"
#include "shell/mdi_client.h"
#include "tests/support_ui/shell_fixture.h"
#include "xmldata/xml_config.h"

using namespace resources;
namespace fs = std::filesystem;

namespace {

constexpr const char* kExtraFeat = "Zzyzx Practice Feat";
// The opening of a main file and of a sub-file, up to their first record.
constexpr const char* kMainHead =
    "<?xml version=\"1.0\"?>\n<vmxml:Main-Config xmlns:vmxml=\"urn:vellumar:vmxml:1\" "
    "xmlns:xi=\"http://www.w3.org/2001/XInclude\">";
constexpr const char* kPartHead = "<?xml version=\"1.0\"?>\n<vmxml:Config xmlns:vmxml=\"urn:vellumar:vmxml:1\">";

class ConfigCommandsTest : public ShellTest {
 protected:
  std::string Status() const { return app->MainWindow()->statusBar()->currentMessage().toStdString(); }
  std::string Caption() const { return app->MainWindow()->windowTitle().toStdString(); }
  std::string IniConfig() const {
    return platform::GetProfileString(platform::VellumarIniFile(), "Config Information", "File", "");
  }
  std::string Path(const std::string& name) const { return TempPath(name).string(); }
  std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    for (const auto& call : ui.CallsOf("MessageBox")) texts.push_back(call.text);
    return texts;
  }
  bool HasFeat(const char* name) const { return gConfigData->Feats.IndexOf(name, true) >= 0; }
  // A configuration of one feat, in the program's own namespace; a whole one
  // ("Main-Config") also holds the class, race and skill that rules need.
  void WriteExtraConfig(const std::string& name, const char* root = "Main-Config") const {
    const bool whole = std::string_view(root) == "Main-Config";
    std::ofstream(TempPath(name)) << "<?xml version=\"1.0\"?>\n<vmxml:" << root
                                  << " xmlns:vmxml=\"urn:vellumar:vmxml:1\"><vmxml:Feat Name=\"" << kExtraFeat
                                  << "\"/>"
                                  << (whole ? "<vmxml:Skill Name=\"Zzyzx Lore\"/><vmxml:Class Name=\"Zzyzx Adept\"/>"
                                              "<vmxml:Race Name=\"Zzyzx\"/>"
                                            : "")
                                  << "</vmxml:" << root << ">\n";
  }
  int SubFilesOf(const std::string& configName) const {
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(Folder()))
      if (entry.path().filename().string().find(configName) != std::string::npos &&
          entry.path().parent_path() != Folder())
        ++count;
    return count;
  }
};

TEST_F(ConfigCommandsTest, FirstStartConvertsTheShippedRulesWithoutABoxAndTheNextStartReadsTheXml) {
  StartFirstTime(true);
  // The name generator is installed before the races are saved with sample names.
  EXPECT_TRUE(Boxes().empty());
  const std::string xml = Path("default35.xml");
  EXPECT_EQ(gXmlConfig.ClassifyXmlFile(xml), kXmlMainConfig);
  EXPECT_EQ(IniConfig(), xml);
  EXPECT_EQ(Caption(), "Vellumar - " + xml);
  EXPECT_GT(SubFilesOf("default"), 10);
  const int classes = gConfigData->ClassCount();
  const int feats = gConfigData->Feats.Count();
  app.reset();
  ui.Reset();

  Start(true);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Caption(), "Vellumar - " + xml);
  EXPECT_EQ(gConfigData->ClassCount(), classes);
  EXPECT_EQ(gConfigData->Feats.Count(), feats);
  EXPECT_FALSE(gConfigData->Changed);
}

TEST_F(ConfigCommandsTest, AShippedInstallFileBecomesDefault35AndIsRemoved) {
  Start(true);
  ASSERT_EQ(gXmlConfig.BuildExpanded(Path("default35.xml"), Path("install.xml")), 1);
  app.reset();
  ui.Reset();

  Start(true);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_FALSE(fs::exists(TempPath("install.xml")));
  EXPECT_EQ(gXmlConfig.ClassifyXmlFile(Path("default35.xml")), kXmlMainConfig);
  EXPECT_EQ(IniConfig(), Path("default35.xml"));
  EXPECT_EQ(gConfigData->ConfigName, "default35");
  EXPECT_GT(gConfigData->ClassCount(), 10);

  // A damaged install file is reported and kept; the configured rules load.
  app.reset();
  ui.Reset();
  std::ofstream(TempPath("install.xml")) << "<not xml";
  Start(true);
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_TRUE(fs::exists(TempPath("install.xml")));
  EXPECT_EQ(gConfigData->ConfigName, "default35");
  EXPECT_GT(gConfigData->ClassCount(), 10);
}

TEST_F(ConfigCommandsTest, OpenLoadsAConfigurationAndConvertsAnOldOne) {
  Start(true);
  WriteExtraConfig("extra.xml");
  ui.fileAnswers = {Path("extra.xml")};
  Run(CM_OPENCONFIG);
  EXPECT_EQ(ui.fileDialogs.back().folder, platform::ToStoredPath(Folder()));
  EXPECT_EQ(Status(), "Loaded file " + Path("extra.xml"));
  EXPECT_EQ(IniConfig(), Path("extra.xml"));
  EXPECT_EQ(Caption(), "Vellumar - " + Path("extra.xml"));
  EXPECT_EQ(gConfigData->Feats.Count(), 1);
  EXPECT_EQ(gConfigData->ClassCount(), 1);

  fs::copy_file(fs::path(VELLUMAR_SOURCE_DATA) / "default.vmc", TempPath("old.vmc"));
  ui.fileAnswers = {Path("old.vmc")};
  Run(CM_OPENCONFIG);
  EXPECT_EQ(Status(), "Loaded VMC file " + Path("old.vmc") + " for conversion");
  EXPECT_EQ(gXmlConfig.ClassifyXmlFile(Path("old.xml")), kXmlMainConfig);
  EXPECT_EQ(IniConfig(), Path("old.xml"));
  EXPECT_EQ(gConfigData->TextConfigPath, Path("old.xml"));
  EXPECT_GT(gConfigData->ClassCount(), 10);

  // Files of no configuration kind change nothing.
  const int classes = gConfigData->ClassCount();
  std::ofstream(TempPath("notes.txt")) << "just some words\n";
  ui.fileAnswers = {Path("notes.txt"), ""};
  Run(CM_OPENCONFIG);
  Run(CM_OPENCONFIG);
  EXPECT_EQ(gConfigData->ClassCount(), classes);
  EXPECT_EQ(IniConfig(), Path("old.xml"));
}

TEST_F(ConfigCommandsTest, ImportMergesAndSavesAndItsQuestionCanBeSwitchedOff) {
  Start(true);
  WriteExtraConfig("extra.xml", "Config");
  const int classes = gConfigData->ClassCount();

  // Cancel on the question ends the command before any dialog.
  ui.answers = {platform::IDCANCEL};
  Run(CM_IMPORTCONFIG);
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].caption, "Overwrite Configuration?");
  EXPECT_TRUE(ui.fileDialogs.empty());

  ui.Reset();
  ASSERT_TRUE(platform::WriteProfileString(platform::VellumarIniFile(), "Tips", "Config Warning", "0"));
  fs::remove(TempPath("default35.xml"));
  ui.fileAnswers = {Path("extra.xml")};
  Run(CM_IMPORTCONFIG);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(HasFeat(kExtraFeat));
  EXPECT_EQ(gConfigData->ClassCount(), classes);
  EXPECT_EQ(gConfigData->ConfigName, "default35");
  EXPECT_FALSE(gConfigData->Changed);
  // The merged rules were saved as the current configuration.
  EXPECT_EQ(gXmlConfig.ClassifyXmlFile(Path("default35.xml")), kXmlMainConfig);
  EXPECT_EQ(SubFilesOf("Zzyzx"), 1);
}

// The question recommends No, so No is its default; the Save As it leads to says why it opens.
TEST_F(ConfigCommandsTest, ImportQuestionDefaultsToNoWhoseSaveAsSaysWhy) {
  Start(true);
  Run(CM_IMPORTCONFIG);
  const auto questions = ui.CallsOf("MessageBox");
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_NE(questions[0].text.find("Choosing 'NO' is recommended"), std::string::npos);
  EXPECT_EQ(questions[0].result, platform::IDNO);
  ASSERT_EQ(ui.fileDialogs.size(), 1u);
  EXPECT_EQ(ui.fileDialogs[0].title, "Save a copy to import into (the present configuration stays as it is)");
  // File > Config > Save As on its own keeps the dialog's own caption.
  ui.Reset();
  Run(CM_SAVECONFIGAS);
  ASSERT_EQ(ui.fileDialogs.size(), 1u);
  EXPECT_EQ(ui.fileDialogs[0].title, "");
}

// No to the question keeps the present configuration under another name before
// the merge; when that copy is not made (Save As cancelled), nothing is merged
// and no Open dialog follows, so the files No meant to keep are not written over.
TEST_F(ConfigCommandsTest, ImportAfterNoMergesIntoTheCopyOnlyWhenSaveAsMadeIt) {
  Start(true);
  WriteExtraConfig("extra.xml", "Config");
  const auto kept = fs::last_write_time(TempPath("default35.xml"));

  ui.answers = {platform::IDNO};
  ui.fileAnswers = {"", Path("extra.xml")};
  Run(CM_IMPORTCONFIG);
  EXPECT_EQ(ui.fileDialogs.size(), 1u) << "a dialog after the cancelled Save As";
  EXPECT_FALSE(HasFeat(kExtraFeat));
  EXPECT_EQ(gConfigData->ConfigName, "default35");
  EXPECT_EQ(fs::last_write_time(TempPath("default35.xml")), kept);
  EXPECT_EQ(ui.fileAnswers.size(), 1u);

  ui.Reset();
  ui.answers = {platform::IDNO};
  ui.fileAnswers = {Path("copy.xml"), Path("extra.xml")};
  Run(CM_IMPORTCONFIG);
  EXPECT_EQ(ui.fileDialogs.size(), 2u);
  EXPECT_TRUE(HasFeat(kExtraFeat));
  EXPECT_EQ(gConfigData->ConfigName, "copy");
  EXPECT_EQ(IniConfig(), Path("copy.xml"));
  EXPECT_EQ(fs::last_write_time(TempPath("default35.xml")), kept);
}

// A file cut short parses, repaired, as an almost empty configuration: neither
// it nor a whole one without classes, races or skills replaces the rules, and a
// damaged part is not merged; File > Open and Config > Open alike.
TEST_F(ConfigCommandsTest, ADamagedOrRulelessConfigurationIsReportedAndTheRulesStay) {
  Start(true);
  const int classes = gConfigData->ClassCount();
  const std::string caption = Caption();
  std::ofstream(TempPath("cut.xml")) << kMainHead << "<vmxml:Info Name=\"Cut";
  std::ofstream(TempPath("hollow.xml")) << kMainHead << "<vmxml:Feat Name=\"" << kExtraFeat << "\"/></vmxml:Main-Config>\n";
  std::ofstream(TempPath("cutpart.xml")) << kPartHead << "<vmxml:Feat Name=\"" << kExtraFeat << "\"/><vmxml:Feat Name=\"Hal";
  for (const char* file : {"cut.xml", "hollow.xml", "cutpart.xml"}) {
    for (bool configMenu : {false, true}) {
      ui.Reset();
      if (configMenu) {
        ui.fileAnswers = {Path(file)};
        Run(CM_OPENCONFIG);
      } else {
        app->Client()->OpenFile(Path(file));
      }
      const std::string where = std::string(file) + (configMenu ? " by Config > Open" : " by File > Open");
      ASSERT_EQ(Boxes().size(), 1u) << where;
      EXPECT_NE(Boxes()[0].find(Path(file)), std::string::npos) << where << ": " << Boxes()[0];
      EXPECT_EQ(gConfigData->ClassCount(), classes) << where;
      EXPECT_FALSE(HasFeat(kExtraFeat)) << where;
      EXPECT_EQ(gConfigData->ConfigName, "default35") << where;
      EXPECT_EQ(IniConfig(), Path("default35.xml")) << where;
      EXPECT_EQ(Caption(), caption) << where;
    }
  }
}

// A configuration that fails to load leaves the files it named from its folder
// where they are: the next save of the rules that stay tidies only their own.
TEST_F(ConfigCommandsTest, AConfigurationThatFailsToLoadLeavesItsFlatFilesWhereTheyAre) {
  Start(true);
  std::ofstream(TempPath("ClassOther.xml")) << kPartHead << "<vmxml:Feat Name=\"" << kExtraFeat << "\"/></vmxml:Config>\n";
  std::ofstream(TempPath("broken.xml")) << kPartHead << "<vmxml:Feat Name=\"Hal";
  std::ofstream(TempPath("ruleless.xml")) << kMainHead << "<xi:include href=\"ClassOther.xml\"/></vmxml:Main-Config>\n";
  std::ofstream(TempPath("damagedpart.xml"))
      << kMainHead << "<xi:include href=\"ClassOther.xml\"/><xi:include href=\"broken.xml\"/></vmxml:Main-Config>\n";
  for (const char* file : {"ruleless.xml", "damagedpart.xml"}) {
    ui.Reset();
    app->Client()->OpenFile(Path(file));
    ASSERT_EQ(gConfigData->ConfigName, "default35") << file;
    gConfigData->Changed = true;
    app->MainWindow()->Actions().RefreshAll();
    Run(CM_SAVECONFIG);
    EXPECT_FALSE(gConfigData->Changed) << file;
    EXPECT_TRUE(fs::exists(TempPath("ClassOther.xml"))) << file;
    EXPECT_FALSE(fs::exists(TempPath("Classes/ClassOther.xml"))) << file;
  }
}

// The shipped encounter tables are a file meant for merging: however they are
// opened they join the loaded rules, which keep their name, and nothing is
// written over the encounter tables file beside the configuration.
TEST_F(ConfigCommandsTest, TheShippedEncounterTablesJoinTheRulesWhicheverWayTheyAreOpened) {
  Start(true);
  ASSERT_TRUE(platform::WriteProfileString(platform::VellumarIniFile(), "Tips", "Config Warning", "0"));
  const std::string vmc = Path("EncounterTables.VMC");
  fs::copy_file(fs::path(VELLUMAR_SOURCE_DATA) / "EncounterTables.VMC", vmc, fs::copy_options::overwrite_existing);
  const std::string caption = Caption();
  struct Route {
    const char* name;
    std::function<void()> open;
  };
  const Route routes[] = {
      {"File > Open", [&] { app->Client()->OpenFile(vmc); }},
      {"Config > Open", [&] { ui.fileAnswers = {vmc}; Run(CM_OPENCONFIG); }},
      {"Config > Import", [&] { ui.fileAnswers = {vmc}; Run(CM_IMPORTCONFIG); }},
  };
  for (const Route& route : routes) {
    ui.Reset();
    route.open();
    EXPECT_TRUE(Boxes().empty()) << route.name << ": " << (Boxes().empty() ? "" : Boxes()[0]);
    EXPECT_NE(gConfigData->FindEncounterTable("Underground EL 1"), nullptr) << route.name;
    EXPECT_EQ(Status(), "Opened file " + vmc) << route.name;
    EXPECT_EQ(gConfigData->ConfigName, "default35") << route.name;
    EXPECT_EQ(IniConfig(), Path("default35.xml")) << route.name;
    EXPECT_EQ(Caption(), caption) << route.name;
    // Merged and saved under the configuration's own name.
    EXPECT_FALSE(gConfigData->Changed) << route.name;
    EXPECT_EQ(gXmlConfig.ClassifyXmlFile(Path("EncounterTables.xml")), kXmlEncounters) << route.name;
    // No configuration was written under the imported file's name.
    EXPECT_FALSE(fs::exists(TempPath("Skills/SkillEncounterTablesClimb.xml"))) << route.name;
    EXPECT_FALSE(fs::exists(TempPath("Tables/EncountersEncounterTables.xml"))) << route.name;
    EXPECT_TRUE(fs::exists(TempPath("Skills/Skilldefault35Climb.xml"))) << route.name;
  }
}

TEST_F(ConfigCommandsTest, ASaveAsksBeforeItsMainFileGoesOverAFileOfAnotherKind) {
  Start(true);
  std::ofstream(TempPath("mine.xml")) << "a letter, not a configuration\n";
  const std::string letter = ReadBytes(TempPath("mine.xml"));
  gConfigData->SetConfigName(Path("mine.xml"));
  gConfigData->Changed = true;
  ui.answers = {platform::IDNO};
  Run(CM_SAVECONFIG);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].caption, "Config Save");
  EXPECT_NE(Boxes()[0].find(Path("mine.xml") + " is not a Vellumar configuration"), std::string::npos);
  EXPECT_EQ(ReadBytes(TempPath("mine.xml")), letter);
  EXPECT_TRUE(gConfigData->Changed);
  EXPECT_NE(Status().rfind("Saved file", 0), 0u);

  ui.Reset();
  ui.answers = {platform::IDYES};
  Run(CM_SAVECONFIG);
  EXPECT_EQ(gXmlConfig.ClassifyXmlFile(Path("mine.xml")), kXmlMainConfig);
  EXPECT_FALSE(gConfigData->Changed);
  EXPECT_EQ(Status(), "Saved file " + Path("mine.xml"));

  // The configuration's own main file is saved over without a question.
  ui.Reset();
  Run(CM_SAVECONFIG);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(ConfigCommandsTest, SaveAsCancelledKeepsTheChangedFlagAndSaveAsWritesTheNewName) {
  Start(true);
  gConfigData->Changed = true;
  ui.fileAnswers = {""};
  Run(CM_SAVECONFIGAS);
  EXPECT_TRUE(gConfigData->Changed);
  app->MainWindow()->Actions().RefreshAll();
  EXPECT_TRUE(ActionOf(CM_SAVECONFIG)->isEnabled());
  EXPECT_EQ(IniConfig(), Path("default35.xml"));

  ui.fileAnswers = {Path("mine.xml")};
  Run(CM_SAVECONFIGAS);
  EXPECT_FALSE(gConfigData->Changed);
  EXPECT_EQ(IniConfig(), Path("mine.xml"));
  EXPECT_EQ(Caption(), "Vellumar - " + Path("mine.xml"));
  EXPECT_EQ(Status(), "Saved file " + Path("mine.xml"));
  EXPECT_EQ(gXmlConfig.ClassifyXmlFile(Path("mine.xml")), kXmlMainConfig);
  EXPECT_GT(SubFilesOf("mine"), 10);
}

// A configuration of the old flat layout keeps its sub-files beside its main
// file. Saved under a new name beside it, or under its own, it stays readable:
// a flat file moved into its sub-folder is looked for there.
TEST_F(ConfigCommandsTest, AnOldFlatConfigurationStaysReadableAfterASaveOrASaveAs) {
  Start(true);
  const std::pair<const char*, const char*> subFiles[] = {
      {"ClassMineAdept.xml", "<vmxml:Class Name=\"Zzyzx Adept\"/>"},
      {"RaceMineZzyzx.xml", "<vmxml:Race Name=\"Zzyzx\"/>"},
      {"SkillMineLore.xml", "<vmxml:Skill Name=\"Zzyzx Lore\"/>"},
      {"FeatMinePractice.xml", "<vmxml:Feat Name=\"Zzyzx Practice Feat\"/>"},
  };
  struct Case {
    const char* name;
    std::function<void()> save;
  } const cases[] = {
      {"Save As under a new name", [&] { ui.fileAnswers = {Path("Other.xml")}; Run(CM_SAVECONFIGAS); }},
      {"Save under its own name", [&] { gConfigData->Changed = true; Run(CM_SAVECONFIG); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string main = kMainHead;
    for (const auto& [file, record] : subFiles) {
      for (const char* folder : {"Classes", "Races", "Skills", "Feats"}) fs::remove(TempPath(folder) / file);
      std::ofstream(TempPath(file)) << kPartHead << record << "</vmxml:Config>\n";
      main += std::string("<xi:include href=\".\\") + file + "\"/>";
    }
    std::ofstream(TempPath("Mine.xml")) << main << "</vmxml:Main-Config>\n";
    ui.Reset();
    ui.fileAnswers = {Path("Mine.xml")};
    Run(CM_OPENCONFIG);
    ASSERT_EQ(gConfigData->ClassCount(), 1);
    c.save();
    ASSERT_TRUE(Boxes().empty()) << Boxes()[0];

    ui.Reset();
    ui.fileAnswers = {Path("Mine.xml")};
    Run(CM_OPENCONFIG);
    EXPECT_TRUE(Boxes().empty()) << (Boxes().empty() ? "" : Boxes()[0]);
    EXPECT_EQ(gConfigData->ConfigName, "Mine");
    EXPECT_EQ(gConfigData->ClassCount(), 1);
    EXPECT_NE(gConfigData->RaceByName("Zzyzx"), nullptr);
    EXPECT_EQ(gConfigData->SkillCount(), 1);
    EXPECT_TRUE(HasFeat(kExtraFeat));
  }
}

TEST_F(ConfigCommandsTest, ASaveThatFailsIsReportedAndKeepsTheChangedFlag) {
  Start(true);
  // A folder where the main file should go: the save cannot replace it.
  gConfigData->SetConfigName(Path("blocked.xml"));
  fs::create_directory(TempPath("blocked.xml"));
  gConfigData->Changed = true;
  Run(CM_SAVECONFIG);
  EXPECT_TRUE(gConfigData->Changed);
  ASSERT_FALSE(Boxes().empty());
  EXPECT_NE(Boxes().back().find("could not be saved"), std::string::npos);
  // The cause and the file it concerns are said.
  EXPECT_NE(Boxes().back().find("A folder stands where the file " + Path("blocked.xml")), std::string::npos)
      << Boxes().back();
  EXPECT_NE(Status().rfind("Saved file", 0), 0u);
}

// The question whether to save edited rules is one, asked alike before rules
// are replaced and at exit: Yes saves (a save that fails says so and keeps the
// edits), No and Cancel save nothing.
TEST_F(ConfigCommandsTest, TheConfigurationQuestionIsOneForARulesSwitchAndForExit) {
  Start(true);
  using Offer = RGVellumar::ConfigSaveOffer;
  struct Case {
    int answer;
    bool blocked;  // a folder stands where the main file goes
    Offer offer;
    bool changedAfter;
  } const cases[] = {
      {platform::IDYES, false, Offer::Saved, false},
      {platform::IDYES, true, Offer::SaveFailed, true},
      {platform::IDNO, false, Offer::Declined, true},
      {platform::IDCANCEL, false, Offer::Cancelled, true},
  };
  const std::string main = gConfigData->ConfigName;
  for (const Case& c : cases) {
    ui.Reset();
    gConfigData->SetConfigName(c.blocked ? Path("blocked.xml") : main);
    if (c.blocked) fs::create_directory(TempPath("blocked.xml"));
    gConfigData->Changed = true;
    ui.answers = {c.answer};
    EXPECT_EQ(app->OfferConfigSave(), c.offer) << c.answer;
    EXPECT_EQ(gConfigData->Changed, c.changedAfter) << c.answer;
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().front(), "Do you wish to save the configuration file?");
  }
  gConfigData->SetConfigName(main);
  // Load 3.5 Rules and the exit ask it so; Cancel keeps the rules and the program.
  for (const auto& ask : std::vector<std::function<void()>>{[&] { Run(CM_RULES35); },
                                                           [&] { EXPECT_FALSE(app->Client()->CanClose()); }}) {
    ui.Reset();
    gConfigData->Changed = true;
    ui.answers = {platform::IDCANCEL};
    ask();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], "Do you wish to save the configuration file?");
    EXPECT_TRUE(gConfigData->Changed);
  }
}

// Save As whose settings cannot be written is no success: the next start would
// load the configuration before.
TEST_F(ConfigCommandsTest, SaveAsWhoseSettingCannotBeWrittenIsReported) {
  Start(true);
  fs::remove(platform::VellumarIniFile());
  fs::create_directory(platform::VellumarIniFile());
  ui.fileAnswers = {Path("Mine.xml")};
  Run(CM_SAVECONFIGAS);
  EXPECT_EQ(gXmlConfig.ClassifyXmlFile(Path("Mine.xml")), kXmlMainConfig);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].find(platform::VellumarIniFile().string()), std::string::npos) << Boxes()[0];
  EXPECT_NE(Boxes()[0].find("could not be written"), std::string::npos) << Boxes()[0];
  EXPECT_NE(Status().rfind("Saved file", 0), 0u);
  fs::remove(platform::VellumarIniFile());
}

TEST_F(ConfigCommandsTest, EachRuleSetLoadsItsOwnFileAndOneNotShippedSaysSo) {
  Start(true);
  // Only the 3.5 rules are shipped: 3.0 and Modern say so and take nothing away.
  const int shipped = gConfigData->ClassCount();
  for (int command : {CM_RULES30, CM_RULESMODERN}) {
    ui.Reset();
    Run(command);
    ASSERT_EQ(Boxes().size(), 1u) << command;
    EXPECT_NE(Boxes()[0].find("does not come with the"), std::string::npos) << Boxes()[0];
    EXPECT_EQ(ui.CallsOf("MessageBox")[0].caption, "Load Rules");
    EXPECT_EQ(gConfigData->ClassCount(), shipped);
    EXPECT_EQ(gConfigData->ConfigName, "default35");
    EXPECT_EQ(IniConfig(), Path("default35.xml"));
  }
  ui.Reset();
  Run(CM_RULES35);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Status(), "Loaded file " + Path("default35.xml"));
  EXPECT_EQ(gConfigData->ClassCount(), shipped);

  // Rule sets of the user's own load from their files; 3.0 is not remembered.
  WriteExtraConfig("default.xml");
  WriteExtraConfig("modern.xml");
  struct Case {
    int command;
    const char* file;
    int classes;
    bool remembered;
  };
  for (const Case& c : {Case{CM_RULESMODERN, "modern.xml", 1, true}, Case{CM_RULES30, "default.xml", 1, false},
                        Case{CM_RULES35, "default35.xml", shipped, true}}) {
    const std::string before = IniConfig();
    Run(c.command);
    EXPECT_EQ(Status(), "Loaded file " + Path(c.file)) << c.file;
    EXPECT_EQ(Caption(), "Vellumar - " + Path(c.file)) << c.file;
    EXPECT_EQ(IniConfig(), c.remembered ? Path(c.file) : before) << c.file;
    EXPECT_EQ(gConfigData->ClassCount(), c.classes) << c.file;
  }
  // The older edition's rules are told by their source; the shipped rules are
  // the 3.5 rule set, even as an earlier conversion left them (naming 3.0).
  std::ofstream(TempPath("default.xml"))
      << "<?xml version=\"1.0\"?>\n<vmxml:Main-Config xmlns:vmxml=\"urn:vellumar:vmxml:1\">"
         "<vmxml:Info Name=\"Classic\" Source=\"SRD 3.0\"/><vmxml:Skill Name=\"Zzyzx Lore\"/>"
         "<vmxml:Class Name=\"Zzyzx Adept\"/><vmxml:Race Name=\"Zzyzx\"/></vmxml:Main-Config>\n";
  Run(CM_RULES30);
  EXPECT_TRUE(gConfigData->FollowsOlderEdition());
  Run(CM_RULES35);
  EXPECT_FALSE(gConfigData->FollowsOlderEdition());
  fs::copy_file(TempPath("default.xml"), TempPath("default35.xml"), fs::copy_options::overwrite_existing);
  Run(CM_RULES35);
  EXPECT_EQ(gConfigData->ClassCount(), 1);
  EXPECT_FALSE(gConfigData->FollowsOlderEdition());

  // The shipped rules are converted again when their file has gone.
  // The rule updates the earlier conversion took are unsaved: the user is asked
  // about them first, and nothing else is said.
  fs::remove(TempPath("default35.xml"));
  ui.Reset();
  ui.answers = {platform::IDNO};
  Run(CM_RULES35);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Do you wish to save the configuration file?"});
  EXPECT_EQ(gXmlConfig.ClassifyXmlFile(Path("default35.xml")), kXmlMainConfig);
  EXPECT_EQ(gConfigData->ClassCount(), shipped);
  EXPECT_EQ(gConfigData->RuleSetSource, "SRD 3.5");
  EXPECT_EQ(IniConfig(), Path("default35.xml"));
  EXPECT_EQ(Caption(), "Vellumar - " + Path("default35.xml"));
}

TEST_F(ConfigCommandsTest, RemoveDeletesTheChosenFileOrItsIncludesButNeverTheOpenConfiguration) {
  Start(true);
  ui.fileAnswers = {Path("qzsecond.xml")};
  Run(CM_SAVECONFIGAS);
  ui.fileAnswers = {Path("default35.xml")};
  Run(CM_OPENCONFIG);
  ASSERT_EQ(gConfigData->ConfigName, "default35");
  const int otherSubFiles = SubFilesOf("qzsecond");
  ASSERT_GT(otherSubFiles, 10);
  ui.Reset();

  // The open configuration is refused after Yes and after No.
  for (int answer : {platform::IDYES, platform::IDNO}) {
    ui.answers = {answer};
    ui.fileAnswers = {Path("default35.xml")};
    Run(CM_REMOVECONFIG);
    EXPECT_TRUE(fs::exists(TempPath("default35.xml")));
    EXPECT_EQ(Boxes().back(), "This configuration file is currently open.");
  }

  // A configuration of the same name elsewhere takes only its own files along.
  const int openSubFiles = SubFilesOf("default");
  fs::create_directory(TempPath("elsewhere"));
  fs::copy_file(TempPath("default35.xml"), TempPath("elsewhere/default35.xml"));
  ui.answers = {platform::IDYES};
  ui.fileAnswers = {Path("elsewhere/default35.xml")};
  Run(CM_REMOVECONFIG);
  EXPECT_FALSE(fs::exists(TempPath("elsewhere/default35.xml")));
  EXPECT_EQ(SubFilesOf("default"), openSubFiles);

  fs::copy_file(TempPath("qzsecond.xml"), TempPath("copy.xml"));
  ui.answers = {platform::IDNO};
  ui.fileAnswers = {Path("copy.xml")};
  Run(CM_REMOVECONFIG);
  EXPECT_FALSE(fs::exists(TempPath("copy.xml")));
  EXPECT_EQ(SubFilesOf("qzsecond"), otherSubFiles);
  EXPECT_EQ(Status(), "Deleted file " + Path("copy.xml"));

  ui.answers = {platform::IDYES};
  ui.fileAnswers = {Path("qzsecond.xml")};
  Run(CM_REMOVECONFIG);
  EXPECT_FALSE(fs::exists(TempPath("qzsecond.xml")));
  EXPECT_EQ(SubFilesOf("qzsecond"), 0);
  EXPECT_EQ(SubFilesOf("default"), openSubFiles);
}

// A received configuration names its own sub-file and a file beside it that is
// none: the question lists what Yes deletes, and only that goes.
TEST_F(ConfigCommandsTest, RemoveNamesInItsQuestionTheSubFilesYesDeletes) {
  Start(true);
  fs::create_directories(TempPath("received/Feats"));
  const std::string ns = " xmlns:vmxml=\"urn:vellumar:vmxml:1\"";
  std::ofstream(TempPath("received/Feats/FeatReceivedA.xml"))
      << "<vmxml:Config" << ns << "><vmxml:Feat Name=\"A\"/></vmxml:Config>";
  std::ofstream(TempPath("received/.bashrc")) << "alias ls=rm";
  std::ofstream(TempPath("received/Received.xml"))
      << "<vmxml:Main-Config" << ns << " xmlns:xi=\"http://www.w3.org/2001/XInclude\">"
      << "<xi:include href=\".\\Feats\\FeatReceivedA.xml\"/><xi:include href=\".bashrc\"/></vmxml:Main-Config>";
  ui.Reset();
  ui.answers = {platform::IDYES};
  ui.fileAnswers = {Path("received/Received.xml")};
  Run(CM_REMOVECONFIG);
  const std::string feat = platform::ToStoredPath(fs::weakly_canonical(TempPath("received/Feats/FeatReceivedA.xml")));
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[0], "XML Include File is no sub-file of the configuration and is kept:\r\n.bashrc");
  EXPECT_EQ(Boxes()[1], "Do you wish to remove all included files?\r\n\r\nYes also deletes:\r\n" + feat);
  EXPECT_FALSE(fs::exists(TempPath("received/Feats/FeatReceivedA.xml")));
  EXPECT_FALSE(fs::exists(TempPath("received/Received.xml")));
  EXPECT_TRUE(fs::exists(TempPath("received/.bashrc")));
}

TEST_F(ConfigCommandsTest, BuildWritesOneExpandedFileAndRefusesOtherKinds) {
  Start(true);
  WriteExtraConfig("part.xml", "Config");
  ui.fileAnswers = {Path("part.xml")};
  Run(CM_BUILDCONFIG);
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 2u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[1].text, "Not a correct file-type.");
  EXPECT_EQ(ui.CallsOf("MessageBox")[1].caption, "Incorrect File.");
  ui.Reset();

  ui.fileAnswers = {Path("default35.xml"), Path("whole.xml")};
  Run(CM_BUILDCONFIG);
  EXPECT_EQ(Status(), "File build complete for " + Path("whole.xml"));
  auto text = platform::ReadFileBytes(TempPath("whole.xml"));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->find("xi:include"), std::string::npos);
  EXPECT_NE(text->find("Fighter"), std::string::npos);
  EXPECT_EQ(ui.fileDialogs[1].fileName, Path("default35.xml"));
}

TEST_F(ConfigCommandsTest, TransformRefusesAFileOutsideTheFamilyWithoutTransformingAStaleDocument) {
  Start(true);
  // A document of the family is held when the next file is chosen.
  ASSERT_EQ(gXmlConfig.LoadAndClassify(Path("default35.xml")), kXmlMainConfig);
  ui.fileAnswers = {Path("default.vmc"), Path("any.xsl"), Path("out.html")};
  Run(CM_TRANSFORM);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0], Path("default.vmc") + " is not a Vellumar Expanded XML file.");
  EXPECT_EQ(ui.fileDialogs.size(), 1u);
  EXPECT_FALSE(fs::exists(TempPath("out.html")));
}

TEST_F(ConfigCommandsTest, AnXmlConfigurationOpenedAsAnyFileIsLoaded) {
  Start(true);
  WriteExtraConfig("extra.xml");
  app->Client()->OpenFile(Path("extra.xml"));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(IniConfig(), Path("extra.xml"));
  EXPECT_EQ(Caption(), "Vellumar - " + Path("extra.xml"));
  EXPECT_EQ(gConfigData->Feats.Count(), 1);
}

}  // namespace
