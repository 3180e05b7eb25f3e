/*
 * Tests the object and feat records of the shared configuration. It covers lookups by name and by
 * double-weapon head, reading an object's values by slot, duplicating objects and feats into a
 * category, rebuilding category lists, and finding records whatever the case of their letters. The
 * fixture's AddObject appends straight to gConfigData->Objects and, for weapons, fills the size,
 * proficiency and flag values. Each test therefore adds its records in the order that its index
 * expectations count on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/config_data.h"
#include "tests/support/cased_letters.h"
#include "tests/support/vellumar_test.h"

namespace {

class ConfigObjectsFeatsTest : public VellumarTest {
 protected:
  // Returns the element just stored at the back of Objects, so the caller can go on setting its
  // fields in place.
  Obj_Data& AddObject(const std::string& name, int kind, int flags = 0) {
    Obj_Data o(name);
    o.Kind = kind;
    if (kind == kObjectWeapon) {
      o.ValueCount = kWeaponValueCount;
      o.Values[kWeaponSizeCode] = 3;
      o.Values[kWeaponProficiency] = 2;
      o.Values[kWeaponFlags] = flags;
    }
    gConfigData->Objects.push_back(o);
    return gConfigData->Objects.back();
  }
};

// The two Dire Flail entries are the two heads of one double weapon; only the first carries
// kFlagSecondHead.
TEST_F(ConfigObjectsFeatsTest, ObjectLookupsByNameAndHead) {
  AddObject("Rope", kObjectGear);
  AddObject("Dire Flail", kObjectWeapon, kFlagDoubleWeapon | kFlagSecondHead);
  AddObject("Dire Flail", kObjectWeapon, kFlagDoubleWeapon);
  TConfigData& c = *gConfigData;

  EXPECT_EQ(c.ObjectCount(), 3);
  // FindObjectAny returns the first match ignoring case, here 1. FindObject's flag picks entries
  // with kFlagSecondHead when true and without it when false, which is why Dire Flail gives 1 or 2
  // and Rope is found only with false.
  EXPECT_EQ(c.FindObjectAny("dire flail"), 1);
  EXPECT_EQ(c.FindObject("DIRE FLAIL", false), 2);
  EXPECT_EQ(c.FindObject("Dire Flail", true), 1);
  EXPECT_EQ(c.FindObject("Rope", true), -1);
  EXPECT_EQ(c.FindObject("Rope", false), 0);
  EXPECT_EQ(c.FindObjectAny("Dire"), -1);
  EXPECT_EQ(c.ObjectByName("rope"), &c.Objects[0]);
  // ObjectByName2 gives the second-head entry, as FindObject does with true.
  EXPECT_EQ(c.ObjectByName2("Dire Flail"), &c.Objects[1]);
  EXPECT_EQ(c.ObjectByName("Nothing"), nullptr);
  EXPECT_EQ(c.ObjectAt(3), nullptr);
  EXPECT_EQ(c.ObjectAt(-1), nullptr);

  // Each head finds the other head by name, and an object that is not a double weapon gets -1.
  EXPECT_EQ(c.FindDoubleWeaponTwin(c.Objects[1]), 2);
  EXPECT_EQ(c.FindDoubleWeaponTwin(c.Objects[2]), 1);
  EXPECT_EQ(c.FindDoubleWeaponTwin(c.Objects[0]), -1);
  EXPECT_TRUE(c.HasObject(c.Objects[1]));
  EXPECT_TRUE(c.HasObject(c.Objects[0]));

  // A second head with no partner: HasObject is false while it is outside the list and true once
  // it is pushed. The twin search still finds nothing, since no other head shares its name.
  Obj_Data lonelyHead("Orc Axe");
  lonelyHead.Kind = kObjectWeapon;
  lonelyHead.ValueCount = kWeaponValueCount;
  lonelyHead.Values[kWeaponFlags] = kFlagDoubleWeapon | kFlagSecondHead;
  EXPECT_FALSE(c.HasObject(lonelyHead));
  c.Objects.push_back(lonelyHead);
  EXPECT_EQ(c.FindDoubleWeaponTwin(lonelyHead), -1);
  EXPECT_TRUE(c.HasObject(lonelyHead));
}

// Slots 0 to 19 read Values and slot 20 reads the Icon, -1 while unset; any other slot falls back
// to Values[0]. An index with no object gives -1.
TEST_F(ConfigObjectsFeatsTest, ObjectStatReadsValuesAndIcon) {
  Obj_Data& o = AddObject("Sword", kObjectWeapon);
  for (int i = 0; i < kObjectValueSlots; ++i) o.Values[i] = 100 + i;
  EXPECT_EQ(gConfigData->ObjectStat(0, 0), 100);
  EXPECT_EQ(gConfigData->ObjectStat(0, 19), 119);
  EXPECT_EQ(gConfigData->ObjectStat(0, 20), -1);  // no icon
  EXPECT_EQ(gConfigData->ObjectStat(0, 21), 100);
  EXPECT_EQ(gConfigData->ObjectStat(0, -1), 100);
  EXPECT_EQ(gConfigData->ObjectStat(1, 0), -1);
  o.Icon = 12;
  EXPECT_EQ(gConfigData->ObjectStat(0, 20), 12);
}

// Given a category, the copy takes it along with its index in ObjectCategories. Given an empty
// one, it keeps the source's category and has its proficiency group assigned again, which doubles
// the names from 2 to 4.
TEST_F(ConfigObjectsFeatsTest, DuplicateObjectWithAndWithoutCategory) {
  gConfigData->ObjectCategories = {"Exotic Melee Weapons", "Favourites"};
  Obj_Data& o = AddObject("Spiked Chain", kObjectWeapon);
  o.AssignProficiencyGroup();
  ASSERT_EQ(o.Proficiencies.Count(), 2);

  Obj_Data* named = gConfigData->DuplicateObject(0, "Favourites");
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(named->Category, "Favourites");
  EXPECT_EQ(named->CategoryIndex, 1);
  EXPECT_EQ(named->Proficiencies.Count(), 2);

  Obj_Data* regrouped = gConfigData->DuplicateObject(0, "");
  ASSERT_NE(regrouped, nullptr);
  EXPECT_EQ(regrouped->Category, "Exotic Melee Weapons");
  EXPECT_EQ(regrouped->CategoryIndex, 0);
  EXPECT_EQ(regrouped->Proficiencies.Count(), 4);  // the group's names are appended again
  EXPECT_EQ(gConfigData->ObjectCount(), 3);
  EXPECT_EQ(gConfigData->DuplicateObject(7, ""), nullptr);
}

// Categories are kept once each, compared without case, in first-seen order, and "None" is left
// out. With false the names are appended to the existing list, and with true the list starts over.
// Each object's CategoryIndex then points into the rebuilt list, or is -1 for None.
TEST_F(ConfigObjectsFeatsTest, RebuildObjectCategoriesKeepsEachOnceWithoutNone) {
  const char* categories[] = {"Misc", "None", "Shields", "misc", "Shields"};
  for (const char* category : categories) AddObject("Thing", kObjectGear).Category = category;
  gConfigData->ObjectCategories = {"Stale"};
  gConfigData->RebuildObjectCategories(false);
  EXPECT_EQ(gConfigData->ObjectCategories.Items, (std::vector<std::string>{"Stale", "Misc", "Shields"}));
  gConfigData->RebuildObjectCategories(true);
  EXPECT_EQ(gConfigData->ObjectCategories.Items, (std::vector<std::string>{"Misc", "Shields"}));
  std::vector<int> indexes;
  for (const Obj_Data& o : gConfigData->Objects) indexes.push_back(o.CategoryIndex);
  EXPECT_EQ(indexes, (std::vector<int>{0, -1, 1, 0, 1}));
}

// The feat with an empty category is reported in one MessageBox that names it and is left out of
// the list, as is "None". "general" still gets index 0 through the case-blind match.
TEST_F(ConfigObjectsFeatsTest, RebuildFeatCategoriesReportsAFeatWithoutCategory) {
  const char* categories[] = {"General", "None", "Metamagic", "", "general"};
  for (const char* category : categories) {
    FeatData feat("Feat");
    feat.CategoryGroup = category;
    gConfigData->Feats.Add(feat);
  }
  gConfigData->Feats[3].Name = "Blank";
  gConfigData->Feats[3].CategoryGroup.clear();  // a copy would have made it "None"
  gConfigData->RebuildFeatCategories(true);
  EXPECT_EQ(gConfigData->FeatCategories.Items, (std::vector<std::string>{"General", "Metamagic"}));
  auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("Feat missing category: Blank"), std::string::npos);
  EXPECT_EQ(gConfigData->Feats[4].CategoryIndex, 0);
}

// The copy keeps every field of the source, takes the given category or else keeps the source's,
// and goes to the end of the list, so the second copy is FeatAt(2).
TEST_F(ConfigObjectsFeatsTest, DuplicateFeatTakesTheGivenCategory) {
  gConfigData->FeatCategories = {"General", "Combat"};
  FeatData feat("Power Attack");
  feat.CategoryGroup = "General";
  feat.MinBaseAttack = 1;
  gConfigData->Feats.Add(feat);
  FeatData* copy = gConfigData->DuplicateFeat(0, "Combat");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name, "Power Attack");
  EXPECT_EQ(copy->MinBaseAttack, 1);
  EXPECT_EQ(copy->CategoryGroup, "Combat");
  EXPECT_EQ(copy->CategoryIndex, 1);
  FeatData* plain = gConfigData->DuplicateFeat(0, "");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->CategoryGroup, "General");
  EXPECT_EQ(plain->CategoryIndex, 0);
  EXPECT_EQ(gConfigData->FeatAt(2), plain);
  EXPECT_EQ(gConfigData->FeatAt(3), nullptr);
  // A negative index gives nullptr and adds no feat.
  EXPECT_EQ(gConfigData->DuplicateFeat(-1, ""), nullptr);
}

TEST_F(ConfigObjectsFeatsTest, ClearAllEmptiesObjectsMaterialsAndFeats) {
  AddObject("Rope", kObjectGear);
  gConfigData->Materials.Add(RGMaterial());
  gConfigData->Feats.Add(FeatData("Alertness"));
  gConfigData->ClearAll();
  EXPECT_EQ(gConfigData->ObjectCount(), 0);
  EXPECT_TRUE(gConfigData->Materials.Empty());
  EXPECT_TRUE(gConfigData->Feats.Empty());
}

// Each round clears the configuration, then puts the letter, in one case or the other, into the
// second skill, feat and object names. The lookups use the opposite case of that letter, so they
// must fold case for it to return index 1.
TEST_F(ConfigObjectsFeatsTest, SkillsFeatsAndObjectsAreFoundWhateverTheCaseOfAnyLetter) {
  for (const CasedLetter& l : CasedLetters()) {
    SCOPED_TRACE(l.capital);
    gConfigData->ClearAll();
    gConfigData->Skills = {RGSkillClass("Balance"), RGSkillClass(l.capital + "arlota")};
    gConfigData->Feats.Add(FeatData("Alertness"));
    gConfigData->Feats.Add(FeatData("Iron " + l.small + "ill"));
    AddObject("Rope", kObjectGear);
    AddObject(l.small + "ord", kObjectGear);
    EXPECT_EQ(gConfigData->FindSkill(l.small + "ARLOTA"), 1);
    EXPECT_EQ(gConfigData->Feats.IndexOf("IRON " + l.capital + "ILL"), 1);
    EXPECT_EQ(gConfigData->FindObjectAny(l.capital + "ORD"), 1);
  }
}

}  // namespace
