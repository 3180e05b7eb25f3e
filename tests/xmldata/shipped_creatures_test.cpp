// The shipped creature database: it opens beside the shipped rules without a
// message, every creature in it builds the character that stands for it, and
// sample creatures come out with the numbers the d20 rules give them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <string>

#include "character/affect_types.h"
#include "character/character.h"
#include "creatures/creature.h"
#include "creatures/encounters.h"
#include "creatures/monster_stats.h"
#include "platform/folders.h"
#include "rules/config_data.h"
#include "rules/feats.h"
#include "tests/support/vellumar_test.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_globals.h"

namespace {

std::filesystem::path Shipped(const std::string& name) { return std::filesystem::path(VELLUMAR_SOURCE_DATA) / name; }

// Feats only monsters take, which the shipped player rules leave out.
bool IsMonsterFeat(const std::string& feat) {
  static const std::set<std::string> kMonsterFeats = {"Ability Focus",
                                                      "Awesome Blow",
                                                      "Craft Construct",
                                                      "Empower Spell-Like Ability",
                                                      "Flyby Attack",
                                                      "Hover",
                                                      "Improved Natural Armor",
                                                      "Improved Natural Attack",
                                                      "Multiattack",
                                                      "Multiweapon Fighting",
                                                      "Quicken Spell-Like Ability",
                                                      "Snatch",
                                                      "Wingover"};
  return kMonsterFeats.count(feat.substr(0, feat.find(" ("))) > 0;
}

class ShippedCreaturesTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    ASSERT_TRUE(gConfigData->ReadTextConfig(Shipped("default.vmc").string(), true));
    // Building a creature's character leaves a file in the current folder, and
    // XML reads move into the configuration's folder: both are the test's own,
    // where a copy of the creatures is opened.
    gConfigData->SetConfigFolder(TempPath("default.vmc").string());
    platform::SetCurrentFolder(Folder());
    const std::string copy = TempPath("Creatures.xml").string();
    std::filesystem::copy_file(Shipped("Creatures.xml"), copy);
    auto* database = new RGXMLCreatures(copy);
    InstallCreatureDatabase(database);
    ASSERT_EQ(database->Open(copy), 1);
    database->BuildList();
  }
  void TearDown() override {
    InstallCreatureDatabase(nullptr);
    VellumarTest::TearDown();
  }

  static RGXMLCreatures& Database() { return *CreatureDatabase; }

  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& call : ui.CallsOf("MessageBox")) texts.push_back(call.text);
    return texts;
  }

  // The creature of that name, selected and with its character built as
  // encounters build it, without the creature's feats.
  RGCreature& Built(const std::string& name) {
    EXPECT_TRUE(Database().SelectByName(name)) << name;
    RGCreature& creature = *Database().CurrentCreature();
    EXPECT_EQ(creature.BuildCharacter(false), 1) << name;
    return creature;
  }
};

TEST_F(ShippedCreaturesTest, IsACreatureFileThatOpensWithoutAMessage) {
  EXPECT_EQ(gXmlConfig.LoadAndClassify(TempPath("Creatures.xml").string()), kXmlCreatures);
  gXmlConfig.TakeDocument();
  EXPECT_TRUE(Messages().empty());
  ASSERT_NE(Database().List(), nullptr);
  EXPECT_GT(Database().List()->Count(), 0);
  std::set<std::string> names;
  for (const auto& entry : Database().List()->Items)
    EXPECT_TRUE(names.insert(entry->Name()).second) << "twice: " << entry->Name();
}

// Every creature: its character is built, keeps the scores the file gives it,
// holds the gear the file hands it, and every feat it lists is one of the rules.
TEST_F(ShippedCreaturesTest, EveryCreatureBuildsItsCharacter) {
  const auto& entries = Database().List()->Items;
  for (const auto& entry : entries) {
    const std::string name = entry->Name();
    SCOPED_TRACE(name);
    RGCreature& creature = Built(name);
    ASSERT_NE(creature.characterPtr, nullptr);
    character& c = *creature.characterPtr;
    ASSERT_EQ(creature.abilities.size(), 6u);
    for (int i = 0; i < 6; ++i) {
      const int expected = creature.abilities[static_cast<std::size_t>(i)];
      EXPECT_EQ(c.GetAbilityScore(i, true), expected) << "ability " << i;
    }
    EXPECT_GE(creature.stats->creatureType, 0);
    EXPECT_GT(creature.stats->HitDiceCount(), 0);
    EXPECT_GT(c.GetRaceHitDice(), 0);
    EXPECT_FALSE(creature.attackString.empty());
    for (const std::string& feat : creature.feats.Items)
      EXPECT_TRUE(gConfigData->Feats.Find(feat) || IsMonsterFeat(feat)) << "feat " << feat;
    // Each attack rides on the race as the editor keeps it: its dice, its sides,
    // the item of its name, and the size shift that reckons its damage at Medium.
    for (const RGCreatureAttack& attack : creature.attacks.Items) {
      auto value = [&](const char* type) {
        const RGAffect* found = creature.race->Affects.Find(attack.name, FindAffectType(type), "Any");
        return found ? found->Value : 9999;
      };
      EXPECT_EQ(value("Natural Attack # Dice"), attack.numDice) << attack.name;
      EXPECT_EQ(value("Natural Attack # Sides"), attack.sizeDice) << attack.name;
      EXPECT_EQ(value("Give Item"), attack.number) << attack.name;
      EXPECT_EQ(value("Effective Size (Damage)"), 4 - creature.stats->size) << attack.name;
    }
    // A natural attack is handed as an item of its own name too, which is carried
    // only where the rules define such an object; every piece of gear they define is.
    for (const RGAffect& affect : creature.race->Affects) {
      if (affect.Type == FindAffectType("Give Item") && gConfigData->ObjectByName(affect.Name)) {
        EXPECT_TRUE(c.ItemsCarried.HasObject(affect.Name)) << "item " << affect.Name;
      }
    }
  }
  EXPECT_TRUE(Messages().empty());
}

xmlNode* ShippedChild(xmlNode* parent, const char* name) {
  for (xmlNode* n = parent ? parent->children : nullptr; n; n = n->next)
    if (XmlNameIs(n, name)) return n;
  return nullptr;
}

// A signed number ("+4", "-1", "12"); 9999 when the text holds none.
int Number(const std::string& text) {
  try {
    return std::stoi(text);
  } catch (const std::exception&) {
    return 9999;
  }
}

int IntAttr(xmlNode* element, const char* name) {
  std::string text;
  EXPECT_TRUE(element && XmlGetAttr(element, text, name)) << name;
  return Number(text);
}

// What the creature's feats add to its saves and initiative by the rules.
struct FeatBonuses {
  std::array<int, 3> saves{};
  int initiative = 0;
};

FeatBonuses BonusesOf(const RGStrings& feats) {
  FeatBonuses bonuses;
  for (const std::string& feat : feats.Items) {
    if (feat == "Great Fortitude") bonuses.saves[0] += 2;
    if (feat == "Lightning Reflexes") bonuses.saves[1] += 2;
    if (feat == "Iron Will") bonuses.saves[2] += 2;
    if (feat == "Improved Initiative") bonuses.initiative += 4;
  }
  return bonuses;
}

// Each creature's file element records the book's figures next to its data:
// the character built from the data, plus what its feats add, has to come to
// the same armour class, initiative, base attack, grapple, saves and hit dice.
// A creature's level adjustment is its own field: no race of the file adds it a
// second time as an "Effective Character Level" affect.
TEST_F(ShippedCreaturesTest, LevelAdjustmentsAreCountedOnce) {
  for (const auto& entry : Database().List()->Items) {
    const std::string name = entry->Name();
    SCOPED_TRACE(name);
    RGCreature& creature = Built(name);
    std::string text;
    creature.LevelAdjustmentText(text);
    EXPECT_EQ(text, creature.levelAdjustment < 0 ? std::string("--") : "+" + std::to_string(creature.levelAdjustment));
  }
  // The level adjustments of the SRD.
  const std::pair<const char*, const char*> book[] = {
      {"Centaur", "+2"}, {"Minotaur", "+2"}, {"Gargoyle", "+5"}, {"Rakshasa", "+7"}, {"Tiefling", "+1"}};
  for (const auto& [name, adjustment] : book) {
    std::string text;
    Built(name).LevelAdjustmentText(text);
    EXPECT_EQ(text, adjustment) << name;
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ShippedCreaturesTest, EveryCharacterComesToTheFiguresItsCreatureRecords) {
  for (const auto& entry : Database().List()->Items) {
    const std::string name = entry->Name();
    SCOPED_TRACE(name);
    RGCreature& creature = Built(name);
    character& c = *creature.characterPtr;
    const FeatBonuses feats = BonusesOf(creature.feats);
    xmlNode* stats = ShippedChild(Database().CurrentElement(), "Creature-Stats");
    ASSERT_NE(stats, nullptr);
    xmlNode* armorClass = ShippedChild(stats, "Armor-Class");
    EXPECT_EQ(c.CalcArmorClass(), IntAttr(armorClass, "Total"));
    // The book lists flat-footed without Dexterity even for a creature with
    // uncanny dodge (the astral deva's 25), which by the rule keeps it: 29.
    const int flatFooted = Number(XmlNodeText(ShippedChild(armorClass, "Flat-Footed")));
    EXPECT_EQ(c.GetFlatFootedAC(), c.HasFeature("Uncanny Dodge") ? c.ArmorClass : flatFooted);
    // Touch leaves out armour, shield and natural armour with their enhancements
    // (the Nessian warhound's +2 barding: 10 - 1 + 2 = 11).
    EXPECT_EQ(c.GetTouchAC(), Number(XmlNodeText(ShippedChild(armorClass, "Touch"))));
    EXPECT_EQ(c.GetAbilityModifier(1, true) + c.TotalAffects(FindAffectType("Initiative")) + feats.initiative,
              Number(XmlNodeText(ShippedChild(stats, "Initiative"))));
    xmlNode* attack = ShippedChild(stats, "Attack-Bonus");
    EXPECT_EQ(c.GetBaseAttack(), IntAttr(attack, "Base"));
    EXPECT_EQ(c.GetGrapple(), Number(XmlNodeText(ShippedChild(attack, "Grapple"))));
    ASSERT_EQ(creature.saves.size(), 3u);
    for (int save = 0; save < 3; ++save) {
      const auto at = static_cast<std::size_t>(save);
      EXPECT_EQ(c.GetSave(save) + feats.saves[at], creature.saves[at]) << "save " << save;
    }
    std::string hitDice;
    creature.HitDiceText(hitDice);
    std::string recorded;
    XmlGetAttr(ShippedChild(stats, "Hit-Dice"), recorded, "String");
    EXPECT_EQ(hitDice, recorded);
  }
}

// Every creature's hit dice line "NdS+B (avg)": the file's text is the dice and
// the stored bonus; the bonus is the rules' (Constitution once per die, 3 for each
// Toughness it lists, and the hit points its race gives: a construct's 10 to 80
// for its size, an aura's, a Toughness taken again, a lycanthrope's dice counted at
// another form's Constitution or rolled on a larger die); the average is the
// dice's plus the bonus.
TEST_F(ShippedCreaturesTest, EveryHitDiceLineAgreesWithItsBonusAndTheRules) {
  for (const auto& entry : Database().List()->Items) {
    const std::string name = entry->Name();
    SCOPED_TRACE(name);
    ASSERT_TRUE(Database().SelectByName(name));
    const RGCreature& creature = *Database().CurrentCreature();
    const RGMonsterStats& s = *creature.stats;
    const int bonus = s.hitPointBonus;
    std::string recorded;
    XmlGetAttr(ShippedChild(ShippedChild(Database().CurrentElement(), "Creature-Stats"), "Hit-Dice"), recorded,
               "String");
    EXPECT_EQ(recorded, HitDiceCountText(s.hitDiceCode) + "d" + std::to_string(s.hitDieSize) +
                            (bonus > 0 ? "+" : "") + (bonus != 0 ? std::to_string(bonus) : ""));
    const int toughness = static_cast<int>(std::count(creature.feats.begin(), creature.feats.end(), "Toughness"));
    int racial = 0;
    for (const RGAffect& affect : creature.race->Affects.Items)
      if (affect.Type == kAffectHitPoints) racial += affect.Value;
    EXPECT_EQ(bonus,
              HitPointBonusFor(s.hitDiceCode, s.hitDieSize, 0, -1, creature.ConstitutionScore(), toughness) + racial);
    if (IsConstructType(s.creatureType)) {
      EXPECT_EQ(racial, ConstructHitPoints(s.size));
    }
    EXPECT_EQ(s.AverageHitPoints(), AverageHitPointsFor(s.hitDiceCode, s.hitDieSize, 0, -1, -1) + bonus);
  }
}

// The numbers below are worked from the rules: armour class 10 + size + Dexterity
// + natural + armour + shield + deflection; grapple base attack + Strength + the
// grapple size modifier; saves the type's base (good: HD/2 + 2, poor: HD/3) plus
// the ability; hit dice with the Constitution modifier once per die and a
// construct's bonus for its size.
TEST_F(ShippedCreaturesTest, SampleCreaturesShowTheirRulesNumbers) {
  struct Case {
    const char* name;
    const char* hitDice;
    const char* challenge;
    int armorClass;
    int flatFooted;
    int baseAttack, grapple;
    std::array<int, 3> saves;
  };
  const Case cases[] = {
      // Small 1st-level warrior: Dex 13, leather armour and a light shield; Str 11, Con 12, Wis 9.
      {"Goblin", "1d8+1", "1/3", 15, 14, 1, -3, {3, 1, -1}},
      // Huge dragon of 22 dice: natural armour +21, Str 33, Dex 10, Con 21, Wis 19.
      {"Adult Red Dragon", "22d12+110", "15", 29, 29, 22, 41, {18, 13, 17}},
      // Large construct of 18 dice without Constitution: natural +22, Str 33, Dex 9, Wis 11.
      // 10 - 1 - 1 + 22 = 30; flat-footed keeps the Dexterity penalty: 30.
      {"Iron Golem", "18d10+30", "13", 30, 30, 13, 28, {6, 5, 6}},
      // Fey of 6 dice whose Charisma (+4) shields it and adds to every save: Dex 17, Con 12, Wis 17.
      {"Nymph", "6d6+6", "7", 17, 14, 3, 3, {7, 12, 12}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    RGCreature& creature = Built(k.name);
    character& c = *creature.characterPtr;
    EXPECT_EQ(ChallengeRatingText(creature.stats->challengeRating), k.challenge);
    EXPECT_EQ(c.CalcArmorClass(), k.armorClass);
    EXPECT_EQ(c.GetFlatFootedAC(), k.flatFooted);
    EXPECT_EQ(c.GetBaseAttack(), k.baseAttack);
    EXPECT_EQ(c.GetGrapple(), k.grapple);
    for (int save = 0; save < 3; ++save) EXPECT_EQ(c.GetSave(save), k.saves[static_cast<std::size_t>(save)]) << save;
    // Last: the text builds the character again, with its feats.
    std::string hitDice;
    creature.HitDiceText(hitDice);
    EXPECT_EQ(hitDice, k.hitDice);
  }
}

// What an encounter's monster line takes of a creature.
TEST_F(ShippedCreaturesTest, MonsterLinesShowTheArmorAttacksAndAbilitiesOfTheBook) {
  struct Case {
    const char* name;
    int armorClass;
    const char* attacks;
    const char* specialAttacks;
    const char* specialQualities;
  };
  const Case cases[] = {
      {"Goblin", 15, "Morningstar +2 melee (1d6) or Javelin +3 ranged (1d4)", "None", "Darkvision 60 ft."},
      // An attack that deals no dice names what it does instead.
      {"Rust Monster", 18, "Antennae touch +3 touch (rust)", "Rust", "Darkvision 60 ft., Scent"},
      // The bite made alone: 4 + 6 - 1, all of Str +6.
      {"Troll", 16, "Claw +9 melee (1d6+6) or Bite +9 melee (1d6+6)", "Rend 2d6+9",
       "Darkvision 90 ft., Low-light vision, Regeneration 5, Scent"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ASSERT_TRUE(Database().SelectByName(k.name));
    const CreatureCharacterFacts facts = Database().BuildCurrentCharacter();
    EXPECT_EQ(facts.armorClass, k.armorClass);
    EXPECT_EQ(facts.attacks, k.attacks);
    EXPECT_EQ(facts.specialAttacks, k.specialAttacks);
    EXPECT_EQ(facts.specialQualities, k.specialQualities);
  }
  // Touch: 10 + 1 size + 1 Dexterity; the goblin's leather armour and shield do not count.
  character& goblin = *Built("Goblin").characterPtr;
  goblin.CalcArmorClass();
  EXPECT_EQ(goblin.GetTouchAC(), 12);
  EXPECT_EQ(Database().CurrentCreature()->stats->coinsFactor, 3);  // standard treasure
}

// An encounter's monster line rolls each creature's hit points from its own
// Constitution, once per die: a goblin (1d8, Con 12, +1) rolling 5 and 2 has 6
// and 3; a wight (4d12, no Constitution) rolling 3, 4, 5 and 6 has 18.
TEST_F(ShippedCreaturesTest, MonsterLinesRollHitPointsWithConstitution) {
  struct Case {
    const char* name;
    int sides;
    std::vector<int> dice;
    std::vector<int> hitPoints;
    const char* constitution;
  };
  const Case cases[] = {
      {"Goblin", 8, {5, 2}, {6, 3}, "; Con: 12;"},
      {"Wight", 12, {3, 4, 5, 6}, {18}, "; Con: --;"},
  };
  ICreatureSource* source = LoadedCreatureSource();
  ASSERT_NE(source, nullptr);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    MonsterData line;
    line.name = k.name;
    line.number = static_cast<int>(k.hitPoints.size());
    const std::string text = MonsterData::EncounterLineRtf(line);
    EXPECT_NE(text.find(k.constitution), std::string::npos) << text;
    ASSERT_TRUE(source->SelectByName(k.name));
    const RGMonsterStats* record = source->CurrentRecord();
    ASSERT_NE(record, nullptr);
    ScriptDice(k.sides, k.dice);
    std::vector<int> rolled;
    for (std::size_t i = 0; i < k.hitPoints.size(); ++i) rolled.push_back(record->RollHitPoints());
    EXPECT_EQ(rolled, k.hitPoints);
  }
  // The creature's character still shows its own scores after the line.
  EXPECT_EQ(Built("Goblin").characterPtr->GetAbilityScore(2, true), 12);
}

}  // namespace
