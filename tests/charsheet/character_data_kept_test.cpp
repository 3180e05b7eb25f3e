// What a character is saved with comes back (equip states, masterwork work,
// prices, languages), and the outputs print the d20 numbers: spells per day
// with bonus and domain spells, languages, check penalties, Dexterity limits,
// initiative, Jump by speed, the challenge rating of NPC classes and only the
// point pools in force.
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "character/gear_trade.h"
#include "charsheet/character_exports.h"
#include "charsheet/sheet_page_one.h"
#include "creatures/monster_stats.h"
#include "platform/recording_canvas.h"
#include "tests/support/character_outputs.h"
#include "tests/charsheet/shipped_characters.h"
#include "tests/support/shipped_rules.h"
#include "xmldata/character_document.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_globals.h"

namespace {

class CharacterDataKeptTest : public ShippedDocumentTest {
 protected:
  std::string SaveXml(character& c, const std::string& name) const {
    const std::string path = TempPath(name).string();
    EXPECT_TRUE(WriteCharacterDocument(c, path));
    return path;
  }
  static void ReadXml(const std::string& path, character& into) {
    ASSERT_EQ(gXmlConfig.LoadAndClassify(path), kXmlCharacter);
    RGXMLCharacter reader(path);
    reader.Read(gXmlConfig.TakeDocument(), into);
  }
  // The character saved in the file form and opened again into a new character.
  void ReopenInto(character& c, bool xml, character& into) {
    if (xml) {
      ReadXml(SaveXml(c, "kept.xml"), into);
    } else {
      const std::string path = TempPath("kept.ch5").string();
      ASSERT_TRUE(c.SaveCharacterFile(path));
      ASSERT_TRUE(into.LoadCharacterFile(path));
    }
  }
};

// Each equip state, masterwork work, a Mighty rating and every price come back
// from the document and from the text file. The hands hold two things at most:
// the states of the hands come in three characters.
TEST_F(CharacterDataKeptTest, EquipStatesMasterworkAndPricesComeBackFromBothFiles) {
  struct Held {
    const char* object;
    int state;
    int cost;  // copper pieces, by the d20 price list
  };
  const std::vector<std::vector<Held>> sets = {
      {
          {"Longsword", kEquipMainHand, 31500},  // masterwork: 15 gp + 300 gp
          {"Short Sword", kEquipOffHand, 1000},
          {"Chainmail", kEquipWornArmor, 15000},
          {"Buckler", kEquipShield, 1500},  // strapped on, it leaves the hands free
          {"Explorer's Outfit", kEquipWornClothing, 1000},
          {"Backpack", kEquipNone, 200},
          {"Scholar's Outfit", kEquipStored, 500},
          {"Composite Longbow", kEquipNone, 30000},  // Mighty +2: 100 gp + 2 x 100 gp
      },
      {{"Dagger", kEquipDualMainHand, 200}, {"Dagger", kEquipDualOffHand, 200}},
      {{"Greatsword", kEquipTwoHands, 5000}, {"Buckler", kEquipShield, 1500}},
  };
  for (std::size_t set = 0; set < sets.size(); ++set) {
    const std::vector<Held>& held = sets[set];
    character c("Brom");
    Make(c, "Human", {16, 13, 14, 10, 12, 8}, "Fighter", 3);
    c.Coins.AddValue(1000000);
    for (const Held& h : held) {
      ASSERT_EQ(gear::BuyObject(c, gConfigData->FindObject(h.object, false), false, 1), gear::TradeResult::Done)
          << h.object;
      c.ItemsCarried.SetEquipState(c.ItemsCarried.Count() - 1, h.state);
    }
    if (set == 0) {
      ASSERT_EQ(gear::SetMasterworkPaid(c, 0, true), gear::TradeResult::Done);
      ASSERT_EQ(gear::SetMightyPaid(c, c.ItemsCarried.Count() - 1, 2), gear::TradeResult::Done);
    }

    for (const bool xml : {true, false}) {
      character back("Loaded Character");
      ReopenInto(c, xml, back);
      ASSERT_EQ(back.ItemsCarried.Count(), static_cast<int>(held.size())) << (xml ? "xml" : "ch5");
      for (std::size_t i = 0; i < held.size(); ++i) {
        const ItemCarried& item = back.ItemsCarried[i];
        ASSERT_TRUE(item.Object) << held[i].object;
        EXPECT_EQ(item.Object->Name, held[i].object);
        EXPECT_EQ(item.EquipState, held[i].state) << held[i].object << (xml ? " xml" : " ch5");
        EXPECT_EQ(back.GetItemPrice(static_cast<int>(i)), held[i].cost) << held[i].object << (xml ? " xml" : " ch5");
      }
      EXPECT_TRUE(back.BroughtUpToDate.empty());
      if (set == 0) {
        EXPECT_TRUE(back.ItemsCarried[0].IsMasterwork());
        EXPECT_EQ(back.ItemsCarried[held.size() - 1].GetMighty(), 2);
      }
    }
    if (set != 0) continue;

    // The HTML sheet prints every price of the reopened character.
    character back("Loaded Character");
    ReopenInto(c, true, back);
    const std::string html =
        TransformWithShipped(SaveXml(back, "again.xml"), ShippedSheet::Sheet, TempPath("s.html").string());
    int priced = 0;
    for (const auto& row : HtmlTableRows(html, "Item"))
      if (row.size() == 5 && !row[4].empty()) ++priced;
    EXPECT_EQ(priced, static_cast<int>(held.size()));
  }
}

// An elf wizard in a scholar's outfit keeps AC 13 (10 + Dex 3): the outfit is
// clothing, not armour, after it comes back.
TEST_F(CharacterDataKeptTest, AWornOutfitStaysClothing) {
  character c("Ilyra");
  Make(c, "Elf", {8, 14, 12, 16, 13, 10}, "Wizard", 5);
  c.SetAbilityScore(kDexterity, 16);
  c.ItemsCarried.AddObjectByName("Scholar's Outfit", false, true, c.Size, 1);
  c.ItemsCarried.SetEquipState(0, kEquipWornArmor);  // as the gear page asks for "Worn"
  EXPECT_EQ(c.CalcArmorClass(), 13);
  character back("Loaded Character");
  ReopenInto(c, true, back);
  EXPECT_EQ(back.ItemsCarried[0].EquipState, kEquipWornClothing);
  EXPECT_EQ(back.CalcArmorClass(), 13);
  EXPECT_EQ(back.GetArmorCheckPenalty(), 0);
}

// A dwarf fighter speaks Common and Dwarven by his race and learned Giant with
// his Intelligence: every output names the three.
TEST_F(CharacterDataKeptTest, RacialAndLearnedLanguagesReachEveryOutput) {
  character c("Thorin");
  Make(c, "Dwarf", {15, 12, 14, 12, 10, 8}, "Fighter", 1);
  c.CalcLanguagePoints(true);
  ASSERT_TRUE(c.LearnLanguage("Giant"));
  const std::vector<std::string> spoken = {"Common", "Dwarven", "Giant"};
  EXPECT_EQ(c.GetSpokenLanguages(), spoken);
  EXPECT_EQ(PrintedSheetFigures(c).languages, spoken);
  EXPECT_EQ(c.ExpandTemplate("@|LanguageDisplay|@"), "Common, Dwarven, Giant");

  const std::string path = SaveXml(c, "thorin.xml");
  EXPECT_EQ(HtmlSheetFigures(TransformWithShipped(path, ShippedSheet::Sheet, TempPath("s.html").string())).languages,
            spoken);
  EXPECT_EQ(StatblockFigures(TransformWithShipped(path, ShippedSheet::Statblock, TempPath("b.html").string())).languages,
            spoken);
  character back("Loaded Character");
  ReadXml(path, back);
  EXPECT_EQ(back.Languages.Count(), 1);
  EXPECT_EQ(back.GetSpokenLanguages(), spoken);
}

// Spells per day with bonus spells, and the cleric's domain slot, read the same
// on the printed sheet, in the document's stylesheets and in the statblock keywords.
TEST_F(CharacterDataKeptTest, SpellsPerDayWithBonusAndDomainSlotsAgree) {
  struct Case {
    const char* cls;
    int levels, ability, score;
    const char* perDay;
  };
  const Case cases[] = {
      // Wizard 5 casts 4/3/2/1; Int 16 (+3) adds one of each of levels 1 to 3.
      {"Wizard", 5, kIntelligence, 16, "4/4/3/2"},
      // Cleric 3 casts 4/2/1; Wis 16 adds one of levels 1 and 2; a domain slot each.
      {"Cleric", 3, kWisdom, 16, "4/3+1/2+1"},
  };
  for (const Case& k : cases) {
    character c(k.cls);
    Make(c, "Human", {10, 10, 10, 10, 10, 10}, k.cls, k.levels);
    c.SetAbilityScore(k.ability, k.score);
    EXPECT_EQ(c.GetSpellCountText(ClassIndex(k.cls)), k.perDay);
    EXPECT_EQ(PrintedSheetFigures(c).spellsPerDay, std::vector<std::string>{k.perDay}) << k.cls;
    const std::string path = SaveXml(c, std::string(k.cls) + ".xml");
    EXPECT_EQ(HtmlSheetFigures(TransformWithShipped(path, ShippedSheet::Sheet, TempPath("s.html").string())).spellsPerDay,
              std::vector<std::string>{k.perDay});
    EXPECT_EQ(StatblockFigures(TransformWithShipped(path, ShippedSheet::Statblock, TempPath("b.html").string()))
                  .spellsPerDay,
              std::vector<std::string>{k.perDay});
    std::vector<std::string> spellsheet;
    for (const auto& row :
         HtmlTableRows(TransformWithShipped(path, ShippedSheet::Spellsheet, TempPath("p.html").string()), "Level"))
      spellsheet.push_back(row.at(1));
    std::string joined;
    for (const std::string& n : spellsheet) joined += (joined.empty() ? "" : "/") + n;
    EXPECT_EQ(joined, k.perDay);
  }

  character cleric("Cleric");
  Make(cleric, "Human", {10, 10, 10, 10, 16, 10}, "Cleric", 3);
  // Wis 16: save DC 13 + spell level.
  EXPECT_EQ(cleric.ExpandTemplate("@|DailySpells|@"),
            "Cleric (Lv 3): 4 (DC 13) , 3+1 (DC 14) , 2+1 (DC 15) -- -- -- -- -- -- -- ");
  EXPECT_EQ(cleric.ExpandTemplate("@|SpellsDaily 0 1|@"), "3+1");
}

// A cleric 3 of the War and Good domains: every output names the domain spells
// of the levels he casts after his own spells of the level, the same way, and
// none of a level beyond him.
TEST_F(CharacterDataKeptTest, EveryOutputNamesTheDomainSpellsAlike) {
  ASSERT_TRUE(LoadShippedRules());  // the domains' spells come with the rule updates
  character c("Cleric");
  Make(c, "Human", {10, 10, 10, 10, 16, 10}, "Cleric", 3);
  c.DomainPicks.AddUnique("War");
  c.DomainPicks.AddUnique("Good");
  const std::string firstLevel = "Magic Weapon (War domain), Protection from Evil (Good domain)";
  // The 2nd-level list holds "Restoration, Lesser": semicolons keep its names whole.
  const std::string secondLevel = "Spiritual Weapon (War domain); Aid (Good domain)";

  std::ostringstream rtf;
  c.WriteStatBlock(rtf, 1);
  const std::string path = SaveXml(c, "domains.xml");
  const std::string html = TransformWithShipped(path, ShippedSheet::Statblock, TempPath("b.html").string());
  for (const auto& [name, text] : {std::pair{"RTF statblock", rtf.str()}, std::pair{"HTML statblock", html}}) {
    SCOPED_TRACE(name);
    EXPECT_NE(text.find(firstLevel), std::string::npos) << text;
    EXPECT_NE(text.find(secondLevel), std::string::npos);
    EXPECT_EQ(text.find("Magic Vestment"), std::string::npos) << "a third-level domain spell";
  }
  EXPECT_NE(rtf.str().find(firstLevel + "\\par "), std::string::npos) << "the level's own spells come first";

  const std::string sheet = PrintedSheetText(c);
  for (const char* line : {"Clr1 Magic Weapon (War domain)", "Clr2 Aid (Good domain)"})
    EXPECT_NE(sheet.find(line), std::string::npos) << line;
  EXPECT_EQ(sheet.find("Magic Vestment"), std::string::npos);
  const std::string spellsheet = TransformWithShipped(path, ShippedSheet::Spellsheet, TempPath("p.html").string());
  EXPECT_NE(spellsheet.find("Spiritual Weapon"), std::string::npos);
  EXPECT_EQ(spellsheet.find("Magic Vestment"), std::string::npos);
}

// A ranger or paladin casts at half the class level, in every output; the
// table of spells per day is still read at the class level.
TEST_F(CharacterDataKeptTest, RangersAndPaladinsCastAtHalfTheirLevelInEveryOutput) {
  struct Case {
    const char* cls;
    int levels;
    const char* casterLevel;
  };
  const Case cases[] = {
      {"Ranger", 4, "2"},    // 4 / 2
      {"Paladin", 5, "2"},   // 5 / 2, rounded down
      {"Ranger", 11, "5"},   // 11 / 2, rounded down
      {"Wizard", 5, "5"},    // a full caster casts at its level
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.cls) + " " + std::to_string(k.levels));
    character c(k.cls);
    Make(c, "Human", {10, 10, 10, 14, 14, 10}, k.cls, k.levels);
    const std::vector<std::string> expected = {k.casterLevel};
    EXPECT_EQ(PrintedSheetFigures(c).casterLevels, expected);
    EXPECT_EQ(c.ExpandTemplate("@|DailySpells|@").rfind(std::string(k.cls) + " (Lv " + k.casterLevel + "): ", 0), 0u);
    const std::string path = SaveXml(c, std::string(k.cls) + ".xml");
    EXPECT_EQ(HtmlSheetFigures(TransformWithShipped(path, ShippedSheet::Sheet, TempPath("s.html").string())).casterLevels,
              expected);
    EXPECT_EQ(
        StatblockFigures(TransformWithShipped(path, ShippedSheet::Statblock, TempPath("b.html").string())).casterLevels,
        expected);
    EXPECT_EQ(
        SpellsheetFigures(TransformWithShipped(path, ShippedSheet::Spellsheet, TempPath("p.html").string())).casterLevels,
        expected);
  }
}

// A feature of several levels is one entry with its number or its present
// step, and a feature or feat used so many times a day says how many, in every
// output that lists them.
TEST_F(CharacterDataKeptTest, FeaturesAreListedOnceWithTheirNumbersAndDailyUses) {
  struct Case {
    const char* cls;
    int levels;
    std::vector<int> scores;
    std::vector<const char*> feats;
    const char* entry;  // the start of the entry's name
    const char* shown;
  };
  const Case cases[] = {
      // Sneak attack +1d6 at 1, 3, 5 and 7; trap sense +1 at 3 and 6.
      {"Rogue", 7, {10, 14, 10, 10, 10, 10}, {}, "Sneak Attack", "Sneak Attack +4d6"},
      {"Rogue", 7, {10, 14, 10, 10, 10, 10}, {}, "Trap Sense", "Trap Sense +2"},
      // Rage once at 1 and once more at 4.
      {"Barbarian", 6, {14, 10, 14, 10, 10, 10}, {}, "Rage", "Rage 2/day"},
      // Lay on hands: 5 levels x Cha 12's +1; turning 3 + 1 times a day.
      {"Paladin", 5, {14, 10, 10, 10, 10, 12}, {}, "Lay on Hands", "Lay on Hands (5 hp/day)"},
      {"Paladin", 5, {14, 10, 10, 10, 10, 12}, {}, "Turn Undead", "Turn Undead (4/day)"},
      // Without a Charisma bonus a paladin heals nothing.
      {"Paladin", 5, {14, 10, 10, 10, 10, 10}, {}, "Lay on Hands", "Lay on Hands"},
      // Cha 14: 3 + 2 turnings; Extra Turning gives 4 more.
      {"Cleric", 3, {10, 10, 10, 10, 14, 14}, {}, "Turn or Rebuke Undead", "Turn or Rebuke Undead (5/day)"},
      {"Cleric", 3, {10, 10, 10, 10, 14, 14}, {"Extra Turning"}, "Turn or Rebuke Undead",
       "Turn or Rebuke Undead (9/day)"},
      // Bardic music once a day per bard level.
      {"Bard", 4, {10, 10, 10, 10, 10, 14}, {}, "Bardic Music", "Bardic Music (4/day)"},
      // A monk's stunning attack once a day per monk level.
      {"Monk", 5, {10, 14, 10, 10, 14, 10}, {"Stunning Fist"}, "Stunning Fist", "Stunning Fist (5/day)"},
      // Steps that supersede each other show the one reached: slow fall 20 ft. at 4 to 60 ft. at 12;
      // ki strike magic at 4, lawful too at 10; wild shape three times a day at 7, into a Large animal at 8.
      {"Monk", 13, {10, 14, 10, 10, 14, 10}, {}, "Slow Fall", "Slow Fall 60 ft."},
      {"Monk", 13, {10, 14, 10, 10, 14, 10}, {}, "Ki Strike", "Ki Strike (magic, lawful)"},
      {"Druid", 8, {10, 10, 10, 10, 14, 10}, {}, "Wild Shape", "Wild Shape 3/day (Large)"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.cls) + ": " + k.shown);
    character c(k.cls);
    Make(c, "Human", k.scores, k.cls, k.levels);
    // The monk's first bonus feat is a random one of two: a feat is taken when missing.
    for (const char* feat : k.feats) {
      if (!c.HasFeat(feat, false)) {
        ASSERT_TRUE(c.TakeFeat(feat, "None", "Test"));
      }
    }
    const auto entries = [&k](const std::vector<std::string>& listed) {
      std::vector<std::string> found;
      for (const std::string& entry : listed)
        if (entry.rfind(k.entry, 0) == 0) found.push_back(entry);
      return found;
    };
    const std::vector<std::string> once = {k.shown};
    EXPECT_EQ(entries(PrintedSheetFigures(c).abilities), once) << "printed sheet";
    std::vector<std::string> keywords = ListEntries(c.ExpandTemplate("@|FeatureDisplay|@"));
    for (const std::string& feat : ListEntries(c.ExpandTemplate("@|FeatDisplay|@"))) keywords.push_back(feat);
    EXPECT_EQ(entries(keywords), once) << "statblock keywords";
    const std::string path = SaveXml(c, "features.xml");
    EXPECT_EQ(entries(HtmlSheetFigures(TransformWithShipped(path, ShippedSheet::Sheet, TempPath("s.html").string()))
                          .abilities),
              once)
        << "HTML sheet";
    EXPECT_EQ(entries(StatblockFigures(TransformWithShipped(path, ShippedSheet::Statblock, TempPath("b.html").string()))
                          .abilities),
              once)
        << "statblock";
  }
}

// Penalties print with their minus, a shield sets no Dexterity limit, and
// Improved Initiative is no part of Dexterity.
TEST_F(CharacterDataKeptTest, ArmorRowsAndInitiativeOfThePrintedSheet) {
  character c("Brom");
  Make(c, "Human", {16, 13, 14, 10, 12, 8}, "Fighter", 1);
  Give(c, "Chainmail", kEquipWornArmor);
  Give(c, "Heavy Steel Shield", kEquipShield);
  c.ItemsCarried[0].SetMasterwork(true);
  ASSERT_TRUE(c.TakeFeat("Improved Initiative", "None", "Test"));

  platform::RecordingCanvas dc;
  charsheet::DrawSheetPageOne(dc, c);
  std::vector<std::string> penalties, limits;
  const auto valueUnder = [&](const platform::CanvasOp* caption) { return BoxValue(dc, caption->Rect.Left, caption->Rect.Bottom); };
  for (const auto* caption : dc.TextsEqual("PENALTY")) penalties.push_back(valueUnder(caption));
  for (const auto* caption : dc.TextsEqual("MAX DEX")) limits.push_back(valueUnder(caption));
  // Masterwork chainmail: 5 - 1; the heavy shield 2; then the empty row.
  EXPECT_EQ(penalties, (std::vector<std::string>{"-4", "-2", "<none>"}));
  EXPECT_EQ(limits, (std::vector<std::string>{"+2", "--", "<none>"}));
  EXPECT_EQ(c.ExpandTemplate("@|ArmorCheck 1|@ @|ShieldMaxDex 1|@ @|ShieldCheck 1|@"), "-4 -- -2");

  // Dex 13 gives +1, the feat +4.
  const int q = dc.FirstText("STR")->Rect.Top;
  EXPECT_EQ(BoxValue(dc, 330, q + 85), "+5");
  EXPECT_EQ(BoxValue(dc, 370, q + 85), "+1");
  EXPECT_EQ(BoxValue(dc, 395, q + 85), "+4");

  // Masterwork leather armour has no penalty left to give back: Climb stays at
  // its ranks and Strength.
  character d("Lia");
  Make(d, "Human", {10, 10, 10, 10, 10, 10}, "Fighter", 1);
  Give(d, "Leather Armor", kEquipWornArmor);
  d.ItemsCarried[0].SetMasterwork(true);
  EXPECT_EQ(d.GetArmorCheckPenalty(), 0);
  EXPECT_EQ(d.GetSkillModifier(gConfigData->FindSkill("Climb"), 0), 0);
}

// The attack lines read the Strength and Dexterity of the scores shown above
// them, whenever the scores were set: a half-orc's Str 17 gives +3.
TEST_F(CharacterDataKeptTest, AttackLinesTakeTheModifiersOfTheScores) {
  character c("Grom");
  Make(c, "Half-Orc", {17, 13, 14, 8, 10, 8}, "Barbarian", 1);
  platform::RecordingCanvas dc;
  charsheet::DrawSheetPageOne(dc, c);
  EXPECT_EQ(BoxValue(dc, 685, 230), "+3");  // melee: Strength
  EXPECT_EQ(BoxValue(dc, 620, 230), "+4");  // BAB 1 + 3
  EXPECT_EQ(BoxValue(dc, 685, 260), "+1");  // missile: Dexterity
}

// An elf keeps the weapons of his race as the race's, not his class's, when
// the document comes back.
TEST_F(CharacterDataKeptTest, RaceWeaponsStayTheRacesThroughTheDocument) {
  character c("Elandor");
  Make(c, "Elf", {13, 17, 12, 10, 14, 8}, "Ranger", 2);
  std::vector<std::pair<std::string, int>> sources;
  for (const WeaponProficiencyData& p : c.WeaponProficiencies) sources.emplace_back(p.WeaponName, p.Source);
  ASSERT_FALSE(sources.empty());
  character back("Loaded Character");
  ReopenInto(c, true, back);
  std::vector<std::pair<std::string, int>> read;
  for (const WeaponProficiencyData& p : back.WeaponProficiencies) read.emplace_back(p.WeaponName, p.Source);
  EXPECT_EQ(read, sources);
}

// Jump is measured against a base land speed of 30 feet: -6 for each 10 feet
// below, +4 for each 10 feet above; armour that slows does not change it.
TEST_F(CharacterDataKeptTest, JumpTakesTheModifierOfTheBaseLandSpeed) {
  struct Case {
    const char* race;
    const char* cls;
    int levels;
    const char* armor;
    int misc;
  };
  const Case cases[] = {
      {"Human", "Fighter", 1, nullptr, 0},
      {"Human", "Fighter", 1, "Chainmail", 0},
      {"Dwarf", "Warrior", 3, nullptr, -6},
      {"Dwarf", "Warrior", 3, "Chainmail", -6},
      {"Halfling", "Rogue", 1, nullptr, -4},  // 20 feet, and +2 of the race
      {"Human", "Barbarian", 1, nullptr, 4},  // fast movement: 40 feet
  };
  const int jump = gConfigData->FindSkill("Jump");
  ASSERT_GE(jump, 0);
  for (const Case& k : cases) {
    character c("Jumper");
    Make(c, k.race, {10, 10, 10, 10, 10, 10}, k.cls, k.levels);
    if (k.armor) Give(c, k.armor, kEquipWornArmor);
    EXPECT_EQ(c.GetSkillMiscModifier(jump), k.misc) << k.race << " " << k.cls << (k.armor ? " armoured" : "");
  }
  // The issue's dwarf warrior with Str 10 and one rank: 1 - 6.
  character dwarf("Dwarf");
  Make(dwarf, "Dwarf", {10, 10, 10, 10, 10, 10}, "Warrior", 3);
  EXPECT_EQ(dwarf.GetSkillModifier(jump, 1), -5);
}

TEST_F(CharacterDataKeptTest, NpcClassLevelsRateOneLessThanTheLevel) {
  struct Case {
    std::vector<std::pair<const char*, int>> levels;
    const char* rating;
  };
  const Case cases[] = {
      {{{"Warrior", 1}}, "1/2"}, {{{"Warrior", 2}}, "1"},  {{{"Warrior", 3}}, "2"},
      {{{"Expert", 5}}, "4"},    {{{"Fighter", 3}}, "3"}, {{{"Fighter", 1}, {"Warrior", 2}}, "2"},
  };
  for (const Case& k : cases) {
    character c("Guard");
    c.SetRace(*gConfigData->RaceByName("Human"));
    for (const auto& [name, count] : k.levels) {
      c.CurrentClass = ClassIndex(name);
      for (int i = 0; i < count; ++i) ASSERT_TRUE(c.AddLevel(ClassIndex(name))) << name;
    }
    EXPECT_EQ(ChallengeRatingText(c.GetChallengeRating()), k.rating) << k.levels.front().first;
  }
}

// The shipped "Ability Points" pool is switched off: no sheet shows it.
TEST_F(CharacterDataKeptTest, PointPoolsTheRulesSwitchOffAreNotShown) {
  character c("Brom");
  Make(c, "Human", {16, 13, 14, 10, 12, 8}, "Fighter", 1);
  ASSERT_GE(c.CharacterPoints.FindByName("Ability Points"), 0);
  EXPECT_EQ(PrintedSheetText(c).find("Ability Points"), std::string::npos);
  const std::string path = SaveXml(c, "brom.xml");
  const std::string html = TransformWithShipped(path, ShippedSheet::Sheet, TempPath("s.html").string());
  EXPECT_EQ(html.find("Ability Points"), std::string::npos);
  EXPECT_EQ(html.find("POINTS AND VALUES"), std::string::npos);
  // The pool is still kept with the character.
  character back("Loaded Character");
  ReadXml(path, back);
  EXPECT_GE(back.CharacterPoints.FindByName("Ability Points"), 0);
}

}  // namespace
