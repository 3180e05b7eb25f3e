// Picking the class of a new character on the shipped d20 3.5 rules: the first
// level and everything that comes with it. Expected numbers come from the rules
// of the races and classes with every die scripted to roll 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "character/character.h"
#include "character/rule_choices.h"
#include "chargen/custom_points.h"
#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

namespace {

class ClassSelectionTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    const auto path = std::filesystem::path(VELLUMAR_SOURCE_DATA) / "default.vmc";
    ASSERT_TRUE(gConfigData->ReadTextConfig(path.string(), true));
    InstallDomainSelection([this](character& who) {
      domainsAskedFor.push_back(&who);
      return true;
    });
  }
  void TearDown() override {
    InstallDomainSelection(nullptr);
    VellumarTest::TearDown();
  }

  static int ClassIndex(const char* name) { return gConfigData->FindClass(name, false); }

  // A male human with Constitution 14 (+2); every die from here on rolls 1.
  static void MakeHuman(character& c) {
    c.Race = *gConfigData->RaceByName("Human");
    for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, i == 2 ? 14 : 10);
    ScriptDice(6, std::vector<int>(300, 1));
  }

  std::vector<character*> domainsAskedFor;
};

TEST_F(ClassSelectionTest, FirstClassOfANewCharacterSetsUpTheFirstLevel) {
  const int fighter = ClassIndex("Fighter");
  ASSERT_GE(fighter, 0);
  // A class that lets the player choose a weapon proficiency.
  gConfigData->Classes[static_cast<std::size_t>(fighter)].AddWeaponChoice("Longsword");
  gConfigData->Classes[static_cast<std::size_t>(fighter)].AddWeaponChoice("Rapier");
  character c;
  MakeHuman(c);
  ui.choiceAnswers = {2, 12};  // Cancel asks again; then the second weapon

  const ClassSelection selected = SelectClass(c, fighter);
  EXPECT_TRUE(selected.changed);
  EXPECT_TRUE(selected.firstLevel);
  EXPECT_FALSE(selected.rerollAbilities);
  EXPECT_EQ(c.CurrentClass, fighter);
  EXPECT_EQ(c.LastLevel, 0);
  EXPECT_EQ(c.ClassLevels[0].ClassIndex, fighter);
  EXPECT_EQ(ui.CallsOf("RadioChoice").size(), 2u);
  EXPECT_TRUE(c.HasWeaponProficiency("Rapier"));
  // Human fighter: 15 years + 1d6; 4'10" + 2d10 inches; 120 lb + (2d10) x 2d4 lb.
  EXPECT_EQ(c.Age, 16);
  EXPECT_EQ(c.Height, 60);
  EXPECT_EQ(c.Weight, 124);
  // Starting gold 6d4 x 10 gp, counted in copper.
  EXPECT_EQ(c.Money, 6000);
  EXPECT_EQ(c.GetWealth(), 6000);
  // Hit points: the whole d10 at first level plus the Constitution modifier.
  EXPECT_EQ(c.HitPoints, 12);
  EXPECT_TRUE(domainsAskedFor.empty());
}

TEST_F(ClassSelectionTest, HeightAndWeightAlreadySetAreKept) {
  character c;
  MakeHuman(c);
  c.Height = 70;
  c.Weight = 180;
  SelectClass(c, ClassIndex("Fighter"));
  EXPECT_EQ(c.Height, 70);
  EXPECT_EQ(c.Weight, 180);
  EXPECT_EQ(c.Age, 16);
}

TEST_F(ClassSelectionTest, ClericChoosesDomains) {
  character c;
  MakeHuman(c);
  SelectClass(c, ClassIndex("Cleric"));
  ASSERT_EQ(domainsAskedFor.size(), 1u);
  EXPECT_EQ(domainsAskedFor[0], &c);
}

TEST_F(ClassSelectionTest, ActivePointBuyAsksForAReroll) {
  const int point = gConfigData->CustomPoints.FindByName(gConfigData->PointBuyTable.PointName);
  ASSERT_GE(point, 0);
  gConfigData->CustomPoints.Items[static_cast<std::size_t>(point)].Flags |= RGCustomPoint::kActivated;
  character c;
  MakeHuman(c);
  EXPECT_TRUE(SelectClass(c, ClassIndex("Fighter")).rerollAbilities);
}

TEST_F(ClassSelectionTest, CharacterWithLevelsOnlyChangesItsCurrentClass) {
  const int fighter = ClassIndex("Fighter");
  const int wizard = ClassIndex("Wizard");
  character c;
  MakeHuman(c);
  SelectClass(c, fighter);
  const int age = c.Age;
  const int money = c.Money;

  const ClassSelection selected = SelectClass(c, wizard);
  EXPECT_TRUE(selected.changed);
  EXPECT_FALSE(selected.firstLevel);
  EXPECT_EQ(c.CurrentClass, wizard);
  EXPECT_EQ(c.LastLevel, 0);
  EXPECT_EQ(c.ClassLevels[0].ClassIndex, fighter);
  EXPECT_EQ(c.Age, age);
  EXPECT_EQ(c.Money, money);
  EXPECT_EQ(c.HitPoints, 12);
}

TEST_F(ClassSelectionTest, NoClassChangesNothing) {
  character c;
  MakeHuman(c);
  EXPECT_FALSE(SelectClass(c, -1).changed);
  EXPECT_FALSE(SelectClass(c, gConfigData->ClassCount()).changed);
  EXPECT_EQ(c.CurrentClass, -1);
  EXPECT_EQ(c.LastLevel, -1);
}

}  // namespace

// The fighter's, ranger's, paladin's and barbarian's "Martial Weapon Proficiency"
// is the whole group: the feat page's choice is not asked for it, and a file
// that stored a weapon with it (one entry per level) reads back as the group,
// once, while a martial weapon proficiency taken as a feat still names its weapon.
TEST_F(ClassSelectionTest, AClassesMartialWeaponProficiencyIsTheWholeGroup) {
  const int fighter = ClassIndex("Fighter");
  const int glaive = gConfigData->FindObject("Glaive", false);
  const int longsword = gConfigData->FindObject("Longsword", false);
  ASSERT_GE(glaive, 0);
  ASSERT_GE(longsword, 0);
  character c;
  MakeHuman(c);
  SelectClass(c, fighter);
  FeatPickedData given("Martial Weapon Proficiency", "None", fighter, kPickClassFree);
  EXPECT_TRUE(c.GivesWholeWeaponGroup(given));
  ResolveFeatChoices(c, given);
  EXPECT_TRUE(ui.CallsOf("InputBox").empty());
  EXPECT_EQ(given.DisplayName, "Martial Weapon Proficiency");
  FeatPickedData chosen("Martial Weapon Proficiency", "None", -1, kPickNormal);
  EXPECT_FALSE(c.GivesWholeWeaponGroup(chosen));
  ui.pickAnswers = {0};
  ResolveFeatChoices(c, chosen);
  ASSERT_EQ(ui.CallsOf("InputBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("InputBox")[0].caption, "Selection");
  EXPECT_NE(chosen.Choice, "None");

  // As an older file kept it: one weapon, and a second entry from a later level.
  for (FeatPickedData& pick : c.FeatsPicked)
    if (pick.FeatName == "Martial Weapon Proficiency") pick.Set(pick.FeatName, "Battleaxe", kPickClassFree, fighter);
  c.FeatsPicked.Add(FeatPickedData("Martial Weapon Proficiency", "Longsword", fighter, kPickClassFree));
  EXPECT_FALSE(c.IsProficientWith(glaive));
  const int entries = c.FeatsPicked.Count();
  c.CurrentClass = fighter;
  c.AddLevel(fighter);
  c.AddClassFreeFeats(fighter);
  EXPECT_EQ(c.FeatsPicked.Count(), entries) << "a later level gives the class's feat no second time";
  const auto file = TempPath("old fighter.ch5");
  ASSERT_TRUE(c.SaveCharacterFile(file));
  character back;
  ASSERT_TRUE(back.LoadCharacterFile(file));
  int martial = 0;
  for (const FeatPickedData& pick : back.FeatsPicked)
    if (pick.FeatName == "Martial Weapon Proficiency") {
      ++martial;
      EXPECT_EQ(pick.DisplayName, "Martial Weapon Proficiency");
    }
  EXPECT_EQ(martial, 1);
  EXPECT_TRUE(back.IsProficientWith(glaive));
  EXPECT_TRUE(back.IsProficientWith(longsword));
}
