/*
 * These tests cover creature import: merging a template's texts with a base creature's, reading
 * short text monster records into the installed creature database, loading and storing records in
 * a resource archive, applying a template, and building an anthropomorphic version of a creature.
 * The fixture adds the default creature types and three alignments, opens a writable archive at a
 * temporary path, and makes it gConfigData's CreatureArchive. TearDown uninstalls the database and
 * clears that pointer before the base teardown runs. Store packs a record and adds it under its
 * name as a monster record.
 */
#include "rules/creature_import.h"

#include <gtest/gtest.h>

#include "creatures/monster_stats.h"
#include "platform/tagged_reader.h"
#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"
#include "xmldata/creature_database.h"
#include "xmldata/record_archive.h"

namespace {

// Record fills only the name, creature type, hit dice code and six ability scores; all other
// fields keep their defaults.
RGMonsterStats Record(const std::string& name, int type, int code, std::array<std::int32_t, 6> scores) {
  RGMonsterStats m;
  m.name = name;
  m.creatureType = type;
  m.hitDiceCode = code;
  m.abilities = scores;
  return m;
}

}  // namespace

class CreatureImportTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    gConfigData->CreatureTypes.AddDefaults();
    gConfigData->AlignmentNames = RGStrings{"Lawful Good", "Neutral", "Chaotic Evil"};
    gConfigData->AlignmentAbbrevs = RGStrings{"LG", "N", "CE"};
    archive_.Open(TempPath("monster.res"), "w");
    gConfigData->CreatureArchive = &archive_;
  }
  void TearDown() override {
    InstallCreatureDatabase(nullptr);
    gConfigData->CreatureArchive = nullptr;
    VellumarTest::TearDown();
  }
  void Store(const RGMonsterStats& m) {
    // Store is a void helper, so a failed ASSERT_TRUE here ends only the helper, and the calling
    // test carries on.
    auto* body = new ResBlob(m.Pack());
    ASSERT_TRUE(archive_.AddRecord(m.name, CResFile::kMonsterType, body, 7764, true, 0));
  }
  CResFile archive_;
};

TEST_F(CreatureImportTest, TemplateTexts) {
  struct Case {
    const char* base;
    const char* templ;
    bool replacing;
    const char* merged;
  };
  const Case cases[] = {
      {"Bite +5 (1d8+2)", "+2", false, "Bite +7 (3d10+4)"},
      {"Claw 123456", "+1", false, "Claw 123467"},  // six digits: 12345 and 6, each raised
      {"Scent", "-Darkvision", false, "Darkvision"},
      {"Scent", "As base creature", false, "Scent"},
      {"Scent", "None", true, "Scent"},
      {"Scent", "+Fly", false, "Fly"},
      {"Scent", "Darkvision", false, "Scent, Darkvision"},
      {"None", "Darkvision", false, "Darkvision"},
      {"30 ft.", "fly 60 ft.", true, "fly 60 ft."},
  };
  for (const Case& c : cases) EXPECT_EQ(MergeTemplateText(c.base, c.templ, c.replacing), c.merged) << c.templ;
}

TEST_F(CreatureImportTest, TextRecordsGoIntoTheOpenDatabase) {
  auto* db = new RGXMLCreatures;
  db->NewDocument();
  InstallCreatureDatabase(db);
  const std::string record =
      "Goblin\n3 4 4\nHumanoid\nSmall\nNeutral\n<\\end climate>\n30 ft.\nMorningstar\nMorningstar\n5 ft.\n"
      "None\nDarkvision\nHide +4\nAlertness\n6 1 1 11 13 12 10 9 6\n";
  platform::TaggedReader first(record);
  // The first read adds the Goblin and returns 1; reading the same record again returns 0 because
  // the name is already taken, and neither read shows a message box.
  EXPECT_EQ(gConfigData->ReadShortMonster(first, 100), 1);
  platform::TaggedReader again(record);
  EXPECT_EQ(gConfigData->ReadShortMonster(again, 100), 0);  // the name is taken
  ASSERT_NE(db->FindByName("Goblin"), nullptr);
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
}

TEST_F(CreatureImportTest, LoadingAndStoringArchiveRecords) {
  Store(Record("Wolf", 1, 4, {13, 15, 15, 2, 12, 6}));
  Store(Record("Nobody", -1, 4, {10, 10, 10, 10, 10, 10}));
  // The name lookup ignores case: "wolf" loads "Wolf". "Nobody", whose creature type is -1, fails
  // to load, as do a missing name and a null archive.
  ASSERT_TRUE(gConfigData->LoadCreature("wolf", &archive_));
  EXPECT_EQ(gConfigData->CurrentCreature->name, "Wolf");
  EXPECT_EQ(gConfigData->CurrentCreature->hitDieSize, 8);  // Animal
  EXPECT_FALSE(gConfigData->LoadCreature("Nobody", &archive_));
  EXPECT_FALSE(gConfigData->LoadCreature("Missing", &archive_));
  EXPECT_FALSE(gConfigData->LoadCreature("Wolf", nullptr));
  EXPECT_TRUE(gConfigData->LoadFirstCreature(&archive_));
  EXPECT_TRUE(gConfigData->LoadCreatureById(1, &archive_));

  ASSERT_TRUE(gConfigData->AddNewCreature(&archive_));
  // With two records already stored, the new creature is named "New Monster 3" and is written into
  // the archive at once.
  EXPECT_EQ(gConfigData->CurrentCreature->name, "New Monster 3");
  EXPECT_TRUE(archive_.HasRecord("New Monster 3"));
  ASSERT_TRUE(gConfigData->LoadCreature("Wolf", &archive_));
  EXPECT_FALSE(gConfigData->StoreCurrentCreature(&archive_));  // "Wolf" is held already
}

TEST_F(CreatureImportTest, ApplyingATemplate) {
  RGMonsterStats base = Record("Wolf", 1, 4, {13, 15, 15, 2, 12, 6});
  base.naturalArmor = 4;
  base.challengeRating = 6;
  base.fortSave = 5;
  base.attackText = "Bite +3 (1d6+1)";
  base.speed = "50 ft.";
  base.alignment = 1;
  RGMonsterStats templ = Record("Fiendish", 17, 0, {5, -1, 4, 3, 10, 10});
  templ.setAbilities = 0x10;  // Wisdom is given as a value
  templ.naturalArmor = 3;
  templ.challengeRating = -2;
  templ.fortSave = 1;
  templ.attackText = "+1";
  templ.speed = "As base creature";
  templ.alignment = -1;
  Store(base);
  Store(templ);
  ASSERT_EQ(gConfigData->ApplyTemplate("Wolf", "Fiendish"), 1);
  const RGMonsterStats& n = *gConfigData->CurrentCreature;
  EXPECT_EQ(n.name, "Fiendish Wolf");
  EXPECT_EQ(n.creatureType, 1);
  EXPECT_EQ(n.hitDiceCode, 4);
  // 13 + 4 - 10; Dexterity -1 given; 15 + 4 - 10; 2 + (3 counting 2) - 10; Wisdom set; 6 + 10 - 10.
  EXPECT_EQ(n.abilities, (std::array<std::int32_t, 6>{7, -1, 9, -6, 10, 6}));
  // 3 + 4 / 2 = 5.
  EXPECT_EQ(n.naturalArmor, 5);  // smaller than the base's: half of it is added
  EXPECT_EQ(n.challengeRating, 6);
  // The fortitude save adds the template's 1 to the base's 5; an alignment of -1 keeps the base's
  // 1.
  EXPECT_EQ(n.fortSave, 6);
  // "+1" raises each number in "Bite +3 (1d6+1)": 3 to 4, 1 to 2, 6 to 7, 1 to 2.
  EXPECT_EQ(n.attackText, "Bite +4 (2d7+2)");
  EXPECT_EQ(n.speed, "50 ft.");
  EXPECT_EQ(n.alignment, 1);
  // A missing template, or no archive set, makes ApplyTemplate return 0.
  EXPECT_EQ(gConfigData->ApplyTemplate("Wolf", "Missing"), 0);
  gConfigData->CreatureArchive = nullptr;
  EXPECT_EQ(gConfigData->ApplyTemplate("Wolf", "Fiendish"), 0);
}

TEST_F(CreatureImportTest, AnthropomorphicTemplateOfALargeCreature) {
  RGMonsterStats base = Record("Bear", 1, 8, {27, 13, 19, 2, 12, 6});
  base.size = 5;  // Large
  base.naturalArmor = 7;
  base.challengeRating = 9;
  Store(base);
  // MakeAnthroTemplate returns 1 on success and turns the Large bear into a creature of type 17
  // and size 4 named "Furry Bear".
  ASSERT_EQ(gConfigData->MakeAnthroTemplate("Bear"), 1);
  const RGMonsterStats& n = *gConfigData->CurrentCreature;
  EXPECT_EQ(n.name, "Furry Bear");
  EXPECT_EQ(n.creatureType, 17);
  EXPECT_EQ(n.size, 4);
  // Strength 27 - 8 = 19 counts 18; Dexterity 13 + 2 = 15 counts 14; Charisma 6 - 6.
  EXPECT_EQ(n.abilities, (std::array<std::int32_t, 6>{8, 4, 0, 0, 2, 0}));
  EXPECT_EQ(n.naturalArmor, 2);  // (7 - 2) / 2
  EXPECT_EQ(n.challengeRating, 9);
  EXPECT_EQ(n.feats, "As Base Creature");
}
