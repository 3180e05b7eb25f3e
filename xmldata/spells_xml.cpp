/*
 * Loads a spells file into the configuration's spell charts. ReadSpellChartFile parses and checks
 * the file, then passes the document to ReadSpellChartDocument. That function keeps the document
 * in gSpellChartDoc and reads each "SpellChart" child through ReadSpellChartIntoConfig.
 */
#include "xmldata/spells_xml.h"

#include <string>
#include <utility>

#include "rules/messages.h"
#include "xmldata/config_folder.h"
#include "xmldata/tables_charts_xml.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"

XmlDocPtr gSpellChartDoc;

void ReadSpellChartIntoConfig(TConfigData& config, xmlDoc* doc, xmlNs* ns, xmlNode* element) {
  RGChart chart;
  ReadSpellChart(doc, chart, ns, element);
  chart.SpellChart = config.SpellCharts.SpellChart;
  // The first chart of a name wins, and later ones with that name are dropped.
  if (config.SpellCharts.FindByName(chart.Name) < 0) config.SpellCharts.Items.push_back(std::move(chart));
}

void ReadSpellChartDocument(TConfigData& config, XmlDocPtr doc) {
  // The root and namespace are taken from the held document, so the nodes read stay alive after
  // this returns.
  gSpellChartDoc = std::move(doc);
  xmlNode* root = xmlDocGetRootElement(gSpellChartDoc.get());
  xmlNs* ns = FindSchemaNamespace(gSpellChartDoc.get());
  if (!root || !ns) return;
  for (xmlNode* e = root->children; e; e = e->next)
    if (IsSchemaElement(e, "SpellChart", ns)) ReadSpellChartIntoConfig(config, gSpellChartDoc.get(), ns, e);
}

int RGXMLConfig::ReadSpellChartFile(std::string_view path) {
  EnterConfigFolder();
  if (!path.empty()) fileName_.assign(path);
  // The held document is freed before parsing, so any failed read leaves it null.
  gSpellChartDoc.reset();
  XmlParseResult parsed = ParseXmlFile(ResolveXmlPath(fileName_));
  XmlDocPtr doc = std::move(parsed.doc);
  if (!doc) {
    // A damaged file has been reported with its line already.
    if (!parsed.recovered) ErrorMessage("Unable to open file: %s", fileName_.c_str());
    // Returns are 1 on success, -1 unparsed, -2 no root, -3 no namespace, -4 wrong root name. The
    // namespace is checked before the root name.
    return -1;
  }
  xmlNode* root = xmlDocGetRootElement(doc.get());
  if (!root) {
    ErrorMessage("empty document\n");
    return -2;
  }
  if (!FindSchemaNamespace(doc.get())) {
    ErrorMessage("Document of the wrong type, Namespace not found\n");
    return -3;
  }
  if (!XmlNameIs(root, "Spells")) {
    ErrorMessage("Document of the wrong type, root node incorrect");
    return -4;
  }
  // Without gConfigData the document is dropped, gSpellChartDoc stays null, and 1 is still
  // returned.
  if (gConfigData) ReadSpellChartDocument(*gConfigData, std::move(doc));
  return 1;
}
