/*
 * Exercises RGMaterials and RGMaterial against libxml2 documents. Helpers parse text into a DocPtr
 * that frees the document when it leaves scope, wrap a body in a Config root bound to the schema
 * namespace URI, and pass the root's first element child to ReadXml on a list that may already
 * hold entries. The tests cover a write-then-parse round trip, case-insensitive duplicate names,
 * default and shortened names, how reading one material replaces its affects, which Material
 * children are read by namespace, lookup, and independence of copies.
 */
#include "rules/materials.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/vellumar_test.h"
#include "xmldata/xml_namespace.h"

namespace {

// Custom deleter so each DocPtr releases its tree with xmlFreeDoc, even when an ASSERT leaves a
// test early.
struct DocFree {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using DocPtr = std::unique_ptr<xmlDoc, DocFree>;

// Only reinterprets the pointer as libxml's unsigned-char type; nothing is copied.
const xmlChar* X(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

DocPtr Parse(const std::string& text) {
  // NONET blocks network fetches and RECOVER keeps a tree from malformed markup; the two quiet
  // flags stop parse messages from cluttering test output.
  return DocPtr(xmlReadMemory(text.data(), static_cast<int>(text.size()), "test.xml", nullptr,
                              XML_PARSE_NONET | XML_PARSE_RECOVER | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
}

// Skips text and comment nodes; a null parent or a parent with no element children gives null.
xmlNode* FirstElement(xmlNode* parent) {
  for (xmlNode* n = parent ? parent->children : nullptr; n; n = n->next)
    if (n->type == XML_ELEMENT_NODE) return n;
  return nullptr;
}

// A configuration root in the schema namespace around the body.
std::string InRoot(const std::string& body) {
  return std::string("<vmxml:Config xmlns:vmxml=\"") + kSchemaNamespaceUri + "\">" + body + "</vmxml:Config>";
}

// Reads the "Materials" element that is the root's first child.
RGMaterials ReadMaterials(const std::string& body, RGMaterials list = {}) {
  // The list is taken by value, so a caller can pass entries that already exist and see how
  // reading merges with them.
  DocPtr doc = Parse(InRoot(body));
  xmlNode* root = xmlDocGetRootElement(doc.get());
  // The namespace is looked up by URI, not by prefix, so the prefix chosen in the test text does
  // not decide the match.
  xmlNs* ns = xmlSearchNsByHref(doc.get(), root, X(kSchemaNamespaceUri));
  list.ReadXml(doc.get(), ns, FirstElement(root));
  return list;
}

std::vector<std::string> Names(const RGMaterials& list) {
  std::vector<std::string> names;
  for (const RGMaterial& m : list) names.push_back(m.GetName());
  return names;
}

RGAffect MakeAffect(const std::string& name, int type, int value) {
  RGAffect a(name);
  a.Type = type;
  a.Value = value;
  // A fixed StackAs lets affects written and read back compare equal as whole items.
  a.StackAs = "Enhancement";
  return a;
}

class MaterialsTest : public VellumarTest {};

TEST_F(MaterialsTest, WriteAndReadBackKeepsNamesAndAffectsInOrder) {
  RGMaterials list;
  RGMaterial mithral;
  // The ampersand and angle brackets check that names are escaped on write and restored on read.
  mithral.SetName("Mithral & <Silver>");
  mithral.GetAffects().Add(MakeAffect("Armor Check", 50, 3));
  mithral.GetAffects().Add(MakeAffect("Weight", 132, 2));
  RGMaterial adamantine;
  adamantine.SetName("Adamantine");
  adamantine.GetAffects().Add(MakeAffect("Hardness", 19, 20));
  RGMaterial plain;
  plain.SetName("Wood");
  list.Add(mithral);
  list.Add(adamantine);
  list.Add(plain);

  // The root is built by hand with the schema prefix so the dumped text carries the vmxml: prefix
  // that the searches below look for.
  DocPtr doc(xmlNewDoc(X("1.0")));
  xmlNode* root = xmlNewNode(nullptr, X("Config"));
  xmlNs* ns = xmlNewNs(root, X(kSchemaNamespaceUri), X(kSchemaPrefix));
  xmlSetNs(root, ns);
  xmlDocSetRootElement(doc.get(), root);
  // Three are written, one per material, including Wood, which has no affects.
  EXPECT_EQ(list.WriteXml(ns, root), 3);

  xmlChar* mem = nullptr;
  int size = 0;
  xmlDocDumpMemory(doc.get(), &mem, &size);
  std::string text(reinterpret_cast<const char*>(mem), static_cast<std::size_t>(size));
  xmlFree(mem);
  EXPECT_NE(text.find("<vmxml:Materials>"), std::string::npos) << text;
  EXPECT_NE(text.find("<vmxml:Material Name=\"Adamantine\">"), std::string::npos) << text;

  DocPtr back = Parse(text);
  xmlNode* backRoot = xmlDocGetRootElement(back.get());
  RGMaterials read;
  read.ReadXml(back.get(), xmlSearchNsByHref(back.get(), backRoot, X(kSchemaNamespaceUri)), FirstElement(backRoot));
  // ASSERT rather than EXPECT, so the loop below never indexes past the end of read when the
  // counts differ.
  ASSERT_EQ(Names(read), Names(list));
  for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(read.At(i)->GetAffects().Items, list.At(i)->GetAffects().Items);
}

TEST_F(MaterialsTest, DuplicateNamesInAnyCaseKeepTheFirst) {
  RGMaterials list = ReadMaterials(
      "<vmxml:Materials>"
      "<vmxml:Material Name=\"Cold Iron\"><vmxml:Affects><vmxml:Affect Name=\"First\"/></vmxml:Affects></vmxml:Material>"
      "<vmxml:Material Name=\"COLD IRON\"><vmxml:Affects><vmxml:Affect Name=\"Second\"/></vmxml:Affects></vmxml:Material>"
      "</vmxml:Materials>");
  // The second spelling is dropped whole; its affects are not merged into the first entry.
  ASSERT_EQ(Names(list), (std::vector<std::string>{"Cold Iron"}));
  ASSERT_EQ(list.At(0)->GetAffects().Count(), 1);
  EXPECT_EQ(list.At(0)->GetAffects()[0].Name, "First");
}

TEST_F(MaterialsTest, MissingOrEmptyNameGivesNoneAndListedMaterialsStay) {
  RGMaterials before;
  RGMaterial darkwood;
  darkwood.SetName("Darkwood");
  before.Add(darkwood);
  RGMaterials list = ReadMaterials(
      "<vmxml:Materials><vmxml:Material/><vmxml:Material Name=\"\"/><vmxml:Material Name=\"darkwood\"/>"
      "</vmxml:Materials>",
      before);
  // The seeded Darkwood stays first, the lowercase darkwood adds nothing, and the two nameless
  // elements leave a single None.
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Darkwood", "None"}));
}

TEST_F(MaterialsTest, LongNamesAreCutToTheField) {
  RGMaterials list = ReadMaterials("<vmxml:Materials><vmxml:Material Name=\"" + std::string(300, 'a') +
                                   "\"/></vmxml:Materials>");
  ASSERT_EQ(list.Count(), 1);
  // 300 characters in the attribute come back as 127.
  EXPECT_EQ(list.At(0)->GetName().size(), 127u);
}

TEST_F(MaterialsTest, ReadingIntoAMaterialReplacesItsAffects) {
  // Two schema Affects lists sit around one in another namespace, and the Material element has no
  // Name attribute.
  DocPtr doc = Parse(InRoot(
      "<vmxml:Material><vmxml:Affects><vmxml:Affect Name=\"New\"/></vmxml:Affects>"
      "<other:Affects xmlns:other=\"urn:other\"><vmxml:Affect Name=\"Foreign\"/></other:Affects>"
      "<vmxml:Affects><vmxml:Affect Name=\"Second list\"/></vmxml:Affects></vmxml:Material>"));
  xmlNode* root = xmlDocGetRootElement(doc.get());
  xmlNs* ns = xmlSearchNsByHref(doc.get(), root, X(kSchemaNamespaceUri));
  RGMaterial material;
  material.SetName("Keep");
  material.GetAffects().Add(RGAffect("Old"));
  material.ReadXml(doc.get(), ns, FirstElement(root));
  // With no Name attribute the existing name is kept, while Old is dropped and the schema lists
  // are joined in document order.
  EXPECT_EQ(material.GetName(), "Keep");
  ASSERT_EQ(material.GetAffects().Count(), 2);
  EXPECT_EQ(material.GetAffects()[0].Name, "New");
  EXPECT_EQ(material.GetAffects()[1].Name, "Second list");
}

TEST_F(MaterialsTest, ForeignMaterialElementsAreSkipped) {
  RGMaterials list = ReadMaterials(
      "<vmxml:Materials><other:Material xmlns:other=\"urn:other\" Name=\"Foreign\"/>"
      "<VMXML:Material xmlns:VMXML=\"urn:elsewhere\" Name=\"Same prefix\"/><Material Name=\"Bare\"/>"
      "<vmxml:Materials Name=\"Wrong element\"/></vmxml:Materials>");
  // Only the urn:other element and the element named Materials are absent; the urn:elsewhere and
  // unprefixed elements are read.
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Same prefix", "Bare"}));

  // With no namespace expected, every "Material" child counts.
  DocPtr doc = Parse(InRoot(
      "<vmxml:Materials><other:Material xmlns:other=\"urn:other\" Name=\"Foreign\"/>"
      "<vmxml:Material Name=\"Own\"/></vmxml:Materials>"));
  RGMaterials any;
  // A null namespace accepts Material children from any namespace.
  any.ReadXml(doc.get(), nullptr, FirstElement(xmlDocGetRootElement(doc.get())));
  EXPECT_EQ(Names(any), (std::vector<std::string>{"Foreign", "Own"}));
}

TEST_F(MaterialsTest, FindIgnoresCaseAndNeverMatchesAnEmptyName) {
  RGMaterials list;
  RGMaterial blank;
  blank.SetName("");
  RGMaterial silver;
  silver.SetName("Alchemical Silver");
  list.Add(blank);
  list.Add(silver);
  // The empty name never matches, though the first entry's name is empty; the match ignores case
  // but must cover the whole name.
  EXPECT_EQ(list.Find(""), -1);
  EXPECT_EQ(list.Find("alchemical SILVER"), 1);
  EXPECT_EQ(list.Find("Silver"), -1);
  // FindByName gives the same pointer as At, so it points into the list.
  EXPECT_EQ(list.FindByName("ALCHEMICAL silver"), list.At(1));
  EXPECT_EQ(list.FindByName("Gold"), nullptr);
}

TEST_F(MaterialsTest, CopiesAreIndependent) {
  RGMaterial a;
  a.SetName("Iron");
  a.GetAffects().Add(RGAffect("One"));
  RGMaterial b(a);
  b.GetAffects().Add(RGAffect("Two"));
  RGMaterial c;
  c.Assign(b);
  c.SetName("Steel");
  EXPECT_EQ(a.GetAffects().Count(), 1);
  EXPECT_EQ(b.GetAffects().Count(), 2);
  EXPECT_EQ(c.GetAffects().Count(), 2);
  EXPECT_EQ(b.GetName(), "Iron");
  // A default-constructed material is named None.
  EXPECT_EQ(RGMaterial().GetName(), "None");
}

}  // namespace
