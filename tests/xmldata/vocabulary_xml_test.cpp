/*
 * Checks that the rules' vocabulary lists survive a write and a read through XML, and how each
 * reader treats short, empty, foreign or repeated input. RoundTrip runs a writer into a fresh
 * schema document, parses the serialised text again and hands the root's first child to the
 * matching reader. ReadInner skips the writer and feeds hand-made markup inside a Config root.
 * Readers work on the global gConfigData or on a value a lambda captures, and lists set in one
 * step stay set for the next.
 */
#include "xmldata/vocabulary_xml.h"

#include <string>
#include <vector>

#include "rules/config_data.h"
#include "tests/xmldata/xml_test_support.h"

namespace {

class VocabularyXmlTest : public XmlDataTest {
 protected:
  // Writes with `write`, parses the text again and reads the root's first child with `read`.
  template <class Write, class Read>
  std::string RoundTrip(Write write, Read read) {
    NewSchemaDoc written;
    write(written.ns, written.root);
    const std::string text = written.Text();
    XmlDocPtr back = ParseXmlMemory(text).doc;
    // On a failed parse the reader is skipped but the text is still returned, so the caller's own
    // expectations can print what was written.
    EXPECT_TRUE(back);
    if (back) read(back.get(), FindSchemaNamespace(back.get()), FirstElement(xmlDocGetRootElement(back.get())));
    return text;
  }
  // Reads the first child of a document made of the given inner elements.
  template <class Read>
  void ReadInner(const std::string& inner, Read read) {
    XmlDocPtr doc = ParseXmlMemory(SchemaDoc("Config", inner)).doc;
    // This ASSERT returns from ReadInner only; the calling test carries on with its next
    // expectation.
    ASSERT_TRUE(doc);
    read(doc.get(), FindSchemaNamespace(doc.get()), FirstElement(xmlDocGetRootElement(doc.get())));
  }
};

TEST_F(VocabularyXmlTest, AbilitiesTravelWithDivisorAndOffset) {
  gConfigData->StatNames = {"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"};
  gConfigData->StatAbbrevs = {"STR", "DEX", "CON", "INT", "WIS", "CHA"};
  gConfigData->StatModDivisor = 2;
  gConfigData->StatModOffset = -5;
  const RGStrings names = gConfigData->StatNames, abbrevs = gConfigData->StatAbbrevs;
  const std::string text = RoundTrip(WriteStats, [](xmlDoc* d, xmlNs* ns, xmlNode* e) {
    // A stale entry set just before reading shows that ReadStats replaces the names instead of
    // appending to them: six come back, not seven.
    gConfigData->StatNames = {"old"};
    ReadStats(d, ns, e);
  });
  EXPECT_NE(text.find("<vmxml:Stats Divisor=\"2\" Mod=\"-5\">"), std::string::npos) << text;
  EXPECT_NE(text.find("<vmxml:Stat Name=\"Charisma\" Abbrev=\"CHA\"/>"), std::string::npos);
  EXPECT_EQ(gConfigData->StatNames, names);
  EXPECT_EQ(gConfigData->StatAbbrevs, abbrevs);

  // A Stats element without Stat children clears both lists instead of keeping the previous six.
  ReadInner("<vmxml:Stats Divisor=\"2\" Mod=\"-5\"/>", ReadStats);
  EXPECT_TRUE(gConfigData->StatNames.Empty());
  EXPECT_TRUE(gConfigData->StatAbbrevs.Empty());

  // The two lists fill independently: a missing abbreviation shifts the later ones.
  ReadInner("<vmxml:Stats><vmxml:Stat Name=\"A\"/><vmxml:Stat Name=\"B\" Abbrev=\"b\"/><other:Stat "
            "xmlns:other=\"urn:o\" Name=\"C\"/></vmxml:Stats>",
            ReadStats);
  // B's abbreviation lands at index 0 beside A's name, and the Stat in another namespace is
  // skipped.
  EXPECT_EQ(gConfigData->StatNames, (RGStrings{"A", "B"}));
  EXPECT_EQ(gConfigData->StatAbbrevs, (RGStrings{"b"}));
}

TEST_F(VocabularyXmlTest, ShorterListsWriteEmptyValuesAndReadBackShort) {
  gConfigData->AlignmentNames = {"Lawful Good",  "Neutral Good", "Chaotic Good",    "Lawful Neutral", "Neutral",
                                 "Chaotic Neutral", "Lawful Evil", "Neutral Evil", "Chaotic Evil"};
  gConfigData->AlignmentAbbrevs = {"LG", "NG", "CG"};
  const RGStrings names = gConfigData->AlignmentNames;
  const std::string text = RoundTrip(WriteAlignments, ReadAlignments);
  std::size_t empties = 0;
  for (std::size_t at = text.find("Abbrev=\"\""); at != std::string::npos; at = text.find("Abbrev=\"\"", at + 1))
    ++empties;
  // Nine names against three abbreviations: the writer pads the six missing abbreviations with
  // empty attributes, and the reader drops them again.
  EXPECT_EQ(empties, 6u);
  EXPECT_EQ(gConfigData->AlignmentNames, names);
  EXPECT_EQ(gConfigData->AlignmentAbbrevs, (RGStrings{"LG", "NG", "CG"}));

  gConfigData->SaveNames = {"Fortitude", "Reflex", "Will"};
  gConfigData->SaveAbbrevs = {"Fort", "Ref", "Will"};
  gConfigData->SaveStats = {"Constitution"};
  const std::string saves = RoundTrip(WriteSaves, ReadSaves);
  // The third save is written with Stat="", yet SaveStats reads back with its single entry, not
  // padded to three.
  EXPECT_NE(saves.find("<vmxml:Save Name=\"Will\" Abbrev=\"Will\" Stat=\"\"/>"), std::string::npos) << saves;
  EXPECT_EQ(gConfigData->SaveNames, (RGStrings{"Fortitude", "Reflex", "Will"}));
  EXPECT_EQ(gConfigData->SaveStats, (RGStrings{"Constitution"}));

  RGStrings texts{"Any"};
  ReadInner("<vmxml:Domain><vmxml:Alignment>Lawful Good</vmxml:Alignment><vmxml:Alignment/>"
            "<vmxml:Alignment>Neutral</vmxml:Alignment></vmxml:Domain>",
            [&](xmlDoc* d, xmlNs* ns, xmlNode* e) { ReadAlignmentTexts(d, texts, ns, e); });
  // Texts are appended after the existing Any, and the empty Alignment element adds nothing.
  EXPECT_EQ(texts, (RGStrings{"Any", "Lawful Good", "Neutral"}));
}

TEST_F(VocabularyXmlTest, BonusTypeAndClimateFlagsReadByTheirTables) {
  RGStack dodge{true, "Dodge"};
  RGStack back{false, "None"};
  const std::string text = RoundTrip([&](xmlNs* ns, xmlNode* p) { WriteStackType(dodge, ns, p); },
                                     [&](xmlDoc* d, xmlNs* ns, xmlNode* e) { ReadStackType(d, back, ns, e); });
  EXPECT_NE(text.find("<vmxml:Stack-Type Name=\"Dodge\" Stack=\"Yes\"/>"), std::string::npos);
  EXPECT_EQ(back, dodge);

  // Lower-case yes and no are accepted, a missing or empty Name reads as None, and an empty Stack
  // reads as false.
  const std::vector<std::pair<std::string, RGStack>> stacks = {
      {"Name=\"Luck\" Stack=\"no\"", {false, "Luck"}},
      {"Stack=\"yes\"", {true, "None"}},
      {"Name=\"\" Stack=\"\"", {false, "None"}},
  };
  for (const auto& [attributes, expected] : stacks) {
    RGStack read{false, "None"};
    ReadInner("<vmxml:Stack-Type " + attributes + "/>",
              [&](xmlDoc* d, xmlNs* ns, xmlNode* e) { ReadStackType(d, read, ns, e); });
    EXPECT_EQ(read, expected) << attributes;
  }

  struct ClimateCase {
    std::string attributes;
    bool climate, land;
  };
  // Each case starts from a fresh RGClimateTerrain: with no flag the entry reads as land, Land
  // wins when both flags say yes, and a lone y counts as yes.
  const std::vector<ClimateCase> climates = {
      {"Name=\"Cold\" Climate=\"Yes\"", true, false},
      {"Name=\"Hill\"", false, true},
      {"Climate=\"Yes\" Land=\"Yes\"", false, true},
      {"Climate=\"No\" Land=\"No\"", false, false},
      {"Land=\"y\"", false, true},
  };
  for (const ClimateCase& c : climates) {
    RGClimateTerrain entry;
    ReadInner("<vmxml:Climate-Terrain " + c.attributes + "/>",
              [&](xmlDoc* d, xmlNs* ns, xmlNode* e) { ReadClimateTerrain(d, entry, ns, e); });
    EXPECT_EQ(entry.isClimate, c.climate) << c.attributes;
    EXPECT_EQ(entry.isLand, c.land) << c.attributes;
  }
  RGClimateTerrain cold("Cold", true, false);
  RGClimateTerrain read;
  RoundTrip([&](xmlNs* ns, xmlNode* p) { WriteClimateTerrain(cold, ns, p); },
            [&](xmlDoc* d, xmlNs* ns, xmlNode* e) { ReadClimateTerrain(d, read, ns, e); });
  EXPECT_EQ(read, cold);
}

TEST_F(VocabularyXmlTest, SpellGroupsKeepGroupsAlreadyListed) {
  RGSpellGroups groups;
  groups.Label = "School";
  groups.LabelPlural = "Schools";
  groups.Add(RGSpellGroup{"Abjuration", "Abjurer"});
  groups.Add(RGSpellGroup{"Evocation", "Evoker"});
  RGSpellGroups back;
  RoundTrip([&](xmlNs* ns, xmlNode* p) { WriteSpellGroups(groups, ns, p); },
            [&](xmlDoc* d, xmlNs* ns, xmlNode* e) { ReadSpellGroups(d, back, ns, e); });
  EXPECT_EQ(back, groups);

  // back still holds Abjuration and Evocation: the label and plural are replaced, evocation
  // matches Evocation regardless of case and keeps its Evoker specialist, and the unnamed group is
  // added as New Group, making three.
  ReadInner("<vmxml:Spell-Groups Name=\"Path\" Plural=\"Paths\"><vmxml:Spell-Group Name=\"evocation\" "
            "Specialist=\"Other\"/><vmxml:Spell-Group Specialist=\"Someone\"/></vmxml:Spell-Groups>",
            [&](xmlDoc* d, xmlNs* ns, xmlNode* e) { ReadSpellGroups(d, back, ns, e); });
  EXPECT_EQ(back.Label, "Path");
  EXPECT_EQ(back.LabelPlural, "Paths");
  ASSERT_EQ(back.Count(), 3);
  EXPECT_EQ(back[1].Specialist, "Evoker");
  EXPECT_EQ(back[2], (RGSpellGroup{"New Group", "Someone"}));
}

}  // namespace
