/*
 * Tests the tree commands on the creature file: applying templates, adding and removing attacks,
 * copying and deleting the current creature, and editing encounter tables whose lines name
 * creatures. CreatureCommandsTest adds ability names to the configuration, plus helpers that open
 * a creature file, add template feats and ready the current creature. PickedCreatureTest also
 * replaces the monster selection with a fixed answer and clears it in TearDown. Tests build mode 2
 * and record showCurrentCreature calls through a lambda. Prompts are answered through
 * ui.pickAnswers and ui.answers, which must be queued before the command runs. Deleting a creature
 * also takes its lines out of encounter tables and rebuilds their items.
 */
#include <gtest/gtest.h>

#include "character/affect_types.h"
#include "editors/record_references.h"
#include "rules/feats.h"
#include "tests/campaign/tree_commands_fixture.h"
#include "tests/support/encounter_samples.h"

namespace {

using Strings = std::vector<std::string>;

class CreatureCommandsTest : public TreeCommandsTest {
 protected:
  void SetUp() override {
    TreeCommandsTest::SetUp();
    // Six names and abbreviations, one for each of the six ability values ReadyCreature assigns.
    config->StatNames = RGStrings{"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"};
    config->StatAbbrevs = RGStrings{"Str", "Dex", "Con", "Int", "Wis", "Cha"};
    config->StatModDivisor = 2;
    config->StatModOffset = -5;
  }

  // A template feat; with `noFeats` it carries the "No Feats" affect.
  void AddTemplate(const std::string& name, bool noFeats) {
    FeatData feat(name);
    // kFeatTemplate marks the feat as a template, which is what CmApplyTemplate offers in these
    // tests; without any, the command reports that none qualifies.
    feat.ClassSpecial = kFeatTemplate;
    if (noFeats) {
      RGAffect affect("None");
      // The kAffectNoFeats affect with value 1 makes applying the template replace the creature's
      // feats instead of adding to them, as the first two tests show.
      affect.Type = kAffectNoFeats;
      affect.Value = 1;
      feat.Affects.Add(affect);
    }
    config->Feats.Add(std::move(feat));
  }

  // An open creature file of a wolf and a bear, the wolf current.
  RGXMLCreatures* WolfAndBear() {
    // OpenCreatures leaves Wolf current; after adding Bear, the list is rebuilt and Wolf is
    // selected again so the commands act on Wolf.
    RGXMLCreatures* db = OpenCreatures("Wolf");
    RGMonsterStats bear;
    bear.name = "Bear";
    EXPECT_TRUE(db->AddMonsterStats(bear));
    db->BuildList();
    EXPECT_TRUE(db->SelectByName("Wolf"));
    return db;
  }
  // Selects the "Creatures" root of the built tree and answers it; null when there is none.
  RGTreeItem* SelectCreatures() {
    // Walks the roots from the last one backwards until it reaches one of kind NK_CREATURES.
    RGTreeItem* root = tree->Tree.Root()->LastChild();
    while (root && RGEditorTree::GetNodeKind(root) != NK_CREATURES) root = root->PreviousSibling();
    if (root) tree->Tree.Select(root);
    return root;
  }

  // The current creature: a race of its name, ten in every ability, two feats.
  RGCreature& ReadyCreature() {
    RGCreature& creature = *OpenCreatures()->CurrentCreature();
    // The race, six abilities of 10 and two feats let a character be built from the creature;
    // removing the race (see TemplateStopsWhenTheCharacterCannotBeBuilt) makes that fail.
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
  // Answer 0 picks the first, and only, template offered.
  ui.pickAnswers.push_back(0);
  commands->CmApplyTemplate();
  // Read again through the database after the command, rather than through the earlier reference.
  RGCreature& after = *CreatureDatabase->CurrentCreature();
  EXPECT_EQ(after.feats, (RGStrings{"Ghostly"}));
  // The creature is shown once, with no item to select.
  EXPECT_EQ(shown, (std::vector<RGTreeItem*>{nullptr}));
  (void)creature;
}

TEST_F(CreatureCommandsTest, TemplateWithoutTheAffectIsAddedToTheFeats) {
  AddTemplate("Hulking", false);
  ReadyCreature();
  Build(2);
  ui.pickAnswers.push_back(0);
  commands->CmApplyTemplate();
  // Without the affect, the template is appended after the existing feats.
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
  // The failure comes before the template choice, so no prompt appears and the queued answer goes
  // unused.
  EXPECT_TRUE(ui.CallsOf("InputBox").empty()) << "no template is offered";
  EXPECT_EQ(CreatureDatabase->CurrentCreature()->feats, (RGStrings{"Alertness", "Track"}));
  EXPECT_EQ(shown, 0);
}

TEST_F(CreatureCommandsTest, CancelledTemplateChangesNothing) {
  AddTemplate("Ghostly", true);
  ReadyCreature();
  Build(2);
  // -1 answers the template choice with Cancel.
  ui.pickAnswers.push_back(-1);
  commands->CmApplyTemplate();
  EXPECT_EQ(CreatureDatabase->CurrentCreature()->feats, (RGStrings{"Alertness", "Track"}));
}

// No template qualifies (the configuration has none): the command says so
// rather than end without a word, and the creature stays as it was.
TEST_F(CreatureCommandsTest, ApplyingATemplateWhenNoneQualifiesSaysSo) {
  ReadyCreature();
  Build(2);
  // Cleared so that only calls made by the command are counted.
  ui.calls.clear();
  commands->CmApplyTemplate();
  EXPECT_EQ(MessageTexts(), (Strings{"No template can be applied to this creature."}));
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].caption, "Apply Template");
  EXPECT_TRUE(ui.CallsOf("InputBox").empty());
  EXPECT_EQ(CreatureDatabase->CurrentCreature()->feats, (RGStrings{"Alertness", "Track"}));
}

TEST_F(CreatureCommandsTest, AttacksAreAddedAndRemovedOnTheCurrentCreature) {
  RGCreature& creature = *OpenCreatures()->CurrentCreature();
  // Two attacks exist, so the added one lands at position 2.
  creature.attacks.Items = {RGCreatureAttack("Bite"), RGCreatureAttack("Claw")};
  Build(2);
  std::vector<std::string> shown;
  commands->showCurrentCreature = [&](RGTreeItem* select) { shown.push_back(select ? select->Label() : "-"); };
  ASSERT_TRUE(Select("Creature: Wolf"));
  // On the creature item, 256 appends "New Attack" and shows the creature with nothing selected,
  // recorded as "-".
  Run(256);
  ASSERT_EQ(creature.attacks.Items.size(), 3u);
  EXPECT_EQ(creature.attacks.Items[2].name, "New Attack");
  // Refills the creature's branch so the attack items, Bite among them, exist to be selected.
  tree->FillCreature(Item("Creature: Wolf"));
  ASSERT_TRUE(Select("Bite"));
  // Taken before the removal, because Bite's item is gone afterwards; the creature is then shown
  // with that parent selected.
  const std::string parent = tree->Tree.Selected()->Parent()->Label();
  Run(254);
  ASSERT_EQ(creature.attacks.Items.size(), 2u);
  EXPECT_EQ(creature.attacks.Items[0].name, "Claw");
  EXPECT_EQ(shown, (Strings{"-", parent}));
}

TEST_F(CreatureCommandsTest, CommandsWithoutACreatureDoNothing) {
  // No creature file is opened, so there is no current creature.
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
  // No message box or prompt was raised by any of the five commands.
  EXPECT_TRUE(ui.calls.empty());
}

TEST_F(CreatureCommandsTest, EncounterEntryRemovalRebuildsTheTable) {
  RGEncounterTable table;
  table.name = "Lair";
  // Three default entries with weights 1, 3 and 1.
  for (int weight : {1, 3, 1}) table.AddDefaultEntry().weight = weight;
  config->EncounterTables.push_back(table);
  Build(2);
  RGTreeItem* lair = Item("Lair");
  ASSERT_EQ(lair->ChildCount(), 3);
  tree->Tree.Select(lair->Child(0));
  // On an entry, 255 removes it; the remaining weights 3 and 1 give the labels "1-3" and "4".
  Run(255);
  RGEncounterTable& kept = config->EncounterTables[0];
  ASSERT_EQ(kept.Count(), 2);
  // Looked up again because the table's items were rebuilt.
  lair = Item("Lair");
  ASSERT_EQ(lair->ChildCount(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(lair->Child(i)->Data()->index, i);
    // Each rebuilt item points at its entry in the table's vector and carries its new position.
    EXPECT_EQ(lair->Child(i)->Data()->object, &kept.entries[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(lair->Child(0)->Label(), "1-3");
  EXPECT_EQ(lair->Child(1)->Label(), "4");
}

}  // namespace

namespace {

class PickedCreatureTest : public CreatureCommandsTest {
 protected:
  void TearDown() override {
    // Clears the picker so its fixed answer does not reach later tests.
    RGXMLCreatures::SetMonsterPicker(nullptr);
    CreatureCommandsTest::TearDown();
  }
  // The monster selection answers with the name (nullopt: Cancel).
  static void Pick(std::optional<std::string> name) {
    // The picker ignores its arguments and returns the captured name.
    RGXMLCreatures::SetMonsterPicker(
        [name](const void*, std::string_view, const RGClimateTerrains*, bool, std::string_view) { return name; });
  }
};

TEST_F(PickedCreatureTest, MonsterIsAddedToAnEncounterEntryUnlessCancelled) {
  RGEncounterTable table;
  table.name = "Lair";
  table.AddDefaultEntry();
  config->EncounterTables.push_back(table);
  OpenCreatures("Ogre");
  Build(2);
  RGTreeItem* entry = Item("Lair")->Child(0);
  const auto& monsters = config->EncounterTables[0].entries[0].monsters;
  // Building the branch may have given the entry a line of its own already.
  const std::size_t before = monsters.size();
  tree->Tree.Select(entry);
  Pick(std::nullopt);
  // The cancelled pick leaves the lines as they were.
  Run(254);
  EXPECT_EQ(monsters.size(), before);
  Pick("Ogre");
  tree->Tree.Select(entry);
  // A picked name appends a line for that creature with a number of at least 1, and an item
  // labelled with it under the entry.
  Run(254);
  ASSERT_EQ(monsters.size(), before + 1);
  EXPECT_EQ(monsters.back().name, "Ogre");
  EXPECT_GE(monsters.back().number, 1);
  ASSERT_EQ(entry->ChildCount(), static_cast<int>(before + 1));
  EXPECT_EQ(entry->LastChild()->Label(), "Ogre");
  EXPECT_EQ(entry->LastChild()->Data()->object, &monsters.back());
}

TEST_F(PickedCreatureTest, RaceIsAddedFromThePickedCreature) {
  FillCharacterConfiguration();
  OpenCreatures("Ogre");
  Build(1);
  ASSERT_TRUE(Select("Races"));
  Pick("Ogre");
  // On Races, 255 takes a picked creature and adds its race; there was one race (Dwarf), so now
  // there are two.
  Run(255);
  ASSERT_EQ(config->Races.size(), 2u);
  ASSERT_NE(CreatureDatabase->CurrentCreature()->race, nullptr);
  EXPECT_EQ(config->Races.back().Name, CreatureDatabase->CurrentCreature()->race->Name);
  EXPECT_NE(Item(config->Races.back().Name, Item("Races")), nullptr);
}

TEST_F(CreatureCommandsTest, CopyAndDeleteTheCurrentCreature) {
  RGXMLCreatures* db = WolfAndBear();
  Build(2);
  std::vector<RGTreeItem*> shown;
  commands->showCurrentCreature = [&](RGTreeItem* select) { shown.push_back(select); };
  RGTreeItem* root = SelectCreatures();
  ASSERT_NE(root, nullptr);
  // The copy is named "Wolf 2", becomes current, and the creature is shown with the Creatures root
  // selected.
  commands->CmCopyCreature();
  EXPECT_EQ(db->CurrentCreature()->Name(), "Wolf 2");
  EXPECT_EQ(shown, (std::vector<RGTreeItem*>{root}));

  // With the root selected, 254 deletes the current creature after a yes/no question; No keeps it.
  ui.answers.push_back(platform::IDNO);
  Run(254);
  EXPECT_NE(db->FindByName("Wolf 2"), nullptr);
  ui.answers.push_back(platform::IDYES);
  Run(254);
  EXPECT_EQ(db->FindByName("Wolf 2"), nullptr);
  EXPECT_EQ(MessageTexts(), (Strings{"Are you sure you wish to delete this creature?",
                                     "Are you sure you wish to delete this creature?"}));
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].caption, "Delete Creature");
  EXPECT_EQ(shown.size(), 2u);
  // Only the run answered Yes shows the creatures again, with nothing selected.
  EXPECT_EQ(shown.back(), nullptr);
}

TEST_F(CreatureCommandsTest, DeletingACreatureAnEncounterTableNamesSaysWhereAndTakesItsLinesOut) {
  RGXMLCreatures* db = WolfAndBear();
  config->EncounterTables = {WolvesAndBearsTable()};
  // Cleared so that the later check sees the mark left by the deletion.
  config->Changed = false;
  Build(2);
  ASSERT_NE(SelectCreatures(), nullptr);

  // The question lists each place the creature is named; No leaves both the creature and the table
  // as they were.
  ui.answers.push_back(platform::IDNO);
  Run(254);
  EXPECT_NE(db->FindByName("Wolf"), nullptr);
  EXPECT_EQ(MessageTexts(), Strings{"The creature \"Wolf\" is named in these places:\n\n"
                                    "encounter table \"Forest\", entry 2: monster line\n\n"
                                    "Delete it and take it out of these places?"});
  EXPECT_EQ(config->EncounterTables[0].entries[1].monsters.size(), 2u);

  ui.answers.push_back(platform::IDYES);
  // Yes deletes Wolf and its line in entry 2, keeping Bear's line, and the entry itself stays.
  Run(254);
  EXPECT_EQ(db->FindByName("Wolf"), nullptr);
  const std::vector<EncounterData>& entries = config->EncounterTables[0].entries;
  ASSERT_EQ(entries.size(), 2u);
  ASSERT_EQ(entries[1].monsters.size(), 1u);
  EXPECT_EQ(entries[1].monsters[0].name, "Bear");
  EXPECT_TRUE(config->Changed);
  // The entry's item shows the one line left.
  RGTreeItem* table = Item("Forest");
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->ChildCount(), 2);
  EXPECT_EQ(table->Child(1)->ChildCount(), 1);
}

// A creature deleted with the only line of an entry leaves the entry without
// lines: the user's table gains no "New Monster" line that a creature made from
// scratch and renamed would take over. An entry added to the table comes with
// a line to choose its creature on, which names no creature.
TEST_F(CreatureCommandsTest, DeletingACreatureLeavesNoLineInTheEntryItEmpties) {
  RGXMLCreatures* db = WolfAndBear();
  RGEncounterTable den;
  den.name = "Den";
  // One entry whose only line names Wolf.
  den.AddDefaultEntry().AddNewMonster().name = "Wolf";
  config->EncounterTables = {den};
  Build(2);
  ASSERT_NE(SelectCreatures(), nullptr);
  ui.answers.push_back(platform::IDYES);
  // Deleting Wolf empties the entry but keeps it, with no placeholder line.
  Run(254);
  ASSERT_EQ(db->FindByName("Wolf"), nullptr);
  ASSERT_EQ(config->EncounterTables[0].entries.size(), 1u);
  EXPECT_TRUE(config->EncounterTables[0].entries[0].monsters.empty());
  RGTreeItem* table = Item("Den");
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->ChildCount(), 1);
  EXPECT_EQ(table->Child(0)->ChildCount(), 0);

  tree->Tree.Select(table);
  // On a table, 254 appends an entry carrying one unchosen line.
  Run(254);  // "Add Encounter"
  const std::vector<EncounterData>& entries = config->EncounterTables[0].entries;
  ASSERT_EQ(entries.size(), 2u);
  ASSERT_EQ(entries[1].monsters.size(), 1u);
  EXPECT_TRUE(entries[1].monsters[0].IsUnchosen());
  table = Item("Den");
  ASSERT_EQ(table->ChildCount(), 2);
  EXPECT_EQ(table->Child(0)->ChildCount(), 0);
  EXPECT_EQ(table->Child(1)->ChildCount(), 1);
  // The unchosen line is not reported as a reference to "New Monster".
  EXPECT_TRUE(FindCreatureReferences(*config, "New Monster").empty());
}

}  // namespace
