// Feeds arbitrary XML to the community readers: a community file read with the
// document alone, and every "Populations" element read with the program's
// namespace. Each community is measured and written into its document again,
// which is read back: hostile numbers, repeated lines and foreign namespaces
// must neither crash nor hang them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_session.h"
#include "fuzz/xml_element_walk.h"
#include "generators/communities.h"
#include "rules/config_data.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"

namespace {

void ReadPopulations(xmlDoc* doc, RGPopulationCollection& communities) {
  xmlNs* ns = FindSchemaNamespace(doc);
  WalkElements(doc, [&](xmlNode* node) {
    if (!XmlNameIs(node, "Populations")) return false;
    communities.ReadXml(doc, ns, node);
    return true;
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BeginFuzzInput();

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
