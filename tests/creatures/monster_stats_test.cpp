/*
 * Pins the packed byte layout of RGMonsterStats and the rule arithmetic around it: hit dice codes,
 * hit points, armor, attacks, saves, text conversion and lookups against the configured
 * creature-type table. Pack writes a fixed-size buffer that Unpack reads back, and repacking must
 * give identical bytes. Most checks depend on SetUp, which fixes ability modifiers at score / 2 -
 * 5 and loads the default creature types so that numeric type indexes hold. Dice are scripted per
 * die size before each RollHitPoints call.
 */
#include "creatures/monster_stats.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

namespace {

// Reads four bytes as a little-endian 32-bit value and reinterprets it as signed, so FF FF FF FF
// gives -1; it does no bounds check, so offset + 3 must lie inside b.
std::int32_t IntAt(const std::vector<std::uint8_t>& b, std::size_t offset) {
  return static_cast<std::int32_t>(
      static_cast<std::uint32_t>(b[offset]) | static_cast<std::uint32_t>(b[offset + 1]) << 8 |
      static_cast<std::uint32_t>(b[offset + 2]) << 16 | static_cast<std::uint32_t>(b[offset + 3]) << 24);
}

// Takes bytes from offset up to the first NUL, so it relies on a NUL at or after offset within b.
std::string TextAt(const std::vector<std::uint8_t>& b, std::size_t offset) {
  return std::string(reinterpret_cast<const char*>(b.data() + offset));
}

}  // namespace

class MonsterStatsTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    // With divisor 2 and offset -5 a score's modifier is score / 2 - 5: 14 gives +2 and 8 gives
    // -1, as the worked figures below assume.
    gConfigData->StatModDivisor = 2;
    gConfigData->StatModOffset = -5;
    // The default rows supply the indexes the tests use by number, such as 3 for a construct and 4
    // for a dragon.
    gConfigData->CreatureTypes.AddDefaults();
  }
};

TEST_F(MonsterStatsTest, FreshRecordAndItsPackedOffsets) {
  RGMonsterStats m;
  EXPECT_EQ(m.name, "New Monster");
  EXPECT_EQ(m.source, "Standard Monster");
  EXPECT_EQ(m.favoredClass, "None");
  EXPECT_TRUE(m.attackText.empty());
  EXPECT_TRUE(m.feats.empty());
  for (int a : m.abilities) EXPECT_EQ(a, 11);
  // One hit die: codes 1 and 2 stand for a quarter and a half die and code n from 3 up for n - 2
  // dice, as the hit-point cases below use.
  EXPECT_EQ(m.HitDiceCount(), 1);

  std::vector<std::uint8_t> b = m.Pack();
  // The packed record has a fixed size whatever its texts hold; Unpack refuses anything shorter.
  ASSERT_EQ(b.size(), 7764u);
  // Offset and expected value of each int in a fresh record; the six abilities sit 4 bytes apart
  // from 6147 to 6167, each 11.
  const std::pair<std::size_t, std::int32_t> ints[] = {
      {0, 0},    {6147, 11}, {6167, 11}, {6171, 8}, {6175, 3},     {6179, 0}, {6183, 4},
      {6187, 8}, {6191, 0},  {6196, 1},  {6212, 0}, {6216, 0x3F7}, {6220, 4}, {6224, 3},
      {6228, 4}, {6232, 4},  {6236, 0},  {6256, 0}, {6275, 0},     {6315, 0}, {6319, 0},
  };
  for (const auto& [offset, value] : ints) EXPECT_EQ(IntAt(b, offset), value) << offset;
  EXPECT_EQ(TextAt(b, 4), "New Monster");
  EXPECT_EQ(TextAt(b, 899), "Standard Monster");
  EXPECT_EQ(TextAt(b, 6019), "None");
  // These texts lie 128 bytes apart and all default to "None"; the slot at 7123 between them is
  // not checked.
  for (std::size_t offset : {6355u, 6483u, 6611u, 6739u, 6867u, 6995u, 7251u})
    EXPECT_EQ(TextAt(b, offset), "None") << offset;
  EXPECT_EQ(b[6195], 0);
  EXPECT_EQ(b[6260], 0);
  EXPECT_EQ(b[7763], 0);
}

TEST_F(MonsterStatsTest, EveryFieldSurvivesPackAndUnpack) {
  RGMonsterStats m;
  m.recordId = 77;
  m.name = "Gloom Stalker";
  m.attackText = "Bite +5";
  m.damageText = "Bite 1d8+2";
  m.speed = "40 ft.";
  m.faceReach = "5 ft. by 5 ft./5 ft.";
  m.source = "Homebrew";
  m.specialQualities = "Darkvision 60 ft., Scent";
  m.specialAttacks = "Pounce";
  m.skills = "Hide +8, Listen +4";
  m.feats = "Alertness";
  m.favoredClass = "Ranger";
  m.abilities = {18, 14, -1, 2, 12, 6};
  m.hitDieSize = 10;
  m.hitDiceCode = 9;
  m.hitPointBonus = -3;
  m.size = 5;
  m.creatureType = 9;
  m.naturalArmor = 3;
  m.improvedInitiative = 1;
  m.challengeRating = 8;
  m.fortSave = 7;
  m.reflexSave = -2;
  m.willSave = 4;
  m.goodSaves = 5;
  m.climateTerrain = 0x80000001u;
  m.goodsFactor = 6;
  m.coinsFactor = 5;
  m.itemsFactor = 2;
  m.alignment = 8;
  m.role = 6;
  m.miscArmor = 1;
  m.equipmentArmor = 2;
  m.advanceSameSize = 10;
  m.advanceOneLarger = 15;
  m.advanceTwoLarger = 20;
  m.noDelete = 1;
  m.armorCheckPenalty = 3;
  m.setAbilities = 0x21;
  m.modified = 1;
  m.reservedBytes1 = {1, 2, 3, 4};
  m.reservedBytes2 = {5, 6, 7, 8, 9, 10, 11, 12, 13, 255};
  m.reservedInts1 = {1, -2, 3, -4, 5, -6, 7, -8, INT_MIN};
  m.reservedInts2 = {INT_MAX, 0, 0, 0, 0, 0, 0, 0, 9};
  m.reservedTexts128 = {"a", "b", "", "d", "e"};
  m.reservedText256 = "wide";
  m.reservedText512 = "widest";

  std::vector<std::uint8_t> b = m.Pack();
  EXPECT_EQ(TextAt(b, 4), "Gloom Stalker");
  // The third ability, -1, lands at 6147 + 8 and reads back as FF FF FF FF.
  EXPECT_EQ(IntAt(b, 6147 + 8), -1);
  // The climate bits are stored as their raw 32-bit pattern, so the high bit reads back as a
  // negative int.
  EXPECT_EQ(IntAt(b, 6216), static_cast<std::int32_t>(0x80000001u));
  EXPECT_EQ(IntAt(b, 6315), 0x21);
  EXPECT_EQ(b[6261], 1);
  EXPECT_EQ(b[6274], 255);
  EXPECT_EQ(b[7763], 1);

  RGMonsterStats back;
  ASSERT_TRUE(back.Unpack(b));
  // Equality covers every field set above, including the reserved arrays holding INT_MIN, INT_MAX
  // and 255, so packing may drop or truncate none of them.
  EXPECT_EQ(back, m);
  // Repacking the unpacked record must reproduce the buffer byte for byte.
  EXPECT_EQ(back.Pack(), b);
}

TEST_F(MonsterStatsTest, TextsAreCutToTheirArraysAndKeptInWindows1252) {
  RGMonsterStats m;
  m.name = std::string(200, 'x');
  m.favoredClass = "Cl\xC3\xA9ric";  // é is one byte in the record
  std::vector<std::uint8_t> b = m.Pack();
  // A 200-character name keeps only its first 126 characters in the array at offset 4.
  EXPECT_EQ(TextAt(b, 4), std::string(126, 'x'));
  // The UTF-8 pair C3 A9 becomes the single byte E9, the third byte of the favored-class array.
  EXPECT_EQ(b[6019 + 2], 0xE9);

  RGMonsterStats back;
  ASSERT_TRUE(back.Unpack(b));
  EXPECT_EQ(back.name, std::string(126, 'x'));
  // Unpack turns E9 back into UTF-8, so the text round-trips unchanged.
  EXPECT_EQ(back.favoredClass, "Cl\xC3\xA9ric");

  // A damaged array without its NUL is read up to its last byte but one.
  std::memset(b.data() + 643, 'S', 128);
  ASSERT_TRUE(back.Unpack(b));
  // All 128 bytes of the speed array at 643 are filled with no NUL, giving 127 characters; the
  // fill ends at 770, so faceReach stays empty.
  EXPECT_EQ(back.speed, std::string(127, 'S'));
  EXPECT_EQ(back.faceReach, "");
}

TEST_F(MonsterStatsTest, ShortBuffersAreRefused) {
  RGMonsterStats m;
  m.name = "Kept";
  std::vector<std::uint8_t> shortData(7763, 0);
  // A buffer one byte short is refused and the record's fields are left as they were.
  EXPECT_FALSE(m.Unpack(shortData));
  EXPECT_EQ(m.name, "Kept");
  EXPECT_FALSE(m.Unpack({}));
}

// The bonus of "NdS+B" by the rules: Constitution once per die (a penalty
// taking a die's average to 1 at most), a construct's bonus for its size, 3 for
// each Toughness; the average adds the dice's.
TEST_F(MonsterStatsTest, HitPointBonusAndAverageByTheRules) {
  constexpr int kGiant = 7, kMagicalBeast = 9, kConstruct = 3, kOoze = 11;
  struct Case {
    const char* what;
    int code, die, size, type, con, toughness, bonus, average;
  };
  // Each case gives dice code, die size, size, type, Constitution score (-1 for none) and
  // Toughness count, then the expected bonus and average. For "3d8, Con +1": code 5 is 3 dice, Con
  // 12 gives +1 a die for a bonus of 3, and 3 x 4.5 = 13.5 rounds down to 13, so 16.
  const Case cases[] = {
      {"1d8, Con +0", 3, 8, 4, 8, 10, 0, 0, 4},
      {"1d8, Con +2", 3, 8, 4, 8, 14, 0, 2, 6},
      {"1d8, Con -3: 4 - 3", 3, 8, 4, 8, 4, 0, -3, 1},
      {"1d8, Con -4 leaves the die at 1", 3, 8, 4, 8, 2, 0, -3, 1},
      {"1d8, Con -1", 3, 8, 4, 8, 8, 0, -1, 3},
      {"a quarter d6", 1, 6, 4, 8, 10, 0, 0, 0},
      {"a quarter d8", 1, 8, 4, 8, 10, 0, 0, 1},
      {"half a d8", 2, 8, 4, 8, 10, 0, 0, 2},
      {"2d8", 4, 8, 4, 8, 10, 0, 0, 9},
      {"3d8, Con +1", 5, 8, 4, 8, 12, 0, 3, 16},
      {"no dice, still the Constitution part", 0, 8, 4, 8, 14, 0, 2, 2},
      {"no Constitution", 3, 8, 4, 8, -1, 0, 0, 4},
      // 4 x 4.5 = 18; Con 15 gives 4 x 2, Toughness 3: 4d8+11 (29).
      {"ogre", 6, 8, 5, kGiant, 15, 1, 11, 29},
      // 11 x 5.5 = 60; Large construct 30: 11d10+30 (90).
      {"clay golem", 13, 10, 5, kConstruct, -1, 0, 30, 90},
      // 32 x 5.5 = 176; Colossal construct 80: 32d10+80 (256).
      {"Colossal animated object", 34, 10, 8, kConstruct, -1, 0, 80, 256},
      {"Small animated object", 3, 10, 3, kConstruct, -1, 0, 10, 15},
      {"Medium animated object", 4, 10, 4, kConstruct, -1, 0, 20, 31},
      {"Huge animated object", 10, 10, 6, kConstruct, -1, 0, 40, 84},
      {"Gargantuan animated object", 18, 10, 7, kConstruct, -1, 0, 60, 148},
      {"a Tiny construct has no size bonus", 2, 10, 2, kConstruct, -1, 0, 0, 2},
      {"past Colossal", 3, 10, 9, kConstruct, -1, 0, 80, 85},
      // Oozes have no size bonus: 4 x 5.5 = 22, Con 26 gives 4 x 8.
      {"gelatinous cube", 6, 10, 6, kOoze, 26, 0, 32, 54},
      // 48 x 5.5 = 264; Con 35 gives 48 x 12, six Toughness 18: 48d10+594 (858).
      {"tarrasque", 50, 10, 8, kMagicalBeast, 35, 6, 594, 858},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(HitPointBonusFor(c.code, c.die, c.size, c.type, c.con, c.toughness), c.bonus);
    EXPECT_EQ(AverageHitPointsFor(c.code, c.die, c.size, c.type, c.con, c.toughness), c.average);
    // The record's figure is its dice and its stored bonus, whatever its scores say.
    RGMonsterStats m;
    m.hitDiceCode = c.code;
    m.hitDieSize = c.die;
    m.size = c.size;
    m.creatureType = c.type;
    m.hitPointBonus = c.bonus;
    EXPECT_EQ(m.AverageHitPoints(), c.average);
    // Computing the average leaves hitPointBonus untouched.
    EXPECT_EQ(m.hitPointBonus, c.bonus);
  }
}

TEST_F(MonsterStatsTest, ConstructsAreFoundByTheirTypesName) {
  // Index 3 is the construct row of the default table, 11 is not, and indexes outside the table
  // give false.
  EXPECT_TRUE(IsConstructType(3));
  EXPECT_FALSE(IsConstructType(11));
  EXPECT_FALSE(IsConstructType(-1));
  EXPECT_FALSE(IsConstructType(400));
  // A configured table in another order is followed by name.
  gConfigData->CreatureTypes.Rows.erase(gConfigData->CreatureTypes.Rows.begin());
  // With the first row erased every row moves down one, so the construct row is now at 2 and 3 no
  // longer matches.
  EXPECT_TRUE(IsConstructType(2));
  EXPECT_FALSE(IsConstructType(3));
}

// Each die takes the Constitution modifier (at least 1 a die); what the stored
// bonus holds beyond Constitution (Toughness, a construct's size) comes on top.
TEST_F(MonsterStatsTest, RollHitPoints) {
  RGMonsterStats m;
  m.hitDiceCode = 5;   // 3d8
  m.abilities[2] = 8;  // -1
  m.hitPointBonus = -3;
  ScriptDice(8, {1, 5, 8});
  // Con 8 gives -1 a die: rolls 1, 5 and 8 become 1 (held at the minimum), 4 and 7; the stored -3
  // is all Constitution, so nothing more is added.
  EXPECT_EQ(m.RollHitPoints(), 1 + 4 + 7);

  // 4d8, Con 15 (+2) and Toughness: 4d8+11.
  m.hitDiceCode = 6;
  m.abilities[2] = 15;
  m.hitPointBonus = 11;
  ScriptDice(8, {1, 2, 3, 4});
  // Con 15 gives +2 on each of the rolls 1 to 4; of the stored 11, 4 x 2 = 8 is Constitution and
  // the remaining 3 is added once.
  EXPECT_EQ(m.RollHitPoints(), 3 + 4 + 5 + 6 + 3);

  // A Large construct, 11d10+30, rolling eleven 1s.
  m.hitDiceCode = 13;
  m.hitDieSize = 10;
  m.abilities[2] = -1;
  m.hitPointBonus = 30;
  ScriptDice(10, std::vector<int>(11, 1));
  // With no Constitution each die keeps its 1, and the whole 30 is added.
  EXPECT_EQ(m.RollHitPoints(), 11 + 30);

  m.hitDieSize = 8;
  m.abilities[2] = 10;
  m.hitPointBonus = 0;
  m.hitDiceCode = 0;
  // Code 0 is no dice, so nothing is rolled and with a zero bonus the result is 0.
  EXPECT_EQ(m.RollHitPoints(), 0);

  // A damaged dice code rolls no more than the largest valid one.
  m.hitDiceCode = INT_MAX;
  m.hitDieSize = 1;
  m.hitPointBonus = 20;
  // A d1 makes every die exactly 1, so the total is the capped count of dice plus the bonus of 20,
  // Con 10 adding nothing; HitDiceCount below is not capped.
  EXPECT_EQ(m.RollHitPoints(), RGMonsterStats::kMaxHitDiceCode - 2 + 20);
  EXPECT_EQ(m.HitDiceCount(), INT_MAX - 2);
}

// A creature of a quarter or a half of a hit die has that fraction of one
// die's roll, rounded down as d20 fractions are, and at least 1: a toad's
// 1/4 d8 gives 1 or 2 hit points, never 3; a cat's 1/2 d8 1 to 4.
TEST_F(MonsterStatsTest, AFractionOfAHitDieRollsThatFractionOfTheDie) {
  struct Case {
    int code, die, roll, hitPoints;
  };
  // Each case gives code (1 a quarter, 2 a half), die, scripted roll and expected hit points. A
  // quarter d8 rolling 8 gives 8 / 4 = 2 and rolling 7 gives 1; a half d8 rolling 1 gives 0,
  // raised to the minimum of 1.
  const Case cases[] = {
      {1, 8, 1, 1}, {1, 8, 3, 1}, {1, 8, 4, 1}, {1, 8, 7, 1}, {1, 8, 8, 2},  // 1/4 d8
      {1, 6, 6, 1}, {1, 12, 12, 3},                                          // 1/4 d6, 1/4 d12
      {2, 8, 1, 1}, {2, 8, 3, 1}, {2, 8, 7, 3}, {2, 8, 8, 4},                // 1/2 d8
      {2, 4, 4, 2}, {2, 10, 9, 4},                                           // 1/2 d4, 1/2 d10
  };
  for (const Case& c : cases) {
    RGMonsterStats m;
    m.hitDiceCode = c.code;
    m.hitDieSize = c.die;
    // Con 10 adds nothing, so only the fraction of the roll shows.
    m.abilities[2] = 10;
    ScriptDice(c.die, {c.roll});
    EXPECT_EQ(m.RollHitPoints(), c.hitPoints) << HitDiceCountText(c.code) << " d" << c.die << " rolling " << c.roll;
  }
}

TEST_F(MonsterStatsTest, AttacksArmorAndInitiative) {
  RGMonsterStats m;
  m.abilities[0] = 16;
  m.abilities[1] = 14;
  m.size = 3;  // Small: +1
  m.naturalArmor = 2;
  m.miscArmor = 1;
  m.equipmentArmor = 4;
  m.improvedInitiative = 1;
  m.creatureType = 1;  // Animal: three quarters
  m.hitDiceCode = 6;   // 4 HD
  // Natural 2, misc 1, equipment 4, Small +1, Dex 14 +2 and the base 10 make 20.
  EXPECT_EQ(m.ArmorClass(), 2 + 1 + 4 + 1 + 2 + 10);
  // Dex +2 plus 4 for improvedInitiative.
  EXPECT_EQ(m.InitiativeBonus(), 6);
  EXPECT_EQ(m.BaseAttackBonus(), 3);
  EXPECT_EQ(m.MeleeAttackBonus(), 3 + 1 + 3);
  EXPECT_EQ(m.RangedAttackBonus(), 3 + 1 + 2);
  m.size = 42;  // out of the table: no size modifier
  // Size 42 is past the table, so the Small +1 drops out: 20 - 1 = 19.
  EXPECT_EQ(m.ArmorClass(), 19);
}

TEST_F(MonsterStatsTest, BaseAttackByProgression) {
  struct Case {
    int type;
    int bab[4];  // at 1 to 4 hit dice
  };
  // Types with no row, -1 and 99, fall back to the half progression.
  const Case cases[] = {
      {6, {0, 0, 1, 1}},   // Fey: half, rounded as (HD - 0.5) / 2
      {-1, {0, 0, 1, 1}},  // no type: the same
      {99, {0, 0, 1, 1}},  // no such row: the same
      {0, {0, 1, 2, 3}},   // three quarters
      {4, {1, 2, 3, 4}},   // Dragon: full
  };
  for (const auto& c : cases) {
    RGMonsterStats m;
    m.creatureType = c.type;
    for (int hd = 1; hd <= 4; ++hd) {
      // Dice code hd + 2 gives hd whole dice, since code 3 is one die.
      m.hitDiceCode = hd + 2;
      EXPECT_EQ(m.BaseAttackBonus(), c.bab[hd - 1]) << "type " << c.type << " HD " << hd;
    }
  }
}

TEST_F(MonsterStatsTest, SavesFromTypeAndAbilities) {
  RGMonsterStats m;
  m.creatureType = 6;  // Fey: Reflex and Will
  m.hitDiceCode = 8;   // 6 HD
  m.abilities = {10, 14, -1, 10, 8, 10};
  m.goodSaves = 4;
  m.ApplyTypeSaves();
  EXPECT_EQ(m.goodSaves, 6u);
  EXPECT_EQ(m.fortSave, 2);  // poor, no Constitution
  // At 6 HD a good save is 2 + 6 / 2 = 5 and a poor one 6 / 3 = 2; Reflex adds Dex 14's +2 and
  // Will the fifth score's 8, a -1.
  EXPECT_EQ(m.reflexSave, 5 + 2);
  EXPECT_EQ(m.willSave, 5 - 1);

  m.creatureType = 7;  // Giant: Fortitude only; Will stays good
  m.ApplyTypeSaves();
  // The Giant row adds its good save to the bits already set instead of replacing them, giving 7.
  EXPECT_EQ(m.goodSaves, 7u);

  m.creatureType = -1;
  m.goodSaves = 0;
  m.ApplyTypeSaves();
  // Type -1 adds no good saves, so with the bits cleared Reflex falls to the poor 2 plus Dex +2.
  EXPECT_EQ(m.goodSaves, 0u);
  EXPECT_EQ(m.reflexSave, 2 + 2);
}

TEST_F(MonsterStatsTest, TypeHitDie) {
  RGMonsterStats m;
  m.creatureType = 4;
  m.ApplyTypeHitDie();
  // The dragon row sets a d12.
  EXPECT_EQ(m.hitDieSize, 12);
  m.creatureType = 18;
  m.hitDieSize = 6;
  m.ApplyTypeHitDie();
  // Type 18 leaves the die as it was, as does -1 below.
  EXPECT_EQ(m.hitDieSize, 6);
  m.creatureType = -1;
  m.ApplyTypeHitDie();
  EXPECT_EQ(m.hitDieSize, 6);
}

TEST_F(MonsterStatsTest, TextsAndParsing) {
  const std::pair<int, const char*> hdTexts[] = {{-1, "+1 Die Type"}, {0, "None"}, {1, "1/4"}, {2, "1/2"}, {3, "1"},
                                                 {14, "12"},          {-7, "None"}};
  // Code n from 3 up shows n - 2, so 14 is "12"; -1 is the die-type step, and other negatives show
  // "None".
  for (const auto& [code, text] : hdTexts) EXPECT_EQ(HitDiceCountText(code), text) << code;

  const std::pair<const char*, int> hdParse[] = {{"12", 14},  {"+1 Die Type", -1}, {"", -1},
                                                 {"none", 0}, {"1/4", 1},          {"1/2", 2},
                                                 {"3d8", 5},  {"many", -1},        {"99999999999", INT_MAX}};
  // Parsing reads the leading count and adds 2 ("3d8" gives 5), maps empty or unreadable text to
  // -1, and saturates an overlong number at INT_MAX instead of wrapping.
  for (const auto& [text, code] : hdParse) EXPECT_EQ(ParseHitDiceCount(text), code) << text;

  const std::pair<int, const char*> crTexts[] = {{-1, "--"}, {0, "1/10"}, {5, "1/2"}, {6, "1"}, {25, "20"}};
  // Index 0 is "1/10", 5 is "1/2", and from 6 up the text is the index less 5, so 25 shows "20".
  for (const auto& [index, text] : crTexts) EXPECT_EQ(ChallengeRatingText(index), text) << index;

  const std::pair<const char*, int> crParse[] = {{"1/3", 4}, {"3", 8},  {"1/10", 0},
                                                 {"", -1},   {"-", -1}, {"12 (elite)", 17}};
  // Text after the number is ignored, so "12 (elite)" gives 12 + 5 = 17; a lone "-" gives -1.
  for (const auto& [text, index] : crParse) EXPECT_EQ(ParseChallengeRating(text), index) << text;

  // For these indexes the value is the index less 5, so "1/2" comes out at 0 and "1/10" at -5.
  EXPECT_DOUBLE_EQ(ChallengeRatingValue(6), 1.0);
  EXPECT_DOUBLE_EQ(ChallengeRatingValue(5), 0.0);
  EXPECT_DOUBLE_EQ(ChallengeRatingValue(0), -5.0);
}

TEST_F(MonsterStatsTest, NameLookups) {
  const std::pair<const char*, int> sizes[] = {{"huge", 6}, {"G", 7}, {"c", 8}, {"Colossal+", 9},
                                               {"m", 4},    {"", -1}, {"x", -1}};
  // Sizes match by name regardless of case or by a single initial letter, "G" giving 7 and "c" 8;
  // "Colossal+" is its own size 9.
  for (const auto& [text, size] : sizes) EXPECT_EQ(FindSizeByName(text), size) << text;

  EXPECT_EQ(FindRoleByName("terror"), 6);
  EXPECT_EQ(FindRoleByName("Boss"), -1);
  EXPECT_EQ(FindCreatureTypeByName("undead"), 15);
  EXPECT_EQ(FindCreatureTypeByName("Robot"), -1);
  EXPECT_EQ(FindSkillPointsFormula("10-15"), 3);
  EXPECT_EQ(FindSkillPointsFormula("lots"), 11);
  EXPECT_EQ(FindFeatFormula("level x 2"), 2);
  EXPECT_EQ(FindFeatFormula(""), 4);
  EXPECT_EQ(FindBaseAttackProgression("Total HD (As fighter)"), 1);
  EXPECT_EQ(FindBaseAttackProgression("Total HD"), -1);

  const std::pair<int, int> dice[] = {{6, 0}, {8, 1}, {10, 2}, {12, 3}, {4, 0}};
  // A d4 shares index 0 with the d6.
  for (const auto& [sides, index] : dice) EXPECT_EQ(HitDieSizeIndex(sides), index) << sides;

  // The hit die steps through d4, d6, d8, d10 and d12 only; a die that is none
  // of them lands on the nearest real die the step goes to, or the nearest at all.
  struct DieStep {
    int sides, steps, expected;
  };
  const DieStep dieSteps[] = {
      {4, 1, 6},   {8, 1, 10},  {10, 1, 12},  {12, 1, 0},  {8, -1, 6},   {6, -1, 4},  {4, -1, 0}, {6, 2, 10},
      {12, -4, 4}, {8, 3, 0},   {13, 1, 12},  {13, -1, 12}, {250, -1, 12}, {13, 2, 0}, {7, 1, 8},  {7, -1, 6},
      {9, 1, 10},  {1, -1, 4},  {1, 1, 4},    {0, 1, 4},   {-5, -1, 4},  {2, 2, 6},   {8, 0, 8},
  };
  for (const DieStep& d : dieSteps)
    EXPECT_EQ(HitDieSteppedBy(d.sides, d.steps), d.expected) << "d" << d.sides << " by " << d.steps;

  const std::pair<int, int> adjustments[] = {{11, 0}, {12, 2}, {13, 2}, {9, -2}, {8, -2}, {10, 0}, {-1, -12}};
  // For scores 8 to 13 the adjustment is twice the modifier: 12 and 13 give +1, doubled to 2; 8
  // and 9 give -1, doubled to -2.
  for (const auto& [score, adjustment] : adjustments) EXPECT_EQ(AbilityAdjustment(score), adjustment) << score;
}

TEST_F(MonsterStatsTest, SkillPointsAndFeatsByTypeFormula) {
  auto& types = gConfigData->CreatureTypes;
  // The table is replaced by twelve rows whose skill and feat formulas equal their index, so
  // formula number and row coincide.
  types.Rows.clear();
  for (int formula = 0; formula <= 11; ++formula) {
    RGCreatureType row;
    row.name = "F" + std::to_string(formula);
    row.skillFormula = formula;
    row.featFormula = formula;
    types.Rows.push_back(row);
  }
  // Intelligence 14 (modifier +2), 4 hit dice.
  const int expected[] = {0, 28, 42, -1, 8, 32, 40, 28, 42, 56, 70, 0};
  for (int formula = 0; formula <= 11; ++formula) {
    if (formula == 3) continue;
    EXPECT_EQ(CreatureTypeSkillPoints(formula, 14, 4), expected[formula]) << formula;
  }
  ScriptDice(6, {4});
  // Formula 3 rolls a d6; with the scripted 4 the points come to 13.
  EXPECT_EQ(CreatureTypeSkillPoints(3, 14, 4), 13);
  // Low Intelligence: at least one point per die plus three.
  EXPECT_EQ(CreatureTypeSkillPoints(7, 1, 4), 7);
  // A score of -1 gives 0, as do formulas -1 and 40, which lie outside the twelve rows.
  EXPECT_EQ(CreatureTypeSkillPoints(7, -1, 4), 0);
  EXPECT_EQ(CreatureTypeSkillPoints(-1, 14, 4), 0);
  EXPECT_EQ(CreatureTypeSkillPoints(40, 14, 4), 0);

  const int feats[] = {0, 3, 6, 4, 0};
  for (int formula = 0; formula <= 4; ++formula)
    EXPECT_EQ(CreatureTypeFeatCount(formula, 4), feats[formula]) << formula;
  EXPECT_EQ(CreatureTypeFeatCount(-1, 4), 0);
  EXPECT_EQ(CreatureTypeFeatCount(12, 4), 0);
  // Huge inputs saturate at INT_MAX instead of overflowing.
  EXPECT_EQ(CreatureTypeSkillPoints(6, INT_MAX, INT_MAX), INT_MAX);
}

TEST_F(MonsterStatsTest, BuiltInTypeDefaults) {
  EXPECT_EQ(DefaultTypeSkillFormula(12), 6);
  EXPECT_EQ(DefaultTypeFeatFormula(7), 3);
  EXPECT_EQ(DefaultTypeGoodSaves(17), 2u);
  EXPECT_EQ(DefaultTypeGoodSaves(8), 2u) << "a humanoid's good Reflex save";
  // Type 18 and -1 give formula 0.
  EXPECT_EQ(DefaultTypeSkillFormula(18), 0);
  EXPECT_EQ(DefaultTypeFeatFormula(-1), 0);
}
