// Every shipped creature printed on an encounter line, as dungeons and encounter
// groups print it, against the figures the creature file carries from the SRD.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "creatures/creature_source.h"
#include "creatures/creature_template.h"
#include "creatures/encounters.h"
#include "creatures/monster_filter.h"
#include "creatures/monster_stats.h"
#include "rules/feats.h"
#include "tests/support/shipped_rules.h"
#include "tests/xmldata/shipped_creatures_fixture.h"
#include "xmldata/rule_updates.h"
#include "xmldata/xml_attr.h"

namespace {

// The hit points a hit dice text of a fraction of a die ("1/2d8+2") gives, worked
// plainly: that fraction of one die's roll, rounded down and at least 1, plus the
// bonus, at least 1 in all.
struct HitPointRange {
  int low = 0, high = 0;
  bool operator==(const HitPointRange&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const HitPointRange& r) { return out << r.low << "-" << r.high; }
};
HitPointRange FractionRange(const std::string& text) {
  int numerator = 0, denominator = 0, sides = 0, bonus = 0;
  if (std::sscanf(text.c_str(), "%d/%dd%d%d", &numerator, &denominator, &sides, &bonus) < 3 || denominator <= 0)
    return {};
  auto withRoll = [&](int roll) { return std::max(1, std::max(1, roll * numerator / denominator) + bonus); };
  return {withRoll(1), withRoll(sides)};
}

class ShippedEncounterLinesTest : public ShippedCreaturesFixture {
 protected:
  void SetUp() override {
    ShippedCreaturesFixture::SetUp();
    // The rules as a start gives them: the templates come as an update.
    gConfigData->NameShippedRuleSet();
    ASSERT_TRUE(FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml")));
  }
};

// The line's "Init" is the creature's initiative with Improved Initiative and
// any other bonus counted: the SRD's figure the file keeps with each creature.
TEST_F(ShippedEncounterLinesTest, EveryLinePrintsTheCreaturesInitiative) {
  int withTheFeat = 0;
  for (const std::string& name : AllCreatureNames()) {
    xmlNode* element = db_->FindByName(name);
    ASSERT_NE(element, nullptr) << name;
    xmlNode* initiative = ChildElementNamed(ChildElementNamed(element, "Creature-Stats"), "Initiative");
    ASSERT_NE(initiative, nullptr) << name;
    std::string figure = XmlNodeText(initiative);
    if (!figure.empty() && figure[0] != '+' && figure[0] != '-') figure = "+" + figure;

    ASSERT_TRUE(db_->SelectByName(name)) << name;
    RGCreature& creature = *db_->CurrentCreature();
    if (creature.feats.IndexOf("Improved Initiative") >= 0) {
      ++withTheFeat;
      // The record alone (a stat line written without its character) knows the feat too.
      EXPECT_EQ(creature.stats->improvedInitiative, 1) << name;
    }
    MonsterData line;
    line.name = name;
    line.challengeRating = creature.stats->challengeRating;
    line.number = 1;
    const std::string rtf = MonsterData::EncounterLineRtf(line);
    EXPECT_NE(rtf.find("; Init " + figure + ";"), std::string::npos) << name << ": " << rtf;
  }
  EXPECT_GT(withTheFeat, 150);
}

// The monster selection's "Templates" box shows the template samples the file
// holds, named after their template, and no creature that merely shares a word.
TEST_F(ShippedEncounterLinesTest, TheTemplatesBoxShowsTheTemplateSamples) {
  AllCreatureNames();
  MonsterFilter filter;
  filter.templated = true;
  const std::vector<std::string> shown = FilterMonsterNames(*db_->List(), filter);
  for (const char* sample : {"Wolf Skeleton", "Ogre Zombie", "Young Adult Red Dragon Skeleton", "Lich", "Vampire"})
    EXPECT_NE(std::find(shown.begin(), shown.end(), sample), shown.end()) << sample;
  for (const char* other : {"Vampire Spawn", "Wolf", "Ogre", "Skeleton Warrior"})
    EXPECT_EQ(std::find(shown.begin(), shown.end(), other), shown.end()) << other;
  for (const std::string& name : shown) {
    const bool sample = name == "Lich" || name == "Vampire" || name.ends_with(" Skeleton") || name.ends_with(" Zombie");
    EXPECT_TRUE(sample) << name;
  }
}

// An encounter rolls a creature of a fraction of a hit die the range its hit
// dice text gives, its Constitution's share of the bonus included: worked by
// hand, a Tiny Monstrous Scorpion (1/2 d8+2) has 3-6 (half of 1-8 is 0-4, at
// least 1, plus 2), a Grig (1/2 d6+1) 2-4, a toad (1/4 d8) 1-2, a red
// half-dragon rat (1/4 d10+1, Con 12) 2-3. Then every shipped creature of a
// fraction of a die, as it is and with each template it may take that leaves
// it one, rolling every face of its die.
TEST_F(ShippedEncounterLinesTest, AFractionOfAHitDieRollsTheRangeItsHitDiceTextGives) {
  const struct {
    const char* name;
    const char* templateName;
    const char* text;
    HitPointRange range;
  } byHand[] = {
      {"Tiny Monstrous Scorpion", "", "1/2d8+2", {3, 6}},
      {"Grig", "", "1/2d6+1", {2, 4}},
      {"Toad", "", "1/4d8", {1, 2}},
      {"Rat", "Red Half-Dragon", "1/4d10+1", {2, 3}},
  };
  std::vector<std::string> templates;
  for (const FeatData& feat : gConfigData->Feats)
    if (FindTemplateFeat(feat.Name) && feat.Name.find(':') == std::string::npos) templates.push_back(feat.Name);

  // The creature, with the template when one is named, as an encounter line
  // meets it: its hit dice text, and its hit points on every face of its die.
  struct Rolled {
    std::string text;
    std::vector<int> hitPoints;
  };
  auto roll = [&](const std::string& name, const std::string& templateName) {
    Rolled rolled;
    RGCreature& creature = Select(name);
    if (!templateName.empty() && !ApplyCreatureTemplate(creature, templateName)) return rolled;
    creature.HitDiceText(rolled.text);
    ICreatureSource* source = LoadedCreatureSource();
    const RGMonsterStats* record = source && source->SelectByName(name) ? source->CurrentRecord() : nullptr;
    if (!record || record->hitDieSize != creature.stats->hitDieSize) return rolled;
    std::vector<int> faces;
    for (int face = 1; face <= record->hitDieSize; ++face) faces.push_back(face);
    ScriptDice(record->hitDieSize, faces);
    MonsterData line;
    line.name = name;
    line.number = record->hitDieSize;
    line.RollHitPoints(*source);
    rolled.hitPoints = line.hitPoints;
    return rolled;
  };
  auto expectRange = [](const Rolled& rolled, HitPointRange range, const std::string& what) {
    ASSERT_FALSE(rolled.hitPoints.empty()) << what;
    const auto [low, high] = std::minmax_element(rolled.hitPoints.begin(), rolled.hitPoints.end());
    EXPECT_EQ((HitPointRange{*low, *high}), range) << what << " " << rolled.text;
  };

  for (const auto& k : byHand) {
    const std::string what = std::string(k.templateName) + " " + k.name;
    ASSERT_EQ(FractionRange(k.text), k.range) << k.text;
    const Rolled rolled = roll(k.name, k.templateName);
    EXPECT_EQ(rolled.text, k.text) << what;
    expectRange(rolled, k.range, what);
  }
  int creatures = 0, templated = 0;
  for (const std::string& name : AllCreatureNames()) {
    const RGMonsterStats own = *Select(name).stats;
    if (own.hitDiceCode < 1 || own.hitDiceCode > 2) continue;
    ++creatures;
    // The file's text, which the record shows as it is.
    xmlNode* dice = ChildElementNamed(ChildElementNamed(db_->FindByName(name), "Creature-Stats"), "Hit-Dice");
    std::string text;
    ASSERT_TRUE(dice && XmlGetAttr(dice, text, "String")) << name;
    const Rolled rolled = roll(name, "");
    EXPECT_EQ(rolled.text, text) << name;
    expectRange(rolled, FractionRange(text), name);
    for (const std::string& t : templates) {
      if (!FindTemplateFeat(t)->CanBeTakenBy(*Select(name).characterPtr)) continue;
      const Rolled made = roll(name, t);
      // A zombie's doubled hit dice make a half die a whole one.
      if (made.text.find('/') == std::string::npos) continue;
      ++templated;
      expectRange(made, FractionRange(made.text), t + " " + name);
    }
  }
  EXPECT_GE(creatures, 14);
  EXPECT_GE(templated, 150);
}

}  // namespace
