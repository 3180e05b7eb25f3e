/*
 * Checks the shared configuration that the VellumarTest fixture reaches through gConfigData. It
 * covers the defaults of a fresh configuration, the edition test on the rule set source, the stat
 * modifier formula, and lookups of saves, alignments and languages. It also covers the parsers for
 * a name with a choice and for a level phrase, what ClearAll empties and keeps, and name and
 * folder from paths. The clipboard and the encounter table that follows a level change are tested
 * last. Several later tests lean on the defaults checked first, such as the three save names that
 * FindSave looks up.
 */
#include "rules/config_data.h"

#include <gtest/gtest.h>

#include "rules/program_folders.h"
#include "tests/support/vellumar_test.h"

// Adds nothing to VellumarTest; it only groups these tests under one name.
class ConfigDataTest : public VellumarTest {};

TEST_F(ConfigDataTest, NewConfigurationHasItsDefaults) {
  const TConfigData& c = *gConfigData;
  // Lists compare whole and in order, so save 0 is Fortitude, 1 Reflex and 2 Will, the indexes
  // FindSave returns below.
  EXPECT_EQ(c.SaveNames, (RGStrings{"Fortitude", "Reflex", "Will"}));
  EXPECT_EQ(c.SaveAbbrevs, (RGStrings{"Fort", "Refl", "Will"}));
  EXPECT_EQ(c.SaveStats, (RGStrings{"Strength", "Dexterity", "Wisdom"}));
  EXPECT_EQ(c.RuleSetSource, "SRD 3.0");
  EXPECT_EQ(c.RuleSetName, "Vellumar Classic");
  EXPECT_EQ(c.Color1, 0u);
  EXPECT_EQ(c.Color2, 255u + 255u * 256u);
  EXPECT_EQ(c.GraphicalInterface, 0);
  EXPECT_EQ(c.AlphabeticalSort, 0);
  EXPECT_TRUE(c.AutoImport);
  EXPECT_TRUE(c.FirstRun);
  EXPECT_FALSE(c.Changed);
  // With a zero divisor, StatModifier gives 0 for every score, so a fresh configuration has no
  // stat modifiers until the divisor is set.
  EXPECT_EQ(c.StatModDivisor, 0);
  EXPECT_EQ(c.StatModOffset, 0);
  EXPECT_EQ(c.ClipboardKind, CLIP_NOTHING);
  EXPECT_EQ(c.ClipboardItem, nullptr);
  EXPECT_EQ(c.CurrentCreature, nullptr);
  EXPECT_EQ(c.CreatureArchive, nullptr);
  EXPECT_TRUE(c.StatNames.Empty());
  EXPECT_TRUE(c.ConfigName.empty());
  EXPECT_TRUE(c.CreatureTypes.Empty());
  EXPECT_TRUE(c.ClimateTerrains.Empty());
  EXPECT_EQ(c.CharGen, RGCharGen());
}

// By these cases a source counts as the older edition only where "3.0" stands on its own: "SRD
// 13.0" and "SRD 3.05" hold those characters yet read false, and so does an empty source.
TEST_F(ConfigDataTest, TheRuleSetsSourceTellsTheOlderEdition) {
  TConfigData& c = *gConfigData;
  const std::pair<const char*, bool> cases[] = {
      {"SRD 3.0", true}, {"d20 3.0 house rules", true}, {"3.0", true}, {"SRD 3.5", false},
      {"SRD 13.0", false}, {"SRD 3.05", false}, {"", false}, {"Modern", false},
  };
  for (const auto& [source, older] : cases) {
    c.RuleSetSource = source;
    EXPECT_EQ(c.FollowsOlderEdition(), older) << source;
  }
  c.RuleSetSource = "SRD 3.0";
  // NameShippedRuleSet rewrites the source to "SRD 3.5", after which the edition test reads false.
  c.NameShippedRuleSet();
  EXPECT_FALSE(c.FollowsOlderEdition());
  EXPECT_EQ(c.RuleSetSource, "SRD 3.5");
  // A user's copy of the 3.5 rules that an earlier version converted names the
  // default source, 3.0: its skill list still tells the edition.
  c.RuleSetSource = "SRD 3.0";
  RGSkillClass survival;
  survival.Name = "Survival";
  c.Skills.push_back(survival);
  // Only the skill list differs from the first case, where "SRD 3.0" read true, so the Survival
  // skill alone turns the answer.
  EXPECT_FALSE(c.FollowsOlderEdition());
}

// The cases fit the integer quotient of score by divisor plus offset: 18/2-5 = 4, 9/2-5 = 4-5 =
// -1, 1/2-5 = -5, 10/3+1 = 4 and 5/-1+0 = -5. The last case expects 10 plus the int maximum to
// stop at that maximum rather than wrap.
TEST_F(ConfigDataTest, StatModifierFollowsDivisorAndOffset) {
  struct Case {
    int divisor, offset, score, expected;
  };
  const Case cases[] = {
      {2, -5, 10, 0}, {2, -5, 18, 4}, {2, -5, 1, -5},
      {2, -5, 9, -1}, {2, -5, 0, -5}, {2, -5, -1, 0},  // a negative score has no modifier
      {0, -5, 18, 0},                                  // nor does any score without a divisor
      {3, 1, 10, 4},  {-1, 0, 5, -5}, {1, 2147483647, 10, 2147483647},
  };
  for (const auto& c : cases) {
    // Both settings stay on gConfigData between cases, so each case sets both and no case depends
    // on the one before it.
    gConfigData->StatModDivisor = c.divisor;
    gConfigData->StatModOffset = c.offset;
    EXPECT_EQ(gConfigData->StatModifier(c.score), c.expected) << c.divisor << " " << c.offset << " " << c.score;
  }
}

// Matching ignores case but needs the whole string; "Fort" finds 0 through its abbreviation, while
// empty and unknown text give -1.
TEST_F(ConfigDataTest, FindSaveLooksAtNamesThenAbbreviations) {
  EXPECT_EQ(gConfigData->FindSave("Reflex"), 1);
  EXPECT_EQ(gConfigData->FindSave("refl"), 1);
  EXPECT_EQ(gConfigData->FindSave("WILL"), 2);
  EXPECT_EQ(gConfigData->FindSave("Fort"), 0);
  EXPECT_EQ(gConfigData->FindSave(""), -1);
  EXPECT_EQ(gConfigData->FindSave("Sanity"), -1);
  // A name wins over an abbreviation at another position.
  gConfigData->SaveNames = RGStrings{"Fort", "Body"};
  gConfigData->SaveAbbrevs = RGStrings{"Bod", "Fort"};
  // "Fort" is name 0 and abbreviation 1; the name pass runs first and returns 0.
  EXPECT_EQ(gConfigData->FindSave("Fort"), 0);
  // "Bod" matches no name, so this 0 comes from the abbreviation pass.
  EXPECT_EQ(gConfigData->FindSave("Bod"), 0);
}

// The result counts the parts found: 2 for a name and a choice, and 1 for a name alone, where the
// choice becomes "None". The name is trimmed of spaces, and the choice ends at the first ")",
// which cuts "Knowledge (arcana" short. Brackets opening right after the first one are dropped,
// which turns "Odd ((x))" into "x".
TEST_F(ConfigDataTest, SplitNameAndChoice) {
  struct Case {
    const char* text;
    int result;
    const char* name;
    const char* choice;
  };
  const Case cases[] = {
      {"Weapon Focus (Longsword)", 2, "Weapon Focus", "Longsword"},
      {"Skill Focus  (Hide)  ", 2, "Skill Focus", "Hide"},
      {"Toughness", 1, "Toughness", "None"},
      {"Skill Focus (Knowledge (arcana))", 2, "Skill Focus", "Knowledge (arcana"},
      {"Odd ((x))", 2, "Odd", "x"},
      {"(Alone)", 2, "", "Alone"},
      {"Empty ()", 2, "Empty", ""},
  };
  for (const auto& c : cases) {
    std::string name = "old", choice = "old";
    EXPECT_EQ(TConfigData::SplitNameAndChoice(c.text, name, choice), c.result) << c.text;
    EXPECT_EQ(name, c.name) << c.text;
    EXPECT_EQ(choice, c.choice) << c.text;
  }
  // Empty text returns 0 and writes neither output, so callers keep whatever they held.
  std::string name = "kept", choice = "kept";
  EXPECT_EQ(TConfigData::SplitNameAndChoice("", name, choice), 0);
  EXPECT_EQ(name, "kept");
  EXPECT_EQ(choice, "kept");
}

// The level comes from an "at Nth Level" phrase for 1 to 20, tried by rising level, so the lowest
// level in the text wins whatever its place. Because "at " is part of the phrase, "at 21st Level"
// does not match as 1st.
TEST_F(ConfigDataTest, LevelFromText) {
  struct Case {
    const char* text;
    int level;
  };
  const Case cases[] = {
      {"Bonus feat at 1st Level", 1},
      {"Evasion at 2nd Level", 2},
      {"Gained at 3rd Level.", 3},
      {"at 11th Level and at 12th Level", 11},
      {"at 12th Level, then at 4th Level", 4},  // phrases are tried from the 1st upwards
      {"at 20th Level", 20},
      {"at 21st Level", 0},
      {"at 3rd level", 0},  // the phrase is matched as written
      {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(TConfigData::LevelFromText(c.text), c.level) << c.text;
}

// Bit i of the mask picks name i, and the list is cleared first; the return value is the number of
// names known, not the number picked. Here 0x11 sets bits 0 and 4, giving Lawful Good and Neutral.
TEST_F(ConfigDataTest, AlignmentNamesByMask) {
  gConfigData->AlignmentNames = RGStrings{"Lawful Good", "Lawful Neutral", "Lawful Evil", "Neutral Good", "Neutral"};
  RGStrings list{"stale"};
  EXPECT_EQ(gConfigData->GetAlignmentNames(list, 0), 5);
  EXPECT_TRUE(list.Empty());
  EXPECT_EQ(gConfigData->GetAlignmentNames(list, 0x11), 5);
  EXPECT_EQ(list, (RGStrings{"Lawful Good", "Neutral"}));

  // Positions past 31 reuse the bit of their position modulo 32.
  RGStrings many;
  // Builds names A0 to A33, 34 in all.
  for (int i = 0; i < 34; ++i) many.Add(std::string("A").append(std::to_string(i)));
  gConfigData->AlignmentNames = many;
  // 0x2 sets bit 1, which picks A1 and also A33, since 33 mod 32 is 1.
  EXPECT_EQ(gConfigData->GetAlignmentNames(list, 0x2), 34);
  EXPECT_EQ(list, (RGStrings{"A1", "A33"}));
}

// LanguageCount covers only Languages, giving 2 here; an index past the end or below zero yields
// an empty string, and the exclusive check ignores case.
TEST_F(ConfigDataTest, LanguageLookups) {
  gConfigData->Languages = RGStrings{"Common", "Elven"};
  gConfigData->ExclusiveLanguages = RGStrings{"Druidic"};
  EXPECT_EQ(gConfigData->LanguageCount(), 2);
  EXPECT_EQ(gConfigData->LanguageAt(1), "Elven");
  EXPECT_EQ(gConfigData->LanguageAt(2), "");
  EXPECT_EQ(gConfigData->LanguageAt(-1), "");
  EXPECT_TRUE(gConfigData->IsExclusiveLanguage("druidic"));
  EXPECT_FALSE(gConfigData->IsExclusiveLanguage("Elven"));
}

// ClearAll empties languages, damage categories, creature types, terrains and game notes, but
// keeps stat, save, alignment and feat category names. It also keeps CharGen, the stat divisor and
// the flags, Changed among them.
TEST_F(ConfigDataTest, ClearAllEmptiesRecordsAndKeepsVocabularyAndSettings) {
  TConfigData& c = *gConfigData;
  c.StatNames = RGStrings{"Strength", "Dexterity"};
  c.AlignmentNames = RGStrings{"Neutral"};
  c.FeatCategories = RGStrings{"General"};
  c.Languages = RGStrings{"Common"};
  c.ExclusiveLanguages = RGStrings{"Druidic"};
  c.DamageCategories = RGStrings{"Magic"};
  c.CreatureTypes.AddDefaults();
  c.ClimateTerrains.AddDefaults();
  c.CharGen.NumDice = 4;
  c.StatModDivisor = 2;
  c.AutoImport = false;
  c.Changed = true;
  c.GameRules.AddText("Falling", "1d6 per 10 feet.", "", false);
  // CopiedNote points at a note inside GameRules, so emptying the notes has to reset it as well.
  c.CopiedNote = c.GameRules.Find("Falling");
  ASSERT_NE(c.CopiedNote, nullptr);

  c.ClearAll();

  EXPECT_EQ(c.CopiedNote, nullptr) << "the copied note was one of the notes emptied";
  EXPECT_EQ(c.StatNames.Count(), 2);
  EXPECT_EQ(c.SaveNames.Count(), 3);
  EXPECT_EQ(c.AlignmentNames.Count(), 1);
  EXPECT_EQ(c.FeatCategories.Count(), 1);
  EXPECT_EQ(c.CharGen.NumDice, 4);
  EXPECT_EQ(c.StatModDivisor, 2);
  EXPECT_FALSE(c.AutoImport);
  EXPECT_TRUE(c.Changed);
  EXPECT_TRUE(c.Languages.Empty());
  EXPECT_TRUE(c.ExclusiveLanguages.Empty());
  EXPECT_TRUE(c.DamageCategories.Empty());
  EXPECT_TRUE(c.CreatureTypes.Empty());
  EXPECT_TRUE(c.ClimateTerrains.Empty());
}

// The name is the last path part with its final extension removed, under either separator; a dot
// in a folder name is not taken as an extension.
TEST_F(ConfigDataTest, ConfigNameAndFolderFromPaths) {
  struct Case {
    const char* path;
    const char* name;
  };
  const Case names[] = {
      {"C:\\cfg\\My.Rules.vmc", "My.Rules"},
      {"/home/u/rules/default.vmc", "default"},
      {"plain", "plain"},
      {"C:\\dotted.dir\\noext", "noext"},
  };
  for (const auto& c : names) {
    gConfigData->SetConfigName(c.path);
    EXPECT_EQ(gConfigData->ConfigName, c.name) << c.path;
  }

  gConfigData->SetConfigFolder("C:\\cfg\\My.Rules.vmc");
  EXPECT_EQ(gConfigData->ConfigFolder, "C:\\cfg");
  gConfigData->SetConfigFolder("/home/u/rules/default.vmc");
  EXPECT_EQ(gConfigData->ConfigFolder, "/home/u/rules");
  // A bare file name with no folder falls back to the program folder.
  gConfigData->SetConfigFolder("x.vmc");
  EXPECT_EQ(gConfigData->ConfigFolder, GetProgramFolder());
}

// The clipboard holds a shared_ptr of any type; storing a new item drops the configuration's share
// of the old one, which the weak_ptr then sees expire.
TEST_F(ConfigDataTest, StoringAClipboardItemReleasesThePreviousOne) {
  auto first = std::make_shared<int>(1);
  std::weak_ptr<int> watch = first;
  gConfigData->SetClipboard(CLIP_AFFECT, std::move(first));
  EXPECT_EQ(gConfigData->ClipboardKind, CLIP_AFFECT);
  EXPECT_FALSE(watch.expired());
  gConfigData->SetClipboard(CLIP_AFFECTS, std::make_shared<std::string>("list"));
  EXPECT_TRUE(watch.expired());
  // The item is held without its type, so the test casts it back to the std::string it stored.
  EXPECT_EQ(*static_cast<std::string*>(gConfigData->ClipboardItem.get()), "list");
}

// A table chosen for one level gives way, when the level changes, to the table of
// its own family at the new level; without one it stays (its terrain is kept).
TEST_F(ConfigDataTest, TheTableFollowingALevelStaysInItsFamily) {
  TConfigData& c = *gConfigData;
  for (const auto& [name, level] : std::initializer_list<std::pair<const char*, int>>{
           {"Underground EL 1", 1}, {"Underground EL 2", 2}, {"Forest EL 3", 3}, {"Underground EL 3", 3},
           {"Forest EL 1", 1}, {"Marsh", 2}, {"Hills 10", 10}, {"Hills 1", 1}}) {
    RGEncounterTable table;
    table.name = name;
    table.encounterLevel = level;
    c.EncounterTables.push_back(table);
  }
  // Finds a table by exact name and returns its address, so each expectation compares pointers
  // into EncounterTables.
  const auto named = [&](const char* name) -> const RGEncounterTable* {
    for (const RGEncounterTable& t : c.EncounterTables)
      if (t.name == name) return &t;
    return nullptr;
  };
  // By these cases a family is the name without its trailing number, and the number is read whole,
  // so "Hills 1" and "Hills 10" are two levels of one family.
  struct Case {
    const char* chosen;
    int level;
    const char* expected;  // nullptr: none
  } const cases[] = {
      {"Underground EL 1", 3, "Underground EL 3"},  // its own family, though "Forest EL 3" comes first
      {"Forest EL 1", 3, "Forest EL 3"},
      {"Forest EL 1", 2, "Forest EL 1"},  // no forest table of 2, though "Underground EL 2" is of 2
      {"Marsh", 3, "Marsh"},              // no number in the name, though two tables are of 3
      {"Hills 1", 10, "Hills 10"},        // the whole number, not a digit of another
      {"Hills 10", 1, "Hills 1"},
      {"Forest EL 3", 3, "Forest EL 3"},  // the level it has: kept
      {"Forest EL 1", 7, "Forest EL 1"},  // no table of that level at all
  };
  for (const Case& k : cases) {
    const RGEncounterTable* result = c.TableFollowingLevel(named(k.chosen), k.level);
    EXPECT_EQ(result, k.expected ? named(k.expected) : nullptr) << k.chosen << " at " << k.level;
  }
  // With no chosen table there is nothing to follow, so the result is nullptr.
  EXPECT_EQ(c.TableFollowingLevel(nullptr, 3), nullptr);
  // Removes the tables added here so they do not stay on gConfigData.
  c.EncounterTables.clear();
}
