#pragma once
// The few rules the character fuzz targets read characters against: six
// abilities, three alignments, two coins, a longsword, one skill, two classes,
// a human and an orc (whose ability changes a race set again must not repeat),
// and one deity.
#include "rules/config_data.h"
#include "rules/object_data.h"

inline void FillSmallCharacterRules(TConfigData& c) {
  c.StatNames = {"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"};
  c.StatAbbrevs = {"Str", "Dex", "Con", "Int", "Wis", "Cha"};
  c.AlignmentNames = {"Lawful Good", "Neutral", "Chaotic Evil"};
  c.Coins.Add(RGCoin(0, "Copper Piece", 1));
  c.Coins.Add(RGCoin(0, "Gold Piece", 100));
  Obj_Data sword("Longsword");
  sword.Kind = kObjectWeapon;
  sword.Cost = 1500;
  c.Objects.push_back(sword);
  c.Skills.emplace_back("Climb", true, 0, true);
  c.Classes.emplace_back("Fighter", "Ftr");
  c.Classes.emplace_back("Wizard", "Wiz");
  c.Races.emplace_back("Human");
  race_data orc("Orc");
  orc.StatAdjustments[0] = 2;
  orc.StatAdjustments[3] = -2;
  c.Races.push_back(orc);
  c.Deities.Add(RGDeity("Gruumsh"));
}
