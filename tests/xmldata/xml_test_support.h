#pragma once
// What the XML tests share: a fixture that empties the document slot around each
// test, and small helpers to write and read files and documents.
#include <libxml/tree.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_holders.h"
#include "xmldata/xml_namespace.h"

class XmlDataTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    gXmlConfig.TakeDocument();
    gXmlConfig.SetFileName("Test.xml");
  }
  void TearDown() override {
    gXmlConfig.TakeDocument();
    VellumarTest::TearDown();
  }

  std::filesystem::path WriteFile(const std::string& name, const std::string& text) const {
    std::filesystem::path path = TempPath(name);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // Error boxes shown so far, by their texts.
  std::vector<std::string> Errors() const {
    std::vector<std::string> texts;
    for (const auto& call : ui.calls)
      if (call.kind == "MessageBox" && call.caption == "Error") texts.push_back(call.text);
    return texts;
  }
};

// A configuration "Cfg/Mine.xml" in the test's folder, set as the configuration
// path, with its sub-files put beside it.
class ConfigFolderTest : public XmlDataTest {
 protected:
  void SetUp() override {
    XmlDataTest::SetUp();
    folder_ = TempPath("Cfg");
    std::filesystem::create_directories(folder_);
    main_ = (folder_ / "Mine.xml").string();
    RGXMLConfig::SetConfigPath(main_);
  }
  std::filesystem::path Put(const std::string& relative, const std::string& text) const {
    return WriteFile("Cfg/" + relative, text);
  }
  bool HasSkill(const std::string& name) const { return gConfigData->FindSkill(name) >= 0; }

  std::filesystem::path folder_;
  std::string main_;
};

// A root element in the schema namespace with the given name and inner text.
inline std::string SchemaDoc(const std::string& root, const std::string& inner = "") {
  return "<vmxml:" + root + " xmlns:vmxml=\"" + kSchemaNamespaceUri + "\">" + inner + "</vmxml:" + root + ">";
}

// An include element naming `href`, as a configuration holds one.
inline std::string IncludeElement(const std::string& href) {
  return "<xi:include xmlns:xi=\"http://www.w3.org/2001/XInclude\" href=\"" + href + "\"/>";
}

// A new document whose root is in the schema namespace, as every writer starts one.
struct NewSchemaDoc {
  explicit NewSchemaDoc(const char* rootName = "Config") : doc(xmlNewDoc(XmlChars("1.0"))) {
    root = NewSchemaRoot(doc.get(), rootName, false, &ns);
  }
  // The document without indentation, so that tests can look for exact runs of elements.
  std::string Text() const {
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(doc.get(), &text, &size, "UTF-8");
    XmlCharsPtr owned(text);
    return owned ? std::string(reinterpret_cast<const char*>(owned.get()), static_cast<std::size_t>(size)) : "";
  }
  XmlDocPtr doc;
  xmlNode* root = nullptr;
  xmlNs* ns = nullptr;
};

// Writes the document, parses the text again and hands back the new document.
inline XmlDocPtr Reparse(const NewSchemaDoc& written) {
  return ParseXmlMemory(written.Text()).doc;
}

// The first child element of the node.
inline xmlNode* FirstElement(xmlNode* parent) {
  for (xmlNode* n = parent ? parent->children : nullptr; n; n = n->next)
    if (n->type == XML_ELEMENT_NODE) return n;
  return nullptr;
}
