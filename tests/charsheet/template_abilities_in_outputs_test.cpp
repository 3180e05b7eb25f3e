// What a shipped template gives a character shows in every output: its special
// attacks beside its special qualities in the saved document, the statblock made
// from it and the printed sheet, and a half-dragon's claws and bite.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "character/character.h"
#include "charsheet/character_exports.h"
#include "rules/config_data.h"
#include "rules/object_data.h"
#include "tests/support/character_outputs.h"
#include "tests/support/shipped_rules.h"
#include "xmldata/character_document.h"
#include "xmldata/xml_config.h"

namespace {

class TemplateAbilitiesInOutputsTest : public OnShippedRulesNoDocumentTest {
 protected:

  // A human fighter 1 with 13 in every ability that took the template.
  static character Templated(const char* name, const char* race = "Human") {
    character c("Sariel");
    c.SetRace(*gConfigData->RaceByName(race));
    for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, 13);
    const int fighter = gConfigData->FindClass("Fighter", false);
    c.CurrentClass = fighter;
    EXPECT_TRUE(c.AddLevel(fighter));
    c.AddClassFreeFeats(fighter);
    EXPECT_TRUE(c.TakeTemplate(name)) << name;
    return c;
  }
};

// The special attacks of each template, as the rules give them to a creature
// of one hit die with Int and Wis 13: the half-dragon's breath weapon by its
// dragon variety, 6d8 for every variety.
TEST_F(TemplateAbilitiesInOutputsTest, EveryShippedTemplatesSpecialAttacksShowInEveryOutput) {
  const struct {
    const char* name;
    std::vector<std::string> attacks;
  } templates[] = {
      {"Celestial Creature", {"Smite evil"}},
      {"Fiendish Creature", {"Smite good"}},
      {"Half-Celestial", {"Daylight", "Smite evil", "Spell-like abilities"}},
      {"Half-Fiend", {"Smite good", "Spell-like abilities"}},
      {"Black Half-Dragon", {"Breath weapon (60-ft. line of acid, 6d8)"}},
      {"Blue Half-Dragon", {"Breath weapon (60-ft. line of lightning, 6d8)"}},
      {"Green Half-Dragon", {"Breath weapon (30-ft. cone of corrosive gas, 6d8)"}},
      {"Red Half-Dragon", {"Breath weapon (30-ft. cone of fire, 6d8)"}},
      {"White Half-Dragon", {"Breath weapon (30-ft. cone of cold, 6d8)"}},
      {"Brass Half-Dragon", {"Breath weapon (60-ft. line of fire, 6d8)"}},
      {"Bronze Half-Dragon", {"Breath weapon (60-ft. line of lightning, 6d8)"}},
      {"Copper Half-Dragon", {"Breath weapon (60-ft. line of acid, 6d8)"}},
      {"Gold Half-Dragon", {"Breath weapon (30-ft. cone of fire, 6d8)"}},
      {"Silver Half-Dragon", {"Breath weapon (30-ft. cone of cold, 6d8)"}},
      {"Skeleton", {}},
      {"Zombie", {}},
      {"Lich", {"Damaging touch", "Fear aura", "Paralyzing touch"}},
      {"Vampire", {"Blood drain", "Children of the night", "Create spawn", "Dominate", "Energy drain"}},
      {"Ghost", {"Manifestation"}},
  };
  for (const auto& t : templates) {
    SCOPED_TRACE(t.name);
    character c = Templated(t.name);
    std::vector<std::string> attacks;
    std::string text;
    for (int n = 0; c.GetFeatSpecialAbilityText(n, text, 1); ++n) attacks.push_back(text);
    EXPECT_EQ(attacks, t.attacks);

    const std::string path = TempPath("sariel.xml").string();
    ASSERT_TRUE(WriteCharacterDocument(c, path));
    const std::string document = ReadBytes(path);
    const std::string statblock =
        TransformWithShipped(path, ShippedSheet::Statblock, TempPath("sariel-block.html").string());
    const std::string sheet = PrintedSheetText(c);
    // The special qualities stay beside them: the half-dragon's darkvision.
    std::vector<std::string> shown = t.attacks;
    if (std::string(t.name).find("Half-Dragon") != std::string::npos) shown.push_back("Darkvision 60 ft.");
    for (const std::string& ability : shown) {
      EXPECT_NE(document.find("Name=\"" + ability + "\""), std::string::npos) << ability << " in the document";
      EXPECT_NE(statblock.find(ability), std::string::npos) << ability << " in the statblock";
      EXPECT_NE(sheet.find(ability), std::string::npos) << ability << " on the printed sheet";
    }
  }
}

// A half-dragon has two claws and a bite of its size's damage: claw 1d4 and bite
// 1d6 when Medium, claw 1d3 and bite 1d4 when Small.
TEST_F(TemplateAbilitiesInOutputsTest, AHalfDragonFightsWithClawsAndABiteOfItsSize) {
  const struct {
    const char* race;
    const char *claw, *bite;
  } cases[] = {{"Human", "1d4", "1d6"}, {"Halfling", "1d3", "1d4"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.race);
    character c = Templated("Red Half-Dragon", k.race);
    const struct {
      const char* name;
      const char* dice;
      int quantity;
    } weapons[] = {{"Claw", k.claw, 2}, {"Bite", k.bite, 1}};
    for (const auto& w : weapons) {
      const std::vector<ItemCarried>& items = c.ItemsCarried.Items;
      const auto item = std::find_if(items.begin(), items.end(),
                                     [&](const ItemCarried& i) { return i.Object && i.Object->Name == w.name; });
      ASSERT_NE(item, items.end()) << w.name;
      EXPECT_EQ(item->Quantity, w.quantity) << w.name;
      const int at = static_cast<int>(item - items.begin());
      std::string damage;
      ASSERT_TRUE(c.GetItemStatText(at, damage));
      EXPECT_EQ(damage.substr(0, damage.find_first_of("+-")), w.dice) << w.name;
    }
  }
}

// A skeleton has no Constitution: every output shows "-" for its score and its
// modifier (the SRD's "Con —"), the printed sheet too, and the window's grid
// reads the same texts from the model.
TEST_F(TemplateAbilitiesInOutputsTest, ASkeletonShowsNoConstitutionInAnyOutput) {
  character c = Templated("Skeleton");
  EXPECT_EQ(c.GetAbilityScoreText(kConstitution), "-");
  EXPECT_EQ(c.GetAbilityModifierText(kConstitution), "-");
  EXPECT_NE(PrintedSheetText(c).find("CON\nConstitution\n-\n-\n"), std::string::npos);
  std::ostringstream rtf;
  c.WriteStatBlock(rtf, 2);
  EXPECT_NE(rtf.str().find("Con -;"), std::string::npos) << rtf.str();

  const std::string path = TempPath("bones.xml").string();
  ASSERT_TRUE(WriteCharacterDocument(c, path));
  const std::string statblock = TransformWithShipped(path, ShippedSheet::Statblock, TempPath("bones-block.html").string());
  EXPECT_NE(statblock.find("Constitution -,"), std::string::npos);
  const std::string sheet = TransformWithShipped(path, ShippedSheet::Sheet, TempPath("bones-sheet.html").string());
  const auto rows = HtmlTableRows(sheet, "Ability");
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[2], (std::vector<std::string>{"Constitution", "-", "-", "13"}));
}

}  // namespace
