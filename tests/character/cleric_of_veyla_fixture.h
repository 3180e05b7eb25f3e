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

// A human cleric 1 / fighter 1 of Veyla, neutral good, with the Healing and
// Sun domains, the human's features and those of both classes, Bless known,
// the heavy mace of the cleric's class, a +1 longsword, a club and a backpack,
// the fighter bonus feat Power Attack and Toughness, and ranks in Concentration.
inline void MakeCleric(character& c) {
  c.Race = *gConfigData->RaceByName("Human");
  // The human's features, as choosing the race gives them.
  c.AddRaceFeatures();
  for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, 12);
  for (const char* name : {"Cleric", "Fighter"}) {
    c.CurrentClass = ClassIndex(name);
    ASSERT_TRUE(c.AddLevel(ClassIndex(name))) << name;
  }
  // Its deity's favoured weapon, as its class gives it.
  c.AddWeaponProficiency("Heavy Mace", ClassIndex("Cleric"));
  c.Alignment = gConfigData->AlignmentNames.IndexOf("Neutral Good");
  ASSERT_GE(c.Alignment, 0);
  c.SetDeity("Veyla");
  ASSERT_TRUE(c.Deity);
  for (const char* name : {"Healing", "Sun"}) c.DomainPicks.AddUnique(name);
  c.AddSpell("Bless", 1, ClassIndex("Cleric"));
  for (const char* name : {"Longsword", "Club", "Backpack"}) c.ItemsCarried.AddObjectByName(name, false, false, 4, 1);
  c.ItemsCarried[0].SetEnhancement(1);
  c.FeatsPicked.Add(FeatPickedData("Power Attack", "None", ClassIndex("Fighter"), kPickClassBonus));
  c.FeatsPicked.Add(FeatPickedData("Toughness", "None", -1, kPickNormal));
  SkillPick pick;
  pick.Skill = gConfigData->FindSkill("Concentration");
  pick.LevelRanks[0] = 4;
  pick.SumRanks(2);
  c.SkillsPicked.Add(pick);
  c.BuildSpellSorts();
  c.HitPoints = c.CalcHitPoints(c.GetAbilityModifier(kConstitution, true));
  c.CalcArmorClass();
}

// Rules of the user's own that lack both of the cleric's classes.
inline void TakeOutItsClasses() {
  for (const char* name : {"Cleric", "Fighter"}) gConfigData->DeleteClass(ClassIndex(name));
}

inline std::string ClassName(int position) {
  const class_data* cls = gConfigData->ClassAt(position);
  return cls ? cls->Name : "-";
}

inline std::string AlignmentName(int position) {
  const RGStrings& names = gConfigData->AlignmentNames;
  return position >= 0 && position < names.Count() ? names[static_cast<std::size_t>(position)] : "-";
}

// Every record the character holds, by the name of the record it finds in the loaded rules.
inline std::vector<std::string> Held(const character& c) {
  std::vector<std::string> held{"deity " + (c.Deity ? c.Deity->Name : std::string("-")),
                                "current " + ClassName(c.CurrentClass), "alignment " + AlignmentName(c.Alignment)};
  for (int level = 0; level <= c.LastLevel; ++level) {
    const ClassLevelPick& pick = c.ClassLevels[static_cast<std::size_t>(level)];
    held.push_back("level " + ClassName(pick.ClassIndex));
    if (pick.CasterClass >= 0 || !pick.KeptCasterClass.empty()) held.push_back("caster " + ClassName(pick.CasterClass));
  }
  for (const FeatPickedData& feat : c.FeatsPicked) {
    const FeatData* definition = feat.GetFeatData();
    held.push_back("feat " + (definition ? definition->Name : "-") + " of " + ClassName(feat.ClassIndex));
  }
  for (const ItemCarried& item : c.ItemsCarried) {
    held.push_back("item " + (item.Object ? item.Object->Name : "-"));
    if (item.MagicItem)
      held.push_back("magic " + (item.MagicItem->GetObject() ? item.MagicItem->GetObject()->Name : "-"));
  }
  for (const SkillPick& pick : c.SkillsPicked) {
    const RGSkillClass* skill = pick.GetSkill();
    held.push_back("skill " + (skill ? skill->GetDisplayName() : "-"));
  }
  for (const WeaponProficiencyData& proficiency : c.WeaponProficiencies)
    if (proficiency.Source >= 0 || !proficiency.KeptSource.empty())
      held.push_back("proficiency " + proficiency.WeaponName + " of " + ClassName(proficiency.Source));
  for (const SpellData& spell : c.Spells)
    held.push_back("spell " + spell.SpellName + " of " + ClassName(spell.ClassIndex));
  for (const RGClassFeature& feature : c.ClassFeatures)
    held.push_back("feature " + feature.Name + " of " + ClassName(feature.ClassIndex));
  for (const RGSpellSort& sort : c.SpellSorts)
    held.push_back("sorted " + sort.SpellName + " of " + ClassName(sort.ClassIndex));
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
