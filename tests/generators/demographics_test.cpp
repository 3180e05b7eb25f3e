/*
 * Tests demographic tables: a weighted roll picks an entry by its run of a die sized to the total
 * weight, and an unrollable table reports errors. Also covered are entry search, marking,
 * appending, type names, and an XML round trip of a table collection. ReadCollection and
 * WriteCollection wrap the XML plumbing around ReadXml and WriteXml. Dice come from ScriptDice,
 * and messages are counted through the fixture's ui record.
 */
#include "generators/demographics.h"

#include <string>
#include <vector>

#include "tests/support/vellumar_test.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"

namespace {

// Entries are named Entry 0, Entry 1 and so on. i is incremented before NumDice is set, so entry k
// gets k + 1 dice, all of size 4.
RGDemographics MakeTable(const std::string& name, int type, std::initializer_list<int> weights) {
  RGDemographics t;
  t.Name = name;
  t.Type = type;
  int i = 0;
  for (int w : weights) {
    RGDemographic e;
    e.Name = "Entry " + std::to_string(i++);
    e.Weight = w;
    e.NumDice = i;
    e.SizeDice = 4;
    t.Entries.push_back(e);
  }
  return t;
}

std::vector<int> TableWeights(const RGDemographics& t) {
  std::vector<int> w;
  for (const auto& e : t.Entries) w.push_back(e.Weight);
  return w;
}

// Reads the collection from the "Demographic-Tables" element of the text.
RGDemographicCollection ReadCollection(const std::string& xml) {
  XmlParseResult parsed = ParseXmlMemory(xml);
  RGDemographicCollection c;
  xmlNode* root = xmlDocGetRootElement(parsed.doc.get());
  xmlNs* ns = FindSchemaNamespace(parsed.doc.get());
  // Only Demographic-Tables children of the root are read, using the schema namespace found in the
  // document.
  for (xmlNode* n = root ? root->children : nullptr; n; n = n->next)
    if (XmlNameIs(n, "Demographic-Tables")) c.ReadXml(parsed.doc.get(), ns, n);
  return c;
}

std::string WriteCollection(const RGDemographicCollection& c) {
  XmlDocPtr doc(xmlNewDoc(XmlChars("1.0")));
  xmlNs* ns = nullptr;
  xmlNode* root = NewSchemaRoot(doc.get(), "Config", true, &ns);
  c.WriteXml(ns, root);
  return XmlDocumentText(doc.get());
}

}  // namespace

class DemographicsTest : public VellumarTest {};

TEST_F(DemographicsTest, WeightedRollChoosesTheEntryWhoseRunHoldsTheRoll) {
  // Weights 91, 5 and 4 give runs 1-91, 92-96 and 97-100 on a d100 of the total 100. The cases hit
  // both ends of each run.
  RGDemographics t = MakeTable("Classes", 1, {91, 5, 4});
  EXPECT_EQ(t.TotalWeight(), 100);
  const std::pair<int, int> cases[] = {{1, 0}, {91, 0}, {92, 1}, {96, 1}, {97, 2}, {100, 2}};
  for (auto [roll, entry] : cases) {
    ScriptDice(100, {roll});
    EXPECT_EQ(t.Roll(), entry) << roll;
  }
  RGDemographics zeros = MakeTable("Z", 1, {0, 3, 0});
  // With weights 0, 3, 0 the die size is the total 3, and every roll lands on the only weighted
  // entry.
  for (int roll : {1, 2, 3}) {
    ScriptDice(3, {roll});
    EXPECT_EQ(zeros.Roll(), 1) << roll;
  }
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
}

TEST_F(DemographicsTest, ATableWithoutWeightReportsOneErrorPerRoll) {
  for (const RGDemographics& t : {MakeTable("Zeros", 1, {0, 0}), MakeTable("Empty", 1, {})}) {
    ui.calls.clear();
    // With no total weight, Roll returns -1 and shows exactly one Error message per call.
    EXPECT_EQ(t.Roll(), -1) << t.Name;
    auto boxes = ui.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u) << t.Name;
    EXPECT_EQ(boxes[0].text, "Roll: 1, Returning Error.\r\nTotal: 0");
    EXPECT_EQ(boxes[0].caption, "Error");
  }
}

TEST_F(DemographicsTest, EntriesAreFoundMarkedAndAppended) {
  RGDemographics t = MakeTable("T", 1, {5, -1, -1, 2});
  t.Entries[1].Name = "";
  // An empty name never matches, not even the entry whose name was cleared. Matching ignores case.
  EXPECT_EQ(t.FindEntry(""), -1);
  EXPECT_EQ(t.FindEntry("ENTRY 3"), 3);
  EXPECT_EQ(t.FindEntry("Entry 9"), -1);

  // RemoveMarked drops the entries weighted -1 and keeps the rest in order.
  t.RemoveMarked();
  EXPECT_EQ(TableWeights(t), (std::vector<int>{5, 2}));
  EXPECT_EQ(t.Entries[1].Name, "Entry 3");

  // AppendEntries returns the number of entries it added.
  EXPECT_EQ(t.AppendEntries(t), 2);  // a table may take its own entries, duplicates included
  EXPECT_EQ(TableWeights(t), (std::vector<int>{5, 2, 5, 2}));
}

TEST_F(DemographicsTest, TypeNamesAndTableLookups) {
  const std::pair<const char*, int> types[] = {{"None", 0},           {"Class", 1},     {"race", 2},
                                               {"community size", 3}, {"ALIGNMENT", 4}, {"Town", -1},
                                               {"", -1}};
  // Type names match without case; an unknown or empty name gives -1.
  for (auto [name, type] : types) EXPECT_EQ(TypeFromName(name), type) << name;

  RGDemographicCollection c;
  c.Tables = {MakeTable("Classes", 1, {1}), MakeTable("Races", 2, {1})};
  EXPECT_EQ(c.FindByName("races"), 1);
  EXPECT_EQ(c.FindByName(""), -1);
  EXPECT_EQ(c.FindByName("Sizes"), -1);
}

TEST_F(DemographicsTest, XmlRoundTripKeepsEveryTableAndEntry) {
  RGDemographicCollection c;
  c.Tables = {MakeTable("Classes", 1, {91, 5, 4}), MakeTable("Sizes", 3, {0, 7}), MakeTable("Odd", -1, {2})};
  const std::string xml = WriteCollection(c);
  EXPECT_NE(xml.find("<vmxml:Demographics Name=\"Classes\" Type=\"Class\">"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<vmxml:Demographic Name=\"Entry 0\" Weight=\"91\" NumDice=\"1\" SizeDice=\"4\"/>"),
            std::string::npos);
  EXPECT_NE(xml.find("Type=\"Community Size\""), std::string::npos);

  RGDemographicCollection back = ReadCollection(xml);
  ASSERT_EQ(back.Count(), 3);
  // Type -1 is written as None and reads back as 0, so it is set to 0 here before comparing.
  c.Tables[2].Type = 0;  // a type outside the list is written as "None"
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(back.Tables[i].Name, c.Tables[i].Name);
    EXPECT_EQ(back.Tables[i].Type, c.Tables[i].Type);
    ASSERT_EQ(back.Tables[i].Count(), c.Tables[i].Count());
    for (std::size_t j = 0; j < c.Tables[i].Entries.size(); ++j) {
      const RGDemographic& a = c.Tables[i].Entries[j];
      const RGDemographic& b = back.Tables[i].Entries[j];
      EXPECT_EQ(std::tie(a.Name, a.Weight, a.NumDice, a.SizeDice), std::tie(b.Name, b.Weight, b.NumDice, b.SizeDice));
    }
  }
}

TEST_F(DemographicsTest, ReadingDropsDuplicatesAndForeignElementsAndKeepsFieldsOfEmptyAttributes) {
  const std::string xml = R"(<?xml version="1.0"?>
<vmxml:Config xmlns:vmxml="urn:vellumar:vmxml:1" xmlns:other="urn:other">
 <vmxml:Demographic-Tables>
  <vmxml:Demographics Name="Sizes" Type="community size">
   <vmxml:Demographic Name="Thorp" Weight="10" NumDice="" SizeDice="x"/>
   <vmxml:Demographic Name="thorp" Weight="99" NumDice="1" SizeDice="1"/>
   <Demographic Name="Village" Weight="99999999999" NumDice="-2" SizeDice="6"/>
   <other:Demographic Name="Foreign" Weight="1"/>
  </vmxml:Demographics>
  <vmxml:Demographics Name="SIZES" Type="Class"/>
  <vmxml:Demographics Name="Towns" Type="Town"/>
 </vmxml:Demographic-Tables>
</vmxml:Config>)";
  // The empty NumDice keeps the entry's prior value, and SizeDice "x" reads as 0. The overflowing
  // weight clamps to the int maximum. The repeated "thorp" entry and "SIZES" table are dropped
  // regardless of case. The unprefixed entry is kept but the other namespace's is not, and the
  // unknown type name "Town" reads as -1.
  RGDemographicCollection c = ReadCollection(xml);
  ASSERT_EQ(c.Count(), 2);
  const RGDemographics& sizes = c.Tables[0];
  EXPECT_EQ(sizes.Type, 3);
  ASSERT_EQ(sizes.Count(), 2);
  EXPECT_EQ(sizes.Entries[0].Weight, 10);
  EXPECT_EQ(sizes.Entries[0].NumDice, 0);   // empty: left as it was
  EXPECT_EQ(sizes.Entries[0].SizeDice, 0);  // not a number: read as 0
  EXPECT_EQ(sizes.Entries[1].Name, "Village");
  EXPECT_EQ(sizes.Entries[1].Weight, 2147483647);
  EXPECT_EQ(sizes.Entries[1].NumDice, -2);
  EXPECT_EQ(c.Tables[1].Name, "Towns");
  EXPECT_EQ(c.Tables[1].Type, -1);
}
