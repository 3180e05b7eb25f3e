/*
 * Table-driven checks of the tree's item commands over the character configuration, followed by
 * targeted tests of which item is selected after a removal, when bound pages are released, and
 * which items the commands refuse. Each case selects an item by label and queues its category
 * answers. It then runs command 254, 255 or 256 through the fixture and checks the configuration,
 * the count of pages-changed broadcasts and the Changed flag. The three command numbers do not
 * each stand for one action. The rows show that on a skill 254 duplicates and 255 removes, while
 * on a profession, class or object 254 removes and 255 duplicates.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/campaign/tree_commands_fixture.h"

namespace {

// Names are kept in configuration order, so a case can see both what was added or removed and
// where a copy landed.
std::vector<std::string> SkillNames(const TConfigData& c) {
  std::vector<std::string> out;
  for (const auto& skill : c.Skills) out.push_back(skill.Name);
  return out;
}

// Each feat is paired with its category, so a move into another category shows in the list, e.g.
// "Power Attack/Metamagic" after a move to the category at position 1.
std::vector<std::string> FeatNames(const TConfigData& c) {
  std::vector<std::string> out;
  for (const auto& feat : c.Feats.Items) out.push_back(feat.Name + "/" + feat.CategoryGroup);
  return out;
}

// Objects get the same name/category pairing as feats, so a copy or move shows its category.
std::vector<std::string> ObjectNames(const TConfigData& c) {
  std::vector<std::string> out;
  for (const auto& object : c.Objects) out.push_back(object.Name + "/" + object.Category);
  return out;
}

// One row of the parameterised test: the label to select, the command to run, answers for any
// category prompt, a check of the resulting configuration and the expected broadcast count.
struct CommandCase {
  const char* item;
  int command;
  std::vector<int> picks;  // category choices: positions, -1 Cancel
  std::function<void(const TConfigData&)> check;
  int broadcasts;  // pages-changed messages to the other windows
};

using Strings = std::vector<std::string>;

class ConfigCommandsTest : public TreeCommandsTest, public ::testing::WithParamInterface<int> {};

// A function-local static, so INSTANTIATE_TEST_SUITE_P can size its range from it at registration
// and every run indexes the same vector.
const std::vector<CommandCase>& Cases() {
  static const std::vector<CommandCase> cases = {
      {"Climb", 254, {}, [](const TConfigData& c) { EXPECT_EQ(SkillNames(c), (Strings{"Climb", "Arcana", "Climb"})); },
       0},
      {"Climb", 255, {}, [](const TConfigData& c) { EXPECT_EQ(SkillNames(c), (Strings{"Arcana"})); }, 1},
      {"Skills", 254, {}, [](const TConfigData& c) { EXPECT_EQ(c.Skills.size(), 3u); }, 0},
      {"Smith", 254, {}, [](const TConfigData& c) { EXPECT_EQ(c.Professions.Count(), 0); }, 0},
      {"Smith", 255, {}, [](const TConfigData& c) { EXPECT_EQ(c.Professions.Count(), 2); }, 0},
      // Moving is duplicate-then-remove: the moved feat goes to the end, even
      // into the category it is already in.
      {"Power Attack", 256, {1},
       [](const TConfigData& c) {
         // The list started as Power Attack/General, Empower Spell/Metamagic, Oddity/None,
         // Alertness/general. The move removes the first entry and appends its copy in Metamagic,
         // which is category position 1.
         EXPECT_EQ(FeatNames(c), (Strings{"Empower Spell/Metamagic", "Oddity/None", "Alertness/general",
                                          "Power Attack/Metamagic"}));
       },
       1},
      {"Power Attack", 256, {0},
       [](const TConfigData& c) { EXPECT_EQ(FeatNames(c).back(), "Power Attack/General"); }, 1},
      {"Power Attack", 256, {-1}, [](const TConfigData& c) { EXPECT_EQ(FeatNames(c).front(), "Power Attack/General"); },
       0},
      {"Power Attack", 255, {1},
       [](const TConfigData& c) {
         // A copy leaves the original in front and appends the copy in the chosen category.
         EXPECT_EQ(FeatNames(c).front(), "Power Attack/General");
         EXPECT_EQ(FeatNames(c).back(), "Power Attack/Metamagic");
       },
       0},
      {"Empower Spell", 254, {},
       [](const TConfigData& c) { EXPECT_EQ(FeatNames(c), (Strings{"Power Attack/General", "Oddity/None",
                                                                    "Alertness/general"})); },
       1},
      // A new feat: Cancel adds nothing; a choice past the list gives "None".
      {"Feats", 254, {-1}, [](const TConfigData& c) { EXPECT_EQ(c.Feats.Count(), 4); }, 0},
      {"Feats", 254, {7}, [](const TConfigData& c) { EXPECT_EQ(FeatNames(c).back(), "New Feat/None"); }, 0},
      {"Feats", 254, {1}, [](const TConfigData& c) { EXPECT_EQ(FeatNames(c).back(), "New Feat/Metamagic"); }, 0},
      {"Longsword", 255, {},
       [](const TConfigData& c) { EXPECT_EQ(ObjectNames(c).back(), "Longsword/Weapons"); }, 0},
      {"Longsword", 254, {}, [](const TConfigData& c) { EXPECT_EQ(ObjectNames(c), (Strings{"Rope/Misc"})); }, 1},
      {"Longsword", 256, {1},
       [](const TConfigData& c) { EXPECT_EQ(ObjectNames(c), (Strings{"Rope/Misc", "Longsword/Misc"})); }, 1},
      {"Fighter", 254, {}, [](const TConfigData& c) { EXPECT_TRUE(c.Classes.empty()); }, 1},
      {"Fighter", 255, {}, [](const TConfigData& c) { EXPECT_EQ(c.Classes.size(), 2u); }, 0},
      {"Dwarf", 254, {}, [](const TConfigData& c) { EXPECT_TRUE(c.Races.empty()); }, 1},
      {"Fire", 254, {}, [](const TConfigData& c) { EXPECT_EQ(c.Domains.Count(), 0); }, 0},
      {"Sunfather", 254, {}, [](const TConfigData& c) { EXPECT_EQ(c.Deities.Count(), 0); }, 0},
      {"Guards", 254, {}, [](const TConfigData& c) { EXPECT_EQ(c.ListGens.Count(), 1); }, 1},
      {"Guards", 256, {0},
       [](const TConfigData& c) {
         // The copy is appended after the original, at position 1.
         ASSERT_EQ(c.ListGens.Count(), 2);
         EXPECT_EQ(c.ListGens.Items[1].name, "Guards");
       },
       1},
  };
  return cases;
}

TEST_P(ConfigCommandsTest, KindAndCommandGiveTheirDataEffect) {
  // GetParam is a position in Cases(), from 0 to its size minus one.
  const CommandCase& c = Cases()[static_cast<std::size_t>(GetParam())];
  // Labels any failure with the item and command, so a failing row can be told apart.
  SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.command));
  // Mode 1 builds the configuration branches whose labels the rows select, as the outline test
  // shows.
  FillCharacterConfiguration();
  Build(1);
  // Cleared after the build, so the final check sees only what the command marked.
  config->Changed = false;
  ASSERT_TRUE(Select(c.item));
  // Answers are queued before the command because its category prompt reads them while it runs;
  // rows without a prompt leave the queue empty.
  for (int pick : c.picks) ui.pickAnswers.push_back(pick);
  Run(c.command);
  c.check(*config);
  // By the rows, removing a skill, feat, object, class or race broadcasts once, as does a
  // completed move. Removing a profession, domain or deity, or copying a skill, profession, class
  // or object, broadcasts nothing.
  EXPECT_EQ(ui.configChangedCount, c.broadcasts);
  // Whatever changed is marked; a cancelled choice changes nothing and marks nothing.
  const bool cancelled = !c.picks.empty() && c.picks[0] == -1;
  EXPECT_EQ(config->Changed, !cancelled);
}

// One test instance per row, numbered 0 to Cases().size() minus one.
INSTANTIATE_TEST_SUITE_P(Cases, ConfigCommandsTest, ::testing::Range(0, static_cast<int>(Cases().size())));

// Cold Iron sits between Adamantine and Mithral, so removing it selects the previous sibling.
// Adamantine then has no previous sibling, so Mithral after it is chosen. Removing Mithral leaves
// no sibling, and the selection lands on the Materials branch.
TEST_F(TreeCommandsTest, RemovalSelectsThePreviousSiblingElseTheNextElseLeavesItToTheBuilder) {
  for (const char* name : {"Adamantine", "Cold Iron", "Mithral"}) {
    RGMaterial material;
    material.SetName(name);
    config->Materials.Items.push_back(material);
  }
  Build(4);
  ASSERT_TRUE(Select("Cold Iron"));
  Run(254);
  EXPECT_EQ(SelectedLabel(), "Adamantine");
  ASSERT_TRUE(Select("Adamantine"));
  Run(254);
  EXPECT_EQ(SelectedLabel(), "Mithral");
  // With two removals ahead of it, Mithral's item index has been renumbered from 2 to 0 to match
  // its new position.
  EXPECT_EQ(tree->Tree.Selected()->Data()->index, 0);
  Run(254);
  EXPECT_EQ(config->Materials.Count(), 0);
  EXPECT_EQ(SelectedLabel(), "Materials");
}

TEST_F(TreeCommandsTest, NeighbourOfARemovedFeatIsFoundInsideItsCategory) {
  FillCharacterConfiguration();
  Build(1);
  ASSERT_TRUE(Select("Alertness"));
  Run(254);
  // In the tree, Alertness's previous sibling inside General is Power Attack, although Oddity
  // (index 2, no item) lies between them in the feat list.
  EXPECT_EQ(SelectedLabel(), "Power Attack");
  ASSERT_TRUE(Select("Power Attack"));
  Run(254);
  // The General category is empty now and goes; nothing is left beside the feat.
  EXPECT_EQ(FeatNames(*config), (Strings{"Empower Spell/Metamagic", "Oddity/None"}));
  // Searched only below Feats.
  EXPECT_EQ(Item("General", Item("Feats")), nullptr);
}

TEST_F(TreeCommandsTest, PagesAreReleasedBeforeTheRecordTheyShowIsDestroyed) {
  for (const char* name : {"Adamantine", "Mithral"}) {
    RGMaterial material;
    material.SetName(name);
    config->Materials.Items.push_back(material);
  }
  Build(4);
  std::vector<int> countsAtHide;
  // Replaces the fixture's recorder; only HidePages outcomes are kept, each with the material
  // count at that moment.
  tree->onPageSelection = [&](const PageSelection& selection) {
    if (selection.outcome == PageSelection::HidePages) countsAtHide.push_back(config->Materials.Count());
  };
  ASSERT_TRUE(Select("Mithral"));
  Run(254);
  ASSERT_FALSE(countsAtHide.empty());
  // A count of 2 at the first hide means the pages were released before Mithral was erased from
  // Materials.
  EXPECT_EQ(countsAtHide.front(), 2) << "the page bound to Mithral is released while Mithral still exists";
}

TEST_F(TreeCommandsTest, RaceOfACreatureIsNotDeleted) {
  FillCharacterConfiguration();
  Build(1);
  RGTreeItem* races = Item("Races");
  // Index -1 ties this item under Races to no configured race; removing it must leave the one
  // configured race, Dwarf.
  RGTreeItem* loose = tree->Tree.InsertTreeNode(races, nullptr, NK_RACE, "Creature Race", 0, 0, -1);
  tree->Tree.Select(loose);
  Run(254);
  EXPECT_EQ(config->Races.size(), 1u);
}

TEST_F(TreeCommandsTest, InvalidObjectIsNotCopied) {
  FillCharacterConfiguration();
  Build(1);
  RGTreeItem* weapons = Item("Weapons");
  // An object item with index -1 names no entry of Objects, so the copy is refused with a message
  // and the two objects stay.
  tree->Tree.Select(tree->Tree.InsertTreeNode(weapons, nullptr, NK_OBJECT, "Broken", 0, 0, -1));
  Run(255);
  EXPECT_EQ(config->Objects.size(), 2u);
  EXPECT_EQ(MessageTexts(), (Strings{"Invalid object."}));
}

}  // namespace

namespace {

// An entry added takes the roll columns its table uses: this armor is never major.
TEST_F(TreeCommandsTest, MagicTableEntriesAreAddedAndDeleted) {
  // A table holding a single entry, Glamered, whose major column is 0.
  RGMagicSpecials armor;
  armor.name = "Armor";
  RGMagicSpecial glamered;
  glamered.name = "Glamered";
  glamered.major = 0;
  armor.Add(glamered);
  config->MagicTables.Tables.push_back(armor);
  Build(4);
  ASSERT_TRUE(Select("Armor"));
  // On a magic table, 254 appends "New Armor" with a default description note and the columns
  // minor 1, medium 1, major 0.
  Run(254);
  RGMagicSpecials& table = config->MagicTables.Tables[0];
  ASSERT_EQ(table.Count(), 2);
  EXPECT_EQ(table.Entries[1].name, "New Armor");
  ASSERT_EQ(table.Entries[1].notes.Count(), 1);
  EXPECT_EQ(table.Entries[1].notes.Notes[0].Title, "Description");
  EXPECT_EQ(table.Entries[1].notes.Notes[0].Text, "No Description");
  EXPECT_EQ(table.Entries[1].minor, 1);
  EXPECT_EQ(table.Entries[1].medium, 1);
  EXPECT_EQ(table.Entries[1].major, 0);
  ASSERT_TRUE(Select("Glamered"));
  // On an entry, 254 removes it, leaving New Armor at position 0.
  Run(254);
  ASSERT_EQ(table.Count(), 1);
  EXPECT_EQ(table.Entries[0].name, "New Armor");
  RGTreeItem* armorItem = Item("Armor");
  ASSERT_EQ(armorItem->ChildCount(), 1);
  EXPECT_EQ(armorItem->Child(0)->Data()->object, &table);  // an entry item stands for its table
  EXPECT_EQ(armorItem->Child(0)->Data()->index, 0);
}

}  // namespace
