// A start that finds files of the shipped rules damaged or missing makes them
// again as a save is made: the damaged bytes kept, on disk, before anything
// takes their file's place; a file it cannot read never written over; a folder
// a first start left half made finished; and a main file made again naming
// the rule set's own files, never another set's or a copy.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/folders.h"
#include "platform/text_file.h"
#include "rules/class_data.h"
#include "rules/config_data.h"
#include "shell/start_files.h"
#include "tests/support/file_faults.h"
#include "tests/support/file_holds.h"
#include "tests/shell/lost_start_fixture.h"

namespace fs = std::filesystem;

namespace {

class ShippedRulesMendTest : public LostStartFixture {
 protected:
  void LeaveNote() const { LostStartFixture::LeaveNote(false); }
  static ::testing::AssertionResult Says(const std::string& box, const std::string& said) {
    if (box.find(said) != std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << said << "\" is not in:\n" << box;
  }
};

// The steps of one file's saves, in order.
std::vector<platform::FileStep> StepsOf(const FileFaults& steps, const fs::path& file) {
  std::vector<platform::FileStep> of;
  for (const FileFaults::Taken& taken : steps.taken)
    if (taken.file == file) of.push_back(taken.step);
  return of;
}

// Where the file's rename is among the steps; past the end when there is none.
std::size_t RenameOf(const FileFaults& steps, const fs::path& file) {
  for (std::size_t i = 0; i < steps.taken.size(); ++i)
    if (steps.taken[i].file == file && steps.taken[i].step == platform::FileStep::Rename) return i;
  return steps.taken.size();
}

// A damaged rules file, a sub-file or the main file cut in half: the mend keeps
// its bytes as "<file>.bak", flushed and in place with its folder flushed,
// before the file made again, flushed too, is renamed over the damaged one.
TEST_F(ShippedRulesMendTest, TheCopyOfADamagedFileIsOnDiskBeforeTheFileMadeAgainTakesItsPlace) {
  Start(true);
  app.reset();
  for (const char* name : {"Feats/Featdefault35Acrobatic.xml", "default35.xml"}) {
    SCOPED_TRACE(name);
    const fs::path file = Program(name), backup = file.string() + ".bak";
    const std::string whole = ReadBytes(file), cut = whole.substr(0, whole.size() / 2);
    Write(file, cut);
    LeaveNote();
    {
      FileFaults steps;
      ui.Reset();
      Start(true);
      app.reset();
      using platform::FileStep;
      const std::vector<FileStep> asASave{FileStep::Write, FileStep::Flush, FileStep::Rename};
      EXPECT_EQ(StepsOf(steps, backup), asASave);
      EXPECT_EQ(StepsOf(steps, file), asASave);
      const std::size_t backupPlaced = RenameOf(steps, backup), filePlaced = RenameOf(steps, file);
      ASSERT_LT(filePlaced + 1, steps.taken.size());
      EXPECT_LT(backupPlaced, filePlaced);
      for (const std::size_t placed : {backupPlaced, filePlaced}) {
        EXPECT_EQ(steps.taken[placed + 1].step, FileStep::FlushFolder);
        EXPECT_EQ(steps.taken[placed + 1].file, file.parent_path());
      }
    }
    EXPECT_TRUE(FileHolds(backup, cut));
    if (std::string(name) != "default35.xml") {
      EXPECT_TRUE(FileHolds(file, whole));
    }
    Write(file, whole);
    fs::remove(backup);
  }
}

// A power cut after a start of the previous release that mended a file left
// its copy of the damaged bytes empty, zeros or cut short: the next start says
// so of each copy beside a file it mends, keeps what the file holds now in a
// copy of its own, and never writes over an earlier copy.
TEST_F(ShippedRulesMendTest, AnEarlierCopyACrashLeftEmptyOrCutIsTold) {
  Start(true);
  app.reset();
  const fs::path file = Program("Feats/Featdefault35Acrobatic.xml");
  const fs::path backup = file.string() + ".bak", next = file.string() + ".bak1";
  const std::string whole = ReadBytes(file), cut = whole.substr(0, whole.size() * 2 / 3);
  const std::string mine = Replaced(whole, "Name=\"Acrobatic\"", "Name=\"Acrobatic\" Source=\"mine\"");
  const std::string stored = platform::ToStoredPath(backup);
  const std::string nothing = "The copy \"" + stored +
                              "\", kept earlier beside a file made again, holds nothing (it is empty, or only zero "
                              "bytes)";
  struct Case {
    const char* what;
    std::string holds, copyHolds;
    std::string said;
    bool keptAnew;
  } const cases[] = {
      {"the file and its copy emptied", "", "", nothing, false},
      {"the file cut, its copy emptied", cut, "", nothing, true},
      {"the file cut, its copy zeros", cut, std::string(4096, '\0'), nothing, true},
      {"the file cut, its copy cut shorter", cut, cut.substr(0, cut.size() / 2),
       "The copy \"" + stored + "\", kept earlier, holds only the start of what the damaged file holds now", true},
      {"the file emptied, its copy whole", "", mine,
       "What the files that were empty or missing held before may be in the copies kept beside them earlier: \"" +
           stored + "\".",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write(file, c.holds);
    Write(backup, c.copyHolds);
    LeaveNote();
    ui.Reset();
    Start();
    const std::string box = OneBox();
    EXPECT_TRUE(Says(box, c.said));
    EXPECT_TRUE(
        Says(box, "These were made again from the shipped rules, each alone: \"Feats/Featdefault35Acrobatic.xml\"."));
    EXPECT_TRUE(FileHolds(file, whole));
    EXPECT_TRUE(FileHolds(backup, c.copyHolds));
    EXPECT_EQ(fs::exists(next), c.keptAnew);
    if (c.keptAnew) {
      EXPECT_TRUE(FileHolds(next, c.holds));
      EXPECT_TRUE(Says(box, "What the damaged files held is kept as \"" + platform::ToStoredPath(next) + "\"."));
    }
    app.reset();
    fs::remove(backup);
    fs::remove(next);
  }
}

// A rules file whose bytes cannot be read (larger than the reader takes, a
// folder or a pipe in its place, no permission to read it) is never written
// over and nothing asks to: the mend names it and why, leaves it, and the start
// runs on the shipped rules in memory. Its note stays for a later start.
TEST_F(ShippedRulesMendTest, ARulesFileThatCannotBeReadIsNeverWrittenOver) {
  Start(true);
  app.reset();
  const char* const feat = "Feats/Featdefault35Acrobatic.xml";
  const std::string large = "it is larger than " + std::to_string(platform::kMostFileBytes / (1024 * 1024)) + " MB";
  struct Case {
    const char* what;
    const char* name;
    void (*make)(const fs::path&);
    std::string why;
    bool (*stays)(const fs::path&);
  };
  std::vector<Case> cases{
      {"a sub-file larger than the reader takes", feat,
       [](const fs::path& f) { fs::resize_file(f, platform::kMostFileBytes + 1); }, large,
       [](const fs::path& f) { return fs::is_regular_file(f) && fs::file_size(f) == platform::kMostFileBytes + 1; }},
      {"the main file larger than the reader takes", "default35.xml",
       [](const fs::path& f) { fs::resize_file(f, platform::kMostFileBytes + 1); }, large,
       [](const fs::path& f) { return fs::is_regular_file(f) && fs::file_size(f) == platform::kMostFileBytes + 1; }},
      {"a folder in a sub-file's place", feat,
       [](const fs::path& f) {
         fs::remove(f);
         fs::create_directory(f);
       },
       "it is no regular file", [](const fs::path& f) { return fs::is_directory(f); }},
      {"a pipe in a sub-file's place", feat,
       [](const fs::path& f) {
         fs::remove(f);
         ::mkfifo(f.c_str(), 0644);
       },
       "it is no regular file", [](const fs::path& f) { return fs::is_fifo(f); }},
  };
  // Permissions do not keep the administrator from reading a file.
  if (::geteuid() != 0)
    cases.push_back({"a sub-file the user may not read", feat, [](const fs::path& f) { ::chmod(f.c_str(), 0); },
                     "it could not be read: no permission to read it", [](const fs::path& f) {
                       return (fs::status(f).permissions() & fs::perms::all) == fs::perms::none;
                     }});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = Program(c.name);
    const std::string whole = ReadBytes(file);
    c.make(file);
    LeaveNote();
    ui.Reset();
    Start();
    const std::string box = OneBox();
    EXPECT_TRUE(Says(box, "These could not be read, so nothing of them could be kept: they were not written over "
                          "and stay as they are: \"" + std::string(c.name) + "\" (" + c.why));
    EXPECT_TRUE(Says(box, "was not loaded"));
    EXPECT_TRUE(c.stays(file));
    EXPECT_FALSE(fs::exists(file.string() + ".bak"));
    app.reset();
    EXPECT_TRUE(NoteThere());
    ::chmod(file.c_str(), 0644);
    fs::remove_all(file);
    Write(file, whole);
  }
}

// A first start ended in its conversion (killed, or a second signal) left the
// main file unwritten and the last folders of the rules not yet made. The next
// start makes every missing file, folders and all; where a folder cannot be
// made (a file stands in its place) the rules do not load, and the note stays
// until a later start, the obstacle gone, loads them whole.
TEST_F(ShippedRulesMendTest, AStartCutOffInItsConversionIsFinishedByTheNextStarts) {
  Start(true);
  app.reset();
  std::map<fs::path, std::string> shipped;
  for (const char* folder : {"Professions", "Tables", "Spells"})
    for (const auto& entry : fs::directory_iterator(Program(folder)))
      if (entry.path().extension() == ".xml") shipped[entry.path()] = ReadBytes(entry.path());
  const fs::path main = Program("default35.xml");
  ASSERT_GT(shipped.size(), 40u);
  fs::remove(main);
  for (const char* folder : {"Professions", "Tables", "Spells"}) fs::remove_all(Program(folder));
  Write(Program("Spells"), "not a folder");
  LeaveNote();

  ui.Reset();
  Start();
  std::string box = OneBox();
  EXPECT_TRUE(Says(box, "could not be made again"));
  EXPECT_TRUE(Says(box, "was not loaded"));
  for (const auto& [file, bytes] : shipped) {
    if (file.parent_path().filename() != "Spells") {
      EXPECT_TRUE(FileHolds(file, bytes));
    }
  }
  app.reset();
  EXPECT_TRUE(NoteThere());

  fs::remove(Program("Spells"));
  ui.Reset();
  Start();
  box = OneBox();
  EXPECT_TRUE(Says(box, "Every other file of the rules stays as it was."));
  EXPECT_EQ(box.find("was not loaded"), std::string::npos) << box;
  for (const auto& [file, bytes] : shipped) EXPECT_TRUE(FileHolds(file, bytes));
  EXPECT_GT(gConfigData->ClassCount(), 10);
  EXPECT_GT(gConfigData->Professions.Count(), 10);
  app.reset();
  EXPECT_FALSE(NoteThere());
  ui.Reset();
  Start();
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
}

// The 3.5 rules' main file emptied or cut, beside a class the user added under
// a name of their own (named by the main file as it was), another rule set's
// class (its main file there, or not) and a copy of a shipped class: the main
// file made again names the user's class and neither the other set's nor the
// copy, and the message names those it left out.
TEST_F(ShippedRulesMendTest, AMainFileMadeAgainNamesTheRuleSetsOwnFilesAndNoOtherSetsNorCopies) {
  Start(true);
  app.reset();
  const fs::path main = Program("default35.xml");
  const std::string fighter = ReadBytes(Program("Classes/Classdefault35Fighter.xml"));
  Write(Program("Classes/ClassMyWarden.xml"), Replaced(fighter, "Name=\"Fighter\"", "Name=\"Warden\""));
  Write(Program("Classes/Classdefault35houseWarlock.xml"), Replaced(fighter, "Name=\"Fighter\"", "Name=\"Warlock\""));
  Write(Program("Classes/Classdefault35Fighter (copy).xml"),
        Replaced(fighter, "SkillPoints=\"2\"", "SkillPoints=\"6\""));
  const std::string fighterNamed = "<xi:include href=\".\\Classes\\Classdefault35Fighter.xml\"/>";
  const std::string mine = Replaced(ReadBytes(main), fighterNamed,
                                    fighterNamed + "\n  <xi:include href=\".\\Classes\\ClassMyWarden.xml\"/>");
  struct Case {
    const char* what;
    std::string left;
    bool otherMain;
  } const cases[] = {
      {"emptied, the other set's main file beside it", "", true},
      {"cut, no other main file", mine.substr(0, mine.size() / 2), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write(main, c.left);
    const fs::path house = Program("default35house.xml");
    if (c.otherMain)
      Write(house, "<vmxml:Main-Config xmlns:vmxml=\"urn:vellumar:vmxml:1\" "
                   "xmlns:xi=\"http://www.w3.org/2001/XInclude\"><xi:include "
                   "href=\".\\Classes\\Classdefault35houseWarlock.xml\"/></vmxml:Main-Config>");
    LeaveNote();
    ui.Reset();
    Start();
    EXPECT_NE(gConfigData->ClassByName("Warden", false), nullptr);
    EXPECT_EQ(gConfigData->ClassByName("Warlock", false), nullptr);
    const class_data* shippedFighter = gConfigData->ClassByName("Fighter", false);
    ASSERT_NE(shippedFighter, nullptr);
    EXPECT_EQ(shippedFighter->SkillPoints, 2);
    const std::string made = ReadBytes(main);
    EXPECT_NE(made.find("ClassMyWarden.xml"), std::string::npos);
    EXPECT_EQ(made.find("Classdefault35houseWarlock.xml"), std::string::npos);
    EXPECT_EQ(made.find("(copy)"), std::string::npos);
    const std::string box = OneBox();
    EXPECT_TRUE(Says(box, "\"Classes/Classdefault35houseWarlock.xml\""));
    EXPECT_TRUE(
        Says(box, "\"Classes/Classdefault35Fighter (copy).xml\" (a copy of \"Classes/Classdefault35Fighter.xml\")"));
    EXPECT_EQ(box.find("ClassMyWarden"), std::string::npos) << box;
    app.reset();
    fs::remove(house);
    fs::remove(main.string() + ".bak");
  }
}

}  // namespace
