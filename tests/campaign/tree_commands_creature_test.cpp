#include <gtest/gtest.h>

#include "character/affect_types.h"
#include "rules/feats.h"
#include "tests/campaign/tree_commands_fixture.h"

namespace {

using Strings = std::vector<std::string>;

class CreatureCommandsTest : public TreeCommandsTest {
 protected:
  void SetUp() override {
    TreeCommandsTest::SetUp();
    config->StatNames = RGStrings{"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"};
    config->StatAbbrevs = RGStrings{"Str", "Dex", "Con", "Int", "Wis", "Cha"};
    config->StatModDivisor = 2;
    config->StatModOffset = -5;
  }

  // A template feat; with `noFeats` it carries the "No Feats" affect.
  void AddTemplate(const std::string& name, bool noFeats) {
    FeatData feat(name);
    feat.ClassSpecial = kFeatTemplate;
    if (noFeats) {
      RGAffect affect("None");
      affect.Type = kAffectNoFeats;
      affect.Value = 1;
      feat.Affects.Add(affect);
    }
    config->Feats.Add(std::move(feat));
  }

  // The current creature: a race of its name, ten in every ability, two feats.
  RGCreature& ReadyCreature() {
    RGCreature& creature = *OpenCreatures()->CurrentCreature();
    creature.race = std::make_unique<race_data>("Wolf");
    creature.abilities.assign(6, 10);
    creature.feats = RGStrings{"Alertness", "Track"};
    return creature;
  }
};

TEST_F(CreatureCommandsTest, TemplateWithNoFeatsLeavesOnlyTheTemplate) {
  AddTemplate("Ghostly", true);
  RGCreature& creature = ReadyCreature();
  Build(2);
  std::vector<RGTreeItem*> shown;
  commands->showCurrentCreature = [&](RGTreeItem* select) { shown.push_back(select); };
  ui.pickAnswers.push_back(0);
  commands->CmApplyTemplate();
  RGCreature& after = *CreatureDatabase->CurrentCreature();
  EXPECT_EQ(after.feats, (RGStrings{"Ghostly"}));
  EXPECT_EQ(shown, (std::vector<RGTreeItem*>{nullptr}));
  (void)creature;
}

TEST_F(CreatureCommandsTest, TemplateWithoutTheAffectIsAddedToTheFeats) {
  AddTemplate("Hulking", false);
  ReadyCreature();
  Build(2);
  ui.pickAnswers.push_back(0);
  commands->CmApplyTemplate();
  EXPECT_EQ(CreatureDatabase->CurrentCreature()->feats, (RGStrings{"Alertness", "Track", "Hulking"}));
}

TEST_F(CreatureCommandsTest, TemplateStopsWhenTheCharacterCannotBeBuilt) {
  AddTemplate("Ghostly", true);
  ReadyCreature();
  Build(2);
  // Building the tree reads a creature without a race again; the race goes afterwards.
  CreatureDatabase->CurrentCreature()->race.reset();
  int shown = 0;
  commands->showCurrentCreature = [&](RGTreeItem*) { ++shown; };
  ui.pickAnswers.push_back(0);
  commands->CmApplyTemplate();
  EXPECT_EQ(MessageTexts(), (Strings{"Incomplete creature - unable to create character"}));
  EXPECT_TRUE(ui.CallsOf("InputBox").empty()) << "no template is offered";
  EXPECT_EQ(CreatureDatabase->CurrentCreature()->feats, (RGStrings{"Alertness", "Track"}));
  EXPECT_EQ(shown, 0);
}

TEST_F(CreatureCommandsTest, CancelledTemplateChangesNothing) {
  AddTemplate("Ghostly", true);
  ReadyCreature();
  Build(2);
  ui.pickAnswers.push_back(-1);
  commands->CmApplyTemplate();
  EXPECT_EQ(CreatureDatabase->CurrentCreature()->feats, (RGStrings{"Alertness", "Track"}));
}

TEST_F(CreatureCommandsTest, AttacksAreAddedAndRemovedOnTheCurrentCreature) {
  RGCreature& creature = *OpenCreatures()->CurrentCreature();
  creature.attacks.Items = {RGCreatureAttack("Bite"), RGCreatureAttack("Claw")};
  Build(2);
  std::vector<std::string> shown;
  commands->showCurrentCreature = [&](RGTreeItem* select) { shown.push_back(select ? select->Label() : "-"); };
  ASSERT_TRUE(Select("Creature: Wolf"));
  Run(256);
  ASSERT_EQ(creature.attacks.Items.size(), 3u);
  EXPECT_EQ(creature.attacks.Items[2].name, "New Attack");
  tree->FillCreature(Item("Creature: Wolf"));
  ASSERT_TRUE(Select("Bite"));
  const std::string parent = tree->Tree.Selected()->Parent()->Label();
  Run(254);
  ASSERT_EQ(creature.attacks.Items.size(), 2u);
  EXPECT_EQ(creature.attacks.Items[0].name, "Claw");
  EXPECT_EQ(shown, (Strings{"-", parent}));
}

TEST_F(CreatureCommandsTest, CommandsWithoutACreatureDoNothing) {
  Build(2);
  int shown = 0;
  commands->showCurrentCreature = [&](RGTreeItem*) { ++shown; };
  ASSERT_TRUE(Select("Creatures"));
  ui.calls.clear();
  Run(254);
  Run(255);
  Run(256);
  commands->CmCopyCreature();
  commands->CmApplyTemplate();
  EXPECT_EQ(shown, 0);
  EXPECT_TRUE(ui.calls.empty());
}

TEST_F(CreatureCommandsTest, EncounterEntryRemovalRebuildsTheTable) {
  RGEncounterTable table;
  table.name = "Lair";
  for (int weight : {1, 3, 1}) table.AddDefaultEntry().weight = weight;
  config->EncounterTables.push_back(table);
  Build(2);
  RGTreeItem* lair = Item("Lair");
  ASSERT_EQ(lair->ChildCount(), 3);
  tree->Tree.Select(lair->Child(0));
  Run(255);
  RGEncounterTable& kept = config->EncounterTables[0];
  ASSERT_EQ(kept.Count(), 2);
  lair = Item("Lair");
  ASSERT_EQ(lair->ChildCount(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(lair->Child(i)->Data()->index, i);
    EXPECT_EQ(lair->Child(i)->Data()->object, &kept.entries[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(lair->Child(0)->Label(), "1-3");
  EXPECT_EQ(lair->Child(1)->Label(), "4");
}

}  // namespace
