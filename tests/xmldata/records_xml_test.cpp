// Requirements, features and affects through a saved file and back.
#include <string>
#include <vector>

#include "character/affect_types.h"
#include "rules/config_data.h"
#include "tests/xmldata/xml_test_support.h"
#include "xmldata/xml_config.h"

namespace {

class RecordsXmlTest : public XmlDataTest {
 protected:
  // Saves the document to a file, reads it again and gives the root's first child.
  xmlNode* SavedAndRead(const NewSchemaDoc& written) {
    // The round trip goes through a real file. The reparsed document is kept in back_ so that the
    // returned node stays valid.
    EXPECT_TRUE(SaveXmlDocument(written.doc.get(), TempPath("records.xml")));
    back_ = ParseXmlFile(TempPath("records.xml")).doc;
    EXPECT_TRUE(back_);
    return back_ ? FirstElement(xmlDocGetRootElement(back_.get())) : nullptr;
  }
  xmlNs* BackNs() const { return FindSchemaNamespace(back_.get()); }
  XmlDocPtr back_;
};

TEST_F(RecordsXmlTest, RequirementsRoundTripAndReadDefaults) {
  CharacterRequirements list;
  CharacterRequirement feat;
  feat.Name = "Power Attack";
  feat.Type = kReqFeat;
  feat.Value = 5;
  feat.Count = 2;
  feat.Negate = true;
  list.Add(feat);
  CharacterRequirement alignment;
  alignment.Name = "Any Good";
  alignment.Type = kReqAlignment;
  // Extra is written as the Flags attribute and read back as an unsigned value.
  alignment.Extra = 0x80000007u;
  list.Add(alignment);

  NewSchemaDoc written;
  // The value returned is the number of requirements written.
  EXPECT_EQ(gXmlConfig.WriteRequirements(list, written.ns, written.root), 2);
  // Negate is written as Not="Yes". An Extra of zero still writes Flags="0".
  EXPECT_NE(written.Text().find("<vmxml:Requirement Text=\"Power Attack\" Value=\"5\" Type=\"3\" Flags=\"0\" "
                                "Count=\"2\" Not=\"Yes\"/>"),
            std::string::npos);
  CharacterRequirements back;
  // Reading appends, so the pre-existing blank requirement stays first and the saved ones follow
  // at 1 and 2.
  back.Add(CharacterRequirement());
  gXmlConfig.ReadRequirements(back_.get(), back, BackNs(), SavedAndRead(written));
  ASSERT_EQ(back.Count(), 3);
  EXPECT_EQ(back.Items[1], feat);
  EXPECT_EQ(back.Items[2], alignment);

  struct Case {
    std::string attributes;
    CharacterRequirement expected;
  };
  CharacterRequirement defaults;
  CharacterRequirement typeless = defaults;
  typeless.Name = "x";
  CharacterRequirement valued = defaults;
  valued.Value = -3;
  valued.Extra = 4294967295u;
  // An empty Text and Not="No" give defaults. An unknown Type keeps the default while the name is
  // kept. A negative Type and a non-numeric Count fall back. Not="true" does not set Negate,
  // because only the values shown as "Yes" do.
  const std::vector<Case> cases = {
      {"Text=\"\" Not=\"No\"", defaults},
      {"Text=\"x\" Type=\"99\"", typeless},
      {"Type=\"-1\" Count=\"abc\"", defaults},
      {"Value=\"-3\" Flags=\"4294967295\" Not=\"true\"", valued},
  };
  for (const Case& c : cases) {
    CharacterRequirements read;
    XmlDocPtr doc = ParseXmlMemory(SchemaDoc("Config", "<vmxml:Requirements><vmxml:Requirement " + c.attributes +
                                                           "/></vmxml:Requirements>"))
                        .doc;
    ReadRequirements(doc.get(), read, FindSchemaNamespace(doc.get()), FirstElement(xmlDocGetRootElement(doc.get())));
    ASSERT_EQ(read.Count(), 1);
    EXPECT_EQ(read.Items[0], c.expected) << c.attributes;
  }
}

RGAffect DisplayStack(int value) {
  RGAffect a("uses");
  a.Type = kAffectDisplayStack;
  a.StackAs = "Standard";
  a.Value = value;
  return a;
}

TEST_F(RecordsXmlTest, FeaturesWriteTheirChildrenByTheRulesAndReadBack) {
  // The Class element is written by looking the feature's ClassIndex up in these names.
  gConfigData->Classes.resize(2);
  gConfigData->Classes[0].Name = "Fighter";
  gConfigData->Classes[1].Name = "Rogue";
  RGClassFeatures features;
  RGClassFeature sneak("Sneak Attack +%dd6");
  sneak.AbilityKind = kAbilitySupernatural;
  sneak.Category = kSpecialQuality;
  sneak.ClassIndex = 1;
  sneak.Source = 12;
  sneak.Flags = 6;
  // A Level of 0 is written as 1 and reads back as 1. A CharLevel left at its default is written
  // as 1 as well.
  sneak.Level = 0;
  sneak.CharLevel = 3;
  sneak.Affects.Add(DisplayStack(1));
  sneak.Notes.Notes.push_back(RGDungeonNote());
  features.Items.push_back(sneak);
  RGClassFeature second("Sneak Attack +%dd6");
  second.Affects.Add(DisplayStack(2));
  // Index 7 names no class, so no Class element is written and the feature reads back -1.
  second.ClassIndex = 7;
  second.Level = 3;
  features.Items.push_back(second);

  NewSchemaDoc written;
  EXPECT_EQ(gXmlConfig.WriteFeatures(features, written.ns, written.root, "Standard-Features"), 2);
  const std::string text = written.Text();
  EXPECT_NE(text.find("<vmxml:Standard-Features><vmxml:Feature Name=\"Sneak Attack +%dd6\" Type=\"Supernatural\" "
                      "Quality=\"Special Quality\"><vmxml:From>12</vmxml:From><vmxml:Flags>6</vmxml:Flags>"
                      "<vmxml:Level>1</vmxml:Level><vmxml:CharLevel>3</vmxml:CharLevel><vmxml:Class>Rogue"
                      "</vmxml:Class><vmxml:Affects>"),
            std::string::npos)
      << text;
  // The second: no flags, no class for an index naming none, "None" as its source.
  EXPECT_NE(text.find("Quality=\"Special Attack\"><vmxml:From>None</vmxml:From><vmxml:Level>3</vmxml:Level>"
                      "<vmxml:CharLevel>1</vmxml:CharLevel><vmxml:Affects>"),
            std::string::npos);
  // Both features write the same Display text, so the search for a second copy starts just after
  // the first.
  std::size_t first = text.find("<vmxml:Display>Sneak Attack +3d6</vmxml:Display>");
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(text.find("<vmxml:Display>Sneak Attack +3d6</vmxml:Display>", first + 1), std::string::npos);

  RGClassFeatures back;
  gXmlConfig.ReadFeatures(back_.get(), back, BackNs(), SavedAndRead(written));
  ASSERT_EQ(back.Count(), 2);
  const RGClassFeature& a = back.Items[0];
  EXPECT_EQ(a.Name, sneak.Name);
  EXPECT_EQ(a.AbilityKind, kAbilitySupernatural);
  EXPECT_EQ(a.Category, kSpecialQuality);
  EXPECT_EQ(a.Source, 12);
  EXPECT_EQ(a.Flags, 6u);
  EXPECT_EQ(a.Level, 1);
  EXPECT_EQ(a.CharLevel, 3);
  EXPECT_EQ(a.ClassIndex, 1);
  ASSERT_EQ(a.Affects.Count(), 1);
  EXPECT_EQ(a.Affects[0], DisplayStack(1));
  // An empty note still comes back as one note.
  EXPECT_EQ(a.Notes.Count(), 1);
  EXPECT_EQ(back.Items[1].Source, -1);
  EXPECT_EQ(back.Items[1].ClassIndex, -1);

  struct Case {
    std::string feature;
    int kind, category, source, classIndex;
  };
  // Type, Quality and Class match without regard to case. Unknown names and an empty or "N/A" From
  // give -1. An empty Type and a missing Quality give 0. A numeric From such as -4 is kept as
  // written.
  const std::vector<Case> cases = {
      {"Type=\"supernatural\" Quality=\"special attack\"><vmxml:From>N/A</vmxml:From><vmxml:Class>fighter</vmxml:Class>",
       2, 0, -1, 0},
      {"Type=\"Bogus\" Quality=\"Other\"><vmxml:From></vmxml:From><vmxml:Class>Wizard</vmxml:Class>", -1, -1, -1, -1},
      {"Type=\"\"><vmxml:From>-4</vmxml:From>", 0, 0, -4, -1},
  };
  for (const Case& c : cases) {
    XmlDocPtr doc = ParseXmlMemory(SchemaDoc("Config", "<vmxml:Feature " + c.feature + "</vmxml:Feature>")).doc;
    RGClassFeature read;
    gXmlConfig.ReadFeature(doc.get(), read, FindSchemaNamespace(doc.get()), FirstElement(xmlDocGetRootElement(doc.get())));
    EXPECT_EQ(read.AbilityKind, c.kind) << c.feature;
    EXPECT_EQ(read.Category, c.category) << c.feature;
    EXPECT_EQ(read.Source, c.source) << c.feature;
    EXPECT_EQ(read.ClassIndex, c.classIndex) << c.feature;
  }
}

TEST_F(RecordsXmlTest, AffectsRoundTripThroughAFile) {
  RGAffects affects;
  RGAffect dodge("Armor Class");
  dodge.Type = 47;
  dodge.StackAs = "Dodge";
  dodge.Value = -2;
  dodge.Level = 3;
  dodge.Flags = 5;
  // An apostrophe, quotes, an ampersand and a non-ASCII letter all have to survive escaping.
  dodge.PickList.Add("Bob's \"blade\"");
  dodge.PickList.Add("Élan & co");
  affects.Add(dodge);
  NewSchemaDoc written;
  EXPECT_EQ(gXmlConfig.WriteAffectsAs(affects, "General-Affects", written.ns, written.root), 1);
  const std::string text = written.Text();
  // The type is written both by name and as TypeNum, and Previous is written as "No".
  EXPECT_NE(text.find(std::string("Type=\"") + AffectTypeName(47) + "\" Stack-As=\"Dodge\" TypeNum=\"47\" "
                      "Value=\"-2\" Flags=\"5\" Level=\"3\"><vmxml:Previous>No</vmxml:Previous>"),
            std::string::npos)
      << text;
  RGAffects back;
  gXmlConfig.ReadAffects(back_.get(), back, BackNs(), SavedAndRead(written));
  ASSERT_EQ(back.Count(), 1);
  EXPECT_EQ(back[0], dodge);
}

}  // namespace
