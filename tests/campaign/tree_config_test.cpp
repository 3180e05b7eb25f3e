/*
 * Checks the shape of the trees built for different modes over a fixed configuration by comparing
 * RGCampaignTree outlines, and checks the fills that add, find or refuse items. Each outline line
 * gives an item's label, indented two spaces per depth, its node kind, a pair of numbers, and its
 * index into its configuration list, with -1 for grouping items. Tests either build all roots for
 * a mode, or insert one branch root by hand and call its fill method directly. The tests that
 * expect a selection set SetUpDone first; the first full build selects nothing.
 */
#include <gtest/gtest.h>

#include "tests/campaign/tree_fixture.h"

namespace {

using ConfigTreeTest = TreeTest;

// Indices follow the configuration lists, not the item order. Alertness has index 3 because the
// feat at index 2, Oddity, has category None and gets no item. Alertness's lowercase "general"
// still lands under General.
const char* const kCharacterOutline =
    "Languages | NK_STRING_LIST | 24/24 | -1\n"
    "Languages - Exclusive | NK_LANGUAGE_PICK | 24/24 | -1\n"
    "Damage Categories | NK_STRING_LIST | 24/24 | -1\n"
    "Custom Points | NK_CUSTOM_POINTS | 24/24 | -1\n"
    "Custom Point Methods | NK_POINT_METHODS | 24/24 | -1\n"
    "Skills | NK_SKILLS | 13/14 | -1\n"
    "  Climb | NK_SKILL | 13/14 | 0\n"
    "    Skill Notes | NK_NOTE_GROUP | 25/25 | -1\n"
    "    Prerequisites | NK_REQUIREMENTS | 21/21 | -1\n"
    "    Synergies | NK_SYNERGIES | 13/14 | -1\n"
    "  Arcana (Knowledge) | NK_SKILL | 13/14 | 1\n"
    "    Skill Notes | NK_NOTE_GROUP | 25/25 | -1\n"
    "    Prerequisites | NK_REQUIREMENTS | 21/21 | -1\n"
    "    Synergies | NK_SYNERGIES | 13/14 | -1\n"
    "Feats | NK_FEATS | 16/16 | -1\n"
    "  General | NK_NONE | 13/14 | -1\n"
    "    Power Attack | NK_FEAT | 13/14 | 0\n"
    "      Affects | NK_AFFECTS | 21/21 | -1\n"
    "      Affects with Choices | NK_AFFECTS | 21/21 | -1\n"
    "      Prerequisites | NK_REQUIREMENTS | 21/21 | -1\n"
    "      Feat Notes | NK_NOTE_GROUP | 25/25 | -1\n"
    "    Alertness | NK_FEAT | 13/14 | 3\n"
    "      Affects | NK_AFFECTS | 21/21 | -1\n"
    "      Affects with Choices | NK_AFFECTS | 21/21 | -1\n"
    "      Prerequisites | NK_REQUIREMENTS | 21/21 | -1\n"
    "      Feat Notes | NK_NOTE_GROUP | 25/25 | -1\n"
    "  Metamagic | NK_NONE | 13/14 | -1\n"
    "    Empower Spell | NK_FEAT | 13/14 | 1\n"
    "      Affects | NK_AFFECTS | 21/21 | -1\n"
    "      Affects with Choices | NK_AFFECTS | 21/21 | -1\n"
    "      Prerequisites | NK_REQUIREMENTS | 21/21 | -1\n"
    "      Feat Notes | NK_NOTE_GROUP | 25/25 | -1\n"
    "List Generation | NK_LIST_GENERATION | 12/12 | -1\n"
    "  Town | NK_NONE | 12/12 | -1\n"
    "    Guards | NK_LIST_GENERATOR | 12/12 | 0\n"
    "Gear | NK_GEAR | 21/21 | -1\n"
    "  Weapons | NK_NONE | 21/21 | -1\n"
    "    Longsword | NK_OBJECT | 21/21 | 0\n"
    "      Affects | NK_AFFECTS | 21/21 | -1\n"
    "      Object Notes | NK_NOTE_GROUP | 25/25 | -1\n"
    "      Proficiencies | NK_STRING_LIST | 17/17 | -1\n"
    "  Misc | NK_NONE | 21/21 | -1\n"
    "    Rope | NK_OBJECT | 21/21 | 1\n"
    "      Affects | NK_AFFECTS | 21/21 | -1\n"
    "      Object Notes | NK_NOTE_GROUP | 25/25 | -1\n"
    "      Proficiencies | NK_STRING_LIST | 17/17 | -1\n"
    "General Affects | NK_AFFECTS | 9/10 | -1\n"
    "Standard Features | NK_FEATURES | 16/16 | -1\n"
    "Classes | NK_CLASSES | 15/15 | -1\n"
    "  Fighter | NK_CLASS | 22/22 | 0\n"
    "    Features | NK_FEATURES | 16/16 | 0\n"
    "    Requirements | NK_REQUIREMENTS | 21/21 | -1\n"
    "    Class Skills | NK_CLASS_SKILLS | 22/22 | 0\n"
    "    Languages | NK_LANGUAGE_PICK | 22/22 | -1\n"
    "    Feats | NK_CLASS_FEATS | 18/18 | 0\n"
    "    Bonus Feat Selection | NK_BONUS_FEAT_SELECTION | 18/18 | 0\n"
    "    Spells | NK_SPELL_LIST | 19/19 | -1\n"
    "    Spells Per Day | NK_SPELLS_PER_DAY | 19/19 | 0\n"
    "    Spells Known | NK_SPELLS_KNOWN | 19/19 | 0\n"
    "    Level Progress | NK_LEVEL_PROGRESS | 16/16 | 0\n"
    "    Weapons | NK_CLASS_WEAPONS | 17/17 | 0\n"
    "    Custom Point Methods | NK_CLASS_POINT_METHODS | 24/24 | -1\n"
    "    Class Notes | NK_NOTE_GROUP | 25/25 | -1\n"
    "Races | NK_RACES | 20/20 | -1\n"
    "  Dwarf | NK_RACE | 20/20 | 0\n"
    "    Size and Speed | NK_SIZE_AND_SPEED | 20/20 | 0\n"
    "    Features and Qualities | NK_FEATURES | 16/16 | 0\n"
    "    Affects | NK_AFFECTS | 16/16 | -1\n"
    "    Weapons | NK_RACE_WEAPONS | 16/16 | 0\n"
    "    Languages | NK_LANGUAGE_PICK | 24/24 | -1\n"
    "    Names | NK_RACE_NAMES | 20/20 | 0\n"
    "    Race Notes | NK_NOTE_GROUP | 25/25 | -1\n"
    "Professions | NK_PROFESSIONS | 13/14 | -1\n"
    "  Smith | NK_PROFESSION | 13/14 | 0\n"
    "Domains | NK_DOMAINS | 22/22 | -1\n"
    "  Fire | NK_DOMAIN | 22/22 | 0\n"
    "    Domain Notes | NK_NOTE_GROUP | 25/25 | -1\n"
    "    Affects | NK_AFFECTS | 9/10 | -1\n"
    "    Spells | NK_SPELL_LIST | 19/19 | -1\n"
    "Deities | NK_DEITIES | 22/22 | -1\n"
    "  Sunfather | NK_DEITY | 22/22 | 0\n"
    "    Deity Notes | NK_NOTE_GROUP | 25/25 | -1\n"
    "Custom Statblocks | NK_NOTE_GROUP | 25/25 | -1\n"
    "Tips, Hints and FAQs | NK_NOTE_GROUP | 25/25 | -1\n"
    "  Start Here | NK_NOTE | 26/26 | 0\n"
    "Credits | NK_NOTE_GROUP | 25/25 | -1\n";

TEST_F(ConfigTreeTest, CharacterConfigurationOutline) {
  FillCharacterConfiguration();
  // Mode 1, with no campaign.
  RGCampaignTree tree(1, config);
  tree.BuildRoots();
  EXPECT_EQ(tree.Tree.Outline(), kCharacterOutline);
  // The object without a category now says "Misc" in the configuration itself.
  EXPECT_EQ(config->Objects[1].Category, "Misc");
  // The first build selects nothing.
  EXPECT_EQ(tree.Tree.Selected(), nullptr);
}

TEST_F(ConfigTreeTest, ObjectWithoutCategoryHasNoItemWhenThereIsNoMisc) {
  FillCharacterConfiguration();
  config->ObjectCategories = {"Weapons"};
  RGCampaignTree tree(1, config);
  // A lone Gear root inserted by hand, so FillGear runs without the other branches.
  RGTreeItem* gear = tree.Tree.InsertTreeNode(nullptr, nullptr, NK_GEAR, "Gear", 21, 21, -1);
  tree.FillGear(gear);
  // Only Weapons is offered, so Rope, whose category became "Misc", gets no item at all.
  EXPECT_EQ(tree.Tree.Outline(gear),
            "Weapons | NK_NONE | 21/21 | -1\n"
            "  Longsword | NK_OBJECT | 21/21 | 0\n"
            "    Affects | NK_AFFECTS | 21/21 | -1\n"
            "    Object Notes | NK_NOTE_GROUP | 25/25 | -1\n"
            "    Proficiencies | NK_STRING_LIST | 17/17 | -1\n");
  // The category is still written into the configuration as "Misc".
  EXPECT_EQ(config->Objects[1].Category, "Misc");
}

TEST_F(ConfigTreeTest, SortedRootsAndBranches) {
  FillCharacterConfiguration();
  config->AlphabeticalSort = 1;
  // Mode 6 with sorting on: the four note-group roots come out in alphabetical order, with Start
  // Here still under Tips.
  RGCampaignTree tree(6, config);
  tree.BuildRoots();
  EXPECT_EQ(tree.Tree.Outline(),
            "Credits | NK_NOTE_GROUP | 25/25 | -1\n"
            "Game Rules | NK_NOTE_GROUP | 25/25 | -1\n"
            "Hazards and Obstacles | NK_NOTE_GROUP | 25/25 | -1\n"
            "Tips, Hints and FAQs | NK_NOTE_GROUP | 25/25 | -1\n"
            "  Start Here | NK_NOTE | 26/26 | 0\n");
}

TEST_F(ConfigTreeTest, FeatSelectionAfterSetUp) {
  FillCharacterConfiguration();
  RGCampaignTree tree(1, config);
  // A lone Feats root, filled directly below.
  RGTreeItem* feats = tree.Tree.InsertTreeNode(nullptr, nullptr, NK_FEATS, "Feats", 16, 16, -1);
  tree.SetUpDone = true;
  // The configuration's last feat (Alertness) got an item: it is selected.
  tree.FillFeats(feats);
  ASSERT_NE(tree.Tree.Selected(), nullptr);
  EXPECT_EQ(tree.Tree.Selected()->Label(), "Alertness");
  // The last feat shown nowhere: the last feat item inserted (Empower Spell).
  config->Feats[3].CategoryGroup = "None";
  // With Alertness's category set to None it gets no item, like Oddity.
  tree.FillFeats(feats);
  EXPECT_EQ(tree.Tree.Selected()->Label(), "Empower Spell");
}

TEST_F(ConfigTreeTest, AddGearNodeFindsTheCategoryByLabel) {
  FillCharacterConfiguration();
  RGCampaignTree tree(1, config);
  tree.BuildRoots();
  tree.SetUpDone = true;
  Obj_Data chain("Chain");
  chain.Category = "weapons";
  config->Objects.push_back(chain);
  // Position 8 among the mode-1 roots: Languages through Custom Point Methods take 0 to 4, then
  // come Skills, Feats, List Generation and Gear.
  RGTreeItem* gear = tree.Tree.Root()->Child(8);
  ASSERT_EQ(gear->Label(), "Gear");
  // -1 makes AddGearNode take the last object, Chain at index 2; its category "weapons" matches
  // the Weapons item despite the case.
  EXPECT_TRUE(tree.AddGearNode(gear, -1));
  RGTreeItem* added = tree.Tree.Selected();
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Label(), "Chain");
  EXPECT_EQ(added->Parent()->Label(), "Weapons");
  // The added item's sub-items come in this order, which differs from the order FillGear produces.
  EXPECT_EQ(tree.Tree.Outline(added),
            "Affects | NK_AFFECTS | 21/21 | -1\n"
            "Proficiencies | NK_STRING_LIST | 17/17 | -1\n"
            "Object Notes | NK_NOTE_GROUP | 25/25 | -1\n");
  EXPECT_EQ(added->Data()->index, 2);
  // An unknown category puts the object straight under the branch.
  Obj_Data odd("Odd Thing");
  odd.Category = "Relics";
  config->Objects.push_back(odd);
  EXPECT_TRUE(tree.AddGearNode(gear, -1));
  EXPECT_EQ(tree.Tree.Selected()->Parent(), gear);
  config->Objects.clear();
  // With no objects left there is nothing to add, and AddGearNode returns false.
  EXPECT_FALSE(tree.AddGearNode(gear, -1));
}

TEST_F(ConfigTreeTest, RefusedDeletionStopsTheBuilder) {
  FillCharacterConfiguration();
  RGCampaignTree tree(1, config);
  RGTreeItem* skills = tree.Tree.InsertTreeNode(nullptr, nullptr, NK_SKILLS, "Skills", 13, 14, -1);
  // The first fill inserts Climb and Arcana.
  tree.FillSkills(skills);
  // From here on, every removal of an existing item is refused.
  tree.Tree.refuseDelete = [](const RGTreeItem&) { return true; };
  config->Skills.emplace_back("Swim");
  // With removals refused, the refill after adding Swim returns false and inserts nothing, leaving
  // the two earlier items.
  EXPECT_FALSE(tree.FillSkills(skills));
  EXPECT_EQ(skills->ChildCount(), 2);  // nothing inserted
}

TEST_F(ConfigTreeTest, TableAndTreasureBranches) {
  RGTableGroup group;
  group.Name = "Wilds";
  RGTableClass table;
  table.Name = "Weather";
  group.Tables.push_back(table);
  config->Tables.Groups.push_back(group);
  RGChart chart;
  chart.Name = "Costs";
  config->Charts.Items.push_back(chart);
  // Mode 3 shows the game tables and charts: each table gets a Table Notes item, and each group
  // gets Group Notes after its tables.
  RGCampaignTree tables(3, config);
  tables.BuildRoots();
  EXPECT_EQ(tables.Tree.Outline(),
            "Game Tables | NK_GAME_TABLES | 28/28 | -1\n"
            "  Wilds | NK_TABLE_GROUP | 28/28 | 0\n"
            "    Weather | NK_TABLE | 9/10 | 0\n"
            "      Table Notes | NK_NOTE_GROUP | 25/25 | -1\n"
            "    Group Notes | NK_NOTE_GROUP | 25/25 | -1\n"
            "Game Charts | NK_CHARTS | 28/28 | -1\n"
            "  Costs | NK_CHART | 9/10 | 0\n"
            "Tips, Hints and FAQs | NK_NOTE_GROUP | 25/25 | -1\n"
            "Credits | NK_NOTE_GROUP | 25/25 | -1\n");

  RGMaterial iron;
  iron.SetName("Cold Iron");
  config->Materials.Items.push_back(iron);
  RGMagicSpecials specials;
  specials.name = "";  // a table without a name gets no item
  config->MagicTables.Tables.push_back(specials);
  // Mode 4 shows the treasure branches: the unnamed magic table leaves Magical Item Tables empty,
  // and the material gets an Affects item.
  RGCampaignTree treasure(4, config);
  treasure.BuildRoots();
  EXPECT_EQ(treasure.Tree.Outline(),
            "Magical Item Tables | NK_MAGIC_ITEM_TABLES | 9/10 | -1\n"
            "Currency | NK_CURRENCY | 7/7 | -1\n"
            "Materials | NK_MATERIALS | 9/10 | -1\n"
            "  Cold Iron | NK_MATERIAL | 9/10 | 0\n"
            "    Affects | NK_AFFECTS | 9/10 | -1\n"
            "Tips, Hints and FAQs | NK_NOTE_GROUP | 25/25 | -1\n"
            "Credits | NK_NOTE_GROUP | 25/25 | -1\n");
}

}  // namespace
