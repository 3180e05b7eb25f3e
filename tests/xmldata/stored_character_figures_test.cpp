// A character an earlier version stored keeps no figure that the rules now
// loaded give otherwise, in the character document and in the text file alike:
// magic gear made while its entries gave nothing takes what they give, a hit
// point roll above the die its level has now is brought within it, and reading
// says what it brought up to date. What the user made of an item stays.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "character/character.h"
#include "character/gear_trade.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/feats.h"
#include "rules/vocabulary.h"
#include "tests/xmldata/shipped_character_files_fixture.h"

namespace {

using Strings = std::vector<std::string>;

class StoredCharacterFiguresTest : public ShippedCharacterFilesTest {
 protected:
  // Bought, worn and made +1 on the gear page; its position.
  static int WearPlusOne(character& c, const char* object, int state) {
    EXPECT_EQ(gear::BuyObject(c, gConfigData->FindObject(object, false), true, 1), gear::TradeResult::Done);
    const int position = c.ItemsCarried.Count() - 1;
    c.ItemsCarried.SetEquipState(position, state);
    EXPECT_EQ(gear::SetEnhancementPaid(c, position, 1), gear::TradeResult::Done);
    return position;
  }
  static RGMagicItem& Magic(character& c, int position) {
    return *c.ItemsCarried[static_cast<std::size_t>(position)].MagicItem;
  }
};

// The d20 figures of the gear of a human fighter 5 (Dexterity 13, AC 11 bare):
// slick armour +5 competence on Escape Artist, a shield of spell resistance (13)
// 13, a ring of protection +1 deflection; an earlier version stored each with
// no affects of its abilities, and a luckstone with its +1 luck on saves alone. A slick shirt whose player gave it +3 of their
// own keeps it.
TEST_F(StoredCharacterFiguresTest, MagicGearStoredBeforeItsAbilitiesGaveAnythingGivesThemWhenRead) {
  struct Case {
    const char* what;
    std::function<void(character&)> earlierForm;
    std::function<int(character&)> figure;
    int stored, read;
    Strings told;
  };
  const auto escapeArtist = [](character& c) { return c.GetSkillAffectBonus("Escape Artist"); };
  const Case cases[] = {
      {"slick chain shirt",
       [](character& c) { Magic(c, WearPlusOne(c, "Chain Shirt", kEquipWornArmor)).AddSpecial("Slick"); },
       escapeArtist, 0, 5, {"the item \"+1 Chain Shirt(Slick)\": what \"Slick\" gives its wearer"}},
      {"shield of spell resistance",
       [](character& c) {
         Magic(c, WearPlusOne(c, "Heavy Steel Shield", kEquipShield)).AddSpecial("Spell Resistance (13)");
       },
       [](character& c) { return c.GetSpellResistance(); }, 0, 13,
       {"the item \"+1 Heavy Steel Shield(Spell Resistance (13))\": what \"Spell Resistance (13)\" gives its "
        "wearer"}},
      {"ring of protection",
       [](character& c) {
         Magic(c, GiveShippedMagicItem(c, "Ring of Protection +1", EquipStateIndex("Magical Item"))).affects.Items.clear();
       },
       [](character& c) { return c.CalcArmorClass(); }, 11, 12,
       {"the item \"Ring of Protection +1\": what it gives its wearer"}},
      // A luckstone an earlier version stored with its luck on saves alone: +1 luck on every skill too.
      {"luckstone of luck on saves alone",
       [](character& c) {
         auto& affects = Magic(c, GiveShippedMagicItem(c, "Stone of Good Luck (Luckstone)",
                                                       EquipStateIndex("Magical Item"))).affects.Items;
         std::erase_if(affects, [](const RGAffect& a) { return a.Type == FindAffectType("Skill Mod"); });
       },
       [](character& c) { return c.GetSkillAffectBonus("Climb"); }, 0, 1,
       {"the item \"Stone of Good Luck (Luckstone)\": what it gives its wearer"}},
      // A luckstone only carried, stored while its luck was its wearer's alone: its possessor's now.
      {"luckstone carried",
       [](character& c) {
         auto& affects = Magic(c, GiveShippedMagicItem(c, "Stone of Good Luck (Luckstone)", kEquipNone)).affects.Items;
         std::erase_if(affects, [](const RGAffect& a) { return a.Type == FindAffectType("Special Flags"); });
       },
       [](character& c) { return c.GetSkillAffectBonus("Climb"); }, 0, 1,
       {"the item \"Stone of Good Luck (Luckstone)\": what it gives its wearer"}},
      {"slick chain shirt of the player's making",
       [](character& c) {
         RGMagicItem& shirt = Magic(c, WearPlusOne(c, "Chain Shirt", kEquipWornArmor));
         shirt.AddSpecial("Slick");
         RGAffect own("Escape Artist");
         own.Type = FindAffectType("Skill Mod");
         own.StackAs = "Competence";
         own.Value = 3;
         shirt.affects.Items.push_back(own);
       },
       escapeArtist, 3, 3, {}},
  };
  for (const bool document : {true, false}) {
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(k.what) + (document ? " in a character document" : " in a text file"));
      character c = ShippedHuman("Fighter", 5, 13);
      k.earlierForm(c);
      ASSERT_EQ(k.figure(c), k.stored);
      character read("Loaded Character");
      SaveAndReadFresh(c, document, read);
      EXPECT_EQ(k.figure(read), k.read);
      EXPECT_EQ(read.BroughtUpToDate, k.told);
      // Saved again and read, it stands: nothing more to bring up to date.
      character again("Loaded Character");
      SaveAndReadFresh(read, document, again);
      EXPECT_EQ(k.figure(again), k.read);
      EXPECT_TRUE(again.BroughtUpToDate.empty());
    }
  }
}

// A human half-dragon fighter 8 (Constitution 12, 14 as a half-dragon: +2 a
// level) that an earlier version rolled on d12s: the half-dragon's larger die
// is its racial dice's alone, so each fighter level rolls a d10 (the first at
// its most), and a stored 12 is brought down to 10. Rolls 12, 12, 7, 11, 3, 12,
// 9, 6 (72 + 16 = 88 hit points) read as 10, 10, 7, 10, 3, 10, 9, 6 (65 + 16 = 81).
TEST_F(StoredCharacterFiguresTest, AStoredHitPointRollAboveItsDieIsBroughtWithinIt) {
  const std::vector<int> stored = {12, 12, 7, 11, 3, 12, 9, 6};
  const std::vector<int> within = {10, 10, 7, 10, 3, 10, 9, 6};
  for (const bool document : {true, false}) {
    SCOPED_TRACE(document ? "character document" : "text file");
    character c = ShippedHuman("Fighter", 8, 12);
    ASSERT_TRUE(c.TakeTemplate("Red Half-Dragon"));
    for (int level = 0; level < 8; ++level) c.ClassLevels.SetHitPoints(level, stored[static_cast<std::size_t>(level)]);
    c.HitPoints = c.CalcHitPoints(c.GetAbilityModifier(kConstitution, true));
    ASSERT_EQ(c.HitPoints, 88);
    character read("Loaded Character");
    SaveAndReadFresh(c, document, read);
    std::vector<int> rolls;
    for (int level = 0; level < 8; ++level) rolls.push_back(read.ClassLevels[static_cast<std::size_t>(level)].HitPoints);
    EXPECT_EQ(rolls, within);
    EXPECT_EQ(read.HitPoints, 81);
    EXPECT_EQ(read.BroughtUpToDate,
              (Strings{"the hit points rolled at level 1: 12 is more than a d10 gives, now 10",
                       "the hit points rolled at level 2: 12 is more than a d10 gives, now 10",
                       "the hit points rolled at level 4: 11 is more than a d10 gives, now 10",
                       "the hit points rolled at level 6: 12 is more than a d10 gives, now 10"}));
  }
}

// A vampire human fighter 8 (Constitution 15, none as a vampire) that rolled
// again on its d12s: 12 11 12 7 9 12 5 3, 71 hit points. Read under rules of
// the user's own that lack the vampire, the rolls stand as stored and nothing
// is brought up to date (the missing template is said instead); saved there
// and read under the shipped rules, it has its 71 hit points.
TEST_F(StoredCharacterFiguresTest, RollsOfATemplateTheRulesLackStandAsStored) {
  const std::vector<int> rolls = {12, 11, 12, 7, 9, 12, 5, 3};
  const auto rollsOf = [](const character& c) {
    std::vector<int> held;
    for (int level = 0; level < 8; ++level) held.push_back(c.ClassLevels[static_cast<std::size_t>(level)].HitPoints);
    return held;
  };
  for (const bool document : {true, false}) {
    SCOPED_TRACE(document ? "character document" : "text file");
    ASSERT_TRUE(LoadShippedRules());
    character c = ShippedHuman("Fighter", 8, 10);
    c.SetAbilityScore(kConstitution, 15);
    ui.answers = {platform::IDYES};
    ScriptDice(12, {11, 12, 7, 9, 12, 5, 3});
    ASSERT_TRUE(c.TakeTemplate("Vampire"));
    ASSERT_EQ(rollsOf(c), rolls);
    ASSERT_EQ(c.HitPoints, 71);
    const std::string path = TempPath(document ? "vampire.xml" : "vampire.ch5").string();
    ASSERT_TRUE(Save(c, document, path));

    ResetGlobals();
    ASSERT_TRUE(LoadShippedRules());
    auto& feats = gConfigData->Feats.Items;
    feats.erase(feats.begin() + gConfigData->Feats.IndexOf("Vampire", true));
    character read("Loaded Character");
    Read(document, path, read);
    EXPECT_EQ(read.MissingRules(), Strings{"feat \"Vampire\""});
    EXPECT_EQ(rollsOf(read), rolls);
    EXPECT_TRUE(read.BroughtUpToDate.empty());

    const std::string again = TempPath(document ? "again.xml" : "again.ch5").string();
    ASSERT_TRUE(Save(read, document, again));
    character back("Loaded Character");
    ReadFresh(document, again, back);
    EXPECT_EQ(rollsOf(back), rolls);
    EXPECT_EQ(back.HitPoints, 71);
    EXPECT_TRUE(back.BroughtUpToDate.empty());
  }
}

}  // namespace
