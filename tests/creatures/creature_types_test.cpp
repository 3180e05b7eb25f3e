/*
 * Tests the creature type table: the eighteen rows AddDefaults fills, lookup by name, and the
 * tagged text block that WriteText writes and ReadText reads back. It also covers how reading
 * stops on damaged input, the parsers for edited hit-die and save cells, and the per-type facts
 * from FactsOfType. ReadText expects the caller to have already read the opening "<creature
 * types>" line, and it leaves the reader just after the closing tag.
 */
#include "creatures/creature_types.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/vellumar_test.h"

class CreatureTypesTest : public VellumarTest {};

TEST_F(CreatureTypesTest, TheEighteenBuiltInRows) {
  struct Row {
    const char* name;
    int baseAttack, hitDie, fort, ref, will, skill, feat;
  };
  const Row expected[] = {
      {"Aberration", 0, 8, 0, 0, 1, 1, 2},
      {"Animal", 0, 8, 1, 1, 0, 3, 0},
      {"Beast", 0, 10, 1, 1, 0, 1, 1},
      {"Construct", 0, 10, 0, 0, 0, 0, 0},
      {"Dragon", 1, 12, 1, 1, 1, 5, 0},
      {"Elemental", 0, 8, 0, 0, 0, 1, 2},
      {"Fey", 2, 6, 0, 1, 1, 2, 2},
      {"Giant", 0, 8, 1, 0, 0, 4, 3},
      {"Humanoid", 0, 8, 0, 1, 0, 4, 1},  // the SRD's humanoid: good Reflex saves
      {"Magical Beast", 1, 10, 1, 1, 0, 1, 1},
      {"Monstrous Humanoid", 1, 8, 0, 1, 1, 1, 2},
      {"Ooze", 0, 10, 0, 0, 0, 0, 0},
      {"Outsider", 1, 8, 1, 1, 1, 6, 0},
      {"Plant", 0, 8, 1, 0, 0, 0, 0},
      {"Shapechanger", 0, 8, 1, 1, 1, 1, 2},
      {"Undead", 2, 12, 0, 0, 1, 2, 2},
      {"Vermin", 0, 8, 1, 0, 0, 3, 0},
      {"None", 0, 8, 0, 1, 0, 0, 0},
  };
  RGCreatureTypes types;
  types.AddDefaults();
  // Row positions matter: FindByName returns these indexes, and At returns nullptr on both sides
  // of the range.
  ASSERT_EQ(types.Count(), 18);
  for (int i = 0; i < 18; ++i) {
    const Row& e = expected[i];
    // The ninth field, which the text block also writes, is zero in every default row.
    RGCreatureType want{e.name, e.baseAttack, e.hitDie, e.fort, e.ref, e.will, e.skill, e.feat, 0};
    EXPECT_EQ(types.Rows[i], want) << e.name;
  }
  EXPECT_EQ(types.At(18), nullptr);
  EXPECT_EQ(types.At(-1), nullptr);
}

TEST_F(CreatureTypesTest, FindByNameIgnoresCase) {
  RGCreatureTypes types;
  types.AddDefaults();
  // A name matches only as a whole, in any case: "magical beast" finds row 9, but the prefix
  // "Magical" finds nothing.
  EXPECT_EQ(types.FindByName("magical beast"), 9);
  EXPECT_EQ(types.FindByName("NONE"), 17);
  EXPECT_EQ(types.FindByName(""), -1);
  EXPECT_EQ(types.FindByName("Magical"), -1);
}

TEST_F(CreatureTypesTest, BlockWritesAndReadsBackEveryNumber) {
  RGCreatureTypes types;
  // Negative and large values show that the text round trip keeps each number exactly as stored.
  // Each number line ends with a space after the last value.
  types.Rows.push_back({"Spirit", 2, 6, 1, 0, 1, 9, 3, 77});
  types.Rows.push_back({"Golem", -1, 0, 0, 0, 0, 11, 4, -5});
  std::ostringstream out;
  types.WriteText(out);
  EXPECT_EQ(out.str(),
            "<creature types>\n<creature type>\nSpirit\n2 6 1 0 1 9 3 77 \n<\\creature type>\n"
            "<creature type>\nGolem\n-1 0 0 0 0 11 4 -5 \n<\\creature type>\n<\\creature types>\n");

  // The trailing "<next>" line checks that ReadText stops right after "<\creature types>" and does
  // not read past it.
  platform::TaggedReader in(out.str() + "<next>\n");
  ASSERT_EQ(in.ReadLine(), "<creature types>");
  RGCreatureTypes back;
  back.ReadText(in);
  EXPECT_EQ(back, types);
  EXPECT_EQ(in.ReadLine(), "<next>");
}

TEST_F(CreatureTypesTest, ReadingKeepsTheFirstRowOfAName) {
  platform::TaggedReader in(
      "<creature type>\nDragon\n1 12 1 1 1 5 0 0\n<\\creature type>\n"
      "junk line\n"
      "<creature type>\nDRAGON\n0 4 0 0 0 0 0 0\n<\\creature type>\n"
      "<CREATURE TYPE>\nWyrm\n1 12 1 1 1 5 0 0\n<\\creature type>\n"
      "<\\CREATURE TYPES>\n<creature type>\nAfter\n0 8 0 0 0 0 0 0\n<\\creature type>\n");
  RGCreatureTypes types;
  types.ReadText(in);
  // "DRAGON" is dropped as a repeat of "Dragon", the junk line is skipped, and a tag in any case
  // still opens a block. "<\CREATURE TYPES>" ends reading, so "After" is never added.
  ASSERT_EQ(types.Count(), 2);
  EXPECT_EQ(types.Rows[0].name, "Dragon");
  EXPECT_EQ(types.Rows[0].hitDie, 12);
  EXPECT_EQ(types.Rows[1].name, "Wyrm");
}

TEST_F(CreatureTypesTest, DamagedBlocksEndEarly) {
  {
    platform::TaggedReader in("<creature type>\nA\n0 8 0 0 0 0 0 0\n<\\creature type>\n\n<creature type>\nB\n");
    RGCreatureTypes types;
    types.ReadText(in);  // an empty line ends the block
    EXPECT_EQ(types.Count(), 1);
  }
  {
    // A row is added only once all eight of its numbers have been read, so a row cut short leaves
    // the table empty.
    platform::TaggedReader in("<creature type>\nA\n0 8 0 0\n");
    RGCreatureTypes types;
    types.ReadText(in);  // the row is cut short by the end of the data
    EXPECT_EQ(types.Count(), 0);
  }
  {
    // The bad number ends reading before A is stored, so neither A nor B is kept.
    platform::TaggedReader in("<creature type>\nA\n0 8 x 0 0 0 0 0\n<\\creature type>\n<creature type>\nB\n");
    RGCreatureTypes types;
    types.ReadText(in);  // a damaged number ends the block
    EXPECT_EQ(types.Count(), 0);
  }
  {
    // A name of 300 characters keeps only its first 127.
    std::string longName(300, 'n');
    platform::TaggedReader in("<creature type>\n" + longName + "\n0 8 0 0 0 0 0 0\n<\\creature type>\n");
    RGCreatureTypes types;
    types.ReadText(in);
    ASSERT_EQ(types.Count(), 1);
    EXPECT_EQ(types.Rows[0].name, std::string(127, 'n'));
  }
}

TEST_F(CreatureTypesTest, EditedCellTexts) {
  const std::pair<const char*, int> dice[] = {{"d10", 10}, {"d1", 12}, {"d12", 12}, {"d1x", 12}, {"d4", 0},
                                              {"d6", 6},   {"d8", 8},  {"", 8},     {"d", 0},    {"x8", 8}};
  // Text without a leading "d", including empty text, gives 8. "d10" gives 10, while "d1", "d12"
  // and "d1x" give 12. "d" and "d4" give 0.
  for (const auto& [text, die] : dice) EXPECT_EQ(HitDieFromText(text), die) << text;
  // Only the exact text "Good" counts as a good save, unlike FindByName, which ignores case.
  EXPECT_EQ(GoodSaveFromText("Good"), 1);
  EXPECT_EQ(GoodSaveFromText("good"), 0);
  EXPECT_EQ(GoodSaveFromText("Bad"), 0);
  EXPECT_EQ(GoodSaveFromText(""), 0);
}

// The improving-monsters table's CR increase by original type (+1 per 2 HD for
// dragons and outsiders, per 3 HD for animals, magical beasts and monstrous
// humanoids, per 4 HD for the rest) and the long-bodied types of the size table,
// held beside the built-in rows; a type the configuration added takes the defaults.
TEST_F(CreatureTypesTest, EachTypeKnowsItsChallengeRatingStepAndBody) {
  struct Case {
    const char* type;
    int hitDicePerStep;
    bool longBodied;
  };
  const Case cases[] = {
      {"Aberration", 4, false}, {"Animal", 3, true},       {"Beast", 3, true},    {"Construct", 4, false},
      {"Dragon", 2, true},      {"Elemental", 4, false},   {"Fey", 4, false},     {"Giant", 4, false},
      {"Humanoid", 4, false},   {"magical beast", 3, true}, {"Monstrous Humanoid", 3, false},
      {"Ooze", 4, true},        {"Outsider", 2, false},    {"Plant", 4, false},   {"Undead", 4, false},
      {"Vermin", 4, true},      {"Sky Whale", 4, false},
  };
  // The lowercase "magical beast" still finds its row. "Sky Whale" is not a built-in type, so it
  // gets the defaults: one step per 4 HD and not long-bodied.
  for (const Case& c : cases) {
    const CreatureTypeFacts facts = FactsOfType(c.type);
    EXPECT_EQ(facts.hitDicePerChallengeRating, c.hitDicePerStep) << c.type;
    EXPECT_EQ(facts.longBodied, c.longBodied) << c.type;
  }
}
