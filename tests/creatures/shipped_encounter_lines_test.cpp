// Every shipped creature printed on an encounter line, as dungeons and encounter
// groups print it, against the figures the creature file carries from the SRD.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "creatures/encounters.h"
#include "creatures/monster_filter.h"
#include "creatures/monster_stats.h"
#include "tests/support/shipped_rules.h"
#include "tests/xmldata/shipped_creatures_fixture.h"
#include "xmldata/rule_updates.h"

namespace {

class ShippedEncounterLinesTest : public ShippedCreaturesFixture {
 protected:
  void SetUp() override {
    ShippedCreaturesFixture::SetUp();
    // The rules as a start gives them: the templates come as an update.
    gConfigData->NameShippedRuleSet();
    ASSERT_TRUE(FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml")));
  }
};

// The line's "Init" is the creature's initiative with Improved Initiative and
// any other bonus counted: the SRD's figure the file keeps with each creature.
TEST_F(ShippedEncounterLinesTest, EveryLinePrintsTheCreaturesInitiative) {
  int withTheFeat = 0;
  for (const std::string& name : AllCreatureNames()) {
    xmlNode* element = db_->FindByName(name);
    ASSERT_NE(element, nullptr) << name;
    xmlNode* initiative = ChildElementNamed(ChildElementNamed(element, "Creature-Stats"), "Initiative");
    ASSERT_NE(initiative, nullptr) << name;
    std::string figure = XmlNodeText(initiative);
    if (!figure.empty() && figure[0] != '+' && figure[0] != '-') figure = "+" + figure;

    ASSERT_TRUE(db_->SelectByName(name)) << name;
    RGCreature& creature = *db_->CurrentCreature();
    if (creature.feats.IndexOf("Improved Initiative") >= 0) {
      ++withTheFeat;
      // The record alone (a stat line written without its character) knows the feat too.
      EXPECT_EQ(creature.stats->improvedInitiative, 1) << name;
    }
    MonsterData line;
    line.name = name;
    line.challengeRating = creature.stats->challengeRating;
    line.number = 1;
    const std::string rtf = MonsterData::EncounterLineRtf(line);
    EXPECT_NE(rtf.find("; Init " + figure + ";"), std::string::npos) << name << ": " << rtf;
  }
  EXPECT_GT(withTheFeat, 150);
}

// The monster selection's "Templates" box shows the template samples the file
// holds, named after their template, and no creature that merely shares a word.
TEST_F(ShippedEncounterLinesTest, TheTemplatesBoxShowsTheTemplateSamples) {
  AllCreatureNames();
  MonsterFilter filter;
  filter.templated = true;
  const std::vector<std::string> shown = FilterMonsterNames(*db_->List(), filter);
  for (const char* sample : {"Wolf Skeleton", "Ogre Zombie", "Young Adult Red Dragon Skeleton", "Lich", "Vampire"})
    EXPECT_NE(std::find(shown.begin(), shown.end(), sample), shown.end()) << sample;
  for (const char* other : {"Vampire Spawn", "Wolf", "Ogre", "Skeleton Warrior"})
    EXPECT_EQ(std::find(shown.begin(), shown.end(), other), shown.end()) << other;
  for (const std::string& name : shown) {
    const bool sample = name == "Lich" || name == "Vampire" || name.ends_with(" Skeleton") || name.ends_with(" Zombie");
    EXPECT_TRUE(sample) << name;
  }
}

}  // namespace
