#pragma once
// The recent-files list of the File menu: at most four paths, the newest first,
// kept in the program's settings file.
#include <filesystem>
#include <string>
#include <vector>

class TRecentFiles {
 public:
  static constexpr int kMaxEntries = 4;

  explicit TRecentFiles(std::filesystem::path iniFile);

  // Puts the path first; a path already listed moves up, the oldest falls off.
  void SaveMenuChoice(const std::string& path);
  // The path of a recent-file command (the first entry's id and the ones after it); empty when none.
  std::string GetMenuText(int commandId) const;
  const std::vector<std::string>& Entries() const { return entries_; }

 private:
  void Read();
  void Write() const;
  std::filesystem::path iniFile_;
  std::vector<std::string> entries_;
};
