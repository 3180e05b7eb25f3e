/*
 * Keeps lists of named climate and terrain entries that copy entries of the configuration's master
 * list, adds to them by name, master index, entry or bit mask, and tests one list as a filter
 * against another. Every adding path first checks for the name case-insensitively and adds nothing
 * when it is already held. The master-based adds read whatever master the global configuration
 * holds at the call, so they add nothing before it exists. The text methods and EnvironmentMask
 * turn lists and old environment strings into display text and master-index bit sets.
 */
#include "creatures/climate_terrain.h"

#include "platform/case_fold.h"
#include "rules/config_data.h"

namespace {

// Null until the global configuration exists; master-based operations then leave the list
// unchanged, and the queries return their fallback (true from AllClimatesSelected, 0 from
// SelectByMask).
const RGClimateTerrains* Master() { return gConfigData ? &gConfigData->ClimateTerrains : nullptr; }

// Climate and land flags of one built-in entry; both false marks an entry that is neither, such as
// Aquatic or Urban.
struct DefaultEntry {
  bool climate;
  bool land;
};
// Flags of the built-in entries, in the order of kClimateTerrainNames.
constexpr std::array<DefaultEntry, 14> kDefaultFlags = {{{true, false},
                                                         {true, false},
                                                         {true, false},
                                                         {false, false},
                                                         {false, true},
                                                         {false, true},
                                                         {false, true},
                                                         {false, true},
                                                         {false, true},
                                                         {false, true},
                                                         {false, false},
                                                         {false, false},
                                                         {false, false},
                                                         {false, false}}};

struct NamedMask {
  std::string_view text;
  std::uint32_t mask;
};
// Matched whole and case-insensitively before any single entry name is tried; each mask is
// returned exactly as written.
constexpr std::array<NamedMask, 8> kEnvironmentPhrases = {{{"Any land", 1015},
                                                           {"Any land and underground", 2039},
                                                           {"Any aquatic", 15},
                                                           {"Any underground", 1031},
                                                           {"Temperate land", 1010},
                                                           {"Temperate land and underground", 2034},
                                                           {"Any", 7},
                                                           {"Land", 1008}}};

}  // namespace

RGClimateTerrain::RGClimateTerrain(std::string_view n, bool climate, bool land) : name(n) {
  SetClimate(climate);
  SetLand(land);
}

// Clearing the flag leaves isLand as it was, so an entry with both flags false is reached only by
// clearing both.
void RGClimateTerrain::SetClimate(bool climate) {
  isClimate = climate;
  if (climate) isLand = false;
}

void RGClimateTerrain::SetLand(bool land) {
  isLand = land;
  if (land) isClimate = false;
}

// Linear scan where the first case-insensitive match wins; the index stays valid only until an
// entry is erased.
int RGClimateTerrains::FindByName(std::string_view name) const {
  if (name.empty()) return -1;
  for (std::size_t i = 0; i < Entries.size(); ++i)
    if (platform::EqualsNoCase(Entries[i].name, name)) return static_cast<int>(i);
  return -1;
}

// The -1 from FindByName falls straight through to nullptr here, which Select relies on to ignore
// unknown names.
const RGClimateTerrain* RGClimateTerrains::At(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return &Entries[static_cast<std::size_t>(index)];
}

// A duplicate name is dropped silently and the first entry keeps its flags.
void RGClimateTerrains::Add(std::string_view name, bool climate, bool land) {
  if (Has(name)) return;
  Entries.emplace_back(name, climate, land);
}

// The new entry keeps the caller's spelling of the name, while its flags come from the master
// entry matched case-insensitively.
void RGClimateTerrains::Select(std::string_view name) {
  if (Has(name)) return;
  const RGClimateTerrains* master = Master();
  if (!master) return;
  const RGClimateTerrain* found = master->At(master->FindByName(name));
  if (!found) return;
  RGClimateTerrain entry(name, false, false);
  entry.isClimate = found->isClimate;
  entry.isLand = found->isLand;
  Entries.push_back(std::move(entry));
}

void RGClimateTerrains::SelectMasterIndex(int index) {
  const RGClimateTerrains* master = Master();
  if (!master) return;
  const RGClimateTerrain* found = master->At(index);
  // An out-of-range index yields nullptr from At and adds nothing.
  if (!found || Has(found->name)) return;
  RGClimateTerrain copy = *found;  // copied first: this list may be the master itself
  Entries.push_back(std::move(copy));
}

void RGClimateTerrains::SelectEntry(const RGClimateTerrain& entry) {
  const RGClimateTerrains* master = Master();
  // The master must know the name, but the flags added are the passed entry's, not the master's.
  if (!master || !master->Has(entry.name) || Has(entry.name)) return;
  RGClimateTerrain copy = entry;
  Entries.push_back(std::move(copy));
}

// Bit i % 32 picks master index i, so with the built-ins as master, a mask of 1u << 1 selects only
// Temperate. The value returned is the master's size, not how many entries were added.
int RGClimateTerrains::SelectByMask(std::uint32_t mask) {
  const RGClimateTerrains* master = Master();
  if (!master) return 0;
  int count = master->Count();
  for (int i = 0; i < count; ++i)
    if (mask & (1u << (i % 32))) SelectMasterIndex(i);
  return count;
}

bool RGClimateTerrains::HasClimate() const {
  for (const auto& e : Entries)
    if (e.isClimate) return true;
  return false;
}

// Any entry that is not a climate counts, including ones with isLand false such as Aquatic.
bool RGClimateTerrains::HasTerrain() const {
  for (const auto& e : Entries)
    if (!e.isClimate) return true;
  return false;
}

// A filter naming no climate accepts every environment; otherwise a single shared climate name is
// enough.
bool RGClimateTerrains::ClimateMatches(const RGClimateTerrains& other) const {
  if (!HasClimate()) return true;
  for (const auto& e : Entries)
    if (e.isClimate && other.Has(e.name)) return true;
  return false;
}

bool RGClimateTerrains::TerrainMatches(const RGClimateTerrains& other) const {
  // A filter without terrains matches nothing.
  for (const auto& e : Entries)
    if (!e.isClimate && other.Has(e.name)) return true;
  return false;
}

bool RGClimateTerrains::Matches(const RGClimateTerrains& other) const {
  // An empty filter matches everything; a non-empty one needs both checks to pass.
  if (Entries.empty()) return true;
  return ClimateMatches(other) && TerrainMatches(other);
}

// Also true when there is no master or it has no climates, which makes GetClimateText write "Any".
bool RGClimateTerrains::AllClimatesSelected() const {
  const RGClimateTerrains* master = Master();
  if (!master) return true;
  for (const auto& e : master->Entries)
    if (e.isClimate && !Has(e.name)) return false;
  return true;
}

void RGClimateTerrains::GetClimateText(std::string& text) const {
  if (AllClimatesSelected()) {
    text = "Any";
    return;
  }
  // Example: entries Cold, Forest and Warm append "Cold and Warm"; Forest is skipped.
  bool first = true;
  for (const auto& e : Entries) {
    if (!e.isClimate) continue;
    if (!first) text += " and ";
    text += e.name;
    first = false;
  }
}

int RGClimateTerrains::GetTerrainText(std::string& text) const {
  bool first = true;
  for (const auto& e : Entries) {
    if (e.isClimate) continue;
    if (!first) text += ", ";
    text += e.name;
    first = false;
  }
  // The count includes climate entries, so a list of Cold and Forest returns 2 though only
  // "Forest" is written.
  return Count();
}

void RGClimateTerrains::AddDefaults() {
  // A list holding even one entry gets none of the defaults.
  if (!Entries.empty()) return;
  for (std::size_t i = 0; i < kClimateTerrainNames.size(); ++i)
    Add(kClimateTerrainNames[i], kDefaultFlags[i].climate, kDefaultFlags[i].land);
}

// Example: "forest" matches no phrase, then matches built-in index 5 and returns 1u << 5 = 32.
std::uint32_t EnvironmentMask(std::string_view text) {
  for (const auto& phrase : kEnvironmentPhrases)
    if (platform::EqualsNoCase(phrase.text, text)) return phrase.mask;
  for (std::size_t i = 0; i < kClimateTerrainNames.size(); ++i)
    if (platform::EqualsNoCase(kClimateTerrainNames[i], text)) return 1u << i;
  return 0;
}

std::string_view ClimateTerrainName(int index) {
  // Negative and too-large indices both return "None" instead of reading past the array.
  if (index < 0 || static_cast<std::size_t>(index) >= kClimateTerrainNames.size()) return "None";
  return kClimateTerrainNames[static_cast<std::size_t>(index)];
}

void RGClimateTerrains::SetSelected(std::string_view name, bool selected) {
  // Removal goes by the held index and shifts later entries down. Ticking an absent name that the
  // master lacks still adds nothing.
  const int held = FindByName(name);
  if (selected && held < 0) Select(name);
  if (!selected && held >= 0) Entries.erase(Entries.begin() + held);
}
