/*
 * Keeps a program-wide list of pointers to the campaigns in memory, which the campaigns add and
 * remove themselves. A rename of an encounter table and a change of the creature file are passed
 * on to each listed campaign in turn. The list owns nothing.
 */
#include "campaign/open_campaigns.h"

#include <algorithm>
#include <vector>

#include "campaign/campaign.h"

namespace {

std::vector<Campaign*>& CampaignsInMemory() {
  static std::vector<Campaign*> campaigns;
  return campaigns;
}

}  // namespace

void EnlistCampaign(Campaign& campaign) { CampaignsInMemory().push_back(&campaign); }

// Erase-remove drops every entry with this address, so a campaign enlisted twice still leaves
// fully.
void DelistCampaign(Campaign& campaign) {
  std::vector<Campaign*>& campaigns = CampaignsInMemory();
  campaigns.erase(std::remove(campaigns.begin(), campaigns.end(), &campaign), campaigns.end());
}

void RenameHeldEncounterTable(std::string_view oldName, std::string_view newName) {
  for (Campaign* campaign : CampaignsInMemory()) campaign->RenameEncounterTable(oldName, newName);
}

void TellKeptCreatureChangesOfCampaigns() {
  for (Campaign* campaign : CampaignsInMemory())
    TellKeptCreatureChanges("the campaign \"" + campaign->Name + "\"",
                            NewKeptCreatureChanges(campaign->EncountersMet(), campaign->KeptCreatureChangesTold));
}
