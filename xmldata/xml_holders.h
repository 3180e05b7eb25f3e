#pragma once
// Owners for what libxml2 and libxslt hand out, so that no caller frees by hand.
#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>

#include <memory>
#include <string>

namespace xmldata_detail {
// The attribute readers remember their last reads while a load is reported
// (xml_attr.cpp); what is freed must no longer be among them.
void ForgetRecentAttributeReads();

struct DocFree {
  void operator()(xmlDoc* doc) const {
    ForgetRecentAttributeReads();
    xmlFreeDoc(doc);
  }
};
struct NodeFree {
  // Only a node that is not linked into a tree is owned.
  void operator()(xmlNode* node) const {
    ForgetRecentAttributeReads();
    xmlUnlinkNode(node);
    xmlFreeNode(node);
  }
};
struct CharsFree {
  void operator()(xmlChar* text) const { xmlFree(text); }
};
struct XPathContextFree {
  void operator()(xmlXPathContext* context) const { xmlXPathFreeContext(context); }
};
struct XPathObjectFree {
  void operator()(xmlXPathObject* object) const { xmlXPathFreeObject(object); }
};
struct StylesheetFree {
  void operator()(xsltStylesheet* style) const { xsltFreeStylesheet(style); }
};
struct TransformContextFree {
  void operator()(xsltTransformContext* context) const { xsltFreeTransformContext(context); }
};
struct SecurityPrefsFree {
  void operator()(xsltSecurityPrefs* prefs) const { xsltFreeSecurityPrefs(prefs); }
};
}  // namespace xmldata_detail

using XmlDocPtr = std::unique_ptr<xmlDoc, xmldata_detail::DocFree>;
using XmlNodePtr = std::unique_ptr<xmlNode, xmldata_detail::NodeFree>;
using XmlCharsPtr = std::unique_ptr<xmlChar, xmldata_detail::CharsFree>;
using XPathContextPtr = std::unique_ptr<xmlXPathContext, xmldata_detail::XPathContextFree>;
using XPathObjectPtr = std::unique_ptr<xmlXPathObject, xmldata_detail::XPathObjectFree>;
using XsltStylesheetPtr = std::unique_ptr<xsltStylesheet, xmldata_detail::StylesheetFree>;
using XsltTransformContextPtr = std::unique_ptr<xsltTransformContext, xmldata_detail::TransformContextFree>;
using XsltSecurityPrefsPtr = std::unique_ptr<xsltSecurityPrefs, xmldata_detail::SecurityPrefsFree>;

// A text libxml2 allocated, taken over and copied; empty for null.
inline std::string TakeXmlText(xmlChar* text) {
  XmlCharsPtr owned(text);
  return owned ? std::string(reinterpret_cast<const char*>(owned.get())) : std::string();
}
