#include "creatures/stat_block_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "character/affect_types.h"
#include "generators/magic_tables.h"
#include "rules/config_data.h"
#include "rules/object_data.h"
#include "tests/creatures/creature_fixture.h"

void PrintTo(const FigureDisagreement& d, std::ostream* out) {
  *out << "{" << d.field << ": " << d.recorded << " / " << d.recomputed << "}";
}

namespace {

// The type rows of the built-in table, by name.
constexpr int kElementalRow = 5;
constexpr int kGiantRow = 7;
constexpr int kHumanoidRow = 8;
constexpr int kAnimalRow = 1;
constexpr int kConstructRow = 3;
constexpr int kOutsiderRow = 12;
constexpr int kVerminRow = 16;

RGSkillClass BlockSkill(const char* name, int ability, bool armorCheck = false, RGStrings helpers = {}) {
  RGSkillClass skill(name, true, ability, armorCheck);
  skill.Synergies = std::move(helpers);
  return skill;
}

RGCreatureAttack BlockAttack(const char* name, int bonus, int number, int modifier, bool primary, bool ranged = false) {
  RGCreatureAttack a(name);
  a.bonus = bonus;
  a.number = number;
  a.numDice = 1;
  a.sizeDice = 8;
  a.modifier = modifier;
  a.primary = primary ? 1 : 0;
  a.ranged = ranged ? 1 : 0;
  return a;
}

class StatBlockCheckTest : public CreatureTest {
 protected:
  void SetUp() override {
    CreatureTest::SetUp();
    TConfigData& c = *gConfigData;
    c.Skills = {BlockSkill("Balance", 1, true, {"Tumble"}), BlockSkill("Climb", 0, true),
                BlockSkill("Disguise", 5, false, {"Bluff"}), BlockSkill("Bluff", 5),
                BlockSkill("Hide", 1, true),  BlockSkill("Jump", 0, true, {"Tumble"}),
                BlockSkill("Listen", 4),      BlockSkill("Spot", 4),
                BlockSkill("Swim", 0, true),  BlockSkill("Tumble", 1, true),
                BlockSkill("Knowledge", 3)};
    FeatData alertness;
    alertness.Name = "Alertness";
    for (const char* skill : {"Listen", "Spot"}) {
      RGAffect affect(skill);
      affect.Type = kAffectSkillMod;
      affect.Value = 2;
      alertness.Affects.Add(affect);
    }
    c.Feats.Add(alertness);
    FeatData focus;
    focus.Name = "Skill Focus";
    RGAffect choice("None");
    choice.Type = kAffectSkillChoice;
    choice.Value = 3;
    focus.Affects.Add(choice);
    c.Feats.Add(focus);
    c.Objects = {Weapon("Greatclub", 4, 0, 0, "Martial Weapons"),
                 Weapon("Javelin", 3, 30, 0, "Simple Ranged Weapons"),
                 Weapon("Shortbow", 3, 60, kFlagRangedOnly, "Martial Ranged Weapons"),
                 Weapon("Light Crossbow", 3, 80, kFlagRangedOnly, "Simple Ranged Weapons"),
                 Weapon("Composite Longbow", 4, 110, kFlagRangedOnly | kFlagMighty, "Martial Ranged Weapons"),
                 Weapon("Longsword", 3, 0, 0, "Martial Weapons"),
                 Weapon("Dagger", 1, 10, 0, "Simple Weapons")};
    // A magic weapon's name begins with its special abilities.
    RGMagicSpecials abilities;
    abilities.name = SpecialAbilityTableName(0);
    for (const char* name : {"Holy", "Speed"}) {
      RGMagicSpecial ability;
      ability.name = name;
      abilities.Add(ability);
    }
    c.MagicTables.AddTable(abilities);
    // Configurations carry a row named "None", the word a record uses for no earlier type.
    RGCreatureType none;
    none.name = "None";
    none.goodRef = 1;
    c.CreatureTypes.Rows.push_back(none);
  }

  // A hellcat as the rules build it: a Large outsider of 8 dice, Str 23, Dex 21,
  // Con 17, Int 10, Wis 14, Cha 10, natural armour +7, speed 40 ft.
  static RecordedStatBlock Hellcat() {
    RecordedStatBlock b;
    b.name = "Hellcat";
    b.creatureType = kOutsiderRow;
    b.hitDiceCode = 10;  // 8 dice
    b.hitDieSize = 8;
    b.hitPointBonus = 24;  // Con +3 on each of 8 dice
    b.hitDiceText = "8d8+24";
    b.size = 5;
    b.abilities = {23, 21, 17, 10, 14, 10};
    b.feats = {"Dodge", "Improved Initiative", "Track"};
    b.speed = "40 ft.";
    b.initiative = 9;  // Dex +5, Improved Initiative +4
    b.baseAttack = 8;  // full progression
    b.grapple = 18;    // 8 + 4 Large + 6 Str
    b.saves = {9, 11, 8};  // all good, 4 + 2: Con +3, Dex +5, Wis +2
    // 10 - 1 size + 5 Dex + 7 natural; touch without the natural armour;
    // flat-footed without Dexterity.
    b.armorClass = {.total = 21, .touch = 14, .flatFooted = 16, .natural = 7, .dexterity = 5};
    // Claws with BAB 8 - 1 size + 6 Str and all of Str; the bite, secondary,
    // at -5 with half of Str.
    b.attacks = {BlockAttack("Claw", 13, 2, 6, true), BlockAttack("Bite", 8, 1, 3, false)};
    // 8 + 0 Int points a die, times 11: 88 points, 11 ranks at most. Ranks:
    // Listen 11 (+2 Wis), Hide 11 (+5 Dex, -4 Large), Tumble 11 (+5 Dex), which
    // gives Balance (11 + 5) and Jump (11 + 6 Str + 4 for 40 ft.) +2 each.
    b.skills = {"Listen +13", "Hide +12", "Tumble +16", "Balance +18", "Jump +23"};
    return b;
  }
};

TEST_F(StatBlockCheckTest, ABlockBuiltByTheRulesAgreesAndEachFaultIsNamed) {
  EXPECT_EQ(RecomputeStatBlock(Hellcat()), std::vector<FigureDisagreement>{});
  struct Case {
    const char* what;
    std::function<void(RecordedStatBlock&)> change;
    std::vector<FigureDisagreement> expected;
  };
  const Case cases[] = {
      {"an odd score with the same modifier", [](RecordedStatBlock& b) { b.abilities[0] = 22; }, {}},
      {"the bonus raised with its line", [](RecordedStatBlock& b) { b.hitPointBonus = 27, b.hitDiceText = "8d8+27"; },
       {{"hit point bonus", "27", "24"}}},
      {"the line apart from the bonus", [](RecordedStatBlock& b) { b.hitDiceText = "8d8+23"; },
       {{"hit dice", "8d8+23", "8d8+24"}}},
      {"a die the type does not roll", [](RecordedStatBlock& b) { b.hitDieSize = 10, b.hitDiceText = "8d10+24"; },
       {{"hit die", "10", "8"}}},
      {"Toughness taken but not counted", [](RecordedStatBlock& b) { b.feats.push_back("Toughness"); },
       {{"hit point bonus", "24", "27"}}},
      {"Strength raised alone",
       [](RecordedStatBlock& b) { b.abilities[0] = 25; },
       {{"grapple", "+18", "+19"},
        {"attack Claw", "+13", "+14"},
        {"damage Claw", "+6", "+7"},
        {"attack Bite", "+8", "+9"}}},
      {"Iron Will taken but not counted", [](RecordedStatBlock& b) { b.feats.push_back("Iron Will"); },
       {{"save Will", "+8", "+10"}}},
      {"Improved Initiative dropped", [](RecordedStatBlock& b) { b.feats.erase(b.feats.begin() + 1); },
       {{"initiative", "+9", "+5"}}},
      {"a natural armour the totals do not hold", [](RecordedStatBlock& b) { b.armorClass.natural = 6; },
       {{"armour class", "21", "20"}, {"flat-footed armour class", "16", "15"}}},
      {"a dodge bonus the totals do not hold", [](RecordedStatBlock& b) { b.armorClass.dodge = 1; },
       {{"armour class", "21", "22"}, {"touch armour class", "14", "15"}}},
      // Full plate (+8) lets Dexterity count up to +1: 10 - 1 + 1 + 7 + 8, touch 10, flat-footed 24.
      {"armour that holds Dexterity back, added with all of it",
       [](RecordedStatBlock& b) {
         b.armorClass.armor = 8, b.armorClass.maxDexterity = 1;
         b.armorClass.total = 29, b.armorClass.flatFooted = 24;
       },
       {{"armour class", "29", "25"}, {"touch armour class", "14", "10"}}},
      {"Improved Grapple taken but not counted", [](RecordedStatBlock& b) { b.feats.push_back("Improved Grapple"); },
       {{"grapple", "+18", "+22"}}},
      {"Multiattack taken but not counted", [](RecordedStatBlock& b) { b.feats.push_back("Multiattack"); },
       {{"attack Bite", "+8", "+11"}}},
      {"Weapon Focus taken but not counted", [](RecordedStatBlock& b) { b.feats.push_back("Weapon Focus (claw)"); },
       {{"attack Claw", "+13", "+14"}}},
      // Made alone, the bite is a way of attacking of its own, with 1.5 x Str.
      {"the bite made primary", [](RecordedStatBlock& b) { b.attacks[1].primary = 1; },
       {{"attack Bite", "+8", "+13"}, {"damage Bite", "+3", "+9"}}},
      {"more ranks than the dice allow", [](RecordedStatBlock& b) { b.skills[0] = "Listen +14"; },
       {{"ranks Listen", "12", "at most 11"}}},
      {"a total below its modifiers", [](RecordedStatBlock& b) { b.skills[1] = "Hide +0"; },
       {{"ranks Hide", "-1", "0 or more"}}},
      // Armour's check penalty comes off Hide, Tumble, Balance and Jump; it slows the
      // creature, but Jump goes by the speed it has without: 40 ft., +4.
      {"a speed slowed by armour",
       [](RecordedStatBlock& b) { b.speed = "30 ft. in chainmail (base 40 ft.)", b.armorCheckPenalty = 5; },
       {{"ranks Hide", "16", "at most 11"}, {"ranks Tumble", "16", "at most 11"}, {"ranks Balance", "16", "at most 11"},
        {"ranks Jump", "16", "at most 11"}}},
      {"Alertness counted in a total",
       [](RecordedStatBlock& b) { b.feats.push_back("Alertness"), b.skills[0] = "Listen +15"; },
       {}},
      // A template made it an outsider; it keeps a magical beast's d10, poor Will and
      // 2 + Int skill points a die (22).
      {"an outsider augmented from a magical beast", [](RecordedStatBlock& b) { b.augmentedType = "Magical Beast"; },
       {{"hit die", "8", "10"}, {"save Will", "+8", "+4"}, {"skill points", "55", "at most 22"}}},
      {"no earlier type", [](RecordedStatBlock& b) { b.augmentedType = "None"; }, {}},
      {"two lores at one total",
       [](RecordedStatBlock& b) { b.abilities[3] = 2, b.skills.push_back("Knowledge (any two) +31"); },
       {{"ranks Knowledge (any two)", "35", "at most 11"}, {"skill points", "125", "at most 44"}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    RecordedStatBlock b = Hellcat();
    k.change(b);
    EXPECT_EQ(RecomputeStatBlock(b), k.expected);
  }
}

// An ogre: a Large giant of 4 dice with Str 21, Dex 8, Con 15, Int 6, Wis 10,
// Toughness and Weapon Focus (greatclub), natural +5 and hide armour +3 (check -3).
TEST_F(StatBlockCheckTest, WeaponsTakeStrengthByHowTheyAreUsed) {
  RecordedStatBlock b;
  b.creatureType = kGiantRow;
  b.hitDiceCode = 6;
  b.hitPointBonus = 11;  // Con +2 on 4 dice, Toughness 3
  b.hitDiceText = "4d8+11";
  b.size = 5;
  b.abilities = {21, 8, 15, 6, 10, 7};
  b.feats = {"Toughness", "Weapon Focus (greatclub)"};
  b.speed = "30 ft.";
  b.initiative = -1;
  b.baseAttack = 3;
  b.grapple = 12;
  b.saves = {6, 0, 1};
  b.armorClass = {.total = 16, .touch = 8, .flatFooted = 16, .natural = 5, .armor = 3, .dexterity = -1};
  b.armorCheckPenalty = 3;
  // Greatclub 3 - 1 + 5 + 1 focus, 1.5 x Str in two hands; javelin 3 - 1 - 1 Dex, Str in full.
  b.attacks = {BlockAttack("Greatclub", 8, 1, 7, true), BlockAttack("Javelin", 1, 1, 5, true, true)};
  // One point a die (2 - 2 Int, at least 1) times 7: Climb 3 ranks (+5 Str, -3
  // armour), Listen 2, Spot 2.
  b.skills = {"Climb +5", "Listen +2", "Spot +2"};
  EXPECT_EQ(RecomputeStatBlock(b), std::vector<FigureDisagreement>{});

  b.skills.push_back("Hide -6");  // -1 Dex, -4 Large, -3 armour, 2 ranks: one point too many
  EXPECT_EQ(RecomputeStatBlock(b), (std::vector<FigureDisagreement>{{"skill points", "9", "at most 7"}}));

  // Shot weapons: a bow passes on a Strength penalty, a crossbow takes none.
  RecordedStatBlock weak = b;
  weak.skills.clear();
  weak.abilities[0] = 8;  // -1
  weak.grapple = 6;
  weak.attacks = {BlockAttack("Shortbow", 1, 1, -1, true, true), BlockAttack("Light Crossbow", 1, 1, 0, true, true),
                  BlockAttack("Javelin", 1, 1, -1, true, true)};
  EXPECT_EQ(RecomputeStatBlock(weak), std::vector<FigureDisagreement>{});

  // A giant throws rocks at +1: 3 - 1 - 1 Dex + 1, with all of Str.
  b.skills.pop_back();
  b.attacks = {BlockAttack("Rock", 2, 1, 5, true, true)};
  EXPECT_EQ(RecomputeStatBlock(b), std::vector<FigureDisagreement>{});

  // A composite bow is made for its wielder's Strength: the ogre's adds all of +5.
  b.attacks = {BlockAttack("Composite Longbow", 1, 1, 5, true, true)};
  EXPECT_EQ(RecomputeStatBlock(b), std::vector<FigureDisagreement>{});
  b.attacks[0].modifier = 0;
  EXPECT_EQ(RecomputeStatBlock(b), (std::vector<FigureDisagreement>{{"damage Composite Longbow", "+0", "+5"}}));

  // A magic weapon is still its weapon: a longsword in one hand, Str +5 once.
  b.attacks = {BlockAttack("Holy longsword of speed", 7, 1, 5, true)};
  EXPECT_EQ(RecomputeStatBlock(b), std::vector<FigureDisagreement>{});

  // Two weapons, 3 - 1 + 5 each. The main hand's record holds its single attack
  // (its -6 belongs to the full attack); the other hand's holds its attack beside
  // it, -10, with half of Str. Two-Weapon Fighting and a light dagger in the other
  // hand bring that to -2.
  b.attacks = {BlockAttack("Longsword", 7, 1, 5, true), BlockAttack("Off-hand longsword", -3, 1, 2, false)};
  EXPECT_EQ(RecomputeStatBlock(b), std::vector<FigureDisagreement>{});
  b.attacks[0].bonus = 1;
  EXPECT_EQ(RecomputeStatBlock(b), (std::vector<FigureDisagreement>{{"attack Longsword", "+1", "+7"}}));
  b.attacks[0].bonus = 7;
  b.feats.push_back("Two-Weapon Fighting");
  b.attacks[1].name = "Off-hand dagger";
  b.attacks[1].primary = 1;
  EXPECT_EQ(RecomputeStatBlock(b), (std::vector<FigureDisagreement>{{"attack Off-hand dagger", "-3", "+5"}}));
}

// A dwarf of one hit die is a 1st-level warrior: Str 13, Dex 11, Con 14, Int 10,
// Wis 9, Cha 6; base attack +1, Fort 2 + 2 Con, Ref 0 + 0, Will 0 - 1; 2 points a
// level, four times at 1st: 8 points, 4 ranks at most.
TEST_F(StatBlockCheckTest, AHumanoidOfOneDieIsAFirstLevelWarrior) {
  RecordedStatBlock b;
  b.creatureType = kHumanoidRow;
  b.hitDiceCode = 3;
  b.hitPointBonus = 2;
  b.hitDiceText = "1d8+2";
  b.abilities = {13, 11, 14, 10, 9, 6};
  b.speed = "20 ft.";
  b.baseAttack = 1;
  b.grapple = 2;
  b.saves = {4, 0, -1};
  b.armorClass = {.total = 10, .touch = 10, .flatFooted = 10};
  b.attacks = {BlockAttack("Longsword", 2, 1, 1, true)};
  b.skills = {"Listen +3", "Spot +3"};  // 4 ranks each, -1 Wis
  EXPECT_EQ(RecomputeStatBlock(b), std::vector<FigureDisagreement>{});
  b.skills.push_back("Craft +1");  // one rank more than the 8 points buy
  EXPECT_EQ(RecomputeStatBlock(b), (std::vector<FigureDisagreement>{{"skill points", "9", "at most 8"}}));

  // With a second die it is a humanoid of the type's own: three quarters of 2,
  // a poor Fortitude (0 + 2 Con) and the type's good Reflex (2/2 + 2).
  b.skills.pop_back();
  b.hitDiceCode = 4;
  b.hitPointBonus = 4;
  b.hitDiceText = "2d8+4";
  b.grapple = 2;
  EXPECT_EQ(RecomputeStatBlock(b),
            (std::vector<FigureDisagreement>{{"save Fortitude", "+4", "+2"}, {"save Reflex", "+0", "+3"}}));

  // A native outsider of one die is built the same way, with a warrior's 2 points,
  // not an outsider's 8; an outsider from elsewhere keeps its own die.
  b.hitDiceCode = 3;
  b.hitPointBonus = 2;
  b.hitDiceText = "1d8+2";
  b.creatureType = kOutsiderRow;
  b.subTypes = "Native";
  b.skills.push_back("Craft +1");
  EXPECT_EQ(RecomputeStatBlock(b), (std::vector<FigureDisagreement>{{"skill points", "9", "at most 8"}}));
  b.subTypes = "Extraplanar";
  EXPECT_EQ(RecomputeStatBlock(b),
            (std::vector<FigureDisagreement>{{"save Reflex", "+0", "+2"}, {"save Will", "-1", "+1"}}));
}

// A stone golem: a Large construct of 14 dice without Constitution, Str 29,
// Dex 9, Wis 11, natural +18; it gets 30 hit points for its size.
TEST_F(StatBlockCheckTest, AConstructHasItsSizeBonusAndNoSkillPoints) {
  RecordedStatBlock b;
  b.creatureType = kConstructRow;
  b.hitDiceCode = 16;
  b.hitDieSize = 10;
  b.hitPointBonus = 30;
  b.hitDiceText = "14d10+30";
  b.size = 5;
  b.abilities = {29, 9, -1, -1, 11, 1};
  b.initiative = -1;
  b.baseAttack = 10;  // three quarters of 14
  b.grapple = 23;
  b.saves = {4, 3, 4};  // no good save: 14 / 3, Dex -1
  // A Dexterity penalty stays when caught flat-footed.
  b.armorClass = {.total = 26, .touch = 8, .flatFooted = 26, .natural = 18, .dexterity = -1};
  b.attacks = {BlockAttack("Slam", 18, 2, 9, true)};  // two slams: all of Str, not half again
  EXPECT_EQ(RecomputeStatBlock(b), std::vector<FigureDisagreement>{});
  b.hitPointBonus = 0;
  b.hitDiceText = "14d10";
  EXPECT_EQ(RecomputeStatBlock(b), (std::vector<FigureDisagreement>{{"hit point bonus", "0", "30"}}));
}

TEST_F(StatBlockCheckTest, RacialSkillsTheRulesGiveAndOnesTheyCannotCheck) {
  // A Small animal of 2 dice, Int 2: one point a die, 5 points, 5 ranks at most.
  // A swim speed gives +8 Swim; Bluff's help on Disguise holds only when acting.
  RecordedStatBlock b;
  b.creatureType = kAnimalRow;
  b.hitDiceCode = 4;
  b.hitDiceText = "2d8";
  b.size = 3;
  b.abilities = {10, 15, 10, 2, 12, 6};
  b.speed = "20 ft., swim 30 ft.";
  b.initiative = 2;
  b.baseAttack = 1;
  b.grapple = -3;
  b.saves = {3, 5, 1};
  b.armorClass = {.total = 13, .touch = 13, .flatFooted = 11, .dexterity = 2};
  b.skills = {"Swim +10", "Hide +6"};  // 2 ranks and 0 ranks (+2 Dex, +4 Small)
  EXPECT_EQ(RecomputeStatBlock(b), std::vector<FigureDisagreement>{});
  b.skills = {"Bluff +3", "Disguise +3"};  // 5 ranks of Bluff, 5 of Disguise: nothing added
  EXPECT_EQ(RecomputeStatBlock(b), (std::vector<FigureDisagreement>{{"skill points", "10", "at most 5"}}));

  // Without Intelligence there are no points to spend: a vermin's skills are
  // racial, and only a total below its modifiers is a fault.
  RecordedStatBlock v = b;
  v.creatureType = kVerminRow;
  v.abilities[3] = -1;
  v.saves = {3, 2, 1};
  v.skills = {"Climb +8", "Spot +4", "Hide +2"};
  EXPECT_EQ(RecomputeStatBlock(v), (std::vector<FigureDisagreement>{{"ranks Hide", "-4", "0 or more"}}));
}

TEST_F(StatBlockCheckTest, TypeRules) {
  // Base attack by progression: three quarters, full and half, rounded down.
  const std::array<std::array<int, 3>, 5> baseAttack = {{{0, 1, 0}, {0, 4, 3}, {1, 5, 5}, {2, 1, 0}, {2, 2, 1}}};
  for (const auto& [progression, dice, expected] : baseAttack)
    EXPECT_EQ(TypeBaseAttack(progression, dice), expected) << progression << " " << dice;
  // Elementals save by their element; other types by their row alone.
  EXPECT_EQ(TypeGoodSaves(kElementalRow, "Air, Extraplanar"), 2u);
  EXPECT_EQ(TypeGoodSaves(kElementalRow, "Water"), 1u);
  EXPECT_EQ(TypeGoodSaves(kOutsiderRow, "Fire"), 7u);
  EXPECT_EQ(TypeGoodSaves(-1, ""), 0u);
  EXPECT_EQ(TypeSkillPointsPerHitDie("Outsider"), 8);
  EXPECT_EQ(TypeSkillPointsPerHitDie("undead"), 4);
  EXPECT_EQ(TypeSkillPointsPerHitDie("Fey"), 6);
  EXPECT_EQ(TypeSkillPointsPerHitDie("Vermin"), 2);
}

}  // namespace
