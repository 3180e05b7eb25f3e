/*
 * Tests race_data, the record of one playable race. It covers the default values, the two-way
 * mapping between size and size modifier, and the dice rolls for height, weight, starting age and
 * names. It also covers feature and weapon lists, the sum of skill affects, deep copying, and the
 * RTF description written to a stream or file. SetUp gives the global configuration six ability
 * names and a creature-type table whose row 8 is Humanoid, the default CreatureType, so
 * descriptions can name both. Rolls are scripted with ScriptDice, so every expected number can be
 * traced.
 */
#include "rules/race_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "creatures/creature_types.h"
#include "platform/random.h"
#include "rules/config_data.h"
#include "tests/rules/rtf_check.h"
#include "tests/support/vellumar_test.h"

namespace {

// Captures what WriteRtfDescription writes, so it can be compared as a string.
std::string Description(const race_data& race) {
  std::ostringstream out;
  race.WriteRtfDescription(out);
  return out.str();
}

// Builds an affect of the given type and value. As the tests below show, type 17 is summed by
// SkillModTotal and type 30 is listed by the description as an automatic language.
RGAffect Affect(std::string name, int type, int value = 0) {
  RGAffect a(std::move(name));
  a.Type = type;
  a.Value = value;
  return a;
}

}  // namespace

class RaceDataTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    gConfigData->StatNames = {"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"};
    // Nine rows so that index 8, the default CreatureType, exists.
    gConfigData->CreatureTypes.Rows.resize(9);
    gConfigData->CreatureTypes.Rows[8].name = "Humanoid";
  }
};

TEST_F(RaceDataTest, NewRaceHasTheDefaults) {
  race_data race("Elf");
  EXPECT_EQ(race.Name, "Elf");
  EXPECT_EQ(race.FavoredClass, "Any");
  EXPECT_EQ(race.Vision, "Normal");
  EXPECT_EQ(race.FreeLanguage, "Common");
  EXPECT_EQ(race.Size, 4);
  EXPECT_EQ(race.SizeMod, 0);
  EXPECT_EQ(race.Speed, 30);
  EXPECT_EQ(race.CreatureType, 8);
  EXPECT_EQ(race.SubType, "None");
  EXPECT_EQ(race.AgeDice, (std::array<int, 3>{2, 2, 2}));
  EXPECT_EQ(race.AgeSides, (std::array<int, 3>{4, 4, 4}));
  for (int adjustment : race.StatAdjustments) EXPECT_EQ(adjustment, 0);
  EXPECT_EQ(race.Languages.Items, std::vector<std::string>{"Any"});
  EXPECT_EQ(race.Names.MaleNameFile, "None");
  EXPECT_EQ(race.Names.FemaleNameFile, "None");
  EXPECT_EQ(race.Affects.Name, "None");
  EXPECT_FALSE(race.HasFeatures() || race.HasWeapons() || race.HasWeaponChoices() || race.HasNames());
  EXPECT_FALSE(race.CommonTongue);
}

TEST_F(RaceDataTest, SizeModifierFollowsTheSize) {
  // Colossal+ gets the Colossal modifier on a race, unlike the general size table.
  const int modifiers[] = {8, 4, 2, 1, 0, -1, -2, -4, -8, -8};
  // Index i holds the expected modifier for size i, and sizes 8 and 9 both give -8.
  for (int size = 0; size < 10; ++size) {
    race_data race;
    race.Size = size;
    EXPECT_EQ(race.UpdateSizeModifier(), modifiers[size]) << size;
    EXPECT_EQ(race.SizeMod, modifiers[size]);
  }
  race_data race;
  race.Size = 3;
  // The value returned is also stored in SizeMod, as the loop checks.
  EXPECT_EQ(race.UpdateSizeModifier(), 1);
  race.Size = 4;
  EXPECT_EQ(race.UpdateSizeModifier(), 0);

  // A size outside 0..9 keeps the earlier SizeMod of 2 and returns it.
  for (int unknown : {-1, 10}) {
    race_data other;
    other.SizeMod = 2;
    other.Size = unknown;
    EXPECT_EQ(other.UpdateSizeModifier(), 2) << unknown;
  }
}

TEST_F(RaceDataTest, SizeFollowsTheModifier) {
  struct Case {
    int modifier;
    int size;
  };
  // Each modifier from the size table gives its size, and -8 gives 8, not 9. The values 3, -3 and
  // 100 match no size and give size 4, whose modifier is 0.
  for (Case c : {Case{8, 0}, Case{4, 1}, Case{2, 2}, Case{1, 3}, Case{0, 4}, Case{-1, 5}, Case{-2, 6}, Case{-4, 7},
                 Case{-8, 8}, Case{3, 4}, Case{-3, 4}, Case{100, 4}}) {
    race_data race;
    // Size starts at -1 so the check shows that SizeFromModifier sets it rather than keeping it.
    race.Size = -1;
    race.SizeMod = c.modifier;
    EXPECT_EQ(race.SizeFromModifier().Size, c.size) << c.modifier;
  }
}

TEST_F(RaceDataTest, HeightIsTheDiceOverTheGendersBase) {
  race_data race;
  // Three d6 over the default male base of 60: all ones give 60 + 3 = 63, and all sixes give 60 +
  // 18 = 78.
  ScriptDice(6, {1, 1, 1});
  EXPECT_EQ(race.RollHeight(false), 63);
  ScriptDice(6, {6, 6, 6});
  EXPECT_EQ(race.RollHeight(false), 78);
  ScriptDice(6, {1, 1, 1});
  // The female base is 40, so the same rolls give 43 and 58.
  EXPECT_EQ(race.RollHeight(true), 43);
  ScriptDice(6, {6, 6, 6});
  EXPECT_EQ(race.RollHeight(true), 58);
  // Unscripted rolls stay inside the 63..78 range traced above.
  for (int i = 0; i < 50; ++i) {
    int male = race.RollHeight(false);
    EXPECT_TRUE(male >= 63 && male <= 78) << male;
  }
}

TEST_F(RaceDataTest, HeightWithoutDataIsMinusOneAndRollsNothing) {
  // Each pass zeroes one field in turn: the male base, the female base, or the dice count.
  for (int field = 0; field < 3; ++field) {
    race_data race;
    (field == 0 ? race.MaleBaseHeight : field == 1 ? race.FemaleBaseHeight : race.HeightDice) = 0;
    ScriptDice(6, {1, 1, 1});
    EXPECT_EQ(race.RollHeight(false), -1) << field;
    EXPECT_EQ(race.RollHeight(true), -1) << field;
    // Any of these zero fields returns -1 for both genders before rolling, so all three scripted
    // values remain.
    EXPECT_EQ(platform::ScriptedValuesLeft(), 3u);
    platform::ClearRandomScript();
  }
}

// The weight dice are scaled by the height above the gender's own base height
// (60 in for men and 40 in for women of the default race).
TEST_F(RaceDataTest, WeightScalesTheDiceByTheHeightAboveTheGendersBase) {
  race_data race;
  // A height equal to the base rolls nothing and returns the base weight, 60 for men and 40 for
  // women.
  EXPECT_EQ(race.RollWeightForHeight(false, 60), 60);
  EXPECT_EQ(race.RollWeightForHeight(true, 40), 40);
  ScriptDice(6, {1, 2, 3});
  // Two inches over the base multiply the dice sum 1 + 2 + 3 = 6, and the result is added to the
  // base weight of 60.
  EXPECT_EQ(race.RollWeightForHeight(false, 62), 2 * 6 + 60);
  ScriptDice(6, {6, 6, 6});
  // Five inches over the female base times 18, plus 40, gives 130.
  EXPECT_EQ(race.RollWeightForHeight(true, 45), 5 * 18 + 40);
  ScriptDice(6, {6, 6, 6});
  EXPECT_EQ(race.RollWeightForHeight(false, 45), 60);  // a height below the base adds nothing

  race.FemaleBaseWeight = 0;  // not a reason to refuse
  ScriptDice(6, {1, 1, 1});
  // With no female base weight, the result is just 1 × (1 + 1 + 1) = 3.
  EXPECT_EQ(race.RollWeightForHeight(true, 41), 3);

  race_data noMaleWeight;
  noMaleWeight.MaleBaseWeight = 0;
  // A zero MaleBaseWeight gives -1 here, even though the roll is for a woman.
  EXPECT_EQ(noMaleWeight.RollWeightForHeight(true, 43), -1);
  race_data noDice;
  noDice.WeightDice = 0;
  EXPECT_EQ(noDice.RollWeightForHeight(false, 63), -1);
}

TEST_F(RaceDataTest, StartingAgeUsesTheAgeGroupsDice) {
  race_data race;
  // Group 0 rolls two d4 over a base of 15: 15 + 2 = 17 and 15 + 8 = 23.
  ScriptDice(4, {1, 1});
  EXPECT_EQ(race.RollStartingAge(0), 17);
  ScriptDice(4, {4, 4});
  EXPECT_EQ(race.RollStartingAge(0), 23);

  race.AgeDice = {1, 2, 3};
  race.AgeSides = {4, 6, 10};
  // Group 2 now rolls three d10, so all tens give 15 + 30 and use up every scripted value.
  ScriptDice(10, {10, 10, 10});
  EXPECT_EQ(race.RollStartingAge(2), 15 + 30);
  EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);

  // Groups outside 0..2 return 0.
  for (int group : {-1, 3, 100}) EXPECT_EQ(race.RollStartingAge(group), 0) << group;
}

TEST_F(RaceDataTest, AddFeatureDropsOneBlankAndSkipsDuplicates) {
  race_data race;
  // The leading space is dropped, so the stored name is Darkvision and the later entries match it
  // ignoring case. The empty and blank names add nothing.
  race.AddFeature(" Darkvision", 1, 1);
  race.AddFeature("Darkvision", 0, 0);
  race.AddFeature("darkvision", 0, 0);
  race.AddFeature("", 0, 0);
  race.AddFeature(" ", 0, 0);
  ASSERT_EQ(race.Features.Count(), 1);
  EXPECT_EQ(*race.FeatureName(0), "Darkvision");
  // The first add's kind and category are kept, and duplicates do not overwrite them.
  EXPECT_EQ(race.Features.At(0)->AbilityKind, 1);
  EXPECT_EQ(race.Features.At(0)->Category, 1);
  // Positions past the end or below zero give nullptr.
  EXPECT_EQ(race.FeatureName(1), nullptr);
  EXPECT_EQ(race.FeatureName(-1), nullptr);
  EXPECT_TRUE(race.HasFeatures());
  EXPECT_FALSE(race.IsUndead());
  // IsUndead turns true once a feature named Undead is present.
  race.AddFeature("Undead", 0, 1);
  EXPECT_TRUE(race.IsUndead());
}

TEST_F(RaceDataTest, WeaponListsByPosition) {
  race_data race;
  race.AddWeapon("Longsword");
  race.AddWeaponChoice("Orc Double Axe");
  race.AddWeaponChoice("Spiked Chain");
  EXPECT_EQ(race.WeaponCount(), 1);
  EXPECT_EQ(race.WeaponChoiceCount(), 2);
  EXPECT_EQ(*race.WeaponAt(0), "Longsword");
  EXPECT_EQ(*race.WeaponChoiceAt(1), "Spiked Chain");
  // Each list is indexed on its own, and an index past its end or below zero gives nullptr.
  EXPECT_EQ(race.WeaponAt(1), nullptr);
  EXPECT_EQ(race.WeaponChoiceAt(-1), nullptr);
}

TEST_F(RaceDataTest, RandomNamePicksAPatternOfTheGender) {
  race_data race;
  // With no patterns at all, the fixed pattern is returned.
  EXPECT_EQ(race.RandomName(0), "!*!*");
  EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);

  race.AddName("Al*!", 0);
  race.AddName("Bea!", 1);
  race.AddName("Cor!", 0);
  race.AddName("Dan!", 0);
  EXPECT_TRUE(race.HasNames());
  // There are three male patterns, so a d3 picks among them by position. A 2 gives Cor!, the
  // second male entry, with the female Bea! passed over.
  ScriptDice(3, {2});
  EXPECT_EQ(race.RandomName(0), "Cor!");
  ScriptDice(3, {3});
  EXPECT_EQ(race.RandomName(0), "Dan!");
  ScriptDice(1, {1});
  EXPECT_EQ(race.RandomName(1), "Bea!");
  // There are no patterns of gender 2, so the fixed pattern comes back again.
  EXPECT_EQ(race.RandomName(2), "!*!*");
}

TEST_F(RaceDataTest, SkillModTotalSumsTheSkillsSkillModAffects) {
  race_data race;
  EXPECT_EQ(race.SkillModTotal("Hide"), 0);
  race.Affects.Add(Affect("Hide", 17, 4));
  race.Affects.Add(Affect("hide", 17, 2));
  race.Affects.Add(Affect("Hide", 50, 8));
  race.Affects.Add(Affect("Listen", 17, 2));
  // Type 17 affects on the skill are summed ignoring case, 4 + 2 = 6. The type 50 Hide affect and
  // the Listen affect are left out.
  EXPECT_EQ(race.SkillModTotal("HIDE"), 6);
}

TEST_F(RaceDataTest, CopyIsDeep) {
  gConfigData->StatNames.Add("Comeliness");
  race_data race("Dwarf");
  race.StatAdjustments[1] = 2;
  race.StatAdjustments[6] = -2;
  race.Size = 3;
  race.SizeMod = 1;
  race.CreatureType = 5;
  race.Frequency = 7;
  race.CommonTongue = true;
  race.SubType = "Dwarf";
  race.AddFeature("Stonecunning", 1, 1);
  race.AddWeapon("Waraxe");
  race.AddWeaponChoice("Urgrosh");
  race.AddName("Thor!", 0);
  race.Names.MaleNameFile = "Dwarf Male.rul";
  race.Languages.Add("Dwarven");
  race.Affects.Add(Affect("Dwarven", 30));
  race.Notes.AddText("Dwarves", "Short and stout.", "None", true);
  RGMethod method;
  method.Name = "Luck";
  race.PointMethods.Add(method);

  // Every list the copy owns is edited below, and the original must keep all its values.
  race_data copy(race);
  EXPECT_EQ(copy.StatAdjustments[6], -2);
  EXPECT_EQ(copy.Size, 3);
  EXPECT_EQ(copy.SizeMod, 1);
  EXPECT_EQ(copy.CreatureType, 5);
  EXPECT_EQ(copy.Frequency, 7);
  EXPECT_TRUE(copy.CommonTongue);
  EXPECT_EQ(copy.Names, race.Names);
  EXPECT_EQ(copy.Notes.Count(), 1);
  EXPECT_EQ(copy.PointMethods, race.PointMethods);

  copy.Features.Items[0].Name = "Changed";
  copy.AddFeature("Darkvision", 1, 1);
  copy.Affects[0].Value = 9;
  copy.Affects.Add(Affect("Giant", 30));
  copy.PointMethods.Items[0].Name = "Changed";
  copy.Weapons.Add("Hammer");
  copy.WeaponChoices.Items[0].Name = "Changed";
  copy.Names.Items[0].Pattern = "Changed";
  copy.Languages.Add("Giant");
  copy.Notes[0].Text = "Changed";
  copy.StatAdjustments[1] = 0;

  EXPECT_EQ(race.Features.Count(), 1);
  EXPECT_EQ(*race.FeatureName(0), "Stonecunning");
  EXPECT_EQ(race.Affects.Count(), 1);
  EXPECT_EQ(race.Affects[0].Value, 0);
  EXPECT_EQ(race.PointMethods.Items[0].Name, "Luck");
  EXPECT_EQ(race.WeaponCount(), 1);
  EXPECT_EQ(*race.WeaponChoiceAt(0), "Urgrosh");
  EXPECT_EQ(race.Names.Items[0].Pattern, "Thor!");
  EXPECT_EQ(race.Languages.Count(), 2);
  EXPECT_EQ(race.Notes[0].Text, "Short and stout.");
  EXPECT_EQ(race.StatAdjustments[1], 2);
}

TEST_F(RaceDataTest, DescriptionOfAFullRace) {
  race_data race("Elf");
  race.StatAdjustments[0] = 2;
  race.StatAdjustments[1] = -2;
  race.Size = 3;
  race.AddFeature("Low-light Vision", 1, 1);
  race.AddFeature("Keen Senses", 1, 1);
  race.Affects.Add(Affect("Common", 30));
  race.Affects.Add(Affect("Hide", 17, 2));
  race.Affects.Add(Affect("Elven", 30));
  race.Languages.Add("Gnoll");
  race.FavoredClass = "Wizard";
  // Only non-zero adjustments are listed, size 3 is worded Small, and creature-type row 8 gives
  // Humanoid. The type 30 affects form the automatic languages while the Hide affect is not shown,
  // and bonus languages start with the default Any.
  EXPECT_EQ(Description(race),
            "\\b Elf \\b0\\par\n"
            "Strength +2, Dexterity -2 \\par\n"
            "Small Humanoid \\par\n"
            "An Elf has a base speed of 30 ft. \\par\n"
            "Low-light Vision \\par\n"
            "Keen Senses \\par\n"
            "Automatic Languages: Common, Elven. \\par\n"
            "Bonus Languages: Any , Gnoll . \\par\n"
            "Favored Class: Wizard \\par\n"
            " \\par\n");
}

TEST_F(RaceDataTest, DescriptionOfAPlainRace) {
  race_data race("Human");
  race.Size = -1;
  race.CreatureType = 40;  // past the end of the creature types
  // An unknown size and a type past the table's end leave both words empty, yet the line is still
  // written.
  EXPECT_EQ(Description(race),
            "\\b Human \\b0\\par\n"
            "  \\par\n"  // no size word and no creature type
            "A Human has a base speed of 30 ft. \\par\n"
            "Automatic Languages: None. \\par\n"
            "Bonus Languages: Any . \\par\n"
            "Favored Class: Any \\par\n"
            " \\par\n");
  // With no bonus languages, Any is written with no space before the period.
  race.Languages.Clear();
  EXPECT_NE(Description(race).find("Bonus Languages: Any. \\par\n"), std::string::npos);
}

TEST_F(RaceDataTest, SpeedLineArticle) {
  struct Case {
    const char* name;
    const char* start;
  };
  // In these cases names starting with E, O, Y or y take An, while the others and the empty name
  // take A.
  for (Case c : {Case{"Elf", "An Elf"}, Case{"Human", "A Human"}, Case{"yrthak", "An yrthak"},
                 Case{"Orc", "An Orc"}, Case{"Ysgarl", "An Ysgarl"}, Case{"Gnome", "A Gnome"}, Case{"", "A "}}) {
    race_data race(c.name);
    EXPECT_NE(Description(race).find(std::string(c.start) + " has a base speed"), std::string::npos) << c.name;
  }
}

TEST_F(RaceDataTest, DescriptionListsSampleNamesOfBothGenders) {
  race_data race("Orc");
  race.AddName("Gruk", 0);  // a pattern without marks expands to itself
  const std::string text = Description(race);
  // Ten samples per gender, separated by commas and ended by a period.
  EXPECT_NE(text.find("Sample Male Names: Gruk, Gruk, Gruk, Gruk, Gruk, Gruk, Gruk, Gruk, Gruk, Gruk. \\par\n"),
            std::string::npos)
      << text;
  // No female patterns: expansions of "!*!*".
  std::regex female("Sample Female Names: ([A-Z][a-z][a-z][a-z], ){9}[A-Z][a-z][a-z][a-z]\\. \\\\par\n");
  // The female line is matched by pattern because its names are random: a capital followed by
  // three lower-case letters each.
  EXPECT_TRUE(std::regex_search(text, female)) << text;
}

TEST_F(RaceDataTest, DescriptionStopsAtTheAdjustmentTable) {
  // A configuration with more abilities than a race holds adjustments for.
  for (int i = 0; i < 25; ++i) gConfigData->StatNames.Add("Extra" + std::to_string(i));
  race_data race("Elf");
  // With 31 names, slot 19 is named Extra13 (six base names plus thirteen), and the description
  // lists it. StatAdjustment returns 0 for 20 and -1.
  race.StatAdjustments[19] = 1;
  const std::string text = Description(race);
  EXPECT_NE(text.find("\\b0\\par\nExtra13 +1 \\par\n"), std::string::npos) << text;
  EXPECT_EQ(race.StatAdjustment(20), 0);
  EXPECT_EQ(race.StatAdjustment(-1), 0);
  EXPECT_EQ(race.StatAdjustment(19), 1);
}

TEST_F(RaceDataTest, DescriptionEscapesTextsAndWritesNotes) {
  race_data race("Elf {x}\\");
  race.Notes.AddText("Elven Lore", "Old and wise.", "None", true);
  const std::string text = Description(race);
  // RTF control characters in the name are escaped with a backslash: both braces and the backslash
  // itself.
  EXPECT_NE(text.find("\\b Elf \\{x\\}\\\\ \\b0\\par"), std::string::npos) << text;
  EXPECT_NE(text.find("Old and wise."), std::string::npos);
  // An empty result from RtfProblem means it found no problem.
  EXPECT_EQ(RtfProblem(text, false), "");
}

TEST_F(RaceDataTest, ExportWritesAWholeDocumentOrReportsFailure) {
  race_data race("Elf");
  auto path = TempPath("elf.rtf");
  // Export writes a whole RTF document, which RtfProblem checks with its default setting.
  ASSERT_TRUE(race.ExportRtfDescription(path));
  const std::string rtf = ReadBytes(path);
  EXPECT_EQ(RtfProblem(rtf), "");
  EXPECT_NE(rtf.find("An Elf has a base speed of 30 ft."), std::string::npos);

  // A directory that does not exist makes export fail, and no file is left behind.
  EXPECT_FALSE(race.ExportRtfDescription(TempPath("missing/elf.rtf")));
  EXPECT_FALSE(std::filesystem::exists(TempPath("missing/elf.rtf")));
}
