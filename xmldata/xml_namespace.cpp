#include "xmldata/xml_namespace.h"

#include <string_view>

#include "platform/case_fold.h"

namespace {
std::string_view PrefixOf(const xmlNs* ns) {
  return ns->prefix ? std::string_view(reinterpret_cast<const char*>(ns->prefix)) : std::string_view();
}
}  // namespace

bool IsInSchemaNamespace(const xmlNode* element, const xmlNs* ns) {
  if (!element || !element->ns) return true;
  if (!ns) return false;
  if (element->ns == ns) return true;
  return platform::EqualsNoCase(PrefixOf(element->ns), PrefixOf(ns));
}
