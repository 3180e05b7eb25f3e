#pragma once
// The shipped rules as a start gives them: the text configuration read from the
// source tree, with the shipped rule updates (spells known, the races' name rule
// files, the domains' spells, the core professions and their deity) filled in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/vellumar_test.h"

// A file of the shipped data in the source tree.
std::filesystem::path ShippedDataPath(const char* name);

// Reads data/default.vmc into gConfigData as a full load, names it the 3.5 rule
// set and fills in data/RuleUpdates.xml; true when both were read.
bool LoadShippedRules();

// A test on the shipped rules, loaded before each test.
class OnShippedRulesTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    ASSERT_TRUE(LoadShippedRules());
  }
};

// On the shipped rules, with no document left over from another test in the
// shared XML reader, and none left behind for the next.
class OnShippedRulesNoDocumentTest : public OnShippedRulesTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

class character;
class race_data;
// A human of the shipped rules with `score` in every ability and that many
// levels of the class, which is its current class.
character ShippedHuman(const char* cls, int levels, int score);
// A human of the shipped rules with the scores given (Strength to Charisma) and
// a level of the class for each roll, its hit dice having rolled those; it has
// the feats its class teaches, as the character window gives them.
character ShippedHumanRolled(const char* cls, const std::vector<int>& scores, const std::vector<int>& rolls);
// A human rogue 6 named Sly (Str 12, Dex 14, Con 12, Int 12, Wis 10, Cha 10)
// whose hit dice rolled 6 4 3 5 2 6, with the feats given, 9 ranks in each of
// the skills given, Common of its race and Elven learned by its Intelligence.
character ShippedRogueSix(const std::vector<const char*>& feats, const std::vector<const char*>& skills);
// The shipped human's race under another name with racial hit dice: `count` dice of `sides`.
race_data ShippedRaceWithHitDice(const char* name, int count, int sides);
// A creature of the race without class levels: 10 in every ability but
// Constitution, its racial dice rolling `rolls` (the die faces, in order).
character ShippedCreature(const race_data& race, int constitution, const std::vector<int>& rolls);

// Gives the character the item of that name from the ring and wondrous item
// tables, as the gear page adds one picked from them, in the equip state given
// ("Magical Item" wears it); its position, or -1 when no table holds it.
int GiveShippedMagicItem(character& c, const std::string& name, int equipState);

// The character sheet as an earlier version shipped it, made from the installed
// one: its saves' misc column added misc, race and resistance, it marked nothing
// a template holds and showed the alignment as the document gives it; empty when
// the installed sheet is not one this knows.
std::string EarlierShippedCharacterSheet(std::string installed);

// Makes a main configuration file as an earlier version saved it, which marked
// no rules as the user's own; true when it held the mark.
bool DropOwnRulesMark(const std::filesystem::path& mainFile);
