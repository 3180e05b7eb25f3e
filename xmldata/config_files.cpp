// The expanded single-file form of a configuration and the removal of a
// configuration's files. Both follow includes only inside the configuration
// folder; the build follows each file at most once on its include stack.
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

#include "platform/case_fold.h"
#include "platform/folders.h"
#include "rules/config_data.h"
#include "rules/messages.h"
#include "xmldata/config_folder.h"
#include "xmldata/main_config_paths.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"

namespace fs = std::filesystem;

namespace {


// Parses and checks a source document; 1 or the negative code, with the message shown.
int CheckedSource(XmlDocPtr& doc, const std::string& path, std::initializer_list<int> kinds) {
  if (!doc) doc = ParseXmlFile(ResolveXmlPath(path)).doc;
  if (!doc) {
    ErrorMessage("Unable to open file: %s", path.c_str());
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
  void Enter(const fs::path& canonical) { stack_.insert(canonical); }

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
    const int kind = gXmlConfig.LoadAndClassify(file.string());
    XmlDocPtr doc = gXmlConfig.TakeDocument();
    if (kind != kXmlMainConfig && kind != kXmlEncounters && kind != kXmlSpells && kind != kXmlConfig) return;
    stack_.insert(canonical);
    Merge(std::move(doc), file.string(), depth + 1);
    stack_.erase(canonical);
  }

  xmlNode* out_;
  std::set<fs::path> stack_;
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
  if (merged != 1) return merged;
  xmlReconciliateNs(out.get(), root);
  return SaveDocument(out.get(), outputPath) ? 1 : -1;
}

int RGXMLConfig::RemoveFiles(std::string_view path) {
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
  platform::SetCurrentFolder(target.parent_path());
  const xmlNs* xi = FindXIncludeNamespace(doc.get());
  for (xmlNode* child = xmlDocGetRootElement(doc.get())->children; child; child = child->next) {
    if (!IsIncludeElement(child, xi)) continue;
    std::string href;
    XmlGetAttr(child, href, "href");
    const IncludeTarget file = ResolveInclude(href);
    if (file.outside)
      ErrorMessage("XML Include File outside the configuration folder:\r\n%s", href.c_str());
    else if (!file.path.empty() && fs::is_regular_file(file.path, ec))
      fs::remove(file.path, ec);
  }
  doc.reset();
  if (fs::is_regular_file(target, ec)) fs::remove(target, ec);
  EnterConfigFolder();
  return 1;
}
