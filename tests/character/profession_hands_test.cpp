// What a character built from a profession holds: every weapon and shield it
// is handed goes into a free hand, and what finds none is carried.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "character/character.h"
#include "editors/professions.h"
#include "platform/random.h"
#include "rules/config_data.h"
#include "rules/object_data.h"
#include "rules/requirements.h"
#include "tests/support/vellumar_test.h"

namespace {

class ProfessionHandsTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    const auto path = std::filesystem::path(VELLUMAR_SOURCE_DATA) / "default.vmc";
    ASSERT_TRUE(gConfigData->ReadTextConfig(path.string(), true));
  }

  // A human fighter 1 with 1000 gp given the objects by a profession named "Hands", in order.
  static character EquippedFighter(const std::vector<std::string>& objects, const std::string& race = "Human") {
    Profession p;
    p.Name = "Hands";
    for (const std::string& name : objects) p.Requirements.Add(CharacterRequirement::Of(kReqEquipment, name, 1, 0));
    gConfigData->Professions.Add(p);
    character c("Test");
    c.SetRace(*gConfigData->RaceByName(race));
    c.ProfessionName = "Hands";
    EXPECT_EQ(c.TakeClassLevel(gConfigData->FindClass("Fighter", false), false), 1);
    c.Money = c.StartingMoney = 100000;
    EXPECT_EQ(c.ApplyProfession(), 0);
    return c;
  }

  // No more than two hands' worth is held; a buckler leaves its hand free.
  static void ExpectHandsNotOverfilled(const character& c) {
    int main = 0, off = 0;
    for (const ItemCarried& item : c.ItemsCarried) {
      if (item.Object && item.Object->Kind == kObjectWeapon && item.Object->Values[kWeaponSizeCode] == 0) continue;
      if (item.Object && item.Object->IsBuckler()) continue;
      const int s = item.EquipState;
      if (s == kEquipMainHand || s == kEquipDualMainHand || s == kEquipTwoHands) ++main;
      if (s == kEquipOffHand || s == kEquipDualOffHand || s == kEquipTwoHands || s == kEquipShield) ++off;
    }
    EXPECT_LE(main, 1);
    EXPECT_LE(off, 1);
  }
};

TEST_F(ProfessionHandsTest, WeaponsAndShieldsTakeOnlyFreeHands) {
  struct Case {
    const char* race;
    std::vector<std::string> objects;
    std::vector<int> states;  // of each item carried, a double weapon's other head after it
  };
  const std::vector<Case> cases = {
      // The quarterstaff takes both hands by one end; its other end and the dagger are carried.
      {"Human", {"Quarterstaff", "Dagger"}, {kEquipTwoHands, kEquipNone, kEquipNone}},
      // The dagger comes first and takes the main hand; the staff finds no two free hands.
      {"Human", {"Dagger", "Quarterstaff"}, {kEquipMainHand, kEquipNone, kEquipNone}},
      {"Human", {"Longsword", "Light Wooden Shield"}, {kEquipMainHand, kEquipShield}},
      {"Human", {"Light Wooden Shield", "Longsword"}, {kEquipShield, kEquipMainHand}},
      // A shield leaves no hand for a two-handed weapon, and the other way round.
      {"Human", {"Heavy Steel Shield", "Greatsword"}, {kEquipShield, kEquipNone}},
      {"Human", {"Greatsword", "Heavy Steel Shield"}, {kEquipTwoHands, kEquipNone}},
      // A buckler, strapped to the forearm, leaves its hand to the greatsword.
      {"Human", {"Buckler", "Greatsword"}, {kEquipShield, kEquipTwoHands}},
      {"Human", {"Greatsword", "Buckler"}, {kEquipTwoHands, kEquipShield}},
      {"Human", {"Buckler", "Heavy Steel Shield"}, {kEquipShield, kEquipNone}},
      {"Human", {"Longsword", "Dagger", "Handaxe"}, {kEquipMainHand, kEquipNone, kEquipNone}},
      // A bow takes both hands; its arrows and the armour are not held.
      {"Human", {"Longbow", "Arrows (20)", "Chain Shirt"}, {kEquipTwoHands, kEquipNone, kEquipWornArmor}},
      {"Human", {"Chain Shirt", "Greatsword"}, {kEquipWornArmor, kEquipTwoHands}},
      // A halfling's own longsword, made Small, takes one hand; its greatsword both.
      {"Halfling", {"Longsword", "Dagger"}, {kEquipMainHand, kEquipNone}},
      {"Halfling", {"Greatsword", "Dagger"}, {kEquipTwoHands, kEquipNone}},
  };
  for (const Case& k : cases) {
    std::string trace = k.race;
    for (const std::string& o : k.objects) trace += ", " + o;
    SCOPED_TRACE(trace);
    gConfigData->Professions.Clear();
    character c = EquippedFighter(k.objects, k.race);
    ASSERT_EQ(c.ItemsCarried.Count(), static_cast<int>(k.states.size()));
    for (std::size_t i = 0; i < k.states.size(); ++i)
      EXPECT_EQ(c.ItemsCarried[i].EquipState, k.states[i]) << c.ItemsCarried[i].GetDisplayName();
  }
}

TEST_F(ProfessionHandsTest, ShippedProfessionsHoldNoMoreThanTwoHands) {
  platform::SeedRandom(4242u);
  for (int i = 0; i < gConfigData->Professions.Count(); ++i) {
    const Profession& p = *gConfigData->Professions.At(i);
    SCOPED_TRACE(p.Name);
    character c("Test");
    c.SetRace(*gConfigData->RaceByName("Human"));
    for (int a = 0; a < c.AbilityCount(); ++a) c.SetAbilityScore(a, 13);
    c.ProfessionName = p.Name;
    ASSERT_EQ(c.BuildFromProfession(1), 0);
    ExpectHandsNotOverfilled(c);
  }
}

}  // namespace
