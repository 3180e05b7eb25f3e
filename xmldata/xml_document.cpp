/*
 * Holds one parsed libxml2 document and the file name it was read from or saved under. The
 * constructor and Open parse through ParseXmlFile and keep the result only once it has a root and
 * the schema namespace, so document_ is either null or a document that passed those checks. Open,
 * Adopt and Release call DocumentReplaced whenever document_ changes, so derived classes can drop
 * state tied to the old tree. A failed save puts the previous file name back. The static helpers
 * work only on the node or path they are given.
 */
#include "xmldata/xml_document.h"

#include <fnmatch.h>

#include <optional>
#include <string>
#include <system_error>

#include "rules/messages.h"
#include "xmldata/xml_attr.h"
#include "xmldata/config_folder.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"
#include "xmldata/xml_xpath.h"

namespace {

bool IsKnownDocumentRoot(const xmlNode* root) {
  // XmlNameIs is tried against these four names in turn; any other root makes the constructor
  // refuse the file.
  for (const char* name : {"Config", "Encounters", "Creatures", "Main-Config"})
    if (XmlNameIs(root, name)) return true;
  return false;
}

}  // namespace

RGXMLClass::RGXMLClass(std::string_view fileName, bool openNow) {
  if (!fileName.empty()) fileName_.assign(fileName);
  if (!openNow) return;
  XmlParseResult parsed = ParseXmlFile(ResolveXmlPath(fileName_));
  if (!parsed.doc) {
    // A damaged file has been reported with its line already.
    if (!parsed.recovered) ErrorMessage("Unable to open file: %s", fileName_.c_str());
    return;
  }
  xmlNode* root = xmlDocGetRootElement(parsed.doc.get());
  if (!root) {
    ErrorMessage("empty document\n");
  } else if (!FindSchemaNamespace(parsed.doc.get())) {
    ErrorMessage("Document of the wrong type, Namespace not found\n");
  } else if (!IsKnownDocumentRoot(root)) {
    ErrorMessage("Document of the wrong type, root node incorrect");
  } else {
    document_ = std::move(parsed.doc);
  }
}

int RGXMLClass::Open(std::string_view fileName) {
  EnterConfigFolder();
  if (!fileName.empty()) fileName_.assign(fileName);
  // The old document is dropped, and derived state cleared, before parsing, so any failure below
  // leaves no document at all rather than the previous one.
  document_.reset();
  DocumentReplaced();
  XmlParseResult parsed;
  {
    const platform::DocumentFiles reading(&files_);
    parsed = ParseXmlFile(ResolveXmlPath(fileName_));
  }
  if (!parsed.doc) {
    if (!parsed.recovered) ErrorMessage("Unable to open file: %s", fileName_.c_str());
    return kXmlUnreadable;
  }
  if (!xmlDocGetRootElement(parsed.doc.get())) {
    ErrorMessage("empty document\n");
    return kXmlNoRoot;
  }
  if (!FindSchemaNamespace(parsed.doc.get())) {
    ErrorMessage("Document of the wrong type, Namespace not found\n");
    return kXmlNoNamespace;
  }
  document_ = std::move(parsed.doc);
  DocumentReplaced();
  return kXmlOpened;
}

bool RGXMLClass::Save(std::string_view fileName) { return SaveDocument(document_.get(), fileName); }

bool RGXMLClass::SaveDocument(xmlDoc* other, std::string_view fileName) {
  // A name the document could not be written under is not its name.
  const std::string previous = fileName_;
  // The new name is taken before the write so ResolveXmlPath sees it; e.g. a failed Save("a.xml")
  // on a holder named "b.xml" leaves "b.xml".
  if (!fileName.empty()) fileName_.assign(fileName);
  bool saved = false;
  if (other && !fileName_.empty()) {
    std::optional<platform::DocumentFiles> own;
    // When a DocumentFiles save is already under way, no scope is made here; otherwise one over
    // files_ lives in `own` until the write on the next line ends.
    if (!platform::DocumentFiles::Saving()) own.emplace(&files_);
    saved = SaveXmlDocument(other, ResolveXmlPath(fileName_));
  }
  if (!saved) fileName_ = previous;
  return saved;
}

xmlNode* RGXMLClass::XPathFirst(const std::string& expression) const {
  return XPathFirstNode(document_.get(), expression);
}

xmlNode* RGXMLClass::XPathLast(const std::string& expression) const {
  return XPathLastNode(document_.get(), expression);
}

int RGXMLClass::CountChildren(const char* name, const xmlNs* ns, const xmlNode* parent) {
  int count = 0;
  for (const xmlNode* child = parent ? parent->children : nullptr; child; child = child->next)
    if (IsSchemaElement(child, name, ns)) ++count;
  return count;
}

bool RGXMLClass::CopyNodeContents(xmlNode* target, const xmlNode* source) {
  if (!target || !source || target == source || target->type != XML_ELEMENT_NODE ||
      source->type != XML_ELEMENT_NODE)
    return false;
  // The copies are made first: the source may lie inside the target.
  xmlNode* children = xmlDocCopyNodeList(target->doc, source->children);
  xmlAttr* properties = xmlCopyPropList(target, source->properties);
  // The name is set while the old children still exist, since source may be one of them and its
  // name would be freed with them.
  xmlNodeSetName(target, source->name);
  xmlFreePropList(target->properties);
  target->properties = properties;
  xmlFreeNodeList(target->children);
  target->children = nullptr;
  target->last = nullptr;
  if (children) xmlAddChildList(target, children);
  if (source->ns) {
    xmlNs* ns = xmlSearchNsByHref(target->doc, target, source->ns->href);
    target->ns = ns ? ns : xmlNewNs(target, source->ns->href, source->ns->prefix);
  } else {
    target->ns = nullptr;
  }
  // Copied descendants may still refer to namespace declarations of the source's tree; this makes
  // each refer to one declared within target's scope.
  xmlReconciliateNs(target->doc, target);
  return true;
}

bool RGXMLClass::FileExists(std::string_view path) {
  std::filesystem::path full = ResolveXmlPath(path);
  std::error_code ec;
  const std::string pattern = full.filename().string();
  if (pattern.find_first_of("*?[") == std::string::npos) return std::filesystem::exists(full, ec);
  // A missing or unreadable folder sets ec and gives an end iterator, so the result is false.
  for (const auto& entry : std::filesystem::directory_iterator(full.parent_path(), ec))
    if (fnmatch(pattern.c_str(), entry.path().filename().c_str(), 0) == 0) return true;
  return false;
}
