#include "xmldata/xml_indented_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/shipped_rules.h"
#include "tests/support/vellumar_test.h"
#include "tests/xmldata/save_scenarios.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_holders.h"

namespace {

// What libxml2 writes for the document saved indented in UTF-8.
std::string LibxmlText(xmlDoc* doc) {
  xmlChar* text = nullptr;
  int size = 0;
  xmlDocDumpFormatMemoryEnc(doc, &text, &size, "UTF-8", 1);
  XmlCharsPtr owned(text);
  return owned ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)) : std::string();
}

xmlNode* Child(xmlNode* parent, xmlNs* ns, const char* name) { return xmlNewChild(parent, ns, XmlChars(name), nullptr); }

class IndentedXmlTextTest : public VellumarTest {};

// Everything the writer takes on, in one document: namespaces declared with
// and without a prefix and with quotes in their names, attributes in and out of
// a namespace with every character that is escaped, empty and missing values,
// text beside elements, empty and missing text, and nesting past the deepest indent.
TEST_F(IndentedXmlTextTest, WritesWhatLibxmlWritesForEveryKindOfContentItTakes) {
  XmlDocPtr doc(xmlNewDoc(XmlChars("1.0")));
  xmlNode* root = xmlNewDocNode(doc.get(), nullptr, XmlChars("Main"), nullptr);
  xmlDocSetRootElement(doc.get(), root);
  xmlNs* ns = xmlNewNs(root, XmlChars("urn:vellumar:vmxml:1"), XmlChars("vmxml"));
  xmlNewNs(root, XmlChars("urn:quote\"d"), XmlChars("q"));
  xmlNs* both = xmlNewNs(root, XmlChars("urn:both'\""), XmlChars("b"));
  xmlSetNs(root, ns);
  xmlNode* a = Child(root, ns, "A");
  xmlSetProp(a, XmlChars("All"), XmlChars("a<b>c&d\"e'f\ng\rh\ti \xC3\xA9\xE2\x82\xAC \x01"));
  xmlSetProp(a, XmlChars("Empty"), XmlChars(""));
  xmlNewProp(a, XmlChars("Missing"), nullptr);
  xmlSetNsProp(a, both, XmlChars("Spaced"), XmlChars("v"));
  xmlNewTextChild(root, ns, XmlChars("T"), XmlChars("x<y>z&w\"q'\n\r\t\xC3\xA9"));
  xmlNewTextChild(root, ns, XmlChars("EmptyText"), XmlChars(""));
  xmlAddChild(Child(root, ns, "NoText"), xmlNewText(nullptr));
  xmlNode* mixed = Child(root, ns, "Mixed");
  Child(Child(mixed, ns, "First"), ns, "Inner");
  xmlAddChild(mixed, xmlNewText(XmlChars("tail")));
  Child(mixed, ns, "Second");
  xmlNode* plain = xmlNewDocNode(doc.get(), nullptr, XmlChars("Plain"), nullptr);
  xmlAddChild(root, plain);
  xmlSetNs(Child(plain, nullptr, "Default"), xmlNewNs(plain, XmlChars("urn:default"), nullptr));
  xmlNode* deep = root;
  for (int i = 0; i < 40; ++i) deep = Child(deep, ns, "Level");
  xmlNewProp(deep, XmlChars("Depth"), XmlChars("40"));

  const std::optional<std::string> text = IndentedXmlText(doc.get());
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, LibxmlText(doc.get()));
}

// Every file of a configuration saved with its sub-files, read back: the
// indentation read in is text beside elements, which is written as it was.
TEST_F(IndentedXmlTextTest, WritesWhatLibxmlWritesForSavedConfigurationsReadBack) {
  ASSERT_TRUE(save_scenarios::LoadFullConfig(TestDataPath("text_config/full_config.vmc")));
  ASSERT_NE(save_scenarios::SaveMainConfig(TempPath("Saved")), 0u);
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TempPath("Saved")))
    if (entry.is_regular_file()) files.push_back(entry.path());
  for (const char* shipped : {"GeneratorTables.xml", "RuleUpdates.xml"})
    files.push_back(ShippedDataPath(shipped));
  ASSERT_GT(files.size(), 20u);
  for (const auto& file : files) {
    XmlParseResult parsed = ParseXmlFile(file);
    ASSERT_TRUE(parsed.doc) << file;
    const std::optional<std::string> text = IndentedXmlText(parsed.doc.get());
    ASSERT_TRUE(text) << file;
    EXPECT_EQ(*text, LibxmlText(parsed.doc.get())) << file;
  }
}

// Documents holding what only libxml2 writes are left to it.
TEST_F(IndentedXmlTextTest, LeavesOtherDocumentsToLibxml) {
  const char* const documents[] = {
      "<?xml version=\"1.0\" standalone=\"yes\"?><R/>",
      "<!DOCTYPE R [<!ENTITY e \"x\">]><R>&e;</R>",
      "<!-- before --><R/>",
      "<R><!-- inside --></R>",
      "<R><![CDATA[a<b]]></R>",
      "<R><?pi data?></R>",
  };
  for (const char* document : documents) {
    XmlParseResult parsed = ParseXmlMemory(document);
    ASSERT_TRUE(parsed.doc) << document;
    EXPECT_FALSE(IndentedXmlText(parsed.doc.get())) << document;
    // A save still writes them, through libxml2.
    EXPECT_EQ(XmlDocumentText(parsed.doc.get()), LibxmlText(parsed.doc.get())) << document;
  }
}

}  // namespace
