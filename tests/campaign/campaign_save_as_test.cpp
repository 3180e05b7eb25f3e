// A campaign saved as another file: a copy of a campaign kept in a file gets
// its maps, weather report and community files under names of its own, a
// campaign of no file yet takes its maps along, and a save that fails leaves
// the campaign's names as they were and no copy behind.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "campaign/campaign.h"
#include "rules/program_folders.h"
#include "tests/campaign/campaign_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files of a campaign that are its own besides its file: each dungeon's map and the weather report.
std::vector<fs::path> Companions(const Campaign& campaign) {
  std::vector<fs::path> files;
  for (const Dungeon& dungeon : campaign.Dungeons.items) files.push_back(DungeonMapFile(campaign, dungeon));
  files.push_back(WeatherReportFile(campaign));
  return files;
}

// The community files a campaign names, as its file would name them.
std::vector<std::string> CommunityFiles(const Campaign& campaign) {
  std::vector<std::string> files;
  for (const RGPopulation& community : campaign.Communities.Communities) files.push_back(community.FileName());
  return files;
}

// The wealth limit a community file holds.
std::string WealthIn(const fs::path& file) {
  const std::string text = Bytes(file);
  const std::size_t at = text.find("Wealth-Limit=\"");
  return at == std::string::npos ? "none" : text.substr(at + 14, text.find('"', at + 14) - at - 14);
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
  return files;
}

}  // namespace

TEST_F(CampaignTest, ACampaignSavedAsAnotherFileHasCompanionFilesOfItsOwn) {
  fs::create_directories(GetExportsFolder());
  struct Case {
    const char* name;
    bool keptInFile;
    const char* target;  // below the test's folder
    bool written;
    bool ownNames;       // the copy's companions are named apart from the original's
  };
  const Case cases[] = {
      {"a copy beside the original", true, "Saga/Copy.XML", true, true},
      {"a copy in another folder", true, "Elsewhere/Copy.XML", true, true},
      {"a campaign of no file yet moving folder", false, "Elsewhere/First.XML", true, false},
      // A folder stands where the file would go: the campaign's file cannot be written.
      {"a copy that cannot be written", true, "Saga/Blocked.XML", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(TempPath("Saga"));
    fs::remove_all(TempPath("Elsewhere"));
    fs::create_directories(TempPath("Saga"));
    fs::create_directories(TempPath("Elsewhere"));
    fs::create_directories(TempPath("Saga/Blocked.XML"));
    Campaign campaign(0);
    campaign.Name = "Saga";
    ASSERT_TRUE(campaign.AddDungeon("Keep"));
    ASSERT_TRUE(campaign.AddDungeon("Crypt"));
    campaign.FileName = TempPath("Saga/Saga.XML").string();
    RGPopulation port;
    port.Name = "Port Town";
    port.WealthLimit = 100;
    campaign.Communities.Communities.push_back(port);
    fs::remove_all(TempPath("Campaigns"));
    if (c.keptInFile) {
      ASSERT_TRUE(campaign.WriteXmlFile(campaign.FileName));
    }
    const std::vector<fs::path> before = Companions(campaign);
    const std::vector<std::string> communitiesBefore = CommunityFiles(campaign);
    const std::size_t communityFilesBefore = c.keptInFile ? FilesIn(TempPath("Campaigns")).size() : 0;
    // The crypt's map was never drawn: there is no file to copy.
    std::ofstream(before[0]) << "the keep";
    std::ofstream(before[2]) << "the weather";
    const std::string fileBefore = campaign.FileName;
    const std::vector<fs::path> filesBefore = FilesIn(TempPath("Saga"));
    const std::size_t reportsBefore = FilesIn(GetExportsFolder()).size();

    const fs::path target = TempPath(c.target);
    EXPECT_EQ(SaveCampaignAs(campaign, target, c.keptInFile), c.written);
    const std::vector<fs::path> after = Companions(campaign);
    if (!c.written) {
      EXPECT_EQ(campaign.FileName, fileBefore);
      EXPECT_EQ(after, before);
      EXPECT_EQ(FilesIn(TempPath("Saga")).size(), filesBefore.size());
      EXPECT_EQ(FilesIn(GetExportsFolder()).size(), reportsBefore);
      EXPECT_TRUE(fs::is_empty(TempPath("Elsewhere")));
      EXPECT_EQ(CommunityFiles(campaign), communitiesBefore);
      EXPECT_EQ(FilesIn(TempPath("Campaigns")).size(), communityFilesBefore);
      continue;
    }
    EXPECT_EQ(campaign.FileName, target.string());
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
      EXPECT_EQ(after[i].filename() != before[i].filename(), c.ownNames) << after[i];
      if (i < after.size() - 1) {
        EXPECT_EQ(after[i].parent_path(), target.parent_path());
      }
    }
    EXPECT_EQ(Bytes(after[0]), "the keep");
    EXPECT_FALSE(fs::exists(after[1]));
    EXPECT_EQ(Bytes(after[2]), "the weather");
    // The original's files are left to it.
    EXPECT_EQ(Bytes(before[0]), "the keep");
    EXPECT_EQ(Bytes(before[2]), "the weather");
    // The copy's file names its own maps.
    Campaign read(0);
    XmlDocPtr doc = ParseXmlMemory(Bytes(target)).doc;
    read.ReadXml(doc.get());
    read.FileName = target.string();
    EXPECT_EQ(Companions(read), after);

    // The copy's communities have files of their own: an edit saved in the
    // copy leaves the original's community as it was.
    const std::vector<std::string> communitiesAfter = CommunityFiles(campaign);
    ASSERT_EQ(communitiesAfter.size(), 1u);
    EXPECT_EQ(communitiesAfter[0] != communitiesBefore[0], c.ownNames);
    EXPECT_EQ(CommunityFiles(read), communitiesAfter);
    campaign.Communities.Communities[0].WealthLimit = 999;
    ASSERT_TRUE(campaign.WriteXmlFile(target));
    EXPECT_EQ(WealthIn(TempPath("Campaigns") / communitiesAfter[0]), "999");
    if (c.ownNames) {
      EXPECT_EQ(WealthIn(TempPath("Campaigns") / communitiesBefore[0]), "100");
      Campaign original(0);
      original.ReadXml(ParseXmlMemory(Bytes(TempPath("Saga/Saga.XML"))).doc.get());
      ASSERT_EQ(original.Communities.Count(), 1);
      EXPECT_EQ(original.Communities.Communities[0].WealthLimit, 100);
    }
  }
}

TEST_F(CampaignTest, AFileThatCouldNotBeWrittenIsNotTheCampaignsFile) {
  Campaign campaign(0);
  campaign.FileName = TempPath("Saga.XML").string();
  EXPECT_FALSE(campaign.WriteXmlFile(TempPath("missing/Saga.XML")));
  EXPECT_EQ(campaign.FileName, TempPath("Saga.XML").string());
}
