#include "xmldata/held_program_files.h"

#include "platform/folders.h"
#include "rules/config_data.h"
#include "xmldata/creature_database.h"
#include "xmldata/data_folder_rules.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_globals.h"

const void* CreatureFileHolder() { return &CreatureDatabase; }

const void* RulesHolder() { return gConfigData; }

namespace {

// The files the rules include are theirs, but no file their Save As may write
// its main file over: they are held apart from the main file.
const void* RulesIncludesHolder() {
  static const char holder = 0;
  return &holder;
}

// Rules sets the program has not loaded and communities no open document names
// are kept by no document: no Save As asks as this.
const void* KeptFilesHolder() {
  static const char holder = 0;
  return &holder;
}

// A community file is small; one far larger is looked at no further than its start.
constexpr std::size_t kMostCommunityBytes = std::size_t{1} << 20;

// The name of the community a file holds ("" when it names none); nothing
// when the file is no community file.
std::optional<std::string> CommunityInFile(const std::filesystem::path& file) {
  const platform::DocumentFiles look(nullptr);
  const std::optional<std::string> head = ReadFilePrefix(file, 4096);
  if (!head || LeadingElementName(*head) != "Community-File") return std::nullopt;
  std::string name;
  if (const std::optional<std::string> bytes = ReadRegularFile(file, kMostCommunityBytes)) {
    const XmlParseResult parsed = ParseXmlMemory(*bytes, file.string());
    xmlNode* root = parsed.doc ? xmlDocGetRootElement(parsed.doc.get()) : nullptr;
    for (xmlNode* child = root ? root->children : nullptr; child && name.empty(); child = child->next)
      if (child->type == XML_ELEMENT_NODE && XmlNameIs(child, "Population")) XmlGetAttr(child, name, "Name");
  }
  return name;
}

std::string LoadedRulesName(const TConfigData& config) { return config.ConfigName + ".xml"; }

}  // namespace

std::string CommunityRole(const std::string& community, const std::string& keeper) {
  return (community.empty() ? std::string("a community's file") : "the community " + community + "'s file") +
         ", kept by " + keeper;
}

void ListProgramHeldFiles(std::vector<platform::HeldFile>& files) {
  if (!gConfigData) return;
  const TConfigData& config = *gConfigData;
  // A creature file waiting to be read is the program's all the same.
  if (!config.CreatureFilePath.empty()) files.push_back({config.CreatureFilePath, CreatureFileHolder(), "creature file"});
  if (const RGXMLCreatures* database = CreatureDatabase.Opened(); database && !database->FileName().empty())
    files.push_back({database->FileName(), CreatureFileHolder(), "creature file"});
  const std::string main =
      config.ConfigName.empty()
          ? std::string()
          : platform::ToStoredPath(platform::FromStoredPath(config.ConfigFolder) / LoadedRulesName(config));
  for (const std::string& path : {config.TextConfigPath, main})
    if (!path.empty()) files.push_back({path, RulesHolder(), "rules"});
  if (!config.EncounterTablesPath.empty())
    files.push_back({config.EncounterTablesPath, RulesIncludesHolder(), "rules"});
  // Every file the rules were read from or saved to, as the next start reads them again.
  for (std::string& path : config.Files.Paths())
    if (path != config.Files.MainFile()) files.push_back({std::move(path), RulesIncludesHolder(), "rules"});
  // The rules' own communities, by the files they were read from or saved to.
  for (const RGPopulation& community : config.Populations.Communities)
    for (std::string& path : community.Files.Paths())
      files.push_back({std::move(path), RulesIncludesHolder(), "",
                       CommunityRole(community.Name, "the rules " + LoadedRulesName(config))});
}

std::optional<platform::HeldFile> FindProgramHeldFile(const std::filesystem::path& target) {
  const std::filesystem::path loaded =
      gConfigData && !gConfigData->ConfigName.empty()
          ? platform::ComparablePath(platform::ToStoredPath(platform::FromStoredPath(gConfigData->ConfigFolder) /
                                                            LoadedRulesName(*gConfigData)))
          : std::filesystem::path();
  if (const std::optional<RulesSetFile> rules = DataFolderRulesReading(target, loaded))
    return platform::HeldFile{target.string(), KeptFilesHolder(), "",
                              (rules->main ? "the main file of the rules " : "part of the rules ") + rules->rules};
  // Whoever keeps it, a community file replaced by another document loses its community.
  if (const std::optional<std::string> community = CommunityInFile(target))
    return platform::HeldFile{target.string(), KeptFilesHolder(), "",
                              CommunityRole(*community, "a campaign or rules")};
  return std::nullopt;
}
