#pragma once
// A small configuration for the class editor: six statistics, skills with two
// specialised ones, three feats in two categories, two weapons and a piece of
// gear, the classes "Fighter", "Wizard" and "Cleric" with spells, and the
// standard feature "Evasion" with one affect.
#include "rules/config_data.h"

inline void FillClassEditorSamples(TConfigData& config) {
  config.StatNames = {"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"};
  for (const char* name : {"Climb", "Craft", "Spellcraft", "Knowledge"}) config.Skills.emplace_back(name);
  RGSkillClass armorsmithing("Armorsmithing");
  armorsmithing.Parent = "Craft";
  config.Skills.push_back(armorsmithing);
  RGSkillClass arcana("Arcana");
  arcana.Parent = "Knowledge";
  config.Skills.push_back(arcana);
  config.FeatCategories = {"Fighter", "Metamagic"};
  for (const char* name : {"Alertness", "Dodge", "Power Attack"}) config.Feats.Add(FeatData(name));
  for (const char* name : {"Longsword", "Rope", "Dagger"}) {
    Obj_Data object(name);
    object.Kind = std::string_view(name) == "Rope" ? kObjectGear : kObjectWeapon;
    config.Objects.push_back(object);
  }

  class_data fighter("Fighter", "Ftr");
  fighter.AddClassSkill("Climb");
  fighter.AddClassSkill("Armorsmithing");  // a specialised skill stored by its bare name
  fighter.AddClassSkill("Swim");           // a skill the configuration does not hold
  fighter.AddFreeFeat("Alertness");
  fighter.AddFreeFeat("Homebrew Feat");
  fighter.AddWeapon("Longsword");
  fighter.AddFeature("Bravery", 0, 1);
  config.Classes.push_back(fighter);

  class_data wizard("Wizard", "Wiz");
  wizard.SpellKind = 1;
  wizard.SpellStat = "Intelligence";
  wizard.HitDie = 4;
  wizard.Spells.AddSpell("Light", 0);
  wizard.Spells.AddSpell("Sleep", 1);
  wizard.Spells.AddSpell("Magic Missile", 1);
  config.Classes.push_back(wizard);

  class_data cleric("Cleric", "Clr");
  cleric.SpellKind = 2;
  cleric.SpellStat = "Wisdom";
  cleric.Spells.AddSpell("light", 0);
  cleric.Spells.AddSpell("Bless", 1);
  config.Classes.push_back(cleric);

  RGClassFeature evasion("Evasion");
  evasion.Level = 2;
  evasion.AbilityKind = 1;
  evasion.Category = 1;
  RGAffect affect("Reflex");
  affect.Type = 3;
  affect.Value = 2;
  evasion.Affects.Add(affect);
  config.StandardFeatures.Add(evasion);
}

// A spell chart whose first column lists the spells.
inline RGChart SpellChartOf(const std::string& name, std::initializer_list<const char*> spells) {
  RGChart chart;
  chart.Name = name;
  chart.AddColumn("Name", "", 1, 0);
  for (const char* spell : spells) chart.AddRow(spell);
  return chart;
}
