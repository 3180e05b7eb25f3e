#include "xmldata/data_folder_rules.h"

#include <functional>
#include <string_view>
#include <system_error>
#include <unordered_set>

#include "platform/case_fold.h"
#include "platform/folders.h"
#include "platform/known_files.h"
#include "xmldata/main_config_paths.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_file.h"

namespace fs = std::filesystem;

namespace {

// Enough of a file's start to see its root element past a declaration and a comment.
constexpr std::size_t kHeadBytes = 4096;

bool LiesIn(const fs::path& file, const fs::path& folder) {
  auto part = file.begin();
  for (const fs::path& step : folder) {
    if (part == file.end() || *part != step) return false;
    ++part;
  }
  return part != file.end();
}

bool HasExtension(const fs::path& file, std::string_view extension) {
  return platform::EqualsNoCase(file.extension().string(), extension);
}

// The elements whose attribute names a file the configuration reader reads.
constexpr struct {
  const char* element;
  const char* attribute;
} kFileReferences[] = {{"include", "href"},       {"ClassFile", "FileName"}, {"TableFile", "FileName"},
                       {"ChartFile", "FileName"}, {"SpellFile", "FileName"}, {"Encounter-File", "FileName"}};

// Calls `named` with every file the elements under `node` name for reading, as stored.
void ForEachNamedFile(const xmlNode* node, const std::function<void(const std::string&)>& named) {
  for (; node; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    for (const auto& reference : kFileReferences) {
      std::string value;
      if (XmlNameIs(node, reference.element) && XmlGetNonEmptyAttr(node, value, reference.attribute)) named(value);
    }
    ForEachNamedFile(node->children, named);
  }
}

class IncludeSearch {
 public:
  IncludeSearch(const fs::path& target, const fs::path& folder) : target_(target), folder_(folder) {}

  // Whether the file, or a file of the folder it includes, names the target.
  bool Names(const fs::path& file, int depth) {
    if (depth >= kMaxIncludeDepth || !looked_.insert(file.native()).second) return false;
    const std::optional<std::string> bytes = ReadRegularFile(file);
    if (!bytes) return false;
    const XmlParseResult parsed = ParseXmlMemory(*bytes, file.string());
    const xmlNode* root = parsed.doc ? xmlDocGetRootElement(parsed.doc.get()) : nullptr;
    bool found = false;
    ForEachNamedFile(root, [&](const std::string& href) {
      if (found) return;
      const fs::path stored = platform::FromStoredPath(href);
      // Most of hundreds of names are told apart by their file name alone.
      if (platform::EqualsNoCase(stored.filename().string(), target_.filename().string())) {
        const std::string moved = MovedIncludeHref(href);
        for (const fs::path& named : {stored.is_absolute() ? stored : folder_ / stored,
                                      moved.empty() ? fs::path() : folder_ / platform::FromStoredPath(moved)})
          if (!named.empty() && platform::ComparablePath(platform::ToStoredPath(named)) == target_) found = true;
      }
      // Sub-files in the folders beside the main file include nothing; a file
      // beside it (an old flat sub-file, another main file) may.
      if (!found && stored.is_relative() && !stored.lexically_normal().has_parent_path() &&
          HasExtension(stored, ".xml"))
        found = Names(platform::ComparablePath(platform::ToStoredPath(folder_ / stored)), depth + 1);
    });
    return found;
  }

 private:
  const fs::path& target_;
  const fs::path& folder_;
  std::unordered_set<std::string> looked_;
};

}  // namespace

std::optional<RulesSetFile> DataFolderRulesReading(const fs::path& target, const fs::path& passedOver) {
  const fs::path folder = platform::ComparablePath(platform::ToStoredPath(platform::ProgramFolder()));
  if (target.empty() || folder.empty() || !LiesIn(target, folder)) return std::nullopt;
  // What is read here is no document's file.
  const platform::DocumentFiles look(nullptr);
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    const fs::path& file = entry.path();
    const bool xml = HasExtension(file, ".xml");
    if (!(xml || HasExtension(file, ".vmc") || HasExtension(file, ".cfg")) || !entry.is_regular_file(ec)) continue;
    const std::optional<std::string> head = ReadFilePrefix(file, kHeadBytes);
    if (!head) continue;
    const std::string firstLine = head->substr(0, head->find_first_of("\r\n"));
    const bool main = xml ? LeadingElementName(*head) == "Main-Config" : platform::EqualsNoCase(firstLine, "<config>");
    if (!main) continue;
    const fs::path mainFile = platform::ComparablePath(platform::ToStoredPath(file));
    if (mainFile == passedOver) continue;
    const RulesSetFile found{file.filename().string(), mainFile == target};
    if (found.main) return found;
    // A text configuration includes no file.
    if (xml && IncludeSearch(target, folder).Names(mainFile, 0)) return found;
  }
  return std::nullopt;
}
