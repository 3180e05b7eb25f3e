#pragma once
// A small hand-made configuration for the magic item and treasure tests: the four
// usual coin types, a few objects and helpers that build magic item tables.
#include <initializer_list>
#include <string>

#include "generators/magic_items.h"
#include "generators/magic_tables.h"
#include "rules/config_data.h"
#include "rules/object_data.h"
#include "tests/support/vellumar_test.h"

// Weights of an entry in the minor, medium and major columns.
struct Weights {
  int minor = 1, medium = 1, major = 1;
};

inline RGMagicSpecial Entry(const std::string& name, int bonus = 0, Weights w = {}, int kind = 0, int rollAgain = 0) {
  RGMagicSpecial e;
  e.name = name;
  e.bonus = bonus;
  e.minor = w.minor;
  e.medium = w.medium;
  e.major = w.major;
  e.kind = kind;
  e.rollAgain = rollAgain;
  return e;
}

inline RGAffect MakeAffect(const std::string& target, int type, int value = 0) {
  RGAffect a(target);
  a.Type = type;
  a.Value = value;
  return a;
}

class MagicFixture : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    AddCoin("Copper Piece", 1, "CP");
    AddCoin("Silver Piece", 10, "SP");
    AddCoin("Gold Piece", 100, "GP");
    AddCoin("Platinum Piece", 1000, "PP");
    AddObject("Longsword", kObjectWeapon, 0, 1500);
    AddObject("Composite Longbow", kObjectWeapon, kFlagMighty, 10000);
    AddObject("Chain Shirt", kObjectArmor, 0, 10000);
    AddObject("Heavy Steel Shield", kObjectShield, 0, 2000);
  }

  static void AddCoin(const char* name, int value, const char* abbreviation) {
    RGCoin coin(0, name, value);
    coin.SetAbbreviation(abbreviation);
    coin.SetPlural("");
    gConfigData->Coins.Add(coin);
  }

  static void AddObject(const char* name, int kind, int flags, int cost) {
    Obj_Data o(name);
    o.Kind = kind;
    o.ValueCount = kind == kObjectWeapon ? kWeaponValueCount : kind == kObjectGear ? 0 : kArmorValueCount;
    o.Values[kWeaponFlags] = flags;
    o.Cost = cost;
    gConfigData->Objects.push_back(o);
  }

  // A table of the configuration's magic tables, replacing one of the same name.
  static RGMagicSpecials& Table(const std::string& name, std::initializer_list<RGMagicSpecial> entries,
                                int die = 100) {
    RGMagicTables& tables = gConfigData->MagicTables;
    RGMagicSpecials t;
    t.name = name;
    t.dieSides = die;
    for (const auto& e : entries) t.Add(e);
    if (RGMagicSpecials* present = tables.FindTable(name)) {
      *present = t;
      return *present;
    }
    tables.Tables.push_back(t);
    return tables.Tables.back();
  }

  static const RGMagicTables& Tables() { return gConfigData->MagicTables; }
};
