#pragma once
// A digest of what a save wrote: every file under a folder by its relative path
// and bytes, with the folder's own path (which some files name) taken out, so
// that a save of fixed data can be checked to write exactly the same bytes.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace saved_files {

inline std::uint64_t Fnv1a(std::uint64_t hash, const std::string& bytes) {
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 1099511628211ULL;
  }
  return hash;
}

inline std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

// Every occurrence of the folder's path replaced by "@".
inline std::string WithoutFolder(std::string bytes, const std::string& folder) {
  for (std::size_t at = bytes.find(folder); !folder.empty() && at != std::string::npos; at = bytes.find(folder, at))
    bytes.replace(at, folder.size(), "@");
  return bytes;
}

inline std::uint64_t FolderDigest(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(std::filesystem::relative(entry.path(), folder));
  std::sort(files.begin(), files.end());
  std::uint64_t hash = 14695981039346656037ULL;
  for (const auto& file : files) {
    hash = Fnv1a(hash, file.generic_string() + '\n');
    hash = Fnv1a(hash, WithoutFolder(FileBytes(folder / file), folder.generic_string()) + '\n');
  }
  return hash;
}

}  // namespace saved_files
