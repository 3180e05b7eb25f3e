#pragma once
// A small configuration for creature tests: the six standard abilities and
// three saves with the usual modifier rule, the 18 built-in creature types and
// the nine alignments.
#include <string>

#include "creatures/creature.h"
#include "rules/config_data.h"
#include "rules/object_data.h"
#include "tests/support/vellumar_test.h"

class CreatureTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    TConfigData& c = *gConfigData;
    c.StatModDivisor = 2;
    c.StatModOffset = -5;
    c.StatNames = RGStrings{"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"};
    c.StatAbbrevs = RGStrings{"Str", "Dex", "Con", "Int", "Wis", "Cha"};
    c.CreatureTypes.AddDefaults();
    c.ClimateTerrains.AddDefaults();
    c.AlignmentNames = RGStrings{"Lawful Good",  "Lawful Neutral", "Lawful Evil",     "Neutral Good", "Neutral",
                                 "Neutral Evil", "Chaotic Good",   "Chaotic Neutral", "Chaotic Evil"};
    c.AlignmentAbbrevs = RGStrings{"LG", "LN", "LE", "NG", "N", "NE", "CG", "CN", "CE"};
  }

  // A creature with statistics, a race of its name and the given scores.
  static RGCreature MakeCreature(const std::string& name, int size = 4, std::vector<int> scores = {}) {
    RGCreature creature;
    creature.stats = std::make_unique<RGMonsterStats>();
    creature.stats->name = name;
    creature.stats->size = size;
    creature.race = std::make_unique<race_data>(name);
    if (scores.empty()) scores.assign(6, 10);
    creature.abilities = scores;
    return creature;
  }

  // Kind "melee", "ranged", "touch" or "ranged touch".
  static RGCreatureAttack Attack(const std::string& name, int bonus, int number, int dice, int sides, int modifier,
                                 bool primary, const std::string& plural = "Plural", std::string_view kind = "melee") {
    RGCreatureAttack a(name);
    a.bonus = bonus;
    a.number = number;
    a.numDice = dice;
    a.sizeDice = sides;
    a.modifier = modifier;
    a.primary = primary ? 1 : 0;
    a.plural = plural;
    a.ranged = kind.find("ranged") != std::string_view::npos ? 1 : 0;
    a.touch = kind.find("touch") != std::string_view::npos ? 1 : 0;
    return a;
  }

  // A weapon of the configuration; size codes for a Medium wielder: 2 light,
  // 3 one-handed, 4 two-handed.
  static Obj_Data Weapon(const char* name, int sizeCode, int range = 0, int flags = 0, const char* category = "") {
    Obj_Data weapon(name);
    weapon.Kind = kObjectWeapon;
    weapon.ValueCount = kWeaponValueCount;
    weapon.Values[kWeaponSizeCode] = sizeCode;
    weapon.Values[kWeaponRange] = range;
    weapon.Values[kWeaponFlags] = flags;
    weapon.Category = category;
    return weapon;
  }
};
