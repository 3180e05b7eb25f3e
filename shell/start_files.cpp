#include "shell/start_files.h"

#include <system_error>

#include "platform/text_file.h"

namespace fs = std::filesystem;

namespace {

// What the note says to whoever finds it; a start reads nothing of it but that it is there.
constexpr const char* kNoteText =
    "Files a start of Vellumar wrote may not be on disk yet. The next start mends those it finds damaged.\n";

bool NoteThere(const fs::path& note) {
  std::error_code ec;
  return fs::symlink_status(note, ec).type() != fs::file_type::not_found;
}

}  // namespace

bool StartFilesMayBeLost(const fs::path& programFolder) { return NoteThere(programFolder / kStartFilesNote); }

StartFileWrites::StartFileWrites(fs::path programFolder)
    : folder_(std::move(programFolder)), unflushed_([this] { BeforeFirstSave(); }) {}

void StartFileWrites::BeforeFirstSave() {
  // The note of an earlier start covers this one's files as well.
  if (StartFilesMayBeLost(folder_)) return;
  platform::SaveFileAtomically(folder_ / kStartFilesNote, kNoteText);
}

void SettleStartFiles(const fs::path& programFolder, const std::vector<fs::path>& folders, bool keepNote) {
  const fs::path note = programFolder / kStartFilesNote;
  if (!NoteThere(note)) return;
  if (!platform::FlushFileSystemsOf(folders) || keepNote) return;
  platform::RemoveSavedFile(note);
}
