// A character of a creature's race saved by an earlier version, which kept a
// creature's one racial hit die under its class levels (its hit points counted,
// an ability increase a level early) and gave the first class level after
// racial dice four times its skill points: read from either file form, it has
// today's figures, keeps the rolls of its class levels, its feats and the ranks
// the rules allow, and the read says each change.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "character/character.h"
#include "charsheet/character_exports.h"
#include "platform/random.h"
#include "rules/config_data.h"
#include "rules/vocabulary.h"
#include "tests/xmldata/shipped_creatures_fixture.h"
#include "xmldata/character_document.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_globals.h"

namespace {

class EarlierCreatureCharacterFilesTest : public ShippedCreaturesFixture {
 protected:
  void TearDown() override {
    gXmlConfig.TakeDocument();
    ShippedCreaturesFixture::TearDown();
  }

  // Ranks bought at a level, as the file keeps them.
  static void BuyRanks(character& c, const char* skill, int level, float ranks) {
    SkillPick pick;
    pick.Skill = gConfigData->FindSkill(skill);
    pick.LevelRanks[static_cast<std::size_t>(level)] = ranks;
    pick.SumRanks(kLevelSlots);
    c.SkillsPicked.Items.push_back(pick);
  }

  std::filesystem::path SavedPath(bool document) const {
    return TempPath(std::string("earlier") + (document ? ".xml" : ".ch5"));
  }

  // The character saved in the form (at SavedPath) and read into a new one.
  void SaveAndRead(character& c, bool document, character& back) {
    const std::string path = SavedPath(document).string();
    ASSERT_TRUE(document ? WriteCharacterDocument(c, path) : c.SaveCharacterFile(path));
    if (document) {
      ASSERT_EQ(gXmlConfig.LoadAndClassify(path), kXmlCharacter);
      RGXMLCharacter(path).Read(gXmlConfig.TakeDocument(), back);
    } else {
      ASSERT_TRUE(back.LoadCharacterFile(path));
    }
    platform::ClearRandomScript();
  }

  // A hobgoblin fighter of the levels as the earlier version kept it: its d8
  // rolled 5 (+2 Con) counted beside fighter levels rolling 10, 6, 4, 7, four
  // ranks of Climb bought at the first, Strength raised at the third, the
  // fourth character level by its count.
  character EarlierHobgoblin(int levels) {
    character c = CreatureCharacter("Hobgoblin", {5}, "Fighter", 10, {6, 4, 7}, levels);
    BuyRanks(c, "Climb", 0, 4.0f);
    c.ClassLevels[0].SkillPoints -= 4;
    c.RaceHitPoints = 7;
    c.RaceHitDieRolls = {5};
    c.RaiseAbilityAtLevel(2, kStrength);
    c.HitPoints += 7;
    return c;
  }
};

}  // namespace

TEST_F(EarlierCreatureCharacterFilesTest, AHobgoblinsRacialDieGivesWayToItsFighterLevels) {
  for (const bool document : {true, false}) {
    SCOPED_TRACE(document ? "document" : "text file");
    character c = EarlierHobgoblin(3);
    ASSERT_EQ(c.GetAbilityScore(kStrength, false), 14);
    character back("Loaded Character");
    SaveAndRead(c, document, back);
    EXPECT_EQ(back.BroughtUpToDate,
              (std::vector<std::string>{
                  "the racial hit die of Hobgoblin: a creature of one hit die or less takes its class levels in its "
                  "place, so its 7 hit points count no longer",
                  "what the race Hobgoblin gives a character: Dexterity +2, Constitution +2, level adjustment +1",
                  "the ability increase of level 3: by its hit dice it comes with level 4, not reached yet, so "
                  "Strength 14 is 13 again"}));
    // Fighter 3 with Con 14: 10 + 6 + 4 + 3 x 2; its rolls, ranks and feats as they were.
    EXPECT_EQ(back.HitPoints, 26);
    EXPECT_EQ(back.RaceHitPoints, 0);
    for (int level = 0; level < 3; ++level)
      EXPECT_EQ(back.ClassLevels[static_cast<std::size_t>(level)].HitPoints, (std::vector<int>{10, 6, 4})[level]);
    EXPECT_EQ(back.GetSkillRanks(gConfigData->FindSkill("Climb"), false), 4.0f);
    EXPECT_EQ(back.FeatsPicked.Count(), c.FeatsPicked.Count());
    EXPECT_EQ(back.GetAbilityScore(kStrength, false), 13);
    std::string text;
    back.GetHitDiceText(text);
    EXPECT_EQ(text, "3d10+6");
    EXPECT_EQ(back.GetBaseAttack(), 3);
    EXPECT_EQ(back.GetSave(0), 5);
    EXPECT_EQ(back.GetCharacterLevel(true), 4);
    // Saved now, it reads as it is.
    character again("Loaded Character");
    SaveAndRead(back, document, again);
    EXPECT_TRUE(again.BroughtUpToDate.empty());
    EXPECT_EQ(again.HitPoints, 26);
    EXPECT_EQ(again.GetAbilityScore(kStrength, false), 13);
  }
}

// At fighter 4 the increase taken at the third level belongs to the fourth,
// which takes it over: Strength stays as the player raised it.
TEST_F(EarlierCreatureCharacterFilesTest, AnIncreaseALevelEarlyMovesToTheLevelThatTakesIt) {
  for (const bool document : {true, false}) {
    SCOPED_TRACE(document ? "document" : "text file");
    character c = EarlierHobgoblin(4);
    character back("Loaded Character");
    SaveAndRead(c, document, back);
    ASSERT_EQ(back.BroughtUpToDate.size(), 3u);
    EXPECT_EQ(back.BroughtUpToDate[2],
              "the ability increase of level 3 (Strength): by its hit dice it comes with level 4, which now holds it");
    EXPECT_EQ(back.GetAbilityScore(kStrength, false), 14);
    EXPECT_EQ(back.ClassLevels[2].AbilityRaised, -1);
    EXPECT_EQ(back.ClassLevels[3].AbilityRaised, kStrength);
    // 10 + 6 + 4 + 7 + 4 x 2.
    EXPECT_EQ(back.HitPoints, 35);
  }
}

// The racial die had raised the most ranks a skill holds by one: a hobgoblin
// fighter 1 of that version could hold 1 + 1 + 3 = 5 ranks of a class skill
// and (1 + 1 + 3) / 2 = 2 1/2 of a cross-class one; today's fighter 1 holds 4
// and 2. Its first level's (2 + Int 0) x 4 = 8 points bought Climb 5 and Hide
// 1 1/2 (3 points at 2 a rank) in one file, Hide 2 1/2 (5 points) and Climb 3
// in the other: the rank above the most goes, its point free to spend again.
TEST_F(EarlierCreatureCharacterFilesTest, RanksBeyondTheMostOfTheClassLevelsGo) {
  const struct {
    float climb, hide;        // bought at the first level
    float climbNow, hideNow;  // read back
    const char* said;
  } cases[] = {
      {5.0f, 1.5f, 4.0f, 1.5f, "Climb 5 is 4"},
      {3.0f, 2.5f, 3.0f, 2.0f, "Hide 2.5 is 2"},
  };
  for (const bool document : {true, false}) {
    for (const auto& k : cases) {
      SCOPED_TRACE(std::string(document ? "document " : "text file ") + k.said);
      character c = CreatureCharacter("Hobgoblin", {5}, "Fighter", 10, {}, 1);
      ASSERT_EQ(c.ClassLevels[0].SkillPoints, 8);
      BuyRanks(c, "Climb", 0, k.climb);
      BuyRanks(c, "Hide", 0, k.hide);
      c.ClassLevels[0].SkillPoints = 0;
      c.RaceHitPoints = 7;
      c.RaceHitDieRolls = {5};
      c.HitPoints += 7;
      character back("Loaded Character");
      SaveAndRead(c, document, back);
      ASSERT_EQ(back.BroughtUpToDate.size(), 3u);
      EXPECT_EQ(back.BroughtUpToDate[2], std::string("the skill ranks beyond the most 1 hit dice allow (4, half that "
                                                     "cross-class): ") +
                                             k.said + "; their points are free to spend again");
      EXPECT_EQ(back.GetSkillRanks(gConfigData->FindSkill("Climb"), false), k.climbNow);
      EXPECT_EQ(back.GetSkillRanks(gConfigData->FindSkill("Hide"), false), k.hideNow);
      EXPECT_EQ(back.GetLevelSkillPointsLeft(0), 1);
      EXPECT_EQ(back.GetUnspentSkillPoints(), 1);
      // Saved now, it reads as it is.
      character again("Loaded Character");
      SaveAndRead(back, document, again);
      EXPECT_TRUE(again.BroughtUpToDate.empty());
      EXPECT_EQ(again.GetSkillRanks(gConfigData->FindSkill("Climb"), false), k.climbNow);
    }
  }
}

// A gnoll keeps its racial dice; the earlier version gave its first fighter
// level (2 - 1) x 4 skill points where the SRD gives 2 - 1 = 1, the racial dice
// having taken the four times: the ranks bought there beyond it go, and the
// read says which. A file older still kept no Intelligence of its levels; it
// too was saved when the first class level gave four times, so its 4 points
// show Int -1, not the +2 that 2 + 2 = 4 once would make of them.
TEST_F(EarlierCreatureCharacterFilesTest, AGnollsFirstFighterLevelGivesItsSkillPointsOnce) {
  for (const bool document : {true, false}) {
    for (const bool keptIntelligence : {true, false}) {
      SCOPED_TRACE(std::string(document ? "document" : "text file") +
                   (keptIntelligence ? "" : " without the levels' Intelligence"));
      character c = CreatureCharacter("Gnoll", {5, 6}, "Fighter", 10, {}, 1);
      BuyRanks(c, "Climb", 0, 4.0f);
      c.ClassLevels[0].SkillPoints = 0;
      if (!keptIntelligence) c.ClassLevels[0].IntelligenceModifier.reset();
      character back("Loaded Character");
      SaveAndRead(c, document, back);
      if (!keptIntelligence) {
        // The file holds neither the document's attribute nor the text file's third number of a level.
        const std::string bytes = ReadBytes(SavedPath(document));
        const std::size_t from = document ? 0 : bytes.find("<levels>");
        const std::size_t to = document ? bytes.size() : bytes.find("<\\levels>");
        ASSERT_LT(from, to);
        EXPECT_FALSE(std::regex_search(bytes.substr(from, to - from),
                                       std::regex(document ? "Intelligence-Modifier" : "^-?[0-9]+ -?[0-9]+ -?[0-9]+",
                                                  std::regex::multiline)));
      }
      EXPECT_EQ(back.BroughtUpToDate,
                (std::vector<std::string>{"the skill points of level 1: the racial hit dice of Gnoll took the first "
                                          "level's four times, so it gives 1, not 4; of the ranks bought there, "
                                          "Climb 4 is 1",
                                          "what the race Gnoll gives a character: Strength +4, Constitution +2, "
                                          "Intelligence -2, Charisma -2, level adjustment +1"}));
      EXPECT_EQ(back.GetSkillRanks(gConfigData->FindSkill("Climb"), false), 1.0f);
      EXPECT_EQ(back.GetLevelSkillPointsLeft(0), 0);
      // Its racial dice as rolled: 5 + 6 + 2 x 1, and fighter 1's 10 + 1.
      EXPECT_EQ(back.HitPoints, 24);
      EXPECT_EQ(back.GetCharacterLevel(true), 4);
      EXPECT_EQ(back.ClassLevels[0].IntelligenceModifier, -1);
    }
  }
}
