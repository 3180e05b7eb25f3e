// Rule updates filling the loaded rules: spells known of a class, rule files of
// a race and the spells of a domain are taken only where the rules have none,
// professions, deities and damage categories only under names the rules lack.
#include "xmldata/rule_updates.h"

#include <string>

#include "rules/config_data.h"
#include "rules/requirements.h"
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
  static std::string Requirements(const Profession& profession) {
    std::string text;
    for (const CharacterRequirement& r : profession.Requirements) text += r.Name + " ";
    return text;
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

TEST_F(RuleUpdatesTest, ProfessionsAndDeitiesComeOnlyUnderNamesTheRulesLack) {
  Profession own;
  own.SetName("Fighter (soldier)");
  own.Requirements.Add(CharacterRequirement::Of(kReqEquipment, "Halberd", 1, 0));
  gConfigData->Professions.Add(own);
  RGDeity hearth("Veyla");
  hearth.Title = "The user's own";
  gConfigData->Deities.Add(hearth);

  const std::string soldier =
      "<vmxml:Requirements>"
      "<vmxml:Requirement Text=\"Fighter\" Value=\"1\" Type=\"11\" Flags=\"0\" Count=\"0\" Not=\"No\"/>"
      "<vmxml:Requirement Text=\"Longsword\" Value=\"1\" Type=\"10\" Flags=\"0\" Count=\"0\" Not=\"No\"/>"
      "</vmxml:Requirements>";
  const std::string deity =
      "<vmxml:Statistics Title=\"Lord of Storms\" Alignment=\"Chaotic Neutral\"/>"
      "<vmxml:Domain Name=\"Air\"/><vmxml:Domain Name=\"Chaos\"/>";
  const auto file = Updates("<vmxml:Profession Name=\"Fighter (soldier)\">" + soldier + "</vmxml:Profession>" +
                            "<vmxml:Profession Name=\"Rogue (burglar)\">" + soldier + "</vmxml:Profession>" +
                            "<vmxml:Profession>" + soldier + "</vmxml:Profession>" +
                            "<vmxml:Deity Name=\"Veyla\">" + deity + "</vmxml:Deity>" +
                            "<vmxml:Deity Name=\"Tharn\">" + deity + "</vmxml:Deity>");
  for (int fill = 1; fill <= 2; ++fill) {
    SCOPED_TRACE("fill " + std::to_string(fill));
    ASSERT_TRUE(FillFromRuleUpdates(file));
    ASSERT_EQ(gConfigData->Professions.Count(), 2) << "an update without a name adds nothing, and none is doubled";
    EXPECT_EQ(Requirements(*gConfigData->Professions.Find("Fighter (soldier)")), "Halberd ");
    EXPECT_EQ(Requirements(*gConfigData->Professions.Find("Rogue (burglar)")), "Fighter Longsword ");
    ASSERT_EQ(gConfigData->Deities.Count(), 2);
    EXPECT_EQ(gConfigData->Deities.Find("Veyla")->Title, "The user's own");
    EXPECT_TRUE(gConfigData->Deities.Find("Veyla")->DomainsAllowed.Empty());
    const RGDeity* tharn = gConfigData->Deities.Find("Tharn");
    ASSERT_NE(tharn, nullptr);
    EXPECT_EQ(tharn->Title, "Lord of Storms");
    EXPECT_EQ(tharn->DomainsAllowed.Count(), 2);
  }
  EXPECT_FALSE(gConfigData->Changed);
  EXPECT_TRUE(ui.calls.empty());
}

// Categories are added under the names the rules lack, after the user's own.
TEST_F(RuleUpdatesTest, DamageCategoriesComeOnlyUnderNamesTheRulesLack) {
  gConfigData->DamageCategories = RGStrings{"Silver", "Alchemical Fire"};
  const auto file = Updates(
      "<vmxml:Damage-Categories><vmxml:Damage-Category>magic</vmxml:Damage-Category>"
      "<vmxml:Damage-Category>silver</vmxml:Damage-Category>"
      "<vmxml:Damage-Category>cold iron and good</vmxml:Damage-Category></vmxml:Damage-Categories>");
  for (int fill = 1; fill <= 2; ++fill) {
    ASSERT_TRUE(FillFromRuleUpdates(file));
    EXPECT_EQ(gConfigData->DamageCategories.Items,
              (std::vector<std::string>{"Silver", "Alchemical Fire", "magic", "cold iron and good"}))
        << "fill " << fill;
  }
  EXPECT_FALSE(gConfigData->Changed);
  EXPECT_TRUE(ui.calls.empty());
}

TEST_F(RuleUpdatesTest, ADamagedFileIsReportedAndFillsNothing) {
  gConfigData->Domains.Add(RGDomain("Air"));
  EXPECT_FALSE(FillFromRuleUpdates(TempPath("Missing.xml")));
  EXPECT_TRUE(ui.calls.empty()) << "a missing file is no fault";

  const std::string update =
      "<vmxml:Domain-Spell-Update Name=\"Air\"><vmxml:ClassSpell Name=\"Wind Wall\" Level=\"2\"/>"
      "</vmxml:Domain-Spell-Update><vmxml:Profession Name=\"Rogue (burglar)\"/><vmxml:Deity Name=\"Tharn\"/>";
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"cut short", "<?xml version=\"1.0\"?>\n" + SchemaDoc("Config", update).substr(0, 150)},
      {"cut before its end", "<?xml version=\"1.0\"?>\n" + SchemaDoc("Config", update + "<vmxml:Deity")},
      {"another kind of document", SchemaDoc("Character-File", update)},
      {"no document at all", "Wind Wall"},
  };
  for (const auto& c : cases) {
    ui.Reset();
    EXPECT_FALSE(FillFromRuleUpdates(WriteFile("Bad.xml", c.text))) << c.what;
    EXPECT_EQ(Errors().size(), 1u) << c.what;
    EXPECT_TRUE(gConfigData->DomainByName("Air")->Spells.Empty()) << c.what;
    EXPECT_TRUE(gConfigData->Professions.Empty()) << c.what;
    EXPECT_EQ(gConfigData->Deities.Count(), 0) << c.what;
  }
}

}  // namespace
