#pragma once
// Characters buying from the shipped d20 3.5 rules: the configuration read from
// the shipped data, objects found by name and a shopper with a given purse.
#include <filesystem>
#include <string>

#include "character/character.h"
#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

class ShippedItemsTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    const auto path = std::filesystem::path(VELLUMAR_SOURCE_DATA) / "default.vmc";
    ASSERT_TRUE(gConfigData->ReadTextConfig(path.string(), true));
  }

  static int Object(const std::string& name) { return gConfigData->FindObject(name, false); }

  // A human with every score 10 and a purse of that many copper pieces.
  static character WithPurse(int copper) {
    character c("Shopper");
    c.Race = *gConfigData->RaceByName("Human");
    for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, 10);
    c.Coins.SetValue(copper);
    return c;
  }
};
