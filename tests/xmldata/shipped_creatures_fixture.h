#pragma once
// The shipped creature file, read as the program reads a creature file under the
// shipped configuration, and the check of a creature against its figures worked
// by hand from the rules.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "character/character.h"
#include "creatures/creature.h"
#include "rules/race_data.h"
#include "platform/folders.h"
#include "rules/config_data.h"
#include "tests/xmldata/xml_test_support.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_globals.h"

inline std::string ShippedCreatureFile() { return std::string(VELLUMAR_SOURCE_DATA) + "/Creatures.xml"; }

// The first child element of that name, or null.
inline xmlNode* ChildElementNamed(xmlNode* parent, const char* name) {
  for (xmlNode* n = parent ? parent->children : nullptr; n; n = n->next)
    if (XmlNameIs(n, name)) return n;
  return nullptr;
}

// A creature's figures as the rules give them, worked by hand.
struct CreatureRulesFigures {
  const char* name;
  const char* hitDice;
  const char* challenge;
  int size;  // 2 Tiny, 3 Small, 4 Medium, 5 Large, 6 Huge, 7 Gargantuan, 8 Colossal
  int armorClass, touch, grapple;
  std::array<int, 3> saves;
  const char* levelAdjustment;
};

// A true dragon's figures, its full attack line and its one band of the same size
// (a dragon grows into the next age, never into a larger band).
struct DragonAgeFigures {
  CreatureRulesFigures figures;
  const char* fullAttack;
  const char* sameSizeBand;
};

// A creature's first two advancement bands as the reader shows them.
struct AdvancementBands {
  const char* name;
  const char* sameSize;
  const char* oneLarger;
};

// A creature's treasure factors. Coins: 0 none, 1 a tenth, 2 half, 3 standard,
// 4 double, 5 triple; goods and items: 0 none, 2 half, 4 standard, 5 double, 6 triple.
struct TreasureFactors {
  const char* name;
  int coins, goods, items;
};

// All three of a creature's advancement bands as the reader shows them ("--" for none).
struct AdvancementBandsOfThree {
  const char* name;
  std::array<const char*, 3> bands;
};

class ShippedCreaturesFixture : public XmlDataTest {
 protected:
  void SetUp() override {
    XmlDataTest::SetUp();
    ASSERT_TRUE(gConfigData->ReadTextConfig(std::string(VELLUMAR_SOURCE_DATA) + "/default.vmc", true));
    ui.calls.clear();  // what the configuration showed while loading
    ASSERT_EQ(gXmlConfig.LoadAndClassify(ShippedCreatureFile()), kXmlCreatures);
    auto database = std::make_unique<RGXMLCreatures>(ShippedCreatureFile());
    database->Adopt(gXmlConfig.TakeDocument());
    db_ = database.get();
    InstallCreatureDatabase(database.release());
    // Loading moved the current folder to the shipped data; a built creature
    // leaves its character file in the current folder, which must stay the test's.
    platform::SetCurrentFolder(Folder());
  }
  void TearDown() override {
    InstallCreatureDatabase(nullptr);
    XmlDataTest::TearDown();
  }

  // The name of every creature of the file, in its order.
  std::vector<std::string> AllCreatureNames() {
    std::vector<std::string> names;
    EXPECT_GT(db_->BuildList(), 0);
    if (db_->List())
      for (const auto& entry : db_->List()->Items) names.push_back(entry->Name());
    EXPECT_GT(names.size(), 500u);
    return names;
  }

  // The named creature, read in full with its character built from its feats.
  RGCreature& Select(const std::string& name) {
    EXPECT_TRUE(db_->SelectByName(name)) << name;
    RGCreature* creature = db_->CurrentCreature();
    EXPECT_NE(creature, nullptr);
    EXPECT_EQ(creature->BuildCharacter(true), 1) << name;
    return *creature;
  }

  // Built as encounters build it, without its feats (a statblock leaves Dodge
  // out); the save feats it lists add their +2 to the figures.
  void ExpectRulesFigures(const CreatureRulesFigures& c) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(db_->SelectByName(c.name));
    RGCreature& creature = *db_->CurrentCreature();
    ASSERT_EQ(creature.BuildCharacter(false), 1);
    auto feat = [&creature](const char* name) { return creature.feats.IndexOf(name) >= 0 ? 2 : 0; };
    const std::array<int, 3> saveFeats = {feat("Great Fortitude"), feat("Lightning Reflexes"), feat("Iron Will")};
    EXPECT_EQ(ChallengeRatingText(creature.stats->challengeRating), c.challenge);
    EXPECT_EQ(creature.stats->size, c.size);
    character& made = *creature.characterPtr;
    EXPECT_EQ(made.CalcArmorClass(), c.armorClass);
    EXPECT_EQ(made.GetTouchAC(), c.touch);
    EXPECT_EQ(made.GetGrapple(), c.grapple);
    for (int save = 0; save < 3; ++save) {
      const auto at = static_cast<std::size_t>(save);
      EXPECT_EQ(made.GetSave(save) + saveFeats[at], c.saves[at]) << save;
    }
    std::string text;
    creature.LevelAdjustmentText(text);
    EXPECT_EQ(text, c.levelAdjustment);
    // Last: the text builds the character again, with its feats.
    creature.HitDiceText(text);
    EXPECT_EQ(text, c.hitDice);
  }

  // A new character of the creature's race, as New Character > Creature makes
  // it, whose scores with the race's adjustments are the creature's own; its
  // racial dice roll `racialRolls`, and it takes `levels` levels of the class,
  // those after the first rolling `classRolls` on its die of `sides`.
  character CreatureCharacter(const std::string& name, const std::vector<int>& racialRolls, const char* cls,
                              int sides, const std::vector<int>& classRolls, int levels) {
    RGCreature& creature = Select(name);
    character c("Hero");
    ScriptDice(8, racialRolls);
    const std::unique_ptr<race_data> race = creature.CharacterRace();
    EXPECT_NE(race, nullptr) << name;
    if (race) c.SetRace(*race);
    c.RemoveRaceAdjustments();
    for (int i = 0; i < c.AbilityCount() && i < static_cast<int>(creature.abilities.size()); ++i)
      c.SetAbilityScore(i, creature.abilities[static_cast<std::size_t>(i)] - c.Race.StatAdjustment(i));
    c.ApplyRaceAdjustments(-1);
    c.HitPoints = c.CalcHitPoints(c.GetAbilityModifier(kConstitution, true));
    const int index = gConfigData->FindClass(cls, false);
    c.CurrentClass = index;
    for (int level = 0; level < levels; ++level) {
      if (level > 0) ScriptDice(sides, {classRolls[static_cast<std::size_t>(level - 1)]});
      EXPECT_TRUE(c.AddLevel(index));
      if (level == 0) c.AddClassFreeFeats(index);
    }
    c.HitPoints = c.CalcHitPoints(c.GetAbilityModifier(kConstitution, true));
    return c;
  }

  void ExpectAdvancementBands(const AdvancementBands& c) {
    RGCreature& creature = Select(c.name);
    std::string band;
    creature.AdvancementText(0, band);
    EXPECT_EQ(band, c.sameSize) << c.name;
    creature.AdvancementText(1, band);
    EXPECT_EQ(band, c.oneLarger) << c.name;
  }

  void ExpectDragonAgeFigures(const DragonAgeFigures& c) {
    ExpectRulesFigures(c.figures);
    EXPECT_EQ(Select(c.figures.name).fullAttackString, c.fullAttack) << c.figures.name;
    ExpectAdvancementBands({c.figures.name, c.sameSizeBand, "--"});
  }

  void ExpectTreasureFactors(const TreasureFactors& h) {
    const RGMonsterStats& s = *Select(h.name).stats;
    EXPECT_EQ(s.coinsFactor, h.coins) << h.name;
    EXPECT_EQ(s.goodsFactor, h.goods) << h.name;
    EXPECT_EQ(s.itemsFactor, h.items) << h.name;
  }

  void ExpectAllAdvancementBands(const AdvancementBandsOfThree& c) {
    RGCreature& creature = Select(c.name);
    for (int band = 0; band < 3; ++band) {
      std::string text;
      creature.AdvancementText(band, text);
      EXPECT_EQ(text, c.bands[static_cast<std::size_t>(band)]) << c.name << " band " << band;
    }
  }

  RGXMLCreatures* db_ = nullptr;
};
