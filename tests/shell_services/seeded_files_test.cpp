// The creature file, stylesheets and sheets a first start seeded follow the
// installed data at a later start: a copy as an earlier version shipped it
// becomes the installed file, a changed creature file takes the installed
// records of the creatures the user did not change, and a changed stylesheet
// stays the user's; the user is told once for each installed version.
#include "shell/seeded_files.h"

#include <cerrno>
#include <fstream>
#include <map>

#include "platform/folders.h"
#include "platform/text_file.h"
#include "tests/support/shipped_rules.h"
#include "tests/support/file_faults.h"
#include "tests/support/vellumar_test.h"
#include "xmldata/xml_file.h"

namespace {

namespace fs = std::filesystem;

std::string Record(const std::string& name, const std::string& face, const std::string& speed) {
  return "<vmxml:Creature Name=\"" + name + "\" Source=\"System Reference Document 3.5\">\n"
         "  <vmxml:Creature-Stats>\n    <vmxml:Face-Reach" + face + "</vmxml:Face-Reach>\n"
         "    <vmxml:Speed>" + speed + "</vmxml:Speed>\n  </vmxml:Creature-Stats>\n</vmxml:Creature>\n";
}

std::string CreatureFile(const std::string& records) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<vmxml:Creatures xmlns:vmxml=\"urn:vellumar:vmxml:1\">\n" + records + "</vmxml:Creatures>\n";
}

// The shipped versions: the second gives the wolf skeleton its long body and the
// owl its manoeuvrability, and ships the bear as before and a new lion.
const std::string kWolfBefore = Record("Wolf Skeleton", ">5 ft./5 ft.", "50 ft.");
const std::string kWolfNow = Record("Wolf Skeleton", " Body=\"Long\">5 ft./5 ft.", "50 ft.");
const std::string kOwlBefore = Record("Owl", ">2-1/2 ft./0 ft.", "10 ft., fly 40 ft.");
const std::string kOwlNow = Record("Owl", ">2-1/2 ft./0 ft.", "10 ft., fly 40 ft. (average)");
const std::string kBear = Record("Black Bear", ">5 ft./5 ft.", "40 ft.");
const std::string kLion = Record("Lion", " Body=\"Long\">10 ft./5 ft.", "40 ft.");
const std::string kCreaturesBefore = CreatureFile(kWolfBefore + kOwlBefore + kBear);
const std::string kCreaturesNow = CreatureFile(kWolfNow + kOwlNow + kBear + kLion);
const std::string kSheetBefore = "<xsl:stylesheet><!-- misc + race + resistance --></xsl:stylesheet>\n";
const std::string kSheetNow = "<xsl:stylesheet><!-- total - base - ability --></xsl:stylesheet>\n";
const std::string kRoomSheet = "<xsl:stylesheet><!-- a room --></xsl:stylesheet>\n";

class SeededFilesTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    platform::SetProgramFolder(TempPath("program"));
    shipped_.AddVersion("Creatures.xml", kCreaturesBefore);
    shipped_.AddVersion("Character Sheets/Character Sheet.XSL", kSheetBefore);
    Install(kCreaturesNow, kSheetNow);
  }
  fs::path Installed() const { return TempPath("installed"); }
  fs::path Program(const std::string& name) const { return platform::ProgramFolder() / name; }
  static void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }
  // The installed data of this version, and the list of every version shipped so far.
  void Install(const std::string& creatures, const std::string& sheet) {
    Write(Installed() / "Creatures.xml", creatures);
    Write(Installed() / "Character Sheets/Character Sheet.XSL", sheet);
    Write(Installed() / "Stylesheets/Dungeon Room 35.XSL", kRoomSheet);
    shipped_.AddVersion("Creatures.xml", creatures);
    shipped_.AddVersion("Character Sheets/Character Sheet.XSL", sheet);
    shipped_.AddVersion("Stylesheets/Dungeon Room 35.XSL", kRoomSheet);
    Write(Installed() / kShippedFormsFile, shipped_.Text());
  }
  // The user's folder as the earlier version seeded it.
  void SeedEarlier(const std::string& creatures, const std::string& sheet, const std::string& roomSheet) {
    Write(Program("Creatures/Creatures.xml"), creatures);
    Write(Program("Character Sheets/Character Sheet.XSL"), sheet);
    Write(Program("Stylesheets/Dungeon Room 35.XSL"), roomSheet);
  }
  // Each creature of the user's file by name, as its record's digest.
  std::map<std::string, std::uint64_t> Records(const std::string& bytes) const {
    std::map<std::string, std::uint64_t> records;
    XmlParseResult parsed = ParseXmlMemory(bytes);
    ForEachCreatureRecord(parsed.doc.get(), [&](xmlNode* e, const std::string& name) { records[name] = RecordDigest(e); });
    return records;
  }
  std::uint64_t DigestOf(const std::string& record) const { return Records(CreatureFile(record)).begin()->second; }
  // A start's renewal, told to the user.
  SeededFilesRenewal Renew(bool mendEveryCopy = false) const {
    SeededFilesRenewal renewal = RenewSeededFiles(Installed(), mendEveryCopy);
    SeededFilesTold(renewal);
    return renewal;
  }

  ShippedForms shipped_;
};

TEST_F(SeededFilesTest, UnchangedCopiesFollowTheInstalledFilesAndAChangedStylesheetStays) {
  const std::string roomSheet = "<xsl:stylesheet><!-- my own rooms --></xsl:stylesheet>\n";
  SeedEarlier(kCreaturesBefore, kSheetBefore, roomSheet);

  const SeededFilesRenewal renewal = Renew();
  EXPECT_EQ(ReadBytes(Program("Creatures/Creatures.xml")), kCreaturesNow);
  EXPECT_EQ(ReadBytes(Program("Character Sheets/Character Sheet.XSL")), kSheetNow);
  EXPECT_EQ(ReadBytes(Program("Stylesheets/Dungeon Room 35.XSL")), roomSheet);
  EXPECT_EQ(renewal.replaced, (std::vector<std::string>{"Creatures.xml", "Character Sheets/Character Sheet.XSL"}));
  EXPECT_EQ(renewal.kept, (std::vector<std::string>{"Stylesheets/Dungeon Room 35.XSL"}));
  const std::string message = SeededFilesMessage(renewal, Installed());
  EXPECT_NE(message.find("\"Creatures.xml\", \"Character Sheets/Character Sheet.XSL\""), std::string::npos) << message;
  EXPECT_NE(message.find("stay as you made them; this version's are in " + platform::ToStoredPath(Installed()) +
                         ": \"Stylesheets/Dungeon Room 35.XSL\""),
            std::string::npos)
      << message;
  // Told once: the next start finds nothing to do.
  EXPECT_TRUE(Renew().Empty());
  EXPECT_EQ(ReadBytes(Program("Stylesheets/Dungeon Room 35.XSL")), roomSheet);
}

TEST_F(SeededFilesTest, AChangedCreatureFileTakesTheFixesOfTheCreaturesTheUserDidNotChange) {
  // Saved by the earlier version after the user's edits: laid out anew, the
  // black bear given a reach of 10 ft. and a creature of the user's own added.
  const std::string bearEdited = Record("Black Bear", ">5 ft./10 ft.", "40 ft.");
  const std::string chief = Record("Goblin Chief", ">5 ft./5 ft.", "30 ft.");
  std::string mine = CreatureFile(kWolfBefore + kOwlBefore + bearEdited + chief);
  for (std::size_t at; (at = mine.find("\n  <")) != std::string::npos;) mine.replace(at, 4, "\n\t<");
  SeedEarlier(mine, kSheetNow, kRoomSheet);

  const SeededFilesRenewal renewal = Renew();
  ASSERT_TRUE(renewal.creatures);
  EXPECT_TRUE(renewal.replaced.empty());
  EXPECT_EQ(renewal.creatures->updated, (std::vector<std::string>{"Wolf Skeleton", "Owl"}));
  EXPECT_EQ(renewal.creatures->changed, (std::vector<std::string>{"Black Bear"}));
  EXPECT_EQ(renewal.creatures->own, (std::vector<std::string>{"Goblin Chief"}));
  const std::string renewed = ReadBytes(Program("Creatures/Creatures.xml"));
  EXPECT_EQ(Records(renewed), (std::map<std::string, std::uint64_t>{{"Wolf Skeleton", DigestOf(kWolfNow)},
                                                                     {"Owl", DigestOf(kOwlNow)},
                                                                     {"Black Bear", DigestOf(bearEdited)},
                                                                     {"Goblin Chief", DigestOf(chief)}}));
  EXPECT_EQ(renewal.creatures->backup, Program("Creatures/Creatures.xml.bak"));
  EXPECT_EQ(ReadBytes(Program("Creatures/Creatures.xml.bak")), mine);
  const std::string message = SeededFilesMessage(renewal, Installed());
  for (const char* said : {"take this version's fixes: \"Wolf Skeleton\", \"Owl\".",
                           "stay as you made them: \"Black Bear\".", "Your own creatures stay: \"Goblin Chief\".",
                           "Creatures.xml.bak"})
    EXPECT_NE(message.find(said), std::string::npos) << said << "\n" << message;
  EXPECT_TRUE(Renew().Empty());

  // The next version mends the bear and the owl: the owl the user never changed
  // follows again, the bear stays the user's, and the user hears of it once more.
  Install(CreatureFile(kWolfNow + Record("Owl", ">2-1/2 ft./0 ft.", "10 ft., fly 40 ft. (good)") +
                       Record("Black Bear", ">5 ft./5 ft.", "40 ft., climb 20 ft.") + kLion),
          kSheetNow);
  const SeededFilesRenewal next = Renew();
  ASSERT_TRUE(next.creatures);
  EXPECT_EQ(next.creatures->updated, (std::vector<std::string>{"Owl"}));
  EXPECT_EQ(next.creatures->changed, (std::vector<std::string>{"Black Bear"}));
  EXPECT_EQ(Records(ReadBytes(Program("Creatures/Creatures.xml"))).at("Black Bear"), DigestOf(bearEdited));
  EXPECT_TRUE(fs::exists(Program("Creatures/Creatures.xml.bak1")));
}

// A digest names a record whatever the layout and prefix it was written with,
// and tells apart every change of a name, a value or a text.
TEST_F(SeededFilesTest, RecordDigestsFollowContentNotLayout) {
  const std::uint64_t wolf = DigestOf(kWolfNow);
  const struct {
    const char* what;
    std::string record;
    bool same;
  } cases[] = {
      {"laid out on one line", "<vmxml:Creature Name=\"Wolf Skeleton\" Source=\"System Reference Document 3.5\">"
                               "<vmxml:Creature-Stats><vmxml:Face-Reach Body=\"Long\">5 ft./5 ft.</vmxml:Face-Reach>"
                               "<vmxml:Speed>50 ft.</vmxml:Speed></vmxml:Creature-Stats></vmxml:Creature>",
       true},
      {"an attribute dropped", kWolfBefore, false},
      {"a text changed", Record("Wolf Skeleton", " Body=\"Long\">5 ft./5 ft.", "40 ft."), false},
      {"the name changed", Record("Wolf Skeleton 2", " Body=\"Long\">5 ft./5 ft.", "50 ft."), false},
  };
  for (const auto& k : cases) EXPECT_EQ(DigestOf(k.record) == wolf, k.same) << k.what;
  std::string otherPrefix = CreatureFile(kWolfNow);
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"<vmxml:", "<v:"}, {"</vmxml:", "</v:"},
                                 {"xmlns:vmxml=", "xmlns:v="}})
    for (std::size_t at; (at = otherPrefix.find(from)) != std::string::npos;) otherPrefix.replace(at, from.size(), to);
  EXPECT_EQ(Records(otherPrefix).at("Wolf Skeleton"), wolf);
}

// The list shipped with the data knows every file it holds now, each of its
// creatures, and the forms the previous version shipped them in: the wolf
// skeleton without its long body and the sheet whose misc column added misc,
// race and resistance. A user's file of that version follows the installed one.
TEST_F(SeededFilesTest, TheShippedListKnowsTheInstalledFilesAndThePreviousVersionsForms) {
  const fs::path data(VELLUMAR_SOURCE_DATA);
  const ShippedForms list = ShippedForms::Read(data / kShippedFormsFile);
  for (const SeededFile& file : UserSeededFiles(data)) {
    const std::string bytes = ReadBytes(file.installed);
    EXPECT_TRUE(list.IsShippedFile(file.name, bytes))
        << file.name << " is not in " << kShippedFormsFile << ": run scripts/shipped-forms and commit the list";
    XmlParseResult parsed = ParseXmlMemory(bytes);
    ForEachCreatureRecord(parsed.doc.get(), [&](xmlNode* e, const std::string& name) {
      EXPECT_TRUE(list.IsShippedRecord(file.name, e)) << name << ": run scripts/shipped-forms and commit the list";
    });
  }

  auto undo = [](std::string text, const std::string& now, const std::string& before) {
    const std::size_t at = text.find(now);
    EXPECT_NE(at, std::string::npos) << now;
    return at == std::string::npos ? text : text.replace(at, now.size(), before);
  };
  const std::string creatures = ReadBytes(data / "Creatures.xml");
  const std::size_t wolf = creatures.find("<vmxml:Creature Name=\"Wolf Skeleton\"");
  ASSERT_NE(wolf, std::string::npos);
  const std::string chief = Record("Goblin Chief", ">5 ft./5 ft.", "30 ft.");
  const std::string mine =
      undo(undo(creatures, "</vmxml:Creatures>", chief + "</vmxml:Creatures>"),
           "<vmxml:Face-Reach Body=\"Long\">5 ft./5 ft.</vmxml:Face-Reach>", "<vmxml:Face-Reach>5 ft./5 ft.</vmxml:Face-Reach>");
  ASSERT_LT(mine.find("<vmxml:Face-Reach>5 ft./5 ft."), mine.find("</vmxml:Creature>", wolf));
  const std::string sheet = EarlierShippedCharacterSheet(ReadBytes(data / "Character Sheets/Character Sheet.XSL"));
  ASSERT_FALSE(sheet.empty());
  Write(Program("Creatures/Creatures.xml"), mine);
  Write(Program("Character Sheets/Character Sheet.XSL"), sheet);

  const SeededFilesRenewal renewal = RenewSeededFiles(data);
  ASSERT_TRUE(renewal.creatures);
  EXPECT_EQ(renewal.creatures->updated, (std::vector<std::string>{"Wolf Skeleton"}));
  EXPECT_TRUE(renewal.creatures->changed.empty());
  EXPECT_EQ(renewal.creatures->own, (std::vector<std::string>{"Goblin Chief"}));
  std::string expected = creatures;
  expected.insert(expected.find("</vmxml:Creatures>"), chief);
  EXPECT_EQ(Records(ReadBytes(Program("Creatures/Creatures.xml"))), Records(expected));
  EXPECT_EQ(renewal.replaced, (std::vector<std::string>{"Character Sheets/Character Sheet.XSL"}));
  EXPECT_EQ(ReadBytes(Program("Character Sheets/Character Sheet.XSL")), ReadBytes(data / "Character Sheets/Character Sheet.XSL"));
}

// A start killed at any step of its renewal, or before its message could be
// shown: the next start finishes the renewal and tells what was renewed and
// where the file as it was is kept; one backup holds the user's file.
TEST_F(SeededFilesTest, ARenewalCutOffAtAnyStepIsFinishedAndToldByTheNextStart) {
  const std::string chief = Record("Goblin Chief", ">5 ft./5 ft.", "30 ft.");
  const std::string mine = CreatureFile(kWolfBefore + kOwlNow + kBear + chief);
  const fs::path creatures = Program("Creatures/Creatures.xml"), backup = Program("Creatures/Creatures.xml.bak");
  const auto begin = [&] {
    fs::remove_all(platform::ProgramFolder());
    SeedEarlier(mine, kSheetBefore, kRoomSheet);
  };
  begin();
  int steps = 0;
  {
    FileFaults count;
    RenewSeededFiles(Installed());
    steps = count.Count();
  }
  ASSERT_GT(steps, 8);
  // One past the last step: every file written, the start killed before it told.
  for (int stop = 1; stop <= steps + 1; ++stop) {
    SCOPED_TRACE("killed at step " + std::to_string(stop));
    begin();
    {
      FileFaults killed(FileFaults::Mode::Stop, stop);
      RenewSeededFiles(Installed());
    }
    platform::RemoveLeftTemporaryFiles({platform::ProgramFolder()}, 2);
    const SeededFilesRenewal next = Renew();
    EXPECT_EQ(Records(ReadBytes(creatures)),
              (std::map<std::string, std::uint64_t>{{"Wolf Skeleton", DigestOf(kWolfNow)},
                                                     {"Owl", DigestOf(kOwlNow)},
                                                     {"Black Bear", DigestOf(kBear)},
                                                     {"Goblin Chief", DigestOf(chief)}}));
    EXPECT_EQ(ReadBytes(backup), mine);
    EXPECT_FALSE(fs::exists(backup.string() + "1"));
    EXPECT_EQ(ReadBytes(Program("Character Sheets/Character Sheet.XSL")), kSheetNow);
    const std::string message = SeededFilesMessage(next, Installed());
    for (const std::string& said : {std::string("take this version's fixes: \"Wolf Skeleton\"."),
                                    "The file as it was is kept as " + platform::ToStoredPath(backup) + ".",
                                    std::string("follow this version's: \"Character Sheets/Character Sheet.XSL\".")})
      EXPECT_NE(message.find(said), std::string::npos) << said << "\n" << message;
    EXPECT_TRUE(Renew().Empty());
  }
}

// A copy that is empty or not readable as what it is (as a crash leaves a
// file being written) is no change of the user's: it takes the installed file,
// what it held is kept beside it, and the user hears what it was.
TEST_F(SeededFilesTest, ADamagedCopyTakesTheInstalledFileAndWhatItHeldIsKeptAside) {
  struct Case {
    std::string name, copy, bytes, damage;
  } cases[] = {
      {"Creatures.xml", "Creatures/Creatures.xml", "", "it was empty"},
      {"Creatures.xml", "Creatures/Creatures.xml", kCreaturesBefore.substr(0, 150), "it was not XML"},
      {"Character Sheets/Character Sheet.XSL", "Character Sheets/Character Sheet.XSL",
       std::string(16, '\0') + kSheetBefore.substr(16), "part of it was blank"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + ": " + c.damage);
    fs::remove_all(platform::ProgramFolder());
    SeedEarlier(kCreaturesNow, kSheetNow, kRoomSheet);
    Write(Program(c.copy), c.bytes);
    const SeededFilesRenewal renewal = Renew();
    ASSERT_EQ(renewal.mended.size(), 1u);
    EXPECT_EQ(renewal.mended[0].name, c.name);
    EXPECT_EQ(renewal.mended[0].damage, c.damage);
    EXPECT_TRUE(renewal.kept.empty());
    EXPECT_EQ(ReadBytes(Program(c.copy)), ReadBytes(Installed() / c.name));
    const std::string message = SeededFilesMessage(renewal, Installed());
    std::string said = "\"" + c.name + "\": " + c.damage;
    if (c.bytes.empty()) {
      EXPECT_TRUE(renewal.mended[0].backup.empty());
      said += ".";
    } else {
      EXPECT_EQ(ReadBytes(renewal.mended[0].backup), c.bytes);
      said += "; what it held is kept as " + platform::ToStoredPath(renewal.mended[0].backup) + ".";
    }
    EXPECT_NE(message.find(said), std::string::npos) << said << "\n" << message;
    EXPECT_EQ(message.find("stay as you made them"), std::string::npos) << message;
  }
}

// After a start whose files may not be on disk, every copy a start seeds is
// looked at, also one whose version was followed and the shipped rules' text
// files; only a damaged one is mended. Otherwise they are not read at all.
TEST_F(SeededFilesTest, AfterALostStartEveryDamagedCopyIsMendedAndNoOther) {
  Write(Installed() / "tipfile.tip", "A tip.\n");
  Write(Installed() / "NameRules/Elf.rul", "<define>\n");
  Write(Program("tipfile.tip"), "My own tip.\n");
  Write(Program("NameRules/Elf.rul"), "");
  const std::string mySheet = "<xsl:stylesheet><!-- my sheet --></xsl:stylesheet>\n";
  SeedEarlier(kCreaturesNow, mySheet, "<xsl:stylesheet><!-- my rooms --></xsl:stylesheet>\n");
  ASSERT_EQ(Renew().kept.size(), 2u);
  // Damaged after this version was followed.
  Write(Program("Stylesheets/Dungeon Room 35.XSL"), "");
  EXPECT_TRUE(Renew().Empty());
  const SeededFilesRenewal renewal = Renew(true);
  std::vector<std::string> mended;
  for (const MendedCopy& m : renewal.mended) mended.push_back(m.name);
  EXPECT_EQ(mended, (std::vector<std::string>{"Stylesheets/Dungeon Room 35.XSL", "NameRules/Elf.rul"}));
  EXPECT_EQ(ReadBytes(Program("Stylesheets/Dungeon Room 35.XSL")), kRoomSheet);
  EXPECT_EQ(ReadBytes(Program("NameRules/Elf.rul")), "<define>\n");
  EXPECT_EQ(ReadBytes(Program("tipfile.tip")), "My own tip.\n");
  EXPECT_EQ(ReadBytes(Program("Character Sheets/Character Sheet.XSL")), mySheet);
  EXPECT_TRUE(Renew(true).Empty());
}

// The backup of the user's creature file cannot be written (a full disk): the
// file stays as it was, the user is told why, and the next start does not try
// again in silence.
TEST_F(SeededFilesTest, ABackupThatCannotBeWrittenIsSaidAndNotTriedAgain) {
  struct FullForBackups : platform::FileStepHook {
    FullForBackups() { platform::SetFileStepHook(this); }
    ~FullForBackups() override { platform::SetFileStepHook(nullptr); }
    platform::StepOutcome Before(platform::FileStep step, const fs::path& file, int& error) override {
      if (step != platform::FileStep::Write || file.extension().string().rfind(".bak", 0) != 0)
        return platform::StepOutcome::Go;
      error = ENOSPC;
      return platform::StepOutcome::Fail;
    }
  };
  const std::string mine = CreatureFile(kWolfBefore + kOwlNow + kBear + Record("Goblin Chief", ">5 ft./5 ft.", "30 ft."));
  SeedEarlier(mine, kSheetNow, kRoomSheet);
  SeededFilesRenewal renewal;
  {
    const FullForBackups full;
    renewal = Renew();
  }
  EXPECT_EQ(ReadBytes(Program("Creatures/Creatures.xml")), mine);
  ASSERT_EQ(renewal.unwritten.size(), 1u);
  EXPECT_EQ(renewal.unwritten[0].name, "Creatures.xml");
  const std::string message = SeededFilesMessage(renewal, Installed());
  for (const std::string& said : {std::string("the copy of the file as it was could not be saved."), std::string("The disk is full")})
    EXPECT_NE(message.find(said), std::string::npos) << said << "\n" << message;
  EXPECT_TRUE(Renew().Empty());
  EXPECT_EQ(ReadBytes(Program("Creatures/Creatures.xml")), mine);
}

// Two copies started together renew the creature file at once: the one that
// writes second keeps the same backup of the user's file, never a backup of
// the other's merge.
TEST_F(SeededFilesTest, TwoCopiesRenewingTogetherKeepOneBackupOfTheUsersFile) {
  const std::string mine = CreatureFile(kWolfBefore + kOwlNow + kBear);
  SeedEarlier(mine, kSheetNow, kRoomSheet);
  RenewSeededFiles(Installed());
  const std::string merged = ReadBytes(Program("Creatures/Creatures.xml"));
  fs::remove_all(platform::ProgramFolder());
  SeedEarlier(mine, kSheetNow, kRoomSheet);
  // The other copy's renewal lands as this one writes its first file.
  struct OtherCopy : platform::FileStepHook {
    OtherCopy(fs::path folder, std::string mine, std::string merged)
        : folder(std::move(folder)), mine(std::move(mine)), merged(std::move(merged)) {
      platform::SetFileStepHook(this);
    }
    ~OtherCopy() override { platform::SetFileStepHook(nullptr); }
    platform::StepOutcome Before(platform::FileStep, const fs::path&, int&) override {
      if (!landed) {
        landed = true;
        std::ofstream(folder / "Creatures.xml.bak", std::ios::binary) << mine;
        std::ofstream(folder / "Creatures.xml", std::ios::binary | std::ios::trunc) << merged;
      }
      return platform::StepOutcome::Go;
    }
    fs::path folder;
    std::string mine, merged;
    bool landed = false;
  };
  SeededFilesRenewal renewal;
  {
    const OtherCopy other(Program("Creatures"), mine, merged);
    renewal = Renew();
  }
  EXPECT_EQ(ReadBytes(Program("Creatures/Creatures.xml")), merged);
  EXPECT_EQ(ReadBytes(Program("Creatures/Creatures.xml.bak")), mine);
  EXPECT_FALSE(fs::exists(Program("Creatures/Creatures.xml.bak1")));
  if (renewal.creatures) {
    EXPECT_EQ(renewal.creatures->backup, Program("Creatures/Creatures.xml.bak"));
  }
}

}  // namespace
