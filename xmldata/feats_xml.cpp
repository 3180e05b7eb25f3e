/*
 * Writes and reads the configuration's "Feat" and "Profession" elements. Each writer either
 * appends the element to the given parent or hands the same builder to WriteItemSubFile, which
 * calls it with the sub-file's own namespace and root. A feat's category round-trips: "None" is
 * written as an empty attribute and an empty attribute is read back as "None". Ability minimums
 * are written under names from MinimumName but read only under the fixed standard names.
 */
#include "xmldata/feats_xml.h"

#include <array>
#include <string>

#include "character/affects_xml.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"
#include "xmldata/notes_xml.h"
#include "xmldata/requirements_xml.h"
#include "xmldata/sub_file_xml.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_namespace.h"

namespace {

// The standard attribute names, one per ability minimum; reading always uses these, whatever the
// configuration calls its abilities.
constexpr std::array<const char*, kFeatAbilityCount> kMinimumNames = {"Str", "Dex", "Con", "Int", "Wis", "Cha"};

// The attribute of the minimum at that position: the configuration's
// abbreviation, or the standard one where the configuration has fewer.
std::string MinimumName(std::size_t position) {
  // An empty abbreviation also falls back. For example, a configuration with four abbreviations
  // gets the standard "Wis" and "Cha" at positions 4 and 5.
  if (gConfigData && position < static_cast<std::size_t>(gConfigData->StatAbbrevs.Count()) &&
      !gConfigData->StatAbbrevs[position].empty())
    return gConfigData->StatAbbrevs[position];
  return kMinimumNames[position];
}

void AppendFeatElement(const FeatData& feat, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "Feat");
  XmlSetText(node, "Name", feat.Name);
  // EqualsNoCase makes "none" or "NONE" an empty attribute too, which ReadFeat turns back into
  // "None".
  XmlSetText(node, "Category",
             platform::EqualsNoCase(feat.CategoryGroup, "None") ? std::string() : feat.CategoryGroup);
  xmlNode* stats = XmlAddChild(node, ns, "Statistics");
  XmlSetInt(stats, "LevelMin", feat.MinLevel);
  XmlSetInt(stats, "CasterLevelMin", feat.MinCasterLevel);
  XmlSetInt(stats, "ClassSpecial", feat.ClassSpecial);
  XmlSetInt(stats, "BaseAttack", feat.MinBaseAttack);
  XmlSetInt(stats, "SubFeat", feat.SubFeatKind);
  XmlSetYesNo(stats, "MultiSelect", feat.MultiSelect);
  for (std::size_t a = 0; a < feat.AbilityMinimums.size(); ++a) {
    // Minimums written under a configuration abbreviation other than the standard name, say "STR",
    // are not found by ReadFeat, which looks only for "Str".
    const std::string name = MinimumName(a);
    // A name that is no XML name, or one already written, would spoil the element.
    if (xmlValidateNCName(XmlChars(name.c_str()), 0) != 0 || xmlHasProp(stats, XmlChars(name.c_str()))) continue;
    XmlSetInt(stats, name.c_str(), feat.AbilityMinimums[a]);
  }
  if (!feat.Affects.Empty()) WriteAffects(feat.Affects, ns, node);
  if (!feat.AffectChoices.Empty()) WriteAffectChoices(feat.AffectChoices, ns, node);
  for (const std::string& item : feat.PickList) XmlAddTextChild(node, ns, "PickItem", item);
  if (!feat.Notes.Empty()) WriteNotes(feat.Notes, ns, node);
  if (!feat.Requirements.Empty()) WriteRequirements(feat.Requirements, ns, node);
}

void AppendProfessionElement(const Profession& profession, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "Profession");
  XmlSetText(node, "Name", profession.Name);
  if (!profession.Requirements.Empty()) WriteRequirements(profession.Requirements, ns, node);
}

}  // namespace

void WriteFeat(const FeatData& feat, xmlNs* ns, xmlNode* parent, bool subFile) {
  if (!subFile) {
    AppendFeatElement(feat, ns, parent);
    return;
  }
  // The lambda builds the same element as the inline case, but under the root and namespace the
  // sub-file supplies.
  WriteItemSubFile(parent, "Feats", "Feat", feat.Name, &feat, true,
                   [&feat](xmlNs* fileNs, xmlNode* root) { AppendFeatElement(feat, fileNs, root); });
}

void ReadFeat(xmlDoc* doc, FeatData& feat, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  std::string value;
  // A name longer than kFeatNameWidth is cut to that width.
  if (XmlGetAttr(element, value, "Name")) feat.Name = CutToField(value, kFeatNameWidth);
  if (XmlGetAttr(element, value, "Category")) feat.CategoryGroup = value.empty() ? std::string("None") : value;
  for (xmlNode* child = element->children; child; child = child->next) {
    // Text nodes and elements of other namespaces are skipped before any name is compared.
    if (child->type != XML_ELEMENT_NODE || !IsInSchemaNamespace(child, ns)) continue;
    if (XmlNameIs(child, "Statistics")) {
      XmlReadIntAttr(child, "LevelMin", feat.MinLevel);
      XmlReadIntAttr(child, "CasterLevelMin", feat.MinCasterLevel);
      XmlReadIntAttr(child, "ClassSpecial", feat.ClassSpecial);
      XmlReadIntAttr(child, "BaseAttack", feat.MinBaseAttack);
      XmlReadIntAttr(child, "SubFeat", feat.SubFeatKind);
      if (XmlGetAttr(child, value, "MultiSelect")) feat.MultiSelect = XmlAttrToBool(value);
      // Only the fixed names are asked for, so each position lines up with the same index in
      // AbilityMinimums.
      for (std::size_t a = 0; a < kMinimumNames.size(); ++a) XmlReadIntAttr(child, kMinimumNames[a], feat.AbilityMinimums[a]);
    } else if (XmlNameIs(child, "Notes")) {
      ReadNotes(doc, feat.Notes, ns, child);
    } else if (XmlNameIs(child, "Requirements")) {
      ReadRequirements(doc, feat.Requirements, ns, child);
    } else if (XmlNameIs(child, "Affects")) {
      ReadAffects(doc, feat.Affects, ns, child);
    } else if (XmlNameIs(child, "Affect-Choices")) {
      // Affect-Choices go through the same reader as Affects, only into the other list.
      ReadAffects(doc, feat.AffectChoices, ns, child);
    } else if (XmlNameIs(child, "PickItem")) {
      // Pick items are added in document order, after any already in the list.
      feat.PickList.Add(XmlNodeText(child));
    }
  }
}

void WriteProfession(const Profession& profession, xmlNs* ns, xmlNode* parent, bool subFile) {
  if (!subFile) {
    AppendProfessionElement(profession, ns, parent);
    return;
  }
  WriteItemSubFile(parent, "Professions", "Profession", profession.Name, &profession, true,
                   [&profession](xmlNs* fileNs, xmlNode* root) { AppendProfessionElement(profession, fileNs, root); });
}

void ReadProfession(xmlDoc* doc, Profession& profession, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  std::string value;
  // The name goes through SetName rather than straight into the field.
  if (XmlGetAttr(element, value, "Name")) profession.SetName(value);
  for (xmlNode* child = element->children; child; child = child->next)
    if (IsSchemaElement(child, "Requirements", ns)) ReadRequirements(doc, profession.Requirements, ns, child);
}
