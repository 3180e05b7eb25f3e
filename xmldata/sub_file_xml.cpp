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
#include "xmldata/xml_file.h"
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

// Each sub-folder of the current folder, resolved and created once per save
// (and again whenever the current folder changes), by its stored name.
struct ResolvedFolders {
  std::filesystem::path current;
  std::map<std::string, std::filesystem::path, std::less<>> folders;
};

ResolvedFolders& Resolved() {
  static ResolvedFolders resolved;
  return resolved;
}

const std::filesystem::path& SubFolder(std::string_view folder) {
  ResolvedFolders& resolved = Resolved();
  const std::filesystem::path& current = platform::CurrentFolder();
  if (resolved.current != current) {
    resolved.folders.clear();
    resolved.current = current;
  }
  auto found = resolved.folders.find(folder);
  if (found != resolved.folders.end()) return found->second;
  std::filesystem::path made = ResolveXmlPath(".\\" + std::string(folder) + "\\");
  // Named without a separator at its end, as the folder listings name it.
  if (!made.has_filename()) made = made.parent_path();
  std::error_code ignored;
  if (std::filesystem::create_directories(made, ignored)) platform::NoteNewFolderEntry(made);
  return resolved.folders.emplace(std::string(folder), std::move(made)).first->second;
}

}  // namespace

std::string SubFileSafeName(std::string_view itemName, std::string_view suffix) {
  // The href is written as valid XML text: the file name must be the same text.
  std::string safe = platform::MakeXmlText(std::string(itemName) + std::string(suffix));
  MakeSafeFileName(safe);
  return safe;
}

std::string SubFilePath(std::string_view folder, std::string_view prefix, std::string_view itemName,
                        const void* record, std::string_view suffix) {
  const std::string safe = SubFileSafeName(itemName, suffix);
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
  Resolved() = {};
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
  const std::string_view fileName = std::string_view(path).substr(path.rfind('\\') + 1);
  const bool saved = SaveXmlDocument(doc.get(), platform::ResolveInFolder(SubFolder(folder), fileName));
  if (!saved) ++FailedSaves();
  return saved;
}
