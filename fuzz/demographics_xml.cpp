// Feeds arbitrary XML to the demographics readers ("Demographic-Tables",
// "Demographics", "Demographic"), writes what was read into a new document and
// reads that again, and rolls the tables: hostile numbers, duplicates and
// foreign namespaces must neither crash nor hang them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "generators/demographics.h"
#include "platform/random.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"

namespace {

// Reads every demographics element of the document, walking it without recursion.
RGDemographicCollection ReadAll(xmlDoc* doc) {
  RGDemographicCollection tables;
  xmlNs* ns = FindSchemaNamespace(doc);
  std::vector<xmlNode*> pending{xmlDocGetRootElement(doc)};
  std::size_t visited = 0;
  while (!pending.empty() && visited++ < 20000) {
    xmlNode* node = pending.back();
    pending.pop_back();
    if (!node) continue;
    if (XmlNameIs(node, "Demographic-Tables")) {
      tables.ReadXml(doc, ns, node);
    } else if (XmlNameIs(node, "Demographics")) {
      RGDemographics table;
      table.ReadXml(doc, ns, node);
      tables.Tables.push_back(std::move(table));
    } else {
      for (xmlNode* child = node->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE) pending.push_back(child);
    }
  }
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
  static platform::RecordingUi ui;
  static bool ready = [] {
    platform::InstallUi(&ui);
    gConfigData = new TConfigData;
    platform::SeedRandom(1);
    return true;
  }();
  (void)ready;
  ui.calls.clear();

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
