/*
 * Writes and reads a configuration's "Skill" element. WriteSkill either appends the element built
 * by AppendSkillElement to the parent, or hands that same builder to WriteItemSubFile so the skill
 * lands in its own file under Skills while the parent keeps an include. ReadSkill does the reverse
 * from attributes and schema-namespace children. The key ability goes out as a name from
 * ConfiguredStatNames and comes back as its position there, so writing and reading depend on that
 * list being the same.
 */
#include "xmldata/skills_xml.h"

#include "character/affects_xml.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"
#include "xmldata/notes_xml.h"
#include "xmldata/requirements_xml.h"
#include "xmldata/sub_file_xml.h"
#include "xmldata/vocabulary_xml.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_namespace.h"

namespace {

// Skill and parent names are fields of 127 characters.

void AppendSkillElement(const RGSkillClass& skill, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "Skill");
  XmlSetText(node, "Name", skill.Name);
  XmlSetYesNo(node, "Untrained", skill.Untrained);
  XmlSetYesNo(node, "ArmorMod", skill.ArmorCheck);
  // A key ability outside the stat names is written as text that reads back as no ability (-1).
  XmlSetText(node, "KeyAbility", NameAtOrNone(ConfiguredStatNames(), skill.KeyAbility));
  XmlSetYesNo(node, "Exclusive", skill.Exclusive);
  // A skill with sub-skills never writes its Parent. A skill without them always gets a Parent
  // element, even an empty one.
  if (skill.HasSubSkills)
    XmlAddTextChild(node, ns, "SubSkills", "Yes");
  else
    XmlAddTextChild(node, ns, "Parent", skill.Parent);
  for (const std::string& synergy : skill.Synergies) XmlAddTextChild(node, ns, "Synergy", synergy);
  if (!skill.Notes.Empty()) WriteNotes(skill.Notes, ns, node);
  if (!skill.Requirements.Empty()) WriteRequirements(skill.Requirements, ns, node);
  if (!skill.Affects.Empty()) WriteAffects(skill.Affects, ns, node);
  // A point type of "None", in any letter case, is left out.
  if (!platform::EqualsNoCase(skill.PointType, "None")) XmlAddTextChild(node, ns, "PointType", skill.PointType);
}

}  // namespace

// Example: names {"Str","Dex"} and position 5 give "None". If "None" is itself a name, an empty
// text is written instead, so it is not read back as that name's position.
std::string NameAtOrNone(const RGStrings& names, int position) {
  if (position >= 0 && position < names.Count()) return names[static_cast<std::size_t>(position)];
  return names.IndexOf("None") >= 0 ? std::string() : std::string("None");
}

void WriteSkill(const RGSkillClass& skill, xmlNs* ns, xmlNode* parent, bool subFile) {
  if (!subFile) {
    AppendSkillElement(skill, ns, parent);
    return;
  }
  WriteItemSubFile(parent, "Skills", "Skill", skill.Name, &skill, true,
                   [&skill](xmlNs* fileNs, xmlNode* root) { AppendSkillElement(skill, fileNs, root); });
}

void ReadSkill(xmlDoc* doc, RGSkillClass& skill, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  std::string value;
  // A missing or empty Name keeps the skill's current name. A longer one is cut to the field
  // width.
  if (XmlGetNonEmptyAttr(element, value, "Name")) skill.Name = CutToField(value, RGSkillClass::kNameWidth);
  XmlGetAttr(element, value, "Untrained");
  skill.Untrained = XmlAttrToBool(value);
  XmlGetAttr(element, value, "ArmorMod");
  skill.ArmorCheck = XmlAttrToBool(value);
  XmlGetAttr(element, value, "Exclusive");
  skill.Exclusive = XmlAttrToBool(value);
  // The position comes from ConfiguredStatNames; a missing or empty attribute gives -1.
  skill.KeyAbility = XmlGetNonEmptyAttr(element, value, "KeyAbility") ? ConfiguredStatNames().IndexOf(value) : -1;

  for (xmlNode* child = element->children; child; child = child->next) {
    // Text, comments and elements outside the schema namespace are skipped.
    if (child->type != XML_ELEMENT_NODE || !IsInSchemaNamespace(child, ns)) continue;
    if (XmlNameIs(child, "Synergy")) {
      // Synergies are added to whatever the skill already holds.
      skill.Synergies.Add(XmlNodeText(child));
    } else if (XmlNameIs(child, "Notes")) {
      ReadNotes(doc, skill.Notes, ns, child);
    } else if (XmlNameIs(child, "Requirements")) {
      ReadRequirements(doc, skill.Requirements, ns, child);
    } else if (XmlNameIs(child, "Affects")) {
      ReadAffects(doc, skill.Affects, ns, child);
    } else if (XmlNameIs(child, "PointType") || XmlNameIs(child, "Point")) {
      value = XmlNodeText(child);
      skill.PointType = value.empty() ? std::string("None") : value;
    } else if (XmlNameIs(child, "Parent")) {
      skill.Parent = CutToField(XmlNodeText(child), RGSkillClass::kNameWidth);
    } else if (XmlNameIs(child, "SubSkills")) {
      skill.HasSubSkills = XmlAttrToBool(XmlNodeText(child));
    }
  }
}
