#pragma once
// Where an include of a configuration may point: only at files inside the
// configuration folder, so that a configuration received from someone else can
// neither read nor delete anything else.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct IncludeTarget {
  std::filesystem::path path;  // the file to open; empty when missing or refused
  bool missing = false;        // the href is empty or names no file
  bool outside = false;        // the file lies outside the configuration folder
};

// How deep includes may nest below the main file.
inline constexpr int kMaxIncludeDepth = 16;

// Resolves an include's href against the current (configuration) folder. An
// empty href, or one that names no regular file, is missing, wherever it points;
// of the files that exist, one named with a ".." part, or whose real path (links
// followed) lies outside the folder, is refused; an absolute path inside the
// folder is accepted.
// A full path that names no file is looked for once more as its folder's name
// and its file name in the current folder: configurations used to name their
// encounter tables by full path, which a moved configuration folder left behind.
IncludeTarget ResolveInclude(std::string_view href);
// The same against the current folder's real path, already worked out by a
// caller that resolves many includes.
IncludeTarget ResolveInclude(std::string_view href, const std::filesystem::path& realFolder);

// The real paths (links followed) of the folders whose files were resolved, for
// a caller that resolves hundreds of includes in a few folders: each folder's
// links are then followed once, not once per file.
struct RealFolderPaths {
  std::unordered_map<std::string, std::filesystem::path> folders;
};
// The same as above, with the folders' real paths kept in `known`.
IncludeTarget ResolveInclude(std::string_view href, const std::filesystem::path& realFolder, RealFolderPaths& known);
// The same with several folders the href may point into (real paths, links
// followed); the href itself is taken against the current folder.
IncludeTarget ResolveInclude(std::string_view href, const std::vector<std::filesystem::path>& realFolders);

// The folder's name and the file name of a full path ("/old/Tables/x.xml" gives
// "Tables/x.xml"); empty for a relative or empty href.
std::string MovedIncludeHref(std::string_view href);

// Where the present layout keeps the sub-files that the old flat layout kept
// beside the main file: a file named with the prefix goes into the folder
// ("ClassMineFighter.xml" into "Classes"). A save moves its own flat files so.
struct LayoutFolder {
  std::string_view prefix;
  std::string_view folder;
};
inline constexpr LayoutFolder kLayoutFolders[] = {
    {"Class", "Classes"}, {"Race", "Races"},   {"Skill", "Skills"},       {"Obj", "Objects"},
    {"Feat", "Feats"},    {"Spell", "Spells"}, {"Creature", "Creatures"}, {"Table", "Tables"},
    {"Chart", "Tables"},  {"Encounter", "Tables"}, {"MagicTable", "Tables"},
};
// The layout folder of a flat sub-file's name ("<prefix>....xml"); empty for any other name.
std::string_view LayoutFolderOf(std::string_view fileName);
// The href of a flat sub-file named from the main file's own folder
// ("ClassMineFighter.xml", ".\ClassMineFighter.xml") as the present layout places
// it ("Classes/ClassMineFighter.xml"); empty for any other href. A missing flat
// sub-file is looked for there: a save of another main file in the folder may
// have moved it.
std::string LaidOutIncludeHref(std::string_view href);

// The files the loaded configuration included from its own folder itself (the
// old flat layout), other than main files; a whole load sets them, the next
// save of the configuration tidies them into their sub-folders.
std::vector<std::filesystem::path>& FlatIncludedFiles();
