// The safe save under faults: each failure keeps the old file and says its
// cause; a stop (the program killed) at any step leaves the old file or the
// new one whole; temporary files of cut-off saves are cleared by a start;
// sets of files leave a note while they are saved; a file another program saved
// since this one read or saved it is replaced only when the user says so.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/text_file.h"
#include "tests/support/another_program.h"
#include "tests/support/file_faults.h"
#include "tests/support/saved_files_digest.h"
#include "tests/support/vellumar_test.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class SaveFailuresTest : public VellumarTest {
 protected:
  // The files of the document whose sets the tests save.
  KnownFiles files;
  // Saves a set: each part with the bytes `partBytes` gives it, flushed one by
  // one or (deferred) all before the main file, then the main file, flushed;
  // false when a save fails.
  bool SaveSet(const fs::path& main, const std::vector<fs::path>& parts, bool deferred,
               const std::function<std::string(const fs::path&)>& partBytes, const std::string& mainBytes) {
    FileSetSave set(main, files);
    std::optional<DeferredSync> sync;
    if (deferred) sync.emplace();
    for (const fs::path& part : parts)
      if (!SaveFileAtomically(part, partBytes(part))) return false;
    if (deferred && !DeferredSync::FlushNow()) return false;
    sync.reset();
    {
      FlushedSaves flushed;
      if (!SaveFileAtomically(main, mainBytes)) return false;
    }
    set.Finish();
    return true;
  }
  int Entries() const {
    int n = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(Folder())) ++n;
    return n;
  }
};

}  // namespace

// Another program (a copy of this one starting) removes the written file while
// it waits to replace its target: the save fails, keeps the old file and says so.
TEST_F(SaveFailuresTest, AWrittenFileRemovedBeforeItsRenameIsSaidForWhatItIs) {
  struct RemovedBeforeRename : FileStepHook {
    explicit RemovedBeforeRename(fs::path file) : target(std::move(file)) { SetFileStepHook(this); }
    ~RemovedBeforeRename() override { SetFileStepHook(nullptr); }
    StepOutcome Before(FileStep step, const fs::path& file, int&) override {
      if (step == FileStep::Rename && file == target) RemoveLeftTemporaryFiles({target.parent_path()});
      return StepOutcome::Go;
    }
    fs::path target;
  };
  const fs::path main = TempPath("main.xml"), part = TempPath("part.xml");
  for (const bool deferred : {false, true}) {
    SCOPED_TRACE(deferred);
    std::ofstream(main) << "old main\n";
    std::ofstream(part) << "old part\n";
    files.Clear();
    ForgetSaveFailure();
    {
      const RemovedBeforeRename remover(part);
      EXPECT_FALSE(SaveSet(main, {part}, deferred, [](const fs::path&) { return "new part\n"; }, "new main\n"));
    }
    EXPECT_EQ(LastSaveFailure().error, SaveError::WrittenFileRemoved);
    EXPECT_EQ(LastSaveFailureText(), "What was written for " + part.string() +
                                         " was removed by another program (or a copy of Vellumar starting) before it "
                                         "could take the file's place; " + part.string() + " was left as it was.");
    EXPECT_EQ(ReadBytes(part), "old part\n");
    EXPECT_EQ(ReadBytes(main), "old main\n");
  }
}

TEST_F(SaveFailuresTest, EachFailureKeepsTheOldFileAndNamesItsCause) {
  const fs::path file = TempPath("Hero.XML");
  struct Case {
    const char* name;
    fs::path target;                  // what is saved
    int failAt;                       // the step that fails (0: none)
    int error;                        // as the system reports it there
    SaveError cause;
    fs::path named;                   // the file or folder the cause names
    const char* words;                // in the sentence
  };
  const Case cases[] = {
      {"disk full at the write", file, 1, ENOSPC, SaveError::DiskFull, file, "disk is full"},
      {"disk full at the flush", file, 2, EDQUOT, SaveError::DiskFull, file, "disk is full"},
      {"read-only disk at the rename", file, 3, EROFS, SaveError::ReadOnlyFileSystem, file, "read-only"},
      {"write error", file, 1, EIO, SaveError::Failed, file, "error"},
      {"too large", file, 1, EFBIG, SaveError::TooLarge, file, "too large"},
      {"no permission", file, 3, EACCES, SaveError::NoPermission, file, "no permission"},
      {"no such folder", TempPath("gone") / "x.txt", 0, 0, SaveError::NoSuchFolder, TempPath("gone"), "does not exist"},
      {"a file where a folder should be", TempPath("Hero.XML") / "x.txt", 0, 0, SaveError::FileInTheWay,
       TempPath("Hero.XML"), "stands in the way"},
      {"a folder where the file should be", TempPath("Folder.xml"), 0, 0, SaveError::FolderInTheWay,
       TempPath("Folder.xml"), "folder stands where"},
  };
  fs::create_directory(TempPath("Folder.xml"));
  for (const Case& c : cases) {
    ASSERT_TRUE(SaveFileAtomically(file, "old")) << c.name;
    SaveError error = SaveError::None;
    {
      FileFaults faults(FileFaults::Mode::Fail, c.failAt, c.error);
      EXPECT_FALSE(SaveFileAtomically(c.target, "new", &error)) << c.name;
    }
    EXPECT_EQ(error, c.cause) << c.name;
    EXPECT_EQ(LastSaveFailure().file, c.named) << c.name;
    const std::string text = LastSaveFailureText();
    EXPECT_NE(text.find(c.words), std::string::npos) << c.name << ": " << text;
    EXPECT_NE(text.find(c.named.string()), std::string::npos) << c.name << ": " << text;
    EXPECT_EQ(ReadBytes(file), "old") << c.name;
    EXPECT_EQ(Entries(), 2) << c.name;  // no temporary file is left
  }
  // A save that works forgets the failure before it.
  ASSERT_TRUE(SaveFileAtomically(file, "new"));
  EXPECT_EQ(LastSaveFailure().error, SaveError::None);
  EXPECT_TRUE(LastSaveFailureText().empty());
}

// A file without write permission is replaced only when the user says so,
// asked with the file named as the user knows it; it keeps its permissions. A
// file that may not be read either is not called read-only.
TEST_F(SaveFailuresTest, AFileWithoutWritePermissionIsReplacedOnlyWhenTheUserSaysSo) {
  const fs::path file = TempPath("Locked.xml");
  struct Case {
    mode_t mode;
    const char* asked;
    SaveError onNo;
  } const cases[] = {
      {0444, " is read-only.\n\nDo you want to replace it anyway?", SaveError::ReadOnlyFile},
      {0000, " may be neither read nor written (its permissions allow neither).\n\nDo you want to replace it anyway?",
       SaveError::NoPermission},
  };
  for (const Case& c : cases) {
    for (int answer : {IDNO, IDYES}) {
      SCOPED_TRACE(std::to_string(c.mode) + (answer == IDYES ? " yes" : " no"));
      ui.calls.clear();
      ASSERT_TRUE(SaveFileAtomically(file, "old"));
      ::chmod(file.c_str(), c.mode);
      ui.answers.push_back(answer);
      SaveError error = SaveError::None;
      EXPECT_EQ(SaveFileAtomically(Folder() / "." / file.filename(), "new", &error), answer == IDYES);
      ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
      EXPECT_EQ(ui.CallsOf("MessageBox")[0].text, "The file " + file.string() + c.asked);
      EXPECT_EQ(error, answer == IDNO ? c.onNo : SaveError::None);
      struct stat st {};
      ASSERT_EQ(::stat(file.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 0777, c.mode);
      ::chmod(file.c_str(), 0644);
      EXPECT_EQ(ReadBytes(file), answer == IDYES ? "new" : "old");
    }
  }
}

// A save writes, flushes, renames and flushes its folder, in this order; a
// stop at any step leaves the old file or the new, whole.
TEST_F(SaveFailuresTest, AStopAtAnyStepLeavesTheOldFileOrTheNewWhole) {
  const fs::path file = TempPath("Map.mpd");
  {
    ASSERT_TRUE(SaveFileAtomically(file, "old"));
    FileFaults count;
    ASSERT_TRUE(SaveFileAtomically(file, "new"));
    ASSERT_EQ(count.taken.size(), 4u);
    const FileStep order[] = {FileStep::Write, FileStep::Flush, FileStep::Rename, FileStep::FlushFolder};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(count.taken[i].step, order[i]) << i;
    EXPECT_EQ(count.taken[3].file, Folder());
  }
  for (int stop = 1; stop <= 4; ++stop) {
    ASSERT_TRUE(SaveFileAtomically(file, "old"));
    {
      FileFaults faults(FileFaults::Mode::Stop, stop);
      SaveFileAtomically(file, "new");
    }
    EXPECT_EQ(ReadBytes(file), stop <= 3 ? "old" : "new") << stop;
    // What a kill leaves beside the file a start clears.
    RemoveLeftTemporaryFiles({Folder()});
    EXPECT_EQ(Entries(), 1) << stop;
  }
}

TEST_F(SaveFailuresTest, AStartClearsOnlyTemporaryFilesNoSaveIsWriting) {
  fs::create_directories(TempPath("Classes/Deep"));
  const std::vector<std::pair<fs::path, bool>> files{
      {TempPath(".Hero.XML.vellumar-a1B2c3"), true},
      {TempPath("Classes/.ClassFighter.xml.vellumar-Zz9x0Q"), true},
      {TempPath("Classes/Deep/.x.xml.vellumar-abcdef"), false},  // deeper than asked
      {TempPath(".unsettled-start-files"), false},
      {TempPath(".Hero.XML.unfinished-save"), false},
      {TempPath(".Hero.XML.vellumar-a1B2c"), false},
      {TempPath("Hero.XML.vellumar-a1B2c3"), false},
      {TempPath(".vellumar-abcdef"), false},
      // Hidden files of the user's that merely end in six letters.
      {TempPath(".notes.backup"), false},
      {TempPath(".Hero.XML.a1B2c3"), false},
  };
  for (const auto& [path, removed] : files) std::ofstream(path) << "x";
  // A save still writing, here or in another running program, holds its file.
  const fs::path writing = TempPath(".Other.xml.vellumar-q1w2e3");
  std::ofstream(writing) << "x";
  const int held = ::open(writing.c_str(), O_RDONLY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  EXPECT_EQ(RemoveLeftTemporaryFiles({Folder()}, 1), 2);
  for (const auto& [path, removed] : files) EXPECT_EQ(fs::exists(path), !removed) << path;
  EXPECT_TRUE(fs::exists(writing));
  ::close(held);
}

TEST_F(SaveFailuresTest, ASetOfFilesLeavesANoteFromItsFirstReplacedFileUntilItsMainFileIsInPlace) {
  const fs::path main = TempPath("Campaign.xml"), part = TempPath("community.xml");
  const fs::path note = FileSetSave::NoteOf(main);
  {
    FileFaults count;
    FileSetSave set(main, files);
    ASSERT_TRUE(set.Begun());
    // Nothing is written before a file of the set, and nothing of it is cut off yet.
    EXPECT_TRUE(count.taken.empty());
    EXPECT_FALSE(FileSetSave::WasCutOff(main));
    ASSERT_TRUE(SaveFileAtomically(part, "part"));
    // The note is on disk (written, flushed, renamed, its folder flushed) before the first file is replaced.
    const std::vector<std::pair<FileStep, fs::path>> order{
        {FileStep::Write, part}, {FileStep::Flush, part},         {FileStep::Write, note},
        {FileStep::Flush, note}, {FileStep::Rename, note},        {FileStep::FlushFolder, Folder()},
        {FileStep::Rename, part}, {FileStep::FlushFolder, Folder()}};
    ASSERT_EQ(count.taken.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
      EXPECT_EQ(count.taken[i].step, order[i].first) << i;
      EXPECT_EQ(count.taken[i].file, order[i].second) << i;
    }
    EXPECT_TRUE(FileSetSave::WasCutOff(main));
    // Once the main file, written last, is in place, the new set is whole.
    ASSERT_TRUE(SaveFileAtomically(main, "whole"));
    EXPECT_FALSE(FileSetSave::WasCutOff(main));
    const std::size_t before = count.taken.size();
    set.Finish();
    EXPECT_FALSE(fs::exists(note));
    // The note's going is flushed with its folder, so no power cut brings it back.
    ASSERT_EQ(count.taken.size(), before + 2);
    EXPECT_EQ(count.taken[before].step, FileStep::Remove);
    EXPECT_EQ(count.taken[before + 1].step, FileStep::FlushFolder);
  }
  {
    // A start's own saves, which do not wait for the disk, do not wait for it there either.
    const UnflushedSaves start([] {});
    FileFaults count;
    FileSetSave set(main, files);
    ASSERT_TRUE(SaveFileAtomically(main, "whole again"));
    const std::size_t before = count.taken.size();
    set.Finish();
    ASSERT_EQ(count.taken.size(), before + 1);
    EXPECT_EQ(count.taken[before].step, FileStep::Remove);
  }
  {
    // A set whose files already hold what is saved replaces none and leaves no note.
    FileFaults count;
    FileSetSave set(main, files);
    ASSERT_TRUE(SaveFileAtomically(part, "part"));
    ASSERT_TRUE(SaveFileAtomically(main, "whole again"));
    EXPECT_TRUE(count.taken.empty());
    EXPECT_FALSE(fs::exists(note));
  }
  {
    FileSetSave set(main, files);
    // A set whose first file fails keeps the failure, also past later saves.
    FileFaults faults(FileFaults::Mode::Fail, 1, ENOSPC);
    EXPECT_FALSE(SaveFileAtomically(TempPath("community.xml"), "x"));
    EXPECT_TRUE(SaveFileAtomically(TempPath("other.xml"), "x"));
    EXPECT_EQ(LastSaveFailure().error, SaveError::DiskFull);
    EXPECT_EQ(LastSaveFailure().file, TempPath("community.xml"));
  }
  EXPECT_TRUE(FileSetSave::WasCutOff(main));
  // Without its note on disk no file of the set is replaced: the first save
  // writes its file (step 1), then fails to write the note (step 2).
  FileSetSave refused(TempPath("Other.xml"), files);
  FileFaults faults(FileFaults::Mode::Fail, 2, EROFS);
  EXPECT_FALSE(SaveFileAtomically(TempPath("part of other.xml"), "x"));
  EXPECT_FALSE(fs::exists(TempPath("part of other.xml")));
  EXPECT_EQ(LastSaveFailure().error, SaveError::ReadOnlyFileSystem);
}

// A set stopped (the program killed) at any step, its files flushed one by one
// or all before the main file, is said to be cut off exactly when its files
// mix the two saves: a set found whole, old or new, is not. A save whose main
// file holds what it held (an edit of one record) writes only the files that
// change: a set stopped then is never found mixed and called whole, nor found
// still old and called cut off.
TEST_F(SaveFailuresTest, ASetStoppedAtAnyStepIsCutOffOnlyWhenItsFilesMixTwoSaves) {
  const fs::path main = TempPath("Rules.xml");
  const std::vector<fs::path> parts{TempPath("SkillA.xml"), TempPath("SkillB.xml"), TempPath("SkillC.xml")};
  for (const bool sameMain : {false, true}) {
    for (const bool deferred : {false, true}) {
      const std::string how = std::string(sameMain ? "main file the same, " : "") + (deferred ? "deferred, " : "");
      auto save = [&](const std::string& age) {
        // One part is the same in both saves.
        return SaveSet(
            main, parts, deferred,
            [&](const fs::path& part) { return part == parts[1] ? "same" : age + " " + part.filename().string(); },
            sameMain ? "the main file" : age);
      };
      // The ages the files of the set were found at ("old", "new").
      auto ages = [&] {
        std::set<std::string> found;
        for (const fs::path& file : {parts[0], parts[2], main})
          if (!sameMain || file != main) found.insert(saved_files::FileBytes(file).substr(0, 3));
        return found;
      };
      ASSERT_TRUE(save("old"));
      int steps = 0;
      {
        FileFaults count;
        ASSERT_TRUE(save("new"));
        steps = count.Count();
      }
      int mixed = 0;
      for (int stop = 1; stop <= steps; ++stop) {
        ASSERT_TRUE(save("old")) << stop;
        {
          FileFaults faults(FileFaults::Mode::Stop, stop);
          save("new");
          ASSERT_TRUE(faults.Stopped()) << stop;
        }
        const std::set<std::string> found = ages();
        const bool whole = found.size() == 1;
        mixed += whole ? 0 : 1;
        // With the main file the same, a whole new set may still be called cut off
        // while its note is on disk; a mixed set is never called whole.
        const bool said = FileSetSave::WasCutOff(main);
        if (!sameMain || !whole || found.count("old")) {
          EXPECT_EQ(said, !whole) << how << "stopped at " << stop;
        }
        RemoveLeftTemporaryFiles({Folder()});
      }
      EXPECT_GT(mixed, 0) << how;
    }
  }
}

// A set saved under a new name (its main file new), its files flushed one by
// one or all before the main file, stopped (the program killed) or failed at
// any step: what a start then finds is the set whole, or no file the set made
// and no note. A file that stood
// there before the set, a file another program wrote over the set's since, and
// the files of a set whose main file was there before (a save cut off) stay.
TEST_F(SaveFailuresTest, AStartTakesAwayWhatASetUnderANewNameMadeBeforeItsMainFileWasInPlace) {
  const fs::path main = TempPath("Copy.xml");
  const fs::path note = FileSetSave::NoteOf(main);
  const std::vector<fs::path> made{TempPath("Copy A.xml"), TempPath("Sub/Copy B.xml")};
  const fs::path theirs = TempPath("Kept.xml");
  std::vector<fs::path> parts = made;
  parts.push_back(theirs);
  fs::create_directories(TempPath("Sub"));
  const auto reset = [&] {
    for (const fs::path& file : {main, note, made[0], made[1]}) fs::remove(file);
    std::ofstream(theirs, std::ios::binary) << "theirs";
    // Each save is the first of its document: none asks after files it knew.
    files.Clear();
  };
  const auto save = [&](bool deferred) {
    return SaveSet(main, parts, deferred, [](const fs::path& part) { return "new " + part.filename().string(); },
                   "main");
  };
  const auto remaining = [&] {
    std::vector<fs::path> found;
    for (const fs::path& file : {main, note, made[0], made[1], theirs})
      if (fs::exists(file)) found.push_back(file);
    return found;
  };
  for (const bool deferred : {false, true}) {
    reset();
    int steps = 0;
    {
      FileFaults count;
      ASSERT_TRUE(save(deferred));
      steps = count.Count();
    }
    for (int stop = 1; stop <= steps; ++stop) {
      // Killed there, the start takes away what is left; failed there, the save itself does.
      for (const FileFaults::Mode mode : {FileFaults::Mode::Stop, FileFaults::Mode::Fail}) {
        SCOPED_TRACE(std::string(deferred ? "deferred, " : "") +
                     (mode == FileFaults::Mode::Stop ? "stopped" : "failed") + " at " + std::to_string(stop));
        reset();
        {
          FileFaults faults(mode, stop);
          save(deferred);
        }
        RemoveLeftTemporaryFiles({Folder()}, 1);
        const bool whole = fs::exists(main);
        std::vector<FileSetSave::LeftBehind> left;
        if (mode == FileFaults::Mode::Stop) left = FileSetSave::RemoveLeftBehind({Folder()}, 1);
        if (whole) {
          EXPECT_TRUE(left.empty());
          EXPECT_TRUE(fs::exists(made[0]) && fs::exists(made[1]));
        } else {
          EXPECT_EQ(remaining(), std::vector<fs::path>{theirs});
        }
      }
    }
    // Stopped before the main file: one of its files written over by another program since stays.
    reset();
    {
      const StoppedAt stopped(FileStep::Rename, main);
      save(deferred);
    }
    SaveAsAnotherProgram(made[1], "another program's");
    const std::vector<FileSetSave::LeftBehind> left = FileSetSave::RemoveLeftBehind({Folder()}, 1);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].mainFile, main);
    EXPECT_EQ(left[0].removed, 1);
    EXPECT_EQ(remaining(), (std::vector<fs::path>{made[1], theirs}));
  }
  // A save over a main file that was there, cut off, its main file removed since: not the set's to judge.
  reset();
  ASSERT_TRUE(save(false));
  {
    const StoppedAt stopped(FileStep::Rename, main);
    SaveSet(main, parts, false, [](const fs::path&) { return std::string("newer"); }, "main again");
  }
  ASSERT_TRUE(fs::exists(note));
  fs::remove(main);
  const std::vector<fs::path> before = remaining();
  EXPECT_TRUE(FileSetSave::RemoveLeftBehind({Folder()}, 1).empty());
  EXPECT_EQ(remaining(), before);
}

// A power cut at any step of a set's save, whatever it defers: a file renamed
// over its target before its bytes were flushed may come back empty, so every
// rename comes after a flush of its file's bytes (the file's own or the whole
// file system's), and the folder entries are flushed after the renames.
TEST_F(SaveFailuresTest, APowerCutAtAnyStepOfASetLeavesEachFileOldOrNewNeverEmpty) {
  const fs::path main = TempPath("Rules.xml");
  const std::vector<fs::path> parts{TempPath("SkillA.xml"), TempPath("SkillB.xml"), TempPath("SkillC.xml")};
  for (const bool deferred : {false, true}) {
    auto save = [&](const std::string& age) {
      return SaveSet(
          main, parts, deferred, [&](const fs::path& part) { return age + " " + part.filename().string(); }, age);
    };
    // Files whose rename may be on disk without their bytes, were the power cut after these steps.
    auto mayBeEmpty = [](const std::vector<FileFaults::Taken>& steps) {
      std::set<fs::path> unflushed, empty;
      for (const FileFaults::Taken& step : steps) {
        if (step.step == FileStep::Write) unflushed.insert(step.file);
        if (step.step == FileStep::Flush) unflushed.erase(step.file);
        if (step.step == FileStep::FlushFileSystem) unflushed.clear();
        if (step.step == FileStep::Rename && unflushed.count(step.file)) empty.insert(step.file);
      }
      return empty;
    };
    ASSERT_TRUE(save("old"));
    int steps = 0;
    {
      FileFaults count;
      ASSERT_TRUE(save("new"));
      steps = count.Count();
      // The renames reach the disk before the main file is written.
      std::size_t lastRename = 0, mainWrite = 0, flushBetween = 0;
      for (std::size_t i = 0; i < count.taken.size(); ++i) {
        const FileFaults::Taken& t = count.taken[i];
        if (t.step == FileStep::Rename && t.file != main && t.file != FileSetSave::NoteOf(main)) lastRename = i;
        if (t.step == FileStep::Write && t.file == main) mainWrite = i;
        if ((t.step == FileStep::FlushFolder || t.step == FileStep::FlushFileSystem) && i > lastRename &&
            !mainWrite)
          flushBetween = i;
      }
      EXPECT_GT(flushBetween, lastRename) << deferred;
    }
    for (int stop = 1; stop <= steps; ++stop) {
      ASSERT_TRUE(save("old")) << stop;
      std::set<fs::path> empty;
      {
        FileFaults faults(FileFaults::Mode::Stop, stop);
        save("new");
        ASSERT_TRUE(faults.Stopped()) << stop;
        empty = mayBeEmpty(faults.taken);
      }
      for (const fs::path& part : parts) {
        const std::string bytes = saved_files::FileBytes(part);
        EXPECT_TRUE(bytes == "old " + part.filename().string() || bytes == "new " + part.filename().string())
            << part << " at " << stop;
        EXPECT_EQ(empty.count(part), 0u) << (deferred ? "deferred, " : "") << part << " stopped at " << stop;
      }
      RemoveLeftTemporaryFiles({Folder()});
    }
  }
}

// A file of a document that another program (another copy of this one, another
// window of this copy) saved since the document read or saved it is replaced
// only when the user says so, asked with the file named as the user knows it. A
// file the document never knew, one nobody changed, one only touched (written
// again with the same bytes), one that holds what is saved, a settings file and
// a file saved as no document's are replaced without a word.
TEST_F(SaveFailuresTest, AFileAnotherCopySavedSinceIsReplacedOnlyWhenTheUserSaysSo) {
  enum class Knew { Read, Saved, Never };
  enum class Other { Replaced, RewroteInPlace, OtherWindowSaved, Touched, WroteWhatIsSaved, Nothing };
  struct Case {
    const char* name;
    Knew knew;
    Other other;
    int answer;
    bool asked;
    bool saved;
    bool settings = false;
    bool noDocument = false;
  };
  const Case cases[] = {
      {"read, then replaced by another copy: no", Knew::Read, Other::Replaced, IDNO, true, false},
      {"read, then replaced by another copy: yes", Knew::Read, Other::Replaced, IDYES, true, true},
      {"saved, then rewritten in place: no", Knew::Saved, Other::RewroteInPlace, IDNO, true, false},
      {"saved, then replaced: yes", Knew::Saved, Other::Replaced, IDYES, true, true},
      {"saved, then saved by another window of this copy: no", Knew::Saved, Other::OtherWindowSaved, IDNO, true,
       false},
      {"read, then only touched", Knew::Read, Other::Touched, IDNO, false, true},
      {"saved, nobody changed it", Knew::Saved, Other::Nothing, IDNO, false, true},
      {"never read here", Knew::Never, Other::Replaced, IDNO, false, true},
      {"replaced by what is saved", Knew::Saved, Other::WroteWhatIsSaved, IDNO, false, true},
      {"a settings file", Knew::Saved, Other::Replaced, IDNO, false, true, true},
      {"saved as no document's file", Knew::Saved, Other::Replaced, IDNO, false, true, false, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    const fs::path file = TempPath("Hero" + std::to_string(n++) + ".ch5");
    // Named as a relative name in the folder resolves: the user knows it without the ".".
    const fs::path named = Folder() / "." / file.filename();
    KnownFiles window;
    {
      const DocumentFiles of(&window);
      if (c.knew == Knew::Saved) {
        ASSERT_TRUE(SaveFileAtomically(named, "mine")) << c.name;
      } else {
        SaveAsAnotherProgram(file, "theirs");
        if (c.knew == Knew::Read) {
          ASSERT_TRUE(ReadFileBytes(named)) << c.name;
        }
      }
    }
    const std::string known = saved_files::FileBytes(file);
    if (c.other == Other::Replaced) SaveAsAnotherProgram(file, "theirs, saved later");
    if (c.other == Other::WroteWhatIsSaved) SaveAsAnotherProgram(file, "new");
    if (c.other == Other::RewroteInPlace) std::ofstream(file, std::ios::trunc) << "theirs, written in place";
    if (c.other == Other::OtherWindowSaved) {
      KnownFiles otherWindow;
      const DocumentFiles of(&otherWindow);
      ASSERT_TRUE(SaveFileAtomically(file, "the other window's")) << c.name;
    }
    if (c.other == Other::Touched) {
      std::ofstream(file, std::ios::trunc) << known;
      fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(5));
    }
    const std::string before = saved_files::FileBytes(file);
    ui.calls.clear();
    ui.answers.push_back(c.answer);
    std::optional<UnguardedSaves> settings;
    if (c.settings) settings.emplace();
    SaveError error = SaveError::None;
    {
      const DocumentFiles of(c.noDocument ? nullptr : &window);
      EXPECT_EQ(SaveFileAtomically(named, "new", &error), c.saved) << c.name;
    }
    settings.reset();
    ui.answers.clear();
    const auto boxes = ui.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), c.asked ? 1u : 0u) << c.name;
    if (c.asked) {
      EXPECT_NE(boxes[0].text.find(file.string()), std::string::npos) << boxes[0].text;
      EXPECT_EQ(boxes[0].text.find("/./"), std::string::npos) << boxes[0].text;
      EXPECT_NE(boxes[0].text.find("another copy of Vellumar"), std::string::npos) << boxes[0].text;
    }
    EXPECT_EQ(saved_files::FileBytes(file), c.saved ? "new" : before) << c.name;
    if (c.saved) continue;
    EXPECT_EQ(error, SaveError::ChangedOnDisk) << c.name;
    EXPECT_NE(LastSaveFailureText().find(file.string()), std::string::npos) << LastSaveFailureText();
    EXPECT_EQ(Entries(), n) << c.name;  // no temporary file is left
  }
}

// A set asks once, before it writes any file, naming every file of the set that
// changed since its document read or saved them (the main file first, each as
// the user knows it): at its first save after the document read them as at a
// later one, and with them the files of the set that other documents keep (a
// campaign's communities). No writes no file and leaves no note; a file only
// touched is not named; a set saved under another main file asks nothing of
// the files known under the old one.
TEST_F(SaveFailuresTest, ASetAsksOnceForEveryFileAnotherCopyChangedBeforeItWritesAny) {
  const fs::path main = TempPath("Mine.xml"), community = TempPath("Community_Fen.xml");
  const std::vector<fs::path> parts{TempPath("RaceElf.xml"), TempPath("RaceOrc.xml"), TempPath("RingOfMine.xml")};
  // Each file as a relative name in the folder resolves.
  auto named = [this](const fs::path& file) { return Folder() / "." / file.filename(); };
  auto save = [&](KnownFiles& document, KnownFiles& fen, const std::string& text) {
    std::vector<fs::path> othersChanged;
    if (fen.ChangedOnDisk(community)) othersChanged.push_back(community);
    FileSetSave set(named(main), document, othersChanged);
    if (!set.Begun()) return false;
    for (const fs::path& part : parts)
      if (!SaveFileAtomically(named(part), text)) return false;
    {
      const DocumentFiles itsOwn(&fen);
      if (!SaveFileAtomically(community, text)) return false;
    }
    if (!SaveFileAtomically(named(main), text)) return false;
    set.Finish();
    return true;
  };
  const std::vector<fs::path> all{main, parts[0], parts[1], parts[2], community};
  for (const bool firstSave : {true, false}) {
    for (const int answer : {IDNO, IDYES}) {
      const std::string when = std::string(firstSave ? "first save after reading, " : "a later save, ") +
                               (answer == IDYES ? "yes" : "no");
      KnownFiles document, fen;
      if (firstSave) {
        for (const fs::path& file : all) SaveAsAnotherProgram(file, "mine");
        const DocumentFiles reading(&document);
        for (const fs::path& file : {main, parts[0], parts[1], parts[2]}) ASSERT_TRUE(ReadFileBytes(named(file)));
        document.SetMainFile(named(main));
        const DocumentFiles readingCommunity(&fen);
        ASSERT_TRUE(ReadFileBytes(community));
      } else {
        ASSERT_TRUE(save(document, fen, "mine")) << when;
      }
      for (const fs::path& file : {parts[2], main, parts[0], community}) SaveAsAnotherProgram(file, "theirs");
      std::ofstream(parts[1], std::ios::trunc) << "mine";
      fs::last_write_time(parts[1], fs::last_write_time(parts[1]) + std::chrono::seconds(5));
      std::vector<std::optional<FileIdentity>> identities;
      for (const fs::path& file : all) identities.push_back(IdentityOnDisk(file));
      const std::uint64_t digest = saved_files::FolderDigest(Folder());
      ui.calls.clear();
      ui.answers.push_back(answer);
      EXPECT_EQ(save(document, fen, "new"), answer == IDYES) << when;
      const auto boxes = ui.CallsOf("MessageBox");
      ASSERT_EQ(boxes.size(), 1u) << when;
      const std::string& text = boxes[0].text;
      EXPECT_LT(text.find(main.string()), text.find(parts[0].string())) << text;
      for (const fs::path& file : {parts[0], parts[2], community})
        EXPECT_NE(text.find(file.string()), std::string::npos) << when << "\n" << text;
      EXPECT_EQ(text.find(parts[1].string()), std::string::npos) << text;
      EXPECT_EQ(text.find("/./"), std::string::npos) << text;
      if (answer == IDNO) {
        EXPECT_EQ(LastSaveFailure().error, SaveError::ChangedOnDisk);
        EXPECT_EQ(LastSaveFailure().file, main);
        EXPECT_EQ(saved_files::FolderDigest(Folder()), digest) << when;
        for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(IdentityOnDisk(all[i]), identities[i]) << all[i];
        EXPECT_FALSE(fs::exists(FileSetSave::NoteOf(main))) << when;
        // Saved under another name, the set is not the files known under the old one.
        ui.calls.clear();
        EXPECT_TRUE(FileSetSave(named(TempPath("Copy.xml")), document).Begun()) << when;
        EXPECT_TRUE(ui.CallsOf("MessageBox").empty()) << when;
      } else {
        for (const fs::path& file : all) EXPECT_EQ(saved_files::FileBytes(file), "new") << file;
      }
    }
  }
}

TEST_F(SaveFailuresTest, AMoveNeverGoesOverAnExistingFile) {
  const fs::path from = TempPath("ClassFighter.xml"), to = TempPath("Classes.xml");
  std::ofstream(from) << "moved";
  std::ofstream(to) << "kept";
  EXPECT_FALSE(MoveFileNoReplace(from, to));
  EXPECT_EQ(ReadBytes(to), "kept");
  EXPECT_EQ(ReadBytes(from), "moved");
  fs::remove(to);
  EXPECT_TRUE(MoveFileNoReplace(from, to));
  EXPECT_EQ(ReadBytes(to), "moved");
  EXPECT_FALSE(fs::exists(from));
}
