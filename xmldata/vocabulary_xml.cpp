/*
 * Moves gConfigData's rule vocabulary between the configuration and XML attributes. Name lists and
 * their partner lists (abbreviations, a save's stat) are written by the position of each name.
 * They are read back by clearing all of them and appending each child's non-empty values, so a gap
 * in one attribute shifts that list against the names. Without a configuration the writers add
 * nothing and the readers change nothing. The other readers fill or merge into entries the caller
 * passes.
 */
#include "xmldata/vocabulary_xml.h"

#include <string>

#include "rules/config_data.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_namespace.h"

namespace {

// The entry at the position, or empty where the list is shorter.
std::string At(const RGStrings& list, std::size_t i) { return i < list.Items.size() ? list[i] : std::string(); }

// For example, a Stat with Name "Strength" and no Abbrev, followed by one with "Dexterity" and
// "Dex", leaves the abbreviations as ["Dex"], now at the position of Strength.
void AppendNonEmpty(const xmlNode* element, const char* name, RGStrings& list) {
  std::string value;
  if (XmlGetNonEmptyAttr(element, value, name)) list.Add(value);
}

}  // namespace

// The static empty list gives callers a reference that stays valid even when no configuration is
// loaded.
const RGStrings& ConfiguredStatNames() {
  static const RGStrings none;
  return gConfigData ? gConfigData->StatNames : none;
}

const RGStrings& ConfiguredSaveNames() {
  static const RGStrings none;
  return gConfigData ? gConfigData->SaveNames : none;
}

void WriteStats(xmlNs* ns, xmlNode* parent) {
  if (!gConfigData) return;
  xmlNode* stats = XmlAddChild(parent, ns, "Stats");
  XmlSetInt(stats, "Divisor", gConfigData->StatModDivisor);
  XmlSetInt(stats, "Mod", gConfigData->StatModOffset);
  // The name list sets the count: a missing abbreviation is written as an empty text, and
  // abbreviations beyond the last name are not written.
  for (std::size_t i = 0; i < gConfigData->StatNames.Items.size(); ++i) {
    xmlNode* stat = XmlAddChild(stats, ns, "Stat");
    XmlSetText(stat, "Name", gConfigData->StatNames[i]);
    XmlSetText(stat, "Abbrev", At(gConfigData->StatAbbrevs, i));
  }
}

void ReadStats(xmlDoc*, xmlNs* ns, xmlNode* element) {
  if (!gConfigData || !element) return;
  // The lists are cleared before the loop, so an element with no Stat children leaves both lists
  // empty.
  gConfigData->StatNames.Clear();
  gConfigData->StatAbbrevs.Clear();
  for (xmlNode* child = element->children; child; child = child->next) {
    if (!IsSchemaElement(child, "Stat", ns)) continue;
    AppendNonEmpty(child, "Name", gConfigData->StatNames);
    AppendNonEmpty(child, "Abbrev", gConfigData->StatAbbrevs);
  }
}

void WriteSaves(xmlNs* ns, xmlNode* parent) {
  if (!gConfigData) return;
  xmlNode* saves = XmlAddChild(parent, ns, "Saves");
  // A save whose abbreviation or stat falls past the end of a shorter list gets an empty
  // attribute.
  for (std::size_t i = 0; i < gConfigData->SaveNames.Items.size(); ++i) {
    xmlNode* save = XmlAddChild(saves, ns, "Save");
    XmlSetText(save, "Name", gConfigData->SaveNames[i]);
    XmlSetText(save, "Abbrev", At(gConfigData->SaveAbbrevs, i));
    XmlSetText(save, "Stat", At(gConfigData->SaveStats, i));
  }
}

void ReadSaves(xmlDoc*, xmlNs* ns, xmlNode* element) {
  if (!gConfigData || !element) return;
  gConfigData->SaveNames.Clear();
  gConfigData->SaveAbbrevs.Clear();
  gConfigData->SaveStats.Clear();
  for (xmlNode* child = element->children; child; child = child->next) {
    if (!IsSchemaElement(child, "Save", ns)) continue;
    AppendNonEmpty(child, "Name", gConfigData->SaveNames);
    AppendNonEmpty(child, "Abbrev", gConfigData->SaveAbbrevs);
    AppendNonEmpty(child, "Stat", gConfigData->SaveStats);
  }
}

void WriteAlignments(xmlNs* ns, xmlNode* parent) {
  if (!gConfigData) return;
  xmlNode* alignments = XmlAddChild(parent, ns, "Alignments");
  for (std::size_t i = 0; i < gConfigData->AlignmentNames.Items.size(); ++i) {
    xmlNode* alignment = XmlAddChild(alignments, ns, "Alignment");
    XmlSetText(alignment, "Name", gConfigData->AlignmentNames[i]);
    XmlSetText(alignment, "Abbrev", At(gConfigData->AlignmentAbbrevs, i));
  }
}

void ReadAlignments(xmlDoc*, xmlNs* ns, xmlNode* element) {
  if (!gConfigData || !element) return;
  gConfigData->AlignmentNames.Clear();
  gConfigData->AlignmentAbbrevs.Clear();
  for (xmlNode* child = element->children; child; child = child->next) {
    if (!IsSchemaElement(child, "Alignment", ns)) continue;
    AppendNonEmpty(child, "Name", gConfigData->AlignmentNames);
    AppendNonEmpty(child, "Abbrev", gConfigData->AlignmentAbbrevs);
  }
}

// Unlike the text-list readers, this keeps duplicates and does not clear the list first; only
// empty texts are skipped.
void ReadAlignmentTexts(xmlDoc*, RGStrings& list, xmlNs* ns, xmlNode* parent) {
  for (xmlNode* child = parent ? parent->children : nullptr; child; child = child->next) {
    if (!IsSchemaElement(child, "Alignment", ns)) continue;
    std::string text = XmlNodeText(child);
    if (!text.empty()) list.Add(std::move(text));
  }
}

void WriteStackType(const RGStack& stack, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "Stack-Type");
  XmlSetText(node, "Name", stack.Name);
  XmlSetYesNo(node, "Stack", stack.Stacks);
}

// A null element leaves the entry as it was made, since XmlGetNonEmptyAttr then finds nothing.
// Only the first character decides the flag: "Yes" and "1" set it, while "No" and "true" clear it.
void ReadStackType(xmlDoc*, RGStack& stack, xmlNs*, xmlNode* element) {
  std::string value;
  if (XmlGetNonEmptyAttr(element, value, "Name")) stack.Name = value;
  if (XmlGetNonEmptyAttr(element, value, "Stack")) stack.Stacks = XmlAttrToBool(value);
}

void WriteClimateTerrain(const RGClimateTerrain& entry, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "Climate-Terrain");
  XmlSetText(node, "Name", entry.name);
  XmlSetYesNo(node, "Climate", entry.isClimate);
  XmlSetYesNo(node, "Land", entry.isLand);
}

void ReadClimateTerrain(xmlDoc*, RGClimateTerrain& entry, xmlNs*, xmlNode* element) {
  std::string value;
  if (XmlGetNonEmptyAttr(element, value, "Name")) entry.name = value;
  // Climate is applied before Land, so when both are present Land is the later one.
  if (XmlGetNonEmptyAttr(element, value, "Climate")) entry.SetClimate(XmlAttrToBool(value));
  if (XmlGetNonEmptyAttr(element, value, "Land")) entry.SetLand(XmlAttrToBool(value));
}

// The labels are written even when they are empty.
void WriteSpellGroups(const RGSpellGroups& groups, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "Spell-Groups");
  XmlSetText(node, "Name", groups.Label);
  XmlSetText(node, "Plural", groups.LabelPlural);
  for (const RGSpellGroup& group : groups) {
    xmlNode* child = XmlAddChild(node, ns, "Spell-Group");
    XmlSetText(child, "Name", group.Name);
    XmlSetText(child, "Specialist", group.Specialist);
  }
}

// A null element leaves the groups untouched.
void ReadSpellGroups(xmlDoc*, RGSpellGroups& groups, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  std::string value;
  if (XmlGetNonEmptyAttr(element, value, "Name")) groups.Label = value;
  if (XmlGetNonEmptyAttr(element, value, "Plural")) groups.LabelPlural = value;
  for (xmlNode* child = element->children; child; child = child->next) {
    if (!IsSchemaElement(child, "Spell-Group", ns)) continue;
    RGSpellGroup group;
    if (XmlGetNonEmptyAttr(child, value, "Name")) group.Name = value;
    if (XmlGetNonEmptyAttr(child, value, "Specialist")) group.Specialist = value;
    // A name already in the list, whether from before or from an earlier child, keeps its existing
    // group, Specialist included.
    if (groups.Find(group.Name, true) < 0) groups.Add(group);
  }
}
