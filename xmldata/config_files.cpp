// The expanded single-file form of a configuration and the removal of a
// configuration's files. Both follow includes only inside the configuration
// folder; the build merges each file once, however often it is named.
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "platform/case_fold.h"
#include "platform/folders.h"
#include "rules/config_data.h"
#include "rules/messages.h"
#include "rules/text_utils.h"
#include "xmldata/config_folder.h"
#include "xmldata/config_sub_files.h"
#include "xmldata/main_config_paths.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"

namespace fs = std::filesystem;

namespace {


// Parses and checks a source document; 1 or the negative code, with the message shown.
int CheckedSource(XmlDocPtr& doc, const std::string& path, std::initializer_list<int> kinds) {
  bool damaged = false;
  if (!doc) {
    XmlParseResult parsed = ParseXmlFile(ResolveXmlPath(path));
    doc = std::move(parsed.doc);
    damaged = parsed.recovered;
  }
  if (!doc) {
    // A damaged file has been reported with its line already.
    if (!damaged) ErrorMessage("Unable to open file: %s", path.c_str());
    return -1;
  }
  if (!xmlDocGetRootElement(doc.get())) {
    ErrorMessage("empty document\n");
    return -2;
  }
  if (!FindSchemaNamespace(doc.get())) {
    ErrorMessage("Document of the wrong type, Namespace not found\n");
    return -3;
  }
  const int kind = RGXMLConfig::ClassifyDocument(doc.get());
  for (int allowed : kinds)
    if (kind == allowed) return 1;
  ErrorMessage("Document of the wrong type, root node incorrect");
  return -4;
}

// The file an include names, or empty with the reason shown.
fs::path IncludedFile(const std::string& href) {
  EnterConfigFolder();
  const IncludeTarget target = ResolveInclude(href);
  if (target.missing)
    ErrorMessage("Missing XML Include File:\r\n%s", href.c_str());
  else if (target.outside)
    ErrorMessage("XML Include File outside the configuration folder:\r\n%s", href.c_str());
  else
    return target.path;
  return {};
}

class ExpandedBuilder {
 public:
  explicit ExpandedBuilder(xmlNode* outRoot) : out_(outRoot) {}

  // The file the build starts from is on the include stack too.
  void Enter(const fs::path& canonical) {
    stack_.insert(canonical);
    merged_.insert(canonical);
  }
  const std::string& FirstRepeat() const { return firstRepeat_; }
  // Whether an included file was refused as not well formed.
  bool Damaged() const { return damaged_; }

  int Merge(XmlDocPtr source, const std::string& path, int depth) {
    const int checked =
        CheckedSource(source, path, {kXmlConfig, kXmlMainConfig, kXmlSpells, kXmlEncounters});
    if (checked != 1) return checked;
    const xmlNs* xi = FindXIncludeNamespace(source.get());
    for (xmlNode* child = xmlDocGetRootElement(source.get())->children; child; child = child->next) {
      if (child->type == XML_TEXT_NODE) continue;
      if (IsIncludeElement(child, xi)) {
        std::string href;
        XmlGetAttr(child, href, "href");
        FollowInclude(href, depth);
      } else if (child->type == XML_ELEMENT_NODE) {
        if (xmlNode* copy = xmlDocCopyNode(child, out_->doc, 1)) xmlAddChild(out_, copy);
      }
    }
    return 1;
  }

 private:
  void FollowInclude(const std::string& href, int depth) {
    const fs::path file = IncludedFile(href);
    if (file.empty()) return;
    std::error_code ec;
    const fs::path canonical = fs::weakly_canonical(file, ec);
    if (stack_.count(canonical) || depth >= kMaxIncludeDepth) {
      ErrorMessage("XML Include File includes itself:\r\n%s", href.c_str());
      return;
    }
    // Merged twice, a file would double the output at every level that names it again.
    if (!merged_.insert(canonical).second) {
      if (firstRepeat_.empty()) firstRepeat_ = href;
      return;
    }
    const int kind = gXmlConfig.LoadAndClassify(file.string());
    XmlDocPtr doc = gXmlConfig.TakeDocument();
    if (kind == kXmlDamaged) damaged_ = true;
    if (kind != kXmlMainConfig && kind != kXmlEncounters && kind != kXmlSpells && kind != kXmlConfig) return;
    stack_.insert(canonical);
    Merge(std::move(doc), file.string(), depth + 1);
    stack_.erase(canonical);
  }

  xmlNode* out_;
  std::set<fs::path> stack_;
  std::set<fs::path> merged_;
  std::string firstRepeat_;
  bool damaged_ = false;
};

}  // namespace

int RGXMLConfig::BuildExpanded(std::string_view sourcePath, std::string_view outputPath) {
  EnterConfigFolder();
  XmlDocPtr out(xmlNewDoc(XmlChars("1.0")));
  xmlNode* root = NewSchemaRoot(out.get(), "Main-Config", true);
  ExpandedBuilder builder(root);
  std::error_code ec;
  builder.Enter(fs::weakly_canonical(ResolveXmlPath(sourcePath), ec));
  const int merged = builder.Merge(nullptr, std::string(sourcePath), 0);
  if (!builder.FirstRepeat().empty())
    ErrorMessage("XML Include File named more than once, read only the first time:\r\n%s",
                 builder.FirstRepeat().c_str());
  if (merged != 1) return merged;
  // Built without a damaged file, the whole configuration would be short of it without a word.
  if (builder.Damaged()) return -1;
  xmlReconciliateNs(out.get(), root);
  return SaveDocument(out.get(), outputPath) ? 1 : -1;
}

int RGXMLConfig::RemovableFiles(std::string_view path, std::vector<fs::path>& subFiles) {
  subFiles.clear();
  EnterConfigFolder();
  if (path.empty()) return 0;
  const std::string name(path);
  std::error_code ec;
  const fs::path target = fs::weakly_canonical(ResolveXmlPath(name), ec);
  auto same = [&](const std::string& other) {
    std::error_code otherEc;
    return !other.empty() && fs::weakly_canonical(ResolveXmlPath(other), otherEc) == target && !otherEc;
  };
  const std::string openMain =
      gConfigData && !gConfigData->ConfigName.empty()
          ? platform::ToStoredPath(platform::FromStoredPath(gConfigData->ConfigFolder) /
                                   (gConfigData->ConfigName + ".xml"))
          : std::string();
  if (same(openMain) || same(fileName_) || platform::EqualsNoCase(name, fileName_)) {
    ErrorMessage("This configuration file is currently open.");
    return 0;
  }
  XmlDocPtr doc;
  const int checked = CheckedSource(doc, name, {kXmlConfig, kXmlMainConfig});
  if (checked != 1) return checked;
  // The includes are the removed file's own, relative to its folder: a file of
  // the same name elsewhere must not take the open configuration's sub-files along.
  const fs::path folder = target.parent_path();
  platform::SetCurrentFolder(folder);
  const xmlNs* xi = FindXIncludeNamespace(doc.get());
  std::vector<std::pair<std::string, IncludeTarget>> includes;
  std::set<std::string> namedByMain;
  for (xmlNode* child = xmlDocGetRootElement(doc.get())->children; child; child = child->next) {
    if (!IsIncludeElement(child, xi)) continue;
    std::string href;
    XmlGetAttr(child, href, "href");
    IncludeTarget file = ResolveInclude(href);
    if (!file.missing && !file.outside && !file.path.empty())
      namedByMain.insert(FoldedSubFilePath(file.path.lexically_relative(folder).generic_string()));
    includes.emplace_back(std::move(href), std::move(file));
  }
  // Several rule sets may share the folder: a file another of them names, or
  // that is another's by its name, and a copy of a record the configuration
  // holds in a file of its own, are not this configuration's to delete.
  const ConfigFolderSets sets(folder, target.stem().string());
  std::set<fs::path> listed;
  std::vector<std::string> kept;
  for (const auto& [href, file] : includes) {
    if (file.missing) {
      ErrorMessage("Missing XML Include File:\r\n%s", href.c_str());
      continue;
    }
    if (file.outside) {
      ErrorMessage("XML Include File outside the configuration folder:\r\n%s", href.c_str());
      continue;
    }
    if (file.path.empty() || !fs::is_regular_file(file.path, ec)) {
      ErrorMessage("Missing XML Include File:\r\n%s", href.c_str());
      continue;
    }
    const std::optional<ConfigSubFileRecord> record = ConfigSubFileRecordOf(file.path, folder);
    if (!record) {
      // A received configuration may name any file beside it: only its own sub-files go.
      ErrorMessage("XML Include File is no sub-file of the configuration and is kept:\r\n%s", href.c_str());
      continue;
    }
    const fs::path fromFolder = file.path.lexically_relative(folder);
    if (const std::string why = NotOwnSubFileReason(sets, fromFolder, *record, namedByMain); !why.empty()) {
      kept.push_back(fromFolder.generic_string() + ": " + why);
      continue;
    }
    if (listed.insert(file.path).second) subFiles.push_back(file.path);
  }
  if (!kept.empty())
    ErrorMessage("These files the configuration names are not its own, and are kept:%s",
                 LinesUpTo(kept, 25).c_str());
  EnterConfigFolder();
  return 1;
}

int RGXMLConfig::RemoveFiles(std::string_view path) {
  std::vector<fs::path> subFiles;
  const int planned = RemovableFiles(path, subFiles);
  if (planned != 1) return planned;
  std::error_code ec;
  for (const fs::path& file : subFiles) fs::remove(file, ec);
  const fs::path target = fs::weakly_canonical(ResolveXmlPath(path), ec);
  if (fs::is_regular_file(target, ec)) fs::remove(target, ec);
  return 1;
}
