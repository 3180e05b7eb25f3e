/*
 * Tests the checks that refuse a name for a record. RefuseRecordName returns a message when the
 * trimmed name is blank or, compared regardless of case, belongs to another record of the same
 * kind, and nullopt when the name may be used. RefuseSpellName and RefuseCreatureName apply the
 * same rule to a chart's spells and to a creature list. FindSharedRecordName scans a whole
 * configuration for two records of one kind sharing a name and reports the kind and the name. A
 * table of named kinds runs one set of checks over every kind a page renames, and each entry
 * builds its own rival records.
 */
#include "editors/record_names.h"

#include <gtest/gtest.h>

#include <functional>

#include "creatures/creature.h"
#include "creatures/monster_stats.h"
#include "rules/config_data.h"
#include "tests/editors/double_weapon.h"
#include "tests/support/vellumar_test.h"

namespace {

class RecordNamesTest : public VellumarTest {};

// Every kind whose records a page renames: the configuration holds "Keen
// Tracker" and then "Track" of that kind, and the second is to take a name.
struct NamedKindCase {
  // The word for the kind as it appears in refusal messages, with "Another" or "Every" before it.
  const char* kind;
  // Builds "Keen Tracker" and "Track" of the kind in the given configuration, tries the name on
  // the second record, and returns the refusal or nullopt.
  std::function<NameRefusal(TConfigData&, std::string_view)> renameSecond;
};

// Takes the record by value, sets its name and returns it, for record types built without a name.
template <class T>
T Named(T record, const char* name) {
  record.Name = name;
  return record;
}

// A function-local static, built once on the first call and reused afterwards.
const std::vector<NamedKindCase>& Kinds() {
  static const std::vector<NamedKindCase> kinds = {
      {"class",
       [](TConfigData& c, std::string_view to) {
         c.Classes = {class_data("Keen Tracker", "KT"), class_data("Track", "Tr")};
         return RefuseRecordName(c, c.Classes[1], to);
       }},
      {"race",
       [](TConfigData& c, std::string_view to) {
         c.Races = {race_data("Keen Tracker"), race_data("Track")};
         return RefuseRecordName(c, c.Races[1], to);
       }},
      {"feat",
       [](TConfigData& c, std::string_view to) {
         c.Feats.Items = {FeatData("Keen Tracker"), FeatData("Track")};
         return RefuseRecordName(c, c.Feats.Items[1], to);
       }},
      {"skill",
       [](TConfigData& c, std::string_view to) {
         c.Skills = {RGSkillClass("Keen Tracker"), RGSkillClass("Track")};
         return RefuseRecordName(c, c.Skills[1], to);
       }},
      {"object",
       [](TConfigData& c, std::string_view to) {
         c.Objects = {Obj_Data("Keen Tracker"), Obj_Data("Track")};
         return RefuseRecordName(c, c.Objects[1], to);
       }},
      {"profession",
       [](TConfigData& c, std::string_view to) {
         c.Professions.Items = {Named(Profession(), "Keen Tracker"), Named(Profession(), "Track")};
         return RefuseRecordName(c, c.Professions.Items[1], to);
       }},
      {"domain",
       [](TConfigData& c, std::string_view to) {
         // The test calls each builder several times on one configuration, and Add appends, so the
         // list is reset first. Add returns the stored record, which is the one that gets checked.
         c.Domains = RGDomains();
         c.Domains.Add(RGDomain("Keen Tracker"));
         return RefuseRecordName(c, c.Domains.Add(RGDomain("Track")), to);
       }},
      {"deity",
       [](TConfigData& c, std::string_view to) {
         c.Deities = RGDeities();
         c.Deities.Add(RGDeity("Keen Tracker"));
         return RefuseRecordName(c, c.Deities.Add(RGDeity("Track")), to);
       }},
      {"table group",
       [](TConfigData& c, std::string_view to) {
         c.Tables.Groups = {Named(RGTableGroup(), "Keen Tracker"), Named(RGTableGroup(), "Track")};
         return RefuseRecordName(c, c.Tables.Groups[1], to);
       }},
      {"table of this group",
       [](TConfigData& c, std::string_view to) {
         // Assigning each group's tables rewrites them on every call, so the second call starts as
         // the first did.
         c.Tables.Groups.resize(2);
         // A table of that name in another group is no rival.
         c.Tables.Groups[0].Tables = {Named(RGTableClass(), "Tracker")};
         c.Tables.Groups[1].Tables = {Named(RGTableClass(), "Keen Tracker"), Named(RGTableClass(), "Track")};
         return RefuseRecordName(c, c.Tables.Groups[1].Tables[1], to);
       }},
      {"chart",
       [](TConfigData& c, std::string_view to) {
         c.Charts.Items = {Named(RGChart(), "Keen Tracker"), Named(RGChart(), "Track")};
         // A spell chart named "Tracker" does not block a chart from taking that name, since
         // charts and spell charts are checked as separate kinds.
         c.SpellCharts.Items = {Named(RGChart(), "Tracker")};
         return RefuseRecordName(c, c.Charts.Items[1], to);
       }},
      {"spell chart",
       [](TConfigData& c, std::string_view to) {
         c.SpellCharts.Items = {Named(RGChart(), "Keen Tracker"), Named(RGChart(), "Track")};
         // The reverse also holds: a chart's name does not block a spell chart.
         c.Charts.Items = {Named(RGChart(), "Tracker")};
         return RefuseRecordName(c, c.SpellCharts.Items[1], to);
       }},
      {"creature type",
       [](TConfigData& c, std::string_view to) {
         // Resizing keeps the same two rows on later calls, and both names are rewritten each
         // time.
         c.CreatureTypes.Rows.resize(2);
         c.CreatureTypes.Rows[0].name = "Keen Tracker";
         c.CreatureTypes.Rows[1].name = "Track";
         return RefuseRecordName(c, c.CreatureTypes.Rows[1], to);
       }},
      {"list generator",
       [](TConfigData& c, std::string_view to) {
         c.ListGens.Items.resize(2);
         c.ListGens.Items[0].name = "Keen Tracker";
         c.ListGens.Items[1].name = "Track";
         return RefuseRecordName(c, c.ListGens.Items[1], to);
       }},
      {"material",
       [](TConfigData& c, std::string_view to) {
         c.Materials.Items = {Named(RGMaterial(), "Keen Tracker"), Named(RGMaterial(), "Track")};
         return RefuseRecordName(c, c.Materials.Items[1], to);
       }},
      {"demographics table",
       [](TConfigData& c, std::string_view to) {
         c.Demographics.Tables = {Named(RGDemographics(), "Keen Tracker"), Named(RGDemographics(), "Track")};
         return RefuseRecordName(c, c.Demographics.Tables[1], to);
       }},
      {"community",
       [](TConfigData& c, std::string_view to) {
         c.Populations.Communities = {Named(RGPopulation(), "Keen Tracker"), Named(RGPopulation(), "Track")};
         return RefuseRecordName(c, c.Populations.Communities[1], to);
       }},
      {"custom point",
       [](TConfigData& c, std::string_view to) {
         c.CustomPoints.Items = {Named(RGCustomPoint(), "Keen Tracker"), Named(RGCustomPoint(), "Track")};
         return RefuseRecordName(c, c.CustomPoints.Items[1], to);
       }},
      {"coin type",
       [](TConfigData& c, std::string_view to) {
         // The coins differ in value as well as name, and only the name is checked.
         c.Coins.Items = {RGCoin(0, "Keen Tracker", 1), RGCoin(0, "Track", 10)};
         return RefuseRecordName(c, c.Coins.Items[1], to);
       }},
      {"encounter table",
       [](TConfigData& c, std::string_view to) {
         c.EncounterTables.resize(2);
         c.EncounterTables[0].name = "Keen Tracker";
         c.EncounterTables[1].name = "Track";
         return RefuseRecordName(c, c.EncounterTables[1], to);
       }},
  };
  return kinds;
}

}  // namespace

// For each kind: another record's name in other capitals is refused, and the message quotes its
// stored spelling. Empty or blank names are refused. "Tracker", which is only part of another
// name, is accepted, as is the record's own name in other capitals.
TEST_F(RecordNamesTest, ANameOfAnotherRecordOfTheKindOrNoNameIsRefused) {
  for (const NamedKindCase& k : Kinds()) {
    SCOPED_TRACE(k.kind);
    // A fresh configuration per kind keeps records from earlier kinds out of the way.
    TConfigData c;
    const std::string kind = k.kind;
    EXPECT_EQ(k.renameSecond(c, "kEEN tRACKER"),
              "Another " + kind + " is already named \"Keen Tracker\".");
    EXPECT_EQ(k.renameSecond(c, ""), "Every " + kind + " needs a name.");
    EXPECT_EQ(k.renameSecond(c, "  "), "Every " + kind + " needs a name.");
    EXPECT_EQ(k.renameSecond(c, "Tracker"), std::nullopt);
    // A record keeps its own name in other capitals.
    EXPECT_EQ(k.renameSecond(c, "TRACK"), std::nullopt);
    // Blanks around a name are no part of it: "dodge " beside "Dodge" is one name twice.
    EXPECT_EQ(k.renameSecond(c, " keen tracker \t"), "Another " + kind + " is already named \"Keen Tracker\".");
  }
}

// Case is ignored for accented letters too, not only plain ASCII ones, and the message quotes the
// existing record's spelling.
TEST_F(RecordNamesTest, NamesDifferingInTheCaseOfAccentedLettersAreOneName) {
  TConfigData c;
  c.Feats.Items = {FeatData("\xC3\x89lan"), FeatData("Track")};  // Élan
  EXPECT_EQ(RefuseRecordName(c, c.Feats.Items[1], "\xC3\xA9LAN"),
            "Another feat is already named \"\xC3\x89lan\".");
}

// A sub-skill shows as "Parent (name)", and refusals quote what the rival shows, such as "Craft
// (alchemy)".
TEST_F(RecordNamesTest, SkillsAreToldApartByTheNamesTheyShow) {
  TConfigData c;
  RGSkillClass craft("alchemy");
  craft.Parent = "Craft";
  RGSkillClass profession("brewer");
  profession.Parent = "Profession";
  c.Skills = {RGSkillClass("Climb"), craft, profession, RGSkillClass("Jump")};
  // Another parent's sub-skill may carry the same plain name.
  EXPECT_EQ(RefuseRecordName(c, c.Skills[2], "Alchemy"), std::nullopt);
  // A load would take the sub-skill "climb" for the skill Climb.
  EXPECT_EQ(RefuseRecordName(c, c.Skills[2], "climb"),
            "Another skill is already named \"Climb\".");
  // A plain skill may not take what a sub-skill shows, nor its plain name.
  EXPECT_EQ(RefuseRecordName(c, c.Skills[3], "Craft (Alchemy)"),
            "Another skill is already named \"Craft (alchemy)\".");
  EXPECT_EQ(RefuseRecordName(c, c.Skills[3], "ALCHEMY"),
            "Another skill is already named \"Craft (alchemy)\".");
  // Nor may a sub-skill take a plain skill's name.
  EXPECT_EQ(RefuseRecordName(c, c.Skills[1], "Jump"),
            "Another skill is already named \"Jump\".");
}

// The second head of a double weapon may take the first head's name, but any other object may not,
// whatever its case.
TEST_F(RecordNamesTest, TheHeadsOfADoubleWeaponShareTheirName) {
  TConfigData c;
  c.Objects = {DoubleWeaponHead("Quarterstaff", false), DoubleWeaponHead("Other End", true), Obj_Data("Rope")};
  EXPECT_EQ(RefuseRecordName(c, c.Objects[1], "Quarterstaff"), std::nullopt);
  EXPECT_EQ(RefuseRecordName(c, c.Objects[2], "quarterstaff"),
            "Another object is already named \"Quarterstaff\".");
}

// The spell is identified by its row. Row 1 is Haste, so only Fireball can rival it.
TEST_F(RecordNamesTest, SpellsOfAChartAndCreaturesOfTheDatabase) {
  RGChart chart;
  chart.Columns.resize(1);
  chart.AddRow("Fireball");
  chart.AddRow("Haste");
  EXPECT_EQ(RefuseSpellName(chart, 1, "FIREBALL"),
            "Another spell of this chart is already named \"Fireball\".");
  EXPECT_EQ(RefuseSpellName(chart, 1, "Slow"), std::nullopt);
  EXPECT_EQ(RefuseSpellName(chart, 1, ""), "Every spell of this chart needs a name.");

  // Each creature's name is stored in its stats, so the stats are allocated before the name is
  // set.
  RGCreatures creatures;
  for (const char* name : {"Goblin", "Orc"}) {
    RGCreature creature;
    creature.stats = std::make_unique<RGMonsterStats>();
    creature.stats->name = name;
    creatures.Add(creature);
  }
  // The creature being renamed is identified by its current name, "Orc", and may keep that name in
  // other capitals.
  EXPECT_EQ(RefuseCreatureName(creatures, "Orc", "goblin"),
            "Another creature is already named \"Goblin\".");
  EXPECT_EQ(RefuseCreatureName(creatures, "Orc", "ORC"), std::nullopt);
  EXPECT_EQ(RefuseCreatureName(creatures, "Orc", " "), "Every creature needs a name.");
}

// Names that make the same file name count as one name: "oak.town" and "Oak_Town" both clash with
// "Oak Town".
TEST_F(RecordNamesTest, CommunitiesWhoseNamesMakeOneFileNameShareTheirName) {
  TConfigData c;
  c.Populations.Communities.resize(2);
  c.Populations.Communities[0].Name = "Oak Town";
  c.Populations.Communities[1].Name = "Hommlet";
  EXPECT_EQ(RefuseRecordName(c, c.Populations.Communities[1], "oak.town"),
            "Another community is already named \"Oak Town\".");
  c.Populations.Communities[1].Name = "Oak_Town";
  EXPECT_EQ(FindSharedRecordName(c), "Two communities are named \"Oak_Town\".");
}

// An empty configuration has no shared name. Feats whose names differ only in case are a pair, the
// message uses the plural kind and the later record's spelling, and removing that feat clears the
// finding.
TEST_F(RecordNamesTest, TheSaveFindsTwoRecordsOfOneName) {
  TConfigData c;
  EXPECT_EQ(FindSharedRecordName(c), std::nullopt);
  c.Feats.Items = {FeatData("Track"), FeatData("New Feat"), FeatData("Dodge"), FeatData("new feat")};
  EXPECT_EQ(FindSharedRecordName(c), "Two feats are named \"new feat\".");
  c.Feats.Items.pop_back();
  EXPECT_EQ(FindSharedRecordName(c), std::nullopt);

  // Two sub-skills of one plain name under different skills are two skills...
  RGSkillClass craft("alchemy");
  craft.Parent = "Craft";
  RGSkillClass profession("alchemy");
  profession.Parent = "Profession";
  c.Skills = {craft, profession};
  EXPECT_EQ(FindSharedRecordName(c), std::nullopt);
  // ...but a plain skill of that name would take the place of both at a load.
  c.Skills.push_back(RGSkillClass("Alchemy"));
  EXPECT_EQ(FindSharedRecordName(c), "Two skills are named \"alchemy\".");
  c.Skills.pop_back();

  // Two deities with identical names are found as well, with "deities" as the plural.
  c.Deities.Add(RGDeity("New Deity"));
  c.Deities.Add(RGDeity("New Deity"));
  EXPECT_EQ(FindSharedRecordName(c), "Two deities are named \"New Deity\".");
}
