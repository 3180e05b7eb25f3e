#pragma once
// The files a campaign keeps beside its own file: each dungeon's map, its
// weather report and each community's file. While the campaign is open no Save
// As writes over them, its own included: the campaign would lose what they hold.
#include <vector>

#include "platform/document_save_as.h"

class Campaign;

// Appends the campaign's kept files, each held by `holder` and named to the
// user by what it is to the campaign ("the map of the dungeon Keep of the campaign Saga").
void ListCampaignKeptFiles(const Campaign& campaign, const void* holder, std::vector<platform::HeldFile>& files);
