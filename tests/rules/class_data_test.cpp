/*
 * Checks class_data against the global gConfigData, whose save list sets how many progression rows
 * a new class gets and whose stat names resolve the spell ability. The built-in tables are chosen
 * by BaseAttackCode and SaveCodes only when ApplyProgressionCodes runs, which also resets the
 * codes. Lookups cap the class level at the twentieth entry, and reads or writes outside the
 * tables give -1 or change nothing. A fake character stands in for the character side of the
 * spell-ability and bonus queries, and WriteRtfDescription renders the class, with its level and
 * spell charts, as RTF.
 */
#include "rules/class_data.h"

#include <gtest/gtest.h>

#include <sstream>

#include "rules/config_data.h"
#include "tests/rules/rtf_check.h"
#include "tests/support/vellumar_test.h"

namespace {

// The built-in rows as the rules give them.
const LevelRow kStrongestAttack = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
// Twenty entries, one per class level 1 to 20.
const LevelRow kAverageAttack = {0, 1, 2, 3, 3, 4, 5, 6, 6, 7, 8, 9, 9, 10, 11, 12, 12, 13, 14, 15};
const LevelRow kWeakestAttack = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10};
// As save codes these come in the order strong, weak, average: code 1 picks the weak row.
const LevelRow kStrongSave = {2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12};
const LevelRow kWeakSave = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6};
const LevelRow kAverageSave = {1, 2, 2, 2, 3, 3, 4, 4, 4, 5, 5, 6, 6, 6, 7, 7, 8, 8, 8, 9};

// The row a new class holds before any code is applied.
LevelRow Unset() {
  LevelRow row;
  row.fill(-1);
  return row;
}

std::string Description(const class_data& c) {
  std::ostringstream out;
  c.WriteRtfDescription(out);
  return out.str();
}

// Counts matches that do not overlap, since each search resumes after the end of the last match:
// "aa" in "aaaa" counts 2.
int Count(const std::string& text, const std::string& piece) {
  int n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++n;
  return n;
}

// Every answer is derived from its inputs, so the expected values can be worked out: score is 10 +
// ability, plus 4 with affects, and the modifier is the ability index, plus 2 with affects. Only
// affect type 54 yields the spellcasting statistic, and only type 115 on "Unarmed Strike" yields
// monkAttack. The last bonus name and race flag are kept for the test to check.
class FakeClassCharacter : public ClassRulesCharacter {
 public:
  int GetAbilityScore(int ability, bool withAffects) override { return 10 + ability + (withAffects ? 4 : 0); }
  int GetAbilityModifier(int ability, bool withAffects) override { return ability + (withAffects ? 2 : 0); }
  int TotalAffects(int affectType) override { return affectType == 54 ? spellcastingStatistic : 0; }
  int SumAffectsFor(std::string_view target, int affectType, std::string_view bonusName, bool excludeRace) override {
    lastBonusName = std::string(bonusName);
    lastExcludeRace = excludeRace;
    return affectType == 115 && target == "Unarmed Strike" ? monkAttack : 0;
  }
  int spellcastingStatistic = 0;
  int monkAttack = 0;
  std::string lastBonusName;
  bool lastExcludeRace = true;
};

}  // namespace

class ClassDataTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    // Gives the stats their indices, so Intelligence resolves to 3.
    gConfigData->StatNames = {"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"};
  }
};

TEST_F(ClassDataTest, NewClassHasTheDefaults) {
  class_data c;
  EXPECT_EQ(c.Name, "New Class");
  EXPECT_EQ(c.Abbreviation, "New");
  EXPECT_EQ(c.HitDie, 8);
  EXPECT_EQ(c.SkillPoints, 4);
  EXPECT_EQ(c.MoneyDice, 3);
  EXPECT_EQ(c.MoneySides, 6);
  EXPECT_EQ(c.MoneyMultiplier, 10);
  EXPECT_EQ(c.Kind, 0);
  EXPECT_EQ(c.SpellKind, 0);
  EXPECT_EQ(c.MaxLevel, 0);
  EXPECT_EQ(c.SpellStat, "None");
  EXPECT_EQ(c.BaseAttackCode, -1);
  EXPECT_EQ(c.SaveCodes, (std::array<int, 3>{-1, -1, -1}));
  for (int level = 0; level < kClassLevels; ++level)
    for (int spell = 0; spell < kSpellLevels; ++spell) {
      EXPECT_EQ(c.SpellsPerDay(spell, level), -1);
      EXPECT_EQ(c.SpellsKnown(spell, level), -1);
    }
  // With the fixture's empty save list a class still gets four rows: base attack and three saves.
  ASSERT_EQ(c.ProgressionRowCount(), 4);
  for (const auto& row : c.Progressions) EXPECT_EQ(row, Unset());
}

TEST_F(ClassDataTest, ProgressionRowsFollowTheSaveList) {
  gConfigData->SaveNames = {"Fortitude", "Reflex", "Will", "Sanity", "Luck"};
  class_data five("Five", "F");
  // Five saves give six rows, one base attack row plus one per save.
  EXPECT_EQ(five.ProgressionRowCount(), 6);
  gConfigData->SaveNames.Clear();
  EXPECT_EQ(class_data().ProgressionRowCount(), 4);

  // A copy keeps its rows, whatever the configuration holds now.
  class_data copy(five);
  EXPECT_EQ(copy.ProgressionRowCount(), 6);
}

// Each code 0 to 2 selects the same-numbered attack row and save row; the save rows land in rows 1
// to 3.
TEST_F(ClassDataTest, BuiltInTablesByCode) {
  const LevelRow* attacks[] = {&kStrongestAttack, &kAverageAttack, &kWeakestAttack};
  const LevelRow* saves[] = {&kStrongSave, &kWeakSave, &kAverageSave};  // code 1 weak, 2 average
  for (int code = 0; code < 3; ++code) {
    class_data c;
    c.BaseAttackCode = code;
    c.SaveCodes = {code, code, code};
    c.ApplyProgressionCodes();
    EXPECT_EQ(c.Progressions[0], *attacks[code]) << code;
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(c.Progressions[static_cast<std::size_t>(s)], *saves[code]) << code;
  }
  EXPECT_STREQ(kBaseAttackRowNames[1], "Average");
  EXPECT_STREQ(kSaveRowNames[1], "Weakest");
  EXPECT_STREQ(kSaveRowNames[2], "Average");
}

TEST_F(ClassDataTest, ApplyProgressionCodesFillsRowsAndResetsTheCodes) {
  class_data c;
  c.BaseAttackCode = 1;
  c.SaveCodes = {0, 1, 1};
  // Base attack code 1 fills the average attack row. The saves get strong, weak, weak, and every
  // code is then set back to -1.
  c.ApplyProgressionCodes();
  EXPECT_EQ(c.Progressions[0], kAverageAttack);
  EXPECT_EQ(c.Progressions[1], kStrongSave);
  EXPECT_EQ(c.Progressions[2], kWeakSave);
  EXPECT_EQ(c.Progressions[3], kWeakSave);
  EXPECT_EQ(c.BaseAttackCode, -1);
  EXPECT_EQ(c.SaveCodes, (std::array<int, 3>{-1, -1, -1}));

  // Codes of -1 leave the rows as they are.
  c.Progressions[2][0] = 7;
  c.ApplyProgressionCodes();
  EXPECT_EQ(c.Progressions[0], kAverageAttack);
  EXPECT_EQ(c.Progressions[2][0], 7);
}

TEST_F(ClassDataTest, ProgressionCodesOutsideTheTablesFillNothing) {
  // Codes past the three tables, negative ones and very large ones all leave their row unset. The
  // valid 2 in the middle still fills its row, and every code is reset either way.
  for (int code : {3, 4, 99, -2, 1 << 30}) {
    class_data c;
    c.BaseAttackCode = code;
    c.SaveCodes = {code, 2, code};
    c.ApplyProgressionCodes();
    EXPECT_EQ(c.Progressions[0], Unset()) << code;
    EXPECT_EQ(c.Progressions[1], Unset()) << code;
    EXPECT_EQ(c.Progressions[2], kAverageSave) << code;
    EXPECT_EQ(c.Progressions[3], Unset()) << code;
    EXPECT_EQ(c.BaseAttackCode, -1);
    EXPECT_EQ(c.SaveCodes, (std::array<int, 3>{-1, -1, -1}));
  }
  // A configuration of one save: the class has no rows for the second and third save codes.
  gConfigData->SaveNames = {"Fortitude"};
  class_data one;
  one.SaveCodes = {0, 0, 0};
  // With one save only the first save code has a row to fill; the other two are dropped.
  one.ApplyProgressionCodes();
  ASSERT_EQ(one.ProgressionRowCount(), 2);
  EXPECT_EQ(one.Progressions[1], kStrongSave);
}

TEST_F(ClassDataTest, ProgressionLookupsPastLevelTwenty) {
  class_data c;
  c.BaseAttackCode = 0;
  c.SaveCodes = {2, 0, 1};
  c.ApplyProgressionCodes();
  // Strongest attack: level index 0 reads 1 and 19 reads 20. Index 25 is capped to 19 and so also
  // reads 20.
  EXPECT_EQ(c.BaseAttackAt(0), 1);
  EXPECT_EQ(c.BaseAttackAt(19), 20);
  EXPECT_EQ(c.BaseAttackAt(25), 20);
  // Row 1 has save code 2 (average): level 40 caps to index 19, which holds 9. Row 2 has code 0
  // (strong) and reads 4 at index 3.
  EXPECT_EQ(c.ProgressionAt(40, 1), 9);
  EXPECT_EQ(c.ProgressionAt(3, 2), 4);
  // Only rows 0 to 3 exist, so row 4, row -1 and level -1 all answer -1.
  EXPECT_EQ(c.ProgressionAt(0, 4), -1);
  EXPECT_EQ(c.ProgressionAt(0, -1), -1);
  EXPECT_EQ(c.BaseAttackAt(-1), -1);
}

TEST_F(ClassDataTest, SpellTablesStoreAndReadWithinBounds) {
  class_data c;
  // Spell levels run 0 to 9 and class levels 0 to 19.
  c.SetSpellsPerDay(0, 0, 3);
  c.SetSpellsPerDay(9, 19, 4);
  c.SetSpellsKnown(1, 2, 5);
  EXPECT_EQ(c.SpellsPerDay(0, 0), 3);
  EXPECT_EQ(c.SpellsPerDay(9, 19), 4);
  EXPECT_EQ(c.SpellsPerDay(9, 24), 4);  // above level 20 reads level 20
  EXPECT_EQ(c.SpellsKnown(1, 2), 5);
  // A spells-known store does not touch the spells-per-day table.
  EXPECT_EQ(c.SpellsPerDay(1, 2), -1);
  for (auto [spell, level] : {std::pair{-1, 0}, std::pair{10, 0}, std::pair{0, -1}}) {
    EXPECT_EQ(c.SpellsPerDay(spell, level), -1);
    EXPECT_EQ(c.SpellsKnown(spell, level), -1);
  }
  // Out-of-range stores change nothing.
  const auto before = c.SpellsPerDayTable;
  c.SetSpellsPerDay(10, 0, 1);
  // Stores are not capped as reads are: level 20 is already out of range and is ignored.
  c.SetSpellsPerDay(0, 20, 1);
  c.SetSpellsPerDay(-1, -1, 1);
  c.SetSpellsKnown(0, 25, 1);
  EXPECT_EQ(c.SpellsPerDayTable, before);
  EXPECT_EQ(c.SpellsKnown(0, 19), -1);
}

TEST_F(ClassDataTest, ListsAndFeatures) {
  class_data c("Monk", "Mnk");
  c.AddClassSkill("Tumble");
  c.AddClassSkill("Craft (Alchemy)");
  c.AddFreeFeat("Improved Unarmed Strike");
  c.AddWeapon("Kama");
  c.AddWeaponChoice("Sai");
  // Skill lookup ignores case and answers the index in the order added, or -1.
  EXPECT_EQ(c.FindClassSkill("tumble"), 0);
  EXPECT_EQ(c.FindClassSkill("Craft (alchemy)"), 1);
  EXPECT_EQ(c.FindClassSkill("Hide"), -1);
  EXPECT_EQ(*c.ClassSkillAt(1), "Craft (Alchemy)");
  EXPECT_EQ(c.ClassSkillAt(2), nullptr);
  EXPECT_EQ(*c.WeaponChoiceAt(0), "Sai");
  EXPECT_EQ(c.WeaponChoiceAt(1), nullptr);
  EXPECT_TRUE(c.HasWeaponChoice());
  EXPECT_FALSE(c.HasLanguages());

  EXPECT_FALSE(c.HasMonkCombatBonuses());
  c.AddFeature("Monk Combat Bonuses", 1, 1);
  // AddFeature appends without looking for an existing feature of the same name, so the count
  // becomes 2.
  c.AddFeature("Monk Combat Bonuses", 0, 0);  // no test for an existing feature
  EXPECT_EQ(c.Features.Count(), 2);
  EXPECT_TRUE(c.HasMonkCombatBonuses());
  EXPECT_EQ(*c.ClassFeatureName(1), "Monk Combat Bonuses");
  EXPECT_EQ(c.ClassFeatureName(2), nullptr);
}

// The fake adds 2 through the spellcasting affects to every bonus. A class without a spell ability
// has index -1 and score 0, and its bonus is that affect alone. The wizard's lowercase
// "intelligence" still finds index 3, giving score 10 + 3 + 4 = 17 and bonus 3 + 2 + 2 = 7. A name
// not among the stats gives -1.
TEST_F(ClassDataTest, SpellAbility) {
  FakeClassCharacter character;
  class_data none;
  EXPECT_EQ(none.SpellStatIndex(), -1);
  EXPECT_EQ(none.SpellStatScore(character), 0);
  EXPECT_EQ(none.SpellStatBonus(character), 0);
  character.spellcastingStatistic = 2;
  EXPECT_EQ(none.SpellStatBonus(character), 2);

  class_data wizard("Wizard", "Wiz");
  wizard.SpellStat = "intelligence";
  EXPECT_EQ(wizard.SpellStatIndex(), 3);
  EXPECT_EQ(wizard.SpellStatScore(character), 10 + 3 + 4);
  EXPECT_EQ(wizard.SpellStatBonus(character), 3 + 2 + 2);

  class_data first("First", "F");
  first.SpellStat = "Strength";
  EXPECT_EQ(first.SpellStatIndex(), 0);
  EXPECT_EQ(first.SpellStatBonus(character), 0 + 2 + 2);

  class_data unknown("Unknown", "U");
  unknown.SpellStat = "Sanity";
  EXPECT_EQ(unknown.SpellStatIndex(), -1);
}

// The bonus query asks for bonus name "Any" with race affects included. It holds only when affects
// exist for the asked target, so Longsword gets nothing.
TEST_F(ClassDataTest, AbilityBonusNeedsMonkAttackAffects) {
  FakeClassCharacter character;
  class_data monk("Monk", "Mnk");
  EXPECT_FALSE(monk.HasAbilityBonus(character, "Unarmed Strike"));
  EXPECT_EQ(character.lastBonusName, "Any");
  EXPECT_FALSE(character.lastExcludeRace);
  character.monkAttack = 1;
  EXPECT_TRUE(monk.HasAbilityBonus(character, "Unarmed Strike"));
  EXPECT_FALSE(monk.HasAbilityBonus(character, "Longsword"));
}

TEST_F(ClassDataTest, CopyIsDeep) {
  class_data c("Cleric", "Clr");
  c.AgeGroup = 2;
  c.StartFeat = true;
  c.FeatLevel = 3;
  c.Kind = 1;
  c.SpellKind = 2;
  c.MaxLevel = 12;
  c.BaseAttackCode = 1;
  // Base attack code 1 fills the average row, whose first entry is 0; the original must still read
  // that after the copy's row is changed to 99.
  c.ApplyProgressionCodes();
  c.SetSpellsPerDay(1, 0, 2);
  c.SetSpellsKnown(1, 0, 3);
  c.AddClassSkill("Heal");
  c.AddFreeFeat("Scribe Scroll");
  c.AddWeapon("Mace");
  c.AddWeaponChoice("Flail");
  c.Spells.AddSpell("Bless", 1);
  c.Languages.Add("Celestial");
  c.BonusFeats.Add("Metamagic");
  CharacterRequirement requirement;
  requirement.Type = kReqFeat;
  requirement.Name = "Iron Will";
  c.Requirements.Add(requirement);
  c.AddFeature("Turn Undead", 2, 0);
  RGAffect affect("Heal");
  c.Features.Items[0].Affects.Add(affect);
  c.Notes.AddText("Clerics", "Pious.", "None", true);
  RGMethod method;
  method.Name = "Faith";
  c.PointMethods.Add(method);

  // Every list, nested affects and tables included, is copied, so changing the copy below must
  // leave the original as it was.
  class_data copy(c);
  EXPECT_EQ(copy.AgeGroup, 2);
  EXPECT_TRUE(copy.StartFeat);
  EXPECT_EQ(copy.FeatLevel, 3);
  EXPECT_EQ(copy.Kind, 1);
  EXPECT_EQ(copy.SpellKind, 2);
  EXPECT_EQ(copy.MaxLevel, 12);
  EXPECT_EQ(copy.Progressions, c.Progressions);
  EXPECT_EQ(copy.SpellsPerDayTable, c.SpellsPerDayTable);
  EXPECT_EQ(copy.SpellsKnownTable, c.SpellsKnownTable);
  EXPECT_EQ(copy.Requirements, c.Requirements);
  EXPECT_EQ(copy.Spells, c.Spells);
  EXPECT_EQ(copy.Features.Items[0].Level, 1);  // a copied feature's level is at least 1

  copy.Features.Items[0].Affects[0].Value = 5;
  copy.Features.Items[0].Name = "Changed";
  copy.ClassSkills.Add("Spot");
  copy.FreeFeats.Items[0].Name = "Changed";
  copy.Spells.AddSpell("Bane", 1);
  copy.Languages.Add("Abyssal");
  copy.BonusFeats.Clear();
  copy.Requirements.Items[0].Name = "Changed";
  copy.Notes[0].Text = "Changed";
  copy.PointMethods.Items[0].Name = "Changed";
  copy.Progressions[0][0] = 99;
  copy.SetSpellsPerDay(1, 0, 9);

  EXPECT_EQ(c.Features.Items[0].Affects[0].Value, 0);
  EXPECT_EQ(*c.ClassFeatureName(0), "Turn Undead");
  EXPECT_EQ(c.ClassSkills.Count(), 1);
  EXPECT_EQ(c.FreeFeats.Items[0].Name, "Scribe Scroll");
  EXPECT_EQ(c.Spells.Count(), 1);
  EXPECT_EQ(c.Languages.Count(), 1);
  EXPECT_EQ(c.BonusFeats.Count(), 1);
  EXPECT_EQ(c.Requirements.Items[0].Name, "Iron Will");
  EXPECT_EQ(c.Notes[0].Text, "Pious.");
  EXPECT_EQ(c.PointMethods.Items[0].Name, "Faith");
  EXPECT_EQ(c.BaseAttackAt(0), 0);
  EXPECT_EQ(c.SpellsPerDay(1, 0), 2);
}

// A copy turns an empty spell ability into "None" but keeps a named one.
TEST_F(ClassDataTest, CopyGivesAnEmptySpellAbilityTheNameNone) {
  class_data c;
  c.SpellStat.clear();
  EXPECT_EQ(class_data(c).SpellStat, "None");
  c.SpellStat = "Wisdom";
  EXPECT_EQ(class_data(c).SpellStat, "Wisdom");
}

class ClassDescriptionTest : public ClassDataTest {
 protected:
  // Climb gets key ability 0 (Strength), and Alchemy, under Craft, gets -1 (None). The fighter
  // uses d10, strongest attack, and strong, weak, weak saves.
  void SetUp() override {
    ClassDataTest::SetUp();
    gConfigData->Skills.emplace_back("Climb", true, 0);
    gConfigData->Skills.emplace_back("Alchemy", false, -1);
    gConfigData->Skills.back().Parent = "Craft";
    fighter.HitDie = 10;
    fighter.BaseAttackCode = 0;
    fighter.SaveCodes = {0, 1, 1};
    fighter.ApplyProgressionCodes();
  }
  class_data fighter{"Fighter", "Ftr"};
};

TEST_F(ClassDescriptionTest, CoreClassWithoutClassSkills) {
  // Matching with rfind at position 0 tests that the text starts with this header. With no class
  // skills the fighter gets the any-ten-skills sentence, and with no requirements or spells those
  // sections are left out.
  const std::string text = Description(fighter);
  EXPECT_EQ(text.rfind("\\pard\\tx720\\tx10992\\tx11908\\tx12824\\tx13740\\tx14656   \\ul\\b\\fs20\\par Fighter (Ftr)"
                       "\\ulnone\\b0\\par\nHit Die: d10 \\par\n"
                       "Class Skills: The Fighter can choose any ten skills to be class skills. One or two of these "
                       "skills can be skills exclusive to some other class. \\par\n",
                       0),
            0u)
      << text;
  EXPECT_EQ(text.find("Requirements"), std::string::npos);
  EXPECT_EQ(text.find("Spells Per Day"), std::string::npos);
  EXPECT_EQ(RtfProblem(text, false), "");
}

TEST_F(ClassDescriptionTest, KindLines) {
  struct Case {
    int kind;
    const char* line;
  };
  // Kind 1 and 2 insert their line between the title and the hit die.
  for (Case c : {Case{1, "NPC Class \\par\nHit Die"}, Case{2, "Prestige Class \\par\nHit Die"}}) {
    fighter.Kind = c.kind;
    EXPECT_NE(Description(fighter).find(std::string("\\ulnone\\b0\\par\n") + c.line), std::string::npos) << c.kind;
  }
}

// Each requirement type has its own wording, printed in the order added, before the class skills.
TEST_F(ClassDescriptionTest, RequirementLines) {
  auto add = [this](int type, std::string name, int value) {
    CharacterRequirement r;
    r.Type = type;
    r.Name = std::move(name);
    r.Value = value;
    fighter.Requirements.Add(r);
  };
  add(kReqSkill, "Climb", 4);
  add(kReqBaseAttack, "", 5);
  add(kReqStat, "Strength", 13);
  add(kReqSaves, "Fortitude", 2);
  add(kReqArcaneSpells, "", 0);
  EXPECT_NE(Description(fighter).find("Requirements: \\par\n"
                                      "Skill: Climb (Rank 4) \\par\n"
                                      "Base Attack Bonus: +5 \\par\n"
                                      "Stat: Strength (13+) \\par\n"
                                      "Saves: Fortitude (+2) \\par\n"
                                      "Spellcasting: Ability to cast First Level Arcane Spells \\par\n"
                                      "Class Skills:"),
            std::string::npos)
      << Description(fighter);
}

// Each skill shows its key ability. Craft (Alchemy) is found through its parent and key ability
// -1, and Jump is not in the skill list; both show None.
TEST_F(ClassDescriptionTest, ClassSkillsWithTheirKeyAbilities) {
  fighter.AddClassSkill("Climb");
  fighter.AddClassSkill("Craft (Alchemy)");
  fighter.AddClassSkill("Jump");
  EXPECT_NE(Description(fighter).find("Class Skills: The Fighter's class skills (and the key ability for each skill) "
                                      "are Climb(Strength), Craft (Alchemy)(None), Jump(None). \\par\n"),
            std::string::npos)
      << Description(fighter);
}

TEST_F(ClassDescriptionTest, LevelChartRows) {
  // A feature of level 0 lists at level 1. Two features of the same level share one cell joined by
  // a comma, and levels without one show "--".
  fighter.AddFeature("Bonus Feat", 0, 1);  // level 0 shows at level 1
  fighter.AddFeature("Shield Mastery", 0, 1);
  fighter.Features.Items.back().Level = 2;
  fighter.AddFeature("Armor Training", 0, 1);
  fighter.Features.Items.back().Level = 2;
  std::string text = Description(fighter);
  EXPECT_NE(text.find("Table: The Fighter"), std::string::npos);
  EXPECT_NE(text.find("\\intbl\\fs16\\f1 Lev\\cell BAB\\cell Fort\\cell Refl\\cell Will\\cell Special \\cell\\row"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\\cellx500\\clbrdrt\\brdrw15\\brdrs \\cellx1000"), std::string::npos);
  EXPECT_NE(text.find("\\cellx7000"), std::string::npos);  // 5 x 500 + 4500
  EXPECT_NE(text.find("\\intbl  1\\cell +1\\cell +2\\cell +0\\cell +0\\cell Bonus Feat \\cell\\row\n"),
            std::string::npos);
  EXPECT_NE(text.find("\\intbl  2\\cell +2\\cell +3\\cell +0\\cell +0\\cell Shield Mastery, Armor Training \\cell\\row\n"),
            std::string::npos);
  EXPECT_NE(text.find("\\intbl  20\\cell +20\\cell +12\\cell +6\\cell +6\\cell -- \\cell\\row\n"), std::string::npos);
  // With MaxLevel 0 and no spells the only chart has 20 rows.
  EXPECT_EQ(Count(text, "\\intbl "), 20);

  // Unset progression entries show as a plus sign and -1.
  class_data unset("Commoner", "Com");
  // An unset entry is printed with the same plus sign as a set one.
  EXPECT_NE(Description(unset).find("\\intbl  1\\cell +-1\\cell +-1\\cell +-1\\cell +-1\\cell -- \\cell\\row\n"),
            std::string::npos);
}

TEST_F(ClassDescriptionTest, BothChartsFollowTheMaximumLevel) {
  fighter.Spells.AddSpell("Magic Weapon", 1);
  fighter.SetSpellsPerDay(0, 0, 3);
  fighter.SetSpellsPerDay(1, 19, 4);
  struct Case {
    int maxLevel;
    int rows;  // per chart
  };
  // MaxLevel 0 or below gives 20 rows, and values above 20 are used as given, up to 70 rows even
  // for a huge value. Spells add a second chart with the same row count.
  for (Case c : {Case{10, 10}, Case{0, 20}, Case{-3, 20}, Case{1, 1}, Case{25, 25}, Case{1 << 30, 70}}) {
    fighter.MaxLevel = c.maxLevel;
    const std::string text = Description(fighter);
    EXPECT_EQ(Count(text, "\\intbl "), 2 * c.rows) << c.maxLevel;
    EXPECT_NE(text.find("Spells Per Day"), std::string::npos);
  }
  fighter.MaxLevel = 25;
  const std::string text = Description(fighter);
  EXPECT_NE(text.find("Level\\cell Lv0\\cell Lv1\\cell Lv2\\cell Lv3\\cell Lv4\\cell Lv5\\cell Lv6\\cell Lv7\\cell "
                      "Lv8\\cell Lv9 \\cell\\row"),
            std::string::npos);
  EXPECT_NE(text.find("\\cellx750\\clbrdrt\\brdrw15\\brdrs \\cellx1250"), std::string::npos);
  // Unset spell entries show "--": level 1 has 3 spells of level 0 only.
  EXPECT_NE(text.find("\\intbl  1\\cell 3\\cell --\\cell --"), std::string::npos);
  // Levels above 20 read the level-20 entries.
  EXPECT_NE(text.find("\\intbl  25\\cell --\\cell 4\\cell --"), std::string::npos) << text;
  EXPECT_NE(text.find("\\intbl  25\\cell +20\\cell +12\\cell +6\\cell +6"), std::string::npos);
}

TEST_F(ClassDescriptionTest, NotesAndExport) {
  fighter.Notes.AddText("Fighters", "Trained in arms.", "None", true);
  EXPECT_NE(Description(fighter).find("Trained in arms."), std::string::npos);

  // The export writes the same RTF to a file and reports success.
  auto path = TempPath("fighter.rtf");
  ASSERT_TRUE(fighter.ExportRtfDescription(path));
  const std::string rtf = ReadBytes(path);
  EXPECT_EQ(RtfProblem(rtf), "");
  EXPECT_NE(rtf.find("Table: The Fighter"), std::string::npos);
  // A path into a missing folder makes the export report false.
  EXPECT_FALSE(fighter.ExportRtfDescription(TempPath("missing/fighter.rtf")));
}
