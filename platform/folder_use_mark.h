#pragma once
// A data folder marked as used by a running copy of the program, for as long
// as the mark lives. The mark is a lock the system drops when the program
// ends, however it ends: a crash never leaves the folder marked.
#include <filesystem>
#include <functional>

namespace platform {

class FolderUseMark {
 public:
  explicit FolderUseMark(const std::filesystem::path& folder);
  ~FolderUseMark();
  FolderUseMark(const FolderUseMark&) = delete;
  FolderUseMark& operator=(const FolderUseMark&) = delete;

  // Whether another running copy had the folder marked when this one looked,
  // which it does only once its own mark holds.
  bool SharedWithAnother() const { return shared_; }
  // The file whose locks mark the folder.
  static std::filesystem::path MarkFileOf(const std::filesystem::path& folder);

  // Runs once, when the next mark has taken hold and has not yet looked for
  // other copies: tests start a second copy at that moment.
  static void BeforeNextLook(std::function<void()> run);

 private:
  int fd_ = -1;
  long slot_ = -1;
  bool shared_ = false;
};

}  // namespace platform
