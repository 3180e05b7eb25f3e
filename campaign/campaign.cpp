// The campaign's records in memory: dungeons, encounter groups and their
// encounters, and the rolls that fill them.
#include "campaign/campaign.h"

#include <algorithm>
#include <cstdint>

#include "campaign/map_claims.h"
#include "campaign/open_campaigns.h"
#include "creatures/encounter_tables.h"
#include "platform/case_fold.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "rules/program_folders.h"
#include "rules/config_data.h"
#include "rules/int_range.h"
#include "rules/messages.h"
#include "xmldata/xml_config.h"

AdventureEncounter::AdventureEncounter() = default;

// Once rolled, the encounter's own treasure level; before that, its Level.
int AdventureEncounter::OwnTreasureLevel() const { return rolled ? treasureLevel : Level; }

// Made at the first call at the level of that moment; Roll later moves it to a new level unless it
// is generated or fixed.
RGTreasure* AdventureEncounter::OwnTreasure() {
  if (!Treasure) Treasure = std::make_shared<RGTreasure>(OwnTreasureLevel());
  return Treasure.get();
}

// A second draw is tried when the first yields nothing; if both fail the encounter is left
// unchanged. The drawn encounter is rolled at Level, and its own treasure is marked generated
// before it replaces this one's EncounterData part, which keeps the fields AdventureEncounter
// adds, such as Treasure.
void AdventureEncounter::Roll(const RGEncounterTable* table) {
  if (!table) return;
  std::unique_ptr<EncounterData> drawn = table->RollEncounter();
  if (!drawn) drawn = table->RollEncounter();
  if (!drawn) return;

  drawn->RollDrawnAt(Level, 0, 0);
  if (drawn->treasure) drawn->treasure->generated = true;
  static_cast<EncounterData&>(*this) = std::move(*drawn);
  // The encounter outlives any table of the configuration: it keeps no link to one.
  environment = nullptr;
  // Only a treasure not yet generated and not fixed to a level follows the new level.
  if (Treasure && !Treasure->generated && !Treasure->levelFixed) Treasure->level = OwnTreasureLevel();
}

// Compares names without case and returns the first match; an empty name matches none.
AdventureEncounter* RGAdventureEncounters::FindByName(std::string_view name) {
  if (name.empty()) return nullptr;
  for (AdventureEncounter& encounter : Encounters)
    if (platform::EqualsNoCase(encounter.Name, name)) return &encounter;
  return nullptr;
}

// -1 keeps the current count; count 3 gives "Encounter #1" to "#3" with Number 0 to 2. With a
// count below 1 or no table, false is returned before the old list is cleared.
bool RGAdventureEncounters::GenerateEncounters(int count) {
  if (count == -1) count = Count();
  const RGEncounterTable* table = Table();
  if (count < 1 || !table) return false;
  Encounters.clear();
  for (int i = 0; i < count; ++i) {
    AdventureEncounter encounter;
    encounter.Name = "Encounter #" + std::to_string(i + 1);
    encounter.Number = i;
    encounter.Level = Level;
    encounter.Roll(table);
    Encounters.push_back(std::move(encounter));
  }
  return true;
}

// The copy's Number becomes its index after the append and its Level the group's, whatever the
// copy held; the result is always true.
bool RGAdventureEncounters::AddEncounter(const AdventureEncounter& encounter) {
  AdventureEncounter& added = Encounters.emplace_back(encounter);
  added.Number = Count() - 1;
  added.Level = Level;
  return true;
}

bool RGAdventureEncounters::RemoveEncounter(int index) {
  if (index < 0 || index >= Count()) return false;
  Encounters.erase(Encounters.begin() + index);
  return true;
}

// Keeps the encounter's name and number, gives it the group's level and rolls it again; without a
// table or with a bad index nothing changes.
void RGAdventureEncounters::RerollEncounter(int index) {
  const RGEncounterTable* table = Table();
  AdventureEncounter* encounter = At(index);
  if (!table || !encounter) return;
  encounter->Level = Level;
  encounter->Roll(table);
}

// Adds both the drawn and the own treasure of each encounter in 64 bits, then truncates: three
// encounters worth 100 in all give 33.
int RGAdventureEncounters::AverageTreasureValue() const {
  if (Encounters.empty()) return 0;
  std::int64_t sum = 0;
  for (const AdventureEncounter& encounter : Encounters) {
    if (encounter.treasure) sum += encounter.treasure->TotalValue();
    if (encounter.Treasure) sum += encounter.Treasure->TotalValue();
  }
  return static_cast<int>(sum / static_cast<std::int64_t>(Encounters.size()));
}

// Looked up by name at each call; null when the name is empty, no configuration is loaded or no
// table has that name.
RGEncounterTable* RGAdventureEncounters::Table() const {
  if (TableName.empty() || !gConfigData) return nullptr;
  return gConfigData->FindEncounterTable(TableName);
}

// The table moves to the one the configuration gives for the new level before Level is stored;
// with no table only Level changes.
void RGAdventureEncounters::SetLevel(int level) {
  if (const RGEncounterTable* table = Table()) SetTable(gConfigData->TableFollowingLevel(table, level));
  Level = level;
}

// A null table clears the name, so Table() then returns null.
void RGAdventureEncounters::SetTable(const RGEncounterTable* table) { TableName = table ? table->name : std::string(); }

AdventureEncounter* RGAdventureEncounters::At(int index) {
  return index >= 0 && index < Count() ? &Encounters[static_cast<std::size_t>(index)] : nullptr;
}

const AdventureEncounter* RGAdventureEncounters::At(int index) const {
  return index >= 0 && index < Count() ? &Encounters[static_cast<std::size_t>(index)] : nullptr;
}

RGAdventureEncounters* RGEncounterGroups::FindByName(std::string_view name) {
  if (name.empty()) return nullptr;
  for (RGAdventureEncounters& group : Groups)
    if (platform::EqualsNoCase(group.Name, name)) return &group;
  return nullptr;
}

RGAdventureEncounters* RGEncounterGroups::At(int index) {
  return index >= 0 && index < Count() ? &Groups[static_cast<std::size_t>(index)] : nullptr;
}

const RGAdventureEncounters* RGEncounterGroups::At(int index) const {
  return index >= 0 && index < Count() ? &Groups[static_cast<std::size_t>(index)] : nullptr;
}

RGAdventureEncounters& RGEncounterGroups::Add(RGAdventureEncounters group) {
  return Groups.emplace_back(std::move(group));
}

bool RGEncounterGroups::Remove(int index) {
  if (index < 0 || index >= Count()) return false;
  Groups.erase(Groups.begin() + index);
  return true;
}

// A negative count makes no dungeons; DungeonCount mirrors the list, and the campaign is enlisted
// until its destructor delists it.
Campaign::Campaign(int dungeonCount) : Dungeons(dungeonCount < 0 ? 0 : dungeonCount, true) {
  DungeonCount = Dungeons.Count();
  GiveOwnWeatherReport();
  EnlistCampaign(*this);
}

Campaign::~Campaign() { DelistCampaign(*this); }

void Campaign::GiveOwnWeatherReport() { WeatherReport = UniqueOutputFileName(Name + " Weather", "rtf"); }

// Returns the copies made. With all, dungeons whose drawing was taken by name this session get a
// copy if another campaign now claims it; then each dungeon without its own file is settled from
// the drawing its name points to.
std::vector<std::filesystem::path> Campaign::GiveDungeonsOwnMaps(bool all) {
  std::vector<std::filesystem::path> copies;
  const std::filesystem::path folder = CampaignFolder(*this);
  // A drawing another campaign file of the folder names as its map is that
  // campaign's: the dungeon gets a copy of it under a name of its own.
  const auto claimedElsewhere = [&](const std::filesystem::path& drawing) {
    return MapClaimedByAnotherCampaign(folder, drawing.filename().string(), FileName);
  };
  // The old file name is kept so a failed copy can put it back.
  const auto takeCopy = [&](Dungeon& dungeon, const std::filesystem::path& drawing) {
    const std::string named = dungeon.OwnMapFile();
    dungeon.GiveOwnMapFile();
    if (!platform::CopyFileVerified(drawing, DungeonMapFile(*this, dungeon))) {
      // The drawing stays shared rather than lost to this campaign.
      dungeon.SetOwnMapFile(named);
      ErrorMessage("The map %s is another campaign's too, and could not be copied for this one.",
                   drawing.string().c_str());
      return;
    }
    copies.push_back(DungeonMapFile(*this, dungeon));
    // A drawing with its own copy no longer counts as taken by name.
    mapsTakenByName_.erase(std::remove(mapsTakenByName_.begin(), mapsTakenByName_.end(), named),
                           mapsTakenByName_.end());
    Changed = true;
  };
  // Drawings taken by their names while the campaign was open, and not yet
  // named by its file, may have been claimed since by another campaign's save.
  if (all)
    for (Dungeon& dungeon : Dungeons.items)
      if (!dungeon.OwnMapFile().empty() &&
          std::find(mapsTakenByName_.begin(), mapsTakenByName_.end(), dungeon.OwnMapFile()) != mapsTakenByName_.end())
        if (const std::filesystem::path drawing = DungeonMapFile(*this, dungeon); claimedElsewhere(drawing))
          takeCopy(dungeon, drawing);

  // Files already named by dungeons, compared with SameFile, so two spellings of one file count as
  // one.
  std::vector<std::filesystem::path> taken;
  for (const Dungeon& dungeon : Dungeons.items)
    if (!dungeon.OwnMapFile().empty()) taken.push_back(DungeonMapFile(*this, dungeon));
  const auto isTaken = [&taken](const std::filesystem::path& file) {
    return std::any_of(taken.begin(), taken.end(),
                       [&](const auto& other) { return platform::SameFile(other.string(), file.string()); });
  };
  for (Dungeon& dungeon : Dungeons.items) {
    if (!dungeon.OwnMapFile().empty()) continue;
    const std::filesystem::path named = DungeonMapFile(*this, dungeon);
    std::error_code ec;
    const bool drawn = std::filesystem::exists(named, ec);
    // A drawing free here but claimed elsewhere is copied; one claimed nowhere is taken by its
    // name and recorded; one already taken here, or a missing one when all is set, gives the
    // dungeon a new file name.
    if (drawn && !isTaken(named) && claimedElsewhere(named)) {
      takeCopy(dungeon, named);
    } else if (drawn && !isTaken(named)) {
      dungeon.SetOwnMapFile(named.filename().string());
      taken.push_back(named);
      mapsTakenByName_.push_back(dungeon.OwnMapFile());
    } else if (drawn || all) {
      dungeon.GiveOwnMapFile();
      Changed = true;
    }
  }
  return copies;
}

// Names are matched without case; an empty old name or an unchanged one returns false, and Changed
// is set only when some reference followed.
bool Campaign::RenameEncounterTable(std::string_view oldName, std::string_view newName) {
  if (oldName.empty() || oldName == newName) return false;
  bool renamed = false;
  const auto follow = [&](std::string& held) {
    if (!platform::EqualsNoCase(held, oldName)) return;
    held = std::string(newName);
    renamed = true;
  };
  for (Dungeon& dungeon : Dungeons.items) follow(dungeon.encounterTableName);
  for (RGAdventureEncounters& group : EncounterGroups.Groups) follow(group.TableName);
  if (renamed) Changed = true;
  return renamed;
}

// Each missing table is listed once, compared without case, in the order met: dungeons before
// encounter groups.
std::vector<std::string> Campaign::MissingEncounterTables() const {
  std::vector<std::string> held;
  for (const Dungeon& dungeon : Dungeons.items) held.push_back(dungeon.encounterTableName);
  for (const RGAdventureEncounters& group : EncounterGroups.Groups) held.push_back(group.TableName);
  std::vector<std::string> missing;
  for (const std::string& name : held) {
    if (!IsMissingEncounterTable(name)) continue;
    const std::string record = "encounter table \"" + name + "\"";
    if (std::none_of(missing.begin(), missing.end(),
                     [&](const std::string& listed) { return platform::EqualsNoCase(listed, record); }))
      missing.push_back(record);
  }
  return missing;
}

// The pointers go into the groups' encounters and the dungeons' rooms, so they last only until
// those lists change.
std::vector<PlacedEncounter> Campaign::EncountersMet() const {
  std::vector<PlacedEncounter> met;
  for (const RGAdventureEncounters& group : EncounterGroups.Groups)
    for (const AdventureEncounter& encounter : group.Encounters)
      met.push_back({"encounter group \"" + group.Name + "\", " + encounter.Name, &encounter});
  for (const Dungeon& dungeon : Dungeons.items)
    for (const DungeonRoom& room : dungeon.rooms)
      met.push_back({"dungeon \"" + dungeon.GetMapSettings().name + "\", " + room.name, &room.encounter});
  return met;
}

Dungeon* Campaign::FindDungeon(std::string_view name) { return Dungeons.FindDungeon(name); }

// Returns the dungeon's map settings, or null for an index out of range.
const Dungeon::MapSettings* Campaign::GetDungeonName(int index) const {
  if (index < 0 || index >= Dungeons.Count()) return nullptr;
  return &Dungeons.items[static_cast<std::size_t>(index)].GetMapSettings();
}

// Always true; the new dungeon gets its own map file name at once, and DungeonCount follows the
// list.
bool Campaign::AddDungeon(std::string_view name) {
  Dungeon& dungeon = Dungeons.items.emplace_back(10, true);
  dungeon.SetMapTitle(name);
  dungeon.GiveOwnMapFile();
  DungeonCount = Dungeons.Count();
  Changed = true;
  return true;
}

bool Campaign::RemoveDungeon(int index) {
  if (index < 0 || index >= Dungeons.Count()) return false;
  Dungeons.items.erase(Dungeons.items.begin() + index);
  DungeonCount = Dungeons.Count();
  Changed = true;
  return true;
}

// An absolute campaign file gives its own folder; any other, empty included, gives the campaigns
// folder.
std::filesystem::path CampaignFolder(const Campaign& campaign) {
  const std::filesystem::path file(campaign.FileName);
  return file.is_absolute() ? file.parent_path() : std::filesystem::path(GetCampaignsFolder());
}

// Only a holder that is this very campaign's Communities gets the campaign's folder; any other, or
// no campaign, gets an empty path.
std::filesystem::path CommunitiesFolderOf(const RGPopulationCollection& holder, const Campaign* campaign) {
  return campaign && &holder == &campaign->Communities ? CampaignFolder(*campaign) : std::filesystem::path();
}

// A dungeon's own file lies in the campaign folder; without one, the map file name comes from the
// dungeon's name.
std::filesystem::path DungeonMapFile(const Campaign& campaign, const Dungeon& dungeon) {
  if (!dungeon.OwnMapFile().empty()) return CampaignFolder(campaign) / dungeon.OwnMapFile();
  return CampaignOutputFile(CampaignFolder(campaign), dungeon.GetMapSettings().name, "mpd");
}

std::vector<std::filesystem::path> DungeonMapFiles(const Campaign& campaign) {
  std::vector<std::filesystem::path> files;
  for (const Dungeon& dungeon : campaign.Dungeons.items) files.push_back(DungeonMapFile(campaign, dungeon));
  return files;
}

// With no report name held the file is derived from the campaign name, and nothing is stored.
std::filesystem::path WeatherReportFile(const Campaign& campaign) {
  if (!campaign.WeatherReport.empty()) return std::filesystem::path(GetExportsFolder()) / campaign.WeatherReport;
  return CampaignOutputFile(GetExportsFolder(), campaign.Name + " Weather", "rtf");
}

// Stores a report name only when none is held, marking the campaign changed.
std::filesystem::path NewWeatherReportFile(Campaign& campaign) {
  if (campaign.WeatherReport.empty()) {
    campaign.GiveOwnWeatherReport();
    campaign.Changed = true;
  }
  return WeatherReportFile(campaign);
}

// The stem comes from SafeOutputStem with "_"; the extension is appended after a dot, so "mpd"
// gives a file ending in ".mpd".
std::filesystem::path CampaignOutputFile(const std::filesystem::path& folder, std::string_view name,
                                         std::string_view extension) {
  return folder / (SafeOutputStem(name, "_") + "." + std::string(extension));
}
