#pragma once
// The rule sections' tests: a configuration with the usual vocabulary, sub-files
// under the test's folder, and round trips through a fresh document.
#include <string>

#include "rules/config_data.h"
#include "tests/xmldata/xml_test_support.h"
#include "xmldata/sub_file_xml.h"
#include "xmldata/xml_config.h"

class RuleSectionsTest : public XmlDataTest {
 protected:
  void SetUp() override {
    XmlDataTest::SetUp();
    ResetSubFilePaths();
    gConfigData->StatNames = {"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"};
    gConfigData->StatAbbrevs = {"Str", "Dex", "Con", "Int", "Wis", "Cha"};
    gConfigData->SaveNames = {"Fortitude", "Reflex", "Will"};
    gConfigData->AlignmentNames = {"Lawful Good", "Lawful Neutral", "Lawful Evil", "Neutral Good", "Neutral",
                                   "Neutral Evil", "Chaotic Good", "Chaotic Neutral", "Chaotic Evil"};
    gConfigData->ConfigName = "Core35";
    gConfigData->ConfigFolder = Folder().string();
  }
  void TearDown() override {
    ResetSubFilePaths();
    XmlDataTest::TearDown();
  }
  // Parses a document whose root holds `inner` and gives its first element child.
  xmlNode* Parsed(const std::string& inner) {
    doc_ = ParseXmlMemory(SchemaDoc("Config", inner)).doc;
    EXPECT_TRUE(doc_);
    return doc_ ? FirstElement(xmlDocGetRootElement(doc_.get())) : nullptr;
  }
  xmlNs* Ns() const { return FindSchemaNamespace(doc_.get()); }
  // Writes through `write` into a fresh document, reparses it and gives the first element.
  template <class Write>
  xmlNode* RoundTrip(Write write) {
    NewSchemaDoc written;
    write(written.ns, written.root);
    text_ = written.Text();
    doc_ = Reparse(written);
    return doc_ ? FirstElement(xmlDocGetRootElement(doc_.get())) : nullptr;
  }
  static std::string Wrap(const std::string& element) { return "vmxml:" + element; }
  bool Has(const std::string& what) const { return text_.find(what) != std::string::npos; }
  XmlDocPtr doc_;
  std::string text_;
};

inline int Occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}
