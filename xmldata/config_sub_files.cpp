#include "xmldata/config_sub_files.h"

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
};

// The sub-files the configuration writer makes, by folder and name prefix.
constexpr SubFileKind kSubFileKinds[] = {
    {"Creatures", "Type", kXmlConfig, "Creature-Type", false},
    {"Skills", "Skill", kXmlConfig, "Skill", false},
    {"Feats", "Feat", kXmlConfig, "Feat", false},
    {"Objects", "Obj", kXmlConfig, "Object", false},
    {"Classes", "Class", kXmlConfig, "Class", false},
    {"Races", "Race", kXmlConfig, "Race", false},
    {"Deities", "Domain", kXmlConfig, "Domain", false},
    {"Deities", "Deity", kXmlConfig, "Deity", false},
    {"ListGens", "ListGen", kXmlConfig, "List-Gen", false},
    {"Professions", "Profession", kXmlConfig, "Profession", false},
    {"Tables", "Table", kXmlConfig, "Table-Group", false},
    {"Tables", "Chart", kXmlConfig, "Chart", false},
    {"Tables", "MagicTable", kXmlConfig, "Magic-Table", false},
    {"Tables", "Demographics", kXmlConfig, "Demographic-Tables", false},
    {"Tables", "Encounters", kXmlEncounters, "Encounter-Table", true},
    {"Spells", "SpellChart", kXmlSpells, "SpellChart", false},
};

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
  const fs::path relative = file.lexically_relative(configFolder);
  auto part = relative.begin();
  if (relative.empty() || part == relative.end() || *part == ".." || std::distance(relative.begin(), relative.end()) != 2)
    return false;
  const std::string folder = part->string();
  const std::string name = file.filename().string();
  if (name.size() < 4 || !platform::EqualsNoCase(std::string_view(name).substr(name.size() - 4), ".xml")) return false;
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return false;
  XmlDocPtr doc;
  bool parsed = false;
  for (const SubFileKind& kind : kSubFileKinds) {
    if (!platform::EqualsNoCase(folder, kind.folder) || !platform::StartsWithNoCase(name, kind.prefix)) continue;
    if (!parsed) {
      doc = ParseXmlFile(file).doc;
      parsed = true;
    }
    if (!doc || RGXMLConfig::ClassifyDocument(doc.get()) != kind.rootKind) continue;
    if (HoldsOnly(xmlDocGetRootElement(doc.get()), kind.element, kind.mayBeEmpty)) return true;
  }
  return false;
}
