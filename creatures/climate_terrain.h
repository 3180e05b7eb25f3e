#pragma once
// Environments: lists of named climates (Cold, Temperate, Warm) and terrains,
// each list holding copies of entries of the configuration's master list, and
// the older bit-mask form where bit i stands for master entry i.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class RGClimateTerrain {
 public:
  RGClimateTerrain() = default;
  // The climate flag is applied first, the land flag second: (true, true) is land.
  RGClimateTerrain(std::string_view name, bool climate, bool land);

  // The two flags exclude each other: setting one clears the other.
  void SetClimate(bool climate);
  void SetLand(bool land);

  std::string name = "None";
  bool isClimate = false;
  bool isLand = true;

  bool operator==(const RGClimateTerrain&) const = default;
};

class RGClimateTerrains {
 public:
  // Index of the entry named so (ignoring case); -1 for an empty name or none.
  int FindByName(std::string_view name) const;
  bool Has(std::string_view name) const { return FindByName(name) >= 0; }

  // Each adding operation adds nothing when the list already has the name.
  void Add(std::string_view name, bool climate, bool land);
  // Adds the master entry of that name with its flags; unknown names are ignored.
  void Select(std::string_view name);
  void SelectMasterIndex(int index);
  // Adds the entry itself, with its own flags, when the master list knows its name.
  void SelectEntry(const RGClimateTerrain& entry);
  // A ticked name adds the master entry (as Select), a cleared one removes the
  // list's entry of that name.
  void SetSelected(std::string_view name, bool selected);
  // Selects every master entry whose bit (index modulo 32) is set; returns the
  // master list's count.
  int SelectByMask(std::uint32_t mask);

  bool HasClimate() const;
  bool HasTerrain() const;
  // This list is the filter, `other` the environment tested against it.
  bool ClimateMatches(const RGClimateTerrains& other) const;
  bool TerrainMatches(const RGClimateTerrains& other) const;
  bool Matches(const RGClimateTerrains& other) const;
  bool AllClimatesSelected() const;

  // "Any" (replacing the text) when every master climate is selected; otherwise
  // appends this list's climates separated by " and ".
  void GetClimateText(std::string& text) const;
  // Appends the terrains separated by ", "; returns the list's count.
  int GetTerrainText(std::string& text) const;

  // Fills an empty list with the fourteen built-in entries.
  void AddDefaults();

  int Count() const { return static_cast<int>(Entries.size()); }
  bool Empty() const { return Entries.empty(); }
  void Clear() { Entries.clear(); }
  const RGClimateTerrain* At(int index) const;

  std::vector<RGClimateTerrain> Entries;

  bool operator==(const RGClimateTerrains&) const = default;
};

// The built-in entry names in master-list order (Cold ... Inhabited).
inline constexpr std::array<std::string_view, 14> kClimateTerrainNames = {
    "Cold",  "Temperate", "Warm",   "Aquatic",     "Desert", "Forest",    "Hill",
    "Marsh", "Mountains", "Plains", "Underground", "Urban",  "Civilized", "Inhabited"};

// The bit set of an environment text of the old creature data ("Any land",
// "Temperate land", a single entry name...); 0 for an unknown text.
std::uint32_t EnvironmentMask(std::string_view text);
// The built-in name of an index 0..13; "None" for any other index.
std::string_view ClimateTerrainName(int index);
