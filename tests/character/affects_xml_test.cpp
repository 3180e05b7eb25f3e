/*
 * Tests writing affects into a libxml2 tree and reading them back. NewDoc builds a document whose
 * root carries the schema namespace, Parse reads text with network access off and recovery on, and
 * ReadFromText hands the root's first element to ReadAffects. The tests cover attribute and child
 * order with escaping, round trips, the point type "none", upgrading an old numeric Type attribute
 * before TypeNum, number parsing, appending on read, empty lists, which element names and prefixes
 * are read, and the 127-character cut.
 */
#include "character/affects_xml.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <string>

#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"
#include "xmldata/xml_namespace.h"

namespace {

struct DocFree {
  // Lets unique_ptr free the document with xmlFreeDoc.
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using DocPtr = std::unique_ptr<xmlDoc, DocFree>;

// Casts char text to libxml2's xmlChar without copying.
const xmlChar* X(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

// A document with a root in the schema namespace, as every writer starts one.
struct NewDoc {
  // The root "Config" declares the namespace on itself and is then put into it; the writers get
  // d.ns and d.root.
  NewDoc() : doc(xmlNewDoc(X("1.0"))) {
    root = xmlNewNode(nullptr, X("Config"));
    ns = xmlNewNs(root, X(kSchemaNamespaceUri), X(kSchemaPrefix));
    xmlSetNs(root, ns);
    xmlDocSetRootElement(doc.get(), root);
  }
  std::string Text() const {
    xmlChar* mem = nullptr;
    int size = 0;
    // xmlDocDumpMemory allocates the buffer, so it is copied into the string and then released
    // with xmlFree.
    xmlDocDumpMemory(doc.get(), &mem, &size);
    std::string text(reinterpret_cast<const char*>(mem), static_cast<std::size_t>(size));
    xmlFree(mem);
    return text;
  }
  DocPtr doc;
  xmlNode* root;
  xmlNs* ns;
};

// Parses as the program does: no network, no external DTD.
DocPtr Parse(const std::string& text) {
  // XML_PARSE_RECOVER builds a tree even from faulty input, NOERROR and NOWARNING keep reports
  // quiet, and NONET forbids network fetches.
  return DocPtr(xmlReadMemory(text.data(), static_cast<int>(text.size()), "test.xml", nullptr,
                              XML_PARSE_NONET | XML_PARSE_RECOVER | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
}

// Finds whichever namespace in scope at the root has the schema URI, whatever its prefix.
xmlNs* SchemaNs(xmlDoc* doc) { return xmlSearchNsByHref(doc, xmlDocGetRootElement(doc), X(kSchemaNamespaceUri)); }

xmlNode* FirstElement(xmlNode* parent) {
  // Skips text and other non-element nodes; returns nullptr for a null parent or one with no
  // element child.
  for (xmlNode* n = parent ? parent->children : nullptr; n; n = n->next)
    if (n->type == XML_ELEMENT_NODE) return n;
  return nullptr;
}

// Reads the affects under the root's first child of a parsed document text.
RGAffects ReadFromText(const std::string& text) {
  DocPtr doc = Parse(text);
  RGAffects list;
  // A failed parse fails the test and returns an empty list instead of using a null document.
  EXPECT_TRUE(doc);
  if (!doc) return list;
  ReadAffects(doc.get(), list, SchemaNs(doc.get()), FirstElement(xmlDocGetRootElement(doc.get())));
  return list;
}

std::string Wrap(const std::string& affects) {
  // Declares the schema namespace with the prefix "vmxml" and puts the given affects inside its
  // Affects element.
  return std::string("<vmxml:Config xmlns:vmxml=\"") + kSchemaNamespaceUri + "\"><vmxml:Affects>" + affects +
         "</vmxml:Affects></vmxml:Config>";
}

class AffectsXmlTest : public VellumarTest {};

// Every field is away from its default, and both the name and a pick hold characters that XML must
// escape.
RGAffect FullAffect() {
  RGAffect a("Mana & Might");
  a.Type = 47;
  a.StackAs = "Dodge";
  a.Value = -2;
  a.Level = 3;
  a.Flags = 5;
  a.PointType = "Class Levels";
  a.PickList.Add("Fire <hot>");
  a.PickList.Add("Cold");
  return a;
}

TEST_F(AffectsXmlTest, AFullAffectWritesItsAttributesAndChildrenInOrder) {
  NewDoc d;
  RGAffects list;
  list.Add(FullAffect());
  // WriteXml returns the number of affects written. The expected text fixes the attribute order
  // Name, Type (the table name), Stack-As, TypeNum, Value, Flags, Level, and the child order
  // Previous, Point, PickItem.
  EXPECT_EQ(list.WriteXml(d.ns, d.root), 1);
  const std::string text = d.Text();
  EXPECT_NE(text.find("<vmxml:Affects><vmxml:Affect Name=\"Mana &amp; Might\" Type=\"Custom Point Adjustment\" "
                      "Stack-As=\"Dodge\" TypeNum=\"47\" Value=\"-2\" Flags=\"5\" Level=\"3\">"
                      "<vmxml:Previous>No</vmxml:Previous><vmxml:Point>Class Levels</vmxml:Point>"
                      "<vmxml:PickItem>Fire &lt;hot&gt;</vmxml:PickItem><vmxml:PickItem>Cold</vmxml:PickItem>"
                      "</vmxml:Affect></vmxml:Affects>"),
            std::string::npos)
      << text;
}

TEST_F(AffectsXmlTest, AFullAffectRoundTripsThroughAFile) {
  NewDoc d;
  RGAffects list;
  list.Add(FullAffect());
  RGAffect second("Spot");
  second.Type = 17;
  second.StackAs = "Competence";
  second.FromPrevious = true;
  list.Add(second);
  list.WriteXml(d.ns, d.root);

  RGAffects back = ReadFromText(d.Text());
  ASSERT_EQ(back.Count(), 2);
  // The dumped text reads back equal, escaped text and FromPrevious included.
  EXPECT_EQ(back[0], FullAffect());
  EXPECT_EQ(back[1], second);
}

TEST_F(AffectsXmlTest, PointTypeNoneWritesNoPointAndAnEmptyPointReadsAsNone) {
  NewDoc d;
  RGAffect a("Spot");
  a.PointType = "none";
  // "none" in lower case also writes no Point, and the search for "Point" rules out an attribute
  // as well as an element.
  WriteAffect(a, d.ns, d.root);
  EXPECT_EQ(d.Text().find("Point"), std::string::npos);

  RGAffects back =
      ReadFromText(Wrap("<vmxml:Affect Name=\"Spot\" Stack-As=\"Standard\"><vmxml:Point/></vmxml:Affect>"));
  ASSERT_EQ(back.Count(), 1);
  EXPECT_EQ(back[0].PointType, "None");
}

TEST_F(AffectsXmlTest, OldFilesAreUpgradedBeforeTypeNumIsRead) {
  RGAffects back =
      ReadFromText(Wrap("<vmxml:Affect Name=\"x\" Type=\"4\" Value=\"2\"/>"
                        "<vmxml:Affect Name=\"y\" Type=\"Stat Modifier\" TypeNum=\"4\"/>"
                        "<vmxml:Affect Name=\"z\" Type=\"11\" Stack-As=\"\"/>"));
  ASSERT_EQ(back.Count(), 3);
  EXPECT_EQ(back[0].Type, 50);
  EXPECT_EQ(back[0].Name, "Dexterity");
  EXPECT_EQ(back[0].StackAs, "Standard");
  EXPECT_EQ(back[0].Value, 2);
  // The conversion ran with type 0, so the later "TypeNum" keeps 4.
  EXPECT_EQ(back[1].Type, 4);
  EXPECT_EQ(back[1].Name, "y");
  EXPECT_EQ(back[1].StackAs, "Standard");
  EXPECT_EQ(back[2].Type, 39);
  EXPECT_EQ(back[2].StackAs, "Luck");
}

TEST_F(AffectsXmlTest, TypeNumbersOutsideTheTableReadAsUnsetAndWriteTheFallbackName) {
  // 9999, -5, the non-numeric "x" next to a Type of 140, and a number too big for int all read as
  // -1.
  RGAffects back =
      ReadFromText(Wrap("<vmxml:Affect Name=\"a\" Stack-As=\"Standard\" TypeNum=\"9999\"/>"
                        "<vmxml:Affect Name=\"b\" Stack-As=\"Standard\" TypeNum=\"-5\"/>"
                        "<vmxml:Affect Name=\"c\" Type=\"140\" TypeNum=\"x\"/>"
                        "<vmxml:Affect Name=\"d\" Stack-As=\"Standard\" TypeNum=\"99999999999999999999\"/>"));
  ASSERT_EQ(back.Count(), 4);
  for (const RGAffect& a : back) EXPECT_EQ(a.Type, -1) << a.Name;

  NewDoc d;
  RGAffect wild("w");
  wild.Type = 9999;
  WriteAffect(wild, d.ns, d.root);
  // A type outside the table writes the fallback name "None", the default "Not Set" bonus type and
  // its own number 9999.
  EXPECT_NE(d.Text().find("Type=\"None\" Stack-As=\"Not Set\" TypeNum=\"9999\""), std::string::npos);
}

TEST_F(AffectsXmlTest, ReadingAppendsAndNumbersKeepTheirDefaultsWhenNotNumeric) {
  RGAffects list;
  list.Add(RGAffect("one"));
  list.Add(RGAffect("two"));
  DocPtr doc =
      Parse(Wrap("<vmxml:Affect Name=\"a\" Value=\"+3\" Level=\" 2\" Flags=\"-12abc\"/>"
                 "<vmxml:Affect Name=\"\" Stack-As=\"Luck\"><vmxml:Previous>yes</vmxml:Previous></vmxml:Affect>"));
  ASSERT_TRUE(doc);
  list.ReadXml(doc.get(), SchemaNs(doc.get()), FirstElement(xmlDocGetRootElement(doc.get())));
  // ReadXml appends after the two affects already in the list, so the new ones are at 2 and 3.
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list[2].Value, 0);
  EXPECT_EQ(list[2].Level, 0);
  EXPECT_EQ(list[2].Flags, -12);
  EXPECT_EQ(list[3].Name, "");
  // An empty Name attribute gives an empty target, and a Previous of "yes" in lower case sets
  // FromPrevious.
  EXPECT_TRUE(list[3].FromPrevious);
}

TEST_F(AffectsXmlTest, AnEmptyListWritesAnEmptyElementThatAddsNothing) {
  NewDoc d;
  // Each writer adds its element even for an empty list and returns 0; WriteAffectsAs uses the
  // element name given.
  EXPECT_EQ(WriteAffects(RGAffects(), d.ns, d.root), 0);
  EXPECT_EQ(WriteAffectChoices(RGAffects(), d.ns, d.root), 0);
  EXPECT_EQ(WriteAffectsAs(RGAffects(), "General-Affects", d.ns, d.root), 0);
  const std::string text = d.Text();
  EXPECT_NE(text.find("<vmxml:Affects/><vmxml:Affect-Choices/><vmxml:General-Affects/>"), std::string::npos) << text;
  // The first element is the empty Affects, so reading gives nothing.
  RGAffects back = ReadFromText(text);
  EXPECT_TRUE(back.Empty());
}

TEST_F(AffectsXmlTest, OnlyAffectsInTheSchemaNamespaceAreRead) {
  const std::string text = std::string("<vmxml:Config xmlns:vmxml=\"") + kSchemaNamespaceUri +
                           "\" xmlns:VMXML=\"urn:other\" xmlns:other=\"urn:other\"><vmxml:Affects>"
                           "<vmxml:Affect Name=\"same\"/>"
                           "<Affect Name=\"none\"/>"
                           "<VMXML:Affect Name=\"case\"/>"
                           "<other:Affect Name=\"foreign\"/>"
                           "<vmxml:Effect Name=\"unknown\"/>"
                           "</vmxml:Affects></vmxml:Config>";
  RGAffects back = ReadFromText(text);
  // The expected names show what is read: the "vmxml" prefix, an element with no prefix, and the
  // "VMXML" prefix. The "other" prefix and an element not called Affect are skipped.
  ASSERT_EQ(back.Count(), 3);
  EXPECT_EQ(back[0].Name, "same");
  EXPECT_EQ(back[1].Name, "none");
  EXPECT_EQ(back[2].Name, "case");
}

TEST_F(AffectsXmlTest, LongTextsAreCutTo127Characters) {
  // The name attribute and the pick item text come back cut to 127 characters.
  RGAffects back = ReadFromText(Wrap("<vmxml:Affect Name=\"" + std::string(300, 'n') + "\"><vmxml:PickItem>" +
                                     std::string(200, 'p') + "</vmxml:PickItem></vmxml:Affect>"));
  ASSERT_EQ(back.Count(), 1);
  EXPECT_EQ(back[0].Name, std::string(127, 'n'));
  EXPECT_EQ(back[0].PickList[0], std::string(127, 'p'));
}

}  // namespace
