#pragma once
// Spells files: root "Spells" holding "SpellChart" elements, the configuration's
// tables of spells by class and level. The document of the spells file read last
// is kept as gSpellChartDoc.
#include <libxml/tree.h>

#include "rules/config_data.h"
#include "xmldata/xml_holders.h"

// The spells document read last; null at start and after a failed read. A new
// read frees the one held before.
extern XmlDocPtr gSpellChartDoc;

// Appends a spell chart read from a "SpellChart" element to the configuration's
// spell charts, marked as one, unless a spell chart of that name is there.
void ReadSpellChartIntoConfig(TConfigData& config, xmlDoc* doc, xmlNs* ns, xmlNode* element);
// Reads every "SpellChart" child of a checked spells document's root into the
// configuration and keeps the document as gSpellChartDoc.
void ReadSpellChartDocument(TConfigData& config, XmlDocPtr doc);
