// A ranger's combat style in armour: its feats (Two-Weapon Fighting or Rapid
// Shot, their improved and greater forms) are in force in light armour or none,
// and held out of force in medium or heavy armour, where the ranger "loses all
// benefits of his combat style"; taken off, the armour gives them back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "character/character.h"
#include "character/rule_choices.h"
#include "rules/config_data.h"
#include "rules/vocabulary.h"
#include "tests/character/attack_test_fixture.h"

namespace {

class RangerCombatStyleTest : public AttackTest {
 protected:
  // A human ranger of the levels with Str 13 (+1) and Dex 15, who chose the
  // style whose first feat is named, as the player picks it at 2nd level.
  static void MakeRanger(character& c, int levels, const std::string& style) {
    c.Race = *gConfigData->RaceByName("Human");
    const std::vector<int> scores = {13, 15, 10, 10, 10, 10};
    for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, scores[static_cast<std::size_t>(i)]);
    ScopedRequestAnswerer answers(c, [&](int kind, void* object) {
      if (kind != kRequestAffectPicks) return 0;
      for (RGAffect& affect : static_cast<RGAffects*>(object)->Items) {
        if (affect.PickList.Empty() || affect.Type != kAffectBonusFeat) continue;
        affect.Name = affect.PickList.Find(style) ? style : affect.PickList[0];
        affect.PickList.Clear();
      }
      return 0;
    });
    const int ranger = gConfigData->FindClass("Ranger", false);
    c.CurrentClass = ranger;
    for (int level = 0; level < levels; ++level) {
      ASSERT_TRUE(c.AddLevel(ranger));
      c.AddClassFreeFeats(ranger);
    }
  }
};

// A ranger 3 (base attack +3, Str +1) with a longsword and a light short sword.
// With the style's Two-Weapon Fighting: -2 on each, +2 and +2. Without it (the
// SRD's two-weapon table): -4 in the main hand and -8 in the off hand beside a
// light weapon, +0 and -4. A ranger is proficient with light armour only: medium
// or heavy armour puts its check penalty on attacks as well (hide -3, banded
// mail -6): -3 and -7 in hide, -6 and -10 in banded mail; with the feat Armor
// Proficiency (Medium) the hide takes the style and nothing more, +0 and -4.
// A ranger 6 (+6) has Improved Two-Weapon Fighting from his style: the off hand
// strikes twice, +5/+0 beside +5/+0; in banded mail once, -7, beside -3/-8.
TEST_F(RangerCombatStyleTest, TwoWeaponStyleHoldsInLightArmourOnly) {
  const struct {
    int levels;
    const char* armour;  // worn; none for "None"
    bool mediumProficiency;
    const char *main, *off;
  } cases[] = {
      {3, "None", false, "+2", "+2"},
      {3, "Studded Leather Armor", false, "+2", "+2"},
      {3, "Chain Shirt", false, "+2", "+2"},
      {3, "Hide Armor", false, "-3", "-7"},
      {3, "Hide Armor", true, "+0", "-4"},
      {3, "Banded Mail", false, "-6", "-10"},
      {3, "Full Plate", false, "-6", "-10"},
      {6, "None", false, "+5/+0", "+5/+0"},
      {6, "Banded Mail", false, "-3/-8", "-7"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string("ranger ") + std::to_string(k.levels) + " in " + k.armour);
    character c("Ranger");
    MakeRanger(c, k.levels, "Two-Weapon Fighting");
    ASSERT_TRUE(c.HasFeat("Two-Weapon Fighting", false));
    if (k.mediumProficiency) {
      ASSERT_TRUE(c.AddFeat("Armor Proficiency (Medium)", "None", -1, kPickAllFree, {}));
    }
    const int main = Carry(c, "Longsword", kEquipMainHand);
    const int off = Carry(c, "Short Sword", kEquipOffHand);
    const int armour = std::string(k.armour) == "None" ? -1 : Carry(c, k.armour, kEquipWornArmor);
    EXPECT_EQ(c.GetWeaponAttackText(main), k.main);
    EXPECT_EQ(c.GetWeaponAttackText(off), k.off);
    EXPECT_EQ(c.GetWeaponDamageText(main), "1d8+1");
    EXPECT_EQ(c.GetWeaponDamageText(off), "1d6");
    if (armour < 0) continue;
    // Held out of force, the style's feat is held: it is not taken a second time.
    EXPECT_FALSE(c.CanCharacterTake("Two-Weapon Fighting"));
    // Taken off, the armour gives the style back, feats and all.
    c.ItemsCarried.SetEquipState(armour, kEquipNone);
    EXPECT_EQ(c.GetWeaponAttackText(main), k.levels == 3 ? "+2" : "+5/+0");
    EXPECT_EQ(c.GetWeaponAttackText(off), k.levels == 3 ? "+2" : "+5/+0");
  }
}

// The archery style's Rapid Shot, Manyshot and Improved Precise Shot are the
// ranger's in light armour and listed among his feats; in medium or heavy
// armour none is, and none of them counts as a feat he has. What he chose is
// kept: a feat he took himself stays in any armour.
TEST_F(RangerCombatStyleTest, ArcheryStyleHoldsInLightArmourOnly) {
  character c("Ranger");
  MakeRanger(c, 11, "Rapid Shot");
  const std::vector<std::string> style = {"Rapid Shot", "Manyshot", "Improved Precise Shot"};
  ASSERT_TRUE(c.AddFeat("Dodge", "None", -1, kPickAllFree, {}));
  const int armour = Carry(c, "Studded Leather Armor", kEquipWornArmor);
  const auto listed = [&c](const std::string& feat) {
    const std::vector<std::string> texts = c.ListedFeatTexts();
    return std::find(texts.begin(), texts.end(), feat) != texts.end();
  };
  for (const std::string& feat : style) {
    EXPECT_TRUE(c.HasFeat(feat, false)) << feat;
    EXPECT_TRUE(listed(feat)) << feat;
  }
  const int feats = c.FeatsPicked.Count();
  for (const char* heavier : {"Hide Armor", "Breastplate", "Banded Mail"}) {
    SCOPED_TRACE(heavier);
    c.ItemsCarried.SetEquipState(Carry(c, heavier, kEquipNone), kEquipWornArmor);
    for (const std::string& feat : style) {
      EXPECT_FALSE(c.HasFeat(feat, false)) << feat;
      EXPECT_FALSE(listed(feat)) << feat;
    }
    EXPECT_TRUE(c.HasFeat("Dodge", false));
    EXPECT_EQ(c.FeatsPicked.Count(), feats) << "held, not taken away";
  }
  c.ItemsCarried.SetEquipState(armour, kEquipWornArmor);
  for (const std::string& feat : style) EXPECT_TRUE(c.HasFeat(feat, false)) << feat;
}

}  // namespace
