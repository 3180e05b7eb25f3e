#pragma once
// Every campaign in memory is known here, so that a rules record its dungeons
// and encounter groups hold by name (an encounter table) keeps them when the
// record takes another name in the rules.
#include <string_view>

class Campaign;

// Called by the campaign as it comes and goes.
void EnlistCampaign(Campaign& campaign);
void DelistCampaign(Campaign& campaign);

// The rules' encounter table of the old name now has the new one: every link to
// it in a campaign in memory names it again, and that campaign is changed.
void RenameHeldEncounterTable(std::string_view oldName, std::string_view newName);

// After the creature file changed on disk: the campaigns in memory whose
// encounters keep creatures the file now holds otherwise say so, each change once.
void TellKeptCreatureChangesOfCampaigns();
