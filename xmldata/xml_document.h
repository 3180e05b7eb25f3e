#pragma once
// One parsed XML document of the program's family together with its file name:
// the base of the character, encounter-table and creature documents.
#include <libxml/tree.h>

#include <string>
#include <string_view>

#include "platform/known_files.h"
#include "xmldata/xml_holders.h"

// Results of RGXMLClass::Open.
enum XmlOpenResult : int {
  kXmlOpened = 1,
  kXmlUnreadable = -1,
  kXmlNoRoot = -2,
  kXmlNoNamespace = -3,
};

class RGXMLClass {
 public:
  RGXMLClass() = default;
  // Keeps a non-empty file name. With openNow the file is parsed at once (relative
  // to the current folder) and must have a root, see the schema namespace and be
  // one of "Config", "Encounters", "Creatures" or "Main-Config"; otherwise an
  // error is shown and no document is held.
  explicit RGXMLClass(std::string_view fileName, bool openNow = false);
  RGXMLClass(const RGXMLClass&) = delete;
  RGXMLClass& operator=(const RGXMLClass&) = delete;
  virtual ~RGXMLClass() = default;

  // Makes the configuration folder current, takes a non-empty name as the file
  // name and parses it; one of XmlOpenResult (the root's name plays no part).
  int Open(std::string_view fileName = {});
  // Saves the held document indented under the file name (a non-empty name given
  // becomes it once written); false when nothing was written. Saved on behalf of another
  // document (a character window, a set of files), the file is that one's.
  bool Save(std::string_view fileName = {});
  // The same for a document the caller keeps.
  bool SaveDocument(xmlDoc* other, std::string_view fileName = {});
  // The document's file as it last read or saved it.
  platform::KnownFiles& Files() { return files_; }

  // The first or last node the expression selects, in document order; null when
  // none. Names from data go in only through XPathLiteral.
  xmlNode* XPathFirst(const std::string& expression) const;
  xmlNode* XPathLast(const std::string& expression) const;

  // Children of the parent named exactly `name` that pass the namespace test.
  static int CountChildren(const char* name, const xmlNs* ns, const xmlNode* parent);
  // Replaces the name, namespace, attributes and children of `target` by deep
  // copies of those of `source`; the target keeps its place in its tree.
  static bool CopyNodeContents(xmlNode* target, const xmlNode* source);
  static bool FileExists(std::string_view path);

  xmlDoc* Document() const { return document_.get(); }
  // Takes over a document parsed elsewhere (a classified file) in place of the held one.
  void Adopt(XmlDocPtr document) {
    document_ = std::move(document);
    DocumentReplaced();
  }
  XmlDocPtr Release() {
    XmlDocPtr released = std::move(document_);
    DocumentReplaced();
    return released;
  }
  const std::string& FileName() const { return fileName_; }
  void SetFileName(std::string_view name) { fileName_.assign(name); }

 protected:
  // Called whenever the held document is replaced or let go, so that what a
  // derived document keeps about it is dropped.
  virtual void DocumentReplaced() {}

  XmlDocPtr document_;
  std::string fileName_;
  platform::KnownFiles files_;
};
