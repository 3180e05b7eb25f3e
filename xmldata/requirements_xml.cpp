/*
 * Turns character requirements into "Requirement" children of a "Requirements" element and back
 * again. WriteRequirements writes every field as an attribute. ReadRequirements builds one
 * requirement per matching child through ReadRequirement, which checks each attribute on its own.
 * A missing or non-numeric number leaves that field as it was, and the text is cut to
 * kRequirementText.
 */
#include "xmldata/requirements_xml.h"

#include <string>

#include "rules/text_utils.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_namespace.h"

namespace {
// The text field of a requirement holds as much as a line of its text form.
constexpr std::size_t kRequirementText = 1023;
}  // namespace

int WriteRequirements(const CharacterRequirements& requirements, xmlNs* ns, xmlNode* parent) {
  xmlNode* list = XmlAddChild(parent, ns, "Requirements");
  for (const CharacterRequirement& requirement : requirements) {
    xmlNode* node = XmlAddChild(list, ns, "Requirement");
    XmlSetText(node, "Text", requirement.Name);
    XmlSetInt(node, "Value", requirement.Value);
    XmlSetInt(node, "Type", requirement.Type);
    // A mask with its top bit set is written as the negative number of the same bits.
    XmlSetInt(node, "Flags", static_cast<std::int32_t>(requirement.Extra));
    XmlSetInt(node, "Count", requirement.Count);
    XmlSetYesNo(node, "Not", requirement.Negate);
  }
  return requirements.Count();
}

void ReadRequirements(xmlDoc* doc, CharacterRequirements& requirements, xmlNs* ns, xmlNode* element) {
  // A null element reads nothing. Children outside the namespace, or with another name, are
  // skipped.
  for (xmlNode* child = element ? element->children : nullptr; child; child = child->next) {
    if (!IsSchemaElement(child, "Requirement", ns)) continue;
    CharacterRequirement requirement;
    ReadRequirement(doc, requirement, ns, child);
    requirements.Add(std::move(requirement));
  }
}

void ReadRequirement(xmlDoc*, CharacterRequirement& requirement, xmlNs*, xmlNode* element) {
  if (!element) return;
  std::string value;
  if (XmlGetNonEmptyAttr(element, value, "Text")) requirement.Name = CutToField(value, kRequirementText);
  if (XmlGetAttr(element, value, "Value") && IsXmlNumberText(value)) requirement.Value = XmlAttrToInt(value);
  if (XmlGetAttr(element, value, "Type") && IsXmlNumberText(value)) {
    const int type = XmlAttrToInt(value);
    requirement.Type = IsRequirementType(type) ? type : kReqNone;
  }
  if (XmlGetAttr(element, value, "Flags") && IsXmlNumberText(value))
    requirement.Extra = static_cast<std::uint32_t>(XmlAttrToInt64(value));
  if (XmlGetAttr(element, value, "Count") && IsXmlNumberText(value)) requirement.Count = XmlAttrToInt(value);
  // Negate is assigned on every call, unlike the other fields, which change only when their
  // attribute is present.
  XmlGetAttr(element, value, "Not");
  requirement.Negate = !value.empty() && (value[0] == 'Y' || value[0] == 'y');
}
