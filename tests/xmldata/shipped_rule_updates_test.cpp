// The shipped rule updates over the shipped rules: the bard's and the sorcerer's
// spells known, one spell of each level 1 to 9 for every domain, a male and a
// female name rule file for every race, and the core classes' professions with
// the cleric's deity exactly as the shipped rules hold them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "character/affect_types.h"
#include "character/character.h"
#include "generators/magic_tables.h"
#include "rules/config_data.h"
#include "rules/feats.h"
#include "rules/object_data.h"
#include "rules/skill.h"
#include "rules/spell_chart_lookup.h"
#include "tests/support/shipped_rules.h"
#include "tests/support/vellumar_test.h"
#include "xmldata/domains_xml.h"
#include "xmldata/feats_xml.h"
#include "xmldata/rule_updates.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"

namespace {

class ShippedRuleUpdatesTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    ASSERT_TRUE(LoadShippedRules());
  }
};

TEST_F(ShippedRuleUpdatesTest, BardAndSorcererKnowTheSpellsOfTheirTables) {
  // Spells known by spell level from 0, as the d20 rules' tables give them.
  const struct {
    const char* cls;
    int level;
    std::vector<int> known;
  } cases[] = {
      {"Sorcerer", 1, {4, 2}},
      {"Sorcerer", 4, {6, 3, 1}},
      {"Sorcerer", 11, {9, 5, 5, 4, 3, 2}},
      {"Sorcerer", 20, {9, 5, 5, 4, 4, 4, 3, 3, 3, 3}},
      {"Bard", 1, {4}},
      {"Bard", 2, {5, 2}},
      {"Bard", 7, {6, 4, 4, 2}},
      {"Bard", 20, {6, 5, 5, 5, 5, 5, 4}},
  };
  for (const auto& c : cases) {
    const class_data& cls = *gConfigData->ClassByName(c.cls, false);
    std::vector<int> known;
    for (int s = 0; s < kSpellLevels && cls.SpellsKnown(s, c.level - 1) != -1; ++s)
      known.push_back(cls.SpellsKnown(s, c.level - 1));
    EXPECT_EQ(known, c.known) << c.cls << " " << c.level;
  }
  // A limit stands wherever the class casts spells of a level, and nowhere else.
  for (const char* name : {"Bard", "Sorcerer"}) {
    const class_data& cls = *gConfigData->ClassByName(name, false);
    for (int level = 0; level < kClassLevels; ++level)
      for (int s = 0; s < kSpellLevels; ++s)
        EXPECT_EQ(cls.SpellsKnown(s, level) != -1, cls.SpellsPerDay(s, level) != -1)
            << name << " " << level + 1 << ", spell level " << s;
  }
  EXPECT_FALSE(gConfigData->ClassByName("Wizard", false)->HasSpellsKnownTable());
}

TEST_F(ShippedRuleUpdatesTest, EveryDomainGrantsOneChartedSpellOfEachLevel) {
  ASSERT_EQ(gConfigData->Domains.Count(), 22);
  const SpellChartLookup charts;
  const RGChart* chart = charts.FindSpellChart("Spell Chart");
  ASSERT_NE(chart, nullptr);
  for (const RGDomain& domain : gConfigData->Domains) {
    ASSERT_EQ(domain.Spells.Count(), 9) << domain.Name;
    for (int level = 1; level <= 9; ++level) {
      const ClassSpellInfo& spell = domain.Spells.Items[static_cast<std::size_t>(level - 1)];
      EXPECT_EQ(spell.Level, level) << domain.Name;
      EXPECT_GE(chart->FindRow(spell.SpellName), 0) << domain.Name << ": " << spell.SpellName;
    }
  }
  std::vector<std::string> war;
  for (const ClassSpellInfo& spell : gConfigData->DomainByName("War")->Spells) war.push_back(spell.SpellName);
  EXPECT_EQ(war, (std::vector<std::string>{"Magic Weapon", "Spiritual Weapon", "Magic Vestment", "Divine Power",
                                           "Flame Strike", "Blade Barrier", "Power Word Blind", "Power Word Stun",
                                           "Power Word Kill"}));
}

TEST_F(ShippedRuleUpdatesTest, EveryRaceNamesItsOwnRuleFiles) {
  ASSERT_EQ(gConfigData->RaceCount(), 7);
  for (int i = 0; i < gConfigData->RaceCount(); ++i) {
    const race_data& race = *gConfigData->RaceAt(i);
    EXPECT_EQ(race.Names.MaleNameFile, race.Name + " Male.rul");
    EXPECT_EQ(race.Names.FemaleNameFile, race.Name + " Female.rul");
    for (const std::string& file : {race.Names.MaleNameFile, race.Names.FemaleNameFile})
      EXPECT_TRUE(std::filesystem::is_regular_file(ShippedDataPath("NameRules") / file)) << file;
  }
}

const std::vector<std::string> kCoreProfessions = {
    "Barbarian (berserker)", "Bard (minstrel)", "Cleric (healer)", "Druid (wildwarden)",
    "Fighter (soldier)", "Monk (wanderer)", "Paladin (knight)", "Ranger (scout)",
    "Rogue (burglar)", "Sorcerer (wild mage)", "Wizard (scholar)",
};

// The text form of a record.
template <class Record>
std::string TextOf(const Record& record) {
  std::ostringstream text;
  record.WriteText(text);
  return text.str();
}

// Every profession and deity the updates carry is the shipped rules' own record
// of that name, so the two files cannot drift apart.
TEST_F(ShippedRuleUpdatesTest, EachProfessionAndDeityIsTheShippedRulesOwn) {
  const XmlParseResult parsed = ParseXmlFile(ShippedDataPath("RuleUpdates.xml"));
  ASSERT_TRUE(parsed.doc);
  xmlNs* ns = FindSchemaNamespace(parsed.doc.get());
  std::vector<std::string> professions, deities;
  std::vector<xmlNode*> elements;
  for (xmlNode* update = xmlDocGetRootElement(parsed.doc.get())->children; update; update = update->next)
    if (IsSchemaElement(update, "Rule-Update", ns))
      for (xmlNode* e = update->children; e; e = e->next) elements.push_back(e);
  for (xmlNode* e : elements) {
    if (IsSchemaElement(e, "Profession", ns)) {
      Profession update;
      ReadProfession(parsed.doc.get(), update, ns, e);
      professions.push_back(update.Name);
      const Profession* shipped = gConfigData->Professions.Find(update.Name);
      ASSERT_NE(shipped, nullptr) << update.Name;
      EXPECT_EQ(update.Name, shipped->Name);
      EXPECT_EQ(update.Requirements, shipped->Requirements) << update.Name;
    } else if (IsSchemaElement(e, "Deity", ns)) {
      RGDeity update;
      ReadDeity(parsed.doc.get(), update, ns, e);
      deities.push_back(update.Name);
      const RGDeity* shipped = gConfigData->Deities.Find(update.Name);
      ASSERT_NE(shipped, nullptr) << update.Name;
      EXPECT_EQ(TextOf(update), TextOf(*shipped));
    }
  }
  EXPECT_EQ(professions, kCoreProfessions);
  EXPECT_EQ(deities, std::vector<std::string>{"Veyla"});
}

// Rules converted before the core classes' professions were shipped, which had
// none of the updates, gain every one of them and Veyla, as the shipped rules
// hold them.
TEST_F(ShippedRuleUpdatesTest, RulesWithoutTheCoreProfessionsGainThemAndVeyla) {
  std::vector<Profession> shipped;
  for (const std::string& name : kCoreProfessions) {
    const auto at = std::find_if(gConfigData->Professions.Items.begin(), gConfigData->Professions.Items.end(),
                                 [&](const Profession& p) { return p.Name == name; });
    ASSERT_NE(at, gConfigData->Professions.Items.end()) << name;
    shipped.push_back(*at);
    gConfigData->Professions.Items.erase(at);
  }
  const RGDeity* veyla = gConfigData->Deities.Find("Veyla");
  ASSERT_NE(veyla, nullptr);
  const std::string veylaText = TextOf(*veyla);
  gConfigData->Deities.RemoveAt(gConfigData->Deities.IndexOf(veyla));
  const int others = gConfigData->Professions.Count();
  gConfigData->AppliedRuleUpdates.clear();

  ASSERT_TRUE(FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml")));
  EXPECT_EQ(gConfigData->Professions.Count(), others + 11);
  for (const Profession& profession : shipped) {
    const Profession* gained = gConfigData->Professions.Find(profession.Name);
    ASSERT_NE(gained, nullptr) << profession.Name;
    EXPECT_EQ(gained->Requirements, profession.Requirements) << profession.Name;
  }
  ASSERT_NE(gConfigData->Deities.Find("Veyla"), nullptr);
  EXPECT_EQ(TextOf(*gConfigData->Deities.Find("Veyla")), veylaText);
  EXPECT_FALSE(gConfigData->Changed);
}

const std::vector<std::string> kSchoolSpecialists = {"Universalist", "Abjurer",     "Conjurer",
                                                      "Diviner",      "Enchanter",   "Evoker",
                                                      "Illusionist",  "Necromancer", "Transmuter"};

std::string FeatText(const FeatData& feat) {
  std::ostringstream text;
  feat.Write(text);
  return text.str();
}

// Rules converted before the wizard's school specialization was shipped gain
// the choice at the wizard's first level and the specialists it offers, as the
// shipped rules hold them; a feat of the user's own under a specialist's name,
// and a second fill, add nothing.
TEST_F(ShippedRuleUpdatesTest, RulesWithoutTheSchoolSpecializationGainIt) {
  class_data& wizard = *gConfigData->ClassByName("Wizard", false);
  const int at = wizard.Features.FindByName("School Specialization");
  ASSERT_GE(at, 0);
  const std::string featureText = TextOf(wizard.Features.Items[static_cast<std::size_t>(at)]);
  wizard.Features.Items.erase(wizard.Features.Items.begin() + at);
  std::vector<std::string> featTexts;
  for (const std::string& name : kSchoolSpecialists) {
    const FeatData* feat = gConfigData->Feats.Find(name, true);
    ASSERT_NE(feat, nullptr) << name;
    featTexts.push_back(FeatText(*feat));
    gConfigData->Feats.Items.erase(gConfigData->Feats.Items.begin() + gConfigData->Feats.IndexOf(name, true));
  }
  FeatData own("Evoker");
  own.MinLevel = 3;
  gConfigData->Feats.Add(own);
  const int feats = gConfigData->Feats.Count();
  gConfigData->AppliedRuleUpdates.clear();

  for (int fill = 0; fill < 2; ++fill) {
    ASSERT_TRUE(FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml")));
    ASSERT_EQ(std::count_if(wizard.Features.begin(), wizard.Features.end(),
                            [](const RGClassFeature& f) { return f.Name == "School Specialization"; }),
              1);
    EXPECT_EQ(TextOf(wizard.Features.Items[static_cast<std::size_t>(wizard.Features.FindByName("School Specialization"))]),
              featureText);
    EXPECT_EQ(gConfigData->Feats.Count(), feats + 8);
    for (std::size_t i = 0; i < kSchoolSpecialists.size(); ++i) {
      const FeatData* feat = gConfigData->Feats.Find(kSchoolSpecialists[i], true);
      ASSERT_NE(feat, nullptr) << kSchoolSpecialists[i];
      if (kSchoolSpecialists[i] == "Evoker")
        EXPECT_EQ(feat->MinLevel, 3) << "the user's own";
      else
        EXPECT_EQ(FeatText(*feat), featTexts[i]);
    }
  }
  EXPECT_FALSE(gConfigData->Changed);
}

// The templates come with the rule updates alone: the text rules cannot write
// the bonus types their affects need (a natural armor raised by a template
// counts as "Natural"). Rules converted before they were shipped gain every one
// of them at their next start, and a feat of the user's own under a template's
// name stays the user's.
TEST_F(ShippedRuleUpdatesTest, RulesWithoutTheTemplatesGainThemWithTheirBonusTypes) {
  auto templates = [] {
    std::vector<std::string> names;
    for (const FeatData& feat : gConfigData->Feats)
      if (feat.ClassSpecial == kFeatTemplate) names.push_back(feat.Name);
    return names;
  };
  const std::vector<std::string> shipped = templates();
  for (const char* name : {"Celestial Creature", "Fiendish Creature", "Half-Celestial", "Half-Fiend", "Red Half-Dragon",
                           "Silver Half-Dragon", "Skeleton", "Zombie", "Lich", "Vampire", "Ghost"})
    EXPECT_NE(std::find(shipped.begin(), shipped.end(), name), shipped.end()) << name;

  TConfigData text;
  ASSERT_TRUE(text.ReadTextConfig(ShippedDataPath("default.vmc").string(), true));
  for (const FeatData& feat : text.Feats) EXPECT_NE(feat.ClassSpecial, kFeatTemplate) << feat.Name;

  for (const std::string& name : shipped)
    gConfigData->Feats.Items.erase(gConfigData->Feats.Items.begin() + gConfigData->Feats.IndexOf(name, true));
  FeatData own("Zombie");
  own.MinLevel = 3;
  gConfigData->Feats.Add(own);
  // Rules converted before the templates shipped have not had their update,
  // nor the later one that adds to them.
  std::erase(gConfigData->AppliedRuleUpdates, std::string("templates"));
  std::erase(gConfigData->AppliedRuleUpdates, std::string("skeleton-hand-claws"));
  ASSERT_TRUE(FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml")));
  std::vector<std::string> filled = templates();
  filled.insert(filled.begin(), "Zombie");
  std::vector<std::string> expected = shipped;
  std::sort(filled.begin(), filled.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(filled, expected);
  EXPECT_EQ(gConfigData->Feats.Find("Zombie", true)->MinLevel, 3) << "the user's own";
  const FeatData* skeleton = gConfigData->Feats.Find("Skeleton", true);
  ASSERT_NE(skeleton, nullptr);
  const RGAffect* large = skeleton->Affects.Find("Large", kAffectArmorBonusIncrease, "Natural");
  ASSERT_NE(large, nullptr);
  EXPECT_EQ(large->Value, 2);
}

// Rules converted before the rings and wondrous items carried their bonuses
// gain them, each as the shipped rules give it, and the insight bonus type with
// them; an item the user gave affects of their own keeps those.
TEST_F(ShippedRuleUpdatesTest, RulesWithoutTheMagicItemBonusesGainThem) {
  std::vector<std::pair<std::string, RGAffects>> shipped;
  for (RGMagicSpecials& table : gConfigData->MagicTables.Tables) {
    for (RGMagicSpecial& entry : table.Entries) {
      if (table.kind != kMagicRing && (table.kind < kMagicMinorWondrous || table.kind > kMagicMajorWondrous)) continue;
      if (entry.affects.Empty()) continue;
      shipped.emplace_back(entry.name, entry.affects);
      entry.affects.Clear();
    }
  }
  ASSERT_FALSE(shipped.empty());
  RGMagicSpecials& rings = *gConfigData->MagicTables.FindTable("Rings");
  RGAffect own("Armor Class");
  own.Type = kAffectArmorBonus;
  own.Value = 7;
  own.StackAs = "Luck";
  rings.Entries[static_cast<std::size_t>(rings.IndexOfName("Ring of Protection +1"))].affects.Add(own);
  std::erase_if(gConfigData->BonusTypes.Items, [](const RGStack& s) { return s.Name == "Insight"; });
  std::erase(gConfigData->AppliedRuleUpdates, std::string("magic-item-bonuses"));
  // The luckstone's skill bonuses and its working for its possessor came by updates of their own.
  std::erase(gConfigData->AppliedRuleUpdates, std::string("luckstone-skills"));
  std::erase(gConfigData->AppliedRuleUpdates, std::string("luckstone-possessor"));

  const RuleUpdatesOutcome outcome = FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml"));
  EXPECT_EQ(outcome.applied,
            (std::vector<std::string>{"magic-item-bonuses", "luckstone-skills", "luckstone-possessor"}));
  ASSERT_FALSE(outcome.changes.empty());
  EXPECT_EQ(outcome.changes.front(), "the bonus type \"Insight\"");
  const RGStack* insight = gConfigData->BonusTypes.Find("Insight");
  ASSERT_NE(insight, nullptr);
  EXPECT_FALSE(insight->Stacks);
  for (const auto& [name, affects] : shipped) {
    const RGMagicSpecial* entry = nullptr;
    for (const RGMagicSpecials& table : gConfigData->MagicTables.Tables)
      if (const int at = table.IndexOfName(name); at >= 0) entry = &table.Entries[static_cast<std::size_t>(at)];
    ASSERT_NE(entry, nullptr) << name;
    if (name == "Ring of Protection +1") {
      ASSERT_EQ(entry->affects.Count(), 1);
      EXPECT_EQ(entry->affects[0], own) << "the user's own";
    } else {
      EXPECT_EQ(entry->affects.Items, affects.Items) << name;
    }
  }
}

// Rules made while the default bonus types let luck bonuses add up and racial
// ones not take the d20 rules' stacking once: two luck bonuses give the better,
// two racial ones add up. No other bonus type changes (a morale the user made
// stack stays so), a bonus type the user removed does not come back, and a
// setting the user makes after the update stays.
TEST_F(ShippedRuleUpdatesTest, RulesWithTheEarlierBonusStackingTakeTheRulesOnce) {
  const struct {
    const char* what;
    bool racialRemoved;
    std::vector<std::string> changes;
  } cases[] = {
      {"both held",
       false,
       {"the bonus type \"Luck\": of its bonuses only the best counts", "the bonus type \"Racial\": its bonuses add up"}},
      {"racial removed", true, {"the bonus type \"Luck\": of its bonuses only the best counts"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_TRUE(LoadShippedRules());
    RGStacks& stacks = gConfigData->BonusTypes;
    EXPECT_FALSE(stacks.Find("Luck")->Stacks);
    EXPECT_TRUE(stacks.Find("Racial")->Stacks);
    stacks.Find("Luck")->Stacks = true;
    stacks.Find("Racial")->Stacks = false;
    stacks.Find("Morale")->Stacks = true;
    if (k.racialRemoved) std::erase_if(stacks.Items, [](const RGStack& s) { return s.Name == "Racial"; });
    std::erase(gConfigData->AppliedRuleUpdates, "bonus-type-stacking");

    const RuleUpdatesOutcome outcome = FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml"));
    EXPECT_EQ(outcome.applied, std::vector<std::string>{"bonus-type-stacking"});
    EXPECT_EQ(outcome.changes, k.changes);
    EXPECT_FALSE(stacks.Find("Luck")->Stacks);
    EXPECT_TRUE(stacks.Find("Morale")->Stacks) << "the user's own";
    if (k.racialRemoved) {
      EXPECT_EQ(stacks.Find("Racial"), nullptr);
    } else {
      EXPECT_TRUE(stacks.Find("Racial")->Stacks);
    }
    // The user lets luck add up again: the update does not come twice.
    stacks.Find("Luck")->Stacks = true;
    EXPECT_TRUE(FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml")).applied.empty());
    EXPECT_TRUE(stacks.Find("Luck")->Stacks);
  }
}

}  // namespace

// Rules converted while the specialists' lists still offered divination to give
// up take the correction once: each specialist but the diviner loses it from
// both lists, and the diviner's list, which never held it, stays as it is.
TEST_F(ShippedRuleUpdatesTest, SpecialistsThatMayGiveUpDivinationAreCorrected) {
  auto text = [](const std::string& feat, const RGStrings& list) {
    std::string joined;
    list.Join(joined, "/");
    return feat + ": " + joined;
  };
  std::vector<std::string> shippedLists, expected;
  for (const std::string& name : kSchoolSpecialists) {
    FeatData& feat = *gConfigData->Feats.Find(name, true);
    for (RGAffect& choice : feat.AffectChoices) {
      shippedLists.push_back(text(name, choice.PickList));
      if (name == "Diviner") continue;
      auto& items = choice.PickList.Items;
      items.insert(std::upper_bound(items.begin(), items.end(), std::string("Divination")), "Divination");
    }
    if (name != "Universalist" && name != "Diviner")
      expected.push_back("the feat \"" + name + "\": Divination is no longer offered (School: Barred)");
  }
  std::erase(gConfigData->AppliedRuleUpdates, "barred-schools-keep-divination");

  const RuleUpdatesOutcome outcome = FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml"));
  EXPECT_EQ(outcome.applied, std::vector<std::string>{"barred-schools-keep-divination"});
  EXPECT_EQ(outcome.changes, expected);
  std::vector<std::string> lists;
  for (const std::string& name : kSchoolSpecialists)
    for (const RGAffect& choice : gConfigData->Feats.Find(name, true)->AffectChoices)
      lists.push_back(text(name, choice.PickList));
  EXPECT_EQ(lists, shippedLists);
}

// Rules converted while Improved Grapple carried no affect take its +4 on
// grapple checks once; a grapple affect of the user's own on it stays as it is.
TEST_F(ShippedRuleUpdatesTest, ImprovedGrappleGainsItsGrappleBonusOnce) {
  const struct {
    const char* what;
    int own;  // the user's grapple affect on the feat; 0: none
    int value;
    std::vector<std::string> changes;
  } cases[] = {
      {"without", 0, 4, {"the feat \"Improved Grapple\": Grapple +4"}},
      {"the user's own", 2, 2, {}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_TRUE(LoadShippedRules());
    FeatData& feat = *gConfigData->Feats.Find("Improved Grapple", true);
    std::erase_if(feat.Affects.Items, [](const RGAffect& a) { return a.Type == kAffectGrapple; });
    if (k.own != 0) {
      RGAffect own("None");
      own.Type = kAffectGrapple;
      own.Value = k.own;
      feat.Affects.Add(own);
    }
    std::erase(gConfigData->AppliedRuleUpdates, "feat-standing-bonuses");
    const RuleUpdatesOutcome outcome = FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml"));
    EXPECT_EQ(outcome.applied, std::vector<std::string>{"feat-standing-bonuses"});
    EXPECT_EQ(outcome.changes, k.changes);
    const FeatData& updated = *gConfigData->Feats.Find("Improved Grapple", true);
    ASSERT_EQ(std::count_if(updated.Affects.Items.begin(), updated.Affects.Items.end(),
                            [](const RGAffect& a) { return a.Type == kAffectGrapple; }),
              1);
    EXPECT_EQ(updated.Affects.FindNthOfType(kAffectGrapple, 0)->Value, k.value);
    // Taken again, the update comes no more.
    EXPECT_TRUE(FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml")).applied.empty());
  }
}

// Rules converted while the armour and shield special abilities carried no
// affect take them once, each as the shipped rules give it; an ability the
// user gave affects of their own keeps those.
TEST_F(ShippedRuleUpdatesTest, ArmorAndShieldAbilitiesGainTheirBonusesOnce) {
  std::vector<std::pair<std::string, std::vector<RGAffects>>> shipped;
  for (const char* name : {"Armor Special Abilities", "Shield Special Abilities"}) {
    RGMagicSpecials& table = *gConfigData->MagicTables.FindTable(name);
    std::vector<RGAffects> affects;
    for (RGMagicSpecial& entry : table.Entries) {
      affects.push_back(entry.affects);
      entry.affects.Clear();
    }
    shipped.emplace_back(name, affects);
  }
  RGMagicSpecials& armor = *gConfigData->MagicTables.FindTable("Armor Special Abilities");
  RGAffect own("Hide");
  own.Type = kAffectSkillMod;
  own.Value = 7;
  RGMagicSpecial& shadow = armor.Entries[static_cast<std::size_t>(armor.IndexOfName("Shadow"))];
  shadow.affects.Add(own);
  std::erase(gConfigData->AppliedRuleUpdates, std::string("armor-special-ability-bonuses"));

  const RuleUpdatesOutcome outcome = FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml"));
  EXPECT_EQ(outcome.applied, std::vector<std::string>{"armor-special-ability-bonuses"});
  EXPECT_EQ(outcome.changes.size(), 17u);  // 14 armour and 4 shield abilities, less the user's own
  for (const auto& [name, affects] : shipped) {
    const RGMagicSpecials& table = *gConfigData->MagicTables.FindTable(name);
    ASSERT_EQ(table.Entries.size(), affects.size());
    for (std::size_t i = 0; i < affects.size(); ++i) {
      const RGMagicSpecial& entry = table.Entries[i];
      if (&entry == &shadow)
        EXPECT_EQ(entry.affects.Items, std::vector<RGAffect>{own}) << "the user's own";
      else
        EXPECT_EQ(entry.affects.Items, affects[i].Items) << name << ": " << entry.name;
    }
  }
  EXPECT_TRUE(FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml")).applied.empty());
}

// Rules converted while the half-dragons' die step was written on "Any", which
// reaches class hit dice, take it on their racial dice alone, once; a step the
// user aimed at another target stays there.
TEST_F(ShippedRuleUpdatesTest, HalfDragonsStepTheirRacialHitDiceAloneOnceUpdated) {
  std::vector<std::string> halfDragons, expected;
  for (FeatData& feat : gConfigData->Feats) {
    if (!feat.Name.ends_with("Half-Dragon")) continue;
    halfDragons.push_back(feat.Name);
    for (RGAffect& affect : feat.Affects)
      if (affect.Type == kAffectIncreaseHitDie) affect.Name = feat.Name == "Gold Half-Dragon" ? "Giant" : "Any";
    if (feat.Name != "Gold Half-Dragon")
      expected.push_back("the feat \"" + feat.Name + "\": Increase HD now on Racial Hit Dice");
  }
  ASSERT_EQ(halfDragons.size(), 10u);
  std::erase(gConfigData->AppliedRuleUpdates, std::string("half-dragon-racial-hit-dice"));

  const RuleUpdatesOutcome outcome = FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml"));
  EXPECT_EQ(outcome.applied, std::vector<std::string>{"half-dragon-racial-hit-dice"});
  std::vector<std::string> changes = outcome.changes;
  std::sort(changes.begin(), changes.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(changes, expected);
  for (const std::string& name : halfDragons) {
    const RGAffect* step = gConfigData->Feats.Find(name, true)->Affects.FindNthOfType(kAffectIncreaseHitDie, 0);
    ASSERT_NE(step, nullptr) << name;
    EXPECT_EQ(step->Name, name == "Gold Half-Dragon" ? "Giant" : "Racial Hit Dice") << name;
  }
}

namespace {

// A natural weapon of a Medium creature: one die of the sides, no damage bonus
// of its own, x2 on a critical, the damage kinds and flags, no size, cost or weight.
void ExpectNaturalWeapon(const Obj_Data* object, int sides, int damageTypes, int flags) {
  ASSERT_NE(object, nullptr);
  SCOPED_TRACE(object->Name);
  EXPECT_EQ(object->Kind, kObjectWeapon);
  EXPECT_EQ(object->Category, "Natural Weapons");
  EXPECT_EQ(object->Values[kWeaponDiceCount], 1);
  EXPECT_EQ(object->Values[kWeaponDieSides], sides);
  EXPECT_EQ(object->Values[kWeaponDamageBonus], 0);
  EXPECT_EQ(object->Values[kWeaponCritMultiplier], 2);
  EXPECT_EQ(object->Values[kWeaponDamageTypes], damageTypes);
  EXPECT_EQ(object->Values[kWeaponSizeCode], 0);
  EXPECT_EQ(object->SpecialFlags(), flags);
  EXPECT_EQ(object->Cost, 0);
  EXPECT_EQ(object->Weight, 0);
}

// Rules converted before the claw and the bite shipped gain them once, as a
// Medium creature's natural weapons (claw 1d4 piercing and slashing, bite 1d6
// bludgeoning, piercing and slashing); a bite of the user's own stays theirs.
TEST_F(ShippedRuleUpdatesTest, RulesWithoutTheClawAndBiteGainThem) {
  TConfigData text;
  ASSERT_TRUE(text.ReadTextConfig(ShippedDataPath("default.vmc").string(), true));
  for (const char* name : {"Claw", "Bite"}) {
    ASSERT_GE(text.FindObject(name, false), 0) << name;
    gConfigData->Objects.erase(gConfigData->Objects.begin() + gConfigData->FindObject(name, false));
  }
  Obj_Data own("Bite");
  own.Kind = kObjectGear;
  gConfigData->Objects.push_back(own);
  std::erase(gConfigData->AppliedRuleUpdates, std::string("natural-weapons"));

  const RuleUpdatesOutcome outcome = FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml"));
  EXPECT_EQ(outcome.applied, std::vector<std::string>{"natural-weapons"});
  EXPECT_EQ(outcome.changes, std::vector<std::string>{"the object \"Claw\""});
  EXPECT_EQ(gConfigData->ObjectByName("Bite")->Kind, kObjectGear) << "the user's own";
  ExpectNaturalWeapon(gConfigData->ObjectByName("Claw"), 4, kDamagePiercing | kDamageSlashing, kFlagNaturalAttack);
  ExpectNaturalWeapon(text.ObjectByName("Claw"), 4, kDamagePiercing | kDamageSlashing, kFlagNaturalAttack);
  ExpectNaturalWeapon(text.ObjectByName("Bite"), 6, kDamageBludgeoning | kDamagePiercing | kDamageSlashing,
                      kFlagNaturalAttack);
  // Taken once: a second fill adds nothing.
  EXPECT_TRUE(FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml")).applied.empty());
}

// Rules converted before the slam and the damaging touch shipped gain them
// once, as a Medium creature's natural weapons: the vampire's and the zombie's
// slam 1d6 bludgeoning, the lich's touch 1d8 of negative energy (no physical
// kind), a touch attack whose +5 the lich template gives.
TEST_F(ShippedRuleUpdatesTest, RulesWithoutTheSlamAndTheDamagingTouchGainThem) {
  TConfigData text;
  ASSERT_TRUE(text.ReadTextConfig(ShippedDataPath("default.vmc").string(), true));
  for (const char* name : {"Slam", "Damaging touch"}) {
    ASSERT_GE(text.FindObject(name, false), 0) << name;
    gConfigData->Objects.erase(gConfigData->Objects.begin() + gConfigData->FindObject(name, false));
  }
  std::erase(gConfigData->AppliedRuleUpdates, std::string("slam-and-damaging-touch"));

  const RuleUpdatesOutcome outcome = FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml"));
  EXPECT_EQ(outcome.applied, std::vector<std::string>{"slam-and-damaging-touch"});
  EXPECT_EQ(outcome.changes, (std::vector<std::string>{"the object \"Slam\"", "the object \"Damaging touch\""}));
  const TConfigData* const updatedAndShipped[] = {gConfigData, &text};
  for (const TConfigData* rules : updatedAndShipped) {
    ExpectNaturalWeapon(rules->ObjectByName("Slam"), 6, kDamageBludgeoning, kFlagNaturalAttack);
    ExpectNaturalWeapon(rules->ObjectByName("Damaging touch"), 8, 0, kFlagNaturalAttack | kFlagTouchAttack);
  }
  // Taken once: a second fill adds nothing.
  EXPECT_TRUE(FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml")).applied.empty());
}

// Rules converted while the alchemical items rolled one each take the shipped
// rules' quantity dice, once; an entry the user gave dice of their own keeps them.
TEST_F(ShippedRuleUpdatesTest, AlchemicalItemsGainTheirQuantityDiceOnce) {
  TConfigData text;
  ASSERT_TRUE(text.ReadTextConfig(ShippedDataPath("default.vmc").string(), true));
  RGMagicSpecials& table = *gConfigData->MagicTables.FindTable("Alchemical Items");
  for (RGMagicSpecial& entry : table.Entries) entry.numDice = 0, entry.numSides = 0, entry.diceMod = 1;
  RGMagicSpecial& own = table.Entries[static_cast<std::size_t>(table.IndexOfName("Smokestick"))];
  own.numDice = 3;
  own.numSides = 6;
  std::erase(gConfigData->AppliedRuleUpdates, std::string("alchemical-item-quantities"));

  const RuleUpdatesOutcome outcome = FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml"));
  EXPECT_EQ(outcome.applied, std::vector<std::string>{"alchemical-item-quantities"});
  EXPECT_EQ(outcome.changes.size(), 6u);  // seven items of several, less the user's own
  const RGMagicSpecials& shipped = *text.MagicTables.FindTable("Alchemical Items");
  ASSERT_EQ(shipped.Count(), table.Count());
  for (std::size_t i = 0; i < table.Entries.size(); ++i) {
    const RGMagicSpecial& entry = table.Entries[i];
    const std::array<int, 3> dice = {entry.numDice, entry.numSides, entry.diceMod};
    if (&entry == &own)
      EXPECT_EQ(dice, (std::array<int, 3>{3, 6, 1})) << "the user's own";
    else
      EXPECT_EQ(dice, (std::array<int, 3>{shipped.Entries[i].numDice, shipped.Entries[i].numSides,
                                           shipped.Entries[i].diceMod}))
          << entry.name;
  }
  EXPECT_TRUE(FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml")).applied.empty());
}

// Rules converted while the slaying arrows were shipped without their +1 take
// it; a bonus the user gave one of them stays.
TEST_F(ShippedRuleUpdatesTest, TheSlayingArrowsTakeTheirBonusUnlessTheUserGaveOne) {
  RGMagicSpecials& table = *gConfigData->MagicTables.FindTable("Specific Weapons");
  RGMagicSpecial& slaying = table.Entries[static_cast<std::size_t>(table.IndexOfName("Slaying Arrow"))];
  RGMagicSpecial& greater = table.Entries[static_cast<std::size_t>(table.IndexOfName("Greater Slaying Arrow"))];
  slaying.bonus = 0;
  greater.bonus = 3;
  std::erase(gConfigData->AppliedRuleUpdates, std::string("slaying-arrow-bonus"));
  const RuleUpdatesOutcome outcome = FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml"));
  EXPECT_EQ(outcome.applied, std::vector<std::string>{"slaying-arrow-bonus"});
  EXPECT_EQ(slaying.bonus, 1);
  EXPECT_EQ(greater.bonus, 3) << "the user's own";
  slaying.bonus = 0;
  EXPECT_TRUE(FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml")).applied.empty());
  EXPECT_EQ(slaying.bonus, 0) << "an update comes once";
}

// Rules converted while the tables listed the masterwork shuriken at a weapon's
// 300 gp + 2 sp take the price of one masterwork piece of ammunition, 6 gp + 2 sp,
// once; a price the user set stays theirs.
TEST_F(ShippedRuleUpdatesTest, TheMasterworkShurikenOfTheTablesCostsOnePiecesPriceUnlessTheUserSetOne) {
  RGMagicSpecials& table = *gConfigData->MagicTables.FindTable("Uncommon Weapons");
  RGMagicSpecial& shuriken = table.Entries[static_cast<std::size_t>(table.IndexOfName("Shuriken"))];
  for (const auto& [before, after] : {std::pair{30020, 620}, std::pair{45000, 45000}}) {
    SCOPED_TRACE(before);
    shuriken.cost = before;
    std::erase(gConfigData->AppliedRuleUpdates, std::string("shuriken-masterwork-price"));
    const RuleUpdatesOutcome outcome = FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml"));
    EXPECT_EQ(outcome.applied, std::vector<std::string>{"shuriken-masterwork-price"});
    EXPECT_EQ(shuriken.cost, after);
    EXPECT_EQ(outcome.changes.size(), before == after ? 0u : 1u);
  }
  shuriken.cost = 30020;
  EXPECT_TRUE(FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml")).applied.empty());
  EXPECT_EQ(shuriken.cost, 30020) << "an update comes once";
}

// Rules converted while the oathbow had no Mighty rating take the shipped one,
// +2 as the SRD's "+2 composite longbow (+2 Str bonus)", once; an oathbow the
// user gave a rating of their own keeps it.
TEST_F(ShippedRuleUpdatesTest, TheOathbowTakesItsMightyRatingUnlessTheUserGaveOne) {
  TConfigData text;
  ASSERT_TRUE(text.ReadTextConfig(ShippedDataPath("default.vmc").string(), true));
  const RGMagicSpecials& shippedTable = *text.MagicTables.FindTable("Specific Weapons");
  const RGMagicSpecial& shipped = shippedTable.Entries[static_cast<std::size_t>(shippedTable.IndexOfName("Oathbow"))];
  ASSERT_NE(shipped.affects.FindNthOfType(kAffectMighty, 0), nullptr);
  EXPECT_EQ(shipped.affects.FindNthOfType(kAffectMighty, 0)->Value, 2);
  RGMagicSpecials& table = *gConfigData->MagicTables.FindTable("Specific Weapons");
  RGMagicSpecial& oathbow = table.Entries[static_cast<std::size_t>(table.IndexOfName("Oathbow"))];
  for (const int own : {0, 3}) {
    SCOPED_TRACE(own ? "the user's own rating" : "no rating");
    oathbow.affects.Items.clear();
    if (own) {
      RGAffect rating("Mighty");
      rating.Type = kAffectMighty;
      rating.Value = own;
      oathbow.affects.Add(rating);
    }
    std::erase(gConfigData->AppliedRuleUpdates, std::string("oathbow-mighty"));
    const RuleUpdatesOutcome outcome = FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml"));
    EXPECT_EQ(outcome.applied, std::vector<std::string>{"oathbow-mighty"});
    ASSERT_EQ(oathbow.affects.Count(), 1);
    EXPECT_EQ(oathbow.affects[0].Type, kAffectMighty);
    EXPECT_EQ(oathbow.affects[0].Value, own ? own : 2);
    EXPECT_EQ(outcome.changes, own ? std::vector<std::string>{}
                                   : std::vector<std::string>{"the magic item \"Oathbow\": what it gives its wearer"});
  }
  oathbow.affects.Items.clear();
  EXPECT_TRUE(FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml")).applied.empty());
  EXPECT_TRUE(oathbow.affects.Empty()) << "an update comes once";
}

// Rules converted while keen went on any weapon take the shipped rules' criteria
// (piercing or slashing weapons), once; a keen the user gave criteria of their own keeps them.
TEST_F(ShippedRuleUpdatesTest, KeenGainsItsCriteriaOnce) {
  TConfigData text;
  ASSERT_TRUE(text.ReadTextConfig(ShippedDataPath("default.vmc").string(), true));
  const RGMagicSpecials& shippedTable = *text.MagicTables.FindTable("Melee Weapon Special Abilities");
  const RGMagicSpecial& shipped = shippedTable.Entries[static_cast<std::size_t>(shippedTable.IndexOfName("Keen"))];
  EXPECT_EQ(shipped.criteriaFlags, 12290u);  // weapon, piercing, slashing
  RGMagicSpecials& table = *gConfigData->MagicTables.FindTable("Melee Weapon Special Abilities");
  RGMagicSpecial& keen = table.Entries[static_cast<std::size_t>(table.IndexOfName("Keen"))];
  for (const bool owned : {false, true}) {
    SCOPED_TRACE(owned ? "the user's own criteria" : "no criteria");
    keen.criteriaFlags = owned ? 8194u : 0u;
    keen.searchString = owned ? "sword" : "None";
    std::erase(gConfigData->AppliedRuleUpdates, std::string("keen-criteria"));
    const RuleUpdatesOutcome outcome = FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml"));
    EXPECT_EQ(outcome.applied, std::vector<std::string>{"keen-criteria"});
    if (owned) {
      EXPECT_TRUE(outcome.changes.empty());
      EXPECT_EQ(keen.criteriaFlags, 8194u);
      EXPECT_EQ(keen.searchString, "sword");
      continue;
    }
    EXPECT_EQ(outcome.changes, std::vector<std::string>{"the magic item \"Keen\": what it may go on"});
    EXPECT_EQ(keen.criteriaFlags, shipped.criteriaFlags);
    EXPECT_EQ(keen.searchString, shipped.searchString);
    EXPECT_TRUE(FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml")).applied.empty());
  }
}

// Rules converted while the quarterstaff was one head take it as the SRD's
// double weapon (1d6/1d6), both heads as the shipped rules hold them, and the
// tables' masterwork quarterstaff at a double weapon's 600 gp, once; a
// quarterstaff whose flags or price the user changed stays theirs.
TEST_F(ShippedRuleUpdatesTest, TheQuarterstaffBecomesADoubleWeaponUnlessTheUserChangedIt) {
  TConfigData text;
  ASSERT_TRUE(text.ReadTextConfig(ShippedDataPath("default.vmc").string(), true));
  const Obj_Data* shippedHead = text.ObjectAt(text.FindObject("Quarterstaff", false));
  const Obj_Data* shippedOther = text.ObjectAt(text.FindObject("Quarterstaff", true));
  ASSERT_NE(shippedHead, nullptr);
  ASSERT_NE(shippedOther, nullptr);
  EXPECT_EQ(shippedHead->SpecialFlags(), kFlagMonkWeapon | kFlagDoubleWeapon);
  EXPECT_EQ(shippedOther->SpecialFlags(), kFlagMonkWeapon | kFlagDoubleWeapon | kFlagSecondHead);
  auto figures = [](const Obj_Data& o) {
    std::vector<int> all(o.Values.begin(), o.Values.begin() + kWeaponValueCount);
    all.push_back(o.Cost);
    all.push_back(o.Weight);
    return all;
  };
  for (const bool owned : {false, true}) {
    SCOPED_TRACE(owned ? "the user's own flags" : "as converted before");
    // As rules converted before held it: one head, a monk weapon (or a reach weapon the user made it).
    const int other = gConfigData->FindObject("Quarterstaff", true);
    if (other >= 0 && gConfigData->ObjectAt(other)->IsSecondHead())
      gConfigData->Objects.erase(gConfigData->Objects.begin() + other);
    Obj_Data& staff = gConfigData->Objects[static_cast<std::size_t>(gConfigData->FindObject("Quarterstaff", false))];
    staff.Values[kWeaponFlags] = kFlagMonkWeapon | (owned ? kFlagReach : 0);
    // A masterwork quarterstaff of the tables at 300 gp, or at the user's own price.
    RGMagicSpecials& weapons = *gConfigData->MagicTables.FindTable("Common Melee Weapons");
    RGMagicSpecial& listed = weapons.Entries[static_cast<std::size_t>(weapons.IndexOfName("Quarterstaff"))];
    listed.cost = owned ? 45000 : 30000;
    std::erase(gConfigData->AppliedRuleUpdates, std::string("quarterstaff-double-weapon"));

    const RuleUpdatesOutcome outcome = FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml"));
    EXPECT_EQ(outcome.applied, std::vector<std::string>{"quarterstaff-double-weapon"});
    const Obj_Data& head = *gConfigData->ObjectAt(gConfigData->FindObject("Quarterstaff", false));
    if (owned) {
      EXPECT_TRUE(outcome.changes.empty());
      EXPECT_EQ(head.SpecialFlags(), kFlagMonkWeapon | kFlagReach);
      EXPECT_LT(gConfigData->FindDoubleWeaponTwin(head), 0);
      EXPECT_EQ(listed.cost, 45000);
      continue;
    }
    EXPECT_EQ(outcome.changes, (std::vector<std::string>{"the object \"Quarterstaff\": a double weapon of two heads",
                                                         "the magic item \"Quarterstaff\": its price"}));
    EXPECT_EQ(listed.cost, 60000) << "600 gp, the masterwork of a double weapon";
    EXPECT_EQ(figures(head), figures(*shippedHead));
    const Obj_Data* added = gConfigData->ObjectAt(gConfigData->FindDoubleWeaponTwin(head));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(figures(*added), figures(*shippedOther));
    EXPECT_EQ(added->Proficiencies.Items, shippedOther->Proficiencies.Items);
    EXPECT_EQ(added->Category, shippedOther->Category);
    EXPECT_TRUE(FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml")).applied.empty()) << "an update comes once";
  }
}

// Rules whose luckstone gave luck on saves alone gain its +1 luck on every
// skill; a luckstone the user gave skill bonuses of their own keeps those.
TEST_F(ShippedRuleUpdatesTest, ALuckstoneWithoutItsSkillBonusGainsItOnEverySkill) {
  RGMagicSpecials& wondrous = *gConfigData->MagicTables.FindTable("Medium Wondrous Items");
  RGAffects& stone = wondrous.Entries[static_cast<std::size_t>(wondrous.IndexOfName("Stone of Good Luck (Luckstone)"))].affects;
  std::erase_if(stone.Items, [](const RGAffect& a) { return a.Type == kAffectSkillMod; });
  RGAffect own("Climb");
  own.Type = kAffectSkillMod;
  own.Value = 2;
  for (const bool owned : {false, true}) {
    SCOPED_TRACE(owned ? "the user's own skill bonus" : "saves alone");
    RGAffects before = stone;
    if (owned) stone.Items = {own};
    std::erase(gConfigData->AppliedRuleUpdates, std::string("luckstone-skills"));
    const RuleUpdatesOutcome outcome = FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml"));
    EXPECT_EQ(outcome.applied, std::vector<std::string>{"luckstone-skills"});
    if (owned) {
      EXPECT_TRUE(outcome.changes.empty());
      EXPECT_EQ(stone.Items, std::vector<RGAffect>{own});
      continue;
    }
    EXPECT_EQ(outcome.changes,
              std::vector<std::string>{"the magic item \"Stone of Good Luck (Luckstone)\": what it gives its wearer"});
    std::vector<std::string> saves, skills;
    for (const RGAffect& a : stone) {
      if (a.Type == kAffectSpecialFlags) continue;  // that it works carried, not a bonus
      EXPECT_EQ(a.Value, 1) << a.Name;
      EXPECT_EQ(a.StackAs, "Luck") << a.Name;
      (a.Type == kAffectSaveModifier ? saves : skills).push_back(a.Name);
    }
    EXPECT_EQ(saves, (std::vector<std::string>{"Fortitude", "Reflex", "Will"}));
    std::vector<std::string> every;
    for (const RGSkillClass& skill : gConfigData->Skills) every.push_back(skill.Name);
    EXPECT_EQ(skills, every);
    stone = before;
  }
}

// Rules whose luckstone gave its bonus only while worn learn that its possessor
// gains it: its "Special Flags" affect comes once, with flag 1 ("works carried");
// a luckstone the user flagged otherwise keeps its own.
TEST_F(ShippedRuleUpdatesTest, ALuckstoneWorksForItsPossessorOnceUpdated) {
  RGMagicSpecials& wondrous = *gConfigData->MagicTables.FindTable("Medium Wondrous Items");
  RGAffects& stone = wondrous.Entries[static_cast<std::size_t>(wondrous.IndexOfName("Stone of Good Luck (Luckstone)"))].affects;
  ASSERT_EQ(stone.GetSpecialFlags(), kSpecialFlagWorksCarried);  // as the shipped rules hold it
  for (const bool owned : {false, true}) {
    SCOPED_TRACE(owned ? "the user's own flags" : "no flags");
    std::erase_if(stone.Items, [](const RGAffect& a) { return a.Type == kAffectSpecialFlags; });
    RGAffect own("Mine");
    own.Type = kAffectSpecialFlags;
    own.Flags = 4;
    if (owned) stone.Add(own);
    std::erase(gConfigData->AppliedRuleUpdates, std::string("luckstone-possessor"));
    const RuleUpdatesOutcome outcome = FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml"));
    EXPECT_EQ(outcome.applied, std::vector<std::string>{"luckstone-possessor"});
    EXPECT_EQ(stone.GetSpecialFlags(), owned ? 4 : kSpecialFlagWorksCarried);
    EXPECT_EQ(outcome.changes.empty(), owned);
  }
}

}  // namespace

// Rules converted before the humanoid's good Reflex save and the skeleton's
// claws for hands were shipped gain them, once: the humanoid's Reflex, still
// poor as the rules were shipped, turns good (the text rules have it good
// already), and the skeleton gives the claws for hands that its type's claws
// leave out. A second fill changes nothing.
TEST_F(ShippedRuleUpdatesTest, RulesConvertedBeforeGainTheHumanoidsReflexAndTheSkeletonsHandClaws) {
  TConfigData text;
  ASSERT_TRUE(text.ReadTextConfig(ShippedDataPath("default.vmc").string(), true));
  ASSERT_NE(text.CreatureTypes.At(text.CreatureTypes.FindByName("Humanoid")), nullptr);
  EXPECT_EQ(text.CreatureTypes.At(text.CreatureTypes.FindByName("Humanoid"))->goodRef, 1);

  RGCreatureType& humanoid = *gConfigData->CreatureTypes.At(gConfigData->CreatureTypes.FindByName("Humanoid"));
  humanoid.goodRef = 0;
  FeatData* skeleton = gConfigData->Feats.Find("Skeleton", true);
  ASSERT_NE(skeleton, nullptr);
  std::erase_if(skeleton->Affects.Items, [](const RGAffect& a) { return a.Name == "Skeleton: Hand Claws"; });
  if (const int at = gConfigData->Feats.IndexOf("Skeleton: Hand Claws", true); at >= 0)
    gConfigData->Feats.Items.erase(gConfigData->Feats.Items.begin() + at);
  std::erase(gConfigData->AppliedRuleUpdates, std::string("humanoid-good-reflex"));
  std::erase(gConfigData->AppliedRuleUpdates, std::string("skeleton-hand-claws"));

  for (int fill = 0; fill < 2; ++fill) {
    SCOPED_TRACE(fill == 0 ? "first fill" : "second fill");
    const RuleUpdatesOutcome outcome = FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml"));
    EXPECT_EQ(outcome.applied.size(), fill == 0 ? 2u : 0u);
    EXPECT_EQ(humanoid.goodRef, 1);
    skeleton = gConfigData->Feats.Find("Skeleton", true);
    EXPECT_EQ(std::count_if(skeleton->Affects.begin(), skeleton->Affects.end(),
                            [](const RGAffect& a) {
                              return a.Type == kAffectGiveFeatIfRequirements && a.Name == "Skeleton: Hand Claws";
                            }),
              1);
    const FeatData* claws = gConfigData->Feats.Find("Skeleton: Hand Claws", true);
    ASSERT_NE(claws, nullptr);
    EXPECT_EQ(claws->ClassSpecial, kFeatTemplate);
  }
}

// Rules converted before the skeleton and the zombie dropped a character's class
// levels' hit dice gain their "No class levels", once, and a skeleton rogue 6
// of those rules has one hit die.
TEST_F(ShippedRuleUpdatesTest, RulesConvertedBeforeGainTheUndeadsDroppedClassLevels) {
  const auto dropping = [](const char* name) {
    const FeatData* feat = gConfigData->Feats.Find(name, true);
    return feat ? std::count_if(feat->Affects.begin(), feat->Affects.end(),
                                [](const RGAffect& a) { return a.Type == kAffectNoClassLevels && a.Value > 0; })
                : -1;
  };
  for (const char* name : {"Skeleton", "Zombie"}) {
    ASSERT_EQ(dropping(name), 1) << name;
    std::erase_if(gConfigData->Feats.Find(name, true)->Affects.Items,
                  [](const RGAffect& a) { return a.Type == kAffectNoClassLevels; });
  }
  std::erase(gConfigData->AppliedRuleUpdates, std::string("undead-drop-class-levels"));
  for (int fill = 0; fill < 2; ++fill) {
    SCOPED_TRACE(fill == 0 ? "first fill" : "second fill");
    const RuleUpdatesOutcome outcome = FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml"));
    const std::vector<std::string> applied =
        fill == 0 ? std::vector<std::string>{"undead-drop-class-levels"} : std::vector<std::string>{};
    EXPECT_EQ(outcome.applied, applied);
    for (const char* name : {"Skeleton", "Zombie"}) EXPECT_EQ(dropping(name), 1) << name;
  }
  character rogue = ShippedHuman("Rogue", 6, 12);
  ASSERT_TRUE(rogue.TakeFeatByText("Skeleton", {}));
  EXPECT_EQ(rogue.GetHitDice(), 1);
}
