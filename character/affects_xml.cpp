/*
 * Writes and reads the "Affect" XML element and the list elements that hold it, through libxml2.
 * WriteAffect stores the record's scalars as attributes and its flag, point type and pick items as
 * escaped text children. WriteAffectsAs wraps one such element per affect under a list element of
 * the caller's name. ReadAffect reads attributes in a fixed order, so a later one can override an
 * earlier one, and then walks the children. The RGAffect and RGAffects member functions at the end
 * only forward to these free functions.
 */
#include "character/affects_xml.h"

#include <string>

#include "platform/case_fold.h"
#include "rules/text_utils.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_namespace.h"

namespace {

// The value is written as decimal text by std::to_string, e.g. -3 becomes "-3".
void SetIntProp(xmlNode* node, const char* name, int value) {
  xmlSetProp(node, XmlChars(name), XmlChars(std::to_string(value).c_str()));
}

bool NameIs(const xmlNode* node, const char* name) { return xmlStrcmp(node->name, XmlChars(name)) == 0; }

// Only the first character is tested: a digit or '-' passes, so "12abc" passes and "abc" fails;
// the conversion itself is left to XmlAttrToInt.
bool IsNumberText(const std::string& text) {
  return !text.empty() && ((text[0] >= '0' && text[0] <= '9') || text[0] == '-');
}

// Fixed text fields of the affect record hold 127 characters.

}  // namespace

xmlNode* WriteAffect(const RGAffect& affect, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = xmlNewNode(ns, XmlChars("Affect"));
  xmlAddChild(parent, node);
  xmlSetProp(node, XmlChars("Name"), XmlChars(affect.Name.c_str()));
  // A type outside the table gets the fallback name; the number travels in "TypeNum".
  xmlSetProp(node, XmlChars("Type"), XmlChars(AffectTypeName(affect.Type)));
  xmlSetProp(node, XmlChars("Stack-As"), XmlChars(affect.StackAs.c_str()));
  // ReadAffect applies "TypeNum" after "Type" and "Stack-As", so this number wins over any number
  // found in "Type".
  SetIntProp(node, "TypeNum", affect.Type);
  SetIntProp(node, "Value", affect.Value);
  SetIntProp(node, "Flags", affect.Flags);
  SetIntProp(node, "Level", affect.Level);
  // Text children are escaped: a pick item may hold '&' or '<'.
  xmlNewTextChild(node, ns, XmlChars("Previous"), XmlChars(affect.FromPrevious ? "Yes" : "No"));
  // The element is left out when there is no point type; on reading, an empty "Point" text becomes
  // "None".
  if (affect.HasPointType()) xmlNewTextChild(node, ns, XmlChars("Point"), XmlChars(affect.PointType.c_str()));
  // One "PickItem" per entry, in list order; ReadAffect appends them back in document order.
  for (const std::string& item : affect.PickList) xmlNewTextChild(node, ns, XmlChars("PickItem"), XmlChars(item.c_str()));
  return node;
}

int WriteAffectsAs(const RGAffects& affects, const char* elementName, xmlNs* ns, xmlNode* parent) {
  xmlNode* list = xmlNewNode(ns, XmlChars(elementName));
  xmlAddChild(parent, list);
  for (const RGAffect& a : affects) WriteAffect(a, ns, list);
  // The list element exists even when empty; the count is then 0.
  return affects.Count();
}

int WriteAffects(const RGAffects& affects, xmlNs* ns, xmlNode* parent) {
  return WriteAffectsAs(affects, "Affects", ns, parent);
}

int WriteAffectChoices(const RGAffects& affects, xmlNs* ns, xmlNode* parent) {
  return WriteAffectsAs(affects, "Affect-Choices", ns, parent);
}

void ReadAffects(xmlDoc* doc, RGAffects& affects, xmlNs* ns, xmlNode* list) {
  if (!list) return;
  for (xmlNode* child = list->children; child; child = child->next) {
    // Text and comment nodes (such as whitespace between elements), other element names and
    // elements failing the namespace test are skipped.
    if (child->type != XML_ELEMENT_NODE || !NameIs(child, "Affect") || !IsInSchemaNamespace(child, ns)) continue;
    // Each affect starts from a default record, so fields the element leaves out take the
    // defaults, not the previous affect's values.
    RGAffect a;
    ReadAffect(doc, a, ns, child);
    affects.Add(a);
  }
}

void ReadAffect(xmlDoc*, RGAffect& affect, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  std::string text;
  // An empty or missing name leaves the current name in place; a longer one is cut to kTextWidth.
  if (XmlGetAttr(element, text, "Name") && !text.empty()) affect.Name = CutToField(text, RGAffect::kTextWidth);
  // Files written by the program hold the type's name here; only older files hold a number.
  if (XmlGetAttr(element, text, "Type") && IsNumberText(text)) affect.Type = CheckedAffectType(XmlAttrToInt(text));
  // Without a non-empty "Stack-As", UpgradeLegacyType runs on the type as it stands at this point:
  // after a numeric "Type" and before "TypeNum" is applied.
  if (XmlGetAttr(element, text, "Stack-As") && !text.empty())
    affect.StackAs = CutToField(text, RGAffect::kTextWidth);
  else
    affect.UpgradeLegacyType();
  if (XmlGetAttr(element, text, "TypeNum") && IsNumberText(text)) affect.Type = CheckedAffectType(XmlAttrToInt(text));
  if (XmlGetAttr(element, text, "Value") && IsNumberText(text)) affect.Value = XmlAttrToInt(text);
  if (XmlGetAttr(element, text, "Flags") && IsNumberText(text)) affect.Flags = XmlAttrToInt(text);
  if (XmlGetAttr(element, text, "Level") && IsNumberText(text)) affect.Level = XmlAttrToInt(text);

  // A repeated "Previous" or "Point" child overwrites the earlier one; "PickItem" children add to
  // whatever PickList already holds.
  for (xmlNode* child = element->children; child; child = child->next) {
    if (child->type != XML_ELEMENT_NODE || !IsInSchemaNamespace(child, ns)) continue;
    if (NameIs(child, "Previous")) {
      text = XmlNodeText(child, RGAffect::kTextWidth);
      // True only when the text starts with 'y' or 'Y' ("Yes", "yes"); an empty text gives false.
      affect.FromPrevious = !text.empty() && (text[0] == 'y' || text[0] == 'Y');
    } else if (NameIs(child, "Point")) {
      text = XmlNodeText(child, RGAffect::kTextWidth);
      affect.PointType = text.empty() ? "None" : text;
    } else if (NameIs(child, "PickItem")) {
      affect.PickList.Add(XmlNodeText(child, RGAffect::kTextWidth));
    }
  }
}

// ---- The record's own names for the same forms ----

xmlNode* RGAffect::WriteXml(xmlNs* ns, xmlNode* parent) const { return WriteAffect(*this, ns, parent); }

void RGAffect::ReadXml(xmlDoc* doc, xmlNs* ns, xmlNode* element) { ReadAffect(doc, *this, ns, element); }

int RGAffects::WriteXml(xmlNs* ns, xmlNode* parent) const { return WriteAffects(*this, ns, parent); }

void RGAffects::ReadXml(xmlDoc* doc, xmlNs* ns, xmlNode* element) { ReadAffects(doc, *this, ns, element); }
