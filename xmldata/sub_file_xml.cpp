#include "xmldata/sub_file_xml.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <system_error>

#include "platform/case_fold.h"
#include "platform/folders.h"
#include "platform/text_codec.h"
#include "rules/config_data.h"
#include "xmldata/config_folder.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_holders.h"
#include "xmldata/xml_namespace.h"

namespace {

// Stored path, folded to one case as stored paths are looked up (accented
// letters too), to the item name it was handed out for.
std::map<std::string, std::string>& HandedOut() {
  static std::map<std::string, std::string> paths;
  return paths;
}

// Sub-files that could not be saved since the paths were last reset.
int& FailedSaves() {
  static int failed = 0;
  return failed;
}

}  // namespace

std::string SubFilePath(std::string_view folder, std::string_view prefix, std::string_view itemName,
                        const void* record, std::string_view suffix) {
  // The href is written as valid XML text: the file name must be the same text.
  std::string safe = platform::MakeXmlText(std::string(itemName) + std::string(suffix));
  MakeSafeFileName(safe);
  const std::string configName = gConfigData ? gConfigData->ConfigName : std::string();
  const std::string stem = ".\\" + std::string(folder) + "\\" + std::string(prefix) + configName + safe;
  auto& paths = HandedOut();
  for (int attempt = 1;; ++attempt) {
    std::string path = attempt == 1 ? stem + ".xml" : stem + "_" + std::to_string(attempt) + ".xml";
    // A line end cannot be part of a name, so it keeps record, name and suffix apart.
    const std::string identity = std::to_string(reinterpret_cast<std::uintptr_t>(record)) + '\n' +
                                 std::string(itemName) + '\n' + std::string(suffix);
    auto [it, added] = paths.emplace(platform::FoldCase(path), identity);
    if (added || it->second == identity) return path;
  }
}

void ResetSubFilePaths() {
  HandedOut().clear();
  FailedSaves() = 0;
}

int FailedSubFileSaves() { return FailedSaves(); }

bool WriteItemSubFile(xmlNode* parent, std::string_view folder, std::string_view prefix, std::string_view itemName,
                      const void* record, bool withXInclude, const std::function<void(xmlNs* ns, xmlNode* root)>& fill,
                      const char* rootName, std::string_view suffix) {
  const std::string path = SubFilePath(folder, prefix, itemName, record, suffix);
  if (parent) {
    xmlNs* xi = xmlSearchNsByHref(parent->doc, parent, XmlChars(kXIncludeNamespaceUri));
    xmlNode* include = xmlNewChild(parent, xi, XmlChars("include"), nullptr);
    // A parent that does not see the include namespace gets it declared on the element.
    if (!xi) xmlSetNs(include, xmlNewNs(include, XmlChars(kXIncludeNamespaceUri), XmlChars(kXIncludePrefix)));
    XmlSetText(include, "href", path);
  }
  XmlDocPtr doc(xmlNewDoc(XmlChars("1.0")));
  xmlNs* ns = nullptr;
  xmlNode* root = NewSchemaRoot(doc.get(), rootName, withXInclude, &ns);
  fill(ns, root);

  EnterConfigFolder();
  std::error_code ignored;
  const std::filesystem::path subFolder = ResolveXmlPath(".\\" + std::string(folder) + "\\");
  if (std::filesystem::create_directories(subFolder, ignored)) platform::NoteNewFolderEntry(subFolder);
  const std::string previous = gXmlConfig.FileName();
  const bool saved = gXmlConfig.SaveDocument(doc.get(), path);
  gXmlConfig.SetFileName(previous);
  if (!saved) ++FailedSaves();
  return saved;
}
