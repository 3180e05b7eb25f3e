// Spellcasting against the shipped d20 3.5 rules: spells per day from the class
// tables with bonus spells from the spell stat, save DCs, domain slots, caster
// levels, turning, school restrictions, learning and casting, and the spell
// lines and sheets. The shipped spell lists and chart are set aside so that
// each test sees only a few Wizard and Cleric spells described in a small
// "Spell Chart".
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "character/character.h"
#include "character/spell_learning.h"
#include "generators/charts.h"
#include "rules/config_data.h"
#include "rules/spell_chart_lookup.h"
#include "rules/vocabulary.h"
#include "tests/character/standard_affect.h"
#include "tests/support/vellumar_test.h"

namespace {


class SpellcastingTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    const auto path = std::filesystem::path(VELLUMAR_SOURCE_DATA) / "default.vmc";
    ASSERT_TRUE(gConfigData->ReadTextConfig(path.string(), true));
    wizard = gConfigData->FindClass("Wizard", false);
    cleric = gConfigData->FindClass("Cleric", false);
    paladin = gConfigData->FindClass("Paladin", false);
    fighter = gConfigData->FindClass("Fighter", false);
    ASSERT_TRUE(wizard >= 0 && cleric >= 0 && paladin >= 0 && fighter >= 0);
    ASSERT_LT(cleric, wizard);  // the walks visit the Cleric first
    for (class_data& c : gConfigData->Classes) c.Spells.Items.clear();
    gConfigData->SpellCharts.Items.clear();

    SpellList& wizardSpells = gConfigData->Classes[static_cast<std::size_t>(wizard)].Spells;
    for (const auto& [name, level] : std::vector<std::pair<const char*, int>>{
             {"Detect Magic", 0}, {"Magic Missile", 1}, {"Sleep", 1}, {"Invisibility", 2}, {"Fireball", 3}})
      wizardSpells.AddSpell(name, level);
    SpellList& clericSpells = gConfigData->Classes[static_cast<std::size_t>(cleric)].Spells;
    for (const auto& [name, level] :
         std::vector<std::pair<const char*, int>>{{"Light", 0}, {"Bless", 1}, {"Cure Light Wounds", 1}, {"Aid", 2}})
      clericSpells.AddSpell(name, level);

    RGChart chart;
    chart.Name = "Spell Chart";
    for (const char* column : {"Spell", "Group", "Level", "Range", "Duration", "Brief desc."})
      chart.AddColumn(column, "--", 0, 0);
    const std::vector<std::vector<std::string>> rows = {
        {"Magic Missile", "Evocation [Force]", "Sor/Wiz 1", "Medium", "Instantaneous", "Unerring bolts of force."},
        {"Sleep", "Enchantment", "Sor/Wiz 1", "Medium", "1 min./level", "Puts weak creatures to sleep."},
        {"Fireball", "Evocation [Fire]", "Sor/Wiz 3", "Long", "Instantaneous", "A burst of flame."},
        {"Invisibility", "Illusion", "Sor/Wiz 2", "Touch", "1 min./level", "The subject vanishes from sight."},
    };
    for (const auto& cells : rows) {
      RGStrings row;
      row.Items = cells;
      chart.AddRow(row);
    }
    gConfigData->SpellCharts.Items.push_back(chart);
    for (const char* group : {"Evocation", "Illusion", "Enchantment"}) {
      RGSpellGroup g;
      g.Name = group;
      gConfigData->SpellGroups.Add(g);
    }
  }

  // A human with every ability 10 except the one given, and the levels taken in order.
  static character Caster(const std::vector<std::pair<int, int>>& levels, int ability = -1, int score = 10) {
    character c("Caster");
    c.Race = *gConfigData->RaceByName("Human");
    c.ApplyRaceAdjustments();
    for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, i == ability ? score : 10);
    for (const auto& [classIndex, count] : levels) {
      c.CurrentClass = classIndex;
      for (int i = 0; i < count; ++i) EXPECT_TRUE(c.AddLevel(classIndex));
    }
    c.RebuildFeatures();
    return c;
  }


  static ItemCarried ItemWith(const RGAffect& affect) {
    ItemCarried item;
    item.Affects.Add(affect);
    item.EquipState = kEquipWornClothing;
    return item;
  }

  static const ClassSpellInfo* Entry(int classIndex, const std::string& name) {
    const SpellList& list = gConfigData->Classes[static_cast<std::size_t>(classIndex)].Spells;
    const int at = list.Find(name);
    return at < 0 ? nullptr : &list.Items[static_cast<std::size_t>(at)];
  }

  static std::vector<int> PerDay(character& c, int classIndex, bool withBonus) {
    std::vector<int> out;
    for (int level = 0; level < 10; ++level) out.push_back(c.GetSpellsPerDay(level, classIndex, -1, withBonus));
    return out;
  }

  int wizard = -1, cleric = -1, paladin = -1, fighter = -1;
};

TEST_F(SpellcastingTest, FifthLevelWizardWithIntelligence16) {
  character c = Caster({{wizard, 5}}, kIntelligence, 16);
  EXPECT_EQ(c.GetCasterLevel(wizard, false), 5);
  // Wizard 5: 4/3/2/1 from the class; Int 16 (+3) adds one spell of each of levels 1 to 3.
  EXPECT_EQ(PerDay(c, wizard, false), (std::vector<int>{4, 3, 2, 1, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(PerDay(c, wizard, true), (std::vector<int>{4, 4, 3, 2, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(PerDay(c, -1, true), PerDay(c, wizard, true));
  for (int level = 0; level <= 3; ++level) EXPECT_EQ(c.GetSpellSaveDC(level, wizard), 10 + level + 3) << level;
  EXPECT_TRUE(c.CanCastSpells(wizard));
  EXPECT_TRUE(c.CanCastSpells(-1));
  EXPECT_FALSE(c.CanCastSpells(cleric));
  EXPECT_EQ(c.GetHighestSpellLevel(2), 3);  // arcane
  EXPECT_EQ(c.GetHighestSpellLevel(1), -1);  // divine
  // A wizard has spells only by knowing them.
  EXPECT_FALSE(c.HasSpells());
  c.AddSpell("Sleep", 1, -1);
  EXPECT_TRUE(c.HasSpells());
  EXPECT_EQ(c.Spells[0].ClassIndex, wizard);
}

TEST_F(SpellcastingTest, FourthLevelClericWithWisdom13HasADomainSlotAtEachLevelItCasts) {
  character c = Caster({{cleric, 4}}, kWisdom, 13);
  ASSERT_TRUE(c.CanPickDomains());
  // Cleric 4: 5/3/2 from the class; Wis 13 (+1) adds one first-level spell and no second.
  EXPECT_EQ(PerDay(c, cleric, true), (std::vector<int>{5, 4, 2, -1, -1, -1, -1, -1, -1, -1}));
  std::vector<int> domain;
  for (int level = 0; level < 10; ++level) domain.push_back(c.GetDomainSpellSlots(level, cleric));
  EXPECT_EQ(domain, (std::vector<int>{0, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(c.GetSpellSaveDC(2, cleric), 13);
  EXPECT_TRUE(c.HasSpells());  // a divine caster draws on its list without knowing spells

  // A wizard casts no domain spells.
  character w = Caster({{wizard, 4}}, kIntelligence, 13);
  EXPECT_EQ(w.GetDomainSpellSlots(1, wizard), 0);
}

TEST_F(SpellcastingTest, BonusSpellsFollowTheAbilityTable) {
  struct Case {
    int level, score, bonus;
  };
  const Case cases[] = {
      {1, 9, -1}, {0, 18, 0},  {1, 12, 1}, {1, 13, 1}, {2, 13, 0}, {1, 19, 1}, {1, 20, 2}, {2, 14, 1},
      {3, 14, 0}, {3, 16, 1},  {3, 22, 1}, {5, 20, 1}, {1, 28, 3}, {2, 28, 2}, {6, 28, 1}, {9, 27, 0},
      {9, 28, 1}, {4, 17, 0},  {4, 18, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(character::GetBonusSpells(c.level, c.score), c.bonus) << c.level << " " << c.score;
}

TEST_F(SpellcastingTest, TooLowASpellStatLeavesNoSpellsOfTheLevel) {
  // Int 11 casts spells up to level 1: levels 2 and 3 fall to 0, missing levels stay -1.
  character c = Caster({{wizard, 5}}, kIntelligence, 11);
  EXPECT_EQ(PerDay(c, wizard, true), (std::vector<int>{4, 3, 0, 0, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(c.GetSpellsPerDay(1, fighter, -1, true), -1);
  EXPECT_EQ(c.GetSpellsPerDay(1, 999, 5, true), -1);
  EXPECT_EQ(c.GetSpellsPerDay(-1, wizard, 5, true), -1);
  EXPECT_EQ(c.GetSpellsPerDay(10, wizard, 5, false), -1);
  // A caster level above 20 reads the twentieth level.
  EXPECT_EQ(c.GetSpellsPerDay(9, wizard, 25, false), 4);
}

TEST_F(SpellcastingTest, CasterLevelStartsWithTheFirstLevelSpells) {
  // The paladin's first-level spells start at class level 4.
  character c("Paladin");
  std::vector<int> casterLevels;
  std::vector<bool> casts;
  c.CurrentClass = paladin;
  for (int level = 1; level <= 4; ++level) {
    ASSERT_TRUE(c.AddLevel(paladin));
    casterLevels.push_back(c.GetCasterLevel(-1, false));
    casts.push_back(c.CanCastSpells(-1));
  }
  EXPECT_EQ(casterLevels, (std::vector<int>{0, 0, 0, 4}));
  EXPECT_EQ(casts, (std::vector<bool>{false, false, false, true}));

  // "Caster Level Mod" counts without any level in the class.
  character none("None");
  EXPECT_EQ(none.GetCasterLevel(-1, false), 0);
  none.ItemsCarried.Items.push_back(ItemWith(StandardAffect("Paladin", kAffectCasterLevelMod, 2)));
  EXPECT_EQ(none.GetCasterLevel(paladin, false), 2);
}

TEST_F(SpellcastingTest, TurningCountsFromTheLevelTheFeatureComes) {
  // The cleric turns from level 1, the paladin from level 4.
  EXPECT_EQ(Caster({{cleric, 5}}).GetTurnUndeadLevel(), 5);
  EXPECT_EQ(Caster({{paladin, 6}}).GetTurnUndeadLevel(), 3);
  EXPECT_EQ(Caster({{paladin, 3}}).GetTurnUndeadLevel(), 0);
}

TEST_F(SpellcastingTest, BarredSchoolsUnlessAddedBack) {
  character c = Caster({{wizard, 5}}, kIntelligence, 16);
  EXPECT_TRUE(c.IsSpellSchoolAllowed("Fireball"));
  c.ItemsCarried.Items.push_back(ItemWith(StandardAffect("Evocation", kAffectSchoolBarred, 1)));
  struct Case {
    const char* spell;
    bool allowed;
  };
  const Case barred[] = {{"Fireball", false}, {"Magic Missile", false}, {"Invisibility", true}, {"Unlisted", true}};
  for (const Case& k : barred) EXPECT_EQ(c.IsSpellSchoolAllowed(k.spell), k.allowed) << k.spell;
  EXPECT_FALSE(c.CanCastSpell(Entry(wizard, "Fireball"), wizard));
  EXPECT_FALSE(c.CanLearnSpell(Entry(wizard, "Fireball"), wizard));
  EXPECT_TRUE(c.CanCastSpell(Entry(wizard, "Invisibility"), wizard));

  // Added back on another school changes nothing; on the barred one it lifts the bar.
  c.ItemsCarried.Items.push_back(ItemWith(StandardAffect("Illusion", kAffectSchoolAdded, 1)));
  EXPECT_FALSE(c.IsSpellSchoolAllowed("Fireball"));
  c.ItemsCarried.Items.push_back(ItemWith(StandardAffect("Evocation", kAffectSchoolAdded, 1)));
  EXPECT_TRUE(c.IsSpellSchoolAllowed("Fireball"));
}

// A spell level takes a casting score of at least 10 plus the level: a wizard 5,
// whose table gives spells up to 3rd level, is offered only the levels his
// Intelligence reaches, and a spell he knows is not offered again when his
// Intelligence falls below its level.
TEST_F(SpellcastingTest, OnlyLevelsTheSpellStatReachesAreOffered) {
  struct Case {
    int intelligence;
    std::vector<std::string> offered;
  };
  const std::vector<Case> cases = {
      {9, {}},
      {10, {"Detect Magic"}},
      {11, {"Detect Magic", "Magic Missile", "Sleep"}},
      {12, {"Detect Magic", "Magic Missile", "Sleep", "Invisibility"}},
      {13, {"Detect Magic", "Magic Missile", "Sleep", "Invisibility", "Fireball"}},
  };
  SpellLevelFilter all{};
  all.fill(true);
  for (const Case& k : cases) {
    character c = Caster({{wizard, 5}}, kIntelligence, k.intelligence);
    std::vector<std::string> offered;
    for (const LearnableSpell& spell : SpellsToLearn(c, all)) offered.push_back(spell.name);
    EXPECT_EQ(offered, k.offered) << "Int " << k.intelligence;
  }

  character c = Caster({{wizard, 5}}, kIntelligence, 10);
  ASSERT_TRUE(LearnSpell(c, {"Detect Magic", 0}));
  c.SetAbilityScore(kIntelligence, 9);
  EXPECT_TRUE(SpellsToLearn(c, all).empty());
  EXPECT_EQ(KnownSpellsShown(c, all), (std::vector<std::string>{"Detect Magic"}));
}

// A bard 2 casts no 1st-level spell from his table (0 a day) without a bonus
// spell, yet knows two: one he has learned is not offered again.
TEST_F(SpellcastingTest, AKnownSpellIsNeverOfferedAgain) {
  const int bard = gConfigData->FindClass("Bard", false);
  ASSERT_GE(bard, 0);
  class_data& data = gConfigData->Classes[static_cast<std::size_t>(bard)];
  data.Spells.AddSpell("Sleep", 1);
  data.Spells.AddSpell("Charm Person", 1);
  data.SetSpellsKnown(1, 1, 2);
  character c = Caster({{bard, 2}}, kCharisma, 11);
  ASSERT_EQ(c.GetSpellsPerDay(1, bard, -1, true), 0);
  SpellLevelFilter first{};
  first[1] = true;
  ASSERT_TRUE(LearnSpell(c, {"Sleep", 1}));
  std::vector<std::string> offered;
  for (const LearnableSpell& spell : SpellsToLearn(c, first)) offered.push_back(spell.name);
  EXPECT_EQ(offered, (std::vector<std::string>{"Charm Person"}));
}

TEST_F(SpellcastingTest, CastingNeedsALevelWithSpellsPerDay) {
  character c = Caster({{wizard, 1}}, kIntelligence, 16);
  struct Case {
    const char* spell;
    bool castable;
  };
  // Wizard 1 casts levels 0 and 1.
  const Case cases[] = {{"Detect Magic", true}, {"Sleep", true}, {"Invisibility", false}, {"Fireball", false}};
  for (const Case& k : cases) {
    EXPECT_EQ(c.CanCastSpell(Entry(wizard, k.spell), wizard), k.castable) << k.spell;
    EXPECT_EQ(c.IsOnClassSpellList(gConfigData->Classes[static_cast<std::size_t>(wizard)].Spells.Find(k.spell), -1),
              k.castable)
        << k.spell;
  }
  EXPECT_FALSE(c.CanCastSpell(nullptr, wizard));
  EXPECT_FALSE(c.IsOnClassSpellList(-1, wizard));
  EXPECT_FALSE(c.IsOnClassSpellList(99, wizard));
}

TEST_F(SpellcastingTest, DivineCastersNeedNotKnowTheirSpells) {
  character c = Caster({{cleric, 1}, {wizard, 1}}, kIntelligence, 16);
  EXPECT_FALSE(c.CanLearnSpellNamed("Bless", cleric, -1)) << "Wisdom 10 casts no first-level spell";
  c.SetAbilityScore(kWisdom, 11);
  EXPECT_TRUE(c.CanLearnSpellNamed("Bless", cleric, -1));
  EXPECT_FALSE(c.CanLearnSpellNamed("Aid", cleric, -1));  // second level is out of reach
  EXPECT_FALSE(c.CanLearnSpellNamed("Sleep", wizard, -1));
  c.AddSpell("sleep", 1, wizard);
  EXPECT_TRUE(c.CanLearnSpellNamed("Sleep", wizard, -1));
  EXPECT_FALSE(c.CanLearnSpellNamed("Sleep", wizard, 0));
  EXPECT_FALSE(c.CanLearnSpellNamed("Sleep", fighter, -1));
  c.AddSpell("Fireball", 3, wizard);
  EXPECT_FALSE(c.CanLearnSpellNamed("Fireball", wizard, -1));
  EXPECT_TRUE(c.CanLearnSpellNamed("Fireball", wizard, 5));
}

TEST_F(SpellcastingTest, SpellsKnownLimitWhatCanBeLearned) {
  gConfigData->Classes[static_cast<std::size_t>(wizard)].SetSpellsKnown(1, 0, 1);
  character c = Caster({{wizard, 1}}, kIntelligence, 16);
  EXPECT_EQ(c.GetSpellsKnownLeft(wizard, 1), 1);
  EXPECT_EQ(c.GetSpellsKnownLeft(wizard, 0), -1);  // no limit given
  EXPECT_TRUE(c.CanLearnSpell(Entry(wizard, "Magic Missile"), wizard));
  c.AddSpell("Sleep", 1, wizard);
  EXPECT_EQ(c.CountKnownAtLevel(wizard, 1), 1);
  EXPECT_EQ(c.GetSpellsKnownLeft(wizard, 1), 0);
  EXPECT_FALSE(c.CanLearnSpell(Entry(wizard, "Magic Missile"), wizard));
  EXPECT_TRUE(c.CanLearnSpell(Entry(wizard, "Detect Magic"), wizard));
  EXPECT_FALSE(c.CanLearnSpell(Entry(wizard, "Invisibility"), wizard));
  c.RemoveSpell("SLEEP", wizard);
  EXPECT_EQ(c.CountSpells(-1), 0);
  EXPECT_TRUE(c.CanLearnSpell(Entry(wizard, "Magic Missile"), wizard));
}

TEST_F(SpellcastingTest, KnownSpellsThatCannotBeCastAreRemoved) {
  character c = Caster({{cleric, 1}, {wizard, 1}}, kIntelligence, 16);
  c.AddSpell("Sleep", 1, wizard);
  c.AddSpell("Fireball", 3, wizard);
  c.AddSpell("Bless", 1, cleric);
  c.AddSpell("Sleep", 1, cleric);
  EXPECT_EQ(c.CountSpells(wizard), 2);
  c.RemoveSpell("Sleep", cleric);  // only the cleric's
  EXPECT_EQ(c.Spells.Find("Sleep", wizard), 0);
  c.RemoveInvalidSpells();
  ASSERT_EQ(c.CountSpells(-1), 2);
  EXPECT_EQ(c.Spells[0].SpellName, "Sleep");
  EXPECT_EQ(c.Spells[1].SpellName, "Bless");

  // Losing its wizard level, the character loses every wizard spell.
  ASSERT_TRUE(c.RemoveLevel(wizard));
  ASSERT_EQ(c.CountSpells(-1), 1);
  EXPECT_EQ(c.Spells[0].SpellName, "Bless");
}

TEST_F(SpellcastingTest, SpellListFeatsOpenAnotherClassList) {
  character c = Caster({{cleric, 1}}, kWisdom, 14);
  EXPECT_TRUE(c.HasClass(cleric));
  EXPECT_FALSE(c.HasClass(wizard));
  EXPECT_FALSE(c.HasClass(999));
  EXPECT_EQ(c.GetSpellLevel("Sleep", -1), -1);
  EXPECT_EQ(c.GetSpellLevel("Bless", -1), 1);

  FeatPickedData pick;
  pick.FeatName = "Alertness";
  pick.DisplayName = "Alertness";
  pick.PickKind = kPickNormal;
  pick.CharLevel = 0;
  pick.Affects.Add(StandardAffect("Wizard", kAffectSpellList, 1));
  ASSERT_NE(pick.GetFeatData(), nullptr);
  c.FeatsPicked.Add(pick);
  EXPECT_TRUE(c.HasClass(wizard));
  EXPECT_EQ(c.GetSpellLevel("Sleep", -1), 1);
  EXPECT_EQ(c.GetSpellLevel("Sleep", cleric), 1);
  EXPECT_EQ(c.GetSpellLevel("Sleep", paladin), -1);  // only the current class borrows
}

TEST_F(SpellcastingTest, SpellLineListsEachLevelClassByClass) {
  SpellChartLookup lookup;
  character fighterOnly = Caster({{fighter, 2}});
  std::string text = "kept";
  lookup.FormatSpellLine(text, fighterOnly);
  EXPECT_EQ(text, "kept");

  // Cleric 1 (Wis 14, +2) and wizard 1 (Int 16, +3) who knows two spells.
  character c = Caster({{cleric, 1}, {wizard, 1}}, kIntelligence, 16);
  c.SetAbilityScore(kWisdom, 14);
  c.AddSpell("Magic Missile", 1, wizard);
  c.AddSpell("Sleep", 1, wizard);
  std::string expected =
      "Spells: \\b Clr 0 \\b0 (Sv DC 12) Light\\par "
      "\\b Wiz 0 \\b0 (Sv DC 13) \\par "
      "\\b Clr 1 \\b0 (Sv DC 13) Bless, Cure Light Wounds\\par "
      "\\b Wiz 1 \\b0 (Sv DC 14) Magic Missile, Sleep\\par ";
  // Levels 2 to 9 have no spells per day: no heading, only the paragraph end.
  for (int i = 0; i < 16; ++i) expected += "\\par ";
  lookup.FormatSpellLine(text, c);
  EXPECT_EQ(text, expected);
  std::ostringstream stream;
  lookup.WriteSpellLine(stream, c);
  EXPECT_EQ(stream.str(), expected);
}

TEST_F(SpellcastingTest, SpellGroupingsFollowTheSpellLine) {
  character c = Caster({{cleric, 1}, {wizard, 1}}, kIntelligence, 16);
  c.SetAbilityScore(kWisdom, 11);  // the least that casts first-level spells
  c.AddSpell("Sleep", 1, wizard);
  c.AddSpell("Magic Missile", 1, wizard);
  EXPECT_FALSE(c.HasSpellSorts());
  EXPECT_EQ(c.GetSpellSortCount(), 5);
  std::vector<std::string> lines;
  std::string line;
  for (int n = 0; c.GetSpellText(n, line, false); ++n) lines.push_back(line);
  // Class list order, not the order the spells were learned.
  EXPECT_EQ(lines, (std::vector<std::string>{"Clr0 Light", "Clr1 Bless", "Clr1 Cure Light Wounds",
                                             "Wiz1 Magic Missile", "Wiz1 Sleep"}));
  EXPECT_FALSE(c.GetSpellText(-1, line, false));
  ASSERT_TRUE(c.GetSpellText(4, line, true));
  EXPECT_EQ(line, "Wiz1 Sleep R: Medium D: 1 min./level (Puts weak creatures to sleep.)");
  ASSERT_TRUE(c.GetSpellText(0, line, true));
  EXPECT_EQ(line, "Clr0 Light");  // a spell the chart lacks keeps its name

  // A new level empties the groupings; the next question rebuilds them.
  ASSERT_TRUE(c.AddLevel(wizard));
  EXPECT_FALSE(c.HasSpellSorts());
  EXPECT_EQ(c.GetSpellSortCount(), 5);
}

// A cleric 3 (second-level spells) of the War and Trickery domains: each domain's
// spells of levels 1 and 2 join the spell lines after the cleric's own, marked
// with their domain; a wizard with the same picks casts none of them.
TEST_F(SpellcastingTest, DomainSpellsJoinTheSpellLinesMarked) {
  RGDomain* war = gConfigData->DomainByName("War");
  RGDomain* trickery = gConfigData->DomainByName("Trickery");
  ASSERT_TRUE(war && trickery);
  war->Spells.Items.clear();
  for (const auto& [name, level] : std::vector<std::pair<const char*, int>>{
           {"Magic Weapon", 1}, {"Spiritual Weapon", 2}, {"Magic Vestment", 3}})
    war->Spells.AddSpell(name, level);
  trickery->Spells.Items.clear();
  trickery->Spells.AddSpell("Sleep", 1);  // charted: the long form describes it

  character c = Caster({{cleric, 3}}, kWisdom, 14);
  EXPECT_TRUE(c.GetDomainSpells().empty()) << "no domain chosen";
  c.DomainPicks.AddUnique("War");
  c.DomainPicks.AddUnique("Trickery");
  std::vector<std::string> granted;
  for (const DomainSpell& spell : c.GetDomainSpells()) {
    granted.push_back(spell.name + "/" + std::to_string(spell.level) + "/" + spell.domain);
    EXPECT_EQ(spell.classIndex, cleric);
  }
  EXPECT_EQ(granted, (std::vector<std::string>{"Magic Weapon/1/War", "Spiritual Weapon/2/War", "Sleep/1/Trickery"}));

  std::vector<std::string> lines;
  std::string line;
  for (int n = 0; c.GetSpellText(n, line, false); ++n) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"Clr0 Light", "Clr1 Bless", "Clr1 Cure Light Wounds",
                                             "Clr1 Magic Weapon (War domain)", "Clr1 Sleep (Trickery domain)",
                                             "Clr2 Aid", "Clr2 Spiritual Weapon (War domain)"}));
  ASSERT_TRUE(c.GetSpellText(4, line, true));
  EXPECT_EQ(line, "Clr1 Sleep (Trickery domain) R: Medium D: 1 min./level (Puts weak creatures to sleep.)");

  SpellLevelFilter first{};
  first[1] = true;
  EXPECT_EQ(DomainSpellsShown(c, first),
            (std::vector<std::string>{"Magic Weapon (War domain)", "Sleep (Trickery domain)"}));

  character w = Caster({{wizard, 3}}, kIntelligence, 14);
  w.DomainPicks.AddUnique("War");
  EXPECT_TRUE(w.GetDomainSpells().empty());
}

TEST_F(SpellcastingTest, SpellSheetDescribesEverySpell) {
  SpellChartLookup lookup;
  character c = Caster({{wizard, 1}}, kIntelligence, 16);
  c.Name = "Mira {the Grey}";
  c.AddSpell("Sleep", 1, wizard);
  std::ostringstream sheet;
  lookup.WriteSpellSheet(sheet, c);
  std::ostringstream sleep;
  lookup.WriteSpellRtf(sleep, "Sleep");
  EXPECT_EQ(sheet.str(), "\\b Level 0 Wizard Spells: 3 spells per day - Save DC 13. \\b0\\par "
                         // Wizard 1 casts one 1st-level spell; Int 16 adds one more.
                         "\\b Level 1 Wizard Spells: 2 spells per day - Save DC 14. \\b0\\par " +
                             sleep.str());

  const auto path = TempPath("mira.rtf");
  ASSERT_TRUE(lookup.ExportSpellSheet(path, c));
  const std::string rtf = ReadBytes(path);
  EXPECT_NE(rtf.find("\\b Mira \\{the Grey\\} \\b0 \n \\par\\par \n\\b Level 0 Wizard"), std::string::npos);
  EXPECT_NE(rtf.find(sleep.str()), std::string::npos);
  // A sheet that cannot be written is not reported as written.
  EXPECT_FALSE(lookup.ExportSpellSheet(TempPath("no such folder") / "mira.rtf", c));
}

TEST_F(SpellcastingTest, CastableSpellsOfAGroup) {
  character c = Caster({{wizard, 5}}, kIntelligence, 16);
  EXPECT_EQ(c.CountCastableSpellsInGroup("Evocation"), 0);  // nothing known yet
  c.AddSpell("Fireball", 3, wizard);
  c.AddSpell("Magic Missile", 1, wizard);
  c.AddSpell("Invisibility", 2, wizard);
  EXPECT_TRUE(c.CanCastNamedSpell("Fireball"));
  EXPECT_FALSE(c.CanCastNamedSpell("Bless"));
  EXPECT_EQ(c.CountCastableSpellsInGroup("Evocation"), 2);
  EXPECT_EQ(c.CountCastableSpellsInGroup("Illusion"), 1);
}

}  // namespace
