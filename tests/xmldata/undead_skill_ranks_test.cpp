// A mindless undead (skeleton, zombie) has no skills while its template holds,
// but keeps the ranks of the creature it was: read back from either character
// file they are there, and they count again once the template goes.
#include <gtest/gtest.h>

#include <string>

#include "character/character.h"
#include "charsheet/character_exports.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "tests/support/shipped_rules.h"
#include "xmldata/character_document.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_globals.h"

namespace {

class UndeadSkillRanksTest : public OnShippedRulesTest {
 protected:
  void TearDown() override {
    gXmlConfig.TakeDocument();
    OnShippedRulesTest::TearDown();
  }

  static float TotalRanks(const character& c) {
    float total = 0.0f;
    for (const SkillPick& pick : c.SkillsPicked) total += pick.TotalRanks;
    return total;
  }
};

TEST_F(UndeadSkillRanksTest, RanksComeBackFromEitherFileAndCountOnceTheTemplateGoes) {
  // A human rogue 6 with Intelligence 14 (+2) has (8 + 2) x 4 + 4 = 44 points
  // at first level and 8 + 2 + 1 = 11 at each of the five others: 99, all
  // spent on nine ranks (the most at level 6) in eleven class skills.
  const char* skills[] = {"Hide",         "Move Silently", "Climb",   "Tumble",         "Search",  "Spot",
                          "Listen",       "Open Lock",     "Disable Device", "Sleight of Hand", "Balance"};
  for (const char* undead : {"Skeleton", "Zombie"}) {
    for (const bool document : {true, false}) {
      SCOPED_TRACE(std::string(undead) + (document ? " in a document" : " in a text file"));
      character rogue = ShippedHuman("Rogue", 6, 14);
      const int rogueClass = gConfigData->FindClass("Rogue", false);
      for (const char* skill : skills) rogue.StepSkillRanksToward(gConfigData->FindSkill(skill), 9.0f, rogueClass);
      ASSERT_EQ(TotalRanks(rogue), 99.0f);
      ASSERT_EQ(rogue.GetUnspentSkillPoints(), 0);
      ui.answers = {platform::IDNO};
      ASSERT_TRUE(rogue.TakeTemplate(undead));

      const std::string path = TempPath(document ? "undead.xml" : "undead.ch5").string();
      ASSERT_TRUE(document ? WriteCharacterDocument(rogue, path) : rogue.SaveCharacterFile(path));
      character back("Loaded Character");
      if (document) {
        ASSERT_EQ(gXmlConfig.LoadAndClassify(path), kXmlCharacter);
        RGXMLCharacter(path).Read(gXmlConfig.TakeDocument(), back);
      } else {
        ASSERT_TRUE(back.LoadCharacterFile(path));
      }
      EXPECT_EQ(TotalRanks(back), 99.0f);
      // The undead has no skills while the template holds.
      EXPECT_EQ(back.GetSkillRanks(gConfigData->FindSkill("Hide"), false), 0.0f);

      ASSERT_TRUE(back.RemoveFeatWithDependents(undead));
      EXPECT_EQ(TotalRanks(back), 99.0f);
      EXPECT_EQ(back.GetSkillRanks(gConfigData->FindSkill("Hide"), false), 9.0f);
      EXPECT_EQ(back.GetUnspentSkillPoints(), 0);
      // Worked out again without the template, the rogue's points still pay for every rank.
      back.RecalculateSkillPoints();
      EXPECT_EQ(TotalRanks(back), 99.0f);
    }
  }
}

}  // namespace
