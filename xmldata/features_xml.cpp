/*
 * Writes and reads "Feature" elements and lists of them for class features. Each feature carries
 * name, kind and category as attributes, and source, flags, levels, owning class, affects, notes
 * and display text as child elements. ReadFeatures appends each schema "Feature" child by way of
 * ReadFeature. Several encodings are chosen so that the reader undoes them, such as "None" for no
 * source and signed flags.
 */
#include "xmldata/features_xml.h"

#include <algorithm>
#include <string>

#include "character/affects_xml.h"
#include "rules/config_data.h"
#include "rules/held_class.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"
#include "xmldata/notes_xml.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_namespace.h"

namespace {

// Feature names are fixed text fields of 127 characters.
constexpr std::size_t kFeatureName = 127;

// Levels of zero or below are written as 1. For example, -3 and 0 both become "1", while 4 stays
// "4".
std::string AtLeastOne(int value) { return std::to_string(value > 0 ? value : 1); }

}  // namespace

xmlNode* WriteFeature(const RGClassFeature& feature, int count, xmlNs* ns, xmlNode* parent,
                      const std::string* display) {
  xmlNode* node = XmlAddChild(parent, ns, "Feature");
  XmlSetText(node, "Name", feature.Name);
  XmlSetText(node, "Type", std::string(VocabularyWord(kAbilityKindWords, feature.AbilityKind)));
  XmlSetText(node, "Quality", std::string(VocabularyWord(kAbilityCategoryWords, feature.Category)));
  // A negative source is written as "None", and the reader maps empty text or text starting with
  // 'N' back to -1.
  XmlAddTextChild(node, ns, "From", feature.Source < 0 ? std::string("None") : std::to_string(feature.Source));
  // Flags are written as the signed number of the same bits, as the reader takes them.
  if (feature.Flags != 0) XmlAddTextChild(node, ns, "Flags", std::to_string(static_cast<std::int32_t>(feature.Flags)));
  XmlAddTextChild(node, ns, "Level", AtLeastOne(feature.Level));
  XmlAddTextChild(node, ns, "CharLevel", AtLeastOne(feature.CharLevel));
  // The owner is resolved from the index and the kept class, and is omitted when it is none;
  // reading resolves it back through FindHeldClass.
  const std::string owner = HeldClassName(feature.ClassIndex, feature.KeptClass);
  if (!IsNone(owner)) XmlAddTextChild(node, ns, "Class", owner);
  if (!feature.Affects.Empty()) WriteAffects(feature.Affects, ns, node);
  if (!feature.Notes.Empty()) WriteNotes(feature.Notes, ns, node);
  // A given display text replaces the computed one, and empty text writes no element.
  const std::string shown = display ? *display : feature.GetDisplayName(count);
  if (!shown.empty()) XmlAddTextChild(node, ns, "Display", shown);
  return node;
}

int WriteFeatures(const RGClassFeatures& features, xmlNs* ns, xmlNode* parent, const char* elementName) {
  xmlNode* list = XmlAddChild(parent, ns, elementName);
  for (const RGClassFeature& feature : features)
    WriteFeature(feature, std::max(0, features.GetCountByName(feature.Name)), ns, list);
  // The value returned is the list's count, not a count of elements written.
  return features.Count();
}

void ReadFeatures(xmlDoc* doc, RGClassFeatures& features, xmlNs* ns, xmlNode* element) {
  for (xmlNode* child = element ? element->children : nullptr; child; child = child->next) {
    if (!IsSchemaElement(child, "Feature", ns)) continue;
    RGClassFeature feature;
    ReadFeature(doc, feature, ns, child);
    // Features are appended, so anything already in the list stays.
    features.Items.push_back(std::move(feature));
  }
}

void ReadFeature(xmlDoc* doc, RGClassFeature& feature, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  std::string value;
  // Empty attributes leave the name, kind and category as they were.
  if (XmlGetNonEmptyAttr(element, value, "Name")) feature.Name = CutToField(value, kFeatureName);
  if (XmlGetNonEmptyAttr(element, value, "Type")) feature.AbilityKind = AbilityKindIndex(value);
  if (XmlGetNonEmptyAttr(element, value, "Quality")) feature.Category = AbilityCategoryIndex(value);

  for (xmlNode* child = element->children; child; child = child->next) {
    if (child->type != XML_ELEMENT_NODE || !IsInSchemaNamespace(child, ns)) continue;
    if (XmlNameIs(child, "From")) {
      value = XmlNodeText(child);
      feature.Source = value.empty() || value[0] == 'N' ? -1 : XmlAttrToInt(value);
    } else if (XmlNameIs(child, "Flags")) {
      // Parsing as 64-bit and then narrowing restores the bits. For example, "-2147483648" becomes
      // 0x80000000 and "-1" becomes all bits set.
      feature.Flags = static_cast<std::uint32_t>(XmlAttrToInt64(XmlNodeText(child)));
    } else if (XmlNameIs(child, "Level")) {
      // Levels are read as stored, so the at-least-one rule applies only on writing.
      feature.Level = XmlAttrToInt(XmlNodeText(child));
    } else if (XmlNameIs(child, "CharLevel")) {
      feature.CharLevel = XmlAttrToInt(XmlNodeText(child));
    } else if (XmlNameIs(child, "Class")) {
      feature.ClassIndex = FindHeldClass(XmlNodeText(child), feature.KeptClass);
    } else if (XmlNameIs(child, "Affects")) {
      ReadAffects(doc, feature.Affects, ns, child);
    } else if (XmlNameIs(child, "Notes")) {
      ReadNotes(doc, feature.Notes, ns, child);
    }
  }
}
