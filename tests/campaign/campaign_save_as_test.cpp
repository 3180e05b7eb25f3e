// A campaign saved as another file: a copy of a campaign kept in a file gets
// its maps, weather report and community files under names of its own, a
// campaign of no file yet takes its maps along, and a save that fails leaves
// the campaign's names as they were and no copy behind.
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "campaign/campaign.h"
#include "platform/file_set_save.h"
#include "platform/text_file.h"
#include "rules/program_folders.h"
#include "tests/campaign/campaign_fixture.h"
#include "tests/support/file_faults.h"
#include "xmldata/xml_config.h"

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
      {"a copy in another folder that cannot be written", true, "Elsewhere/Blocked.XML", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(TempPath("Saga"));
    fs::remove_all(TempPath("Elsewhere"));
    fs::create_directories(TempPath("Saga"));
    fs::create_directories(TempPath("Elsewhere"));
    fs::create_directories(TempPath("Saga/Blocked.XML"));
    fs::create_directories(TempPath("Elsewhere/Blocked.XML"));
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
      EXPECT_EQ(FilesIn(TempPath("Elsewhere")), std::vector<fs::path>{TempPath("Elsewhere/Blocked.XML")});
      EXPECT_EQ(CommunityFiles(campaign), communitiesBefore);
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
    read.FileName = target.string();
    read.ReadXml(doc.get());
    EXPECT_EQ(Companions(read), after);

    // The copy's communities have files of their own: an edit saved in the
    // copy leaves the original's community as it was.
    const std::vector<std::string> communitiesAfter = CommunityFiles(campaign);
    ASSERT_EQ(communitiesAfter.size(), 1u);
    if (c.keptInFile)
      EXPECT_NE(target.parent_path() / communitiesAfter[0], TempPath("Saga") / communitiesBefore[0]);
    else
      EXPECT_EQ(communitiesAfter[0], communitiesBefore[0]);
    EXPECT_EQ(CommunityFiles(read), communitiesAfter);
    campaign.Communities.Communities[0].WealthLimit = 999;
    ASSERT_TRUE(campaign.WriteXmlFile(target));
    // Each campaign's community files are beside its file.
    EXPECT_EQ(WealthIn(target.parent_path() / communitiesAfter[0]), "999");
    EXPECT_FALSE(fs::exists(TempPath("Campaigns")));
    if (c.ownNames) {
      EXPECT_EQ(WealthIn(TempPath("Saga") / communitiesBefore[0]), "100");
      Campaign original(0);
      original.FileName = TempPath("Saga/Saga.XML").string();
      original.ReadXml(ParseXmlMemory(Bytes(original.FileName)).doc.get());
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

// A copy's Save As stopped at any step (the program killed): once a start has
// taken away what it left, the folders hold what they held before, or the
// copy whole, every new file one its file names.
TEST_F(CampaignTest, ACopyCutOffLeavesNoFileAStartDoesNotTakeAway) {
  fs::create_directories(GetExportsFolder());
  fs::create_directories(TempPath("Saga"));
  const fs::path original = TempPath("Saga/Saga.XML"), copy = TempPath("Saga/Copy.XML");
  {
    Campaign saga(0);
    saga.Name = "Saga";
    ASSERT_TRUE(saga.AddDungeon("Keep"));
    ASSERT_TRUE(saga.AddDungeon("Crypt"));
    ASSERT_TRUE(saga.WriteXmlFile(original));
    for (const fs::path& file : Companions(saga)) std::ofstream(file) << "drawn";
  }
  const auto read = [](const fs::path& path) {
    auto campaign = std::make_unique<Campaign>(0);
    if (gXmlConfig.LoadAndClassify(path.string()) != kXmlCampaign) return campaign;
    campaign->ReadXml(gXmlConfig.Document());
    campaign->FileName = path.string();
    return campaign;
  };
  const auto listing = [this] {
    std::set<fs::path> files;
    for (const fs::path& folder : {fs::path(GetExportsFolder()), fs::path(TempPath("Saga"))})
      for (const fs::path& file : FilesIn(folder)) files.insert(file);
    return files;
  };
  const std::set<fs::path> before = listing();
  int steps = 0;
  {
    FileFaults count;
    ASSERT_TRUE(SaveCampaignAs(*read(original), copy, true));
    steps = count.Count();
  }
  for (int stop = 1; stop <= steps; ++stop) {
    SCOPED_TRACE("stopped at " + std::to_string(stop));
    for (const fs::path& file : listing())
      if (!before.count(file)) fs::remove(file);
    {
      FileFaults faults(FileFaults::Mode::Stop, stop);
      SaveCampaignAs(*read(original), copy, true);
      ASSERT_TRUE(faults.Stopped());
    }
    platform::RemoveLeftTemporaryFiles({GetExportsFolder(), TempPath("Saga")});
    platform::FileSetSave::RemoveLeftBehind({TempPath("Saga")});
    std::set<fs::path> allowed = before;
    if (fs::exists(copy)) {
      allowed.insert({copy, platform::FileSetSave::NoteOf(copy)});
      for (const fs::path& file : Companions(*read(copy))) allowed.insert(file);
    }
    for (const fs::path& file : listing()) EXPECT_TRUE(allowed.count(file)) << file;
  }
}
