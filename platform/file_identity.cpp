#include "platform/file_identity.h"

#include <sys/stat.h>

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace platform {

namespace {

struct Known {
  FileIdentity identity;
  std::string set;  // the key of the set's main file; empty for a file of its own
};

// Kept process-wide: a file read on one thread may be saved on another.
std::mutex gKnownMutex;
std::map<std::string, Known> gKnown;
// The files of each set by its main file's key, so that a save looks only at its own.
std::map<std::string, std::set<std::string>> gSetMembers;
thread_local int tUnremembered = 0;

// One spelling of each path: relative paths are taken from the working folder, as the system takes them.
std::string Key(const std::filesystem::path& path) {
  if (path.is_absolute()) return path.lexically_normal().string();
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(path, ec);
  return (ec ? path : full).lexically_normal().string();
}

// Moves the file's membership from one set to another (empty: none).
void ChangeSet(const std::string& key, const std::string& from, const std::string& to) {
  if (from == to) return;
  if (!from.empty()) {
    const auto members = gSetMembers.find(from);
    if (members != gSetMembers.end()) {
      members->second.erase(key);
      if (members->second.empty()) gSetMembers.erase(members);
    }
  }
  if (!to.empty()) gSetMembers[to].insert(key);
}

}  // namespace

FileIdentity IdentityFromStat(const struct stat& st) {
  FileIdentity identity;
  identity.device = static_cast<std::uint64_t>(st.st_dev);
  identity.number = static_cast<std::uint64_t>(st.st_ino);
  identity.size = static_cast<std::int64_t>(st.st_size);
  identity.writtenNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return identity;
}

std::optional<FileIdentity> IdentityOnDisk(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return IdentityFromStat(st);
}

UnrememberedReads::UnrememberedReads() { ++tUnremembered; }
UnrememberedReads::~UnrememberedReads() { --tUnremembered; }

void RememberReadFile(const std::filesystem::path& path, const FileIdentity& identity) {
  if (tUnremembered > 0) return;
  std::string key = Key(path);
  std::lock_guard lock(gKnownMutex);
  gKnown[std::move(key)].identity = identity;
}

void RememberSavedFile(const std::filesystem::path& path, const FileIdentity& identity,
                       const std::filesystem::path& setMainFile) {
  std::string key = Key(path);
  std::string set = setMainFile.empty() ? std::string() : Key(setMainFile);
  std::lock_guard lock(gKnownMutex);
  Known& known = gKnown[key];
  ChangeSet(key, known.set, set);
  known = {identity, std::move(set)};
}

void RememberMovedFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  const std::optional<FileIdentity> now = IdentityOnDisk(to);
  std::string fromKey = Key(from), toKey = Key(to);
  std::lock_guard lock(gKnownMutex);
  const auto known = gKnown.find(fromKey);
  if (known == gKnown.end()) return;
  Known moved = std::move(known->second);
  gKnown.erase(known);
  ChangeSet(fromKey, moved.set, std::string());
  if (!now) return;
  moved.identity = *now;
  Known& target = gKnown[toKey];
  ChangeSet(toKey, target.set, moved.set);
  target = std::move(moved);
}

void ForgetFile(const std::filesystem::path& path) {
  std::string key = Key(path);
  std::lock_guard lock(gKnownMutex);
  const auto known = gKnown.find(key);
  if (known == gKnown.end()) return;
  ChangeSet(key, known->second.set, std::string());
  gKnown.erase(known);
}

bool ChangedSinceKnown(const std::filesystem::path& path, const FileIdentity& now) {
  std::string key = Key(path);
  std::lock_guard lock(gKnownMutex);
  const auto known = gKnown.find(key);
  return known != gKnown.end() && !(known->second.identity == now);
}

std::vector<std::filesystem::path> ChangedFilesOfSet(const std::filesystem::path& mainFile) {
  const std::string mainKey = Key(mainFile);
  std::vector<std::pair<std::string, FileIdentity>> members;
  {
    std::lock_guard lock(gKnownMutex);
    if (const auto main = gKnown.find(mainKey); main != gKnown.end()) members.emplace_back(mainKey, main->second.identity);
    if (const auto set = gSetMembers.find(mainKey); set != gSetMembers.end())
      for (const std::string& key : set->second)
        if (const auto known = gKnown.find(key); key != mainKey && known != gKnown.end())
          members.emplace_back(key, known->second.identity);
  }
  std::vector<std::filesystem::path> changed;
  for (const auto& [key, identity] : members) {
    const std::optional<FileIdentity> now = IdentityOnDisk(key);
    if (now && !(*now == identity)) changed.emplace_back(key);
  }
  return changed;
}

}  // namespace platform
