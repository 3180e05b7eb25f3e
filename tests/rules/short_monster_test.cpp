// The creature records of the text configuration file.
#include "rules/short_monster.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/tagged_reader.h"
#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

namespace {

// A record after its tag: name line (optionally after "<saves>"), factors row,
// type, size, alignment, climates, eight texts and the statistics row.
std::string Record(const std::string& head, const std::string& type, const std::string& size,
                   const std::string& alignment, const std::string& stats, const std::string& tail = "") {
  // The climates are closed by "<\end climate>". Of the eight texts, the first is read as speed,
  // the third as damage text and the last as feats. The tail goes after the statistics line, where
  // version 101 tags are read.
  return head + "\n" + type + "\n" + size + "\n" + alignment + "\nForest\nHill\n<\\end climate>\n" +
         "30 ft.\nClaw +3\n2 claws +3\n5 ft./5 ft.\nNone\nScent\nListen +4\nAlertness\n" + stats + "\n" + tail;
}

}  // namespace

// Registers the default creature types and nine alignment names with matching abbreviations, which
// the reader uses to look up a record's type and alignment.
class ShortMonsterTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    gConfigData->CreatureTypes.AddDefaults();
    gConfigData->AlignmentNames =
        RGStrings{"Lawful Good",  "Lawful Neutral", "Lawful Evil",     "Neutral Good", "Neutral",
                  "Neutral Evil", "Chaotic Good",   "Chaotic Neutral", "Chaotic Evil"};
    gConfigData->AlignmentAbbrevs = RGStrings{"LG", "LN", "LE", "NG", "TN", "NE", "CG", "CN", "CE"};
  }
  // Asserts that the record reads. The report flag decides whether unknown names raise message
  // boxes.
  RGMonsterStats Read(const std::string& text, int version = 100, bool report = true) {
    platform::TaggedReader in(text);
    RGMonsterStats stats;
    EXPECT_TRUE(ReadShortMonsterRecord(in, version, stats, report));
    return stats;
  }
};

// In the row "7 2 2 13 15 15 2 12 6", 7 is the challenge rating and the hit dice "2" give code 4.
// Natural armor is 2, and the last six numbers are the abilities, so abilities[5] is 6.
// "Medium-size" gives size 4, and "Neutral" is index 4 of AlignmentNames.
TEST_F(ShortMonsterTest, FieldsOfAVersion100Record) {
  RGMonsterStats wolf = Read(Record("Wolf\n3 4 4", "Animal", "Medium-size", "Neutral", "7 2 2 13 15 15 2 12 6"));
  EXPECT_EQ(wolf.name, "Wolf");
  EXPECT_EQ(wolf.creatureType, 1);
  EXPECT_EQ(wolf.size, 4);
  EXPECT_EQ(wolf.alignment, 4);
  EXPECT_EQ(wolf.challengeRating, 7);
  EXPECT_EQ(wolf.hitDiceCode, 4);
  EXPECT_EQ(wolf.naturalArmor, 2);
  EXPECT_EQ(wolf.abilities[5], 6);
  EXPECT_EQ(wolf.speed, "30 ft.");
  EXPECT_EQ(wolf.damageText, "2 claws +3");
  EXPECT_EQ(wolf.feats, "Alertness");
  EXPECT_EQ(wolf.modified, 1);
  EXPECT_EQ(wolf.improvedInitiative, 0);
  // No "<saves>": the saves come from the type (animals: good Fortitude and Reflex).
  EXPECT_EQ(wolf.goodSaves & 3u, 3u);
  EXPECT_GT(wolf.fortSave, 0);
  EXPECT_EQ(wolf.role, 1);  // Critter
}

// With "<saves>" before the name, the factors row carries three more numbers, read as Fortitude,
// Will and Reflex in that order.
TEST_F(ShortMonsterTest, SavesHitDiceAndAlignmentForms) {
  RGMonsterStats imp = Read(Record("<saves>\nImp\n3 4 4 1 2 3", "Outsider", "T", "N", "5 .5 1 10 17 10 10 12 14"));
  EXPECT_EQ(imp.fortSave, 1);
  EXPECT_EQ(imp.willSave, 2);
  EXPECT_EQ(imp.reflexSave, 3);
  EXPECT_EQ(imp.hitDiceCode, 2);
  EXPECT_EQ(imp.size, 2);       // first letter
  EXPECT_EQ(imp.alignment, 4);  // neither a name nor an abbreviation, but begins with N
  // Whole hit dice n map to n + 2, so 2 gives 4 and 4 gives 6. ".25" gives 1, ".5" gives 2, and
  // "-1" stays -1.
  const std::pair<const char*, int> codes[] = {{".25", 1}, {"-1", -1}, {"4", 6}};
  for (const auto& [text, code] : codes) {
    RGMonsterStats m =
        Read(Record("Rat\n3 4 4", "Animal", "Tiny", "TN", std::string("1 ") + text + " 0 2 15 10 2 12 2"));
    EXPECT_EQ(m.hitDiceCode, code) << text;
  }
}

// Each case reaches a different role number through type, alignment, hit dice and the fourth
// ability. The row "8 7 0 10 10 10 3 10 10" has 7 dice and 3 in that fourth ability.
TEST_F(ShortMonsterTest, EncounterRoles) {
  struct Case {
    const char* type;
    const char* alignment;
    const char* stats;
    int role;
  };
  const Case cases[] = {
      {"Animal", "Neutral", "8 7 0 10 10 10 3 10 10", 6},       // critter with 7 dice, Int 3: Terror
      {"Animal", "Neutral", "8 7 0 10 10 10 8 10 10", 7},       // Int 8: Tough
      {"Dragon", "Chaotic Evil", "8 9 0 10 10 10 3 10 10", 2},  // dragons stay dragons
      {"Undead", "Neutral Evil", "8 2 0 10 10 -1 3 10 10", 8},
      {"Fey", "Chaotic Good", "1 2 0 10 10 10 10 10 10", 4},      // good: Friend
      {"Outsider", "Lawful Evil", "1 2 0 10 10 10 14 10 10", 3},  // clever: Fiend
      {"Giant", "Chaotic Evil", "1 2 0 10 10 10 6 10 10", 7},
      {"Ooze", "Neutral", "1 2 0 10 10 10 -1 10 10", 1},
      {"Aberration", "Neutral", "1 2 0 10 10 10 6 10 10", 6},
  };
  for (const Case& test : cases) {
    RGMonsterStats m = Read(Record("Beast\n3 4 4", test.type, "Large", test.alignment, test.stats));
    EXPECT_EQ(m.role, test.role) << test.type << " " << test.stats;
  }
}

// Version 101 reads tagged extras after the statistics row up to "<\short monster>". "<strset>"
// and "<chaset>" set bits 0 and 5, so setAbilities is 1 + 32 = 33. The armor class line "2 1 3"
// splits into equipment, misc and check penalty, and advanceOneLarger is the second number of the
// advancement line.
TEST_F(ShortMonsterTest, Version101Tags) {
  RGMonsterStats m = Read(Record("Troll\n3 4 4", "Giant", "Large", "Chaotic Evil", "11 8 5 23 14 23 6 9 6",
                                 "<source>\nOld Book\n<favored class>\nFighter\n<no delete>\n<strset>\n<chaset>\n"
                                 "<armor class 1>\n2 1 3\n<advancement>\n9 15 0\n<\\short monster>\nnext\n"),
                          101);
  EXPECT_EQ(m.source, "Old Book");
  EXPECT_EQ(m.favoredClass, "Fighter");
  EXPECT_EQ(m.noDelete, 1);
  EXPECT_EQ(m.setAbilities, 33u);
  EXPECT_EQ(m.equipmentArmor, 2);
  EXPECT_EQ(m.miscArmor, 1);
  EXPECT_EQ(m.armorCheckPenalty, 3);
  EXPECT_EQ(m.advanceOneLarger, 15);
}

// "Blob" is not a registered type and "None" is rejected as an alignment, so both read as -1. Only
// with reporting on do two boxes appear, type first, each as "Bad Monster: name = field: text".
TEST_F(ShortMonsterTest, UnknownNamesAreReportedOnlyWhenAsked) {
  const std::string text = Record("Thing\n3 4 4", "Blob", "Medium-size", "None", "1 2 0 10 10 10 10 10 10");
  RGMonsterStats quiet = Read(text, 100, false);
  EXPECT_EQ(quiet.creatureType, -1);
  EXPECT_EQ(quiet.alignment, -1);
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  Read(text, 100, true);
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Bad Monster: Thing = Type: Blob");
  EXPECT_EQ(boxes[1].text, "Bad Monster: Thing = Alignment: None");
}

// The reader consumes only the blank line and returns false. The configuration-level
// ReadShortMonster returns 0 and creates no current creature.
TEST_F(ShortMonsterTest, AnEmptyFirstLineReadsNothing) {
  platform::TaggedReader in("\nWolf\n");
  RGMonsterStats stats;
  EXPECT_FALSE(ReadShortMonsterRecord(in, 100, stats, true));
  EXPECT_EQ(in.ReadLine(), "Wolf");
  platform::TaggedReader config("\n");
  EXPECT_EQ(gConfigData->ReadShortMonster(config, 100), 0);
  EXPECT_EQ(gConfigData->CurrentCreature, nullptr);
}

// NewCurrentCreature makes a creature with hitDiceCode 3, and a second call replaces the first.
TEST_F(ShortMonsterTest, NewCurrentCreatureReplacesTheOldOne) {
  EXPECT_TRUE(gConfigData->NewCurrentCreature("Ghoul"));
  ASSERT_NE(gConfigData->CurrentCreature, nullptr);
  EXPECT_EQ(gConfigData->CurrentCreature->name, "Ghoul");
  EXPECT_EQ(gConfigData->CurrentCreature->hitDiceCode, 3);
  EXPECT_TRUE(gConfigData->NewCurrentCreature("Ghast"));
  EXPECT_EQ(gConfigData->CurrentCreature->name, "Ghast");
}
