// Affect sums on a character: which sources count, how their partial results
// combine by bonus type, level limits, and the list of contributing sources.
#include <gtest/gtest.h>

#include <vector>

#include "rules/object_data.h"
#include "tests/character/character_fixture.h"

namespace {

class AffectSumsTest : public CharacterTest {
 protected:
  // An item of a new configuration object of the kind.
  ItemCarried ItemOfKind(const std::string& name, int kind, const RGAffect& affect, int equipState) {
    // The item holds the object's address within gConfigData->Objects, so the object is stored in
    // the configuration before the item is built from its back element.
    Obj_Data object(name);
    object.Kind = kind;
    gConfigData->Objects.push_back(object);
    ItemCarried item(&gConfigData->Objects.back());
    item.Affects.Add(affect);
    item.EquipState = equipState;
    return item;
  }
};

TEST_F(AffectSumsTest, StoredAndUnequippedItemsCountOnlyWhereTheyShould) {
  const RGAffect str2 = Affect("Strength", kAffectStatModifier, 2, "Morale");
  struct Case {
    const char* what;
    int kind;
    int state;
    int expected;
  } cases[] = {
      {"stored ring", kObjectGear, kEquipStored, 0},
      {"unequipped sword", kObjectWeapon, kEquipNone, 0},
      {"wielded sword", kObjectWeapon, kEquipMainHand, 2},
      {"ring in the pack", kObjectGear, kEquipNone, 2},
  };
  // Stored items never count, and a weapon counts only when wielded, while gear counts in the pack
  // without being equipped. The Any form of SumAffects agrees with the Morale-filtered one in
  // every case.
  for (const auto& k : cases) {
    character c("Holder");
    c.ItemsCarried.Items.push_back(ItemOfKind(k.what, k.kind, str2, k.state));
    EXPECT_EQ(c.SumAffectsFor("Strength", kAffectStatModifier, "Morale", false), k.expected) << k.what;
    EXPECT_EQ(c.SumAffects(kAffectStatModifier, "Any"), k.expected) << k.what;
  }
}

TEST_F(AffectSumsTest, PartialsCombineByTheBonusTypeRule) {
  struct Case {
    const char* bonus;
    int first, second;
    int sumForBonus;  // SumAffectsFor with that bonus type
    int total;        // TotalAffectsFor
  } cases[] = {
      {"Morale", 2, 2, 2, 2},    // the best bonus counts
      {"Dodge", 2, 2, 4, 4},     // dodge bonuses add
      {"Morale", 2, -2, 2, 0},   // the "Any" test adds the partials to 0
      {"Morale", -1, -3, -3, -3},  // the worst penalty counts
  };
  // Two items give two affects of one bonus type. With the type named, Morale keeps the better 2
  // or the worse -3, and Dodge adds up to 4. The total instead sets +2 against -2 to reach 0.
  for (const auto& k : cases) {
    character c("Holder");
    c.ItemsCarried.Items.push_back(ItemWith(Affect("Strength", kAffectStatModifier, k.first, k.bonus)));
    c.ItemsCarried.Items.push_back(ItemWith(Affect("Strength", kAffectStatModifier, k.second, k.bonus)));
    EXPECT_EQ(c.SumAffectsFor("Strength", kAffectStatModifier, k.bonus, false), k.sumForBonus) << k.bonus << k.first;
    EXPECT_EQ(c.TotalAffectsFor("Strength", kAffectStatModifier), k.total) << k.bonus << k.first;
  }
  character c("Holder");
  c.ItemsCarried.Items.push_back(ItemWith(Affect("Strength", kAffectStatModifier, 2, "Morale")));
  // An unknown bonus type or an empty target matches nothing and sums to 0.
  EXPECT_EQ(c.SumAffectsFor("Strength", kAffectStatModifier, "Unheard Of", false), 0);
  EXPECT_EQ(c.SumAffectsFor("", kAffectStatModifier, "Any", false), 0);
  EXPECT_EQ(c.SumAffects(kAffectStatModifier, "Unheard Of"), 0);
}

// Two bonuses of one type, +1 and +2 on Will: the better counts (2), save for
// dodge and racial bonuses, which add up (3), as untyped and class bonuses do.
// So from two items as from one list.
TEST_F(AffectSumsTest, TwoBonusesOfEachDefaultTypeAddUpOrTakeTheBetter) {
  const struct {
    const char* bonus;
    int will;
  } cases[] = {
      {"None", 2},    {"Standard", 3},   {"Alchemical", 2}, {"Armor", 2},    {"Class", 3},
      {"Competence", 2}, {"Deflection", 2}, {"Dodge", 3},   {"Enhancement", 2}, {"Inherent", 2},
      {"Luck", 2},    {"Morale", 2},     {"Natural", 2},    {"Profane", 2},  {"Racial", 3},
      {"Resistance", 2}, {"Sacred", 2},  {"Shield", 2},     {"Size", 2},
  };
  // All nineteen default types must be present so that each case below exercises one of them.
  ASSERT_EQ(gConfigData->BonusTypes.Count(), 19);
  for (const auto& k : cases) {
    SCOPED_TRACE(k.bonus);
    character twoItems("Holder");
    twoItems.ItemsCarried.Items.push_back(ItemWith(Affect("Will", kAffectSaveModifier, 1, k.bonus)));
    twoItems.ItemsCarried.Items.push_back(ItemWith(Affect("Will", kAffectSaveModifier, 2, k.bonus)));
    EXPECT_EQ(twoItems.TotalAffectsFor("Will", kAffectSaveModifier), k.will);
    // The list adds the bonuses in the reverse order of the items, so the result must not depend
    // on which comes first.
    character oneList("Holder");
    oneList.GeneralAffects.Add(Affect("Will", kAffectSaveModifier, 2, k.bonus));
    oneList.GeneralAffects.Add(Affect("Will", kAffectSaveModifier, 1, k.bonus));
    EXPECT_EQ(oneList.TotalAffectsFor("Will", kAffectSaveModifier), k.will);
  }
}

TEST_F(AffectSumsTest, RaceCountsUnlessExcludedOrStillNew) {
  character c("Orcish");
  // Before a race is chosen, the placeholder race gives nothing.
  c.Race.Affects.Add(Affect("None", kAffectNumMonsterHitDice, 5));
  // The placeholder race's affect is ignored, giving 0; once Orc is given, its two monster hit
  // dice count.
  EXPECT_EQ(c.TotalAffects(kAffectNumMonsterHitDice), 0);
  GiveRace(c, "Orc");
  EXPECT_EQ(c.TotalAffects(kAffectNumMonsterHitDice), 2);
  c.Race.Affects.Add(Affect("Wisdom", kAffectStatModifier, 1));
  EXPECT_EQ(c.SumAffectsFor("Wisdom", kAffectStatModifier, "Any", false), 1);
  // The last argument true leaves the race out, so its +1 Wisdom no longer counts.
  EXPECT_EQ(c.SumAffectsFor("Wisdom", kAffectStatModifier, "Any", true), 0);
}

TEST_F(AffectSumsTest, SharedSumsAreTheSumsAndEndWithTheirScope) {
  character c("Sharer");
  GiveRace(c, "Orc");
  c.GeneralAffects.Add(Affect("Wisdom", kAffectStatModifier, 2, "Morale"));
  c.GeneralAffects.Add(Affect("Wisdom", kAffectStatModifier, 1, "Racial"));
  c.GeneralAffects.Add(Affect("None", kAffectSpellResistance, 4));
  const auto sums = [&c] {
    return std::vector<int>{c.SumAffectsFor("Wisdom", kAffectStatModifier, "Morale", false),
                            c.SumAffectsFor("Wisdom", kAffectStatModifier, "Any", true),
                            c.TotalAffectsFor("Wisdom", kAffectStatModifier), c.SumAffects(kAffectSpellResistance, "Any"),
                            c.TotalAffects(kAffectSpellResistance), c.TotalAffects(kAffectNumMonsterHitDice)};
  };
  const std::vector<int> alone = sums();
  // Morale alone reads 2. Morale 2 plus Racial 1 gives 3 even with the race excluded, since both
  // are general affects. Spell resistance reads 4, and the Orc gives 2 hit dice.
  EXPECT_EQ(alone, (std::vector<int>{2, 3, 3, 4, 4, 2}));
  {
    character::SharedTotals shared(c);
    EXPECT_EQ(sums(), alone);
    // A nested SharedTotals on the same character is allowed and still reads the same values.
    character::SharedTotals inner(c);
    EXPECT_EQ(sums(), alone);
  }
  c.GeneralAffects.Add(Affect("Wisdom", kAffectStatModifier, 5, "Morale"));
  // The new +5 Morale beats the +2 and adds to the +1 Racial, so the sums are worked out afresh
  // once both shared scopes have ended.
  EXPECT_EQ(c.TotalAffectsFor("Wisdom", kAffectStatModifier), 5 + 1);
  // A copy made while sums are shared shares none of them.
  character::SharedTotals shared(c);
  EXPECT_EQ(c.TotalAffectsFor("Wisdom", kAffectStatModifier), 6);
  character copy = c;
  copy.GeneralAffects.Clear();
  // The copy's cleared affects give 0, not the 6 the original still reads.
  EXPECT_EQ(copy.TotalAffectsFor("Wisdom", kAffectStatModifier), 0);
}

TEST_F(AffectSumsTest, ClassFeatureAffectsWaitForTheirClassLevel) {
  character c("Fighter");
  TakeLevels(c, {{"Fighter", 2}});
  RGClassFeature feature("Drill");
  feature.Source = kFeatureFromClass;
  feature.ClassIndex = ClassIndex("Fighter");
  feature.Affects.Add(Affect("Climb", kAffectSkillMod, 2, "Standard", 3));
  c.ClassFeatures.Add(feature);
  // The feature's affect carries a level of 3, so Fighter 2 gives nothing and a third Fighter
  // level brings the +2.
  EXPECT_EQ(c.TotalAffectsFor("Climb", kAffectSkillMod), 0);
  TakeLevels(c, {{"Fighter", 1}});
  EXPECT_EQ(c.TotalAffectsFor("Climb", kAffectSkillMod), 2);
  // General affects are limited by the class levels.
  c.GeneralAffects.Add(Affect("None", kAffectSpellResistance, 4, "Standard", 4));
  // Level 4 is needed: Fighter 3 falls short, and a Wizard level makes four levels in all.
  EXPECT_EQ(c.TotalAffects(kAffectSpellResistance), 0);
  TakeLevels(c, {{"Wizard", 1}});
  EXPECT_EQ(c.TotalAffects(kAffectSpellResistance), 4);
}

TEST_F(AffectSumsTest, SourcesAreListedWithSignAndBonusName) {
  character c("Listed");
  GiveRace(c, "Orc");
  c.Race.Affects.Add(Affect("Charisma", kAffectStatModifier, -1));
  c.ItemsCarried.Items.push_back(ItemWith(Affect("Charisma", kAffectStatModifier, 2, "Enhancement")));
  RGStrings any;
  // The Any listing returns 1 while holding two lines, the Orc's -1 being the second. An unknown
  // bonus type or an empty target lists nothing and returns 0.
  EXPECT_EQ(c.ListAffectSources(any, "Charisma", kAffectStatModifier, "Any"), 1);
  ASSERT_EQ(any.Count(), 2);
  EXPECT_EQ(any[1], "-1 from Orc");
  RGStrings enhancement;
  c.ListAffectSources(enhancement, "Charisma", kAffectStatModifier, "Enhancement");
  ASSERT_EQ(enhancement.Count(), 1);
  // Only the opening is compared, with the sign, value and bonus name coming first.
  EXPECT_EQ(enhancement[0].substr(0, 15), "+2 Enhancement ");
  RGStrings none;
  EXPECT_EQ(c.ListAffectSources(none, "Charisma", kAffectStatModifier, "Unheard Of"), 0);
  EXPECT_EQ(c.ListAffectSources(none, "", kAffectStatModifier, "Any"), 0);
}

}  // namespace

namespace {

// Special qualities and attacks that feats give: their names take the value in
// place of "%d" and are never used as formats themselves.
TEST_F(AffectSumsTest, FeatSpecialAbilitiesAreListedInOrder) {
  FeatData hardy("Hardy");
  hardy.Affects.Add(Affect("Fast Healing %d", kAffectSpecialQuality, 2));
  hardy.Affects.Add(Affect("Odd %s%n 100%% sure", kAffectSpecialQuality, 3));
  hardy.Affects.Add(Affect("Rage %d/day", kAffectSpecialAttack, 1));
  hardy.Affects.Add(Affect("Late Gift", kAffectSpecialQuality, 1, "Standard", 5));
  gConfigData->Feats.Add(hardy);
  character c("Hardy");
  TakeLevels(c, {{"Fighter", 1}});
  c.FeatsPicked.Add(FeatPickedData("Hardy", "None", -1, 0));

  std::string text;
  // The last argument 0 walks the special qualities and 1 the special attacks, each indexed on its
  // own, so Rage is attack 0.
  ASSERT_TRUE(c.GetFeatSpecialAbilityText(0, text, 0));
  EXPECT_EQ(text, "Fast Healing 2");
  ASSERT_TRUE(c.GetFeatSpecialAbilityText(1, text, 0));
  // Only %d is replaced: %s and %n come out as written, and %% becomes a single %.
  EXPECT_EQ(text, "Odd %s%n 100% sure");
  // The level-5 quality does not apply yet.
  EXPECT_FALSE(c.GetFeatSpecialAbilityText(2, text, 0));
  ASSERT_TRUE(c.GetFeatSpecialAbilityText(0, text, 1));
  EXPECT_EQ(text, "Rage 1/day");
  // Only one special attack exists, so index 1 finds none.
  EXPECT_FALSE(c.GetFeatSpecialAbilityText(1, text, 1));

  RGClassFeature feature;
  // The feature form of the same lookup names the attack with its value filled in and marks its
  // category as a special attack.
  ASSERT_TRUE(c.GetFeatSpecialAbility(0, feature, 1));
  EXPECT_EQ(feature.Name, "Rage 1/day");
  EXPECT_EQ(feature.Category, kSpecialAttack);
  EXPECT_EQ(feature.AbilityKind, kAbilityExtraordinary);  // the stored value 1

  // Virtual picks give nothing.
  c.FeatsPicked[0].PickKind = 7;
  EXPECT_FALSE(c.GetFeatSpecialAbilityText(0, text, -1));
}

TEST_F(AffectSumsTest, MagicItemSpecialAbilitiesCountWhileEquipped) {
  RGMagicItem cloak("Cloak of Shadows");
  cloak.affects.Add(Affect("Blur %d%%", kAffectSpecialQuality, 20));
  ItemCarried item;
  item.SetMagicItem(cloak);
  item.EquipState = kEquipNone;
  character c("Cloaked");
  c.ItemsCarried.Items.push_back(item);
  std::string text;
  // The item is carried but not equipped, so its quality gives no text.
  EXPECT_FALSE(c.GetItemSpecialAbilityText(0, text));
  c.ItemsCarried[0].EquipState = kEquipWornClothing;
  ASSERT_TRUE(c.GetItemSpecialAbilityText(0, text));
  // Once equipped, %d takes 20 and %% becomes %.
  EXPECT_EQ(text, "Blur 20%");
}

}  // namespace
