// Two copies of the program on the same files: no save of one writes over what
// the other saved since without asking. A character, a map, a campaign and a
// creature file each ask, naming the file; No keeps the other copy's file and
// fails the save. A file this copy opened again after the other's save is its own.
#include <filesystem>
#include <functional>
#include <string>

#include "campaign/campaign.h"
#include "character/character.h"
#include "dungeons/map_document.h"
#include "platform/text_file.h"
#include "tests/support/another_program.h"
#include "tests/support/saved_files_digest.h"
#include "tests/xmldata/xml_test_support.h"
#include "xmldata/creature_database.h"

namespace {

namespace fs = std::filesystem;

class SecondCopySavesTest : public XmlDataTest {
 protected:
  // The other copy's save: the file as this copy wrote it with a line more.
  static void OtherCopySaves(const fs::path& file) {
    SaveAsAnotherProgram(file, saved_files::FileBytes(file) + "\r\n");
  }
  std::vector<platform::UiCall> SaveQuestions() const {
    std::vector<platform::UiCall> asked;
    for (const auto& call : ui.CallsOf("MessageBox"))
      if (call.caption == "Save") asked.push_back(call);
    return asked;
  }
};

TEST_F(SecondCopySavesTest, EveryKindOfFileAsksBeforeWritingOverWhatAnotherCopySaved) {
  struct Kind {
    const char* file;
    std::function<bool(const fs::path&)> save;
    std::function<void(const fs::path&)> open;
  };
  const Kind kinds[] = {
      {"Brannoc.ch5",
       [](const fs::path& path) {
         character hero;
         hero.Name = "Brannoc";
         return hero.SaveCharacterFile(path);
       },
       [](const fs::path& path) { character().LoadCharacterFile(path); }},
      {"Crypt.mpd",
       [](const fs::path& path) {
         TDrawDocument map;
         map.SetDocPath(path);
         return map.Commit(true);
       },
       [](const fs::path& path) {
         TDrawDocument map;
         map.SetDocPath(path);
         map.OpenWhole();
       }},
      {"Fen.xml",
       [](const fs::path& path) {
         Campaign campaign;
         campaign.Name = "Fen";
         return campaign.WriteXmlFile(path);
       },
       [](const fs::path& path) { ParseXmlFile(path); }},
      {"Beasts.xml",
       [](const fs::path& path) {
         RGXMLCreatures creatures(path.string());
         creatures.NewDocument();
         return creatures.Save();
       },
       [](const fs::path& path) { RGXMLCreatures().Open(path.string()); }},
  };
  for (const Kind& kind : kinds) {
    const fs::path file = TempPath(kind.file);
    ASSERT_TRUE(kind.save(file)) << kind.file;
    // Opened again after the other copy's save, the file is this copy's to save.
    OtherCopySaves(file);
    kind.open(file);
    ui.calls.clear();
    EXPECT_TRUE(kind.save(file)) << kind.file;
    EXPECT_TRUE(SaveQuestions().empty()) << kind.file;

    OtherCopySaves(file);
    const std::string theirs = saved_files::FileBytes(file);
    ui.answers.push_back(platform::IDNO);
    EXPECT_FALSE(kind.save(file)) << kind.file;
    ASSERT_EQ(SaveQuestions().size(), 1u) << kind.file;
    EXPECT_NE(SaveQuestions()[0].text.find(file.string()), std::string::npos) << SaveQuestions()[0].text;
    EXPECT_EQ(saved_files::FileBytes(file), theirs) << kind.file;
    EXPECT_EQ(platform::LastSaveFailure().error, platform::SaveError::ChangedOnDisk) << kind.file;

    ui.calls.clear();
    ui.answers.push_back(platform::IDYES);
    EXPECT_TRUE(kind.save(file)) << kind.file;
    EXPECT_EQ(SaveQuestions().size(), 1u) << kind.file;
    EXPECT_NE(saved_files::FileBytes(file), theirs) << kind.file;
    ui.answers.clear();
  }
}

}  // namespace
