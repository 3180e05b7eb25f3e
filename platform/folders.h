#pragma once
// The program folder, its current-folder value and the lookup of stored paths.
// The process working directory is never changed: a "current folder" is kept
// as a value and relative names resolve against it.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The folder the program keeps the user's data in (rules, characters,
// campaigns, exports, the seeded data): $XDG_DATA_HOME/vellumar (default
// ~/.local/share/vellumar), made when missing.
std::filesystem::path ProgramFolder();
// Tests, benchmarks and fuzz targets keep data and settings in one folder of
// their own: this sets both (an empty path: the folders the environment names).
void SetProgramFolder(const std::filesystem::path& folder);

// The folder of the user's settings (Vellumar.ini, SysData.dat):
// $XDG_CONFIG_HOME/vellumar (default ~/.config/vellumar), made when missing.
std::filesystem::path SettingsFolder();
// Sets the settings folder alone; an empty path goes back to the one the environment names.
void SetSettingsFolder(const std::filesystem::path& folder);
// The settings folder the environment names, whatever a test set.
std::filesystem::path DefaultSettingsFolder();

// The folder the executable itself lies in (installed data, libraries). The
// program only reads it.
std::filesystem::path ExecutableFolder();

std::filesystem::path CurrentFolder();
void SetCurrentFolder(const std::filesystem::path& folder);

// A path as stored in a file ('\' or '/' separators) in the local form.
std::filesystem::path FromStoredPath(std::string_view stored);
// The stored form of a path the program writes: '/' separators.
std::string ToStoredPath(const std::filesystem::path& path);
// The folder of a stored path, itself stored ("" for a bare name).
std::string StoredFolderOf(const std::string& path);

// Resolves a stored path: relative ones against the current folder. When the
// path is not found as written, each part is looked up case-insensitively.
std::filesystem::path ResolvePath(std::string_view stored);
// The file `name` of a folder that is already resolved: as written when it is
// there or when nothing in the folder has that name, otherwise the folder's
// entry of that name in another case. Within a FolderListingScope a folder's
// listing is read once and nothing else touches the disk. For saves of many
// files into one folder, which resolve the folder once and each name in it.
std::filesystem::path ResolveInFolder(const std::filesystem::path& folder, std::string_view name);

// While one lives on this thread, ResolvePath reads each folder it has to search
// by name once and keeps that listing, and files saved meanwhile are added to it.
// A save that writes thousands of new files into a folder would otherwise read
// the whole folder again for every one of them.
class FolderListingScope {
 public:
  FolderListingScope();
  ~FolderListingScope();
  FolderListingScope(const FolderListingScope&) = delete;
  FolderListingScope& operator=(const FolderListingScope&) = delete;

 private:
  bool owner_ = false;
};

// Tells the listings kept on this thread that `path` has just been created.
void NoteNewFolderEntry(const std::filesystem::path& path);

// Two stored paths name the same file when they resolve to it, whatever their
// spelling; an empty path names no file.
bool SameFile(std::string_view a, std::string_view b);
// The one spelling of the file a stored path resolves to, which SameFile
// compares: for matching one path against many. Empty for an empty path and
// when it cannot be worked out.
std::filesystem::path ComparablePath(std::string_view stored);

}  // namespace platform
