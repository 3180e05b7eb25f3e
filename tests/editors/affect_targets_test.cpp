/*
 * Checks how an affect's target (its Name) and its pick list are chosen through dialogs. The fake
 * ui of VellumarTest drives them: pickAnswers, textAnswers and selectionAnswers queue the replies,
 * and calls records each dialog shown. SetUp fills the global configuration with stats, languages,
 * damage categories, skills (one specialised under "Craft"), feats with sub-feat kinds, objects
 * and custom points. Each affect type draws its choices from one of these lists or from a list of
 * its own. PickAffectTarget changes Name only when a choice is completed, and UpdateAffectPickList
 * shows either a check list of candidates or an editable box.
 */
#include "editors/affect_targets.h"

#include <gtest/gtest.h>

#include "character/affect_types.h"
#include "character/affects.h"
#include "editors/point_type_pick.h"
#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

namespace {

class AffectTargetsTest : public VellumarTest {
 protected:
  // The pick indices in the tests below count into these lists, so adding or reordering entries
  // changes what each case selects.
  void SetUp() override {
    VellumarTest::SetUp();
    TConfigData& c = *gConfigData;
    c.StatNames = {"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"};
    c.StatAbbrevs = {"STR", "DEX", "CON", "INT", "WIS", "CHA"};
    c.Languages = {"Common", "Elven"};
    c.DamageCategories = {"Magic", "Silver"};
    for (const char* name : {"Climb", "Jump", "Swim"}) {
      RGSkillClass skill;
      skill.Name = name;
      c.Skills.push_back(skill);
    }
    // A specialised skill: target pickers store its bare name, while the check list offers it as
    // "Craft (Armorsmithing)".
    RGSkillClass craft;
    craft.Name = "Armorsmithing";
    craft.Parent = "Craft";
    c.Skills.push_back(craft);
    c.Feats.Add(FeatData("Alertness"));
    // Skill Focus asks for a skill as its sub-choice and Favoured Foe asks for typed text, as the
    // virtual-feat test traces.
    FeatData focus("Skill Focus");
    focus.SubFeatKind = kSubFeatSkillSelection;
    c.Feats.Add(focus);
    FeatData special("Favoured Foe");
    special.SubFeatKind = kSubFeatItemCategory;
    c.Feats.Add(special);
    // Only the Longsword is a weapon, so it alone is offered to the weapon-damage and proficiency
    // types. The rope, the second object, is what Sympathetic AC picks at index 1.
    Obj_Data sword;
    sword.Name = "Longsword";
    sword.Kind = kObjectWeapon;
    sword.Proficiencies.Add("Martial Weapon Proficiency");
    c.Objects.push_back(sword);
    Obj_Data rope;
    rope.Name = "Rope";
    c.Objects.push_back(rope);
    RGCustomPoint fate;
    fate.Name = "Fate";
    c.CustomPoints.Items.push_back(fate);
    RGCustomPoint mana;
    mana.Name = "Mana";
    c.CustomPoints.Items.push_back(mana);
  }

  // Makes an affect of the given type named "Old", so a test can see whether a picker replaced the
  // name.
  static RGAffect OfType(int type, const std::string& target = "Old") {
    RGAffect affect(target);
    affect.Type = type;
    return affect;
  }
};

}  // namespace

TEST_F(AffectTargetsTest, EachTypeOffersItsOwnVocabulary) {
  struct Case {
    int type;
    int pick;  // position in the unsorted list offered
    const char* target;
  };
  // Each case answers one list pick with the given index and expects that entry as the new Name.
  // Some lists come from the configuration and some do not: index 1 of the save list is "Reflex",
  // and index 4 of the armor-bonus list is "Medium-size". Both custom-point types and the retired
  // adjustment pick from the custom points.
  const Case cases[] = {
      {kAffectSkillMod, 3, "Armorsmithing"},  // the skill's own name, not "Craft (Armorsmithing)"
      {kAffectClassSkill, 0, "Climb"},
      {kAffectSkillRanks, 2, "Swim"},
      {kAffectSaveModifier, 1, "Reflex"},
      {kAffectStatModifier, 5, "Charisma"},
      {kAffectNoStat, 0, "Strength"},
      {kAffectSympatheticAC, 1, "Rope"},
      {kAffectBonusLanguage, 1, "Elven"},
      {kAffectCustomPointAdjustment, 1, "Mana"},
      {kAffectCustomPointOn, 0, "Fate"},
      {kAffectRetiredAdjustment, 0, "Fate"},
      {kAffectArmorBonusIncrease, 4, "Medium-size"},
      {kAffectNoSpecialQualities, 3, "Spell-like"},
      {kAffectDamageReduction, 1, "Silver"},
      {kAffectBonusFeat, 0, "Alertness"},
  };
  for (const Case& c : cases) {
    RGAffect affect = OfType(c.type);
    ui.pickAnswers = {c.pick};
    EXPECT_TRUE(PickAffectTarget(affect)) << c.type;
    EXPECT_EQ(affect.Name, c.target) << c.type;
  }
}

TEST_F(AffectTargetsTest, CancelOrATypeWithoutPickerKeepsTheTarget) {
  // A cancelled pick (-1) returns false and leaves Name as "Old" for each of these types.
  for (int type : {kAffectSkillMod, kAffectStatModifier, kAffectCustomPointOff, kAffectBonusFeat}) {
    RGAffect affect = OfType(type);
    ui.pickAnswers = {-1};
    EXPECT_FALSE(PickAffectTarget(affect)) << type;
    EXPECT_EQ(affect.Name, "Old");
  }
  // Speed has no target picker: after the fake ui is cleared, the call returns false without
  // opening any dialog.
  RGAffect plain = OfType(kAffectSpeed);
  ui.Reset();
  EXPECT_FALSE(PickAffectTarget(plain));
  EXPECT_EQ(plain.Name, "Old");
  EXPECT_TRUE(ui.calls.empty());
}

TEST_F(AffectTargetsTest, AFeatsOwnChoiceIsAppendedAndItsCancelCancelsAll) {
  RGAffect affect = OfType(kAffectGiveVirtualFeat);
  // A virtual feat picks the feat first. If that feat has its own sub-choice, the sub-choice is
  // asked next and the result is stored as "Feat (choice)".
  ui.pickAnswers = {1, 2};  // "Skill Focus", then the third skill
  ASSERT_TRUE(PickAffectTarget(affect));
  EXPECT_EQ(affect.Name, "Skill Focus (Swim)");

  // Cancelling the second step cancels the whole pick, so the Name from the previous pick stays.
  ui.pickAnswers = {1, -1};
  EXPECT_FALSE(PickAffectTarget(affect));
  EXPECT_EQ(affect.Name, "Skill Focus (Swim)");

  // An item-category feat asks for free text instead of a second list, with the prompt and caption
  // checked below.
  ui.pickAnswers = {2};
  ui.textAnswers = {std::string("Goblinoids")};
  ASSERT_TRUE(PickAffectTarget(affect));
  EXPECT_EQ(affect.Name, "Favoured Foe (Goblinoids)");
  const auto texts = ui.CallsOf("InputText");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "Enter SubFeat Text:");
  EXPECT_EQ(texts[0].caption, "Special");
}

TEST_F(AffectTargetsTest, CheckListUpdatesKeepHandMadeEntriesAndNeverDoubleOne) {
  RGAffect affect = OfType(kAffectSkillMod);
  affect.PickList.Items = {"Climb", "My Own"};
  // The reply replaces the list: "Climb" drops out, "Jump" comes in, the hand-made "My Own" stays,
  // and "jump" is not added again because it differs from "Jump" only in case.
  ui.selectionAnswers = {std::vector<std::string>{"Jump", "My Own", "jump"}};
  ASSERT_TRUE(UpdateAffectPickList(affect));
  EXPECT_EQ(affect.PickList.Items, (std::vector<std::string>{"Jump", "My Own"}));
  const auto picks = ui.CallsOf("ListPick");
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_EQ(picks[0].text, "Selections");
  // Candidates are the configured skills in order, with the specialised skill in display form.
  EXPECT_EQ(picks[0].items, (std::vector<std::string>{"Climb", "Jump", "Swim", "Craft (Armorsmithing)"}));

  // With only "Any" in the reply, "My Own" disappears as well, so only the reply decides the new
  // list.
  ui.selectionAnswers = {std::vector<std::string>{"Any"}};  // every candidate unticked
  ASSERT_TRUE(UpdateAffectPickList(affect));
  EXPECT_EQ(affect.PickList.Items, std::vector<std::string>{"Any"});

  // A cancelled dialog gives no selection; the call returns false and the list is unchanged.
  ui.selectionAnswers = {std::nullopt};
  EXPECT_FALSE(UpdateAffectPickList(affect));
  EXPECT_EQ(affect.PickList.Items, std::vector<std::string>{"Any"});
}

TEST_F(AffectTargetsTest, CheckListCandidatesFollowTheType) {
  struct Case {
    int type;
    std::vector<std::string> candidates;
  };
  // The weapon-damage and proficiency types offer only weapon objects, Set Stat offers the stat
  // names, and Give Feat If Requirements offers every feat in configuration order.
  const Case cases[] = {
      {kAffectWeaponDamageMod, {"Longsword"}},
      {kAffectGiveProficiency, {"Longsword"}},
      {kAffectSetStat, {"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"}},
      {kAffectGiveFeatIfRequirements, {"Alertness", "Skill Focus", "Favoured Foe"}},
  };
  for (const Case& c : cases) {
    RGAffect affect = OfType(c.type);
    ui.Reset();
    UpdateAffectPickList(affect);
    const auto picks = ui.CallsOf("ListPick");
    ASSERT_EQ(picks.size(), 1u) << c.type;
    EXPECT_EQ(picks[0].items, c.candidates) << c.type;
  }
}

TEST_F(AffectTargetsTest, OtherTypesEditTheirChoicesAsAFreeList) {
  // A type without candidates opens an editable box of its current entries; Cancel keeps those
  // entries, yet the call still returns true.
  RGAffect affect = OfType(kAffectSpeed);
  affect.PickList.Items = {"Fast", "Slow"};
  ui.pickAnswers = {-1};
  EXPECT_TRUE(UpdateAffectPickList(affect));  // the configuration is marked even after Cancel
  EXPECT_EQ(affect.PickList.Items, (std::vector<std::string>{"Fast", "Slow"}));
  const auto boxes = ui.CallsOf("EditableInputBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].flags, 27280u);
  EXPECT_EQ(boxes[0].caption, "Affect Choices");
}

TEST_F(AffectTargetsTest, PointTypesComeInTheirOrderWithTheCustomPointsLast) {
  // Following the count in the assert's comment: the saves start at index 2, the stats at 5, the
  // stat modifiers at 11, the class-level entries at 17, the modifier-times-levels entries at 20,
  // the half-levels entries at 26, and the custom points fill 32 and 33.
  const auto names = PointTypeNames(*gConfigData);
  ASSERT_EQ(names.size(), 34u);  // 2 + 3 saves + 6 stats + 6 + 3 + 6 + 6 + 2 custom points
  EXPECT_EQ(names[0], "Hit Points");
  EXPECT_EQ(names[2], "Fortitude");
  EXPECT_EQ(names[5], "Strength");
  EXPECT_EQ(names[11], "Strength Modifier");
  EXPECT_EQ(names[17], "Class Levels");
  EXPECT_EQ(names[20], "Strength Modifier x Class Levels");
  EXPECT_EQ(names[26], "Strength Modifier x Half Class Levels");
  EXPECT_EQ(names[33], "Mana");

  std::string chosen = "Old";
  ui.pickAnswers = {17};
  EXPECT_TRUE(PickPointType(chosen));
  EXPECT_EQ(chosen, "Class Levels");
  // Unlike the target pickers, Cancel here sets the choice to "None" instead of keeping the old
  // value.
  ui.pickAnswers = {-1};
  EXPECT_FALSE(PickPointType(chosen));
  EXPECT_EQ(chosen, "None");
  EXPECT_EQ(ui.calls.back().caption, "Select a Point Type");
}
