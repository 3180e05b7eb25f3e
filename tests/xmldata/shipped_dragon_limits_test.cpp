// What the dragon rules cap on every shipped true dragon: the prerequisites of its
// feats, skill ranks (hit dice + 3) and points ((6 + Int modifier) x (hit dice + 3)),
// spell resistance by age and the level adjustments of the young ages.
#include <string>

#include "tests/xmldata/shipped_creatures_fixture.h"

class ShippedDragonLimitsTest : public ShippedCreaturesFixture {
 protected:
  // The figure after "Spell resistance " among the built qualities, 0 for none.
  int SpellResistanceOf(const std::string& name) {
    EXPECT_TRUE(db_->SelectByName(name)) << name;
    const std::string qualities = db_->BuildCurrentCharacter().specialQualities;
    const std::string label = "Spell resistance ";
    const std::size_t at = qualities.find(label);
    return at == std::string::npos ? 0 : std::stoi(qualities.substr(at + label.size()));
  }
};

namespace {

const char* const kDragonLimitColours[] = {"Black", "Blue",   "Green",  "Red",   "White",
                                           "Brass", "Bronze", "Copper", "Silver", "Gold"};
const char* const kDragonLimitAges[] = {"Very Young", "Young", "Juvenile", "Young Adult", "Adult", "Mature Adult",
                                        "Old",        "Very Old", "Ancient", "Wyrm",        "Great Wyrm"};
constexpr int kDragonLimitHuge = 6;

}  // namespace

// Every dragon meets its feats' prerequisites: Snatch asks for a Huge or larger
// creature (a Large juvenile blue or a Medium juvenile brass may not take it), Power
// Attack for Str 13 (not the Tiny wyrmlings' 11), Cleave, Improved Bull Rush,
// Improved Overrun and Improved Sunder for Power Attack, Great Cleave for Cleave, and
// Awesome Blow for Str 25, Improved Bull Rush and a Large or larger body.
TEST_F(ShippedDragonLimitsTest, FeatsMeetTheirPrerequisites) {
  constexpr int kLarge = 5;
  for (const char* colour : kDragonLimitColours) {
    for (std::size_t age = 0; age <= std::size(kDragonLimitAges); ++age) {
      const std::string name = age == 0 ? std::string(colour) + " Dragon Wyrmling"
                                        : std::string(kDragonLimitAges[age - 1]) + " " + colour + " Dragon";
      SCOPED_TRACE(name);
      RGCreature& creature = Select(name);
      auto has = [&creature](const char* feat) { return creature.feats.IndexOf(feat) >= 0; };
      const int strength = creature.abilities[0];
      const int size = creature.stats->size;
      EXPECT_TRUE(!has("Snatch") || size >= kDragonLimitHuge);
      EXPECT_TRUE(!has("Power Attack") || strength >= 13);
      for (const char* feat : {"Cleave", "Improved Bull Rush", "Improved Overrun", "Improved Sunder"})
        EXPECT_TRUE(!has(feat) || has("Power Attack")) << feat;
      EXPECT_TRUE(!has("Great Cleave") || has("Cleave"));
      EXPECT_TRUE(!has("Awesome Blow") || (strength >= 25 && has("Improved Bull Rush") && size >= kLarge));
    }
  }
  // Those that had a feat they may not take keep their feat count with one they may.
  EXPECT_GE(Select("Juvenile Blue Dragon").feats.IndexOf("Cleave"), 0);
  EXPECT_GE(Select("Juvenile Brass Dragon").feats.IndexOf("Wingover"), 0);
  for (const char* tiny : {"Black Dragon Wyrmling", "White Dragon Wyrmling", "Brass Dragon Wyrmling",
                           "Copper Dragon Wyrmling"}) {
    std::string feats;
    Select(tiny).feats.Join(feats, ", ");
    EXPECT_EQ(feats, "Alertness, Flyby Attack") << tiny;
  }
}

// Totals worked by hand from ranks, ability modifier and the bonuses the rules add
// (Alertness +2 on Listen and Spot, +2 from 5 ranks of a synergy skill, +8 on Swim
// for a creature with a swim speed).
TEST_F(ShippedDragonLimitsTest, SkillsStayWithinRanksAndPoints) {
  struct Case {
    const char* name;
    const char* skill;  // as the creature lists it
  };
  const Case cases[] = {
      // 15 HD: at most 18 ranks. Cha 14: 18 + 2; Wis 15 with Alertness: 18 + 2 + 2;
      // Large: Hide 18 - 4.
      {"Juvenile Blue Dragon", "Bluff +20"},
      {"Juvenile Blue Dragon", "Listen +22"},
      {"Juvenile Blue Dragon", "Hide +14"},
      // 22 HD: 25 ranks, Wis 19, no Alertness.
      {"Adult Red Dragon", "Listen +29"},
      {"Adult Red Dragon", "Spot +29"},
      // 13 HD: 16 ranks, Con 15.
      {"Young Silver Dragon", "Concentration +18"},
      // 20 HD: 23 ranks, Cha 18, Sense Motive's synergy: 23 + 4 + 2.
      {"Young Adult Gold Dragon", "Diplomacy +29"},
      // A swim speed's +8 and the Strength modifier of 13, no ranks.
      {"Green Dragon Wyrmling", "Swim +9"},
      {"Bronze Dragon Wyrmling", "Swim +9"},
      {"Very Young White Dragon", "Swim +9"},
  };
  for (const Case& c : cases) {
    std::string listed;
    Select(c.name).skills.Join(listed, ", ");
    EXPECT_NE(listed.find(c.skill), std::string::npos) << c.name << ": " << listed;
  }
  // Int 12 gives the 13 HD juvenile brass (6 + 1) x 16 = 112 points: seven skills at
  // the 16 ranks it may have, Diplomacy with Bluff's synergy, Listen and Spot with
  // Alertness (Str 17, Con 15, Int 12, Wis 13, Cha 12).
  std::string brass;
  Select("Juvenile Brass Dragon").skills.Join(brass, ", ");
  EXPECT_EQ(brass,
            "Bluff +17, Concentration +18, Diplomacy +19, Gather Information +17, Listen +19, Search +17, Spot +19");
  // Int 8 leaves the 7 HD very young black (6 - 1) x 10 = 50 points: five skills at the
  // 10 ranks it may have. Small: Hide 10 + 4; Listen and Spot with Alertness 10 + 2;
  // Search 10 - 1; Swim no ranks, the swim speed's 8 and Str 13's 1.
  std::string black;
  Select("Very Young Black Dragon").skills.Join(black, ", ");
  EXPECT_EQ(black, "Hide +14, Listen +12, Move Silently +10, Search +9, Spot +12, Swim +9");
}

// Spell resistance comes at young adult, at the figure the colour's age table gives,
// which keeps no fixed distance from the challenge rating (young adult black CR 9 has
// 17, mature adult red CR 18 has 23, great wyrm red CR 26 has 32).
TEST_F(ShippedDragonLimitsTest, SpellResistanceByAge) {
  struct Case {
    const char* name;
    int spellResistance;  // 0: none
  };
  const Case cases[] = {
      {"Juvenile Black Dragon", 0},        {"Young Adult Black Dragon", 17}, {"Ancient Black Dragon", 25},
      {"Great Wyrm Red Dragon", 32},       {"Adult Red Dragon", 21},         {"Mature Adult Red Dragon", 23},
      {"Young Adult White Dragon", 16},    {"Great Wyrm Blue Dragon", 31},   {"Wyrm Green Dragon", 28},
      {"Young Adult Gold Dragon", 21},     {"Great Wyrm Silver Dragon", 32}, {"Juvenile Copper Dragon", 0},
      {"Ancient Brass Dragon", 27},        {"Very Old Red Dragon", 26},      {"Adult Copper Dragon", 21},
      {"Great Wyrm Gold Dragon", 33},      {"Great Wyrm Brass Dragon", 30},
  };
  for (const Case& c : cases) EXPECT_EQ(SpellResistanceOf(c.name), c.spellResistance) << c.name;
}

// The young ages that may join a party, and the older ones, which have no level
// adjustment (from juvenile on for most colours).
TEST_F(ShippedDragonLimitsTest, LevelAdjustmentsOfTheYoungAges) {
  struct Case {
    const char* name;
    const char* levelAdjustment;
  };
  const Case cases[] = {
      {"White Dragon Wyrmling", "+2"}, {"Red Dragon Wyrmling", "+4"},  {"Young Black Dragon", "+3"},
      {"Young Green Dragon", "+5"},    {"Young Silver Dragon", "+5"},  {"Juvenile Brass Dragon", "+4"},
      {"Juvenile Blue Dragon", "--"},  {"Young Adult Gold Dragon", "--"}, {"Blue Dragon Wyrmling", "+4"},
      {"Young Blue Dragon", "+5"},     {"Juvenile Green Dragon", "+6"}, {"Very Young Red Dragon", "+5"},
      {"Juvenile Red Dragon", "--"},   {"Juvenile White Dragon", "+5"}, {"Young Bronze Dragon", "+6"},
      {"Juvenile Bronze Dragon", "--"}, {"Young Copper Dragon", "+4"},  {"Juvenile Gold Dragon", "--"},
  };
  for (const Case& c : cases) {
    std::string text;
    Select(c.name).LevelAdjustmentText(text);
    EXPECT_EQ(text, c.levelAdjustment) << c.name;
  }
}
