/*
 * Reads and writes materials and material lists as XML through libxml, and finds materials by
 * name, ignoring case. A list's ReadXml builds each material from a "Material" child and appends
 * it only when no material of that name is in the list yet, so the first one of a name wins. Names
 * are cut to kMaterialNameWidth on both write and read.
 */
#include "rules/materials.h"

#include <libxml/tree.h>

#include "platform/case_fold.h"
#include "rules/text_utils.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_namespace.h"

namespace {


// Names are cut to this width on write as well as on read, so a name written reads back the same.
constexpr std::size_t kMaterialNameWidth = 127;

// A child counts as ours when it has no namespace, none is expected, or it
// passes the schema namespace test.
bool IsOurElement(const xmlNode* node, const char* name, const xmlNs* ns) {
  // The element name must match exactly (xmlStrcmp is case-sensitive), and with a null ns any
  // namespace passes.
  return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, XmlChars(name)) == 0 &&
         (!ns || IsInSchemaNamespace(node, ns));
}

}  // namespace

xmlNode* RGMaterial::WriteXml(xmlNs* ns, xmlNode* parent) const {
  xmlNode* node = xmlNewNode(ns, XmlChars("Material"));
  xmlAddChild(parent, node);
  xmlSetProp(node, XmlChars("Name"), XmlChars(CutToField(Name, kMaterialNameWidth).c_str()));
  Affects.WriteXml(ns, node);
  return node;
}

void RGMaterial::ReadXml(xmlDoc* doc, xmlNs* ns, xmlNode* element) {
  // Affects are emptied before the null check, so a null element still leaves the material with no
  // affects.
  Affects.Clear();
  if (!element) return;
  std::string text;
  // A missing or empty "Name" keeps the name the material already had ("None" for a fresh one).
  if (XmlGetAttr(element, text, "Name") && !text.empty()) Name = CutToField(text, kMaterialNameWidth);
  for (xmlNode* child = element->children; child; child = child->next)
    if (IsOurElement(child, "Affects", ns)) Affects.ReadXml(doc, ns, child);
}

int RGMaterials::Find(std::string_view name) const {
  if (name.empty()) return -1;
  for (std::size_t i = 0; i < Items.size(); ++i)
    if (platform::EqualsNoCase(Items[i].Name, name)) return static_cast<int>(i);
  return -1;
}

// Find's -1 for an empty or unknown name makes At return null.
RGMaterial* RGMaterials::FindByName(std::string_view name) { return At(Find(name)); }
const RGMaterial* RGMaterials::FindByName(std::string_view name) const { return At(Find(name)); }

RGMaterial* RGMaterials::At(int position) {
  return position >= 0 && position < Count() ? &Items[static_cast<std::size_t>(position)] : nullptr;
}
const RGMaterial* RGMaterials::At(int position) const {
  return position >= 0 && position < Count() ? &Items[static_cast<std::size_t>(position)] : nullptr;
}

int RGMaterials::WriteXml(xmlNs* ns, xmlNode* parent) const {
  xmlNode* list = xmlNewNode(ns, XmlChars("Materials"));
  xmlAddChild(parent, list);
  for (const RGMaterial& material : Items) material.WriteXml(ns, list);
  return Count();
}

void RGMaterials::ReadXml(xmlDoc* doc, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  for (xmlNode* child = element->children; child; child = child->next) {
    if (!IsOurElement(child, "Material", ns)) continue;
    RGMaterial material;
    material.ReadXml(doc, ns, child);
    // A second material without a name also carries "None" and is dropped as a duplicate.
    if (Find(material.Name) < 0) Items.push_back(std::move(material));
  }
}
