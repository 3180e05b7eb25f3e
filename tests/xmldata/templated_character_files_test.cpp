// A character that took a template keeps through its files what it was before
// the template and what the template makes of it: saved as a document or as a
// text file and read back, it holds the template's level adjustment, and with
// the template removed it has the scores, hit points and saves of the fighter
// it was. A creature keeps the racial hit points it rolled.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "character/character.h"
#include "charsheet/character_exports.h"
#include "platform/random.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "tests/support/shipped_rules.h"
#include "tests/support/vellumar_test.h"
#include "tests/xmldata/shipped_character_files_fixture.h"
#include "xmldata/character_document.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_globals.h"

namespace {

constexpr int kFortitude = 0;

class TemplatedCharacterFilesTest : public OnShippedRulesTest {
 protected:
  void TearDown() override {
    gXmlConfig.TakeDocument();
    OnShippedRulesTest::TearDown();
  }

  // A human fighter 8 with Constitution 15 (+2) whose rolls add up to 49:
  // 49 + 8 x 2 = 65 hit points, Fortitude 6 + 2 = +8.
  static character FighterEight() {
    character c = ShippedHuman("Fighter", 8, 10);
    c.SetAbilityScore(kConstitution, 15);
    const std::vector<int> rolls = {10, 6, 6, 6, 6, 5, 5, 5};
    for (int i = 0; i < 8; ++i) c.ClassLevels.SetHitPoints(i, rolls[static_cast<std::size_t>(i)]);
    c.HitPoints = c.CalcHitPoints(c.GetAbilityModifier(kConstitution, true));
    return c;
  }

  static bool Save(character& c, bool document, const std::string& path) {
    return document ? WriteCharacterDocument(c, path) : c.SaveCharacterFile(path);
  }

  // A new character read from the file. A score rolled anew while it is read would be 3.
  void Read(bool document, const std::string& path, character& into) {
    ScriptDice(6, std::vector<int>(24, 1));
    if (document) {
      ASSERT_EQ(gXmlConfig.LoadAndClassify(path), kXmlCharacter);
      RGXMLCharacter(path).Read(gXmlConfig.TakeDocument(), into);
    } else {
      ASSERT_TRUE(into.LoadCharacterFile(path));
    }
    platform::ClearRandomScript();
  }
};

TEST_F(TemplatedCharacterFilesTest, ATemplateAndTheCharacterBeforeItComeBackFromEitherFile) {
  const struct {
    const char* name;
    int levelAdjustment;  // the template's: same as the base creature plus this
  } templates[] = {
      {"Vampire", 8},
      {"Lich", 4},
      {"Ghost", 5},
      // Mindless: no level adjustment.
      {"Skeleton", 0},
      {"Zombie", 0},
      {"Red Half-Dragon", 3},
  };
  // Saved and read back twice: in one form, or in one and then the other.
  const struct {
    bool first, second;  // true: a document; false: a text file
  } forms[] = {{true, true}, {false, false}, {true, false}, {false, true}};
  const auto named = [](bool document) { return document ? "a document" : "a text file"; };
  for (const auto& t : templates) {
    for (const auto& [document, documentAgain] : forms) {
      SCOPED_TRACE(std::string(t.name) + " in " + named(document) + ", then in " + named(documentAgain));
      character fighter = FighterEight();
      ASSERT_EQ(fighter.HitPoints, 65);
      ASSERT_EQ(fighter.GetSave(kFortitude), 8);
      std::vector<int> scores;
      for (int i = 0; i < fighter.AbilityCount(); ++i) scores.push_back(fighter.GetAbilityScore(i, true));
      // The undead keep the rolls made so far.
      ui.answers = {platform::IDNO};
      ASSERT_TRUE(fighter.TakeTemplate(t.name));
      EXPECT_EQ(fighter.GetCharacterLevel(true), 8 + t.levelAdjustment);

      const std::string path = TempPath(document ? "templated.xml" : "templated.ch5").string();
      ASSERT_TRUE(Save(fighter, document, path));
      character back("Loaded Character");
      Read(document, path, back);
      ASSERT_TRUE(back.HasFeat(t.name, false));
      EXPECT_EQ(back.GetLevelAdjustment(), t.levelAdjustment);
      EXPECT_EQ(back.GetCharacterLevel(true), 8 + t.levelAdjustment);

      // Saved once more, the template's level adjustment is still written.
      const std::string pathAgain = TempPath(documentAgain ? "again.xml" : "again.ch5").string();
      ASSERT_TRUE(Save(back, documentAgain, pathAgain));
      character again("Loaded Character");
      Read(documentAgain, pathAgain, again);
      EXPECT_EQ(again.GetCharacterLevel(true), 8 + t.levelAdjustment);
      // A document names the effective level where it differs from the class levels.
      if (documentAgain && t.levelAdjustment > 0) {
        const std::string effective = "Effective>" + std::to_string(8 + t.levelAdjustment) + "<";
        EXPECT_NE(ReadBytes(pathAgain).find(effective), std::string::npos);
      }

      ASSERT_TRUE(again.RemoveFeatWithDependents(t.name));
      EXPECT_EQ(again.GetAbilityScore(kConstitution, true), 15);
      // Every score the template took away or set is the rolled one again (a skeleton's Intelligence too).
      for (int i = 0; i < again.AbilityCount(); ++i)
        EXPECT_EQ(again.GetAbilityScore(i, true), scores[static_cast<std::size_t>(i)]) << "ability " << i;
      EXPECT_EQ(again.HitPoints, 65);
      EXPECT_EQ(again.GetSave(kFortitude), 8);
      EXPECT_EQ(again.GetLevelAdjustment(), 0);
      EXPECT_EQ(again.GetCharacterLevel(true), 8);
    }
  }
}

// A human rogue 6 made a skeleton or a zombie loses its sneak attack, its other
// class features and the human's features while the template holds, in memory
// and through either file. Taken away (on the feats page, or by Reduce with the
// level it came at) and saved, read back in either form, it has the features of
// its classes and race again, and a level taken after adds to them: rogue 7
// sneaks for +4d6; reduced to rogue 5, its 6th level brings +3d6 and trap sense +2.
TEST_F(TemplatedCharacterFilesTest, WhatAMindlessUndeadTookOfARogueComesBackThroughEitherFile) {
  const std::vector<std::string> rogueSeven = {"Extra Feat", "Extra Skill Points", "Sneak Attack +4d6", "Trapfinding",
                                               "Evasion",    "Trap Sense +2",      "Uncanny Dodge"};
  const std::vector<std::string> rogueSix = {"Extra Feat", "Extra Skill Points", "Sneak Attack +3d6", "Trapfinding",
                                             "Evasion",    "Trap Sense +2",      "Uncanny Dodge"};
  const std::vector<std::string> rogueFive = {"Extra Feat", "Extra Skill Points", "Sneak Attack +3d6", "Trapfinding",
                                              "Evasion",    "Trap Sense +1",      "Uncanny Dodge"};
  const struct {
    const char* how;
    bool reduce;
    const std::vector<std::string>& afterALevel;
  } removals[] = {{"the feats page", false, rogueSeven}, {"Reduce", true, rogueSix}};
  for (const char* undead : {"Skeleton", "Zombie"}) {
    for (const auto& r : removals) {
      for (const bool document : {true, false}) {
        SCOPED_TRACE(std::string(undead) + " taken away by " + r.how + (document ? ", a document" : ", a text file"));
        character rogue = ShippedHumanRolled("Rogue", {12, 12, 12, 12, 12, 12}, {6, 4, 3, 5, 2, 6});
        ASSERT_EQ(ListedFeatures(rogue), rogueSix);
        ui.answers = {platform::IDNO};
        ASSERT_TRUE(rogue.TakeTemplate(undead));
        EXPECT_TRUE(ListedFeatures(rogue).empty());

        const std::string path = TempPath(document ? "undead.xml" : "undead.ch5").string();
        ASSERT_TRUE(Save(rogue, document, path));
        character held("Loaded Character");
        Read(document, path, held);
        EXPECT_TRUE(ListedFeatures(held).empty());
        if (r.reduce) {
          held.RemoveLevel(-1);
          held.RemoveUnavailableFeats();
        } else {
          ASSERT_TRUE(held.RemoveFeatWithDependents(undead));
        }
        ASSERT_FALSE(held.HasFeat(undead, false));

        const std::string pathAgain = TempPath(document ? "again.xml" : "again.ch5").string();
        ASSERT_TRUE(Save(held, document, pathAgain));
        character back("Loaded Character");
        Read(document, pathAgain, back);
        EXPECT_TRUE(back.BroughtUpToDate.empty());
        EXPECT_EQ(ListedFeatures(back), r.reduce ? rogueFive : rogueSix);
        ASSERT_TRUE(back.AddLevel(back.CurrentClass));
        EXPECT_EQ(ListedFeatures(back), r.afterALevel);
      }
    }
  }
}

// A rogue 6 whose template was taken away before this was mended lacks the
// features it took: read from either file, it has them again, and is told.
TEST_F(TemplatedCharacterFilesTest, ARogueSavedWithoutTheFeaturesATemplateTookHasThemAgainWhenRead) {
  for (const bool document : {true, false}) {
    SCOPED_TRACE(document ? "a document" : "a text file");
    character rogue = ShippedHumanRolled("Rogue", {12, 12, 12, 12, 12, 12}, {6, 4, 3, 5, 2, 6});
    const std::vector<std::string> features = ListedFeatures(rogue);
    // As the skeleton's "No Special Attacks" and "No Special Qualities" left it.
    std::erase_if(rogue.ClassFeatures.Items, [](const RGClassFeature& f) {
      return f.Source == kFeatureFromRace || f.Name.starts_with("Sneak Attack");
    });
    const std::string path = TempPath(document ? "rogue.xml" : "rogue.ch5").string();
    ASSERT_TRUE(Save(rogue, document, path));
    character back("Loaded Character");
    Read(document, path, back);
    EXPECT_EQ(ListedFeatures(back), features);
    EXPECT_EQ(back.BroughtUpToDate, (std::vector<std::string>{"the feature \"Extra Feat\" of the race Human",
                                                              "the feature \"Extra Skill Points\" of the race Human",
                                                              "the feature \"Sneak Attack\" of Rogue level 1",
                                                              "the feature \"Sneak Attack\" of Rogue level 3",
                                                              "the feature \"Sneak Attack\" of Rogue level 5"}));
  }
}

// A human wizard 5 made a skeleton casts nothing while the template holds, but
// keeps the spells it knew: through either file, and a Reduce that takes the
// template with the 5th level leaves the wizard 4 what it can cast (its 3rd-level
// fireball goes, as a wizard 4 casts up to 2nd level).
TEST_F(TemplatedCharacterFilesTest, ASkeletonWizardKeepsTheSpellsItKnewThroughEitherFileAndAReduce) {
  for (const bool document : {true, false}) {
    SCOPED_TRACE(document ? "a document" : "a text file");
    character wizard = ShippedHumanRolled("Wizard", {10, 10, 10, 16, 10, 10}, {4, 3, 2, 4, 1});
    const int wizardClass = wizard.CurrentClass;
    for (const auto& [spell, level] : {std::pair{"Magic Missile", 1}, {"Sleep", 1}, {"Web", 2}, {"Fireball", 3}})
      wizard.AddSpell(spell, level, wizardClass);
    ASSERT_EQ(wizard.GetCasterLevel(wizardClass, false), 5);
    ui.answers = {platform::IDNO};
    ASSERT_TRUE(wizard.TakeTemplate("Skeleton"));
    EXPECT_EQ(wizard.GetCasterLevel(wizardClass, false), 0);
    EXPECT_EQ(wizard.GetSpellCountText(wizardClass), "");

    const std::string path = TempPath(document ? "bones.xml" : "bones.ch5").string();
    ASSERT_TRUE(Save(wizard, document, path));
    character back("Loaded Character");
    Read(document, path, back);
    EXPECT_EQ(back.CountSpells(wizardClass), 4);
    back.RemoveLevel(-1);
    back.RemoveUnavailableFeats();
    ASSERT_FALSE(back.HasFeat("Skeleton", false));
    EXPECT_EQ(back.GetCasterLevel(wizardClass, false), 4);
    EXPECT_EQ(back.CountSpells(wizardClass), 3);
    EXPECT_TRUE(std::none_of(back.Spells.begin(), back.Spells.end(),
                             [](const SpellData& spell) { return spell.SpellName == "Fireball"; }));
  }
}

// A creature's racial hit points are rolled once: read back from either file
// they are the ones it rolled, not a new roll of its dice, and their dice come
// back with them, each giving at least 1 as the Constitution falls.
TEST_F(TemplatedCharacterFilesTest, RacialHitPointsComeBackAsRolled) {
  const struct {
    race_data race;
    int constitution;
    std::vector<int> rolls;
    int hitPoints;
    std::pair<int, int> lowered;  // a Constitution score after the read and the hit points it gives
  } cases[] = {
      // Two d8s with Con +1: 6 + 7; at Con 1 (-5) 1 + 1.
      {ShippedRaceWithHitDice("Gnoll", 2, 8), 13, {5, 6}, 13, {1, 2}},
      // Five d10s with Con +0: 27; at Con 3 (-4) 1 + 6 + 1 + 1 + 6.
      {ShippedRaceWithHitDice("Owlbear", 5, 10), 10, {1, 10, 5, 1, 10}, 27, {3, 15}},
  };
  for (const auto& k : cases) {
    gConfigData->Races.push_back(k.race);
    character c = ShippedCreature(k.race, k.constitution, k.rolls);
    ASSERT_EQ(c.HitPoints, k.hitPoints);
    for (const bool document : {true, false}) {
      SCOPED_TRACE(k.race.Name + (document ? " in a document" : " in a text file"));
      const std::string path = TempPath(k.race.Name + (document ? ".xml" : ".ch5")).string();
      ASSERT_TRUE(Save(c, document, path));
      character back("Loaded Character");
      Read(document, path, back);
      EXPECT_EQ(back.RaceHitPoints, k.hitPoints);
      EXPECT_EQ(back.HitPoints, k.hitPoints);
      EXPECT_EQ(back.CalcHitPoints(back.GetAbilityModifier(kConstitution, true)), k.hitPoints);
      back.SetAbilityScore(kConstitution, k.lowered.first);
      EXPECT_EQ(back.CalcHitPoints(back.GetAbilityModifier(kConstitution, true)), k.lowered.second);
      back.SetAbilityScore(kConstitution, k.constitution);
      EXPECT_EQ(back.CalcHitPoints(back.GetAbilityModifier(kConstitution, true)), k.hitPoints);
    }
  }
  // A file that holds the figure alone (as earlier versions wrote it) gives it back.
  const std::string path = TempPath("Owlbear.ch5").string();
  std::string text = ReadBytes(path);
  const std::string line = "<race hitpoints>\r\n27 1 10 5 1 10\r\n";
  const std::size_t at = text.find(line);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, line.size(), "<race hitpoints>\r\n27\r\n");
  const std::string olderPath = TempPath("older.ch5").string();
  std::ofstream(olderPath, std::ios::binary) << text;
  character older("Loaded Character");
  Read(false, olderPath, older);
  EXPECT_EQ(older.RaceHitPoints, 27);
  EXPECT_EQ(older.CalcHitPoints(older.GetAbilityModifier(kConstitution, true)), 27);
}

}  // namespace
