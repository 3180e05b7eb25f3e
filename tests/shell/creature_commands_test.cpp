// The File > Creature Database commands, driven through the menu with scripted
// dialogs on the shipped rules.
#include <QStatusBar>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "platform/folders.h"
#include "platform/qt/command_actions.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "shell/main_frame.h"
#include "tests/support/another_program.h"
#include "tests/support/file_faults.h"
#include "tests/support/saved_files_digest.h"
#include "tests/support_ui/shell_fixture.h"
#include "xmldata/creature_database.h"
#include "xmldata/record_archive.h"
#include "xmldata/xml_globals.h"

using namespace resources;
namespace fs = std::filesystem;

namespace {

using Creatures = std::vector<std::pair<std::string, std::string>>;  // name, speed

class CreatureCommandsTest : public ShellTest {
 protected:
  void TearDown() override {
    InstallCreatureDatabase(nullptr);
    ShellTest::TearDown();
  }
  bool Run(int id) { return app->MainWindow()->Actions().Run(id); }
  std::string Status() const { return app->MainWindow()->statusBar()->currentMessage().toStdString(); }
  std::string Path(const std::string& name) const { return TempPath(name).string(); }
  bool Saw(const char* kind, const std::string& text) const {
    for (const auto& call : ui.calls)
      if (call.kind == kind && call.text == text) return true;
    return false;
  }
  static RGMonsterStats Stats(const std::string& name, const std::string& speed) {
    RGMonsterStats m;
    m.name = name;
    m.speed = speed;
    return m;
  }
  void WriteCreatures(const std::string& file, const Creatures& creatures) const {
    RGXMLCreatures db(Path(file));
    db.NewDocument();
    for (const auto& [name, speed] : creatures) {
      RGMonsterStats m = Stats(name, speed);
      ASSERT_TRUE(db.AddMonsterStats(m));
    }
    ASSERT_TRUE(db.Save());
  }
  // Name and speed of every creature of a file, in order.
  Creatures Read(const std::string& path) const {
    RGXMLCreatures db(path);
    Creatures found;
    if (db.Open() != kXmlOpened) return found;
    for (bool more = db.SelectFirst(false); more; more = db.SelectNext(false))
      found.emplace_back(db.CurrentCreature()->Name(), db.CurrentCreature()->stats->speed);
    return found;
  }
  std::string SpeedOf(const std::string& name) const {
    return CreatureDatabase->SelectByName(name) ? CreatureDatabase->CurrentCreature()->stats->speed : "";
  }
  // Opens the file through the menu and stands the cursor on its first creature.
  void OpenDatabase(const std::string& file) {
    ui.fileAnswers = {Path(file)};
    Run(CM_OPENCREATUREFILE);
    ASSERT_NE(CreatureDatabase, nullptr);
    ASSERT_TRUE(CreatureDatabase->SelectFirst(false));
  }
};

TEST_F(CreatureCommandsTest, OpenLoadsACreatureFileAndKeepsTheLoadedOneOtherwise) {
  Start(true);
  WriteCreatures("beasts.xml", {{"Wolf", "50 ft."}, {"Bear", "40 ft."}});
  ui.fileAnswers = {Path("beasts.xml")};
  Run(CM_OPENCREATUREFILE);
  ASSERT_NE(CreatureDatabase, nullptr);
  EXPECT_EQ(ui.fileDialogs.back().folder, platform::ToStoredPath(platform::ProgramFolder() / "Creatures"));
  EXPECT_EQ(Status(), "Opened creature file " + Path("beasts.xml"));
  EXPECT_EQ(gConfigData->CreatureFilePath, Path("beasts.xml"));
  RGStrings names;
  EXPECT_EQ(CreatureDatabase->GetNames(names), 2);
  // The first creature is current: the database can be saved under a name and
  // exported at once; there is no change to save yet.
  ASSERT_NE(CreatureDatabase->CurrentCreature(), nullptr);
  EXPECT_EQ(CreatureDatabase->CurrentCreature()->Name(), "Wolf");
  app->MainWindow()->Actions().RefreshAll();
  EXPECT_TRUE(ActionOf(CM_SAVECREATURESAS)->isEnabled());
  EXPECT_TRUE(ActionOf(CM_EXPORTCREATURES)->isEnabled());
  EXPECT_FALSE(ActionOf(CM_SAVECREATURES)->isEnabled());

  // A cancelled dialog, or a file of another kind, leaves the database in use.
  RGXMLCreatures* loaded = CreatureDatabase;
  std::ofstream(TempPath("notes.xml")) << "<notes/>\n";
  ui.fileAnswers = {"", Path("notes.xml")};
  Run(CM_OPENCREATUREFILE);
  Run(CM_OPENCREATUREFILE);
  EXPECT_EQ(CreatureDatabase, loaded);
  EXPECT_TRUE(Saw("Splash", "XML: Not a Creature File"));
  EXPECT_EQ(Status(), "Unable to open creature file " + Path("notes.xml"));
  EXPECT_EQ(gConfigData->CreatureFilePath, Path("beasts.xml"));
  EXPECT_FALSE(ui.SplashOpen());
}

TEST_F(CreatureCommandsTest, WithTheShippedCreaturesOpenSaveAsAndExportWork) {
  Start(true);
  ASSERT_NE(CreatureDatabase, nullptr);
  app->MainWindow()->Actions().RefreshAll();
  EXPECT_TRUE(ActionOf(CM_SAVECREATURESAS)->isEnabled());
  EXPECT_TRUE(ActionOf(CM_EXPORTCREATURES)->isEnabled());
  RGStrings names;
  ASSERT_GT(CreatureDatabase->GetNames(names), 200);

  ui.selectionAnswers = {std::vector<std::string>{names.Items[0], names.Items[1]}};
  ui.fileAnswers = {Path("two.xml")};
  EXPECT_TRUE(Run(CM_EXPORTCREATURES));
  EXPECT_EQ(Read(Path("two.xml")).size(), 2u);

  ui.fileAnswers = {Path("all.xml")};
  EXPECT_TRUE(Run(CM_SAVECREATURESAS));
  EXPECT_EQ(Read(Path("all.xml")).size(), names.Items.size());
  EXPECT_EQ(gConfigData->CreatureFilePath, Path("all.xml"));
}

TEST_F(CreatureCommandsTest, ImportLoadsOrMergesAsTheAnswerSays) {
  Start(true);
  // The shipped creatures open at start; this case begins with none loaded.
  InstallCreatureDatabase(nullptr);
  gConfigData->CreatureFilePath.clear();
  WriteCreatures("base.xml", {{"Wolf", "50 ft."}, {"Bear", "40 ft."}});
  WriteCreatures("more.xml", {{"Wolf", "10 ft."}, {"Owl", "60 ft."}});

  // With no database loaded the file simply becomes it.
  ui.fileAnswers = {Path("base.xml")};
  Run(CM_IMPORTCREATURES);
  ASSERT_NE(CreatureDatabase, nullptr);
  EXPECT_EQ(Status(), "Opened creature file " + Path("base.xml"));
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());

  ui.fileAnswers = {Path("more.xml")};
  ui.answers = {platform::IDCANCEL};
  Run(CM_IMPORTCREATURES);
  EXPECT_EQ(Status(), "Creature file merge cancelled");
  EXPECT_EQ(SpeedOf("Owl"), "");

  struct Case {
    int answer;
    const char* wolfSpeed;
  };
  for (const Case& c : {Case{platform::IDNO, "50 ft."}, Case{platform::IDYES, "10 ft."}}) {
    InstallCreatureDatabase(nullptr);
    ui.fileAnswers = {Path("base.xml"), Path("more.xml")};
    ui.answers = {c.answer};
    Run(CM_IMPORTCREATURES);
    Run(CM_IMPORTCREATURES);
    ASSERT_NE(CreatureDatabase, nullptr);
    EXPECT_EQ(ui.CallsOf("MessageBox").back().caption, "Over-write Creatures");
    EXPECT_EQ(SpeedOf("Wolf"), c.wolfSpeed) << c.answer;
    EXPECT_EQ(SpeedOf("Owl"), "60 ft.");
    RGStrings names;
    EXPECT_EQ(CreatureDatabase->GetNames(names), 3) << c.answer;
    EXPECT_FALSE(ui.SplashOpen());
  }
}

TEST_F(CreatureCommandsTest, SaveWritesTheChangedCreatureAndReportsAFileThatCannotBeWritten) {
  Start(true);
  WriteCreatures("beasts.xml", {{"Wolf", "50 ft."}, {"Bear", "40 ft."}});
  OpenDatabase("beasts.xml");
  EXPECT_FALSE(Run(CM_SAVECREATURES));
  CreatureDatabase->CurrentCreature()->stats->speed = "70 ft.";
  CreatureDatabase->CurrentCreature()->changed = 1;
  ASSERT_TRUE(Run(CM_SAVECREATURES));
  EXPECT_EQ(Status(), "Saved creature file " + Path("beasts.xml"));
  EXPECT_EQ(Read(Path("beasts.xml")), (Creatures{{"Wolf", "70 ft."}, {"Bear", "40 ft."}}));

  // Save as: Cancel keeps the path; a chosen name becomes the creature file.
  ui.fileAnswers = {""};
  Run(CM_SAVECREATURESAS);
  EXPECT_EQ(gConfigData->CreatureFilePath, Path("beasts.xml"));
  ui.fileAnswers = {Path("copy.xml")};
  Run(CM_SAVECREATURESAS);
  EXPECT_EQ(gConfigData->CreatureFilePath, Path("copy.xml"));
  EXPECT_EQ(Read(Path("copy.xml")).size(), 2u);

  // A folder where the file should be: an error, never "Saved".
  fs::create_directory(TempPath("blocked.xml"));
  ui.calls.clear();
  ui.fileAnswers = {Path("blocked.xml")};
  Run(CM_SAVECREATURESAS);
  EXPECT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_NE(Status(), "Saved creature file " + Path("blocked.xml"));
  EXPECT_EQ(gConfigData->CreatureFilePath, Path("copy.xml"));
}

// Edits a save did not write stay to be saved: Save is still offered after a
// save that failed and after No to writing over another copy's save, and the
// next Save writes them.
TEST_F(CreatureCommandsTest, SaveStaysOfferedWhileEditsAreNotWritten) {
  Start(true);
  struct Case {
    const char* what;
    // Before the Save that does not happen.
    std::function<void(std::optional<FileFaults>& faults)> spoil;
  };
  const Case cases[] = {
      {"a save that failed", [](std::optional<FileFaults>& faults) { faults.emplace(FileFaults::Mode::Fail, 1); }},
      {"No to writing over another copy's save",
       [this](std::optional<FileFaults>&) {
         SaveAsAnotherProgram(TempPath("beasts.xml"), saved_files::FileBytes(TempPath("beasts.xml")) + "\r\n");
         ui.answers = {platform::IDNO};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.Reset();
    WriteCreatures("beasts.xml", {{"Wolf", "50 ft."}, {"Bear", "40 ft."}});
    OpenDatabase("beasts.xml");
    CreatureDatabase->CurrentCreature()->stats->speed = "70 ft.";
    CreatureDatabase->CurrentCreature()->MarkEdited();
    {
      std::optional<FileFaults> faults;
      c.spoil(faults);
      ASSERT_TRUE(Run(CM_SAVECREATURES));
    }
    EXPECT_NE(Read(Path("beasts.xml")).front().second, "70 ft.");
    ui.answers = {platform::IDYES};
    EXPECT_TRUE(Run(CM_SAVECREATURES));
    EXPECT_EQ(Read(Path("beasts.xml")), (Creatures{{"Wolf", "70 ft."}, {"Bear", "40 ft."}}));
    EXPECT_FALSE(Run(CM_SAVECREATURES));
    InstallCreatureDatabase(nullptr);
  }
}

// The shipped creature file, read when first needed, is watched as a file
// opened by hand: another copy's save since is not written over unasked.
TEST_F(CreatureCommandsTest, TheCreatureFileReadWhenFirstNeededIsNotWrittenOverAnotherCopysSave) {
  Start(true);
  ASSERT_TRUE(CreatureDatabase.Waiting());
  const fs::path shipped = fs::path(gConfigData->CreatureFilePath);
  WriteCreatures(shipped.string(), {{"Aboleth", "10 ft."}});
  // Copy B reads it, copy A copies Aboleth and saves, copy B copies one and saves.
  ASSERT_TRUE(CreatureDatabase->SelectByName("Aboleth"));
  SaveAsAnotherProgram(shipped, saved_files::FileBytes(shipped) + "<!-- Aboleth 2, Aboleth 3 -->");
  const std::string theirs = saved_files::FileBytes(shipped);
  ASSERT_EQ(CreatureDatabase->CopyCurrent(), 1);
  ui.Reset();
  ui.answers = {platform::IDNO};
  EXPECT_FALSE(app->CmSaveCreatures());
  const auto asked = ui.CallsOf("MessageBox");
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked[0].caption, "Save");
  EXPECT_NE(asked[0].text.find(shipped.string()), std::string::npos) << asked[0].text;
  EXPECT_EQ(saved_files::FileBytes(shipped), theirs);
  EXPECT_NE(Status().rfind("Saved", 0), 0u) << Status();
}

TEST_F(CreatureCommandsTest, TwoCopiesOfACreatureAreBothSavedAndComeBack) {
  Start(true);
  WriteCreatures("beasts.xml", {{"Wolf", "50 ft."}, {"Bear", "40 ft."}});
  OpenDatabase("beasts.xml");
  ASSERT_TRUE(CreatureDatabase->SelectByName("Wolf"));
  ASSERT_EQ(CreatureDatabase->CopyCurrent(), 1);
  ASSERT_TRUE(CreatureDatabase->SelectByName("Wolf"));
  ASSERT_EQ(CreatureDatabase->CopyCurrent(), 1);
  ui.calls.clear();
  ASSERT_TRUE(app->CmSaveCreatures());
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  EXPECT_EQ(Status(), "Saved creature file " + Path("beasts.xml"));
  const Creatures all{{"Wolf", "50 ft."}, {"Bear", "40 ft."}, {"Wolf 2", "50 ft."}, {"Wolf 3", "50 ft."}};
  EXPECT_EQ(Read(Path("beasts.xml")), all);
  // Opened again, the list shows what the file holds.
  InstallCreatureDatabase(nullptr);
  OpenDatabase("beasts.xml");
  RGStrings names;
  CreatureDatabase->GetNames(names);
  EXPECT_EQ(names.Items, (std::vector<std::string>{"Wolf", "Bear", "Wolf 2", "Wolf 3"}));
}

TEST_F(CreatureCommandsTest, ASaveThatCannotKeepEveryListedCreatureSaysSo) {
  Start(true);
  WriteCreatures("beasts.xml", {{"Wolf", "50 ft."}});
  OpenDatabase("beasts.xml");
  // A creature the list shows and the file does not hold.
  RGCreature ghost(*CreatureDatabase->CurrentCreature());
  ghost.stats->name = "Ghost";
  CreatureDatabase->List()->Add(ghost);
  ui.calls.clear();
  app->CmSaveCreatures();
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_NE(ui.CallsOf("MessageBox")[0].text.find("Ghost"), std::string::npos);
  EXPECT_EQ(Status().rfind("Saved", 0), std::string::npos) << Status();
  EXPECT_EQ(Read(Path("beasts.xml")), (Creatures{{"Wolf", "50 ft."}}));
}

TEST_F(CreatureCommandsTest, ExportWritesOnlyTheTickedCreatures) {
  Start(true);
  WriteCreatures("beasts.xml", {{"Wolf", "50 ft."}, {"Bear", "40 ft."}, {"Owl", "60 ft."}});
  OpenDatabase("beasts.xml");

  // Every name unticked comes back as "Any" and writes nothing.
  ui.selectionAnswers = {std::vector<std::string>{"Any"}, std::nullopt};
  ui.fileAnswers = {Path("none.xml"), Path("none.xml")};
  Run(CM_EXPORTCREATURES);
  Run(CM_EXPORTCREATURES);
  EXPECT_FALSE(fs::exists(TempPath("none.xml")));
  EXPECT_EQ(ui.CallsOf("ListPick").front().text, "Creatures to Export");
  EXPECT_EQ(ui.fileDialogs.size(), 1u);

  ui.selectionAnswers = {std::vector<std::string>{"owl", "Wolf"}};
  ui.fileAnswers = {Path("some.xml")};
  Run(CM_EXPORTCREATURES);
  EXPECT_EQ(ui.fileDialogs.back().fileName, "CreatureExport.xml");
  EXPECT_EQ(Status(), "Exported creature file " + Path("some.xml"));
  EXPECT_EQ(Read(Path("some.xml")), (Creatures{{"Wolf", "50 ft."}, {"Owl", "60 ft."}}));

  // The creature being edited keeps its unsaved change through an export.
  ASSERT_TRUE(CreatureDatabase->SelectByName("Bear"));
  CreatureDatabase->CurrentCreature()->stats->speed = "20 ft.";
  CreatureDatabase->CurrentCreature()->changed = 1;
  ui.selectionAnswers = {std::vector<std::string>{"Owl"}};
  ui.fileAnswers = {Path("owl.xml")};
  Run(CM_EXPORTCREATURES);
  ASSERT_TRUE(Run(CM_SAVECREATURES));
  EXPECT_EQ(Read(Path("beasts.xml")), (Creatures{{"Wolf", "50 ft."}, {"Bear", "20 ft."}, {"Owl", "60 ft."}}));
}

TEST_F(CreatureCommandsTest, ConvertReplacesTheLoadedDatabaseOnlyOnceSaved) {
  Start(true);
  Run(CM_CONVERTCREATURES);
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox").back().text, "No monster.res file to convert to XML.");
  EXPECT_EQ(ui.CallsOf("MessageBox").back().caption, "Missing File");

  {
    CResFile archive;
    ASSERT_TRUE(archive.Open(platform::ProgramFolder() / "monster.res", "w"));
    const ResBlob body = Stats("Gnoll", "30 ft.").Pack();
    ASSERT_TRUE(archive.AddRecord("Gnoll", 1, new ResBlob(body), static_cast<std::uint32_t>(body.size()), true, 0));
    ASSERT_TRUE(archive.Save());
  }
  WriteCreatures("beasts.xml", {{"Wolf", "50 ft."}});
  OpenDatabase("beasts.xml");
  RGXMLCreatures* loaded = CreatureDatabase;

  // A cancelled save keeps the old database, so a later Save cannot write
  // converted creatures over the old file.
  ui.fileAnswers = {""};
  Run(CM_CONVERTCREATURES);
  EXPECT_EQ(CreatureDatabase, loaded);
  EXPECT_EQ(SpeedOf("Wolf"), "50 ft.");
  EXPECT_EQ(gConfigData->CreatureFilePath, Path("beasts.xml"));

  ui.fileAnswers = {Path("converted.xml")};
  Run(CM_CONVERTCREATURES);
  EXPECT_EQ(ui.fileDialogs.back().fileName,
            platform::ToStoredPath(platform::FromStoredPath(gConfigData->ConfigFolder) / "Creatures" /
                                   ("Creatures" + gConfigData->ConfigName + ".xml")));
  EXPECT_EQ(Read(Path("converted.xml")), (Creatures{{"Gnoll", "30 ft."}}));
  EXPECT_EQ(gConfigData->CreatureFilePath, Path("converted.xml"));
  EXPECT_EQ(SpeedOf("Gnoll"), "30 ft.");
  EXPECT_EQ(Read(Path("beasts.xml")), (Creatures{{"Wolf", "50 ft."}}));
}

}  // namespace

TEST_F(CreatureCommandsTest, TheShippedCreaturesAreReadWhenFirstNeededWithoutAskingForAFile) {
  Start(true);
  // Starting reads no creature: the shipped file waits until a command needs it.
  EXPECT_EQ(CreatureDatabase.Opened(), nullptr);
  EXPECT_TRUE(CreatureDatabase.Waiting());
  ui.Reset();
  // Export needs the database; with no creature ticked it writes nothing.
  Run(CM_EXPORTCREATURES);
  ASSERT_NE(CreatureDatabase.Opened(), nullptr);
  EXPECT_FALSE(CreatureDatabase.Waiting());
  RGStrings names;
  EXPECT_GT(CreatureDatabase->GetNames(names), 200);
  EXPECT_TRUE(ui.fileDialogs.empty());
}
