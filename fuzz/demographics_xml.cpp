// Feeds arbitrary XML to the demographics readers ("Demographic-Tables",
// "Demographics", "Demographic"), writes what was read into a new document and
// reads that again, and rolls the tables: hostile numbers, duplicates and
// foreign namespaces must neither crash nor hang them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_session.h"
#include "fuzz/xml_element_walk.h"
#include "generators/demographics.h"
#include "rules/config_data.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"

namespace {

// Reads every demographics element of the document, walking it without recursion.
RGDemographicCollection ReadAll(xmlDoc* doc) {
  RGDemographicCollection tables;
  xmlNs* ns = FindSchemaNamespace(doc);
  WalkElements(doc, [&](xmlNode* node) {
    if (XmlNameIs(node, "Demographic-Tables")) {
      tables.ReadXml(doc, ns, node);
    } else if (XmlNameIs(node, "Demographics")) {
      RGDemographics table;
      table.ReadXml(doc, ns, node);
      tables.Tables.push_back(std::move(table));
    } else {
      return false;
    }
    return true;
  });
  return tables;
}

std::string WriteAll(const RGDemographicCollection& tables) {
  XmlDocPtr out(xmlNewDoc(XmlChars("1.0")));
  xmlNs* ns = nullptr;
  xmlNode* root = NewSchemaRoot(out.get(), "Config", true, &ns);
  tables.WriteXml(ns, root);
  return XmlDocumentText(out.get());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BeginFuzzInput();

  XmlParseResult parsed = ParseXmlMemory(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!parsed.doc) return 0;
  RGDemographicCollection first = ReadAll(parsed.doc.get());
  for (RGDemographics& table : first.Tables) {
    table.Roll();
    table.FindEntry(table.Name);
    table.RemoveMarked();
  }
  XmlParseResult again = ParseXmlMemory(WriteAll(first));
  if (again.doc) ReadAll(again.doc.get());
  return 0;
}
