/*
 * Keeps the recent-file paths in memory and mirrors them to the ini file's "Recent Files" section
 * under keys File1 to File4. The constructor reads them, SaveMenuChoice reorders and rewrites all
 * four keys, and GetMenuText maps a command id, counted from CM_RECENTFILE, to an entry.
 */
#include "shell/recent_files.h"

#include <algorithm>

#include "platform/ini.h"
#include "resources/command_ids.h"

namespace {
constexpr const char* kSection = "Recent Files";
std::string KeyOf(int i) { return "File" + std::to_string(i + 1); }
}  // namespace

TRecentFiles::TRecentFiles(std::filesystem::path iniFile) : iniFile_(std::move(iniFile)) { Read(); }

void TRecentFiles::Read() {
  entries_.clear();
  for (int i = 0; i < kMaxEntries; ++i) {
    std::string path = platform::GetProfileString(iniFile_, kSection, KeyOf(i), "");
    // Blank keys are skipped, so File1 and File3 alone load as two entries.
    if (!path.empty()) entries_.push_back(path);
  }
}

void TRecentFiles::Write() const {
  for (int i = 0; i < kMaxEntries; ++i)
    platform::WriteProfileString(iniFile_, kSection, KeyOf(i), i < static_cast<int>(entries_.size()) ? entries_[i] : "");
}

void TRecentFiles::SaveMenuChoice(const std::string& path) {
  if (path.empty()) return;
  // Dropping an earlier equal path first keeps each path listed once.
  entries_.erase(std::remove(entries_.begin(), entries_.end(), path), entries_.end());
  entries_.insert(entries_.begin(), path);
  if (entries_.size() > static_cast<std::size_t>(kMaxEntries)) entries_.resize(kMaxEntries);
  Write();
}

std::string TRecentFiles::GetMenuText(int commandId) const {
  int index = commandId - resources::CM_RECENTFILE;
  if (index < 0 || index >= static_cast<int>(entries_.size())) return {};
  return entries_[index];
}
