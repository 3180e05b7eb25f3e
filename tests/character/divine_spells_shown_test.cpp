// The spells the spells page shows divine casters of the shipped rules: the
// class's own list at the levels it casts and the domains' spells, which it
// casts without learning them, with its spells per day.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "character/character.h"
#include "character/spell_learning.h"
#include "rules/config_data.h"
#include "rules/vocabulary.h"
#include "tests/support/shipped_rules.h"
#include "tests/support/vellumar_test.h"

namespace {

using Names = std::vector<std::string>;

class DivineSpellsShownTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    ASSERT_TRUE(LoadShippedRules());
  }

  // A human of that many levels in the class, Wisdom as given, every other score 10.
  static character Caster(const char* className, int levels, int wisdom) {
    character c("Caster");
    c.SetRace(*gConfigData->RaceByName("Human"));
    for (int i = 0; i < c.AbilityCount(); ++i) c.SetAbilityScore(i, i == kWisdom ? wisdom : 10);
    const int index = gConfigData->FindClass(className, false);
    EXPECT_GE(index, 0) << className;
    c.CurrentClass = index;
    for (int i = 0; i < levels; ++i) EXPECT_TRUE(c.AddLevel(index));
    return c;
  }

  static SpellLevelFilter AllLevels() {
    SpellLevelFilter levels{};
    levels.fill(true);
    return levels;
  }

  static bool Holds(const Names& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  }
};

// A cleric 3 with Wisdom 16 of the Healing and Good domains: orisons, first and
// second-level spells of the cleric list and the domains' spells of levels 1
// and 2; nothing of third level; 4 orisons, 2+1 and 1+1 a day plus a domain
// slot at levels 1 and 2.
TEST_F(DivineSpellsShownTest, AClericHasItsListAndItsDomainsSpells) {
  character c = Caster("Cleric", 3, 16);
  c.DomainPicks.AddUnique("Healing");
  c.DomainPicks.AddUnique("Good");
  const Names list = ClassSpellsGrantedShown(c, AllLevels());
  for (const char* spell : {"Cure Minor Wounds", "Light", "Bless", "Sanctuary", "Aid", "Spiritual Weapon"})
    EXPECT_TRUE(Holds(list, spell)) << spell;
  for (const char* spell : {"Prayer", "Searing Light", "Cure Serious Wounds"}) EXPECT_FALSE(Holds(list, spell)) << spell;
  EXPECT_TRUE(SpellsToLearn(c, AllLevels()).empty()) << "a cleric learns nothing";
  EXPECT_EQ(DomainSpellsShown(c, AllLevels()),
            (Names{"Cure Light Wounds (Healing domain)", "Cure Moderate Wounds (Healing domain)",
                   "Protection from Evil (Good domain)", "Aid (Good domain)"}));
  EXPECT_EQ(c.GetSpellCountText(c.CurrentClass), "4/3+1/2+1");

  // Only the ticked levels; a spell the player noted down is not listed twice.
  SpellLevelFilter second{};
  second[2] = true;
  c.AddSpell("Aid", 2, c.CurrentClass);
  const Names secondLevel = ClassSpellsGrantedShown(c, second);
  EXPECT_FALSE(Holds(secondLevel, "Aid"));
  EXPECT_TRUE(Holds(secondLevel, "Spiritual Weapon"));
  EXPECT_FALSE(Holds(secondLevel, "Bless"));
  EXPECT_EQ(KnownSpellsShown(c, second), Names{"Aid"});
}

// Druids cast from their first level; paladins and rangers from their fourth,
// where the table gives no first-level spell and only a bonus spell opens one.
TEST_F(DivineSpellsShownTest, DruidsPaladinsAndRangersHaveTheirListsFromTheLevelsTheyCast) {
  struct Case {
    const char* className;
    int levels, wisdom;
    const char* castSpell;  // a spell of the list at the highest level cast; empty for none
    const char* perDay;
  };
  const Case cases[] = {
      {"Druid", 3, 16, "Barkskin", "4/3/2"},     {"Druid", 1, 11, "Flare", "3/1"},
      {"Paladin", 3, 16, "", ""},                {"Paladin", 4, 14, "Bless Weapon", "1"},
      {"Paladin", 4, 11, "", "0"},               {"Ranger", 3, 16, "", ""},
      {"Ranger", 4, 12, "Entangle", "1"},        {"Ranger", 8, 14, "Barkskin", "2/1"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.className) + " " + std::to_string(k.levels) + " Wis " + std::to_string(k.wisdom));
    character c = Caster(k.className, k.levels, k.wisdom);
    const Names list = ClassSpellsGrantedShown(c, AllLevels());
    EXPECT_EQ(list.empty(), std::string(k.castSpell).empty());
    if (*k.castSpell) {
      EXPECT_TRUE(Holds(list, k.castSpell));
    }
    EXPECT_TRUE(DomainSpellsShown(c, AllLevels()).empty());
    EXPECT_EQ(c.GetSpellCountText(c.CurrentClass), k.perDay);
  }
}

// A wizard learns its spells: its list is offered, never granted.
TEST_F(DivineSpellsShownTest, AnArcaneListIsOfferedNotGranted) {
  character c = Caster("Wizard", 1, 10);
  c.SetAbilityScore(kIntelligence, 14);
  EXPECT_TRUE(ClassSpellsGrantedShown(c, AllLevels()).empty());
  EXPECT_FALSE(SpellsToLearn(c, AllLevels()).empty());
}

}  // namespace
