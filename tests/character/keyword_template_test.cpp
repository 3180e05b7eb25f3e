// The template language: parsing of a marker, expansion of a text, the values
// of the keywords for a character built against the shipped d20 3.5 rules, and
// the statblock forms.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "character/character.h"
#include "character/keyword_template.h"
#include "character/rule_choices.h"
#include "character/statblocks.h"
#include "rules/config_data.h"
#include "rules/object_data.h"
#include "rules/skill.h"
#include "tests/support/vellumar_test.h"

namespace {

// A +4 enhancement bonus to Strength.
RGAffect StrengthBelt() {
  // Because the bonus stacks as Enhancement, the affected Strength rises to 19 (AffStat, Str),
  // while the base Stat row stays 15.
  RGAffect belt("Strength");
  belt.Type = kAffectStatModifier;
  belt.Value = 4;
  belt.StackAs = "Enhancement";
  return belt;
}

// Keywords come back in lower case. A number after one blank sets the position: 1 gives 0, 2 gives
// 1, and 0 stays 0. With two blanks the position stays -1 and the number goes into the text. The
// text is the rest of the marker, and second holds the text's number or -1. An overlong number is
// clamped, giving 2147483646.
TEST(KeywordMarkerTest, ArgumentsAreParsed) {
  struct Case {
    const char* marker;
    const char* keyword;
    int position;
    const char* text;
    int second;
  };
  const Case cases[] = {
      {"WeaponAttack 1", "weaponattack", 0, "", -1},
      {"SpellsDaily 2 3", "spellsdaily", 1, "3", 3},
      {"MClass 0", "mclass", 0, "", -1},
      {"MClass  2", "mclass", -1, "2", 2},  // two blanks: no position
      {"Note Eyes of the moon", "note", -1, "Eyes of the moon", -1},
      {"DailySpells \\par", "dailyspells", -1, "\\par", -1},
      {"Hitpoints", "hitpoints", -1, "", -1},
      {"Stat 99999999999999 x", "stat", 2147483646, "x", -1},
  };
  for (const Case& c : cases) {
    const KeywordArguments args = ParseKeywordMarker(c.marker);
    EXPECT_EQ(args.keyword, c.keyword) << c.marker;
    EXPECT_EQ(args.position, c.position) << c.marker;
    EXPECT_EQ(args.text, c.text) << c.marker;
    EXPECT_EQ(args.second, c.second) << c.marker;
  }
}

// Lookup ignores case but does not trim blanks or newlines, which give -1. SpecialQualities is the
// last keyword in the table.
TEST(KeywordMarkerTest, LookupIgnoresCaseAndFindsTheFirstLanguage) {
  EXPECT_EQ(FindTemplateKeyword("hItPoInTs"), kKwHitpoints);
  EXPECT_EQ(FindTemplateKeyword("language"), kKwLanguage);
  EXPECT_EQ(FindTemplateKeyword("SpecialQualities"), kTemplateKeywordCount - 1);
  EXPECT_EQ(FindTemplateKeyword("\n"), -1);
  EXPECT_EQ(FindTemplateKeyword("Str "), -1);
}

class KeywordTemplateTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    // The shipped rules supply the race, classes, objects and skills that the rows look up by
    // name. A failed read stops SetUp before any lookup.
    ASSERT_TRUE(gConfigData->ReadTextConfig((std::filesystem::path(VELLUMAR_SOURCE_DATA) / "default.vmc").string(),
                                            true));
    // The character takes the configuration's abilities when it is made.
    mira = character("Mira");
    // The race adjustments are applied before the scores are set, so the rows report exactly these
    // scores (Stat strength 15).
    mira.Race = *gConfigData->RaceByName("Human");
    mira.ApplyRaceAdjustments();
    // Gender 1 and alignment 0 show as Female and Lawful Good.
    mira.Gender = 1;
    mira.Alignment = 0;
    mira.Height = 66;
    // Str 15 (+2), Dex 12 (+1), Con 13 (+1), Int 14 (+2), Wis 10 (+0), Cha 8 (-1).
    const int scores[] = {15, 12, 13, 14, 10, 8};
    for (int i = 0; i < 6; ++i) mira.SetAbilityScore(i, scores[i]);
    TakeLevels("Fighter", 2);
    {
      // The wizard keeps to no school: the first choice of the specialization.
      ScopedRequestAnswerer universalist(mira, [this](int kind, void* object) {
        // Only affect-pick requests reach the usual answerer, which takes the queued answer 0.
        // Every other request is answered 0.
        return kind == kRequestAffectPicks ? AnswerCharacterRequest(mira, kind, object) : 0;
      });
      ui.pickAnswers = {0};
      TakeLevels("Wizard", 1);
    }
    mira.RebuildFeatures();
    mira.HitPoints = 21;
    // The rows address items by position: the longsword and dart are weapons 1 and 2, the
    // chainmail is armour 1 and item 3, and the backpack is gear 1 and item 5.
    Carry("Longsword", kEquipMainHand);
    Carry("Dart", kEquipNone);
    Carry("Chainmail", kEquipWornArmor);
    Carry("Heavy Steel Shield", kEquipShield);
    Carry("Backpack", kEquipNone);
    Carry("Explorer's Outfit", kEquipWornClothing);
    SkillPick listen;
    listen.Skill = gConfigData->FindSkill("Listen");
    mira.SkillsPicked.Add(listen);
    // Armour class is computed after the items are equipped, which gives the 18 that the AC row
    // expects.
    mira.CalcArmorClass();
  }

  // CurrentClass is set before the levels are added, and free feats are granted once, after the
  // last level. A failing ASSERT here ends only this helper.
  void TakeLevels(const char* name, int count) {
    const int index = gConfigData->FindClass(name, false);
    mira.CurrentClass = index;
    for (int i = 0; i < count; ++i) ASSERT_TRUE(mira.AddLevel(index)) << name;
    mira.AddClassFreeFeats(index);
  }

  // Each object is added at Medium size with quantity 1, and then the last item's equip state is
  // set. The assertion catches a name that the configuration lacks.
  void Carry(const char* name, int state) {
    mira.ItemsCarried.AddObjectByName(name, false, false, kMediumSize, 1);
    ASSERT_TRUE(mira.ItemsCarried.Items.back().Object) << name;
    mira.ItemsCarried.Items.back().EquipState = state;
  }

  // The first weapon becomes one of an object weighing so many tenths of a pound.
  static void FirstWeaponWeighs(character& c, int tenths) {
    // The copy keeps the weapon's stats and gets a new name and weight. With 3 tenths the rows
    // show 3/10 and 3, and with 25 they show 2 and 25.
    Obj_Data weapon = *c.ItemsCarried[0].Object;
    weapon.Name = "Weighed " + std::to_string(tenths);
    weapon.Weight = tenths;
    gConfigData->Objects.push_back(weapon);
    c.ItemsCarried[0] = ItemCarried(&gConfigData->Objects.back());
  }

  // The chainmail (the third item) becomes the named armour.
  static void WearInstead(character& c, const char* armor) {
    // The replacement is worn as armour again, and a Chain Shirt leaves ArmorSpeed at 30.
    c.ItemsCarried[2] = ItemCarried(gConfigData->ObjectAt(gConfigData->FindObject(armor, false)));
    c.ItemsCarried[2].EquipState = kEquipWornArmor;
  }

  character mira{"Mira"};
};

// A marker is @|keyword|@, and the keyword may be in any case. An unclosed marker, or a close
// before an open, is left alone. An unknown keyword leaves its text without the delimiters. An
// empty marker @||@ expands to nothing, and every marker after it stays unexpanded.
TEST_F(KeywordTemplateTest, TextsExpand) {
  struct Case {
    const char* text;
    const char* expanded;
  };
  const Case cases[] = {
      {"@|Name|@", "Mira"},
      {"Hail @|Name|@", "Hail Mira"},
      {"@|Name|@ the @|Race|@!", "Mira the Human!"},
      {"@|name|@/@|NAME|@", "Mira/Mira"},
      {"no close @|Name", "no close @|Name"},
      {"close first |@ then @|Name", "close first |@ then @|Name"},
      {"@||@ stays @|Name|@", " stays @|Name|@"},
      {"a @|Name|@ b @||@ c @|Race|@", "a Mira b  c @|Race|@"},
      {"@|Frobnicate 3|@", "Frobnicate 3"},
      {"\\b @|Name|@\\b0 \\par ", "\\b Mira\\b0 \\par "},
      {"@|SkillName 99|@", "\n"},
      {"@|Str|@=@|str|@=@|STR|@=@|AffStr|@", "15=15=15=15"},
  };
  for (const Case& c : cases) EXPECT_EQ(mira.ExpandTemplate(c.text), c.expanded) << c.text;
  // An empty marker yields no value at all, rather than an empty string.
  EXPECT_FALSE(mira.EvaluateKeyword(""));
}

TEST_F(KeywordTemplateTest, NamesAreNeverFormatsAndValuesAreNotExpandedAgain) {
  // Format conversions and marker syntax in a name come out literally, so a value is never used as
  // a format and never expanded again.
  for (const char* name : {"%s%n%d%%", "@|Race|@", "@|"}) {
    mira.Name = name;
    EXPECT_EQ(mira.ExpandTemplate("@|Name|@"), name);
  }
  RGClassFeature odd("%s%n (%d)");
  odd.Source = kFeatureFromClass;
  mira.ClassFeatures.Items.push_back(odd);
  EXPECT_NE(mira.ExpandTemplate("@|FeatureDisplay|@").find("%s%n (%d)"), std::string::npos);
}

// One row per family of keywords; each row runs on its own copy of the character.
TEST_F(KeywordTemplateTest, KeywordValues) {
  struct Case {
    const char* marker;
    const char* value;
    std::function<void(character&)> setup;
  };
  // Absent values differ by keyword. Deity, SkillName 99, MClassLevel 3 and Save Luck give a
  // newline, a missing note or profession gives a blank, and Hair, MClass 3 and StatMod Luck give
  // None. Level adds racial hit dice in parentheses. MeleeAttack is base 2 plus Str 2, RangeAttack
  // is base 2 plus Dex 1, and TouchAC is 10 plus Dex 1. Spell DCs are 10 plus the spell level plus
  // Int 2, which gives 12 and 13.
  const Case cases[] = {
      // Description.
      {"Sex", "Female", {}},
      {"SexShort", "F", {}},
      {"Alignment", "Lawful Good", {}},
      {"AlignmentShort", "LG", {}},
      {"Class", "Fighter", {}},
      {"Level", "3", {}},
      {"Level", "3 (5)", [](character& c) { c.RaceHitDice = 2; }},
      {"Profession", " ", {}},
      {"Profession", "Guard ", [](character& c) { c.ProfessionName = "Guard"; }},
      {"Height", "6 ft.", [](character& c) { c.Height = 72; }},
      {"Height", "5 ft. 10 in.", [](character& c) { c.Height = 70; }},
      {"Hair", "None", {}},
      {"Deity", "\n", {}},
      {"Note nosuch", " ", {}},
      {"Note Oath", "Never again", [](character& c) { c.Notes.AddText("Oath", "Never again", "None", false); }},
      // Ability scores: with and without a +4 enhancement on Strength.
      {"StrMod", "2", {}},
      {"ChaMod", "-1", {}},
      {"Stat strength", "15", {}},
      {"StatMod Luck", "None", {}},
      {"AffStat Strength", "19", [](character& c) { c.GeneralAffects.Add(StrengthBelt()); }},
      {"Stat Strength", "15", [](character& c) { c.GeneralAffects.Add(StrengthBelt()); }},
      {"Str", "19", [](character& c) { c.GeneralAffects.Add(StrengthBelt()); }},
      // Combat. Base attack: fighter 2 (+2), wizard 1 (+0).
      {"BaseAttack", "+2", {}},
      {"MeleeAttack", "+4", {}},
      {"RangeAttack", "+3", {}},
      {"Initiative", "+1", {}},
      {"Speed", "30 ft.", {}},
      {"Size", "Medium-size", {}},
      {"SizeMod", "0", {}},
      // Fortitude: fighter +3, wizard +0, Con +1. Will: +0, +2, Wis +0.
      {"FortSave", "+4", {}},
      {"WillSave", "+2", {}},
      {"Save Fort", "4", {}},
      {"BaseSave Fortitude", "3", {}},
      {"SaveStat Fortitude", "1", {}},
      {"Save Luck", "\n", {}},
      // AC 10 + chainmail 5 + heavy shield 2 + Dex 1 (within the chainmail's +2).
      {"AC", "18", {}},
      {"TouchAC", "11", {}},
      {"FlatAC", "17", {}},
      // Strength 15 carries 66, 133 and 200 pounds.
      {"LightLoad", "66", {}},
      {"HeavyLoad", "200", {}},
      // Skills: Listen (Wis) without ranks, a cross-class skill of both classes.
      {"SkillName 1", "Listen", {}},
      {"SkillMod 1", "+0", {}},
      {"IsCrossClass 1", "Y", {}},
      {"SkillStat 1", "Wisdom", {}},
      {"SkillName 99", "\n", {}},
      {"SkillName", "\n", {}},
      // Classes and feats.
      {"ClassDisplay", "Ftr 2/Wiz 1", {}},
      {"MClass 2", "Wiz", {}},
      {"MClass 0", "Ftr", {}},
      {"MClass 3", "None", {}},
      {"MClassLevel 1", "2", {}},
      {"MClassLevel 3", "\n", {}},
      {"CategoryFeat nosuch", " ", [](character& c) { c.FeatsPicked.Items.clear(); }},
      {"FeatDisplay", "None", [](character& c) { c.FeatsPicked.Items.clear(); }},
      // Items: the longsword, dart, chainmail, heavy shield, backpack and outfit.
      {"WeaponName 2", "Dart", {}},
      {"WeaponType 1", "S", {}},
      {"WeaponRange 1", "-", {}},
      {"WeaponRange 2", "20 ft", {}},
      {"WeaponSize 1", "Med", {}},
      {"WeaponCritical 1", "19-20(x2)", {}},
      {"WeaponWeight 2", "1/2", {}},
      {"WeaponFullWeight 2", "5", {}},
      {"WeaponWeight 1", "3/10", [](character& c) { FirstWeaponWeighs(c, 3); }},
      {"WeaponFullWeight 1", "3", [](character& c) { FirstWeaponWeighs(c, 3); }},
      {"WeaponWeight 1", "2", [](character& c) { FirstWeaponWeighs(c, 25); }},
      {"WeaponFullWeight 1", "25", [](character& c) { FirstWeaponWeighs(c, 25); }},
      {"WeaponWeight 3", "\n", {}},
      // Longsword: +2 base, +2 Str; 1d8 +2 Str. Further attacks come from a base of 6.
      {"WeaponAttack 1", "+4", {}},
      {"WeaponDamage 1", "1d8+2", {}},
      {"ArmorType 1", "Med", {}},
      {"ArmorSpellFail 1", "30%", {}},
      // Speed in the chainmail: 30 ft. slowed to 20, a 20-foot wearer to 15; light
      // armour does not slow. A shield has no speed of its own.
      {"ArmorSpeed 1", "20", {}},
      {"ArmorSpeed 1", "15", [](character& c) { c.Speed = 20; }},
      {"ArmorSpeed 1", "30", [](character& c) { WearInstead(c, "Chain Shirt"); }},
      {"ShieldSpeed 1", "-", {}},
      {"ArmorCheck 1", "-5", {}},  // a penalty shows its minus
      {"ShieldBonus 1", "2", {}},
      {"ArmorType 2", "\n", {}},
      {"GearName 1", "Backpack", {}},
      {"ClothingCost 1", "1000", {}},
      {"ItemName 5", "Backpack", {}},
      {"ItemFullWeight 3", "400", {}},
      {"ItemDisplay", "Longsword, Dart, Chainmail, Heavy Steel Shield, Backpack, Explorer's Outfit", {}},
      // The dart is thrown with Dex (+1) and deals Strength damage (+2).
      {"WeaponDisplay", "Longsword +4 (1d8+2 19-20(x2)), Dart +3 (1d4+2 (x2))", {}},
      {"WeaponDisplayDMF", "Longsword (1d8+2 19-20(x2)), Dart (1d4+2 (x2))", {}},
      {"ItemDisplay", "None", [](character& c) { c.ItemsCarried.Clear(); }},
      {"WeaponDisplay", "None", [](character& c) { c.ItemsCarried.Clear(); }},
      // Spells: a first-level wizard with Int 14 has 3 cantrips and 1 + 1 first-level spells.
      {"DailySpells 1 \\par", "Wizard (Lv 1): 3 (DC 12) , 2 (DC 13) -- -- -- -- -- -- -- -- \\par", {}},
      {"SpellsDaily 1", "\n", {}},
      {"SpellsDaily 1 0", "3", {}},
      {"SpellsDaily 1 1", "2", {}},
      {"SpellsDaily 1 2", "--", {}},
      {"SpellDC 1 1", "13", {}},
      {"SpellsDaily 2 1", "\n", {}},
      {"SpellInfo", "Invalid Keyword", [](character& c) { c.ClassLevels[2].ClassIndex = c.ClassLevels[0].ClassIndex; }},
      // Money and languages.
      {"WealthDisplay", "\n", [](character& c) { c.Coins.Clear(); }},
      {"Language 1", "\n", {}},
      {"LanguageDisplay", "Common, Elven",
       [](character& c) {
         c.Languages.Add("Common");
         c.Languages.Add("Elven");
       }},
  };
  for (const Case& row : cases) {
    // The copy keeps each row's setup out of the later rows.
    character c(mira);
    if (row.setup) row.setup(c);
    // value_or shows a missing value as (null) in the failure message.
    EXPECT_EQ(c.EvaluateKeyword(row.marker).value_or("(null)"), row.value) << row.marker;
  }
}

TEST_F(KeywordTemplateTest, EveryKeywordGivesAValue) {
  // The note and a quantity of 3 give the note and item keywords something to report. Each keyword
  // is tried with 1 1 and must not come back invalid or as its own marker text. The combined
  // template must leave no marker behind.
  mira.Notes.AddText("Oath", "Never again", "None", false);
  mira.ItemsCarried.Items.front().Quantity = 3;
  std::string all;
  for (int k = 0; k < kTemplateKeywordCount; ++k) {
    const std::string marker = std::string(TemplateKeywords[static_cast<std::size_t>(k)]) + " 1 1";
    const std::string value = mira.EvaluateKeyword(marker).value_or("(null)");
    EXPECT_NE(value, "Invalid Keyword") << marker;
    EXPECT_NE(value, marker) << marker;
    all += "[@|" + marker + "|@]";
  }
  const std::string expanded = mira.ExpandTemplate(all);
  EXPECT_EQ(expanded.find("@|"), std::string::npos);
  EXPECT_EQ(expanded.find("Invalid Keyword"), std::string::npos);
}

TEST_F(KeywordTemplateTest, LongListsAreNotCut) {
  // 150 untrained Strength skills, each shown as "Feat of strength NNN +2".
  for (int i = 0; i < 150; ++i)
    gConfigData->Skills.emplace_back("Feat of strength " + std::to_string(100 + i), true, 0, false);
  // The skills are numbered 100 to 249, so finding 249 shows that the last entry survived.
  const std::string value = *mira.EvaluateKeyword("SkillDisplay");
  EXPECT_GT(value.size(), 3000u);
  EXPECT_NE(value.find("Feat of strength 249 +2"), std::string::npos);
}

TEST_F(KeywordTemplateTest, StatBlockForms) {
  // In form 0, WriteStatBlock puts two blanks between race and class and follows with the Spells
  // section. FormatStatBlock puts one blank and replaces the buffer's old contents. Form 4 wraps
  // the name in bold codes, and form 5 opens with the same bold header.
  const std::string line = "Mira, Level 3 Female Human  Ftr 2/Wiz 1 ";
  std::ostringstream out;
  mira.WriteStatBlock(out, 0);
  EXPECT_EQ(out.str().rfind(line + "\\par Spells: ", 0), 0u) << out.str();

  std::string buffer = "old";
  mira.FormatStatBlock(buffer, 0);
  EXPECT_EQ(buffer, "Mira, Level 3 Female Human Ftr 2/Wiz 1 ");
  const std::string bold = "\\b Mira \\b0 , Level 3 Female Human Ftr 2/Wiz 1 ";
  mira.FormatStatBlock(buffer, 4);
  EXPECT_EQ(buffer, bold);
  std::ostringstream five;
  mira.WriteStatBlock(five, 5);
  EXPECT_EQ(five.str().rfind(bold + "\\par ", 0), 0u);

  // Forms 2 to 4 each carry the possessions heading text that the form uses, and none of them
  // leaves a marker unexpanded.
  for (int form : {2, 3, 4}) {
    std::ostringstream block;
    mira.WriteStatBlock(block, form);
    EXPECT_NE(block.str().find(form == 4 ? "\\par Possessions: " : "\\par Posessions: "), std::string::npos) << form;
    EXPECT_EQ(block.str().find("@|"), std::string::npos) << form;
  }
}

TEST_F(KeywordTemplateTest, StatBlockNotesOnlyInFormThree) {
  // The Notes section appears only in form 3 and only once a note exists. The Diary section needs
  // a log entry.
  const auto written = [&](int form) {
    std::ostringstream out;
    mira.WriteStatBlock(out, form);
    return out.str();
  };
  EXPECT_EQ(written(3).find("Notes:"), std::string::npos);
  mira.Notes.AddText("Oath", "Never again", "None", false);
  EXPECT_NE(written(3).find("Notes:"), std::string::npos);
  EXPECT_EQ(written(3).find("Diary:"), std::string::npos);
  EXPECT_EQ(written(2).find("Notes:"), std::string::npos);
  mira.AddLogEntry();
  EXPECT_NE(written(3).find("Diary:"), std::string::npos);
}

TEST_F(KeywordTemplateTest, RtfOutputKeepsTheDocumentWhole) {
  // The name mixes a two-byte UTF-8 character, braces and a backslash. RTF output writes the
  // character as a \'xx escape and escapes the braces and the backslash. A note's template keeps
  // its own RTF codes while the expanded name is escaped. A null note adds nothing, so only one
  // \par appears.
  mira.Name = "Zo\xC3\xAB {the} \\ bold";
  std::ostringstream out;
  mira.WriteStatBlock(out, 0);
  EXPECT_EQ(out.str().rfind("Zo\\'eb \\{the\\} \\\\ bold, Level 3", 0), 0u) << out.str();
  RGDungeonNote custom;
  custom.Text = "\\b @|Name|@\\b0";
  std::ostringstream paragraph;
  mira.WriteNoteParagraph(paragraph, &custom);
  mira.WriteNoteParagraph(paragraph, nullptr);
  EXPECT_EQ(paragraph.str(), "\\b Zo\\'eb \\{the\\} \\\\ bold\\b0\\par ");
}

TEST_F(KeywordTemplateTest, TemplateFiles) {
  // The text comes out with its CRLF ending intact. A missing input or a folder returns false and
  // leaves the earlier output unchanged.
  const auto in = TempPath("in.txt");
  const auto out = TempPath("out.txt");
  {
    std::ofstream file(in, std::ios::binary);
    file << "<p>@|Name|@ the @|Race|@</p>\r\n";
  }
  ASSERT_TRUE(mira.ExpandTemplateFile(in, out));
  EXPECT_EQ(ReadBytes(out), "<p>Mira the Human</p>\r\n");
  EXPECT_FALSE(mira.ExpandTemplateFile(TempPath("missing.txt"), out));
  EXPECT_FALSE(mira.ExpandTemplateFile(Folder(), out));
  EXPECT_EQ(ReadBytes(out), "<p>Mira the Human</p>\r\n");
}

}  // namespace
