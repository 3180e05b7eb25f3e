// The pickers of rule items and numbers over the pick list.
#include <algorithm>

#include "character/character.h"
#include "rules/config_data.h"
#include "rules/selection_pickers.h"
#include "tests/support/vellumar_test.h"

namespace {

using Entries = std::vector<std::string>;

// Fixture with builders for feats and weapons, and access to the list dialog most recently
// recorded by the fake ui.
class SelectionPickersTest : public VellumarTest {
 protected:
  // The last recorded ui call; each test reads its items, caption, text and flags just after a
  // pick.
  const platform::UiCall& LastList() const { return ui.calls.back(); }
  // A feat with the given ClassSpecial kind and category group; the group defaults to "None".
  static FeatData Feat(const std::string& name, int classSpecial, const std::string& group = "None") {
    FeatData feat(name);
    feat.ClassSpecial = classSpecial;
    feat.CategoryGroup = group;
    return feat;
  }
  // A weapon object with only its size code and proficiency values set, which is all the weapon
  // pickers filter on.
  static Obj_Data Weapon(const std::string& name, int size, int proficiency) {
    Obj_Data weapon;
    weapon.Name = name;
    weapon.Kind = kObjectWeapon;
    weapon.ValueCount = kWeaponValueCount;
    weapon.Values[kWeaponSizeCode] = size;
    weapon.Values[kWeaponProficiency] = proficiency;
    return weapon;
  }
};

// ui.pickAnswers queues the positions the fake list answers, used in order; once the queue is
// empty a pick acts as cancelled and returns -1.
TEST_F(SelectionPickersTest, RequirementTypesOfferedForPrerequisitesAndForProfessions) {
  ui.pickAnswers = {4};
  // The prerequisite list has 27 entries and answers position 4 as type 4. The profession list of
  // 15 leaves out some types, so position 5 ("Equipment") answers type 10.
  // RequirementTypeFromChoice applies the same mapping: 14 gives 23, 15 past the end gives -1, and
  // 26 in the prerequisite list gives 31.
  EXPECT_EQ(PickRequirementType(true), 4);
  const Entries prerequisites = LastList().items;
  ASSERT_EQ(prerequisites.size(), 27u);
  EXPECT_EQ(prerequisites.front(), "None");
  EXPECT_EQ(prerequisites.back(), "Spellcasting Stat");
  for (const char* absent : {"Equipment", "Random Item", "Random Skill", "Random Feat", "Gender"})
    EXPECT_EQ(std::count(prerequisites.begin(), prerequisites.end(), absent), 0) << absent;

  ui.pickAnswers = {5};
  EXPECT_EQ(PickRequirementType(false), 10);
  EXPECT_EQ(LastList().items,
            (Entries{"None", "Race", "Skill", "Feat", "Alignment", "Equipment", "Class", "Stat", "Special",
                     "Random Item", "Deity", "Homeland", "Random Skill", "Random Feat", "Gender"}));
  EXPECT_EQ(LastList().caption, "Selection");
  EXPECT_EQ(PickRequirementType(false), -1);  // Cancel
  EXPECT_EQ(RequirementTypeFromChoice(14, false), 23);
  EXPECT_EQ(RequirementTypeFromChoice(15, false), -1);
  EXPECT_EQ(RequirementTypeFromChoice(26, true), 31);
}

// PickNumber shows an empty list under the caption "Number Selection" and returns the chosen
// position plus one, whatever the low bound is. For 0..9, choice 0 gives 1 and choice 9 gives 10.
// A range whose low bound is above its high bound returns -1.
TEST_F(SelectionPickersTest, PickNumberAnswersThePositionCountedFromOne) {
  struct Case {
    int low, high, choice, expected;
  };
  for (const Case c : {Case{1, 40, 0, 1}, Case{1, 40, 39, 40}, Case{0, 9, 0, 1}, Case{0, 9, 9, 10}, Case{5, 4, 0, -1}}) {
    ui.pickAnswers = {c.choice};
    EXPECT_EQ(PickNumber(c.low, c.high, "Select Rank"), c.expected) << c.low << ".." << c.high << " #" << c.choice;
  }
  EXPECT_EQ(LastList().caption, "Number Selection");
  EXPECT_EQ(LastList().text, "Select Rank");
  EXPECT_TRUE(LastList().items.empty());
}

// The template "Lich" is left out of the normal list. The answer is the index in
// gConfigData->Feats, so position 1 in the list ("Alertness") returns 2, and the name is written
// to the output argument.
TEST_F(SelectionPickersTest, FeatPickersAnswerTheFeatListIndexAndNameOrTheirCancelForms) {
  gConfigData->Feats.Add(Feat("Lich", kFeatTemplate));
  gConfigData->Feats.Add(Feat("Power Attack", kFeatGeneral, "Fighter"));
  gConfigData->Feats.Add(Feat("Alertness", kFeatGeneral));
  std::string name = "untouched";
  ui.pickAnswers = {1};
  EXPECT_EQ(PickFeat(name, false, ""), 2);
  EXPECT_EQ(name, "Alertness");
  EXPECT_EQ(LastList().items, (Entries{"Power Attack", "Alertness"}));
  EXPECT_EQ(LastList().caption, "Feats");
  EXPECT_EQ(LastList().flags, 1u);  // sorted

  name = "untouched";
  // The group filter matches "Fighter" without case. With no answer left the pick cancels,
  // returning -1 and leaving the name alone. Template mode has its own caption and prompt.
  EXPECT_EQ(PickFeat(name, false, "fighter"), -1);
  EXPECT_EQ(LastList().items, (Entries{"Power Attack"}));
  EXPECT_EQ(name, "untouched");
  EXPECT_EQ(PickFeat(name, true, ""), -1);
  EXPECT_EQ(LastList().caption, "Templates");
  EXPECT_EQ(LastList().text, "Select a Template:");

  // A feat no one meets: nothing is shown.
  gConfigData->Feats.Items.clear();
  FeatData hard = Feat("Epic Might", kFeatGeneral);
  hard.MinLevel = 21;
  gConfigData->Feats.Add(hard);
  character hero;
  const std::size_t before = ui.calls.size();
  // No feat qualifies for a new character, so the picker returns -2, which is distinct from
  // cancel's -1, and opens no dialog at all.
  EXPECT_EQ(PickFeatForCharacter(name, false, "", hero), -2);
  EXPECT_EQ(ui.calls.size(), before);

  gConfigData->FeatCategories = RGStrings{"General", "Metamagic"};
  std::string category;
  // A cancelled category pick returns -1 and sets the name to "Cancelled"; otherwise it returns
  // the position and sets the category name.
  EXPECT_EQ(PickFeatCategory(category), -1);
  EXPECT_EQ(category, "Cancelled");
  ui.pickAnswers = {1};
  EXPECT_EQ(PickFeatCategory(category), 1);
  EXPECT_EQ(category, "Metamagic");
}

// A skill with a Parent is shown as "Parent (Name)", and the answer is the index in
// gConfigData->Skills. PickTopLevelSkill leaves out skills that have a Parent.
TEST_F(SelectionPickersTest, SkillAndWeaponPickersListDisplayNamesAndAnswerConfigurationIndexes) {
  RGSkillClass knowledge;
  knowledge.Name = "Knowledge";
  knowledge.HasSubSkills = true;
  RGSkillClass arcana;
  arcana.Name = "Arcana";
  arcana.Parent = "Knowledge";
  RGSkillClass climb;
  climb.Name = "Climb";
  gConfigData->Skills = {knowledge, arcana, climb};
  ui.pickAnswers = {1, 0};
  EXPECT_EQ(PickSkill(), 1);
  EXPECT_EQ(LastList().items, (Entries{"Knowledge", "Knowledge (Arcana)", "Climb"}));
  EXPECT_EQ(PickTopLevelSkill(), 0);
  EXPECT_EQ(LastList().items, (Entries{"Knowledge"}));

  // The light list holds "rapier" even though its size code is 3, and leaves out Longsword.
  // Position 1 there is Dagger, so the answer is its object index 2. The exotic pick answers
  // Bastard Sword, index 3, and PickWeapon cancels once the queue is empty.
  gConfigData->Objects = {Weapon("Longsword", 3, 1), Weapon("rapier", 3, 1), Weapon("Dagger", 1, 0),
                          Weapon("Bastard Sword", 3, 2), Weapon("Shortsword", 2, 1)};
  ui.pickAnswers = {1, 0, 0};
  EXPECT_EQ(PickLightWeapon(), 2);
  EXPECT_EQ(LastList().items, (Entries{"rapier", "Dagger", "Shortsword"}));
  EXPECT_EQ(PickExoticWeapon(), 3);
  EXPECT_EQ(LastList().flags, 0u);  // the one weapon list shown unsorted
  EXPECT_EQ(PickWeapon(), 0);
  EXPECT_EQ(PickWeapon(), -1);

  // PickSave and PickSize return the chosen position itself.
  ui.pickAnswers = {2};
  EXPECT_EQ(PickSave(), 2);
  EXPECT_EQ(LastList().items, (Entries{"Fortitude Saving Throw", "Reflex Saving Throw", "Will Saving Throw"}));
  ui.pickAnswers = {9};
  EXPECT_EQ(PickSize(), 9);
  EXPECT_EQ(LastList().items.back(), "Colossal+");
}

}  // namespace
