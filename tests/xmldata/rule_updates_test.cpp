// Rule updates reaching the loaded rules: only rules marked as made from the
// shipped rules of the update's edition take it, each update once, and its id is
// kept with the rules in their main file. What an update brings is filled in
// only where the rules lack it: spells known of a class, rule files of a race and
// the spells of a domain only where the rules have none, professions, deities,
// feats and damage categories only under names the rules lack; a feat correction
// withdraws a choice from a feat of that name alone.
#include "xmldata/rule_updates.h"

#include <string>
#include <vector>

#include "character/affect_types.h"
#include "rules/config_data.h"
#include "rules/requirements.h"
#include "tests/xmldata/xml_test_support.h"

namespace {

using Texts = std::vector<std::string>;

class RuleUpdatesTest : public ConfigFolderTest {
 protected:
  void SetUp() override {
    ConfigFolderTest::SetUp();
    // Set after the base setup so that every test starts with rules marked as made from shipped
    // rules of "3.5", the edition Update uses by default. Tests that need other rules overwrite
    // this mark, as the edition test does with "" and "3.0".
    gConfigData->ShippedEdition = "3.5";
  }
  // One update of the given id and edition around the elements.
  static std::string Update(const std::string& inner, const std::string& id = "one",
                            const std::string& edition = "3.5") {
    // The id and edition are joined in as they are, without escaping, so they must hold no quotes.
    // An empty id or edition still gives the attribute, with an empty value, and the edition test
    // relies on that.
    return "<vmxml:Rule-Update Id=\"" + id + "\" Edition=\"" + edition + "\">" + inner + "</vmxml:Rule-Update>";
  }
  std::filesystem::path UpdatesFile(const std::string& updates) const {
    // Every call writes to the same name, so a later call replaces the file an earlier one wrote.
    // The returned path is what FillFromRuleUpdates is given.
    return WriteFile("Updates.xml", "<?xml version=\"1.0\"?>\n" + SchemaDoc("Config", updates));
  }
  // One update, with id "one" and edition "3.5", wrapped around the given elements.
  std::filesystem::path Updates(const std::string& inner) const { return UpdatesFile(Update(inner)); }
  // The domain is looked up again after it is added, and the reference points at the stored copy
  // rather than the temporary. Spells added through it therefore land in the rules.
  static RGDomain& AddDomain(const char* name) {
    gConfigData->Domains.Add(RGDomain(name));
    return *gConfigData->Domains.Find(name);
  }
  static std::string Requirements(const Profession& profession) {
    // Each name is followed by a space, so two requirements read "Fighter Longsword " and none
    // reads "".
    std::string text;
    for (const CharacterRequirement& r : profession.Requirements) text += r.Name + " ";
    return text;
  }
  static std::string Spells(const RGDomain& domain) {
    std::string text;
    // Each spell reads as name/level with a trailing space, so Bless at level 1 gives "Bless/1 ".
    for (const ClassSpellInfo& spell : domain.Spells) text += spell.SpellName + "/" + std::to_string(spell.Level) + " ";
    return text;
  }
};

TEST_F(RuleUpdatesTest, OnlyWhatTheRulesLackIsFilled) {
  class_data bard("Bard", "Brd");
  // Bard has spells per day but no spells-known table, so it lacks spells known. Sorcerer's single
  // known entry below makes a table of its own.
  bard.SetSpellsPerDay(0, 0, 2);
  gConfigData->Classes.push_back(bard);
  class_data sorcerer("Sorcerer", "Sor");
  sorcerer.SetSpellsKnown(0, 0, 7);  // the user's own table
  gConfigData->Classes.push_back(sorcerer);
  race_data dwarf("Dwarf");
  // The female name file is set and the male one left empty, so each gender can be checked on its
  // own.
  dwarf.Names.FemaleNameFile = "Clan Mothers.rul";
  gConfigData->Races.push_back(dwarf);
  // Air is a domain with no spells, and War already has one.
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
  // Each class, race and domain update carries the same elements, so any difference in the results
  // comes only from what the rules already held. There is no race named Orc in the rules.
  const auto file = Updates("<vmxml:Class-Update Name=\"Bard\">" + known + "</vmxml:Class-Update>" +
                            "<vmxml:Class-Update Name=\"Sorcerer\">" + known + "</vmxml:Class-Update>" +
                            "<vmxml:Race-Update Name=\"Dwarf\">" + files + "</vmxml:Race-Update>" +
                            "<vmxml:Race-Update Name=\"Orc\">" + files + "</vmxml:Race-Update>" +
                            "<vmxml:Domain-Spell-Update Name=\"Air\">" + spells + "</vmxml:Domain-Spell-Update>" +
                            "<vmxml:Domain-Spell-Update Name=\"War\">" + spells + "</vmxml:Domain-Spell-Update>");
  ASSERT_TRUE(FillFromRuleUpdates(file));

  const class_data& b = *gConfigData->ClassByName("Bard", false);
  // The first argument is the spell level and the second the ClassLevel Number. So (0,1) reads
  // Level 0 of ClassLevel 1, which the update sets to 5, and (1,0) was never given and reads -1.
  EXPECT_EQ(b.SpellsKnown(0, 0), 4);
  EXPECT_EQ(b.SpellsKnown(0, 1), 5);
  EXPECT_EQ(b.SpellsKnown(1, 1), 2);
  EXPECT_EQ(b.SpellsKnown(1, 0), -1);
  // Only the Known attribute is taken, and the per-day figure set before the fill keeps its value.
  EXPECT_EQ(b.SpellsPerDay(0, 0), 2) << "spells per day stay as they are";
  EXPECT_EQ(b.SpellsPerDay(0, 1), -1);
  // A class with a table of its own keeps it whole.
  const class_data& s = *gConfigData->ClassByName("Sorcerer", false);
  EXPECT_EQ(s.SpellsKnown(0, 0), 7);
  // Even class level 1, which Sorcerer never had, is not filled from the update.
  EXPECT_EQ(s.SpellsKnown(0, 1), -1);

  const race_data& d = *gConfigData->RaceByName("Dwarf");
  EXPECT_EQ(d.Names.MaleNameFile, "Dwarf Male.rul");
  // The kept female file beside the filled male one shows that a race is filled gender by gender.
  EXPECT_EQ(d.Names.FemaleNameFile, "Clan Mothers.rul");
  // The update for Orc, a race the rules lack, is dropped.
  EXPECT_EQ(gConfigData->RaceCount(), 1) << "an update adds no race";

  EXPECT_EQ(Spells(*gConfigData->DomainByName("Air")), "Obscuring Mist/1 Wind Wall/2 ");
  EXPECT_EQ(Spells(*gConfigData->DomainByName("War")), "Bless/1 ") << "a domain with spells keeps exactly them";
  // A good fill sends nothing to the user interface.
  EXPECT_TRUE(ui.calls.empty());

  // Filled again, nothing is doubled.
  ASSERT_TRUE(FillFromRuleUpdates(file));
  EXPECT_EQ(Spells(*gConfigData->DomainByName("Air")), "Obscuring Mist/1 Wind Wall/2 ");
}

TEST_F(RuleUpdatesTest, ProfessionsAndDeitiesComeOnlyUnderNamesTheRulesLack) {
  Profession own;
  own.SetName("Fighter (soldier)");
  // The rules' own profession has a single Halberd requirement, so its requirement list tells
  // whether the update replaced or merged anything.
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
  // The third profession has no Name attribute, and Veyla is a deity the rules already have.
  const auto file = Updates("<vmxml:Profession Name=\"Fighter (soldier)\">" + soldier + "</vmxml:Profession>" +
                            "<vmxml:Profession Name=\"Rogue (burglar)\">" + soldier + "</vmxml:Profession>" +
                            "<vmxml:Profession>" + soldier + "</vmxml:Profession>" +
                            "<vmxml:Deity Name=\"Veyla\">" + deity + "</vmxml:Deity>" +
                            "<vmxml:Deity Name=\"Tharn\">" + deity + "</vmxml:Deity>");
  // The same file is filled twice, so each check must hold on the first fill and again after a
  // second one.
  for (int fill = 1; fill <= 2; ++fill) {
    SCOPED_TRACE("fill " + std::to_string(fill));
    ASSERT_TRUE(FillFromRuleUpdates(file));
    ASSERT_EQ(gConfigData->Professions.Count(), 2) << "an update without a name adds nothing, and none is doubled";
    // Neither the update's two requirements replace the own profession's list nor are they merged
    // into it.
    EXPECT_EQ(Requirements(*gConfigData->Professions.Find("Fighter (soldier)")), "Halberd ");
    EXPECT_EQ(Requirements(*gConfigData->Professions.Find("Rogue (burglar)")), "Fighter Longsword ");
    ASSERT_EQ(gConfigData->Deities.Count(), 2);
    EXPECT_EQ(gConfigData->Deities.Find("Veyla")->Title, "The user's own");
    // The update's two domains do not reach a deity the rules already had.
    EXPECT_TRUE(gConfigData->Deities.Find("Veyla")->DomainsAllowed.Empty());
    const RGDeity* tharn = gConfigData->Deities.Find("Tharn");
    ASSERT_NE(tharn, nullptr);
    EXPECT_EQ(tharn->Title, "Lord of Storms");
    EXPECT_EQ(tharn->DomainsAllowed.Count(), 2);
  }
  // Filling from updates does not set the Changed flag, even though records were added.
  EXPECT_FALSE(gConfigData->Changed);
  EXPECT_TRUE(ui.calls.empty());
}

// Categories are added under the names the rules lack, after the user's own.
TEST_F(RuleUpdatesTest, DamageCategoriesComeOnlyUnderNamesTheRulesLack) {
  // The update's names are compared without regard to case. So "silver" is not added beside
  // "Silver", while "magic" and "cold iron and good" are appended in the update's order, after the
  // existing two.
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
  // A missing file makes the fill return false, yet no error is reported.
  EXPECT_FALSE(FillFromRuleUpdates(TempPath("Missing.xml")));
  EXPECT_TRUE(ui.calls.empty()) << "a missing file is no fault";

  // A domain, a profession and a deity are all present, so each case can show that a damaged file
  // fills none of them. Nothing is taken even from the part read before the fault.
  const std::string update = Update(
      "<vmxml:Domain-Spell-Update Name=\"Air\"><vmxml:ClassSpell Name=\"Wind Wall\" Level=\"2\"/>"
      "</vmxml:Domain-Spell-Update><vmxml:Profession Name=\"Rogue (burglar)\"/><vmxml:Deity Name=\"Tharn\"/>");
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
    // Each case starts with no recorded messages, so Errors() counts only the report from this
    // file.
    ui.Reset();
    EXPECT_FALSE(FillFromRuleUpdates(WriteFile("Bad.xml", c.text))) << c.what;
    // Exactly one error is reported per damaged file, not one per fault found.
    EXPECT_EQ(Errors().size(), 1u) << c.what;
    EXPECT_TRUE(gConfigData->DomainByName("Air")->Spells.Empty()) << c.what;
    EXPECT_TRUE(gConfigData->Professions.Empty()) << c.what;
    EXPECT_EQ(gConfigData->Deities.Count(), 0) << c.what;
    // No update id is recorded from a file that failed.
    EXPECT_TRUE(gConfigData->AppliedRuleUpdates.empty()) << c.what;
  }
}

// Rules of the user's own take no update; rules made from shipped rules take the
// updates of their edition, each once: a record the user removed after an update
// came stays removed, and only an update the rules have not had comes later.
TEST_F(RuleUpdatesTest, EachUpdateComesOnceToRulesOfItsEdition) {
  const std::string rogue = "<vmxml:Profession Name=\"Rogue (burglar)\"/>";
  const std::string veyla = "<vmxml:Deity Name=\"Veyla\"/>";
  // Four updates go into the file: "rogue" for 3.5, "veyla-30" for 3.0, one with an empty id for
  // 3.5, and "veyla" with an empty edition. Only the first two can ever be applied, as the cases
  // show.
  const auto file = UpdatesFile(Update(rogue, "rogue") + Update(veyla, "veyla-30", "3.0") + Update(veyla, "") +
                                Update(veyla, "veyla", ""));
  const struct {
    const char* mark;
    Texts applied;
    int professions, deities;
  } cases[] = {{"", {}, 0, 0}, {"3.0", {"veyla-30"}, 0, 1}, {"3.5", {"rogue"}, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mark);
    gConfigData->ShippedEdition = c.mark;
    // The applied list and the records are cleared, so each mark is tried on fresh rules.
    gConfigData->AppliedRuleUpdates.clear();
    gConfigData->Professions.Clear();
    gConfigData->Deities.Clear();
    const RuleUpdatesOutcome outcome = FillFromRuleUpdates(file);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome.applied, c.applied);
    EXPECT_EQ(gConfigData->AppliedRuleUpdates, c.applied);
    EXPECT_EQ(gConfigData->Professions.Count(), c.professions);
    EXPECT_EQ(gConfigData->Deities.Count(), c.deities);
  }

  // This follows the "3.5" case, with "rogue" recorded. Clearing the professions stands for a user
  // removing the record that the update added.
  gConfigData->Professions.Clear();
  const RuleUpdatesOutcome again = FillFromRuleUpdates(file);
  // Both the applied list and the change lines stay empty when every update in the file has been
  // had.
  EXPECT_TRUE(again.applied.empty());
  EXPECT_TRUE(again.changes.empty());
  EXPECT_TRUE(gConfigData->Professions.Empty()) << "removed after the update came, it stays removed";

  // A new file offers "rogue", already had, and "veyla", not yet had. Only veyla is applied, and
  // its id is appended after rogue's, in order.
  const RuleUpdatesOutcome later = FillFromRuleUpdates(UpdatesFile(Update(rogue, "rogue") + Update(veyla, "veyla")));
  EXPECT_EQ(later.applied, Texts{"veyla"});
  EXPECT_EQ(gConfigData->AppliedRuleUpdates, (Texts{"rogue", "veyla"}));
  EXPECT_TRUE(gConfigData->Professions.Empty());
  // The "3.5" case left no deities, so the one counted here is Veyla, added by the later update.
  EXPECT_EQ(gConfigData->Deities.Count(), 1);
  EXPECT_TRUE(ui.calls.empty());
}

// The words that tell the user what an update brought: one line per record
// added or corrected, none for what the rules kept as they were.
TEST_F(RuleUpdatesTest, WhatAnUpdateAddsOrCorrectsIsNamed) {
  gConfigData->Classes.push_back(class_data("Bard", "Brd"));
  gConfigData->Classes.push_back(class_data("Wizard", "Wiz"));
  gConfigData->Races.push_back(race_data("Dwarf"));
  AddDomain("Air");
  AddDomain("War").Spells.AddSpell("Bless", 1);
  Profession fighter;
  fighter.SetName("Fighter (soldier)");
  gConfigData->Professions.Add(fighter);
  // A lambda builds a school-barred choice offering the given schools.
  auto barred = [](std::vector<std::string> schools) {
    RGAffect choice("None");
    choice.Type = kAffectSchoolBarred;
    choice.PickList.Items = std::move(schools);
    return choice;
  };
  FeatData abjurer("Abjurer");
  RGAffect own("Abjuration");
  own.Type = kAffectSchoolBonus;
  abjurer.Affects.Add(own);
  // The two identical choices check that a withdrawal reaches every matching choice of the feat,
  // not only the first.
  abjurer.AffectChoices.Add(barred({"Conjuration", "Divination", "Evocation"}));
  abjurer.AffectChoices.Add(barred({"Conjuration", "Divination", "Evocation"}));
  gConfigData->Feats.Add(abjurer);
  FeatData conjurer("Conjurer");
  // Conjurer's choice never offers Divination, so its correction changes nothing and brings no
  // line.
  conjurer.AffectChoices.Add(barred({"Abjuration", "Evocation"}));
  gConfigData->Feats.Add(conjurer);

  const std::string withdraw =
      "<vmxml:Withdraw-Choice Type=\"School: Barred\">Divination</vmxml:Withdraw-Choice>";
  // Several elements here bring nothing and so get no line: War already has spells, Fighter and
  // Conjurer already exist, and Illusionist is a feat the rules lack.
  const auto file = Updates(
      "<vmxml:Class-Update Name=\"Bard\"><vmxml:ClassLevel Number=\"0\"><vmxml:DailySpells Level=\"0\" Known=\"4\"/>"
      "</vmxml:ClassLevel></vmxml:Class-Update>"
      "<vmxml:Class-Update Name=\"Wizard\"><vmxml:Feature Name=\"School Specialization\"/></vmxml:Class-Update>"
      "<vmxml:Race-Update Name=\"Dwarf\"><vmxml:NameFile Gender=\"Male\" FileName=\"Dwarf Male.rul\"/>"
      "</vmxml:Race-Update>"
      "<vmxml:Domain-Spell-Update Name=\"Air\"><vmxml:ClassSpell Name=\"Wind Wall\" Level=\"2\"/>"
      "</vmxml:Domain-Spell-Update>"
      "<vmxml:Domain-Spell-Update Name=\"War\"><vmxml:ClassSpell Name=\"Wind Wall\" Level=\"2\"/>"
      "</vmxml:Domain-Spell-Update>"
      "<vmxml:Profession Name=\"Rogue (burglar)\"/><vmxml:Profession Name=\"Fighter (soldier)\"/>"
      "<vmxml:Deity Name=\"Tharn\"/><vmxml:Feat Name=\"Evoker\"/><vmxml:Feat Name=\"Conjurer\"/>"
      "<vmxml:Feat-Update Name=\"Abjurer\">" + withdraw + "</vmxml:Feat-Update>"
      "<vmxml:Feat-Update Name=\"Conjurer\">" + withdraw + "</vmxml:Feat-Update>"
      "<vmxml:Feat-Update Name=\"Illusionist\">" + withdraw + "</vmxml:Feat-Update>"
      "<vmxml:Damage-Categories><vmxml:Damage-Category>magic</vmxml:Damage-Category></vmxml:Damage-Categories>");
  const RuleUpdatesOutcome outcome = FillFromRuleUpdates(file);
  // The lines follow the order of the elements in the update. Records that already existed, or a
  // withdrawal that removed nothing, add no line.
  EXPECT_EQ(outcome.changes, (Texts{"the class \"Bard\": spells known",
                                    "the class \"Wizard\": the feature \"School Specialization\"",
                                    "the race \"Dwarf\": name rule files",
                                    "the domain \"Air\": spells",
                                    "the profession \"Rogue (burglar)\"",
                                    "the deity \"Tharn\"",
                                    "the feat \"Evoker\"",
                                    "the feat \"Abjurer\": Divination is no longer offered (School: Barred)",
                                    "the damage category \"magic\""}));
  const FeatData& corrected = *gConfigData->Feats.Find("Abjurer", true);
  ASSERT_EQ(corrected.AffectChoices.Count(), 2);
  // Divination is removed from both choices, and the order of the remaining schools is kept.
  for (const RGAffect& choice : corrected.AffectChoices)
    EXPECT_EQ(choice.PickList.Items, (Texts{"Conjuration", "Evocation"}));
  ASSERT_EQ(corrected.Affects.Count(), 1);
  EXPECT_EQ(corrected.Affects[0].Name, "Abjuration") << "the school the feat gives stays";
  // The correction for a feat the rules lack neither adds that feat nor fails the fill.
  EXPECT_EQ(gConfigData->Feats.Find("Illusionist", true), nullptr) << "a correction adds no feat";
}

// A creature type's save flag still at its shipped figure takes the corrected
// one; a flag at another figure stays, and a type the rules lack is not added.
TEST_F(RuleUpdatesTest, ACreatureTypeSaveIsCorrectedWhereItIsStillAsShipped) {
  RGCreatureType humanoid;
  humanoid.name = "Humanoid";
  humanoid.goodWill = -1;  // an unreadable cell of the user's
  // Humanoid's Reflex and Fortitude saves keep their default of 0, and only Will is set away from
  // it.
  gConfigData->CreatureTypes.Rows = {humanoid};
  const auto file = Updates(
      "<vmxml:Creature-Type-Update Name=\"Humanoid\"><vmxml:Save Name=\"Reflex\" From=\"0\" To=\"1\"/>"
      "<vmxml:Save Name=\"Will\" From=\"0\" To=\"1\"/></vmxml:Creature-Type-Update>"
      "<vmxml:Creature-Type-Update Name=\"Giant\"><vmxml:Save Name=\"Fortitude\" From=\"0\" To=\"1\"/>"
      "</vmxml:Creature-Type-Update>");
  const RuleUpdatesOutcome outcome = FillFromRuleUpdates(file);
  // Reflex goes from 0 to 1 and is named. Will is -1 rather than 0, so it stays and is not named.
  // Giant is not in the rules, so it brings nothing.
  EXPECT_EQ(outcome.changes, Texts{"the creature type \"Humanoid\": a good Reflex save"});
  ASSERT_EQ(gConfigData->CreatureTypes.Count(), 1) << "an update adds no type";
  const RGCreatureType& made = gConfigData->CreatureTypes.Rows[0];
  // Fortitude stays 0 because the Fortitude correction names Giant, not Humanoid.
  EXPECT_EQ(made.goodFort, 0);
  EXPECT_EQ(made.goodRef, 1);
  EXPECT_EQ(made.goodWill, -1);
}

// A feat correction gives a feat where the feat gives none of that name yet,
// beside one it gives another (a skeleton's claws for hands beside those for
// its type's); a feat it gives already it does not give twice.
TEST_F(RuleUpdatesTest, AFeatCorrectionGivesAFeatTheFeatDoesNotGiveYet) {
  // Each call adds a feat whose only effect gives one other feat, with value 1.
  auto giving = [](const char* feat, const char* given) {
    FeatData made(feat);
    RGAffect affect(given);
    affect.Type = kAffectGiveFeatIfRequirements;
    affect.Value = 1;
    made.Affects.Add(affect);
    gConfigData->Feats.Add(made);
  };
  giving("Skeleton", "Skeleton: Claws");
  giving("Zombie", "Zombie: Slam");
  // Each call builds a correction for the feat that gives one feat through a single affect.
  auto gives = [](const char* feat, const char* given) {
    return "<vmxml:Feat-Update Name=\"" + std::string(feat) + "\"><vmxml:Affects><vmxml:Affect Name=\"" + given +
           "\" Type=\"Give Feat if Requirements\" Stack-As=\"Standard\" TypeNum=\"72\" Value=\"1\" Flags=\"0\" "
           "Level=\"0\"/></vmxml:Affects></vmxml:Feat-Update>";
  };
  // Skeleton's correction names a feat it does not give yet, while Zombie's names the feat Zombie
  // already gives.
  const auto file = Updates(gives("Skeleton", "Skeleton: Hand Claws") + gives("Zombie", "Zombie: Slam"));
  const RuleUpdatesOutcome outcome = FillFromRuleUpdates(file);
  EXPECT_EQ(outcome.changes,
            Texts{"the feat \"Skeleton\": Give Feat if Requirements \"Skeleton: Hand Claws\""});
  auto given = [](const char* feat) {
    Texts names;
    for (const RGAffect& a : gConfigData->Feats.Find(feat, true)->Affects) names.push_back(a.Name);
    return names;
  };
  // The new feat is appended after the one the feat already gave.
  EXPECT_EQ(given("Skeleton"), (Texts{"Skeleton: Claws", "Skeleton: Hand Claws"}));
  EXPECT_EQ(given("Zombie"), Texts{"Zombie: Slam"});
}

// The mark and the updates the rules had are saved in the main file and read
// back from it; rules of the user's own are saved without either, and what a
// later version may put in the mark is passed over.
TEST_F(RuleUpdatesTest, TheMarkAndTheUpdatesHadAreKeptInTheMainFile) {
  gConfigData->AppliedRuleUpdates = {"spells-known", "barred-schools"};
  // The edition mark set in SetUp and the two ids are written, then all globals are reset before
  // reading. Whatever comes back must therefore come from the file.
  ASSERT_TRUE(gXmlConfig.WriteMainConfig(true));
  ResetGlobals();
  RGXMLConfig::SetConfigPath(main_);
  // A good read of the main file is expected to return 1.
  ASSERT_EQ(gXmlConfig.ReadMainConfig(main_), 1);
  EXPECT_EQ(gConfigData->ShippedEdition, "3.5");
  // The ids come back in the order they were written.
  EXPECT_EQ(gConfigData->AppliedRuleUpdates, (Texts{"spells-known", "barred-schools"}));

  ResetGlobals();
  RGXMLConfig::SetConfigPath(main_);
  // After the reset the mark is empty, so these are rules of the user's own.
  ASSERT_TRUE(gXmlConfig.WriteMainConfig(true));
  // The raw bytes of the file are searched, so no mark element is written at all for such rules.
  EXPECT_EQ(ReadBytes(main_).find("Shipped-Rules"), std::string::npos);
  ASSERT_EQ(gXmlConfig.ReadMainConfig(main_), 1);
  EXPECT_TRUE(gConfigData->ShippedEdition.empty());

  // The mark carries an unknown Since attribute, an unknown Undone child, an Update without an Id
  // and a second "a". An element unknown to this version also follows the mark.
  Put("Mine.xml", SchemaDoc("Main-Config",
                            "<vmxml:Shipped-Rules Edition=\"3.5\" Since=\"later\"><vmxml:Update Id=\"a\"/>"
                            "<vmxml:Undone Id=\"b\"/><vmxml:Update/><vmxml:Update Id=\"a\"/></vmxml:Shipped-Rules>"
                            "<vmxml:Element-Of-Later-Versions/><vmxml:Skill Name=\"Alpha\" KeyAbility=\"None\"/>"));
  ASSERT_EQ(gXmlConfig.ReadMainConfig(main_), 1);
  EXPECT_EQ(gConfigData->ShippedEdition, "3.5");
  // The Undone and nameless entries are passed over, and the duplicate "a" is kept once.
  EXPECT_EQ(gConfigData->AppliedRuleUpdates, Texts{"a"});
  // The Skill after the unknown element is still read, so unknown elements stop nothing that
  // follows them.
  EXPECT_GE(gConfigData->FindSkill("Alpha"), 0);
}

}  // namespace
