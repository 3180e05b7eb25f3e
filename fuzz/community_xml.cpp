// Feeds arbitrary XML to the community readers: a community file read with the
// document alone, and every "Populations" element read with the program's
// namespace. Each community is measured and written into its document again,
// which is read back: hostile numbers, repeated lines and foreign namespaces
// must neither crash nor hang them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "generators/communities.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"

namespace {

void ReadPopulations(xmlDoc* doc, RGPopulationCollection& communities) {
  xmlNs* ns = FindSchemaNamespace(doc);
  std::vector<xmlNode*> pending{xmlDocGetRootElement(doc)};
  std::size_t visited = 0;
  while (!pending.empty() && visited++ < 20000) {
    xmlNode* node = pending.back();
    pending.pop_back();
    if (!node) continue;
    if (XmlNameIs(node, "Populations")) communities.ReadXml(doc, ns, node);
    for (xmlNode* child = node->children; child; child = child->next)
      if (child->type == XML_ELEMENT_NODE) pending.push_back(child);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::RecordingUi ui;
  static bool ready = [] {
    platform::InstallUi(&ui);
    gConfigData = new TConfigData;
    return true;
  }();
  (void)ready;
  ui.calls.clear();

  XmlParseResult parsed = ParseXmlMemory(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!parsed.doc) return 0;
  RGPopulationCollection communities;
  communities.ReadXml(parsed.doc.get(), nullptr, nullptr);
  ReadPopulations(parsed.doc.get(), communities);

  for (const RGPopulation& community : communities.Communities) {
    community.GetCount();
    community.GetReadyCash();
    community.Describe(", ");
    XmlParseResult again = ParseXmlMemory(community.DocumentText());
    if (!again.doc) continue;
    RGPopulationCollection back;
    back.ReadXml(again.doc.get(), nullptr, nullptr);
  }
  return 0;
}
