// A skeleton or zombie made from a classed character shows the template's
// figures in the statblock and the sheet made from its document, saved in
// either file form and read back: the hit dice its class levels left, its base
// attack, saves and challenge rating by them, no skills, the template's feats
// named once, its damage reduction once, none of the class's features and, with
// no Intelligence, no language. Taken away, the rogue it was is back.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "character/character.h"
#include "charsheet/character_exports.h"
#include "platform/case_fold.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "tests/support/character_outputs.h"
#include "tests/support/shipped_rules.h"
#include "xmldata/character_document.h"
#include "xmldata/xml_config.h"

namespace {

using Strings = std::vector<std::string>;

// What the statblock and the sheet made from the character's document say.
struct Outputs {
  std::string challengeRating;
  std::string hitDice;
  std::string baseAttackGrapple;
  Strings saves;
  std::map<std::string, std::string> skills;
  Strings abilities;  // feats, then special qualities
  std::string damageReduction;
  std::size_t sheetSkillRows = 0;
  // The statblock's, the HTML sheet's and the printed sheet's, sorted.
  Strings languages;
  Strings sheetLanguages;
  Strings printedLanguages;
};

class MindlessUndeadOutputsTest : public OnShippedRulesNoDocumentTest {
 protected:
  // A human rogue 6 (Str 12, Dex 14, Con 12, Int 12, Wis 10, Cha 10) whose hit
  // dice rolled 6 4 3 5 2 6, with Iron Will and Weapon Finesse, 9 ranks of Hide,
  // Common of the race and Elven learned by Int 12.
  static character RogueSix() { return ShippedRogueSix({"Iron Will", "Weapon Finesse"}, {"Hide"}); }

  Outputs OutputsOf(character& c) {
    const std::string path = TempPath("sly.xml").string();
    EXPECT_TRUE(WriteCharacterDocument(c, path));
    const std::string statblock =
        TransformWithShipped(path, ShippedSheet::Statblock, TempPath("sly-block.html").string());
    const OutputFigures figures = StatblockFigures(statblock);
    const std::string sheet = TransformWithShipped(path, ShippedSheet::Sheet, TempPath("sly-sheet.html").string());
    return {figures.challengeRating,
            figures.hitDice,
            figures.baseAttackGrapple,
            figures.saves,
            figures.skills,
            figures.abilities,
            figures.damageReduction,
            HtmlTableRows(sheet, "Skill").size(),
            figures.languages,
            HtmlSheetFigures(sheet).languages,
            PrintedSheetFigures(c).languages};
  }

  // Saved in the form and read into a new character.
  void SaveAndRead(character& c, bool document, character& into) {
    const std::string path = TempPath(document ? "saved.xml" : "saved.ch5").string();
    if (document) {
      ASSERT_TRUE(WriteCharacterDocument(c, path));
      ASSERT_EQ(gXmlConfig.LoadAndClassify(path), kXmlCharacter);
      RGXMLCharacter(path).Read(gXmlConfig.TakeDocument(), into);
    } else {
      ASSERT_TRUE(c.SaveCharacterFile(path));
      ASSERT_TRUE(into.LoadCharacterFile(path));
    }
  }
};

bool Lists(const Strings& list, const std::string& entry) {
  return std::find(list.begin(), list.end(), entry) != list.end();
}

std::size_t TimesListed(const Strings& list, const std::string& entry) {
  return static_cast<std::size_t>(std::count(list.begin(), list.end(), entry));
}

// An entry that names a damage reduction, in any case: the figure closes the line.
bool NamesDamageReduction(const std::string& entry) {
  return platform::StartsWithNoCase(entry, "damage reduction") || entry.rfind("DR ", 0) == 0;
}

TEST_F(MindlessUndeadOutputsTest, ASkeletonOrZombieRogueShowsTheTemplatesFiguresThroughEitherFile) {
  const Strings rogueFeatures = {"Sneak Attack +3d6", "Trapfinding", "Evasion", "Trap Sense +2", "Uncanny Dodge"};
  const struct {
    const char* name;
    const char* challengeRating;
    const char* hitDice;
    const char* baseAttackGrapple;
    Strings saves;
    const char* feat;  // the template's
    const char* damageReduction;
  } cases[] = {
      // One d12 (the first level's 6); base attack +0, grapple +1 (Str 12); Fort
      // +0, Ref +0 + 3 (Dex 16), Will +2; CR 1/3; DR 5/bludgeoning.
      {"Skeleton", "1/3", "1d12 (6 hp)", "+0/+1", {"+0", "+3", "+2"}, "Improved Initiative", "5/bludgeoning"},
      // Two d12s (6 and 4) and Toughness's 3; base attack +1, grapple +3 (Str 14);
      // Fort +0, Ref +0 + 1 (Dex 12), Will +1 + 2; CR 1/2; DR 5/slashing.
      {"Zombie", "1/2", "2d12+3 (13 hp)", "+1/+3", {"+0", "+1", "+3"}, "Toughness", "5/slashing"},
  };
  for (const auto& k : cases) {
    for (const bool document : {true, false}) {
      SCOPED_TRACE(std::string(k.name) + (document ? " read from a document" : " read from a text file"));
      character rogue = RogueSix();
      ui.answers = {platform::IDNO};
      ASSERT_TRUE(rogue.TakeTemplate(k.name));
      character c("Loaded Character");
      SaveAndRead(rogue, document, c);
      // The language learned is kept for when the template goes.
      EXPECT_EQ(c.Languages.Items, Strings{"Elven"});

      const Outputs shown = OutputsOf(c);
      EXPECT_EQ(shown.challengeRating, k.challengeRating);
      EXPECT_EQ(shown.hitDice, k.hitDice);
      EXPECT_EQ(shown.baseAttackGrapple, k.baseAttackGrapple);
      EXPECT_EQ(shown.saves, k.saves);
      EXPECT_TRUE(shown.skills.empty());
      EXPECT_EQ(shown.sheetSkillRows, 0u);
      EXPECT_EQ(TimesListed(shown.abilities, k.feat), 1u);
      EXPECT_EQ(shown.damageReduction, k.damageReduction);
      EXPECT_EQ(std::count_if(shown.abilities.begin(), shown.abilities.end(), NamesDamageReduction), 0);
      // Mindless, it speaks no language.
      EXPECT_EQ(shown.languages, Strings{});
      EXPECT_EQ(shown.sheetLanguages, Strings{});
      EXPECT_EQ(shown.printedLanguages, Strings{});
      // Nor does a statblock of the user's own keywords (an empty value is a line break).
      for (const char* keyword : {"LanguageDisplay", "Language 0"}) EXPECT_EQ(c.EvaluateKeyword(keyword), "\n") << keyword;
      for (const char* gone : {"Iron Will", "Weapon Finesse"}) EXPECT_FALSE(Lists(shown.abilities, gone)) << gone;
      for (const std::string& gone : rogueFeatures) EXPECT_FALSE(Lists(shown.abilities, gone)) << gone;

      // Taken away, the rogue 6 is back: 6d6+6, +4/+5, CR 6, Hide +11, its feats and features.
      ASSERT_TRUE(c.RemoveFeatWithDependents(k.name));
      const Outputs back = OutputsOf(c);
      EXPECT_EQ(back.challengeRating, "6");
      EXPECT_EQ(back.hitDice, "6d6+6 (32 hp)");
      EXPECT_EQ(back.baseAttackGrapple, "+4/+5");
      EXPECT_EQ(back.saves, (Strings{"+3", "+7", "+4"}));
      EXPECT_EQ(back.skills.at("Hide"), "+11");
      for (const char* feat : {"Iron Will", "Weapon Finesse"}) EXPECT_TRUE(Lists(back.abilities, feat)) << feat;
      for (const std::string& feature : rogueFeatures) EXPECT_TRUE(Lists(back.abilities, feature)) << feature;
      EXPECT_EQ(back.damageReduction, "");
      for (const Strings& languages : {back.languages, back.sheetLanguages, back.printedLanguages})
        EXPECT_EQ(languages, (Strings{"Common", "Elven"}));
      EXPECT_EQ(c.EvaluateKeyword("LanguageDisplay"), "Common, Elven");
      EXPECT_EQ(c.EvaluateKeyword("Language 0"), "Elven");
    }
  }
}

// The SRD's skeleton and zombie are "Always neutral evil": while the template
// holds, every output gives the rogue that alignment (the statblock, the HTML
// sheet, the printed sheet and a statblock of the user's own keywords), saved
// and read back in either form; the rogue's own chaotic good stays with it and
// is every output's again once the template goes.
TEST_F(MindlessUndeadOutputsTest, ASkeletonOrZombieIsNeutralEvilWhileTheTemplateHolds) {
  const struct {
    const char* name;
    const char* abbreviation;
  } own = {"Chaotic Good", "CG"}, undead = {"Neutral Evil", "NE"};
  const auto expectShown = [&](character& c, const auto& alignment) {
    EXPECT_EQ(c.EvaluateKeyword("Alignment"), alignment.name);
    EXPECT_EQ(c.EvaluateKeyword("AlignmentShort"), alignment.abbreviation);
    const std::string path = TempPath("aligned.xml").string();
    ASSERT_TRUE(WriteCharacterDocument(c, path));
    const std::string statblock = TransformWithShipped(path, ShippedSheet::Statblock, TempPath("aligned.html").string());
    const std::string other = alignment.name == own.name ? undead.name : own.name;
    EXPECT_NE(statblock.find(alignment.name), std::string::npos);
    EXPECT_EQ(statblock.find(other), std::string::npos);
    const std::string sheet = TransformWithShipped(path, ShippedSheet::Sheet, TempPath("aligned-sheet.html").string());
    const auto rows = HtmlTableRows(sheet, "Alignment");
    ASSERT_FALSE(rows.empty());
    ASSERT_FALSE(rows[0].empty());
    EXPECT_EQ(rows[0][0], alignment.name);
    const std::string printed = PrintedSheetText(c);
    EXPECT_NE(printed.find(alignment.name), std::string::npos);
    EXPECT_EQ(printed.find(other), std::string::npos);
  };
  for (const char* name : {"Skeleton", "Zombie"}) {
    for (const bool document : {true, false}) {
      SCOPED_TRACE(std::string(name) + (document ? " read from a document" : " read from a text file"));
      character rogue = RogueSix();
      rogue.Alignment = gConfigData->AlignmentNames.IndexOf(own.name);
      ASSERT_GE(rogue.Alignment, 0);
      ui.answers = {platform::IDNO};
      ASSERT_TRUE(rogue.TakeTemplate(name));
      expectShown(rogue, undead);
      character c("Loaded Character");
      SaveAndRead(rogue, document, c);
      EXPECT_EQ(c.Alignment, rogue.Alignment);
      expectShown(c, undead);
      ASSERT_TRUE(c.RemoveFeatWithDependents(name));
      expectShown(c, own);
    }
  }
}

}  // namespace
