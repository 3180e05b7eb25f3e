/*
 * Tests list generators and their collection. It covers the tagged text block a generator writes
 * and reads back, the repair of out-of-range row numbers, damaged blocks, name lookup and
 * de-duplication, copies, and the configuration's category list and duplication. Reading always
 * follows one pattern: the caller consumes the opening <list gen> line, then ReadText or ReadOne
 * reads up to and including the closing tag.
 */
#include "chargen/list_generators.h"

#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

namespace {

class ListGeneratorTest : public VellumarTest {
 protected:
  // Write and Read form a pair: Read checks and consumes the opening tag that ReadText does not
  // expect.
  static std::string Write(const RGListGen& gen) {
    std::ostringstream out;
    gen.WriteText(out);
    return out.str();
  }

  static RGListGen Read(const std::string& text) {
    platform::TaggedReader in(text);
    EXPECT_EQ(in.ReadLine(), "<list gen>");
    RGListGen gen;
    gen.ReadText(in);
    return gen;
  }

  static RGListGen Named(std::string name, std::string category = "None") {
    RGListGen gen;
    gen.name = std::move(name);
    gen.category = std::move(category);
    return gen;
  }
};

TEST_F(ListGeneratorTest, BlockHasItsLinesInOrder) {
  RGListGen gen = Named("Town Watch", "Town");
  gen.rows.emplace_back();
  // A default row writes class Commoner, race Human, profession Professional Commoner, chance 100,
  // sex 50 and level 1. The number line holds dice count, dice sides and bonus, here 0 0 1.
  EXPECT_EQ(Write(gen),
            "<list gen>\n<name>\nTown Watch\n<category>\nTown\n"
            "<list gen item>\n<class>\nCommoner\n<race>\nHuman\n<profession>\nProfessional Commoner\n"
            "<chance>\n100\n<sex>\n50\n<level>\n1\n<number>\n0 0 1\n<\\list gen item>\n"
            "<\\list gen>\n");
}

TEST_F(ListGeneratorTest, BlockRoundTrips) {
  RGListGen gen = Named("Bandits", "Wilderness");
  RGListGenItem leader;
  leader.className = "Fighter";
  leader.race = "Random";
  leader.profession = "Mercenary";
  leader.sex = 80;
  leader.level = 5;
  leader.chance = 60;
  leader.diceCount = 1;
  leader.diceSides = 2;
  leader.bonus = -1;
  gen.rows = {leader, RGListGenItem{}};
  const std::string text = Write(gen);
  RGListGen back = Read(text);
  // Comparing both the objects and the rewritten text shows that nothing is lost or reordered on
  // the way through.
  EXPECT_EQ(back, gen);
  EXPECT_EQ(Write(back), text);
}

TEST_F(ListGeneratorTest, CategoryNoneIsNotWritten) {
  const std::string text = Write(Named("Plain"));
  // None is the default category. It is left out on writing, and a block with no category line, or
  // an empty one, reads back as None.
  EXPECT_EQ(text.find("<category>"), std::string::npos);
  EXPECT_EQ(Read(text).category, "None");
  EXPECT_EQ(Read("<list gen>\n<name>\nX\n<category>\n\n<\\list gen>\n").category, "None");
}

TEST_F(ListGeneratorTest, RowNumbersOutOfRangeAreRepaired) {
  struct Case {
    const char* tag;
    const char* value;
    int RGListGenItem::*field;
    int expected;
  };
  // Traced repairs: sex or chance outside 0 to 100 becomes 50, and a level outside 1 to 20 becomes
  // 1. A dice count of 1000000 becomes 50 and -4 becomes 0, 1000 sides become 100, and a bonus of
  // 5000 becomes 100 while INT_MIN becomes -100. A level of 7 is still found after a blank line
  // and before trailing words.
  const std::vector<Case> cases = {
      {"<sex>", "150", &RGListGenItem::sex, 50},
      {"<sex>", "-1", &RGListGenItem::sex, 50},
      {"<sex>", "100", &RGListGenItem::sex, 100},
      {"<sex>", "0", &RGListGenItem::sex, 0},
      {"<chance>", "101", &RGListGenItem::chance, 50},
      {"<chance>", "0", &RGListGenItem::chance, 0},
      {"<level>", "25", &RGListGenItem::level, 1},
      {"<level>", "0", &RGListGenItem::level, 1},
      {"<level>", "20", &RGListGenItem::level, 20},
      {"<level>", "\n  7 trailing", &RGListGenItem::level, 7},
      {"<number>", "1000000 100 0", &RGListGenItem::diceCount, 50},
      {"<number>", "3 1000 0", &RGListGenItem::diceSides, 100},
      {"<number>", "-4 6 0", &RGListGenItem::diceCount, 0},
      {"<number>", "1 2 5000", &RGListGenItem::bonus, 100},
      {"<number>", "1 2 -1", &RGListGenItem::bonus, -1},
      {"<number>", "1 2 -2147483648", &RGListGenItem::bonus, -100},
  };
  for (const Case& c : cases) {
    // Each case wraps a single tag and its value in a generator with one row.
    RGListGen gen = Read(std::string("<list gen>\n<name>\nG\n<list gen item>\n") + c.tag + "\n" + c.value +
                         "\n<\\list gen item>\n<\\list gen>\n");
    ASSERT_EQ(gen.rows.size(), 1u) << c.tag << " " << c.value;
    EXPECT_EQ(gen.rows[0].*c.field, c.expected) << c.tag << " " << c.value;
  }
}

TEST_F(ListGeneratorTest, DamagedBlocksEndWithoutHarm) {
  // Each text is cut short or malformed: missing end tags, a non-number, a stray blank line, an
  // unknown line. Reading must return and keep at most one row.
  for (const char* text : {"<list gen>\n", "<list gen>\n<name>\n", "<list gen>\n<list gen item>\n<sex>\nabc\n",
                           "<list gen>\n<name>\nA\n\n<list gen item>\n<\\list gen>\n",
                           "<list gen>\nunknown\n<list gen item>\n<number>\n1\n"}) {
    RGListGen gen = Read(text);
    EXPECT_LE(gen.rows.size(), 1u) << text;
  }
}

TEST_F(ListGeneratorTest, CollectionDropsNamelessAndDuplicateGenerators) {
  RGListGenCollection collection;
  for (const char* text :
       {"<name>\nGuards\n<\\list gen>\n", "<name>\nguards\n<\\list gen>\n", "<name>\n\n<\\list gen>\n",
        "<category>\nTown\n<\\list gen>\n", "<name>\nThieves\n<\\list gen>\n"}) {
    platform::TaggedReader in(text);
    // The lowercase duplicate of Guards and the block with an empty name are dropped. A block with
    // no name line is kept under the default name.
    collection.ReadOne(in);
  }
  ASSERT_EQ(collection.Count(), 3);
  EXPECT_EQ(collection.Items[0].name, "Guards");
  EXPECT_EQ(collection.Items[1].name, "New List Generator");  // a block without a name line keeps the default
  EXPECT_EQ(collection.Items[2].name, "Thieves");

  std::ostringstream out;
  collection.WriteText(out);
  // The collection writes each generator with its own opening tag, so the output starts with the
  // Guards block.
  EXPECT_EQ(out.str().rfind("<list gen>\n<name>\nGuards\n", 0), 0u);

  // Once Guards has an empty name, an empty search finds nothing and the old name no longer
  // matches. Thieves keeps index 2.
  collection.Items[0].name.clear();
  EXPECT_EQ(collection.FindByName("Thieves"), 2);
  EXPECT_EQ(collection.FindByName(""), -1);
  EXPECT_EQ(collection.FindByName("Guards"), -1);
}

TEST_F(ListGeneratorTest, CopiesKeepEverythingAndNormaliseAnEmptyCategory) {
  // Copy construction turns an empty category into None and keeps categoryIndex. Assignment from a
  // generator with a real category keeps that category.
  RGListGen gen = Named("Watch", "");
  gen.categoryIndex = 3;
  gen.rows.emplace_back();
  RGListGen copy(gen);
  EXPECT_EQ(copy.category, "None");
  EXPECT_EQ(copy.categoryIndex, 3);
  EXPECT_EQ(copy.name, "Watch");
  EXPECT_EQ(copy.rows, gen.rows);
  RGListGen assigned;
  assigned = Named("Other", "Town");
  EXPECT_EQ(assigned.category, "Town");
}

TEST_F(ListGeneratorTest, ConfigurationDuplicatesAndRebuildsCategories) {
  gConfigData->ListGens.Add(Named("A", "Town"));
  gConfigData->ListGens.Add(Named("B", "None"));
  gConfigData->ListGens.Add(Named("C", "Dungeon"));
  gConfigData->ListGens.Add(Named("D", "town"));
  gConfigData->ListGenCategories = {"Stale"};

  // With false, categories found are appended after the stale entry. With true, the list is
  // rebuilt from scratch. Categories match regardless of case, so D's town shares Town's index 0,
  // and None gets -1.
  gConfigData->RebuildListGenCategories(false);
  EXPECT_EQ(gConfigData->ListGenCategories, (RGStrings{"Stale", "Town", "Dungeon"}));
  gConfigData->RebuildListGenCategories(true);
  EXPECT_EQ(gConfigData->ListGenCategories, (RGStrings{"Town", "Dungeon"}));
  EXPECT_EQ(gConfigData->ListGens.Items[0].categoryIndex, 0);
  EXPECT_EQ(gConfigData->ListGens.Items[1].categoryIndex, -1);
  EXPECT_EQ(gConfigData->ListGens.Items[3].categoryIndex, 0);

  // An empty category keeps the source's category. A named one moves the copy and sets its index
  // from the category list. After the two copies there are six generators, so 6 and -1 both return
  // null.
  RGListGen* same = gConfigData->DuplicateListGen(2, "");
  ASSERT_TRUE(same);
  EXPECT_EQ(same->name, "C");
  EXPECT_EQ(same->category, "Dungeon");
  RGListGen* moved = gConfigData->DuplicateListGen(0, "Dungeon");
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->category, "Dungeon");
  EXPECT_EQ(moved->categoryIndex, 1);
  EXPECT_EQ(gConfigData->ListGens.Count(), 6);
  EXPECT_EQ(gConfigData->DuplicateListGen(6, ""), nullptr);
  EXPECT_EQ(gConfigData->DuplicateListGen(-1, ""), nullptr);

  gConfigData->ClearAll();
  EXPECT_TRUE(gConfigData->ListGens.Empty());
  EXPECT_EQ(gConfigData->ListGenCategories.Count(), 2);  // the category lists are kept
}

}  // namespace
