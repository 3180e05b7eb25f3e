// Every shipped creature's figures that follow from others by the d20 rules are
// worked out again from what they follow from. A creature may depart from the
// plain rules only where tests/data/creature_figures_explained.txt says why
// (a row's field "skills" stands for all its skill figures).
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "character/affect_types.h"
#include "creatures/stat_block_check.h"
#include "tests/support/bar_rows.h"
#include "tests/xmldata/shipped_creatures_fixture.h"
#include "xmldata/xml_attr.h"

namespace {

// "Name | field" keys of a list file, each with the rest of its line.
struct FigureListRow {
  std::string reason;
  int line = 0;
};
using FigureList = std::map<std::string, FigureListRow>;

std::string FigureKey(const std::string& creature, const std::string& field) { return creature + " | " + field; }

// One reason often stands for all of a creature's skill figures (racial bonuses
// the totals hold): the field "skills" covers every "ranks ..." and "skill points".
std::string FigureGroupKey(const std::string& creature, const std::string& field) {
  const bool skill = field == "skill points" || field.rfind("ranks ", 0) == 0;
  return skill ? FigureKey(creature, "skills") : std::string();
}

// Lines "creature | field | reason".
FigureList ReadFigureList(const std::string& file, bool reasons) {
  FigureList rows;
  for (const BarRow& row : ReadBarRows(file)) {
    const std::vector<std::string>& parts = row.parts;
    const std::size_t wanted = reasons ? 3 : 2;
    EXPECT_EQ(parts.size(), wanted) << file << ":" << row.line;
    if (parts.size() < 2) continue;
    if (reasons) {
      EXPECT_TRUE(parts.size() > 2 && !parts[2].empty()) << file << ":" << row.line << ": an exception needs its reason";
    }
    const std::string key = FigureKey(parts[0], parts[1]);
    EXPECT_TRUE(rows.emplace(key, FigureListRow{parts.size() > 2 ? parts[2] : std::string(), row.line}).second)
        << file << ":" << row.line << ": listed twice: " << key;
  }
  return rows;
}

int FigureNumber(const std::string& text) {
  try {
    return std::stoi(text);
  } catch (const std::exception&) {
    return 9999;
  }
}

xmlNode* FigureChild(xmlNode* parent, const char* name) { return ChildElementNamed(parent, name); }
int FigureChildNumber(xmlNode* parent, const char* name) { return FigureNumber(XmlNodeText(FigureChild(parent, name))); }
int FigureAttrNumber(xmlNode* element, const char* name) {
  std::string text;
  return element && XmlGetAttr(element, text, name) ? FigureNumber(text) : 9999;
}

class ShippedCreatureFiguresTest : public ShippedCreaturesFixture {
 protected:
  // The stat block as the file records it: the creature as the program reads
  // it, and the figures the reader leaves to the character (armour class, base
  // attack, grapple, initiative and the hit dice line) from the element itself.
  RecordedStatBlock Recorded(const std::string& name) {
    RGCreature& creature = *db_->CurrentCreature();
    EXPECT_EQ(creature.BuildCharacter(false), 1) << name;
    const RGMonsterStats& s = *creature.stats;
    RecordedStatBlock b;
    b.name = name;
    b.creatureType = s.creatureType;
    b.subTypes = creature.subType;
    b.augmentedType = creature.augmentedType;
    b.hitDiceCode = s.hitDiceCode;
    b.hitDieSize = s.hitDieSize;
    b.hitPointBonus = s.hitPointBonus;
    b.size = s.size;
    for (std::size_t i = 0; i < b.abilities.size() && i < creature.abilities.size(); ++i)
      b.abilities[i] = creature.abilities[i];
    b.feats = creature.feats.Items;
    b.skills = creature.skills.Items;
    b.attacks = creature.attacks.Items;
    b.speed = s.speed;
    for (std::size_t i = 0; i < b.saves.size() && i < creature.saves.size(); ++i) b.saves[i] = creature.saves[i];
    // The hit points a race adds beside the rules: an aura's, a Toughness taken
    // again, the difference dice of another size make where a record holds one
    // die size. A construct's for its size are the rules' own.
    for (const RGAffect& affect : creature.race->Affects.Items)
      if (affect.Type == kAffectHitPoints && affect.Name != "Construct Size") b.raceHitPoints += affect.Value;
    if (character* made = creature.characterPtr.get()) {
      b.armorCheckPenalty = made->GetArmorCheckPenalty();
      // Armour worn limits the Dexterity that counts.
      const int dexterity = made->GetDexBonusToAC();
      if (dexterity < made->GetAbilityModifier(kDexterity, true)) b.armorClass.maxDexterity = dexterity;
    }

    xmlNode* stats = FigureChild(db_->CurrentElement(), "Creature-Stats");
    std::string text;
    if (XmlGetAttr(FigureChild(stats, "Hit-Dice"), text, "String")) b.hitDiceText = text;
    b.initiative = FigureChildNumber(stats, "Initiative");
    xmlNode* attack = FigureChild(stats, "Attack-Bonus");
    b.baseAttack = FigureAttrNumber(attack, "Base");
    b.grapple = FigureChildNumber(attack, "Grapple");
    xmlNode* ac = FigureChild(stats, "Armor-Class");
    RecordedStatBlock::ArmorClassParts& parts = b.armorClass;
    parts.total = FigureAttrNumber(ac, "Total");
    parts.touch = FigureChildNumber(ac, "Touch");
    parts.flatFooted = FigureChildNumber(ac, "Flat-Footed");
    parts.natural = FigureChildNumber(ac, "Natural");
    parts.armor = FigureChildNumber(ac, "Armor");
    parts.deflection = FigureChildNumber(ac, "Deflection");
    parts.dodge = FigureChildNumber(ac, "Dodge");
    parts.luck = FigureChildNumber(ac, "Luck");
    parts.dexterity = FigureChildNumber(ac, "Dexterity");
    return b;
  }
};

TEST_F(ShippedCreatureFiguresTest, EveryCreatureHasTheFiguresItsRulesGiveOrSaysWhyNot) {
  const FigureList explained = ReadFigureList("creature_figures_explained.txt", true);
  std::set<std::string> disagreeing;
  const std::vector<std::string> names = AllCreatureNames();
  std::set<std::string> known;
  std::string unexplained;
  std::size_t count = 0;
  for (const std::string& name : names) {
    ASSERT_TRUE(db_->SelectByName(name)) << name;
    known.insert(name);
    for (const FigureDisagreement& d : RecomputeStatBlock(Recorded(name))) {
      const std::string key = FigureKey(name, d.field);
      const std::string group = FigureGroupKey(name, d.field);
      ++count;
      disagreeing.insert(key);
      if (!group.empty()) disagreeing.insert(group);
      if (!explained.count(key) && !(!group.empty() && explained.count(group)))
        unexplained += key + " | the file has " + d.recorded + ", the rules give " + d.recomputed + "\n";
    }
  }
  EXPECT_TRUE(unexplained.empty()) << "Figures that disagree with the rules:\n" << unexplained;
  for (const auto& [key, row] : explained) {
    EXPECT_TRUE(known.count(key.substr(0, key.find(" | ")))) << "line " << row.line << ": no such creature: " << key;
    EXPECT_TRUE(disagreeing.count(key)) << "line " << row.line << ": agrees with the rules now, take it off: " << key;
  }
  std::cout << "[ figures  ] " << count << " disagreements, all explained by " << explained.size() << " lines\n";
}

}  // namespace
