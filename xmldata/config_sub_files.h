#pragma once
// What a configuration's include may name for the configuration's removal to
// delete it: a sub-file of the kind its place and name stand for, as the writer
// makes them, and nothing else a received configuration might point at.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The folders beside a configuration's main file that hold its sub-files.
std::vector<std::string> ConfigSubFileFolders();

// Whether `file` lies directly in a sub-folder of `configFolder` (Skills, Feats,
// Objects, ...), its name starts with the prefix of a kind kept there ("Skill",
// "Feat", "Obj", ...) and ends in ".xml", and it holds under that kind's root
// ("Config", "Spells" for spell charts, "Encounters" for encounter tables) only
// elements of that kind. Both paths are real paths.
bool IsConfigSubFileOfItsKind(const std::filesystem::path& file, const std::filesystem::path& configFolder);

// The sub-files of the configuration named `configName` that lie whole in its
// folder: each file of a sub-folder whose name is a kind's prefix followed by
// the configuration's name and that holds that kind's record
// (IsConfigSubFileOfItsKind), by its path from the folder, in name order.
// Files for which `skip` answers true (given that path) are not opened.
std::vector<std::filesystem::path> ConfigSubFilesIn(const std::filesystem::path& configFolder,
                                                    const std::string& configName,
                                                    const std::function<bool(const std::filesystem::path&)>& skip);

// What a configuration's sub-file holds by its place and name ("a creature
// type" for "Creatures/Type<rules><name>.xml") when a document of the root kind
// (XmlFileKind) is not that kind's sub-file (a creature file, a campaign, a
// main file, no XML at all); empty when it is, and for a file of no sub-file's
// place and name. `fromConfigFolder` is the file's path from the configuration folder.
std::string SubFileKindLacking(const std::filesystem::path& fromConfigFolder, int rootKind);
