// The creature file, stylesheets and sheets a first start seeded follow the
// installed data at a later start: a copy as an earlier version shipped it
// becomes the installed file, a changed creature file takes the installed
// records of the creatures the user did not change, and a changed stylesheet
// stays the user's; the user is told once for each installed version.
#include "shell/seeded_files.h"

#include <fstream>
#include <map>

#include "platform/folders.h"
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

  ShippedForms shipped_;
};

TEST_F(SeededFilesTest, UnchangedCopiesFollowTheInstalledFilesAndAChangedStylesheetStays) {
  const std::string roomSheet = "<xsl:stylesheet><!-- my own rooms --></xsl:stylesheet>\n";
  SeedEarlier(kCreaturesBefore, kSheetBefore, roomSheet);

  const SeededFilesRenewal renewal = RenewSeededFiles(Installed());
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
  EXPECT_TRUE(RenewSeededFiles(Installed()).Empty());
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

  const SeededFilesRenewal renewal = RenewSeededFiles(Installed());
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
  EXPECT_TRUE(RenewSeededFiles(Installed()).Empty());

  // The next version mends the bear and the owl: the owl the user never changed
  // follows again, the bear stays the user's, and the user hears of it once more.
  Install(CreatureFile(kWolfNow + Record("Owl", ">2-1/2 ft./0 ft.", "10 ft., fly 40 ft. (good)") +
                       Record("Black Bear", ">5 ft./5 ft.", "40 ft., climb 20 ft.") + kLion),
          kSheetNow);
  const SeededFilesRenewal next = RenewSeededFiles(Installed());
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
  const std::string sheet = undo(ReadBytes(data / "Character Sheets/Character Sheet.XSL"),
                                 "select=\"@Total - @Base - @Stat\"", "select=\"@Misc + @Race + @Resistance\"");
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

}  // namespace
