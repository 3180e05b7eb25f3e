/*
 * Writes and reads creature-type rows and list generators as XML elements. Each element is either
 * appended under a parent or, when asked, put in a sub-file of its own through WriteItemSubFile,
 * using the same element builder. A creature type stores its three save values as "Save" children
 * named after the configuration's save names, so the reader matches each save by the position of
 * its name in that list. A list-generator item stores both a gender and a male percentage, and the
 * reader lets the percentage override the gender.
 */
#include "xmldata/creature_types_xml.h"

#include <algorithm>
#include <string>

#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"
#include "xmldata/sub_file_xml.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_namespace.h"

namespace {

// The save names the rows are written under; three when the configuration has none.
const RGStrings& SaveNamesOrStandard() {
  // The standard list is built once and used whenever no configuration is loaded or its save list
  // is empty.
  static const RGStrings standard{"Fortitude", "Reflex", "Will"};
  return gConfigData && !gConfigData->SaveNames.Empty() ? gConfigData->SaveNames : standard;
}

void AppendTypeElement(const RGCreatureType& type, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "Creature-Type");
  XmlSetText(node, "Name", type.name);
  XmlSetInt(node, "BaseAttack", type.baseAttack);
  XmlSetInt(node, "HitDice", type.hitDie);
  XmlSetInt(node, "BaseSkills", type.skillFormula);
  XmlSetInt(node, "Skills", type.featFormula);
  XmlSetInt(node, "EncounterType", type.spare);
  // The type holds exactly three save values, in the order of the first three save names.
  const int values[] = {type.goodFort, type.goodRef, type.goodWill};
  const RGStrings& saves = SaveNamesOrStandard();
  for (int s = 0; s < saves.Count(); ++s) {
    xmlNode* save = XmlAddChild(node, ns, "Save");
    XmlSetText(save, "Name", saves[static_cast<std::size_t>(s)]);
    // One Save child is written per configured save name, and names past the third get Value 0;
    // with four configured names, the fourth is written as 0.
    XmlSetInt(save, "Value", s < 3 ? values[s] : 0);
  }
}

void AppendListGenElement(const RGListGen& gen, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "List-Gen");
  XmlSetText(node, "Name", gen.name);
  // A category of "None", in any case, is left out, and the reader then keeps whatever category
  // the generator already had.
  if (!platform::EqualsNoCase(gen.category, "None")) XmlSetText(node, "Category", gen.category);
  for (const RGListGenItem& item : gen.rows) WriteListGenItem(item, ns, node);
}

}  // namespace

void WriteCreatureType(const RGCreatureType& type, xmlNs* ns, xmlNode* parent, bool subFile) {
  if (!subFile) {
    AppendTypeElement(type, ns, parent);
    return;
  }
  WriteItemSubFile(parent, "Creatures", "Type", type.name, &type, true,
                   [&type](xmlNs* fileNs, xmlNode* root) { AppendTypeElement(type, fileNs, root); });
}

void ReadCreatureType(xmlDoc*, RGCreatureType& type, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  std::string value;
  // The name is cut to the type's field width, so an over-long name in the file is shortened on
  // reading.
  if (XmlGetAttr(element, value, "Name")) type.name = CutToField(value, RGCreatureType::kNameWidth);
  XmlReadIntAttr(element, "BaseAttack", type.baseAttack);
  XmlReadIntAttr(element, "HitDice", type.hitDie);
  XmlReadIntAttr(element, "BaseSkills", type.skillFormula);
  XmlReadIntAttr(element, "Skills", type.featFormula);
  XmlReadIntAttr(element, "EncounterType", type.spare);
  int* fields[] = {&type.goodFort, &type.goodRef, &type.goodWill};
  for (xmlNode* child = element->children; child; child = child->next) {
    if (!IsSchemaElement(child, "Save", ns)) continue;
    // A Save without a Name counts as the first save; a name is looked up in the same save list
    // the writer used.
    const int save = XmlGetNonEmptyAttr(child, value, "Name") ? SaveNamesOrStandard().IndexOf(value) : 0;
    // Indexes outside 0 to 2 are skipped, and a Save with no Value attribute sets its field to -1.
    if (save < 0 || save > 2) continue;
    *fields[save] = XmlGetAttr(child, value, "Value") ? XmlAttrToInt(value) : -1;
  }
}

void WriteListGenItem(const RGListGenItem& item, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "ListGen-Item");
  XmlSetText(node, "Class", item.className);
  XmlSetText(node, "Race", item.race);
  XmlSetText(node, "Profession", item.profession);
  XmlSetInt(node, "Chance", item.chance);
  // The gender is derived from the percentage: 50 or more is written as Male, so 50 gives Male and
  // 49 gives Female.
  XmlSetText(node, "Gender", item.sex >= 50 ? "Male" : "Female");
  XmlSetInt(node, "Male-Chance", item.sex);
  XmlSetInt(node, "Level", item.level);
  XmlSetInt(node, "NumDice", item.diceCount);
  XmlSetInt(node, "SizeDice", item.diceSides);
  XmlSetInt(node, "Modifier", item.bonus);
}

void ReadListGenItem(xmlDoc*, RGListGenItem& item, xmlNs*, xmlNode* element) {
  if (!element) return;
  std::string value;
  if (XmlGetAttr(element, value, "Class")) item.className = value;
  if (XmlGetAttr(element, value, "Race")) item.race = value;
  if (XmlGetAttr(element, value, "Profession")) item.profession = value;
  XmlReadIntAttr(element, "Chance", item.chance);
  // Gender alone maps to 100 for Male and 0 for anything else.
  if (XmlGetAttr(element, value, "Gender")) item.sex = platform::EqualsNoCase(value, "Male") ? 100 : 0;
  // Read after Gender, a non-empty Male-Chance overrides it, clamped to 0 to 100, so 130 becomes
  // 100 and -5 becomes 0.
  if (XmlGetNonEmptyAttr(element, value, "Male-Chance")) item.sex = std::clamp(XmlAttrToInt(value), 0, 100);
  XmlReadIntAttr(element, "Level", item.level);
  XmlReadIntAttr(element, "NumDice", item.diceCount);
  XmlReadIntAttr(element, "SizeDice", item.diceSides);
  XmlReadIntAttr(element, "Modifier", item.bonus);
}

void WriteListGen(const RGListGen& gen, xmlNs* ns, xmlNode* parent, bool subFile) {
  if (!subFile) {
    AppendListGenElement(gen, ns, parent);
    return;
  }
  WriteItemSubFile(parent, "ListGens", "ListGen", gen.name, &gen, true,
                   [&gen](xmlNs* fileNs, xmlNode* root) { AppendListGenElement(gen, fileNs, root); });
}

void ReadListGen(xmlDoc* doc, RGListGen& gen, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  std::string value;
  if (XmlGetAttr(element, value, "Name")) gen.name = value;
  if (XmlGetAttr(element, value, "Category")) gen.category = value;
  for (xmlNode* child = element->children; child; child = child->next) {
    if (!IsSchemaElement(child, "ListGen-Item", ns)) continue;
    RGListGenItem item;
    ReadListGenItem(doc, item, ns, child);
    // Rows are appended, so reading into a generator that already has rows adds to them.
    gen.rows.push_back(std::move(item));
  }
}
