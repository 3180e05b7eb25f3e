// A campaign saved under another file: the copy gets companion files of its own.
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "campaign/campaign.h"
#include "platform/folders.h"
#include "platform/text_file.h"

namespace fs = std::filesystem;

namespace {

// The names a campaign's companion files had before a Save As, to put back when it fails.
struct CompanionNames {
  std::string fileName;
  std::string weatherReport;
  std::vector<std::string> maps;
};

CompanionNames NamesOf(const Campaign& campaign) {
  CompanionNames names{campaign.FileName, campaign.WeatherReport, {}};
  for (const Dungeon& dungeon : campaign.Dungeons.items) names.maps.push_back(dungeon.OwnMapFile());
  return names;
}

void PutBack(Campaign& campaign, const CompanionNames& names) {
  campaign.FileName = names.fileName;
  campaign.WeatherReport = names.weatherReport;
  for (std::size_t i = 0; i < names.maps.size() && i < campaign.Dungeons.items.size(); ++i)
    campaign.Dungeons.items[i].SetOwnMapFile(names.maps[i]);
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
  std::vector<fs::path> maps;
  for (const Dungeon& dungeon : campaign.Dungeons.items) maps.push_back(DungeonMapFile(campaign, dungeon));
  const fs::path weather = WeatherReportFile(campaign);

  // The file another campaign keeps names these files too: the copy's get names of their own.
  campaign.FileName = path.string();
  if (keptInFile) campaign.GiveOwnWeatherReport();
  std::vector<Copied> copies;
  for (std::size_t i = 0; i < maps.size(); ++i) {
    Dungeon& dungeon = campaign.Dungeons.items[i];
    if (keptInFile || dungeon.OwnMapFile().empty()) dungeon.GiveOwnMapFile();
    copies.push_back({maps[i], DungeonMapFile(campaign, dungeon)});
  }
  copies.push_back({weather, WeatherReportFile(campaign)});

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
  return false;
}
