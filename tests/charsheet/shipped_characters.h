#pragma once
// Two characters of the shipped rules for the exports: a fifth-level human
// fighter with a longsword and chain mail, and a seventh-level elf wizard with
// spells. Dice rolls come from the fixture's seeded source; the tests read only
// what the rules fix or what the test itself gave the character.
#include <string>

#include "character/character.h"
#include "rules/item_carried.h"
#include "tests/charsheet/sheet_fixture.h"
#include "xmldata/xml_config.h"

class ShippedRulesTest : public SheetTest {
 protected:
  static character Fighter() {
    character c("Brom Ironhand");
    Build(c, {16, 13, 14, 10, 12, 8}, {{"Fighter", 5}});
    Give(c, "Longsword", kEquipMainHand);
    Give(c, "Chainmail", kEquipWornArmor);
    return c;
  }

  static character Wizard() {
    character c("Ilyra Moonwhisper");
    c.SetRace(*gConfigData->RaceByName("Elf"));
    const std::vector<int> scores = {8, 14, 12, 17, 13, 10};
    for (int i = 0; i < static_cast<int>(scores.size()); ++i) c.SetAbilityScore(i, scores[static_cast<std::size_t>(i)]);
    const int wizard = ClassIndex("Wizard");
    c.CurrentClass = wizard;
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(c.AddLevel(wizard));
    c.AddSpell("Magic Missile", 1, wizard);
    c.AddSpell("Fireball", 3, wizard);
    Give(c, "Quarterstaff", kEquipTwoHands);
    return c;
  }
};

// Characters written as documents and read by the stylesheets: the parsed
// document is given back after each test.
class ShippedDocumentTest : public ShippedRulesTest {
 protected:
  void SetUp() override {
    ShippedRulesTest::SetUp();
    gXmlConfig.TakeDocument();
  }
  void TearDown() override {
    gXmlConfig.TakeDocument();
    ShippedRulesTest::TearDown();
  }

  // A character of a race with the six scores and levels of one class, as the
  // main page makes it.
  static void Make(character& c, const std::string& race, const std::vector<int>& scores, const std::string& cls,
                   int levels) {
    c.SetRace(*gConfigData->RaceByName(race));
    for (int i = 0; i < static_cast<int>(scores.size()); ++i) c.SetAbilityScore(i, scores[static_cast<std::size_t>(i)]);
    c.CurrentClass = ClassIndex(cls);
    for (int i = 0; i < levels; ++i) {
      ASSERT_TRUE(c.AddLevel(ClassIndex(cls))) << cls;
      c.AddClassFreeFeats(ClassIndex(cls));
    }
  }
};
