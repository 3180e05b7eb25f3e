#include "xmldata/shipped_rules_mark.h"

#include <string>

#include "rules/config_data.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_namespace.h"

namespace {
// Far more than will ever be shipped: a damaged file cannot make the list without end.
constexpr std::size_t kMaxUpdateIds = 4096;
}  // namespace

void WriteShippedRulesMark(const TConfigData& config, xmlNs* ns, xmlNode* root) {
  // Rules of the user's own say so: a file of theirs named as the shipped
  // rules' file is not taken for them.
  if (config.ShippedEdition.empty()) {
    XmlAddChild(root, ns, "Own-Rules");
    return;
  }
  xmlNode* mark = XmlAddChild(root, ns, "Shipped-Rules");
  XmlSetText(mark, "Edition", config.ShippedEdition);
  for (const std::string& id : config.AppliedRuleUpdates) XmlSetText(XmlAddChild(mark, ns, "Update"), "Id", id);
}

void ReadShippedRulesMark(TConfigData& config, xmlNs* ns, xmlNode* element) {
  std::string text;
  if (XmlGetNonEmptyAttr(element, text, "Edition")) config.ShippedEdition = text;
  for (xmlNode* child = element->children; child; child = child->next) {
    if (!IsSchemaElement(child, "Update", ns) || !XmlGetNonEmptyAttr(child, text, "Id")) continue;
    if (!config.HadRuleUpdate(text) && config.AppliedRuleUpdates.size() < kMaxUpdateIds)
      config.AppliedRuleUpdates.push_back(text);
  }
}
