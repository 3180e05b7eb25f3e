#pragma once
// A cleric of Veyla made from the shipped rules, and the records it holds by the
// names of the records it finds in the loaded rules; records that an import not
// yet saved puts before the shipped ones, so that the lists' places move.
#include <string>
#include <vector>

#include "character/character.h"
#include "editors/deities.h"
#include "rules/config_data.h"
#include "rules/feats.h"
#include "rules/object_data.h"
#include "rules/skill.h"
#include "tests/support/shipped_rules.h"
#include "tests/support/vellumar_test.h"

namespace cleric_of_veyla {

inline int ClassIndex(const std::string& name) { return gConfigData->FindClass(name, false); }

// Records put before the shipped ones of each list, as an import not yet saved puts them.
inline void AddRecordsBefore() {
  TConfigData& config = *gConfigData;
  class_data cls = *config.ClassAt(ClassIndex("Cleric"));
  cls.Name = "Aardvark Adept";
  config.Classes.insert(config.Classes.begin(), cls);
  Obj_Data object = *config.ObjectByName("Longsword");
  object.Name = "Aardvark Tusk";
  config.Objects.insert(config.Objects.begin(), object);
  FeatData feat = *config.Feats.Find("Power Attack");
  feat.Name = "Aardvark Style";
  config.Feats.Items.insert(config.Feats.Items.begin(), feat);
  RGSkillClass skill = config.Skills[static_cast<std::size_t>(config.FindSkill("Concentration"))];
  skill.Name = "Aardvark Lore";
  config.Skills.insert(config.Skills.begin(), skill);
}

// Takes the cleric's class, deity, longsword, Power Attack and Concentration out of the rules.
inline void TakeOutItsOwnRecords() {
  TConfigData& config = *gConfigData;
  config.DeleteClass(ClassIndex("Cleric"));
  config.Deities.RemoveAt(config.Deities.IndexOf(config.DeityByName("Veyla")));
  config.Objects.erase(config.Objects.begin() + config.FindObject("Longsword", false));
  config.Feats.Items.erase(config.Feats.Items.begin() + config.Feats.IndexOf("Power Attack", true));
  config.Skills.erase(config.Skills.begin() + config.FindSkill("Concentration"));
}

// A human cleric 1 / fighter 1 of Veyla with a longsword, a club and a
// backpack, Power Attack and Toughness, and ranks in Concentration.
inline void MakeCleric(character& c) {
  c.Race = *gConfigData->RaceByName("Human");
  for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, 12);
  for (const char* name : {"Cleric", "Fighter"}) {
    c.CurrentClass = ClassIndex(name);
    ASSERT_TRUE(c.AddLevel(ClassIndex(name))) << name;
  }
  c.SetDeity("Veyla");
  ASSERT_TRUE(c.Deity);
  for (const char* name : {"Longsword", "Club", "Backpack"}) c.ItemsCarried.AddObjectByName(name, false, false, 4, 1);
  c.FeatsPicked.Add(FeatPickedData("Power Attack", "None", ClassIndex("Fighter"), kPickClassBonus));
  c.FeatsPicked.Add(FeatPickedData("Toughness", "None", -1, kPickNormal));
  SkillPick pick;
  pick.Skill = gConfigData->FindSkill("Concentration");
  pick.LevelRanks[0] = 4;
  pick.SumRanks(2);
  c.SkillsPicked.Add(pick);
}

inline std::string ClassName(int position) {
  const class_data* cls = gConfigData->ClassAt(position);
  return cls ? cls->Name : "-";
}

// Every record the character holds, by the name of the record it finds in the loaded rules.
inline std::vector<std::string> Held(const character& c) {
  std::vector<std::string> held{"deity " + (c.Deity ? c.Deity->Name : std::string("-")),
                                "current " + ClassName(c.CurrentClass)};
  for (int level = 0; level <= c.LastLevel; ++level)
    held.push_back("level " + ClassName(c.ClassLevels[static_cast<std::size_t>(level)].ClassIndex));
  for (const FeatPickedData& feat : c.FeatsPicked) {
    const FeatData* definition = feat.GetFeatData();
    held.push_back("feat " + (definition ? definition->Name : "-") + " of " + ClassName(feat.ClassIndex));
  }
  for (const ItemCarried& item : c.ItemsCarried) held.push_back("item " + (item.Object ? item.Object->Name : "-"));
  for (const SkillPick& pick : c.SkillsPicked) {
    const RGSkillClass* skill = pick.GetSkill();
    held.push_back("skill " + (skill ? skill->GetDisplayName() : "-"));
  }
  for (const WeaponProficiencyData& proficiency : c.WeaponProficiencies)
    if (proficiency.Source >= 0) held.push_back("proficiency " + ClassName(proficiency.Source));
  return held;
}

}  // namespace cleric_of_veyla

class ClericOfVeylaTest : public VellumarTest {
 protected:
  using Names = std::vector<std::string>;

  void SetUp() override {
    VellumarTest::SetUp();
    ASSERT_TRUE(LoadShippedRules());
  }
};
