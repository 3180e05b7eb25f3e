// The "Damage-Reduction" field of the shipped creatures, which statblocks and
// stylesheets show without the rules: the SRD's figure for every creature that
// has one, and "None" for every creature without; the shipped rules compute it
// again whenever a creature is written back, and rules that cannot keep it.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/shipped_rules.h"
#include "tests/xmldata/shipped_creatures_fixture.h"
#include "xmldata/rule_updates.h"

namespace {

struct DamageReduction {
  const char* name;
  const char* figure;
};

// Worked from each creature's Special Qualities in the SRD.
constexpr DamageReduction kSrdDamageReduction[] = {
    {"Lantern Archon", "10/evil and magic"},
    {"Hound Archon", "10/evil"},
    {"Avoral", "10/evil or silver"},
    {"Astral Deva", "10/evil"},
    {"Barghest", "5/magic"},
    {"Greater Barghest", "10/magic"},
    {"Abyssal Greater Basilisk", "10/magic"},
    {"Bodak", "10/cold iron"},
    {"Bralani", "10/cold iron or evil"},
    {"Babau", "10/cold iron or good"},
    {"Balor", "15/cold iron and good"},
    {"Bebilith", "10/good"},
    {"Dretch", "5/cold iron or good"},
    {"Glabrezu", "10/good"},
    {"Hezrou", "10/good"},
    {"Quasit", "5/cold iron or good"},
    {"Succubus", "10/cold iron or good"},
    {"Vrock", "10/good"},
    {"Barbed Devil", "10/good"},
    {"Bearded Devil", "5/silver or good"},
    {"Bone Devil", "10/good"},
    {"Chain Devil", "5/silver or good"},
    {"Erinyes", "5/good"},
    {"Hellcat", "5/good"},
    {"Horned Devil", "10/good and silver"},
    {"Ice Devil", "10/good"},
    {"Imp", "5/good or silver"},
    {"Lemure", "5/good or silver"},
    {"Pit Fiend", "15/good and silver"},
    {"Huge Air Elemental", "5/-"},
    {"Greater Earth Elemental", "10/-"},
    {"Elder Fire Elemental", "10/-"},
    {"Elder Water Elemental", "10/-"},
    {"Gargoyle", "10/magic"},
    {"Kapoacinth", "10/magic"},
    {"Ghaele", "10/evil and cold iron"},
    {"Greater Stone Golem", "10/adamantine"},
    {"Annis", "2/bludgeoning"},
    {"Kolyarut", "10/chaotic"},
    {"Leonal", "10/evil and silver"},
    {"Magmin", "5/magic"},
    {"Air Mephit", "5/magic"},
    {"Dust Mephit", "5/magic"},
    {"Earth Mephit", "5/magic"},
    {"Fire Mephit", "5/magic"},
    {"Ice Mephit", "5/magic"},
    {"Magma Mephit", "5/magic"},
    {"Ooze Mephit", "5/magic"},
    {"Salt Mephit", "5/magic"},
    {"Steam Mephit", "5/magic"},
    {"Water Mephit", "5/magic"},
    {"Mummy", "5/-"},
    {"Night Hag", "10/cold iron and magic"},
    {"Rakshasa", "15/good and piercing"},
    {"Average Salamander", "10/magic"},
    {"Human Warrior Skeleton", "5/bludgeoning"},
    {"Wolf Skeleton", "5/bludgeoning"},
    {"Owlbear Skeleton", "5/bludgeoning"},
    {"Troll Skeleton", "5/bludgeoning"},
    {"Treant", "10/slashing"},
    {"Vampire Spawn", "5/silver"},
    {"Minor Xorn", "5/bludgeoning"},
    {"Average Xorn", "5/bludgeoning"},
    {"Elder Xorn", "5/bludgeoning"},
    {"Yeth Hound", "10/silver"},
    {"Kobold Zombie", "5/slashing"},
    {"Human Commoner Zombie", "5/slashing"},
    {"Troglodyte Zombie", "5/slashing"},
    {"Bugbear Zombie", "5/slashing"},
    {"Ogre Zombie", "5/slashing"},
    // Creatures without damage reduction.
    {"Owlbear", "None"},
    {"Troll", "None"},
};

const std::string kFeaturePrefix = "Damage reduction ";

// "10/good and cold iron" and "10/cold iron and good" are one figure: the amount,
// the joining word and the kinds that overcome it, in any order.
std::string FigureKey(const std::string& figure) {
  const std::size_t slash = figure.find('/');
  if (slash == std::string::npos) return figure;
  std::string rest = figure.substr(slash + 1);
  std::string joiner;
  std::vector<std::string> kinds;
  for (const char* word : {" and ", " or "}) {
    std::size_t at = rest.find(word);
    if (at == std::string::npos) continue;
    joiner = word;
    kinds = {rest.substr(0, at), rest.substr(at + std::string(word).size())};
  }
  if (kinds.empty()) kinds = {rest};
  std::sort(kinds.begin(), kinds.end());
  std::string key = figure.substr(0, slash + 1) + joiner;
  for (const std::string& kind : kinds) key += "|" + kind;
  return key;
}

// The field as the file holds it.
std::string FieldOf(xmlNode* creature) {
  std::string text;
  XmlGetAttr(ChildElementNamed(ChildElementNamed(creature, "Creature-Stats"), "Damage-Reduction"), text, "String");
  return text;
}

// The field with what the writer puts under it: "5/magic magic=5".
std::string WrittenFieldOf(xmlNode* creature) {
  xmlNode* field = ChildElementNamed(ChildElementNamed(creature, "Creature-Stats"), "Damage-Reduction");
  std::string text = FieldOf(creature);
  for (xmlNode* n = field ? field->children : nullptr; n; n = n->next)
    if (n->type == XML_ELEMENT_NODE) text += " " + std::string(reinterpret_cast<const char*>(n->name)) + "=" + XmlNodeText(n);
  return text;
}

std::vector<std::string> CreatureNames(xmlDoc* doc) {
  std::vector<std::string> names;
  for (xmlNode* n = xmlDocGetRootElement(doc)->children; n; n = n->next) {
    std::string name;
    if (XmlNameIs(n, "Creature") && XmlGetAttr(n, name, "Name")) names.push_back(name);
  }
  return names;
}

// The figure of the race's "Damage reduction" quality, "None" when it has none.
std::string QualityFigureOf(xmlNode* creature) {
  for (xmlNode* n = ChildElementNamed(creature, "Race")->children; n; n = n->next) {
    std::string name;
    if (XmlNameIs(n, "Feature") && XmlGetAttr(n, name, "Name") && name.rfind(kFeaturePrefix, 0) == 0)
      return name.substr(kFeaturePrefix.size());
  }
  return "None";
}

}  // namespace

// The shipped rules as every start fills them in.
class ShippedDamageReductionTest : public ShippedCreaturesFixture {
 protected:
  void SetUp() override {
    ShippedCreaturesFixture::SetUp();
    gConfigData->NameShippedRuleSet();
    ASSERT_TRUE(FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml")));
  }

  // Read, its character built, and written back by the creature writer, as
  // showing a creature and moving on does; the element written.
  xmlNode* Rewrite(const std::string& name) {
    EXPECT_TRUE(db_->SelectByName(name)) << name;
    db_->CurrentCreature()->changed = 1;
    db_->CommitCurrent();
    return db_->FindByName(name);
  }
};

TEST_F(ShippedDamageReductionTest, FieldHoldsTheSrdFigure) {
  for (const DamageReduction& d : kSrdDamageReduction) {
    xmlNode* creature = db_->FindByName(d.name);
    ASSERT_NE(creature, nullptr) << d.name;
    EXPECT_EQ(FieldOf(creature), d.figure) << d.name;
  }
}

// The field and the creature's list of special qualities say the same.
TEST_F(ShippedDamageReductionTest, FieldAgreesWithTheQualityOfEveryCreature) {
  EXPECT_EQ(FigureKey("10/good and cold iron"), FigureKey("10/cold iron and good"));
  EXPECT_NE(FigureKey("10/good and silver"), FigureKey("10/good or silver"));
  EXPECT_NE(FigureKey("5/silver"), FigureKey("10/silver"));

  int creatures = 0;
  for (xmlNode* n = xmlDocGetRootElement(db_->Document())->children; n; n = n->next) {
    if (!XmlNameIs(n, "Creature")) continue;
    ++creatures;
    std::string name;
    XmlGetAttr(n, name, "Name");
    EXPECT_EQ(FigureKey(FieldOf(n)), FigureKey(QualityFigureOf(n))) << name << ": field " << FieldOf(n);
  }
  EXPECT_GT(creatures, 500);
}

// The rules compute each field from the creature's affects (not from the text
// its file gave), so a creature written back keeps it exactly.
TEST_F(ShippedDamageReductionTest, EveryCreatureWrittenBackKeepsItsField) {
  int withDamageReduction = 0;
  for (const std::string& name : CreatureNames(db_->Document())) {
    const std::string shipped = WrittenFieldOf(db_->FindByName(name));
    if (shipped != "None") ++withDamageReduction;
    EXPECT_EQ(WrittenFieldOf(Rewrite(name)), shipped) << name;
    std::string computed;
    db_->CurrentCreature()->characterPtr->GetDamageReductionText(computed);
    EXPECT_EQ(computed.empty() ? "None" : computed, FieldOf(db_->FindByName(name))) << name;
  }
  EXPECT_GT(withDamageReduction, 200);
}

TEST_F(ShippedDamageReductionTest, AnEditedCreatureSavedKeepsItsField) {
  constexpr DamageReduction kEdited[] = {
      {"Balor", "15/cold iron and good"},
      {"Human Warrior Skeleton", "5/bludgeoning bludgeoning=5"},
      {"Mummy", "5/-"},
      {"Owlbear", "None"},
  };
  for (const DamageReduction& d : kEdited) {
    ASSERT_TRUE(db_->SelectByName(d.name));
    RGCreature& creature = *db_->CurrentCreature();
    creature.stats->speed = "5 ft.";
    creature.MarkEdited();
    db_->CommitCurrent();
  }
  const std::filesystem::path saved = TempPath("Saved Creatures.xml");
  ASSERT_TRUE(db_->Save(saved.string()));
  RGXMLCreatures again;
  again.Adopt(ParseXmlFile(saved).doc);
  ASSERT_NE(again.Document(), nullptr);
  for (const DamageReduction& d : kEdited) {
    xmlNode* creature = again.FindByName(d.name);
    ASSERT_NE(creature, nullptr) << d.name;
    EXPECT_EQ(XmlNodeText(ChildElementNamed(ChildElementNamed(creature, "Creature-Stats"), "Speed")), "5 ft.");
    EXPECT_EQ(WrittenFieldOf(creature), d.figure) << d.name;
  }
}

// Rules without the damage categories (a configuration older than them) cannot
// compute a creature's damage reduction: the figure its file gave is kept.
class OlderRulesDamageReductionTest : public ShippedCreaturesFixture {};

TEST_F(OlderRulesDamageReductionTest, AFigureTheRulesCannotComputeIsKept) {
  ASSERT_TRUE(gConfigData->DamageCategories.Empty());
  constexpr DamageReduction kKept[] = {
      {"Balor", "15/cold iron and good"}, {"Human Warrior Skeleton", "5/bludgeoning"}, {"Mummy", "5/-"}, {"Troll", "None"}};
  for (const DamageReduction& d : kKept) {
    ASSERT_TRUE(db_->SelectByName(d.name));
    db_->CurrentCreature()->changed = 1;
    db_->CommitCurrent();
    EXPECT_EQ(FieldOf(db_->FindByName(d.name)), d.figure) << d.name;
  }
}
