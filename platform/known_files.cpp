/*
 * Keeps, for each document, a map from a whole, normalized path to the version last read or saved
 * there and the save round that noted it. FileKey builds that key so that differently written
 * paths to one file land on one entry. ChangedOnDisk compares the identity now on disk with the
 * noted one and, only when the sizes agree, reads the bytes again to compare digests.
 * DocumentFiles scopes set the KnownFiles that this thread's saves and reads note into, and put
 * the outer ones back when they end, so scopes must nest.
 */
#include "platform/known_files.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <system_error>

#include "platform/text_file.h"

namespace platform {

namespace {

// Plain pointers: a library holding a thread-local object with a destructor cannot be unloaded.
thread_local KnownFiles* tSaving = nullptr;
// Null while the innermost scope was made with reads false, so that saves are still noted but
// reads are not.
thread_local KnownFiles* tReading = nullptr;

// Whether a whole path has no empty, "." or ".." step to take out.
bool IsLexicallyNormal(std::string_view text) {
  auto endsWith = [text](std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
  };
  // For example "/a/./b" and "/a//b" fail here and go through lexically_normal, while "/a/b" is
  // used as it stands.
  return text.find("//") == std::string_view::npos && text.find("/./") == std::string_view::npos &&
         text.find("/../") == std::string_view::npos && !endsWith("/.") && !endsWith("/..");
}

}  // namespace

std::uint64_t DigestOf(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }

std::string FileKey(const std::filesystem::path& path) {
  std::filesystem::path whole;
  const std::filesystem::path* full = &path;
  // When absolute fails, the key is built from the relative path as given.
  if (!path.is_absolute()) {
    std::error_code ec;
    whole = std::filesystem::absolute(path, ec);
    if (!ec) full = &whole;
  }
  // Saves of thousands of files name them whole and plainly: those need no work.
  if (IsLexicallyNormal(full->native())) return full->native();
  return full->lexically_normal().native();
}

void KnownFiles::Note(const std::filesystem::path& path, const FileVersion& version) {
  // Replaces any earlier version and stamps the current round, so the next KeepRound of this round
  // keeps the file.
  files_[FileKey(path)] = {version, round_};
}

const FileVersion* KnownFiles::Find(const std::filesystem::path& path) const {
  const auto known = files_.find(FileKey(path));
  return known == files_.end() ? nullptr : &known->second.version;
}

void KnownFiles::Forget(const std::filesystem::path& path) { files_.erase(FileKey(path)); }

std::vector<std::string> KnownFiles::Paths() const {
  std::vector<std::string> paths;
  paths.reserve(files_.size());
  for (const auto& [key, known] : files_) paths.push_back(key);
  return paths;
}

void KnownFiles::Clear() {
  files_.clear();
  main_.clear();
}

void KnownFiles::SetMainFile(const std::filesystem::path& path) {
  main_ = path.empty() ? std::string() : FileKey(path);
}

void KnownFiles::KeepRound(unsigned round) {
  // With files noted in rounds 3, 4 and 5, KeepRound(5) leaves only those of round 5.
  std::erase_if(files_, [round](const auto& entry) { return entry.second.round < round; });
}

bool KnownFiles::ChangedOnDisk(const std::string& key, Known& known) {
  const std::optional<FileIdentity> now = IdentityOnDisk(key);
  // A file that has no identity now (gone) counts as unchanged, as does one whose identity is
  // unchanged.
  if (!now || *now == known.version.identity) return false;
  if (now->size != known.version.identity.size) return true;
  // Touched, or rewritten with other bytes of the same length: the bytes tell.
  // Looking is no reading of the document's.
  const DocumentFiles look(nullptr);
  FileVersion read;
  if (!ReadFileBytes(key, nullptr, kMostFileBytes, &read) || read.digest != known.version.digest) return true;
  // Same bytes: the new identity is adopted so that the next check needs no read.
  known.version.identity = read.identity;
  return false;
}

bool KnownFiles::ChangedOnDisk(const std::filesystem::path& path) {
  const std::string key = FileKey(path);
  const auto known = files_.find(key);
  return known != files_.end() && ChangedOnDisk(key, known->second);
}

std::vector<std::filesystem::path> KnownFiles::ChangedOnDisk() {
  std::vector<std::string> changed;
  for (auto& [key, known] : files_)
    if (ChangedOnDisk(key, known)) changed.push_back(key);
  // The map keeps no order, so the names are sorted before they are returned.
  std::sort(changed.begin(), changed.end());
  return {changed.begin(), changed.end()};
}

DocumentFiles::DocumentFiles(KnownFiles* files, bool reads) : outerSaving_(tSaving), outerReading_(tReading) {
  tSaving = files;
  tReading = reads ? files : nullptr;
}

DocumentFiles::~DocumentFiles() {
  tSaving = outerSaving_;
  tReading = outerReading_;
}

KnownFiles* DocumentFiles::Saving() { return tSaving; }
KnownFiles* DocumentFiles::Reading() { return tReading; }

}  // namespace platform
