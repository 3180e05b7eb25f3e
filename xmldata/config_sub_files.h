#pragma once
// What a configuration's include may name for the configuration's removal to
// delete it: a sub-file of the kind its place and name stand for, as the writer
// makes them, and nothing else a received configuration might point at. And
// which configuration of a folder a sub-file belongs to, where several rule
// sets share a folder.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The folders beside a configuration's main file that hold its sub-files.
std::vector<std::string> ConfigSubFileFolders();

// The record a sub-file holds: its element and its "Name" (empty for the files
// that hold a whole list: the demographics, the encounter tables).
struct ConfigSubFileRecord {
  std::string element;
  std::string name;
};

// The record of `file` when it lies directly in a sub-folder of `configFolder`
// (Skills, Feats, Objects, ...), its name starts with the prefix of a kind kept
// there ("Skill", "Feat", "Obj", ...) and ends in ".xml", and it holds under
// that kind's root ("Config", "Spells" for spell charts, "Encounters" for
// encounter tables) only elements of that kind; nothing otherwise. Both paths
// are real paths.
std::optional<ConfigSubFileRecord> ConfigSubFileRecordOf(const std::filesystem::path& file,
                                                         const std::filesystem::path& configFolder);

// The configurations whose files share a folder, seen from one of them: the
// other main files there and the files they name, and the names of the other
// configurations saved there (their main files, and the encounter tables every
// save writes beside the rest). A save names each sub-file by the kind's prefix,
// the configuration's name and the record's name made file-safe
// ("Classes/Classdefault35Fighter.xml"); a file named so for another
// configuration name is that configuration's, whether its main file is there
// or not, when that name is one of the folder's or begins with this
// configuration's own ("Classdefault35houseWarlock.xml", holding "Warlock", is
// the rule set "default35house"'s).
class ConfigFolderSets {
 public:
  ConfigFolderSets(const std::filesystem::path& configFolder, std::string configName);

  // The file name, from the folder, of another main file there that names the
  // file (given by its path from the folder); empty when none does.
  std::string OtherMainNaming(const std::filesystem::path& fromConfigFolder) const;
  // The name of the other configuration whose save names a file so (holding
  // `record`, when it could be read); empty when the name is this configuration's or no configuration's.
  std::string OtherConfigurationNaming(const std::filesystem::path& fromConfigFolder,
                                       const std::optional<ConfigSubFileRecord>& record) const;
  // Whether the file's name is the one this configuration's save gives the record.
  bool SavedNameOf(const std::filesystem::path& fromConfigFolder, const ConfigSubFileRecord& record) const;
  // The paths from the folder that this configuration's save gives the record (a
  // weapon's second head has a name of its own), folded for comparing.
  std::vector<std::string> SavedPathsOf(const std::filesystem::path& fromConfigFolder,
                                        const ConfigSubFileRecord& record) const;

 private:
  std::filesystem::path folder_;
  std::string name_;
  // Folded names of the other configurations, to their names as found.
  std::map<std::string, std::string> others_;
  // Folded paths from the folder, to the file name of the main file naming them first.
  std::map<std::string, std::string> namedByOthers_;
};

// A path from the configuration folder as an include names it, folded for
// comparing: ".\Classes\ClassX.xml" and "Classes/classx.xml" are one file.
std::string FoldedSubFilePath(std::string path);

// A rules file of the folders that a main file made again leaves out, and why.
struct LeftOutSubFile {
  enum class Why {
    NamedByOtherMain,    // another main file of the folder names it: `owner` is that file
    OtherConfiguration,  // named as the save of the configuration `owner` names its files
    Copy,                // a copy of the record of the file `owner`, which the main file names
    NotWhole,            // it does not read whole as a record of its kind
  };
  std::filesystem::path file;  // from the configuration folder
  Why why;
  std::string owner;
};

// The sub-files of the configuration `configName` in its folder that its main
// file, naming what `named` answers true for (a path from the folder), does not
// name: this configuration's own (by the name its save gives them, or a name of
// the user's own that is no other configuration's), in name order; and every
// other rules file of the sub-folders it does not name, with why.
struct ConfigSubFilesFound {
  std::vector<std::filesystem::path> own;
  std::vector<LeftOutSubFile> leftOut;
};
ConfigSubFilesFound ConfigSubFilesIn(const std::filesystem::path& configFolder, const std::string& configName,
                                     const std::function<bool(const std::filesystem::path&)>& named);

// Why a file the main file of `configName` names (`namedByMain`, folded paths
// from the folder) is not that configuration's own to delete with it: another
// main file names it too, it has another configuration's name, or it is a copy
// of a record another file of the configuration holds. Empty when it is its own.
std::string NotOwnSubFileReason(const ConfigFolderSets& sets, const std::filesystem::path& fromConfigFolder,
                                const ConfigSubFileRecord& record, const std::set<std::string>& namedByMain);

// What a configuration's sub-file holds by its place and name ("a creature
// type" for "Creatures/Type<rules><name>.xml") when a document of the root kind
// (XmlFileKind) is not that kind's sub-file (a creature file, a campaign, a
// main file, no XML at all); empty when it is, and for a file of no sub-file's
// place and name. `fromConfigFolder` is the file's path from the configuration folder.
std::string SubFileKindLacking(const std::filesystem::path& fromConfigFolder, int rootKind);
