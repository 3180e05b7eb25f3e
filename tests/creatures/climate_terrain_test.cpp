/*
 * Checks the climate and terrain lists: the master list in gConfigData, a creature's own
 * selection, selecting by name, master index or bit mask, matching a filter, the climate and
 * terrain texts, and the mask read from older environment texts. The fixture fills the master
 * before each test, because Select, SelectMasterIndex and SelectByMask take their entries and
 * flags from it.
 */
#include "creatures/climate_terrain.h"

#include <gtest/gtest.h>

#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

class ClimateTerrainTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    gConfigData->ClimateTerrains.AddDefaults();
  }
  // Built through Select, so names missing from the master are dropped and the master's flags are
  // used.
  static RGClimateTerrains Of(std::initializer_list<const char*> names) {
    RGClimateTerrains list;
    for (const char* n : names) list.Select(n);
    return list;
  }
  static std::vector<std::string> Names(const RGClimateTerrains& list) {
    std::vector<std::string> out;
    for (const auto& e : list.Entries) out.push_back(e.name);
    return out;
  }
};

TEST_F(ClimateTerrainTest, DefaultMasterList) {
  struct Row {
    const char* name;
    bool climate, land;
  };
  // Three climates come first, then terrains; only Desert through Plains are land, and Aquatic,
  // Underground, Urban, Civilized and Inhabited are neither.
  const Row expected[] = {{"Cold", true, false},       {"Temperate", true, false},    {"Warm", true, false},
                          {"Aquatic", false, false},   {"Desert", false, true},       {"Forest", false, true},
                          {"Hill", false, true},       {"Marsh", false, true},        {"Mountains", false, true},
                          {"Plains", false, true},     {"Underground", false, false}, {"Urban", false, false},
                          {"Civilized", false, false}, {"Inhabited", false, false}};
  const RGClimateTerrains& master = gConfigData->ClimateTerrains;
  ASSERT_EQ(master.Count(), 14);
  for (int i = 0; i < 14; ++i) {
    EXPECT_EQ(master.Entries[i], RGClimateTerrain(expected[i].name, expected[i].climate, expected[i].land)) << i;
    EXPECT_EQ(master.Entries[i].isClimate, expected[i].climate) << i;
    EXPECT_EQ(master.Entries[i].isLand, expected[i].land) << i;
    EXPECT_EQ(ClimateTerrainName(i), expected[i].name);
  }
  // Any index outside 0 to 13 gives "None".
  EXPECT_EQ(ClimateTerrainName(14), "None");
  EXPECT_EQ(ClimateTerrainName(-1), "None");

  // AddDefaults leaves a list that already holds an entry as it is.
  RGClimateTerrains one;
  one.Add("Swamp", false, true);
  one.AddDefaults();
  EXPECT_EQ(one.Count(), 1);
}

TEST_F(ClimateTerrainTest, FlagsExcludeEachOther) {
  // With both flags asked for, land wins and climate is cleared; a default entry is "None" and
  // land.
  RGClimateTerrain both("X", true, true);
  EXPECT_FALSE(both.isClimate);
  EXPECT_TRUE(both.isLand);
  RGClimateTerrain fresh;
  EXPECT_EQ(fresh.name, "None");
  EXPECT_FALSE(fresh.isClimate);
  EXPECT_TRUE(fresh.isLand);
  fresh.SetClimate(true);
  EXPECT_FALSE(fresh.isLand);
  fresh.SetClimate(false);
  EXPECT_FALSE(fresh.isLand);  // clearing one flag does not set the other
}

TEST_F(ClimateTerrainTest, AddingAndSelectingNeverDuplicates) {
  RGClimateTerrains list;
  list.Add("cold", true, false);
  // Names compare without regard to case, so the second Add is skipped.
  list.Add("Cold", true, false);
  EXPECT_EQ(list.Count(), 1);

  list.Select("Nowhere");
  list.Select("forest");  // the given spelling, the master's flags
  list.Select("FOREST");
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Entries[1].name, "forest");
  EXPECT_TRUE(list.Entries[1].isLand);

  // Indexes -1 and 14 lie outside the master and are ignored; 3 is Aquatic, added once.
  list.SelectMasterIndex(-1);
  list.SelectMasterIndex(14);
  list.SelectMasterIndex(3);
  list.SelectMasterIndex(3);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"cold", "forest", "Aquatic"}));

  list.SelectEntry(RGClimateTerrain("Hill", true, false));  // keeps its own flags
  // "Moon" is not in the master, so it is not added and the count stays 4.
  list.SelectEntry(RGClimateTerrain("Moon", false, true));
  ASSERT_EQ(list.Count(), 4);
  EXPECT_TRUE(list.Entries[3].isClimate);

  EXPECT_EQ(list.FindByName("HILL"), 3);
  EXPECT_EQ(list.FindByName(""), -1);

  // Ticking and clearing a name as the check lists do.
  list.SetSelected("Warm", true);
  list.SetSelected("WARM", true);
  EXPECT_EQ(list.Count(), 5);
  list.SetSelected("warm", false);
  list.SetSelected("Swamp Of Nowhere", true);
  list.SetSelected("Cold", false);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"forest", "Aquatic", "Hill"}));
}

TEST_F(ClimateTerrainTest, SelectByMask) {
  RGClimateTerrains list;
  // 0x3F0 sets bits 4 to 9, so master positions 4 to 9 are selected; the return value equals the
  // master's count (14 here, 34 below).
  EXPECT_EQ(list.SelectByMask(0x3F0), 14);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Desert", "Forest", "Hill", "Marsh", "Mountains", "Plains"}));

  // Selecting on the master itself adds nothing.
  gConfigData->ClimateTerrains.SelectByMask(0xFFFFFFFFu);
  EXPECT_EQ(gConfigData->ClimateTerrains.Count(), 14);

  // Master positions past 31 share the bit of their position modulo 32.
  for (int i = 14; i < 34; ++i) gConfigData->ClimateTerrains.Add("Extra " + std::to_string(i), false, true);
  RGClimateTerrains wide;
  EXPECT_EQ(wide.SelectByMask(0x1), 34);
  EXPECT_EQ(Names(wide), (std::vector<std::string>{"Cold", "Extra 32"}));
}

TEST_F(ClimateTerrainTest, FilterMatching) {
  struct Case {
    std::initializer_list<const char*> filter;
    std::initializer_list<const char*> creature;
    bool matches;
  };
  // A creature must share a filter climate, if the filter has any, and at least one terrain; an
  // empty filter matches anything.
  const Case cases[] = {
      {{}, {}, true},
      {{}, {"Cold", "Forest"}, true},
      {{"Cold"}, {"Cold"}, false},  // a filter without terrains matches nothing
      {{"Cold"}, {"Cold", "Forest"}, false},
      {{"Cold", "Forest"}, {"Cold", "Forest"}, true},
      {{"Cold", "Forest"}, {"Forest"}, false},
      {{"Forest"}, {"Forest"}, true},  // no climate in the filter: any climate will do
      {{"Forest"}, {"Warm", "forest"}, true},
      {{"Forest", "Hill"}, {"Hill"}, true},
      {{"Warm", "Cold", "Desert"}, {"Cold", "Hill"}, false},
  };
  for (const auto& c : cases) {
    RGClimateTerrains filter = Of(c.filter);
    RGClimateTerrains creature = Of(c.creature);
    EXPECT_EQ(filter.Matches(creature), c.matches) << filter.Count() << " / " << creature.Count();
  }
  RGClimateTerrains empty;
  // An empty list's climate test passes while its terrain test fails, yet Matches above accepts an
  // empty filter.
  EXPECT_TRUE(empty.ClimateMatches(Of({"Cold"})));
  EXPECT_FALSE(empty.TerrainMatches(Of({"Forest"})));
}

TEST_F(ClimateTerrainTest, ClimateAndTerrainTexts) {
  std::string text = "Climate: ";
  // All three climates replace the whole text, prefix included, with "Any".
  Of({"Cold", "Temperate", "Warm", "Hill"}).GetClimateText(text);
  EXPECT_EQ(text, "Any");

  text = "Climate: ";
  // Climates follow the prefix in list order, joined by "and".
  Of({"Warm", "Forest", "Cold"}).GetClimateText(text);
  EXPECT_EQ(text, "Climate: Warm and Cold");

  text = "Terrain: ";
  // Only the terrains are written, separated by commas; for this three-entry list the return is 3.
  EXPECT_EQ(Of({"Cold", "Forest", "Hill"}).GetTerrainText(text), 3);
  EXPECT_EQ(text, "Terrain: Forest, Hill");

  // With no climate selected the text is left unchanged.
  text = "";
  Of({"Forest"}).GetClimateText(text);
  EXPECT_EQ(text, "");
}

TEST_F(ClimateTerrainTest, EnvironmentMaskOfOldTexts) {
  // Masks follow master positions: climates are 7 (bits 0-2), land terrains 1008 (bits 4-9),
  // Aquatic 8 and Underground 1024; so "Any land" is 7 + 1008 = 1015 and "Temperate land" is 2 +
  // 1008 = 1010, text case is ignored, and unknown or empty text gives 0.
  const std::pair<const char*, unsigned> cases[] = {
      {"Any land", 1015},
      {"ANY LAND", 1015},
      {"Any land and underground", 2039},
      {"Any aquatic", 15},
      {"Any underground", 1031},
      {"Temperate land", 1010},
      {"Temperate land and underground", 2034},
      {"Any", 7},
      {"land", 1008},
      {"Cold", 1},
      {"inhabited", 1u << 13},
      {"Mountains", 1u << 8},
      {"Swamp", 0},
      {"", 0},
  };
  for (const auto& [text, mask] : cases) EXPECT_EQ(EnvironmentMask(text), mask) << text;
}
