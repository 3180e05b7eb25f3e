#include "shell/start_files.h"

#include <charconv>
#include <fstream>

#include "platform/text_file.h"

namespace fs = std::filesystem;

namespace {

using FileTime = fs::file_time_type;

// The note, as written: "boot <id>", then "up-to <t>" and "since <t>" (file
// times as counts of their clock), then "written" once the start that wrote it
// had saved all its files; the note's own write time then bounds them.
struct Note {
  std::string boot;
  std::optional<FileTime> upTo, since;
  bool finished = false;
  bool readable = false;
};

std::optional<FileTime> TimeAfter(std::string_view line, std::string_view key) {
  if (line.substr(0, key.size()) != key) return std::nullopt;
  long long count = 0;
  const char* begin = line.data() + key.size();
  const auto [end, error] = std::from_chars(begin, line.data() + line.size(), count);
  if (error != std::errc() || end != line.data() + line.size()) return std::nullopt;
  return FileTime(FileTime::duration(count));
}

Note ReadNote(const fs::path& file) {
  Note note;
  const std::string text = platform::ReadFilePrefix(file, 512).value_or(std::string());
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) break;  // a line cut off is no line
    const std::string_view line(text.data() + at, end - at);
    if (line.substr(0, 5) == "boot ") {
      note.boot = std::string(line.substr(5));
      note.readable = !note.boot.empty();
    } else if (auto t = TimeAfter(line, "up-to ")) {
      note.upTo = t;
    } else if (auto s = TimeAfter(line, "since ")) {
      note.since = s;
    } else if (line == "written") {
      note.finished = true;
    }
    at = end + 1;
  }
  return note;
}

std::string TimeLine(const char* key, const std::optional<FileTime>& t) {
  return t ? std::string(key) + std::to_string(t->time_since_epoch().count()) + "\n" : std::string();
}

std::optional<FileTime> WrittenAt(const fs::path& file) {
  std::error_code ec;
  const FileTime t = fs::last_write_time(file, ec);
  return ec ? std::nullopt : std::optional<FileTime>(t);
}

std::optional<FileTime> Later(std::optional<FileTime> a, std::optional<FileTime> b) {
  if (!a) return b;
  if (!b) return a;
  return std::max(*a, *b);
}

}  // namespace

std::string CurrentBootId() {
  auto text = platform::ReadFilePrefix("/proc/sys/kernel/random/boot_id", 64);
  if (!text) return {};
  while (!text->empty() && (text->back() == '\n' || text->back() == ' ')) text->pop_back();
  return *text;
}

StartFileWrites::StartFileWrites(fs::path programFolder, std::string bootId)
    : folder_(std::move(programFolder)), bootId_(std::move(bootId)) {
  const fs::path file = folder_ / kStartFilesNote;
  std::error_code ec;
  if (fs::exists(file, ec)) {
    const Note note = ReadNote(file);
    const std::optional<FileTime> own = WrittenAt(file);
    thisBoot_ = note.readable && !bootId_.empty() && note.boot == bootId_;
    noted_.upTo = note.upTo;
    // A note without "since" was written as its start began writing.
    noted_.since = note.since ? note.since : own;
    if (note.finished) noted_.until = own;
    lost_ = !thisBoot_;
    // The crash took the note's text: nothing tells when its files were written.
    if (lost_ && !note.readable) noted_ = Times{{}, FileTime::min(), {}};
  }
  if (bootId_.empty()) {
    flushedAtEnd_.emplace();
    return;
  }
  unflushed_.emplace([this] { BeforeFirstSave(); });
  // The note of the lost start becomes this one's before anything is mended.
  if (lost_) {
    suspect_ = noted_;
    BeforeFirstSave();
  }
}

StartFileWrites::~StartFileWrites() {
  if (flushedAtEnd_) {
    // Without a boot identity the files are flushed here, those that mended a
    // lost start's included: its note has done its work.
    flushedAtEnd_.reset();
    std::error_code ec;
    if (lost_) fs::remove(folder_ / kStartFilesNote, ec);
    return;
  }
  if (!unflushed_->Saved()) return;
  // Added to the end, not saved anew: replacing a file makes the file system
  // write the new one out at once, which on a busy disk waits as a flush does.
  std::ofstream note(folder_ / kStartFilesNote, std::ios::binary | std::ios::app);
  note << (sinceWritten_ ? std::string() : TimeLine("since ", noted_.since)) << "written\n";
}

void StartFileWrites::BeforeFirstSave() {
  if (noteBegun_) return;
  noteBegun_ = true;
  const bool earlier = lost_ || thisBoot_;
  // An earlier start of this boot (or a lost one) keeps its times: its files are
  // as unflushed, or as suspect, as this start's.
  Times next;
  if (earlier) {
    next.upTo = noted_.until ? Later(noted_.upTo, noted_.until) : noted_.upTo;
    // A start that never finished could have written until now: from its
    // beginning on, everything stays suspect.
    if (!noted_.until) next.since = noted_.since;
  }
  noted_ = next;
  sinceWritten_ = noted_.since.has_value();
  platform::SaveFileAtomically(folder_ / kStartFilesNote,
                               "boot " + bootId_ + "\n" + TimeLine("up-to ", noted_.upTo) + TimeLine("since ", noted_.since));
  if (!noted_.since) noted_.since = WrittenAt(folder_ / kStartFilesNote);
}

bool StartFileWrites::Suspect(const fs::path& file) const {
  if (!lost_) return false;
  const std::optional<FileTime> written = WrittenAt(file);
  if (!written) return false;
  if (suspect_.upTo && *written <= *suspect_.upTo) return true;
  return suspect_.since && *written >= *suspect_.since && (!suspect_.until || *written <= *suspect_.until);
}

void SettleStartFiles(const fs::path& programFolder, const std::vector<fs::path>& folders, const std::string& bootId) {
  const fs::path file = programFolder / kStartFilesNote;
  std::error_code ec;
  if (bootId.empty() || !fs::exists(file, ec)) return;
  const Note note = ReadNote(file);
  if (!note.readable || note.boot != bootId) return;
  // A disk that cannot say the files are on it keeps the note: the next start
  // still knows which files to doubt.
  if (!platform::FlushFileSystemsOf(folders)) return;
  fs::remove(file, ec);
}
