#include "xmldata/main_config_mend.h"

#include <map>
#include <set>
#include <vector>

#include "platform/case_fold.h"
#include "xmldata/config_sub_files.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"

namespace fs = std::filesystem;

namespace {

// An include's href as a path from the configuration folder, folded for comparing:
// ".\Classes\ClassX.xml" and "Classes/classx.xml" are one file.
std::string FoldedHref(std::string href) {
  for (char& c : href)
    if (c == '\\') c = '/';
  while (href.starts_with("./")) href.erase(0, 2);
  return platform::FoldCase(href);
}

std::string FolderOf(const std::string& folded) {
  const std::size_t slash = folded.find('/');
  return slash == std::string::npos ? std::string() : folded.substr(0, slash);
}

}  // namespace

std::optional<std::string> MainConfigNamingFolder(const fs::path& form, const fs::path& configFolder,
                                                  const std::string& configName) {
  XmlDocPtr doc = ParseXmlFile(form).doc;
  if (!doc || RGXMLConfig::ClassifyDocument(doc.get()) != kXmlMainConfig) return std::nullopt;
  xmlNode* root = xmlDocGetRootElement(doc.get());
  xmlNs* ns = FindSchemaNamespace(doc.get());
  xmlNs* xi = FindXIncludeNamespace(doc.get());
  std::set<std::string> named;
  std::map<std::string, xmlNode*> lastOfFolder;
  std::vector<xmlNode*> claims;
  for (xmlNode* child = root->children; child; child = child->next) {
    if (IsIncludeElement(child, xi)) {
      std::string href;
      if (!XmlGetNonEmptyAttr(child, href, "href")) continue;
      const std::string folded = FoldedHref(href);
      named.insert(folded);
      lastOfFolder[FolderOf(folded)] = child;
    } else if (IsSchemaElement(child, "Shipped-Rules", ns)) {
      for (xmlNode* update = child->children; update; update = update->next)
        if (IsSchemaElement(update, "Update", ns)) claims.push_back(update);
    }
  }
  for (xmlNode* claim : claims) {
    xmlUnlinkNode(claim);
    xmlFreeNode(claim);
  }
  const std::vector<fs::path> own = ConfigSubFilesIn(configFolder, configName, [&named](const fs::path& file) {
    return named.count(FoldedHref(file.generic_string())) > 0;
  });
  for (const fs::path& file : own) {
    std::string href = ".";
    for (const fs::path& part : file) href += "\\" + part.string();
    xmlNode* include = xmlNewNode(xi, XmlChars("include"));
    XmlSetText(include, "href", href);
    const std::string folder = FolderOf(FoldedHref(file.generic_string()));
    auto last = lastOfFolder.find(folder);
    if (last != lastOfFolder.end())
      xmlAddNextSibling(last->second, include);
    else
      xmlAddChild(root, include);
    lastOfFolder[folder] = include;
  }
  std::string text = XmlDocumentText(doc.get());
  if (text.empty()) return std::nullopt;
  return text;
}
