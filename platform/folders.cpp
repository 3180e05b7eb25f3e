#include "platform/folders.h"

#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "platform/case_fold.h"

namespace platform {
namespace {

std::optional<std::filesystem::path>& ProgramFolderSlot() {
  static std::optional<std::filesystem::path> slot;
  return slot;
}

std::optional<std::filesystem::path>& CurrentFolderSlot() {
  static std::optional<std::filesystem::path> slot;
  return slot;
}

std::filesystem::path DataHomeFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "vellumar";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local/share/vellumar";
  return std::filesystem::temp_directory_path() / "vellumar";
}

}  // namespace

std::filesystem::path ExecutableFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path(ec);
  return exe.parent_path();
}

std::filesystem::path ProgramFolder() {
  auto& slot = ProgramFolderSlot();
  if (!slot) {
    auto exeFolder = ExecutableFolder();
    if (::access(exeFolder.c_str(), W_OK) == 0) {
      slot = exeFolder;
    } else {
      auto data = DataHomeFolder();
      std::error_code ec;
      std::filesystem::create_directories(data, ec);
      slot = data;
    }
  }
  return *slot;
}

void SetProgramFolder(const std::filesystem::path& folder) { ProgramFolderSlot() = folder; }

std::filesystem::path CurrentFolder() {
  auto& slot = CurrentFolderSlot();
  if (!slot) return ProgramFolder();
  return *slot;
}

void SetCurrentFolder(const std::filesystem::path& folder) { CurrentFolderSlot() = folder; }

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
    if (!std::filesystem::exists(candidate, ec) && std::filesystem::is_directory(built.empty() ? "." : built, ec)) {
      for (const auto& entry : std::filesystem::directory_iterator(built.empty() ? "." : built, ec)) {
        if (EqualsNoCase(entry.path().filename().string(), part.string())) {
          candidate = built / entry.path().filename();
          break;
        }
      }
    }
    built = candidate;
  }
  return built;
}

bool SameFile(std::string_view a, std::string_view b) {
  if (a.empty() || b.empty()) return false;
  std::error_code ea, eb;
  const std::filesystem::path left = std::filesystem::weakly_canonical(ResolvePath(a), ea);
  const std::filesystem::path right = std::filesystem::weakly_canonical(ResolvePath(b), eb);
  return !ea && !eb && left == right;
}

}  // namespace platform
