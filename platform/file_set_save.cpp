#include "platform/file_set_save.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <utility>
#include <string_view>
#include <system_error>

#include "platform/stable_digest.h"
#include "platform/text_file.h"
#include "platform/ui_services.h"

namespace platform {

namespace {

// A plain pointer: a library holding a thread-local object with a destructor cannot be unloaded.
thread_local FileSetSave* tCurrentSet = nullptr;

// More files than this are counted, not named, in the question.
constexpr std::size_t kMostNamedFiles = 12;
// A note names every file a set made: the rules' hundreds of sub-files among them.
constexpr std::uintmax_t kMostNoteBytes = 16 * 1024 * 1024;
constexpr std::string_view kNoteTag = ".unfinished-save";

std::string NoteFirstLine(const std::filesystem::path& mainFile) {
  return "A save of " + mainFile.filename().string() + " began and has not ended.";
}

std::string IdentityText(const std::optional<FileIdentity>& identity) {
  if (!identity) return "none";
  return std::to_string(identity->device) + " " + std::to_string(identity->number) + " " +
         std::to_string(identity->size) + " " + std::to_string(identity->writtenNs);
}

// The next word of the text, which then begins after it.
std::string_view NextWord(std::string_view& text) {
  const std::size_t start = std::min(text.find_first_not_of(' '), text.size());
  const std::size_t end = std::min(text.find(' ', start), text.size());
  const std::string_view word = text.substr(start, end - start);
  text.remove_prefix(end);
  return word;
}

template <typename Number>
bool ReadNumber(std::string_view& text, Number& number) {
  const std::string_view word = NextWord(text);
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  return error == std::errc() && end == word.data() + word.size() && !word.empty();
}

// Reads what IdentityText wrote; false when the text is not that.
bool ReadIdentity(std::string_view& text, std::optional<FileIdentity>& identity) {
  std::string_view rest = text;
  if (NextWord(rest) == "none") {
    identity.reset();
    text = rest;
    return true;
  }
  FileIdentity read;
  if (!ReadNumber(text, read.device) || !ReadNumber(text, read.number) || !ReadNumber(text, read.size) ||
      !ReadNumber(text, read.writtenNs))
    return false;
  identity = read;
  return true;
}

// The line of the note that begins with the word, without the word; false when there is none.
bool NoteLine(std::string_view note, std::string_view word, std::string_view& line) {
  for (std::size_t at = 0; at < note.size();) {
    std::size_t end = note.find('\n', at);
    if (end == std::string_view::npos) end = note.size();
    std::string_view candidate = note.substr(at, end - at);
    if (candidate.size() > word.size() && candidate.substr(0, word.size()) == word && candidate[word.size()] == ' ') {
      line = candidate.substr(word.size() + 1);
      return true;
    }
    at = end + 1;
  }
  return false;
}

// The files a note names as made by its set, as the set wrote them and changed since.
struct LeftFiles {
  std::vector<std::filesystem::path> made;
  std::vector<std::filesystem::path> changed;
};

// Whether the file holds bytes of that stable digest.
bool HoldsDigest(const std::filesystem::path& file, std::uint64_t digest) {
  const std::optional<std::string> bytes = ReadFileBytes(file);
  return bytes && StableDigestOf(*bytes) == digest;
}

// The files a note names as made by its set that are still there, when its
// set was saved under a new name and never got its main file; nothing for any
// other note.
std::optional<LeftFiles> LeftBehindBy(const std::filesystem::path& note,
                                                               const std::filesystem::path& mainFile) {
  // Looking is no reading of a document's.
  const DocumentFiles look(nullptr);
  const std::optional<std::string> text = ReadFileBytes(note, nullptr, kMostNoteBytes);
  if (!text || !text->starts_with(NoteFirstLine(mainFile) + "\n")) return std::nullopt;
  std::string_view mainLine;
  std::optional<FileIdentity> mainBefore;
  // No main file before (a folder in its place is none) and none now.
  if (!NoteLine(*text, "main", mainLine) || !ReadIdentity(mainLine, mainBefore) || mainBefore ||
      IdentityOnDisk(mainFile))
    return std::nullopt;
  LeftFiles left;
  std::string_view rest = *text;
  for (std::size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    std::optional<FileIdentity> written;
    if (!line.starts_with("new ")) continue;
    line.remove_prefix(4);
    if (!ReadIdentity(line, written) || !written || line.size() < 2) continue;
    std::optional<std::uint64_t> digest;
    if (line.starts_with(" #")) {
      line.remove_prefix(2);
      const std::string_view word = NextWord(line);
      digest = DigestFromText(word);
      if (!digest || line.size() < 2) continue;
    }
    const std::filesystem::path file = std::filesystem::path(line.substr(1)).lexically_normal();
    if (!file.is_absolute()) continue;
    const std::optional<FileIdentity> now = IdentityOnDisk(file);
    if (!now) continue;
    if (now == written || (digest && now->size == written->size && HoldsDigest(file, *digest)))
      left.made.push_back(file);
    else
      left.changed.push_back(file);
  }
  return left;
}

// Removes the files LeftBehindBy finds as the set made them, then the note;
// nothing, and nothing removed, for any other note.
std::optional<FileSetSave::LeftBehind> RemoveLeftBehindBy(const std::filesystem::path& note,
                                                          const std::filesystem::path& mainFile) {
  std::optional<LeftFiles> left = LeftBehindBy(note, mainFile);
  if (!left) return std::nullopt;
  FileSetSave::LeftBehind result{mainFile, 0, std::move(left->changed)};
  for (const std::filesystem::path& file : left->made)
    if (RemoveSavedFile(file)) ++result.removed;
  RemoveSavedFile(note);
  return result;
}

}  // namespace

FileSetSave::FileSetSave(std::filesystem::path mainFile, KnownFiles& files,
                         std::vector<std::filesystem::path> othersChanged, Ask ask)
    : mainFile_(std::move(mainFile)),
      mainKey_(FileKey(mainFile_)),
      note_(NoteOf(mainFile_)),
      files_(files),
      outer_(tCurrentSet),
      othersChanged_(std::move(othersChanged)) {
  // A set saved on its own reports its own failure, not one before it.
  if (!outer_) ForgetSaveFailure();
  // Only a document that noted the files it read or wrote tells them from
  // files another copy made (the start's own saves note none).
  namesUnknown_ = files_.MainFile() == mainKey_ && !files_.Empty();
  if (ask == Ask::AtStart && !AskOnce({})) return;
  begun_ = true;
  tCurrentSet = this;
  round_ = files_.BeginRound();
  saving_.emplace(&files_, false);
}

bool FileSetSave::AskOnce(std::vector<std::filesystem::path> unknown) {
  if (asked_) return true;
  asked_ = true;
  if (UnguardedSaves::Active()) return true;
  std::vector<std::filesystem::path> changed;
  // Files known as another set's (this one's under its old name) are not this set's.
  if (files_.MainFile() == mainKey_) changed = files_.ChangedOnDisk();
  othersChanged_.insert(othersChanged_.end(), std::make_move_iterator(unknown.begin()),
                        std::make_move_iterator(unknown.end()));
  for (const std::filesystem::path& file : othersChanged_) {
    std::filesystem::path named = FileKey(file);
    if (std::find(changed.begin(), changed.end(), named) == changed.end()) changed.push_back(std::move(named));
  }
  if (changed.empty()) return true;
  // The main file is named first: it is the file the user knows.
  std::stable_partition(changed.begin(), changed.end(),
                        [this](const std::filesystem::path& file) { return file.native() == mainKey_; });
  if (UserLetsReplaceChangedFiles(changed)) return true;
  NoteSaveFailure(SaveError::ChangedOnDisk, changed.front());
  return false;
}

std::vector<std::filesystem::path> FileSetSave::UnknownWaiting() const {
  std::vector<std::filesystem::path> unknown;
  for (const Written& file : written_)
    if (file.unknown) unknown.push_back(FileKey(file.path));
  return unknown;
}

FileSetSave::~FileSetSave() {
  // Files written but never put in place (the save failed or was refused) leave no trace.
  std::error_code ignored;
  for (const Written& file : written_) std::filesystem::remove(file.temporary, ignored);
  // Nor does a save under a new name that failed before its main file: no file names what it made.
  if (begun_ && !finished_ && noteTried_) RemoveLeftBehindBy(note_, mainFile_);
  if (!begun_) return;
  saving_.reset();
  tCurrentSet = outer_;
}

void FileSetSave::Wrote(Written file) {
  const std::string key = file.path.native();
  if (auto found = writtenAt_.find(key); found != writtenAt_.end()) {
    std::error_code ignored;
    std::filesystem::remove(written_[found->second].temporary, ignored);
    written_[found->second] = std::move(file);
    return;
  }
  writtenAt_.emplace(key, written_.size());
  written_.push_back(std::move(file));
}

void FileSetSave::DropWritten(const std::filesystem::path& path) {
  auto found = writtenAt_.find(path.native());
  if (found == writtenAt_.end()) return;
  std::error_code ignored;
  std::filesystem::remove(written_[found->second].temporary, ignored);
  written_.erase(written_.begin() + static_cast<std::ptrdiff_t>(found->second));
  writtenAt_.clear();
  for (std::size_t i = 0; i < written_.size(); ++i) writtenAt_.emplace(written_[i].path.native(), i);
}

std::vector<FileSetSave::Written> FileSetSave::TakeWritten() {
  writtenAt_.clear();
  return std::exchange(written_, {});
}

FileSetSave* FileSetSave::Current() { return tCurrentSet; }

FileSetSave::Outside::Outside() : set_(std::exchange(tCurrentSet, nullptr)) {}
FileSetSave::Outside::~Outside() { tCurrentSet = set_; }

bool FileSetSave::BeforeFirstReplace(const std::filesystem::path& file, const std::optional<FileIdentity>& before) {
  if (noteTried_) return noteOnDisk_;
  noteTried_ = true;
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(file, ec);
  noteHead_ = NoteFirstLine(mainFile_) + "\nmain " + IdentityText(IdentityOnDisk(mainFile_)) + "\nfirst " +
              IdentityText(before) + " " + (ec ? file : full).string() + "\n";
  noteOnDisk_ = WriteNote();
  return noteOnDisk_;
}

bool FileSetSave::BeforeMaking(std::vector<Made> files) {
  // The main file in place makes the set whole: it needs no naming.
  std::erase_if(files, [this](const Made& file) { return FileKey(file.path) == mainKey_; });
  if (files.empty()) return true;
  for (Made& file : files) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(file.path, ec);
    if (!ec) file.path = std::move(full);
    made_.push_back(std::move(file));
  }
  return !noteOnDisk_ || WriteNote();
}

bool FileSetSave::WriteNote() {
  std::string text = noteHead_;
  for (const Made& file : made_)
    text += "new " + IdentityText(file.written) + (file.digest ? " #" + DigestText(*file.digest) : std::string()) + " " +
            file.path.string() + "\n";
  // The note is on disk before a file it names is in place; it is no file of the set.
  savingNote_ = true;
  bool saved = false;
  {
    FlushedSaves flushed;
    UnguardedSaves unguarded;
    const DocumentFiles noDocument(nullptr);
    saved = SaveFileAtomically(note_, text);
  }
  savingNote_ = false;
  return saved;
}

void FileSetSave::Finish() {
  if (!begun_ || finished_) return;
  // A note left by an earlier save cut off goes too: the set is whole now. A
  // set that replaced no file and finds no note touches nothing.
  std::error_code ec;
  const bool noted =
      noteOnDisk_ || std::filesystem::symlink_status(note_, ec).type() != std::filesystem::file_type::not_found;
  finished_ = !noted || RemoveSavedFile(note_);
  // The note's going is flushed too: otherwise a power cut after a whole save
  // could bring it back.
  if (finished_ && noted) FlushFolderOf(note_);
  files_.KeepRound(round_);
  files_.SetMainFile(mainFile_);
}

std::filesystem::path FileSetSave::NoteOf(const std::filesystem::path& mainFile) {
  return mainFile.parent_path() / ("." + mainFile.filename().string() + std::string(kNoteTag));
}

bool FileSetSave::WasCutOff(const std::filesystem::path& mainFile) {
  if (mainFile.empty()) return false;
  FileReadError error = FileReadError::None;
  const std::optional<std::string> note = ReadFileBytes(NoteOf(mainFile), &error, kMostNoteBytes);
  // A note that cannot be read tells nothing of what is whole.
  if (!note) return error != FileReadError::NotFound;
  std::string_view mainLine, firstLine;
  std::optional<FileIdentity> mainBefore, firstBefore;
  if (!NoteLine(*note, "main", mainLine) || !NoteLine(*note, "first", firstLine) ||
      !ReadIdentity(mainLine, mainBefore) || !ReadIdentity(firstLine, firstBefore) || firstLine.size() < 2)
    return true;
  // The main file is written last, once every other file is on disk: replaced, the new set is whole.
  if (IdentityOnDisk(mainFile) != mainBefore) return false;
  // Nothing replaced yet: the old set is whole.
  return IdentityOnDisk(std::filesystem::path(firstLine.substr(1))) != firstBefore;
}

std::vector<FileSetSave::LeftBehind> FileSetSave::RemoveLeftBehind(const std::vector<std::filesystem::path>& folders,
                                                                   int depth) {
  std::vector<LeftBehind> found;
  for (const std::filesystem::path& folder : folders) {
    std::error_code ec;
    std::vector<std::filesystem::path> notes;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code kind;
      if (it->is_symlink(kind)) continue;
      if (it->is_directory(kind)) {
        if (depth > 0)
          for (LeftBehind& left : RemoveLeftBehind({it->path()}, depth - 1)) found.push_back(std::move(left));
        continue;
      }
      const std::string name = it->path().filename().string();
      if (it->is_regular_file(kind) && name.size() > kNoteTag.size() + 1 && name[0] == '.' && name.ends_with(kNoteTag))
        notes.push_back(it->path());
    }
    for (const std::filesystem::path& note : notes) {
      const std::string name = note.filename().string();
      const std::filesystem::path mainFile = folder / name.substr(1, name.size() - 1 - kNoteTag.size());
      if (std::optional<LeftBehind> left = RemoveLeftBehindBy(note, mainFile)) found.push_back(std::move(*left));
    }
  }
  return found;
}

bool UserLetsReplaceChangedFiles(const std::vector<std::filesystem::path>& files) {
  std::string text;
  if (files.size() == 1) {
    text = "The file " + files[0].string() +
           " has changed on disk since Vellumar last read or saved it: another copy of Vellumar, or another "
           "program, saved it there.\n\nDo you want to replace it with what you are saving? No leaves it as it "
           "is and ends the save.";
  } else {
    text = "These files have changed on disk since Vellumar last read or saved them: another copy of Vellumar, or "
           "another program, saved them there.\n\n";
    for (std::size_t i = 0; i < files.size() && i < kMostNamedFiles; ++i) text += files[i].string() + "\n";
    if (files.size() > kMostNamedFiles) text += "and " + std::to_string(files.size() - kMostNamedFiles) + " more\n";
    text += "\nDo you want to replace them with what you are saving? No leaves them as they are and ends the save.";
  }
  return Ui().MessageBox(text, "Save", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

}  // namespace platform
