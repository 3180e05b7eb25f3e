#include "xmldata/config_sub_files.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "platform/case_fold.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_file.h"

namespace fs = std::filesystem;

namespace {

struct SubFileKind {
  const char* folder;
  const char* prefix;
  int rootKind;
  const char* element;
  bool mayBeEmpty;  // an encounter-tables file of a configuration without tables
  const char* what;  // what its record is, to the user
};

// The sub-files the configuration writer makes, by folder and name prefix.
constexpr SubFileKind kSubFileKinds[] = {
    {"Creatures", "Type", kXmlConfig, "Creature-Type", false, "a creature type"},
    {"Skills", "Skill", kXmlConfig, "Skill", false, "a skill"},
    {"Feats", "Feat", kXmlConfig, "Feat", false, "a feat"},
    {"Objects", "Obj", kXmlConfig, "Object", false, "an object"},
    {"Classes", "Class", kXmlConfig, "Class", false, "a class"},
    {"Races", "Race", kXmlConfig, "Race", false, "a race"},
    {"Deities", "Domain", kXmlConfig, "Domain", false, "a domain"},
    {"Deities", "Deity", kXmlConfig, "Deity", false, "a deity"},
    {"ListGens", "ListGen", kXmlConfig, "List-Gen", false, "a list generator"},
    {"Professions", "Profession", kXmlConfig, "Profession", false, "a profession"},
    {"Tables", "Table", kXmlConfig, "Table-Group", false, "a table group"},
    {"Tables", "Chart", kXmlConfig, "Chart", false, "a chart"},
    {"Tables", "MagicTable", kXmlConfig, "Magic-Table", false, "a magic item table"},
    {"Tables", "Demographics", kXmlConfig, "Demographic-Tables", false, "the demographics"},
    {"Tables", "Encounters", kXmlEncounters, "Encounter-Table", true, "the encounter tables"},
    {"Spells", "SpellChart", kXmlSpells, "SpellChart", false, "a spell chart"},
};

// Calls `kind` with each sub-file kind whose place and name the file has, given
// its path from the configuration folder, until it answers true; whether one did.
template <class Visit>
bool ForEachKindNamed(const fs::path& fromConfigFolder, Visit kind) {
  auto part = fromConfigFolder.begin();
  if (fromConfigFolder.empty() || *part == ".." || std::distance(fromConfigFolder.begin(), fromConfigFolder.end()) != 2)
    return false;
  const std::string folder = part->string();
  const std::string name = fromConfigFolder.filename().string();
  if (name.size() < 4 || !platform::EqualsNoCase(std::string_view(name).substr(name.size() - 4), ".xml")) return false;
  for (const SubFileKind& entry : kSubFileKinds)
    if (platform::EqualsNoCase(folder, entry.folder) && platform::StartsWithNoCase(name, entry.prefix) && kind(entry))
      return true;
  return false;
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

}  // namespace

std::vector<std::string> ConfigSubFileFolders() {
  std::vector<std::string> folders;
  for (const SubFileKind& kind : kSubFileKinds)
    if (folders.empty() || folders.back() != kind.folder) folders.emplace_back(kind.folder);
  return folders;
}

bool IsConfigSubFileOfItsKind(const fs::path& file, const fs::path& configFolder) {
  std::error_code ec;
  XmlDocPtr doc;
  bool parsed = false;
  return ForEachKindNamed(file.lexically_relative(configFolder), [&](const SubFileKind& kind) {
    if (!parsed) {
      if (!fs::is_regular_file(file, ec)) return false;
      doc = ParseXmlFile(file).doc;
      parsed = true;
    }
    return doc && RGXMLConfig::ClassifyDocument(doc.get()) == kind.rootKind &&
           HoldsOnly(xmlDocGetRootElement(doc.get()), kind.element, kind.mayBeEmpty);
  });
}

std::vector<fs::path> ConfigSubFilesIn(const fs::path& configFolder, const std::string& configName,
                                      const std::function<bool(const fs::path&)>& skip) {
  std::vector<fs::path> found;
  std::error_code ec;
  for (const std::string& folder : ConfigSubFileFolders()) {
    std::vector<fs::path> names;
    for (fs::directory_iterator it(configFolder / folder, ec), end; !ec && it != end; it.increment(ec))
      names.push_back(fs::path(folder) / it->path().filename());
    std::sort(names.begin(), names.end());
    for (const fs::path& name : names) {
      const bool ofThisConfiguration = ForEachKindNamed(name, [&](const SubFileKind& kind) {
        return platform::StartsWithNoCase(name.filename().string(), std::string(kind.prefix) + configName);
      });
      if (ofThisConfiguration && !skip(name) && IsConfigSubFileOfItsKind(configFolder / name, configFolder))
        found.push_back(name);
    }
  }
  return found;
}

std::string SubFileKindLacking(const fs::path& fromConfigFolder, int rootKind) {
  std::string named;
  const bool holds = ForEachKindNamed(fromConfigFolder, [&](const SubFileKind& kind) {
    if (named.empty()) named = kind.what;
    return kind.rootKind == rootKind;
  });
  return holds ? std::string() : named;
}
