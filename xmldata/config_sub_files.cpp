#include "xmldata/config_sub_files.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

#include "platform/case_fold.h"
#include "xmldata/sub_file_xml.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"

namespace fs = std::filesystem;

namespace {

struct SubFileKind {
  const char* folder;
  const char* prefix;
  int rootKind;
  const char* element;
  bool mayBeEmpty;   // an encounter-tables file of a configuration without tables
  bool perItem;      // one file per record, named after it (not one file for the whole list)
  const char* what;  // what its record is, to the user
};

// The sub-files the configuration writer makes, by folder and name prefix.
constexpr SubFileKind kSubFileKinds[] = {
    {"Creatures", "Type", kXmlConfig, "Creature-Type", false, true, "a creature type"},
    {"Skills", "Skill", kXmlConfig, "Skill", false, true, "a skill"},
    {"Feats", "Feat", kXmlConfig, "Feat", false, true, "a feat"},
    {"Objects", "Obj", kXmlConfig, "Object", false, true, "an object"},
    {"Classes", "Class", kXmlConfig, "Class", false, true, "a class"},
    {"Races", "Race", kXmlConfig, "Race", false, true, "a race"},
    {"Deities", "Domain", kXmlConfig, "Domain", false, true, "a domain"},
    {"Deities", "Deity", kXmlConfig, "Deity", false, true, "a deity"},
    {"ListGens", "ListGen", kXmlConfig, "List-Gen", false, true, "a list generator"},
    {"Professions", "Profession", kXmlConfig, "Profession", false, true, "a profession"},
    {"Tables", "Table", kXmlConfig, "Table-Group", false, true, "a table group"},
    {"Tables", "Chart", kXmlConfig, "Chart", false, true, "a chart"},
    {"Tables", "MagicTable", kXmlConfig, "Magic-Table", false, true, "a magic item table"},
    {"Tables", "Demographics", kXmlConfig, "Demographic-Tables", false, false, "the demographics"},
    {"Tables", "Encounters", kXmlEncounters, "Encounter-Table", true, false, "the encounter tables"},
    {"Spells", "SpellChart", kXmlSpells, "SpellChart", false, true, "a spell chart"},
};

// The file name of a path without its ".xml", or empty when it has no such end.
std::string StemOfXml(const fs::path& file) {
  const std::string name = file.filename().string();
  if (name.size() < 4 || !platform::EqualsNoCase(std::string_view(name).substr(name.size() - 4), ".xml")) return {};
  return name.substr(0, name.size() - 4);
}

// Calls `kind` with each sub-file kind whose place and name the file has, given
// its path from the configuration folder, until it answers true; whether one did.
template <class Visit>
bool ForEachKindNamed(const fs::path& fromConfigFolder, Visit kind) {
  auto part = fromConfigFolder.begin();
  if (fromConfigFolder.empty() || *part == ".." || std::distance(fromConfigFolder.begin(), fromConfigFolder.end()) != 2)
    return false;
  const std::string folder = part->string();
  const std::string name = fromConfigFolder.filename().string();
  if (StemOfXml(fromConfigFolder).empty()) return false;
  for (const SubFileKind& entry : kSubFileKinds)
    if (platform::EqualsNoCase(folder, entry.folder) && platform::StartsWithNoCase(name, entry.prefix) && kind(entry))
      return true;
  return false;
}

// The kind a file's place and name call for, the first listed; null for none.
const SubFileKind* KindNamed(const fs::path& fromConfigFolder) {
  const SubFileKind* found = nullptr;
  ForEachKindNamed(fromConfigFolder, [&found](const SubFileKind& kind) {
    found = &kind;
    return true;
  });
  return found;
}

// The kind whose record element is `element`, among those the file's place and name call for.
const SubFileKind* KindHolding(const fs::path& fromConfigFolder, const std::string& element) {
  const SubFileKind* found = nullptr;
  ForEachKindNamed(fromConfigFolder, [&](const SubFileKind& kind) {
    if (element != kind.element) return false;
    found = &kind;
    return true;
  });
  return found;
}

// Whether the root holds elements of that name only (text and comments aside).
bool HoldsOnly(xmlNode* root, const char* element, bool mayBeEmpty) {
  int count = 0;
  for (xmlNode* child = root->children; child; child = child->next) {
    if (child->type != XML_ELEMENT_NODE) continue;
    if (!XmlNameIs(child, element)) return false;
    ++count;
  }
  return count > 0 || mayBeEmpty;
}

// The record's name as a save writes it into the file's name: the name made
// file-safe, and for an object also with the mark of a weapon's second head.
std::vector<std::string> SavedForms(const SubFileKind& kind, const ConfigSubFileRecord& record) {
  if (!kind.perItem) return {std::string()};
  std::vector<std::string> forms{SubFileSafeName(record.name)};
  if (std::string_view(kind.prefix) == "Obj") forms.push_back(SubFileSafeName(record.name, kSecondHeadSuffix));
  return forms;
}

// The configuration names under which a save would have named a file whose
// name, past the kind's prefix, is `rest`: each C with `rest` C followed by a
// saved form of the record (and perhaps "_2", "_3", ... that tells apart
// records whose names make the same file name).
std::vector<std::string> SavingConfigurations(const std::string& rest, const std::vector<std::string>& forms) {
  std::vector<std::string> rests{rest};
  const std::size_t underscore = rest.rfind('_');
  if (underscore != std::string::npos && underscore + 1 < rest.size() &&
      std::all_of(rest.begin() + static_cast<std::ptrdiff_t>(underscore) + 1, rest.end(),
                  [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
    rests.push_back(rest.substr(0, underscore));
  std::vector<std::string> names;
  for (const std::string& r : rests)
    for (const std::string& form : forms)
      if (r.size() >= form.size() && platform::EqualsNoCase(std::string_view(r).substr(r.size() - form.size()), form))
        names.push_back(r.substr(0, r.size() - form.size()));
  return names;
}

// A file's name from its folder, past the kind's prefix and without ".xml".
std::string NamePastPrefix(const SubFileKind& kind, const fs::path& fromConfigFolder) {
  return StemOfXml(fromConfigFolder).substr(std::string_view(kind.prefix).size());
}

}  // namespace

std::vector<std::string> ConfigSubFileFolders() {
  std::vector<std::string> folders;
  for (const SubFileKind& kind : kSubFileKinds)
    if (folders.empty() || folders.back() != kind.folder) folders.emplace_back(kind.folder);
  return folders;
}

std::optional<ConfigSubFileRecord> ConfigSubFileRecordOf(const fs::path& file, const fs::path& configFolder) {
  std::error_code ec;
  XmlDocPtr doc;
  bool parsed = false;
  std::optional<ConfigSubFileRecord> record;
  ForEachKindNamed(file.lexically_relative(configFolder), [&](const SubFileKind& kind) {
    if (!parsed) {
      if (!fs::is_regular_file(file, ec)) return false;
      doc = ParseXmlFile(file).doc;
      parsed = true;
    }
    if (!doc || RGXMLConfig::ClassifyDocument(doc.get()) != kind.rootKind) return false;
    xmlNode* root = xmlDocGetRootElement(doc.get());
    if (!HoldsOnly(root, kind.element, kind.mayBeEmpty)) return false;
    record.emplace();
    record->element = kind.element;
    if (kind.perItem)
      for (xmlNode* child = root->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE) {
          XmlGetAttr(child, record->name, "Name");
          break;
        }
    return true;
  });
  return record;
}

std::string FoldedSubFilePath(std::string path) {
  for (char& c : path)
    if (c == '\\') c = '/';
  while (path.starts_with("./")) path.erase(0, 2);
  return platform::FoldCase(path);
}

ConfigFolderSets::ConfigFolderSets(const fs::path& configFolder, std::string configName)
    : folder_(configFolder), name_(std::move(configName)) {
  // What is read here is no document's file.
  const platform::DocumentFiles look(nullptr);
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& file = it->path();
    const std::string stem = StemOfXml(file);
    std::error_code kind;
    if (stem.empty() || platform::EqualsNoCase(stem, name_) || !it->is_regular_file(kind)) continue;
    // A main file cut short still names the files it named before the cut.
    const std::optional<std::string> head = ReadFilePrefix(file, 4096);
    if (!head || LeadingElementName(*head) != "Main-Config") continue;
    others_.emplace(platform::FoldCase(stem), stem);
    const std::optional<std::string> bytes = ReadRegularFile(file);
    if (!bytes) continue;
    const XmlParseResult parsed = ParseXmlMemory(*bytes, file.string());
    xmlNode* root = parsed.doc ? xmlDocGetRootElement(parsed.doc.get()) : nullptr;
    if (!root) continue;
    const xmlNs* xi = FindXIncludeNamespace(parsed.doc.get());
    for (xmlNode* child = root->children; child; child = child->next) {
      std::string href;
      if (IsIncludeElement(child, xi) && XmlGetNonEmptyAttr(child, href, "href"))
        namedByOthers_.emplace(FoldedSubFilePath(href), file.filename().string());
    }
  }
  // Every save writes the configuration's encounter tables beside its other files.
  for (fs::directory_iterator it(folder_ / "Tables", ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path fromFolder = fs::path("Tables") / it->path().filename();
    const SubFileKind* kind = KindNamed(fromFolder);
    if (!kind || std::string_view(kind->prefix) != "Encounters") continue;
    const std::string saved = NamePastPrefix(*kind, fromFolder);
    if (!saved.empty() && !platform::EqualsNoCase(saved, name_)) others_.emplace(platform::FoldCase(saved), saved);
  }
}

std::string ConfigFolderSets::OtherMainNaming(const fs::path& fromConfigFolder) const {
  const auto found = namedByOthers_.find(FoldedSubFilePath(fromConfigFolder.generic_string()));
  return found == namedByOthers_.end() ? std::string() : found->second;
}

std::string ConfigFolderSets::OtherConfigurationNaming(const fs::path& fromConfigFolder,
                                                       const std::optional<ConfigSubFileRecord>& record) const {
  const SubFileKind* kind = record ? KindHolding(fromConfigFolder, record->element) : KindNamed(fromConfigFolder);
  if (!kind) return {};
  const std::string rest = NamePastPrefix(*kind, fromConfigFolder);
  if (record) {
    const std::vector<std::string> saving = SavingConfigurations(rest, SavedForms(*kind, *record));
    for (const std::string& name : saving)
      if (platform::EqualsNoCase(name, name_)) return {};
    for (const std::string& name : saving) {
      if (name.empty()) continue;
      if (const auto other = others_.find(platform::FoldCase(name)); other != others_.end()) return other->second;
      if (platform::StartsWithNoCase(name, name_)) return name;
    }
  }
  // A name that begins with another configuration's name, one longer than this
  // configuration's where both fit, is that configuration's (a copy of its file).
  std::string longest = platform::StartsWithNoCase(rest, name_) ? name_ : std::string();
  bool other = false;
  for (const auto& [folded, name] : others_)
    if (name.size() > longest.size() && platform::StartsWithNoCase(rest, name)) {
      longest = name;
      other = true;
    }
  return other ? longest : std::string();
}

bool ConfigFolderSets::SavedNameOf(const fs::path& fromConfigFolder, const ConfigSubFileRecord& record) const {
  const SubFileKind* kind = KindHolding(fromConfigFolder, record.element);
  if (!kind) return false;
  const std::string rest = NamePastPrefix(*kind, fromConfigFolder);
  for (const std::string& name : SavingConfigurations(rest, SavedForms(*kind, record)))
    if (platform::EqualsNoCase(name, name_)) return true;
  return false;
}

std::vector<std::string> ConfigFolderSets::SavedPathsOf(const fs::path& fromConfigFolder,
                                                        const ConfigSubFileRecord& record) const {
  std::vector<std::string> paths;
  const SubFileKind* kind = KindHolding(fromConfigFolder, record.element);
  if (!kind) return paths;
  for (const std::string& form : SavedForms(*kind, record))
    paths.push_back(std::string(kind->folder) + "/" + kind->prefix + name_ + form + ".xml");
  return paths;
}

ConfigSubFilesFound ConfigSubFilesIn(const fs::path& configFolder, const std::string& configName,
                                     const std::function<bool(const fs::path&)>& named) {
  const ConfigFolderSets sets(configFolder, configName);
  ConfigSubFilesFound found;
  struct Candidate {
    fs::path file;
    ConfigSubFileRecord record;
  };
  std::vector<Candidate> ownNames;
  std::error_code ec;
  for (const std::string& folder : ConfigSubFileFolders()) {
    std::vector<fs::path> names;
    for (fs::directory_iterator it(configFolder / folder, ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code kind;
      if (it->is_regular_file(kind)) names.push_back(fs::path(folder) / it->path().filename());
    }
    std::sort(names.begin(), names.end());
    for (const fs::path& name : names) {
      if (!KindNamed(name) || named(name)) continue;
      if (std::string main = sets.OtherMainNaming(name); !main.empty()) {
        found.leftOut.push_back({name, LeftOutSubFile::Why::NamedByOtherMain, std::move(main)});
        continue;
      }
      const std::optional<ConfigSubFileRecord> record = ConfigSubFileRecordOf(configFolder / name, configFolder);
      if (std::string other = sets.OtherConfigurationNaming(name, record); !other.empty()) {
        found.leftOut.push_back({name, LeftOutSubFile::Why::OtherConfiguration, std::move(other)});
        continue;
      }
      if (!record) {
        found.leftOut.push_back({name, LeftOutSubFile::Why::NotWhole, {}});
        continue;
      }
      if (sets.SavedNameOf(name, *record))
        found.own.push_back(name);
      else
        ownNames.push_back({name, *record});
    }
  }
  // A record is this configuration's once: the file its save names it by, else
  // the first of the files of the user's naming that hold it, the shortest name
  // first (a copy's name is the original's and more).
  std::map<std::string, fs::path> held;
  for (const fs::path& file : found.own) held.emplace(FoldedSubFilePath(file.generic_string()), file);
  std::stable_sort(ownNames.begin(), ownNames.end(), [](const Candidate& a, const Candidate& b) {
    return a.file.filename().string().size() < b.file.filename().string().size();
  });
  for (const Candidate& candidate : ownNames) {
    const std::vector<std::string> saved = sets.SavedPathsOf(candidate.file, candidate.record);
    std::string copied;
    for (const std::string& path : saved) {
      if (named(path)) copied = path;
      else if (const auto taken = held.find(FoldedSubFilePath(path)); taken != held.end())
        copied = taken->second.generic_string();
      if (!copied.empty()) break;
    }
    if (!copied.empty()) {
      found.leftOut.push_back({candidate.file, LeftOutSubFile::Why::Copy, copied});
      continue;
    }
    found.own.push_back(candidate.file);
    for (const std::string& path : saved) held.emplace(FoldedSubFilePath(path), candidate.file);
  }
  std::sort(found.own.begin(), found.own.end());
  std::sort(found.leftOut.begin(), found.leftOut.end(),
            [](const LeftOutSubFile& a, const LeftOutSubFile& b) { return a.file < b.file; });
  return found;
}

std::string NotOwnSubFileReason(const ConfigFolderSets& sets, const fs::path& fromConfigFolder,
                                const ConfigSubFileRecord& record, const std::set<std::string>& namedByMain) {
  if (const std::string main = sets.OtherMainNaming(fromConfigFolder); !main.empty())
    return "the configuration " + main + " names it too";
  if (const std::string other = sets.OtherConfigurationNaming(fromConfigFolder, record); !other.empty())
    return "it is named as the configuration \"" + other + "\" names its files";
  if (sets.SavedNameOf(fromConfigFolder, record)) return {};
  const std::string self = FoldedSubFilePath(fromConfigFolder.generic_string());
  for (const std::string& path : sets.SavedPathsOf(fromConfigFolder, record))
    if (FoldedSubFilePath(path) != self && namedByMain.count(FoldedSubFilePath(path)))
      return "it is a copy of " + path + ", which the configuration names";
  return {};
}

std::string SubFileKindLacking(const fs::path& fromConfigFolder, int rootKind) {
  std::string named;
  const bool holds = ForEachKindNamed(fromConfigFolder, [&](const SubFileKind& kind) {
    if (named.empty()) named = kind.what;
    return kind.rootKind == rootKind;
  });
  return holds ? std::string() : named;
}
