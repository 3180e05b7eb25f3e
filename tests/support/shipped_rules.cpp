/*
 * Builds test characters, creatures and items from the rule data shipped with the sources, and
 * edits saved files and stylesheet text for tests. LoadShippedRules fills the global configuration
 * that every other helper here reads, so it must succeed first. The character builders set race,
 * abilities and class levels in a fixed order, and the creature builder scripts the random source
 * before the race is applied.
 */
#include "tests/support/shipped_rules.h"

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "character/affect_types.h"
#include "character/character.h"
#include "generators/magic_items.h"
#include "platform/random.h"
#include "generators/magic_tables.h"
#include "rules/config_data.h"
#include "xmldata/rule_updates.h"
#include "xmldata/xml_config.h"

std::filesystem::path ShippedDataPath(const char* name) { return std::filesystem::path(VELLUMAR_SOURCE_DATA) / name; }

bool LoadShippedRules() {
  // Fails without a global configuration or a readable default file; the rule updates are read
  // only after the rule set is named.
  if (!gConfigData || !gConfigData->ReadTextConfig(ShippedDataPath("default.vmc").string(), true)) return false;
  gConfigData->NameShippedRuleSet();
  return FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml")).read;
}

character ShippedHuman(const char* cls, int levels, int score) {
  character c("Tester");
  c.SetRace(*gConfigData->RaceByName("Human"));
  for (int i = 0; i < c.AbilityCount(); ++i) c.SetAbilityScore(i, score);
  const int index = gConfigData->FindClass(cls, false);
  c.CurrentClass = index;
  for (int i = 0; i < levels; ++i) c.AddLevel(index);
  return c;
}

character ShippedHumanRolled(const char* cls, const std::vector<int>& scores, const std::vector<int>& rolls) {
  character c("Tester");
  c.SetRace(*gConfigData->RaceByName("Human"));
  // Only as many scores as both the list and the ability count allow are set; the rest keep their
  // constructed values.
  for (int i = 0; i < c.AbilityCount() && i < static_cast<int>(scores.size()); ++i)
    c.SetAbilityScore(i, scores[static_cast<std::size_t>(i)]);
  const int index = gConfigData->FindClass(cls, false);
  c.CurrentClass = index;
  // One level per roll, with the class's free feats added once, right after the first level.
  for (std::size_t i = 0; i < rolls.size(); ++i) {
    c.AddLevel(index);
    if (i == 0) c.AddClassFreeFeats(index);
  }
  // Hit points are written per level only after every level exists, then the total is recomputed
  // from them and the Constitution modifier.
  for (std::size_t i = 0; i < rolls.size(); ++i) c.ClassLevels.SetHitPoints(static_cast<int>(i), rolls[i]);
  c.HitPoints = c.CalcHitPoints(c.GetAbilityModifier(kConstitution, true));
  return c;
}

character ShippedRogueSix(const std::vector<const char*>& feats, const std::vector<const char*>& skills) {
  character c = ShippedHumanRolled("Rogue", {12, 14, 12, 12, 10, 10}, {6, 4, 3, 5, 2, 6});
  c.Name = "Sly";
  // A feat that cannot be taken is reported by name, but the character is still returned.
  for (const char* feat : feats) EXPECT_TRUE(c.TakeFeat(feat, "None", {})) << feat;
  // Each named skill is stepped toward 9 ranks in the current class.
  for (const char* skill : skills) c.StepSkillRanksToward(gConfigData->FindSkill(skill), 9.0f, c.CurrentClass);
  c.CalcLanguagePoints(true);
  EXPECT_TRUE(c.LearnLanguage("Elven"));
  return c;
}

race_data ShippedRaceWithHitDice(const char* name, int count, int sides) {
  race_data race = *gConfigData->RaceByName("Human");
  race.Name = name;
  // Two affects: the count as "Creature Level" and the sides as "Creature HD"; a count of 2 with 8
  // sides gives 2d8.
  for (const auto& [type, value] : {std::pair{kAffectNumMonsterHitDice, count}, {kAffectSizeMonsterHitDice, sides}}) {
    RGAffect affect(type == kAffectNumMonsterHitDice ? "Creature Level" : "Creature HD");
    affect.Type = type;
    affect.Value = value;
    affect.StackAs = "Standard";
    race.Affects.Add(affect);
  }
  return race;
}

character ShippedCreature(const race_data& race, int constitution, const std::vector<int>& rolls) {
  character c(race.Name);
  for (int i = 0; i < c.AbilityCount(); ++i) c.SetAbilityScore(i, i == kConstitution ? constitution : 10);
  std::vector<int> raw;
  // Each roll is scripted one lower: rolls {8, 3} script {7, 2}. The script is in place before
  // SetRace runs.
  for (int roll : rolls) raw.push_back(roll - 1);
  platform::ScriptRandom(raw);
  c.SetRace(race);
  return c;
}

int GiveShippedMagicItem(character& c, const std::string& name, int equipState) {
  // Tables are searched in this order and the first that holds the name wins; a missing table is
  // skipped.
  for (const char* tableName : {"Rings", "Minor Wondrous Items", "Medium Wondrous Items", "Major Wondrous Items"}) {
    const RGMagicSpecials* table = gConfigData->MagicTables.FindTable(tableName);
    const int at = table ? table->IndexOfName(name) : -1;
    if (at < 0) continue;
    const RGMagicSpecial& entry = table->Entries[static_cast<std::size_t>(at)];
    RGMagicItem item(entry.name);
    item.kind = table->kind;
    item.cost = entry.cost;
    item.affects = entry.affects;
    if (!c.AddMagicItem(item, true)) return -1;
    // The new item is taken to be the last one carried; -1 means it was refused or is in none of
    // the tables.
    const int position = c.ItemsCarried.Count() - 1;
    c.ItemsCarried.SetEquipState(position, equipState);
    return position;
  }
  return -1;
}

bool DropOwnRulesMark(const std::filesystem::path& mainFile) {
  constexpr std::string_view kMark = "<vmxml:Own-Rules/>";
  std::string text;
  {
    std::ifstream in(mainFile, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::size_t at = text.find(kMark);
  // Only the first mark is removed; without one the file is left untouched.
  if (at == std::string::npos) return false;
  text.erase(at, kMark.size());
  std::ofstream(mainFile, std::ios::binary | std::ios::trunc) << text;
  return true;
}

// TakeDocument runs after the base set-up and again before the base tear-down, bracketing each
// test.
void OnShippedRulesNoDocumentTest::SetUp() {
  OnShippedRulesTest::SetUp();
  gXmlConfig.TakeDocument();
}

void OnShippedRulesNoDocumentTest::TearDown() {
  gXmlConfig.TakeDocument();
  OnShippedRulesTest::TearDown();
}

std::string EarlierShippedCharacterSheet(std::string installed) {
  const auto undo = [&](const std::string& now, const std::string& before) {
    const std::size_t at = installed.find(now);
    if (at == std::string::npos) return false;
    installed.replace(at, now.size(), before);
    return true;
  };
  // Both replacements must match, or an empty string is returned; each one replaces only its first
  // occurrence.
  if (!undo("select=\"@Total - @Base - @Stat\"", "select=\"@Misc + @Race + @Resistance\"") ||
      !undo("vmxml:Alignment/@Shown | vmxml:Alignment[not(@Shown)]", "vmxml:Alignment"))
    return {};
  // Every In-Force filter is removed, one per pass, until none is left.
  while (undo("[not(@In-Force = 'No')]", "")) {
  }
  return installed;
}
