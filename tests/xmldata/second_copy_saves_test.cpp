// Two copies of the program on the same files: no save of a document writes
// over what the other copy saved since the document read or saved its files
// without asking. A character, a map, a campaign and a creature file each ask,
// naming the file; No keeps the other copy's file and fails the save. A file
// the document read again after the other's save is its own. A configuration
// and a campaign with its communities ask once, before any file of theirs is
// written, naming every file changed, also at the first save after they were
// read; No writes no file.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "campaign/campaign.h"
#include "character/character.h"
#include "charsheet/character_exports.h"
#include "dungeons/map_document.h"
#include "generators/communities.h"
#include "platform/text_file.h"
#include "tests/support/another_program.h"
#include "tests/support/saved_files_digest.h"
#include "tests/xmldata/xml_test_support.h"
#include "xmldata/character_document.h"
#include "xmldata/creature_database.h"

namespace {

namespace fs = std::filesystem;

class SecondCopySavesTest : public XmlDataTest {
 protected:
  // The other copy's save: the file as this copy wrote it with a line more.
  static void OtherCopySaves(const fs::path& file) {
    SaveAsAnotherProgram(file, saved_files::FileBytes(file) + "\r\n");
  }
  // Written again with the bytes it holds, at a later time: only touched.
  static void Touch(const fs::path& file) {
    const std::string bytes = saved_files::FileBytes(file);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(5));
  }
  std::vector<platform::UiCall> SaveQuestions() const {
    std::vector<platform::UiCall> asked;
    for (const auto& call : ui.CallsOf("MessageBox"))
      if (call.caption == "Save") asked.push_back(call);
    return asked;
  }
};

TEST_F(SecondCopySavesTest, EveryKindOfFileAsksBeforeWritingOverWhatAnotherCopySaved) {
  // Each kind's document lives through the test, as a window keeps its own.
  platform::KnownFiles heroWindow;
  character hero;
  hero.Name = "Brannoc";
  TDrawDocument map;
  Campaign campaign;
  campaign.Name = "Fen";
  RGXMLCreatures creatures;
  struct Kind {
    const char* file;
    std::function<bool(const fs::path&)> save;
    std::function<void(const fs::path&)> open;
  };
  const Kind kinds[] = {
      {"Brannoc.ch5",
       [&](const fs::path& path) {
         const platform::DocumentFiles of(&heroWindow);
         return hero.SaveCharacterFile(path);
       },
       [&](const fs::path& path) {
         const platform::DocumentFiles of(&heroWindow);
         character().LoadCharacterFile(path);
       }},
      {"Crypt.mpd",
       [&](const fs::path& path) {
         map.SetDocPath(path);
         return map.Commit(true);
       },
       [&](const fs::path& path) {
         map.SetDocPath(path);
         map.OpenWhole();
       }},
      {"Fen.xml", [&](const fs::path& path) { return campaign.WriteXmlFile(path); },
       [&](const fs::path& path) {
         gXmlConfig.LoadAndClassify(path.string());
         campaign.Files = gXmlConfig.HeldFile();
       }},
      {"Beasts.xml",
       [&](const fs::path& path) {
         if (!creatures.Document()) creatures.NewDocument();
         return creatures.Save(path.string());
       },
       [&](const fs::path& path) { creatures.Open(path.string()); }},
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

// Each document as a start finds it: written by an earlier run (into a folder
// of its own, copied into place, as nothing of that run is known to this one),
// then read afresh. Its first save asks once, before it writes any file, naming every
// file another copy changed since the read (as the user knows it) and none it
// only touched; No leaves every file of the folder as it was and no note, Yes
// writes them all. A later save, with its files only touched, asks nothing.
TEST_F(SecondCopySavesTest, TheFirstSaveAfterAReadAsksOnceBeforeWritingAnyFile) {
  const fs::path folder = TempPath("Cfg"), earlierFolder = TempPath("Earlier");
  fs::create_directories(folder);
  const std::string main = (folder / "Mine.xml").string();
  // The rules keep their community files in their folder's Campaigns folder, a campaign beside its file.
  auto community = [&folder](const char* name) {
    return folder / "Campaigns" / ("Community_" + std::string(name) + ".xml");
  };
  auto campaignCommunity = [&folder](const char* name) { return folder / ("Community_" + std::string(name) + ".xml"); };
  auto communities = [](RGPopulationCollection& holder, std::initializer_list<const char*> names) {
    holder.Clear();
    for (const char* name : names) {
      RGPopulation place;
      place.Name = name;
      holder.Communities.push_back(place);
    }
  };
  // What each document is, as one run of the program holds it.
  std::unique_ptr<Campaign> campaign;
  platform::KnownFiles heroWindow;
  character hero;
  std::unique_ptr<TDrawDocument> map;
  const fs::path campaignFile = folder / "Fen Campaign.xml", heroFile = folder / "Brannoc.xml",
                 mapFile = folder / "Crypt.mpd";
  struct Kind {
    const char* name;
    std::function<void(const fs::path&)> earlierRun;  // writes the files into the folder given
    std::function<void()> read;        // a new run reads them
    std::function<bool()> save;        // and saves an edit
    std::vector<fs::path> changed;     // by the other copy
    std::optional<fs::path> touched;
  };
  const Kind kinds[] = {
      {"configuration",
       [&](const fs::path& in) {
         RGXMLConfig::SetConfigPath((in / "Mine.xml").string());
         for (const char* skill : {"A", "B", "C"}) gConfigData->Skills.emplace_back(skill, false);
         communities(gConfigData->Populations, {"Fen"});
         ASSERT_TRUE(gXmlConfig.WriteMainConfig(true));
       },
       [&] {
         delete gConfigData;
         gConfigData = new TConfigData;
         RGXMLConfig::SetConfigPath(main);
         ASSERT_EQ(gXmlConfig.LoadAndClassify(main), kXmlMainConfig);
         ASSERT_EQ(gXmlConfig.ReadMainConfig(main, gXmlConfig.TakeDocument()), 1);
         ASSERT_EQ(gConfigData->Populations.Count(), 1);
       },
       [&] {
         gConfigData->RuleSetName = "Edited";
         return gXmlConfig.WriteMainConfig(true);
       },
       {folder / "Skills" / "SkillMineA.xml", community("Fen")},
       folder / "Skills" / "SkillMineB.xml"},
      {"campaign with its communities",
       [&](const fs::path& in) {
         RGXMLConfig::SetConfigPath((in / "Mine.xml").string());
         Campaign earlier;
         communities(earlier.Communities, {"Fen", "Moor"});
         earlier.Name = "Fen Campaign";
         ASSERT_TRUE(earlier.WriteXmlFile(in / campaignFile.filename()));
       },
       [&] {
         RGXMLConfig::SetConfigPath(main);
         campaign = std::make_unique<Campaign>();
         ASSERT_EQ(gXmlConfig.LoadAndClassify(campaignFile.string()), kXmlCampaign);
         campaign->Files = gXmlConfig.HeldFile();
         campaign->ReadXml(gXmlConfig.Document());
         ASSERT_EQ(campaign->Communities.Count(), 2);
       },
       [&] {
         campaign->Name = "Edited";
         campaign->Communities.Communities[0].WealthLimit = 77;
         return campaign->WriteXmlFile(campaignFile);
       },
       {campaignCommunity("Moor")},
       campaignCommunity("Fen")},
      {"character",
       [&](const fs::path& in) { ASSERT_TRUE(WriteCharacterDocument(hero, (in / heroFile.filename()).string())); },
       [&] {
         const platform::DocumentFiles reading(&heroWindow);
         ASSERT_EQ(gXmlConfig.LoadAndClassify(heroFile.string()), kXmlCharacter);
         RGXMLCharacter(heroFile.string()).Read(gXmlConfig.TakeDocument(), hero);
       },
       [&] {
         hero.Age = 77;
         const platform::DocumentFiles saving(&heroWindow);
         return WriteCharacterDocument(hero, heroFile.string());
       },
       {heroFile},
       std::nullopt},
      {"map",
       [&](const fs::path& in) {
         TDrawDocument earlier;
         earlier.SetDocPath(in / mapFile.filename());
         ASSERT_TRUE(earlier.Commit(true));
       },
       [&] {
         map = std::make_unique<TDrawDocument>();
         map->SetDocPath(mapFile);
         ASSERT_TRUE(map->OpenWhole());
       },
       [&] {
         map->title = "Edited";
         return map->Commit(true);
       },
       {mapFile},
       std::nullopt},
  };
  for (const Kind& kind : kinds) {
    fs::create_directories(earlierFolder);
    kind.earlierRun(earlierFolder);
    fs::copy(earlierFolder, folder, fs::copy_options::recursive);
    fs::remove_all(earlierFolder);
    kind.read();
    for (const fs::path& file : kind.changed) OtherCopySaves(file);
    if (kind.touched) Touch(*kind.touched);
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      if (entry.is_regular_file()) files.push_back(entry.path());
    std::vector<std::optional<platform::FileIdentity>> identities;
    for (const fs::path& file : files) identities.push_back(platform::IdentityOnDisk(file));
    const std::uint64_t theirs = saved_files::FolderDigest(folder);

    for (const int answer : {platform::IDNO, platform::IDYES}) {
      ui.calls.clear();
      ui.answers = {answer};
      EXPECT_EQ(kind.save(), answer == platform::IDYES) << kind.name;
      const auto asked = SaveQuestions();
      ASSERT_EQ(asked.size(), 1u) << kind.name;
      for (const fs::path& file : kind.changed)
        EXPECT_NE(asked[0].text.find(file.string()), std::string::npos) << kind.name << ": " << asked[0].text;
      if (kind.touched) {
        EXPECT_EQ(asked[0].text.find(kind.touched->string()), std::string::npos) << asked[0].text;
      }
      if (answer == platform::IDYES) break;
      EXPECT_EQ(saved_files::FolderDigest(folder), theirs) << kind.name;
      for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(platform::IdentityOnDisk(files[i]), identities[i]) << kind.name << ": " << files[i];
      EXPECT_EQ(platform::LastSaveFailure().error, platform::SaveError::ChangedOnDisk) << kind.name;
    }
    EXPECT_NE(saved_files::FolderDigest(folder), theirs) << kind.name;
    for (const fs::path& file : kind.changed) Touch(file);
    ui.calls.clear();
    ui.answers.clear();
    EXPECT_TRUE(kind.save()) << kind.name;
    EXPECT_TRUE(SaveQuestions().empty()) << kind.name;
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
}

}  // namespace
