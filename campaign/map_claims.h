#pragma once
// Which campaign a drawing belongs to: dungeons saved before each had a map of
// its own find theirs by name, and campaigns in one folder may share that name.
#include <filesystem>
#include <string_view>

// Whether a campaign file in `folder`, other than `ownFile`, names `mapFile`
// as one of its dungeons' own map.
bool MapClaimedByAnotherCampaign(const std::filesystem::path& folder, std::string_view mapFile,
                                 const std::filesystem::path& ownFile);
