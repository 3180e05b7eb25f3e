/*
 * Gathers the files a campaign keeps beside its own into the list a Save As checks: each entry
 * carries its stored path, the holder and a role that names it to the user.
 */
#include "campaign/campaign_kept_files.h"

#include "campaign/campaign.h"
#include "platform/folders.h"
#include "xmldata/held_program_files.h"

void ListCampaignKeptFiles(const Campaign& campaign, const void* holder, std::vector<platform::HeldFile>& files) {
  // The suffix of the map and weather roles: for a campaign named Saga each ends in " of the
  // campaign Saga".
  const std::string of = " of the campaign " + campaign.Name;
  for (const Dungeon& dungeon : campaign.Dungeons.items)
    files.push_back({platform::ToStoredPath(DungeonMapFile(campaign, dungeon)), holder, "",
                     "the map of the dungeon " + dungeon.GetMapSettings().name + of});
  files.push_back({platform::ToStoredPath(WeatherReportFile(campaign)), holder, "", "the weather report" + of});
  // Communities by the files they were read from or saved to, wherever those lie.
  for (const RGPopulation& community : campaign.Communities.Communities)
    for (std::string& path : community.Files.Paths())
      files.push_back({std::move(path), holder, "", CommunityRole(community.Name, "the campaign " + campaign.Name)});
}
