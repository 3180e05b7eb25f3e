#pragma once
// The configuration document object: classification of any file of the XML
// family, the document slot that hands a classified document on, the path
// helpers of the XML layer and the XSL transform. The one instance is gXmlConfig.
#include <libxml/tree.h>

#include <string>
#include <string_view>

#include "xmldata/xml_holders.h"

// What a file is, by its first line or its root element.
enum XmlFileKind : int {
  kXmlOldTextConfig = -2,  // first line "<config>" or "<import config>"
  kXmlNotOfFamily = -1,    // no name, unreadable, no root, or no schema namespace
  kXmlOtherRoot = 0,
  kXmlMainConfig = 1,      // "Main-Config"
  kXmlEncounters = 2,      // "Encounters"
  kXmlCreatures = 3,       // "Creatures"
  kXmlSpells = 4,          // "Spells"
  kXmlConfig = 5,          // "Config"
  kXmlCharacter = 6,       // "Character-File"
  kXmlCommunity = 7,       // "Community-File"
  kXmlCampaign = 8,        // "Campaign-File"
  kXmlExport = 9,          // "Export-File"
};

class RGXMLConfig {
 public:
  // Makes the configuration folder current and classifies the file. The slot is
  // emptied first; it then holds the parsed document for every code but -2 and
  // an unreadable file (also for -1 from a missing root or namespace).
  int LoadAndClassify(std::string_view path);
  // The code of a parsed document: -1, 0 or 1 to 6 and 9 ("Community-File" and
  // "Campaign-File" give 0 here).
  static int ClassifyDocument(xmlDoc* doc);
  // LoadAndClassify without keeping the document, with ClassifyDocument's codes.
  static int ClassifyXmlFile(std::string_view path);

  // 0 for an empty path; otherwise sets the configuration name and folder of
  // gConfigData from the path and gives 1.
  static int SetConfigPath(std::string_view path);
  // Whether anything matches the path; its file name may hold wildcards.
  static bool FileExists(std::string_view path);

  // Makes the configuration folder current, takes a non-empty path as the file
  // name and saves the document (which stays the caller's) indented under it;
  // false when nothing was written.
  bool SaveDocument(xmlDoc* doc, std::string_view path);

  // Applies the stylesheet to the document in the slot (which stays there) and
  // saves the result under `outputPath` through SaveDocument. The stylesheet may
  // read files only below the program, configuration and stylesheet folders and
  // may neither write files, create folders nor use the network. False, with no
  // file written, when the slot is empty, the stylesheet cannot be read, the
  // transform fails or is refused, or the save fails.
  bool TransformToFile(std::string_view stylesheetPath, std::string_view outputPath);

  // The document slot: the last classified document, for the caller to hand on.
  xmlDoc* Document() const { return document_.get(); }
  // Hands the slot's document over to its one consumer; the slot is then empty.
  XmlDocPtr TakeDocument() { return std::move(document_); }
  void SetDocument(XmlDocPtr doc) { document_ = std::move(doc); }

  const std::string& FileName() const { return fileName_; }
  void SetFileName(std::string_view name) { fileName_.assign(name); }

 private:
  XmlDocPtr document_;
  std::string fileName_ = "Test.xml";
};

extern RGXMLConfig gXmlConfig;

// True for a null path; otherwise whether the file's first line (at most 99
// characters, without its line end) is "<config>" or "<import config>" ignoring
// case. A file that cannot be read, or whose first line is empty, gives false.
bool IsOldTextConfig(const char* path);
// Every '.', '/', ':', blank, '\', apostrophe and typographic apostrophe (U+2019)
// becomes "_", so that an item name can be part of a file name.
void MakeSafeFileName(std::string& text);
