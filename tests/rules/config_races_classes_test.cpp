/*
 * Tests race and class records in the shared configuration: lookup by index and by name, adding,
 * duplicating and deleting, class skill checks, ClearAll, and how a class feature writes and reads
 * the class that grants it. By these cases, lookups by index return nullptr outside the range, and
 * finds by name ignore case but need the whole name.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/tagged_reader.h"
#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

class ConfigRacesClassesTest : public VellumarTest {};

TEST_F(ConfigRacesClassesTest, RaceLookups) {
  TConfigData& config = *gConfigData;
  EXPECT_EQ(config.RaceCount(), 0);
  EXPECT_EQ(config.RaceAt(0), nullptr);
  config.Races.emplace_back("Elf");
  config.Races.emplace_back("Dwarf");
  EXPECT_EQ(config.RaceCount(), 2);
  EXPECT_EQ(config.FindRace("DWARF"), 1);
  EXPECT_EQ(config.FindRace("Dwar"), -1);
  EXPECT_EQ(config.RaceAt(1)->Name, "Dwarf");
  EXPECT_EQ(config.RaceAt(2), nullptr);
  EXPECT_EQ(config.RaceAt(-1), nullptr);
  EXPECT_EQ(config.RaceByName("elf"), config.RaceAt(0));
  EXPECT_EQ(config.RaceByName("Orc"), nullptr);
}

// With true, FindClass and ClassByName also match abbreviations, which is how "New" finds the
// added class and "wiz" finds Wizard.
TEST_F(ConfigRacesClassesTest, ClassLookupsByNameAndAbbreviation) {
  TConfigData& config = *gConfigData;
  config.Classes.emplace_back("Wizard", "Wiz");
  class_data* added = config.AddNewClass();
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Name, "New Class");
  EXPECT_EQ(config.ClassCount(), 2);
  EXPECT_EQ(config.FindClass("New", true), 1);
  EXPECT_EQ(config.FindClass("New", false), -1);
  EXPECT_EQ(config.FindClass("wizard", false), 0);
  EXPECT_EQ(config.FindClass("wiz", true), 0);
  EXPECT_EQ(config.ClassByName("WIZ", true), config.ClassAt(0));
  EXPECT_EQ(config.ClassByName("WIZ", false), nullptr);
  EXPECT_EQ(config.ClassAt(2), nullptr);
  EXPECT_EQ(config.ClassAt(-1), nullptr);
}

// Duplicates are independent copies placed at the end under the same name, so changing a copy's
// features, weapons or class skills leaves the original alone.
TEST_F(ConfigRacesClassesTest, AddDuplicateAndDelete) {
  TConfigData& config = *gConfigData;
  race_data* race = config.AddNewRace();
  EXPECT_EQ(race->Name, "New Race");
  race->Name = "Elf";
  race->AddFeature("Darkvision", 1, 1);
  race_data* copy = config.DuplicateRace(0);
  ASSERT_NE(copy, nullptr);
  copy->Features.Items[0].Name = "Changed";
  copy->AddWeapon("Longbow");
  EXPECT_EQ(*config.RaceAt(0)->FeatureName(0), "Darkvision");
  EXPECT_FALSE(config.RaceAt(0)->HasWeapons());
  EXPECT_EQ(config.RaceAt(1)->Name, "Elf");  // equal names until the user renames
  EXPECT_EQ(config.DuplicateRace(5), nullptr);
  EXPECT_EQ(config.RaceCount(), 2);

  config.Classes.emplace_back("Cleric", "Clr");
  config.ClassAt(0)->AddClassSkill("Heal");
  class_data* classCopy = config.DuplicateClass(0);
  ASSERT_NE(classCopy, nullptr);
  classCopy->AddClassSkill("Spot");
  EXPECT_EQ(config.ClassAt(0)->ClassSkills.Count(), 1);
  EXPECT_EQ(config.DuplicateClass(-1), nullptr);

  // Deleting at an index out of range does nothing, which leaves both counts as they were.
  config.DeleteClass(7);
  config.DeleteRace(-1);
  EXPECT_EQ(config.ClassCount(), 2);
  config.DeleteRace(0);
  EXPECT_EQ(config.RaceCount(), 1);
  // After race 0 is deleted, the copy carrying the Longbow moves down to index 0.
  EXPECT_TRUE(config.RaceAt(0)->HasWeapons());
  config.DeleteClass(1);
  config.DeleteClass(0);
  EXPECT_EQ(config.ClassCount(), 0);
}

// IsClassSkill(class, skill) matches the class's entries against the skill's name ignoring case,
// or, for a skill with a Parent, against its "Parent (Name)" form. A bad index on either side
// gives false.
TEST_F(ConfigRacesClassesTest, IsClassSkillTakesThePlainOrTheParentForm) {
  TConfigData& config = *gConfigData;
  config.Skills.emplace_back("Climb");
  config.Skills.emplace_back("Alchemy");
  config.Skills.back().Parent = "Craft";
  config.Skills.emplace_back("Hide");
  config.Classes.emplace_back("Rogue", "Rog");
  config.ClassAt(0)->AddClassSkill("climb");
  config.ClassAt(0)->AddClassSkill("Craft (Alchemy)");
  EXPECT_TRUE(config.IsClassSkill(0, 0));
  EXPECT_TRUE(config.IsClassSkill(0, 1));
  EXPECT_FALSE(config.IsClassSkill(0, 2));
  EXPECT_FALSE(config.IsClassSkill(-1, 0));
  EXPECT_FALSE(config.IsClassSkill(1, 0));
  EXPECT_FALSE(config.IsClassSkill(0, 3));
  EXPECT_FALSE(config.IsClassSkill(0, -1));
}

TEST_F(ConfigRacesClassesTest, ClearAllEmptiesRacesClassesAndSpellGroups) {
  TConfigData& config = *gConfigData;
  config.AddNewRace();
  config.AddNewClass();
  config.SpellGroups.Add(RGSpellGroup());
  config.ClearAll();
  EXPECT_EQ(config.RaceCount(), 0);
  EXPECT_EQ(config.ClassCount(), 0);
  EXPECT_TRUE(config.SpellGroups.Empty());
}

// The feature writes its granting class by name under a <class> tag and reads that name back into
// an index in Classes. An index that names no class writes no tag, and an unknown name reads back
// as -1.
TEST_F(ConfigRacesClassesTest, FeaturesNameTheirGrantingClass) {
  gConfigData->Classes.emplace_back("Fighter", "Ftr");
  gConfigData->Classes.emplace_back("Wizard", "Wiz");
  RGClassFeature feature("Familiar");
  feature.ClassIndex = 1;
  std::ostringstream out;
  feature.WriteText(out);
  EXPECT_NE(out.str().find("<class>\nWizard\n"), std::string::npos) << out.str();

  platform::TaggedReader in(out.str().substr(out.str().find('\n') + 1));
  RGClassFeature read;
  read.ReadText(in);
  EXPECT_EQ(read.ClassIndex, 1);

  feature.ClassIndex = 2;  // names no class: no "<class>" line
  std::ostringstream none;
  feature.WriteText(none);
  EXPECT_EQ(none.str().find("<class>"), std::string::npos);

  // The level after the unknown class name is still read, so one unknown field does not stop the
  // rest.
  platform::TaggedReader unknown("Familiar\n<class>\nBard\n<level>\n3 \n<\\class feature>\n");
  RGClassFeature other;
  other.ReadText(unknown);
  EXPECT_EQ(other.ClassIndex, -1);
  EXPECT_EQ(other.Level, 3);
}
