/*
 * Builds the text of a main configuration from a form file so that it includes the rules'
 * sub-files found in the configuration folder. It parses the form, collects the folded paths its
 * XInclude elements already name, and deletes the "Update" entries under "Shipped-Rules". It then
 * asks ConfigSubFilesIn which files are the configuration's own and adds an include for each,
 * after the last include of the same folder. LeftOutSubFilesText turns the files left out into a
 * closing sentence.
 */
#include "xmldata/main_config_mend.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "platform/case_fold.h"
#include "rules/text_utils.h"
#include "xmldata/config_sub_files.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"

namespace fs = std::filesystem;

namespace {

// The first segment only: "races/elf.xml" gives "races", "a/b/c.xml" gives "a", and a file at the
// top gives "".
std::string FolderOf(const std::string& folded) {
  const std::size_t slash = folded.find('/');
  return slash == std::string::npos ? std::string() : folded.substr(0, slash);
}

}  // namespace

std::optional<MainConfigMade> MainConfigNamingFolder(const fs::path& form, const fs::path& configFolder,
                                                     const std::string& configName) {
  XmlDocPtr doc = ParseXmlFile(form).doc;
  // Returns nothing when the form cannot be parsed or is not a main configuration.
  if (!doc || RGXMLConfig::ClassifyDocument(doc.get()) != kXmlMainConfig) return std::nullopt;
  xmlNode* root = xmlDocGetRootElement(doc.get());
  xmlNs* ns = FindSchemaNamespace(doc.get());
  xmlNs* xi = FindXIncludeNamespace(doc.get());
  std::set<std::string> named;
  // Maps each folder to its latest include, so new includes join their folder's group.
  std::map<std::string, xmlNode*> lastOfFolder;
  std::vector<xmlNode*> claims;
  for (xmlNode* child = root->children; child; child = child->next) {
    if (IsIncludeElement(child, xi)) {
      std::string href;
      // An include without an href is ignored and names nothing.
      if (!XmlGetNonEmptyAttr(child, href, "href")) continue;
      const std::string folded = FoldedSubFilePath(href);
      named.insert(folded);
      lastOfFolder[FolderOf(folded)] = child;
    } else if (IsSchemaElement(child, "Shipped-Rules", ns)) {
      for (xmlNode* update = child->children; update; update = update->next)
        if (IsSchemaElement(update, "Update", ns)) claims.push_back(update);
    }
  }
  // The Update elements are freed only after the walk, since freeing one during the inner loop
  // would leave its next pointer dangling.
  for (xmlNode* claim : claims) {
    xmlUnlinkNode(claim);
    xmlFreeNode(claim);
  }
  ConfigSubFilesFound found = ConfigSubFilesIn(configFolder, configName, [&named](const fs::path& file) {
    // Tells ConfigSubFilesIn which files the form already names.
    return named.count(FoldedSubFilePath(file.generic_string())) > 0;
  });
  for (const fs::path& file : found.own) {
    std::string href = ".";
    // For example, races/elf.xml becomes the href ".\races\elf.xml".
    for (const fs::path& part : file) href += "\\" + part.string();
    xmlNode* include = xmlNewNode(xi, XmlChars("include"));
    XmlSetText(include, "href", href);
    const std::string folder = FolderOf(FoldedSubFilePath(file.generic_string()));
    auto last = lastOfFolder.find(folder);
    if (last != lastOfFolder.end())
      xmlAddNextSibling(last->second, include);
    else
      xmlAddChild(root, include);
    // The next file of the same folder then goes after this one, which keeps the files in their
    // found order.
    lastOfFolder[folder] = include;
  }
  std::string text = XmlDocumentText(doc.get());
  // Empty serialized text is treated as failure.
  if (text.empty()) return std::nullopt;
  return MainConfigMade{std::move(text), std::move(found.leftOut)};
}

// Groups the left-out files by reason, one clause each, joined with "; ". The maps order the
// clauses by owner name, and most limits how many names each list shows. An empty input gives an
// empty string.
std::string LeftOutSubFilesText(const std::vector<LeftOutSubFile>& leftOut, std::size_t most) {
  if (leftOut.empty()) return {};
  using Why = LeftOutSubFile::Why;
  std::vector<std::string> copies, notWhole;
  std::map<std::string, std::vector<std::string>> byMain, byName;
  for (const LeftOutSubFile& file : leftOut) {
    const std::string name = file.file.generic_string();
    switch (file.why) {
      case Why::NamedByOtherMain: byMain[file.owner].push_back(name); break;
      case Why::OtherConfiguration: byName[file.owner].push_back(name); break;
      case Why::Copy: copies.push_back("\"" + name + "\" (a copy of \"" + file.owner + "\")"); break;
      case Why::NotWhole: notWhole.push_back(name); break;
    }
  }
  std::string parts;
  const auto add = [&parts](const std::string& part) { parts += (parts.empty() ? " " : "; ") + part; };
  for (const auto& [main, files] : byMain)
    add(QuotedList(files, most) + ", which \"" + main + "\" names, as that configuration's own");
  for (const auto& [owner, files] : byName)
    add(QuotedList(files, most) + ", named as the configuration \"" + owner + "\" names its files");
  if (!copies.empty()) add(ListedUpTo(copies, most, " more copies"));
  if (!notWhole.empty()) add(QuotedList(notWhole, most) + ", which do not read whole as a record of their kind");
  return " The main file made again names the files of these rules that lie in its folders and leaves out the "
         "others:" + parts + ".";
}
