// The spells shipped in default.vmc: the "Spell Chart" rows, the class spell
// lists built from their level cells, the cleric domains, and casters made on
// the shipped rules finding spells at every level they cast.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "character/character.h"
#include "generators/charts.h"
#include "rules/config_data.h"
#include "rules/spell_chart_lookup.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"
#include "tests/support/vellumar_test.h"

namespace {


class ShippedSpellsTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    ASSERT_TRUE(gConfigData->ReadTextConfig(ShippedPath().string(), true));
    chart = lookup.FindSpellChart("Spell Chart");
    ASSERT_NE(chart, nullptr);
  }

  static std::filesystem::path ShippedPath() { return std::filesystem::path(VELLUMAR_SOURCE_DATA) / "default.vmc"; }

  static class_data& ClassNamed(const char* name) {
    const int index = gConfigData->FindClass(name, false);
    EXPECT_GE(index, 0) << name;
    return gConfigData->Classes[static_cast<std::size_t>(index)];
  }

  // A human of five levels in the class, every ability 10 but the spell ability.
  static character FifthLevel(const char* className, int ability, int score) {
    character c("Caster");
    c.Race = *gConfigData->RaceByName("Human");
    c.ApplyRaceAdjustments();
    for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, i == ability ? score : 10);
    const int index = gConfigData->FindClass(className, false);
    c.CurrentClass = index;
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(c.AddLevel(index));
    c.RebuildFeatures();
    return c;
  }

  // The items of a level cell: class part and level text, split at ",".
  static std::vector<std::pair<std::string, std::string>> LevelItems(const std::string& cell) {
    std::vector<std::pair<std::string, std::string>> items;
    std::stringstream in(cell);
    std::string item;
    while (std::getline(in, item, ',')) {
      const std::string_view trimmed = TrimBlanks(item);
      const auto blank = trimmed.find_last_of(' ');
      if (blank == std::string_view::npos) {
        items.emplace_back(std::string(), std::string(trimmed));
      } else {
        items.emplace_back(std::string(trimmed.substr(0, blank)), std::string(trimmed.substr(blank + 1)));
      }
    }
    return items;
  }

  SpellChartLookup lookup;
  const RGChart* chart = nullptr;
};

// Wizard 5 (Int 16) and cleric 5 (Wis 16): per day 4/3+1/2+1/1+1 and 5/3+1/2+1/1+1,
// nothing of 4th level, and for every level cast a spell they may learn or cast.
TEST_F(ShippedSpellsTest, FifthLevelCastersFindSpellsAtEveryLevelTheyCast) {
  struct Case {
    const char* className;
    int ability;
    std::vector<int> perDay;  // spell levels 0 to 3, bonus spells included
  };
  for (const Case& k : {Case{"Wizard", kIntelligence, {4, 4, 3, 2}}, Case{"Cleric", kWisdom, {5, 4, 3, 2}}}) {
    SCOPED_TRACE(k.className);
    character c = FifthLevel(k.className, k.ability, 16);
    const int index = gConfigData->FindClass(k.className, false);
    const class_data& data = ClassNamed(k.className);
    EXPECT_EQ(c.GetSpellsPerDay(4, index, -1, true), -1);
    for (int level = 0; level < 4; ++level) {
      EXPECT_EQ(c.GetSpellsPerDay(level, index, -1, true), k.perDay[static_cast<std::size_t>(level)]) << level;
      int usable = 0;
      for (const ClassSpellInfo& entry : data.Spells) {
        if (entry.Level != level || !c.CanCastSpell(&entry, index) || !c.CanLearnSpell(&entry, index)) continue;
        // A wizard casts what it has learned; a cleric casts its whole list.
        if (data.SpellKind != 2) c.AddSpell(entry.SpellName, entry.Level, index);
        if (c.CanLearnSpellNamed(entry.SpellName, index, -1)) ++usable;
      }
      EXPECT_GE(usable, 3) << "spell level " << level;
    }
    for (const ClassSpellInfo& entry : data.Spells) {
      if (entry.Level >= 4) {
        EXPECT_FALSE(c.CanCastSpell(&entry, index)) << entry.SpellName;
      }
    }
  }
}

// Rangers and paladins cast from their fourth level, at half their class level;
// spells a day still follow the class level. Other casters cast at their level,
// a bard from its first, where it casts only cantrips.
TEST_F(ShippedSpellsTest, RangersAndPaladinsCastAtHalfTheirLevel) {
  struct Case {
    const char* className;
    int levels;
    int tableLevel, casterLevel;
  };
  const Case cases[] = {{"Ranger", 3, 0, 0},  {"Ranger", 4, 4, 2},   {"Ranger", 6, 6, 3},
                        {"Paladin", 11, 11, 5}, {"Ranger", 20, 20, 10}, {"Wizard", 5, 5, 5},
                        {"Bard", 1, 1, 1}};
  for (const Case& k : cases) {
    character c("Caster");
    c.Race = *gConfigData->RaceByName("Human");
    for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, i == kWisdom || i == kIntelligence ? 14 : 10);
    const int index = gConfigData->FindClass(k.className, false);
    c.CurrentClass = index;
    for (int i = 0; i < k.levels; ++i) ASSERT_TRUE(c.AddLevel(index));
    EXPECT_EQ(c.GetCasterLevel(index, false), k.tableLevel) << k.className << " " << k.levels;
    EXPECT_EQ(c.GetCasterLevel(index, true), k.casterLevel) << k.className << " " << k.levels;
  }
  // Ranger 6, Wis 14: one 1st-level spell and a bonus one, save DC 10 + 1 + 2.
  character ranger("Ranger");
  ranger.Race = *gConfigData->RaceByName("Human");
  for (int i = 0; i < 6; ++i) ranger.SetAbilityScore(i, i == kWisdom ? 14 : 10);
  const int index = gConfigData->FindClass("Ranger", false);
  ranger.CurrentClass = index;
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(ranger.AddLevel(index));
  EXPECT_EQ(ranger.GetSpellsPerDay(1, index, -1, true), 2);
  const std::string line = ranger.EvaluateKeyword("DailySpells").value_or("");
  EXPECT_EQ(line.rfind("Ranger (Lv 3): -- , 2 (DC 13) --", 0), 0u) << line;
}

// Every chart row is whole, every level cell names known classes or domains and
// reads back through the lookup, and the class lists agree with the chart.
TEST_F(ShippedSpellsTest, ChartLevelCellsAndClassListsAgree) {
  std::set<std::string> domains;
  for (const RGDomain& d : gConfigData->Domains) domains.insert(d.Name);
  std::set<std::pair<std::string, int>> domainLevels;  // (domain, level) pairs the chart holds

  for (const RGStrings& row : chart->Rows) {
    ASSERT_EQ(row.Items.size(), chart->Columns.size()) << row.Items.front();
    const std::string& name = row.Items[0];
    for (const std::string& cell : row.Items) EXPECT_FALSE(cell.empty() || cell == "--") << name;
    for (const auto& [part, levelText] : LevelItems(row.Items[2])) {
      ASSERT_EQ(levelText.size(), 1u) << name << ": " << row.Items[2];
      ASSERT_TRUE(levelText[0] >= '0' && levelText[0] <= '9') << name;
      const int level = levelText[0] - '0';
      std::stringstream sides(part);
      std::string side;
      while (std::getline(sides, side, '/')) {
        // Domains read "<name> domain", which no class name or abbreviation matches.
        constexpr std::string_view kDomain = " domain";
        const bool isDomain = side.size() > kDomain.size() && side.ends_with(kDomain);
        const int classIndex = gConfigData->FindClass(side, true);
        EXPECT_NE(isDomain, classIndex >= 0) << name << ": " << side;
        EXPECT_EQ(lookup.GetSpellLevel(side, name), level) << name << ": " << side;
        if (isDomain) {
          const std::string domain = side.substr(0, side.size() - kDomain.size());
          EXPECT_TRUE(domains.count(domain)) << name << ": " << side;
          domainLevels.insert({domain, level});
        } else if (classIndex >= 0) {
          const class_data* owner = gConfigData->ClassAt(classIndex);
          const int at = owner->Spells.Find(name);
          ASSERT_GE(at, 0) << name << " missing from the " << side << " list";
          EXPECT_EQ(owner->Spells.Items[static_cast<std::size_t>(at)].Level, level) << name;
        }
      }
    }
  }
  // Every domain grants a spell of each level from 1st to 9th.
  for (const std::string& d : domains)
    for (int level = 1; level <= 9; ++level) EXPECT_TRUE(domainLevels.count({d, level})) << d << " " << level;

  // Every spell of a class list has a row giving it that level for the class.
  for (const class_data& c : gConfigData->Classes)
    for (const ClassSpellInfo& entry : c.Spells) {
      ASSERT_GE(chart->FindRow(entry.SpellName), 0) << entry.SpellName;
      EXPECT_EQ(lookup.GetSpellLevel(c.Abbreviation, entry.SpellName), entry.Level) << c.Name << " " << entry.SpellName;
    }
  // Reconciling the lists with the chart changes nothing: no domain item lands in
  // a class list and no level moves.
  std::vector<SpellList> before;
  for (const class_data& c : gConfigData->Classes) before.push_back(c.Spells);
  lookup.ReconcileSpellLevels(false);
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(gConfigData->Classes[i].Spells, before[i]) << gConfigData->Classes[i].Name;
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
}

TEST_F(ShippedSpellsTest, SampleSpellsFollowTheRules) {
  struct LevelCase {
    const char* spell;
    const char* classText;
    int level;
  };
  for (const LevelCase& k : {LevelCase{"Fireball", "Sor", 3}, LevelCase{"Fireball", "Wiz", 3},
                             LevelCase{"Fireball", "Clr", -1}, LevelCase{"Cure Light Wounds", "Clr", 1},
                             LevelCase{"Cure Light Wounds", "Drd", 1}, LevelCase{"Cure Light Wounds", "Rgr", 2},
                             LevelCase{"Cure Light Wounds", "Wiz", -1}, LevelCase{"Magic Missile", "Wiz", 1}})
    EXPECT_EQ(lookup.GetSpellLevel(k.classText, k.spell), k.level) << k.spell << " " << k.classText;
  EXPECT_TRUE(lookup.IsSpellInGroup("Fireball", "Evocation"));
  EXPECT_TRUE(lookup.IsSpellInGroup("Cure Light Wounds", "Conjuration"));
  EXPECT_FALSE(lookup.IsSpellInGroup("Fireball", "Necromancy"));
  EXPECT_EQ(*chart->Lookup("Magic Missile", "Saving Throw"), "None");
  EXPECT_EQ(*chart->Lookup("Magic Missile", "Spell Resistance"), "Yes");
}

// Cells of the chart against the rules' spell entries, for spells whose cells
// are easy to get wrong, and the two spells only the sorcerer and wizard cast.
TEST_F(ShippedSpellsTest, SpellCellsFollowTheRulesEntries) {
  struct Cell {
    const char* spell;
    const char* column;
    const char* text;
  } const cells[] = {
      {"Blight", "Range", "Touch"},
      {"Passwall", "Duration", "1 hour/level (D)"},
      {"Scrying, Greater", "Casting Time", "1 standard action"},
      {"Silence", "Casting Time", "1 standard action"},
      {"Sleet Storm", "Casting Time", "1 standard action"},
      {"Geas, Lesser", "Casting Time", "1 round"},
      {"Statue", "Casting Time", "1 round"},
      {"Feather Fall", "Casting Time", "1 free action"},
      {"Goodberry", "Spell Resistance", "Yes"},
      {"Spider Climb", "Saving Throw", "Will negates (harmless)"},
      {"Energy Drain", "Saving Throw", "Fortitude partial; see text for enervation"},
      {"Cause Fear", "Saving Throw", "Will partial"},
      {"Magic Aura", "Saving Throw", "None; see text"},
      {"Mislead", "Target/Effect", "You/one illusory double"},
      {"Cone of Cold", "Components", "V, S, M/DF"},
      {"Permanent Image", "Components", "V, S, F"},
      {"Deathwatch", "Group", "Necromancy [Evil]"},
      {"Planar Ally, Lesser", "Target/Effect", "One called elemental or outsider of 6 HD or less"},
      {"Mage's Private Sanctum", "Group", "Abjuration"},
      {"Mage's Private Sanctum", "Casting Time", "10 minutes"},
      {"Shadow Evocation, Greater", "Group", "Illusion (Shadow)"},
  };
  for (const Cell& c : cells) {
    const std::string* text = chart->Lookup(c.spell, c.column);
    ASSERT_NE(text, nullptr) << c.spell << " " << c.column;
    EXPECT_EQ(*text, c.text) << c.spell << " " << c.column;
  }
  for (const auto& [caster, abbreviation] : {std::pair{"Sorcerer", "Sor"}, std::pair{"Wizard", "Wiz"}}) {
    EXPECT_EQ(lookup.GetSpellLevel(abbreviation, "Mage's Private Sanctum"), 5) << caster;
    EXPECT_EQ(lookup.GetSpellLevel(abbreviation, "Shadow Evocation, Greater"), 8) << caster;
    EXPECT_GE(ClassNamed(caster).Spells.Find("Shadow Evocation, Greater"), 0) << caster;
  }
  EXPECT_EQ(lookup.GetSpellLevel("Brd", "Shadow Evocation, Greater"), -1);
}

// The chart block as shipped is exactly what the configuration writes back.
TEST_F(ShippedSpellsTest, SpellChartBlockWritesBackAsShipped) {
  std::ifstream in(ShippedPath(), std::ios::binary);
  const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto from = shipped.find("<spell charts>");
  ASSERT_NE(from, std::string::npos);
  std::ostringstream written;
  gConfigData->WriteTextConfig(written);
  EXPECT_NE(written.str().find(shipped.substr(from)), std::string::npos);
}

}  // namespace
