/*
 * Tests the trap list's XML round trip, its reading of malformed or foreign elements, and its
 * random pick and name lookup. Filled builds a trap with every field set, WriteTraps writes a list
 * under a schema root, and ReadTraps parses that text back. Reading appends to whatever list
 * ReadTraps is given, so passing a non-empty list checks that nothing is cleared first.
 */
#include "dungeons/trap.h"

#include <string>
#include <vector>

#include "tests/support/vellumar_test.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"

namespace {

using TrapTest = VellumarTest;

// Every string field is non-empty and the numbers include a negative one, so any field lost in
// writing or reading breaks the equality check.
RGTrap Filled(const std::string& name) {
  RGTrap trap;
  trap.name = name;
  trap.type = "Magic device";
  trap.trigger = "Proximity (alarm)";
  trap.reset = "Automatic";
  trap.special = "Multiple targets";
  trap.attack = "+10 ranged";
  trap.damage = "6d6 fire, 50% on a miss";
  trap.cost = "8,500 gp, 680 XP";
  // The parts add up to 23 + 962 + 14 = 999 characters, which the test asserts. They hold quotes,
  // markup characters, CR/LF and printf-style percent signs that the XML text must carry through
  // unchanged.
  trap.note = "Line one \"quoted\" <&>\r\n" + std::string(962, 'n') + " %s %d %% 100%";
  trap.searchDc = 28;
  trap.disableDc = -3;
  trap.challengeRating = 7;
  return trap;
}

// Each written trap is counted, so WriteXml must report exactly Count() elements.
std::string WriteTraps(const RGTraps& traps) {
  XmlDocPtr doc(xmlNewDoc(XmlChars("1.0")));
  xmlNs* ns = nullptr;
  xmlNode* root = NewSchemaRoot(doc.get(), "Main-Config", false, &ns);
  EXPECT_EQ(traps.WriteXml(ns, root), traps.Count());
  return XmlDocumentText(doc.get());
}

// Reads the root's first "Traps" child with the program's namespace expected.
RGTraps ReadTraps(const std::string& xml, RGTraps traps = {}) {
  XmlParseResult parsed = ParseXmlMemory(xml);
  EXPECT_TRUE(parsed.doc);
  // On a parse failure the list passed in comes back unchanged, so callers still get a value after
  // the failed expectation.
  if (!parsed.doc) return traps;
  xmlNode* root = xmlDocGetRootElement(parsed.doc.get());
  // Only the first "Traps" child of the root is read; later ones are ignored.
  for (xmlNode* child = root->children; child; child = child->next)
    if (XmlNameIs(child, "Traps")) {
      traps.ReadXml(parsed.doc.get(), FindSchemaNamespace(parsed.doc.get()), child);
      break;
    }
  return traps;
}

TEST_F(TrapTest, ListRoundTripKeepsOrderAndEveryField) {
  RGTraps traps;
  traps.Add(Filled("Fire Trap"));
  // A default trap sits between two filled ones, so order and empty fields are both checked.
  traps.Add(RGTrap());
  traps.Add(Filled("Acid Arrow"));
  ASSERT_EQ(traps.Items[0].note.size(), 999u);
  const std::string xml = WriteTraps(traps);
  EXPECT_NE(xml.find("<vmxml:Trap Name=\"Fire Trap\" Type=\"Magic device\" Trigger=\"Proximity (alarm)\" "
                     "Reset=\"Automatic\" Special=\"Multiple targets\" Attack=\"+10 ranged\""),
            std::string::npos)
      << xml;
  // The negative disable DC is written as "-3", not clamped.
  EXPECT_NE(xml.find("Search-DC=\"28\" Disable-DC=\"-3\" CR=\"7\"/>"), std::string::npos);
  EXPECT_EQ(ReadTraps(xml), traps);

  // Reading adds to what the list holds.
  RGTraps held;
  held.Add(Filled("Old"));
  // One held trap plus three read gives 4.
  EXPECT_EQ(ReadTraps(xml, held).Count(), 4);
}

TEST_F(TrapTest, AttributesMissingEmptyOrNotNumbers) {
  const std::string xml =
      "<vmxml:Main-Config xmlns:vmxml=\"urn:vellumar:vmxml:1\" xmlns:alien=\"urn:alien\"><vmxml:Traps>"
      "<vmxml:Trap/>"
      "<vmxml:Trap Name=\"\" Type=\"Pit\" Search-DC=\"ten\" Disable-DC=\"20 (hard)\" CR=\"\"/>"
      "<Trap Name=\"Bare\"/>"
      "<alien:Trap Name=\"Foreign\"/>"
      "<vmxml:Pit Name=\"Not a trap\"/>"
      "</vmxml:Traps></vmxml:Main-Config>";
  RGTraps traps = ReadTraps(xml);
  ASSERT_EQ(traps.Count(), 3);
  // A bare element gives a default trap; the other attributes-only element's empty name reads as
  // "No Trap".
  EXPECT_EQ(traps.Items[0], RGTrap());
  EXPECT_EQ(traps.Items[1].name, "No Trap");
  EXPECT_EQ(traps.Items[1].type, "Pit");
  // "ten" reads as 0, the leading number of "20 (hard)" reads as 20, and an empty CR reads as 0.
  EXPECT_EQ(traps.Items[1].searchDc, 0);
  EXPECT_EQ(traps.Items[1].disableDc, 20);
  EXPECT_EQ(traps.Items[1].challengeRating, 0);
  EXPECT_EQ(traps.Items[2].name, "Bare");  // no namespace counts as ours

  // With no namespace expected, a child in any namespace is read.
  XmlParseResult parsed = ParseXmlMemory(xml);
  ASSERT_TRUE(parsed.doc);
  RGTraps any;
  // The Traps element is passed directly with no namespace, so the alien trap counts too (4); the
  // Pit element is still skipped by its name.
  any.ReadXml(parsed.doc.get(), nullptr, xmlDocGetRootElement(parsed.doc.get())->children);
  EXPECT_EQ(any.Count(), 4);
}

TEST_F(TrapTest, PickAndFind) {
  RGTraps traps;
  // An empty list gives nullptr.
  EXPECT_EQ(traps.PickRandom(), nullptr);
  traps.Add(Filled("Rolling Rock"));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(traps.PickRandom(), &traps.Items[0]);
  traps.Add(Filled("Poison Needle"));
  traps.Add(Filled("Collapsing Column"));
  // The scripted d3 rolls 3, 1, 2 pick indices 2, 0, 1, that is, the roll minus one.
  ScriptDice(3, {3, 1, 2});
  EXPECT_EQ(traps.PickRandom(), &traps.Items[2]);
  EXPECT_EQ(traps.PickRandom(), &traps.Items[0]);
  EXPECT_EQ(traps.PickRandom(), &traps.Items[1]);
  // Lookup ignores case but needs the whole name; a prefix or an empty name gives -1.
  EXPECT_EQ(traps.FindByName("poison needle"), 1);
  EXPECT_EQ(traps.FindByName("Poison"), -1);
  EXPECT_EQ(traps.FindByName(""), -1);

  RGTrap copy;
  copy.CopyFrom(traps.Items[1]);
  EXPECT_EQ(copy, traps.Items[1]);
}

}  // namespace
