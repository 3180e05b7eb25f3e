// The demographics tables as XML: "Demographic-Tables" holding "Demographics"
// holding "Demographic" elements.
#include "generators/demographics.h"

#include "generators/generator_xml.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_namespace.h"

void RGDemographic::WriteXml(xmlNs* ns, xmlNode* parent) const {
  xmlNode* e = XmlAddChild(parent, ns, "Demographic");
  XmlSetText(e, "Name", Name);
  XmlSetInt(e, "Weight", Weight);
  XmlSetInt(e, "NumDice", NumDice);
  XmlSetInt(e, "SizeDice", SizeDice);
}

// Each field changes only when its attribute is present and non-empty, so an element without a
// Name keeps "None" and zero weight and dice.
void RGDemographic::ReadXml(xmlDoc*, xmlNs*, xmlNode* element) {
  ReadTextAttr(element, "Name", Name);
  ReadIntAttr(element, "Weight", Weight);
  ReadIntAttr(element, "NumDice", NumDice);
  ReadIntAttr(element, "SizeDice", SizeDice);
}

void RGDemographics::WriteXml(xmlNs* ns, xmlNode* parent) const {
  xmlNode* e = XmlAddChild(parent, ns, "Demographics");
  XmlSetText(e, "Name", Name);
  XmlSetText(e, "Type", DemographicTypeName(Type));
  for (const RGDemographic& entry : Entries) entry.WriteXml(ns, e);
}

void RGDemographics::ReadXml(xmlDoc* doc, xmlNs* ns, xmlNode* element) {
  ReadTextAttr(element, "Name", Name);
  std::string type;
  // An unknown type name stores -1, which DemographicTypeName writes back as "None"; a missing
  // Type attribute leaves Type as it was.
  if (XmlGetNonEmptyAttr(element, type, "Type")) Type = TypeFromName(type);
  for (xmlNode* child = element->children; child; child = child->next) {
    if (!IsWantedChild(child, "Demographic", ns)) continue;
    RGDemographic entry;
    entry.ReadXml(doc, ns, child);
    // Entries are appended to those already held; of two with the same name (ignoring case) the
    // first read is kept and later ones are dropped.
    if (FindEntry(entry.Name) < 0) Entries.push_back(std::move(entry));
  }
}

void RGDemographicCollection::WriteXml(xmlNs* ns, xmlNode* parent) const {
  xmlNode* e = XmlAddChild(parent, ns, "Demographic-Tables");
  for (const RGDemographics& table : Tables) table.WriteXml(ns, e);
}

void RGDemographicCollection::ReadXml(xmlDoc* doc, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  for (xmlNode* child = element->children; child; child = child->next) {
    if (!IsWantedChild(child, "Demographics", ns)) continue;
    RGDemographics table;
    table.ReadXml(doc, ns, child);
    // A table whose name the collection already holds is skipped, so the first of duplicates wins,
    // including tables that all kept the default name.
    if (FindByName(table.Name) < 0) Tables.push_back(std::move(table));
  }
}
