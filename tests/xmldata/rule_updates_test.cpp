// Rule updates filling the loaded rules: spells known of a class, rule files of
// a race and the spells of a domain are taken only where the rules have none.
#include "xmldata/rule_updates.h"

#include <string>

#include "rules/config_data.h"
#include "tests/xmldata/xml_test_support.h"

namespace {

class RuleUpdatesTest : public XmlDataTest {
 protected:
  std::filesystem::path Updates(const std::string& inner) const {
    return WriteFile("Updates.xml", "<?xml version=\"1.0\"?>\n" + SchemaDoc("Config", inner));
  }
  static RGDomain& AddDomain(const char* name) {
    gConfigData->Domains.Add(RGDomain(name));
    return *gConfigData->Domains.Find(name);
  }
  static std::string Spells(const RGDomain& domain) {
    std::string text;
    for (const ClassSpellInfo& spell : domain.Spells) text += spell.SpellName + "/" + std::to_string(spell.Level) + " ";
    return text;
  }
};

TEST_F(RuleUpdatesTest, OnlyWhatTheRulesLackIsFilled) {
  class_data bard("Bard", "Brd");
  bard.SetSpellsPerDay(0, 0, 2);
  gConfigData->Classes.push_back(bard);
  class_data sorcerer("Sorcerer", "Sor");
  sorcerer.SetSpellsKnown(0, 0, 7);  // the user's own table
  gConfigData->Classes.push_back(sorcerer);
  race_data dwarf("Dwarf");
  dwarf.Names.FemaleNameFile = "Clan Mothers.rul";
  gConfigData->Races.push_back(dwarf);
  AddDomain("Air");
  AddDomain("War").Spells.AddSpell("Bless", 1);

  const std::string known =
      "<vmxml:ClassLevel Number=\"0\"><vmxml:DailySpells Level=\"0\" Known=\"4\"/></vmxml:ClassLevel>"
      "<vmxml:ClassLevel Number=\"1\"><vmxml:DailySpells Level=\"0\" Known=\"5\"/>"
      "<vmxml:DailySpells Level=\"1\" Known=\"2\"/></vmxml:ClassLevel>";
  const std::string files =
      "<vmxml:NameFile Gender=\"Male\" FileName=\"Dwarf Male.rul\"/>"
      "<vmxml:NameFile Gender=\"Female\" FileName=\"Dwarf Female.rul\"/>";
  const std::string spells =
      "<vmxml:ClassSpell Name=\"Obscuring Mist\" Level=\"1\"/><vmxml:ClassSpell Name=\"Wind Wall\" Level=\"2\"/>";
  const auto file = Updates("<vmxml:Class-Update Name=\"Bard\">" + known + "</vmxml:Class-Update>" +
                            "<vmxml:Class-Update Name=\"Sorcerer\">" + known + "</vmxml:Class-Update>" +
                            "<vmxml:Race-Update Name=\"Dwarf\">" + files + "</vmxml:Race-Update>" +
                            "<vmxml:Race-Update Name=\"Orc\">" + files + "</vmxml:Race-Update>" +
                            "<vmxml:Domain-Spell-Update Name=\"Air\">" + spells + "</vmxml:Domain-Spell-Update>" +
                            "<vmxml:Domain-Spell-Update Name=\"War\">" + spells + "</vmxml:Domain-Spell-Update>");
  ASSERT_TRUE(FillFromRuleUpdates(file));

  const class_data& b = *gConfigData->ClassByName("Bard", false);
  EXPECT_EQ(b.SpellsKnown(0, 0), 4);
  EXPECT_EQ(b.SpellsKnown(0, 1), 5);
  EXPECT_EQ(b.SpellsKnown(1, 1), 2);
  EXPECT_EQ(b.SpellsKnown(1, 0), -1);
  EXPECT_EQ(b.SpellsPerDay(0, 0), 2) << "spells per day stay as they are";
  EXPECT_EQ(b.SpellsPerDay(0, 1), -1);
  // A class with a table of its own keeps it whole.
  const class_data& s = *gConfigData->ClassByName("Sorcerer", false);
  EXPECT_EQ(s.SpellsKnown(0, 0), 7);
  EXPECT_EQ(s.SpellsKnown(0, 1), -1);

  const race_data& d = *gConfigData->RaceByName("Dwarf");
  EXPECT_EQ(d.Names.MaleNameFile, "Dwarf Male.rul");
  EXPECT_EQ(d.Names.FemaleNameFile, "Clan Mothers.rul");
  EXPECT_EQ(gConfigData->RaceCount(), 1) << "an update adds no race";

  EXPECT_EQ(Spells(*gConfigData->DomainByName("Air")), "Obscuring Mist/1 Wind Wall/2 ");
  EXPECT_EQ(Spells(*gConfigData->DomainByName("War")), "Bless/1 ") << "a domain with spells keeps exactly them";
  EXPECT_TRUE(ui.calls.empty());

  // Filled again, nothing is doubled.
  ASSERT_TRUE(FillFromRuleUpdates(file));
  EXPECT_EQ(Spells(*gConfigData->DomainByName("Air")), "Obscuring Mist/1 Wind Wall/2 ");
}

TEST_F(RuleUpdatesTest, ADamagedFileIsReportedAndFillsNothing) {
  gConfigData->Domains.Add(RGDomain("Air"));
  EXPECT_FALSE(FillFromRuleUpdates(TempPath("Missing.xml")));
  EXPECT_TRUE(ui.calls.empty()) << "a missing file is no fault";

  const std::string update =
      "<vmxml:Domain-Spell-Update Name=\"Air\"><vmxml:ClassSpell Name=\"Wind Wall\" Level=\"2\"/>"
      "</vmxml:Domain-Spell-Update>";
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"cut short", "<?xml version=\"1.0\"?>\n" + SchemaDoc("Config", update).substr(0, 150)},
      {"another kind of document", SchemaDoc("Character-File", update)},
      {"no document at all", "Wind Wall"},
  };
  for (const auto& c : cases) {
    ui.Reset();
    EXPECT_FALSE(FillFromRuleUpdates(WriteFile("Bad.xml", c.text))) << c.what;
    EXPECT_EQ(Errors().size(), 1u) << c.what;
    EXPECT_TRUE(gConfigData->DomainByName("Air")->Spells.Empty()) << c.what;
  }
}

}  // namespace
