#include "platform/folders.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/case_fold.h"

namespace platform {
namespace {

std::optional<std::filesystem::path>& ProgramFolderSlot() {
  static std::optional<std::filesystem::path> slot;
  return slot;
}

std::optional<std::filesystem::path>& SettingsFolderSlot() {
  static std::optional<std::filesystem::path> slot;
  return slot;
}

std::optional<std::filesystem::path>& CurrentFolderSlot() {
  static std::optional<std::filesystem::path> slot;
  return slot;
}

// "vellumar" in the folder the XDG variable names, else in its default below the
// home folder, else in the temporary folder.
std::filesystem::path UserFolder(const char* variable, const char* belowHome, const char* inTemp) {
  if (const char* xdg = std::getenv(variable); xdg && *xdg) return std::filesystem::path(xdg) / "vellumar";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / belowHome / "vellumar";
  return std::filesystem::temp_directory_path() / inTemp;
}

std::filesystem::path DataHomeFolder() { return UserFolder("XDG_DATA_HOME", ".local/share", "vellumar"); }


// The entries of each folder searched while a FolderListingScope lives, by
// their folded names; the first entry the folder lists keeps a name, as a scan
// of the folder would find it first.
struct FolderListings {
  using Listing = std::unordered_map<std::string, std::string>;
  std::unordered_map<std::string, Listing> folders;
  // The folder asked for last, as it was spelled: a save asks for one folder
  // thousands of times, and its key need not be worked out each time.
  std::string lastFolder;
  Listing* lastListing = nullptr;

  static std::string Key(const std::filesystem::path& folder) { return folder.lexically_normal().string(); }

  Listing& Of(const std::filesystem::path& folder) {
    if (lastListing && folder.native() == lastFolder) return *lastListing;
    auto [it, added] = folders.try_emplace(Key(folder));
    if (added) {
      std::error_code ec;
      for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        it->second.emplace(FoldCase(name), name);
      }
    }
    lastFolder = folder.native();
    lastListing = &it->second;
    return it->second;
  }

  // The listing of the folder `path` lies in, when it is the folder asked for last.
  Listing* LastHolding(std::string_view path, std::string_view& name) const {
    if (!lastListing || path.size() <= lastFolder.size() + 1 || path.substr(0, lastFolder.size()) != lastFolder ||
        path[lastFolder.size()] != '/')
      return nullptr;
    name = path.substr(lastFolder.size() + 1);
    return name.find('/') == std::string_view::npos ? lastListing : nullptr;
  }

  void Erase(std::unordered_map<std::string, Listing>::iterator folder) {
    if (&folder->second == lastListing) lastListing = nullptr;
    folders.erase(folder);
  }
};

// Owned by the outermost scope: a library holding a thread-local object with a
// destructor could never be unloaded.
thread_local FolderListings* tListings = nullptr;

// The entry of `folder` named `part` without regard to case, as a scan finds it first.
std::optional<std::filesystem::path> FindNoCase(const std::filesystem::path& folder, const std::filesystem::path& part) {
  const std::string wanted = part.string();
  if (tListings) {
    const auto& listing = tListings->Of(folder);
    auto found = listing.find(FoldCase(wanted));
    if (found == listing.end()) return std::nullopt;
    return std::filesystem::path(found->second);
  }
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (EqualsNoCase(entry.path().filename().string(), wanted)) return entry.path().filename();
  return std::nullopt;
}

}  // namespace

FolderListingScope::FolderListingScope() {
  if (tListings) return;
  tListings = new FolderListings;
  owner_ = true;
}

FolderListingScope::~FolderListingScope() {
  if (!owner_) return;
  delete tListings;
  tListings = nullptr;
}

void NoteNewFolderEntry(const std::filesystem::path& created) {
  if (!tListings) return;
  auto note = [](FolderListings::Listing& listing, std::string_view name) {
    auto [it, added] = listing.emplace(FoldCase(name), name);
    // A second name of the same letters: which one a scan finds first is up to the
    // folder's own order, so the folder is read again when next searched.
    return added || it->second == name;
  };
  std::string_view quickName;
  if (FolderListings::Listing* last = tListings->LastHolding(created.native(), quickName)) {
    if (!note(*last, quickName)) tListings->Erase(tListings->folders.find(tListings->Key(tListings->lastFolder)));
    return;
  }
  // A folder may be named with a separator at its end.
  const std::filesystem::path path = created.has_filename() ? created : created.parent_path();
  const std::filesystem::path parent = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  auto folder = tListings->folders.find(FolderListings::Key(parent));
  if (folder == tListings->folders.end()) return;
  if (!note(folder->second, path.filename().string())) tListings->Erase(folder);
}

std::filesystem::path ExecutableFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path(ec);
  return exe.parent_path();
}

std::filesystem::path ProgramFolder() {
  auto& slot = ProgramFolderSlot();
  if (!slot) {
    auto data = DataHomeFolder();
    std::error_code ec;
    std::filesystem::create_directories(data, ec);
    slot = data;
  }
  return *slot;
}

void SetProgramFolder(const std::filesystem::path& folder) {
  if (folder.empty()) {
    ProgramFolderSlot().reset();
    SettingsFolderSlot().reset();
    return;
  }
  ProgramFolderSlot() = folder;
  SettingsFolderSlot() = folder;
}

std::filesystem::path DefaultSettingsFolder() { return UserFolder("XDG_CONFIG_HOME", ".config", "vellumar-config"); }

std::filesystem::path SettingsFolder() {
  if (const auto& slot = SettingsFolderSlot()) return *slot;
  // Made at first use: the settings are saved beside each other into it.
  auto folder = DefaultSettingsFolder();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return folder;
}

void SetSettingsFolder(const std::filesystem::path& folder) {
  if (folder.empty())
    SettingsFolderSlot().reset();
  else
    SettingsFolderSlot() = folder;
}

std::filesystem::path CurrentFolder() {
  auto& slot = CurrentFolderSlot();
  if (!slot) return ProgramFolder();
  return *slot;
}

void SetCurrentFolder(const std::filesystem::path& folder) {
  auto& slot = CurrentFolderSlot();
  // Loads enter the same folder for each of hundreds of files.
  if (slot && slot->native() == folder.native()) return;
  slot = folder;
}

std::filesystem::path FromStoredPath(std::string_view stored) {
  std::string s(stored);
  for (char& c : s)
    if (c == '\\') c = '/';
  return std::filesystem::path(s);
}

std::string ToStoredPath(const std::filesystem::path& path) { return path.generic_string(); }

std::string StoredFolderOf(const std::string& path) { return ToStoredPath(FromStoredPath(path).parent_path()); }

std::filesystem::path ResolvePath(std::string_view stored) {
  std::filesystem::path p = FromStoredPath(stored);
  if (p.is_relative()) p = CurrentFolder() / p;
  std::error_code ec;
  if (std::filesystem::exists(p, ec)) return p;

  // Walk the parts, matching each one without regard to case.
  std::filesystem::path built = p.root_path();
  for (const auto& part : p.relative_path()) {
    std::filesystem::path candidate = built / part;
    const std::filesystem::path folder = built.empty() ? "." : built;
    if (!std::filesystem::exists(candidate, ec) && std::filesystem::is_directory(folder, ec))
      if (auto found = FindNoCase(folder, part)) candidate = built / *found;
    built = candidate;
  }
  return built;
}

std::filesystem::path ResolveInFolder(const std::filesystem::path& folder, std::string_view name) {
  const std::filesystem::path wanted(name);
  std::error_code ec;
  if (tListings) {
    const auto& listing = tListings->Of(folder);
    auto found = listing.find(FoldCase(name));
    if (found == listing.end() || found->second == name) return folder / wanted;
    // Another spelling is listed first; one spelled exactly so may lie beside it.
    if (std::filesystem::exists(folder / wanted, ec)) return folder / wanted;
    return folder / found->second;
  }
  if (std::filesystem::exists(folder / wanted, ec)) return folder / wanted;
  if (auto found = FindNoCase(folder.empty() ? std::filesystem::path(".") : folder, wanted)) return folder / *found;
  return folder / wanted;
}

std::filesystem::path ComparablePath(std::string_view stored) {
  if (stored.empty()) return {};
  std::error_code ec;
  std::filesystem::path path = std::filesystem::weakly_canonical(ResolvePath(stored), ec);
  if (ec) return {};
  return path;
}

bool SameFile(std::string_view a, std::string_view b) {
  const std::filesystem::path left = ComparablePath(a);
  return !left.empty() && left == ComparablePath(b);
}

}  // namespace platform
