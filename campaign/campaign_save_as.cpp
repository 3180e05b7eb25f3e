// A campaign saved under another file: the copy gets companion files of its own
// (its maps, its weather report and its community files).
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "campaign/campaign.h"
#include "platform/file_set_save.h"
#include "platform/folders.h"
#include "platform/text_file.h"

namespace fs = std::filesystem;

namespace {

// A community's file as it was before a Save As.
struct CommunityFile {
  std::string ownFile;
  std::string filePath;
  platform::KnownFiles files;
};

// The names a campaign's companion files had before a Save As, to put back when it fails.
struct CompanionNames {
  std::string fileName;
  std::string weatherReport;
  std::vector<std::string> maps;
  std::vector<CommunityFile> communities;
  std::vector<std::string> unreadCommunities;
};

CompanionNames NamesOf(const Campaign& campaign) {
  CompanionNames names{campaign.FileName, campaign.WeatherReport, {}, {}, campaign.Communities.UnreadFiles};
  for (const Dungeon& dungeon : campaign.Dungeons.items) names.maps.push_back(dungeon.OwnMapFile());
  for (const RGPopulation& community : campaign.Communities.Communities)
    names.communities.push_back({community.OwnFile, community.FilePath, community.Files});
  return names;
}

void PutBack(Campaign& campaign, const CompanionNames& names) {
  campaign.FileName = names.fileName;
  campaign.WeatherReport = names.weatherReport;
  for (std::size_t i = 0; i < names.maps.size() && i < campaign.Dungeons.items.size(); ++i)
    campaign.Dungeons.items[i].SetOwnMapFile(names.maps[i]);
  std::vector<RGPopulation>& communities = campaign.Communities.Communities;
  for (std::size_t i = 0; i < names.communities.size() && i < communities.size(); ++i) {
    const CommunityFile& before = names.communities[i];
    // A file the copy wrote (under a name of its own, or beside its own file in
    // another folder) is no one's once the copy failed.
    if (!platform::SameFile(communities[i].FilePath, before.filePath))
      platform::RemoveSavedFile(communities[i].FilePath);
    communities[i].OwnFile = before.ownFile;
    communities[i].FilePath = before.filePath;
    communities[i].Files = before.files;
  }
  campaign.Communities.UnreadFiles = names.unreadCommunities;
}

struct Copied {
  fs::path from;
  fs::path to;
};

void RemoveCopies(const std::vector<Copied>& copies) {
  for (const Copied& copy : copies) platform::RemoveSavedFile(copy.to);
}

}  // namespace

bool SaveCampaignAs(Campaign& campaign, const fs::path& path, bool keptInFile) {
  if (keptInFile && platform::SameFile(path.string(), campaign.FileName)) return campaign.WriteXmlFile(path);
  const CompanionNames before = NamesOf(campaign);
  const std::vector<fs::path> maps = DungeonMapFiles(campaign);
  const fs::path weather = WeatherReportFile(campaign);

  // The file another campaign keeps names these files too: the copy's get names of their own.
  campaign.FileName = path.string();
  if (keptInFile) {
    campaign.GiveOwnWeatherReport();
    campaign.Communities.GiveCopyOwnFiles(CampaignFolder(campaign));
  }
  std::vector<Copied> copies;
  for (std::size_t i = 0; i < maps.size(); ++i) {
    Dungeon& dungeon = campaign.Dungeons.items[i];
    if (keptInFile || dungeon.OwnMapFile().empty()) dungeon.GiveOwnMapFile();
    copies.push_back({maps[i], DungeonMapFile(campaign, dungeon)});
  }
  copies.push_back({weather, WeatherReportFile(campaign)});

  // The note a set leaves beside the file it writes, when that file cannot be written.
  const fs::path note = platform::FileSetSave::NoteOf(path);
  std::error_code noteError;
  const bool noteBefore = fs::exists(note, noteError);
  // The copies are files of the campaign's save: a save cut off before the
  // campaign's file is in place leaves them to the next start to take away.
  std::vector<Copied> made;
  const auto makeCopies = [&copies, &made] {
    for (const Copied& copy : copies) {
      std::error_code ec;
      // A companion not made yet (a map never drawn) is made when it is first used.
      if (!fs::is_regular_file(copy.from, ec) || platform::SameFile(copy.from.string(), copy.to.string())) continue;
      if (fs::exists(copy.to, ec) || !platform::CopyFileVerified(copy.from, copy.to)) return false;
      made.push_back(copy);
    }
    return true;
  };
  if (campaign.WriteXmlFile(path, makeCopies)) return true;
  RemoveCopies(made);
  PutBack(campaign, before);
  // The file is not the campaign's: a note of a save of it cut off tells of nothing.
  if (!noteBefore) platform::RemoveSavedFile(note);
  return false;
}
