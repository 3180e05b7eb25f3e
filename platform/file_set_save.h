#pragma once
// Several files that are whole only together: a main file and the files it
// includes (a configuration and its sub-files, a campaign and its communities),
// saved through the safe save while a FileSetSave lives on the thread.
//
// Before the first file of the set is replaced, a note is left beside the main
// file; Finish removes it once the main file is safely in place. The note
// tells a later start that a save of the set may have been cut off (the
// program killed, the machine stopped, a save that failed half way). It keeps
// the identity the main file and the first file replaced had before: a set
// whose main file was replaced is the new set whole (every other file was on
// disk before it), and a set whose first file is still the old one is the old
// set whole. Only a set found between the two is cut off.
//
// A file the set makes where no file stood is named in the note, as written,
// before it is in place: a set saved under a new name and cut off before its
// main file leaves files nothing names, which a later start takes away again
// (RemoveLeftBehind).
//
// The files of the set that changed on disk since the document read or saved
// them (another program, another copy of this one, another document of this
// copy saved them) are named to the user in one question before anything is
// written; No writes no file of the set. The files the set writes are then the
// document's (DocumentFiles), each as it was written; once the set is whole
// they are all the files the document knows.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/known_files.h"

namespace platform {

class FileSetSave {
 public:
  // When the one question is asked: as the set begins, or once its files are
  // written under their temporary names (DeferredSync::FlushNow), when it can
  // name the files it would replace that its document never knew.
  enum class Ask { AtStart, BeforeReplacing };
  // `files`: the document's files, asked about when they were last read or
  // saved as this set; `othersChanged`: files of the set that other documents
  // keep (a campaign's communities) and found changed on disk.
  FileSetSave(std::filesystem::path mainFile, KnownFiles& files,
              std::vector<std::filesystem::path> othersChanged = {}, Ask ask = Ask::AtStart);
  ~FileSetSave();
  FileSetSave(const FileSetSave&) = delete;
  FileSetSave& operator=(const FileSetSave&) = delete;
  // Whether the set may be saved: false when the user chose to leave files
  // another program changed as they are (the failure is recorded).
  bool Begun() const { return begun_; }
  // The main file is in place: the note goes, and the files the set wrote (or
  // found holding what it would write) are the files the document knows.
  void Finish();

  // The note of a main file.
  static std::filesystem::path NoteOf(const std::filesystem::path& mainFile);
  // Whether a save of the set was cut off with the set neither the old one
  // whole nor the new one, and not made whole since.
  static bool WasCutOff(const std::filesystem::path& mainFile);

  // For the safe save: the set saved on this thread, if any.
  static FileSetSave* Current();
  // While one lives on this thread, saves are no set's files: a note of other
  // work, written while a set is under way.
  class Outside {
   public:
    Outside();
    ~Outside();
    Outside(const Outside&) = delete;
    Outside& operator=(const Outside&) = delete;

   private:
    FileSetSave* set_;
  };
  const std::filesystem::path& MainFile() const { return mainFile_; }
  // Whether the note is on disk: files of the set may be replaced.
  bool Replacing() const { return noteOnDisk_; }
  // Whether the save under way is the set's note, which is no file of the set.
  bool SavingNote() const { return savingNote_; }
  // Called before the first file of the set is replaced, with its identity
  // before (none for a new file): leaves the note on disk. False when it
  // cannot, then and at every later call: no file of the set is replaced.
  bool BeforeFirstReplace(const std::filesystem::path& file, const std::optional<FileIdentity>& before);
  // A file of the set about to be put where no file stood, as written.
  struct Made {
    std::filesystem::path path;
    FileIdentity written;
    // Its bytes' stable digest, when they were at hand: the file is known by
    // them where its identity changed (another boot, a folder restored from a backup).
    std::optional<std::uint64_t> digest;
  };
  // Called before files of the set are put where no file stood: the note names
  // them, at once when it is on disk, else from the first replace on. False
  // when the note on disk could not be made to name them: they are not put in place.
  bool BeforeMaking(std::vector<Made> files);

  // What a start found of a set saved under a new name whose main file never came.
  struct LeftBehind {
    std::filesystem::path mainFile;
    int removed = 0;  // the files the set had made, taken away
    std::vector<std::filesystem::path> changed;  // files it had made that changed since: they stay
  };
  // Looks in the folders (and their sub-folders, `depth` deep) for notes of
  // sets whose main file did not exist when they began and does not now: each
  // was a save under a new name cut off before its main file was in place,
  // and no file names the files it made. Removes every file such a note names
  // as made that is still the file the set wrote (the same file on its disk,
  // of the same size and time, or one holding the very bytes written), then
  // the note. Any other file stays, and is named in `changed`.
  static std::vector<LeftBehind> RemoveLeftBehind(const std::vector<std::filesystem::path>& folders, int depth = 0);

  // A file of the set written under its temporary name, waiting to replace its target.
  struct Written {
    std::string temporary;
    std::filesystem::path path;
    std::optional<FileIdentity> before;  // none for a new file
    FileIdentity written;
    std::uint64_t digest = 0;
    std::optional<std::uint64_t> madeDigest;  // a new file's, as Made has it
    KnownFiles* document = nullptr;  // the document it is noted for once in place
    bool unknown = false;            // replaces a file its document never read nor wrote
  };
  // For the safe save: the set's file waits to be replaced; a later save of the
  // same file takes the place of an earlier one still waiting.
  void Wrote(Written file);
  // A later save found the file already holding its bytes: an earlier save of it still waiting is dropped.
  void DropWritten(const std::filesystem::path& path);
  // Whether the set has a question to ask or files waiting to be replaced.
  bool Waiting() const { return !asked_ || !written_.empty(); }
  // The files waiting, in the order written; the set no longer holds them.
  std::vector<Written> TakeWritten();
  // Asks the set's one question, unless asked already, naming with the changed
  // files it knows the `unknown` ones; false (the failure recorded) on No.
  bool AskOnce(std::vector<std::filesystem::path> unknown);
  // The files waiting that replace files their document never knew.
  std::vector<std::filesystem::path> UnknownWaiting() const;
  // Whether the files the set would replace unknown to its document are named
  // in its question: only when it is saved as the document's own set, whose
  // files the document noted. A set saved under a new name replaces what the
  // user chose to save over.
  bool NamesUnknownFiles() const { return namesUnknown_; }
  // Whether the files are the set's own document's: another document saving a
  // file inside the set (the encounter tables' copy beside the main file) asks
  // after its own files.
  bool IsSetDocument(const KnownFiles* files) const { return files == &files_; }

 private:
  // Writes the note: its first lines, then one per file made.
  bool WriteNote();

  std::filesystem::path mainFile_;
  std::string mainKey_;
  std::filesystem::path note_;
  KnownFiles& files_;
  std::optional<DocumentFiles> saving_;  // the set's saves are the document's
  unsigned round_ = 0;
  FileSetSave* outer_ = nullptr;
  bool begun_ = false;
  bool finished_ = false;
  bool noteTried_ = false;
  bool noteOnDisk_ = false;
  bool savingNote_ = false;
  bool asked_ = false;
  bool namesUnknown_ = false;
  std::vector<std::filesystem::path> othersChanged_;
  std::string noteHead_;    // the note's lines of the main file and the first file replaced
  std::vector<Made> made_;  // the files made where none stood, named in the note
  std::vector<Written> written_;
  std::unordered_map<std::string, std::size_t> writtenAt_;  // path to its place in written_
};

// Asks the user whether files another program (or another copy of this one)
// saved since their document read or saved them may be replaced, naming them
// as given; true for yes.
bool UserLetsReplaceChangedFiles(const std::vector<std::filesystem::path>& files);

}  // namespace platform
