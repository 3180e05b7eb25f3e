#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text_codec.h"
#include "platform/file_set_save.h"
#include "platform/text_file.h"
#include "tests/support/file_faults.h"
#include "tests/support/vellumar_test.h"

using namespace platform;

class TextFileTest : public VellumarTest {};

TEST_F(TextFileTest, Windows1252FileReadsAsUtf8AndWritesBackByteForByte) {
  const std::string bytes = "Caf\xE9 \xBD ration\r\nsecond line \x80\r\n";
  auto path = TempPath("legacy.txt");
  ASSERT_TRUE(SaveFileAtomically(path, bytes));

  auto text = ReadLegacyTextFile(path);
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, "Caf\u00e9 \u00bd ration\nsecond line \u20ac\n");

  auto out = TempPath("back.txt");
  ASSERT_TRUE(SaveLegacyTextFile(out, *text));
  EXPECT_EQ(ReadBytes(out), bytes);
}

TEST(DropCrBeforeLfTest, DropsOnlyTheCrOfEachCrLf) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"a\nb", "a\nb"},
      {"a\r\nb\r\n", "a\nb\n"},
      {"\r\n\r\n", "\n\n"},
      {"a\r\r\nb\rc\n\r", "a\r\nb\rc\n\r"},
      {"one\r\ntwo\nthree\r\n\r", "one\ntwo\nthree\n\r"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(DropCrBeforeLf(text), expected) << text;
}

TEST_F(TextFileTest, Utf8FileIsKeptAndUnmappableCharactersBecomeQuestionMarks) {
  EXPECT_EQ(DecodeLegacyText("\xC3\xA9t\xC3\xA9"), "\u00e9t\u00e9");
  EXPECT_EQ(Utf8ToCp1252("a\u4e2db"), "a?b");
  EXPECT_EQ(Utf8Prefix("\u00e9\u00e9\u00e9", 2), "\u00e9\u00e9");
  EXPECT_EQ(Utf8Length("\u00e9a"), 2u);
}

TEST_F(TextFileTest, FailedSaveKeepsTheOldFileAndReportsFailure) {
  auto path = TempPath("keep.txt");
  ASSERT_TRUE(SaveFileAtomically(path, "old contents"));
  EXPECT_FALSE(SaveFileAtomically(Folder() / "missing-folder" / "x.txt", "new"));

  // A folder that cannot be written: the rename never happens, the old file stays.
  if (::geteuid() != 0) {
    ::chmod(Folder().c_str(), 0500);
    EXPECT_FALSE(SaveFileAtomically(path, "new contents"));
    ::chmod(Folder().c_str(), 0700);
  }
  EXPECT_EQ(ReadBytes(path), "old contents");
  // No temporary file is left behind.
  int entries = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(Folder())) ++entries;
  EXPECT_EQ(entries, 1);
}

// Saves under a deferred flush, nested or not, are complete files as soon as the
// save returns; a failed one still leaves the old file.
TEST_F(TextFileTest, DeferredSavesAreWholeFilesAndFailuresStillKeepTheOld) {
  const auto a = TempPath("a.xml"), b = TempPath("b.xml");
  ASSERT_TRUE(SaveFileAtomically(b, "old"));
  {
    DeferredSync outer;
    ASSERT_TRUE(SaveFileAtomically(a, "first"));
    {
      DeferredSync inner;
      ASSERT_TRUE(SaveFileAtomically(a, "second"));
      EXPECT_FALSE(SaveFileAtomically(Folder() / "missing-folder" / "b.xml", "new"));
    }
    EXPECT_EQ(ReadBytes(a), "second");
  }
  EXPECT_EQ(ReadBytes(a), "second");
  EXPECT_EQ(ReadBytes(b), "old");
}

// Unflushed saves are whole files as well; the scope's note runs once, before
// the first of them, and is itself flushed, with its folder, before that file
// is written, even when the first save is a file of a set; a deferred flush
// inside the scope changes nothing.
TEST_F(TextFileTest, UnflushedSavesNoteTheFirstSaveBeforeItAndAreWholeFiles) {
  const auto note = TempPath("note"), a = TempPath("a.xml"), main = TempPath("main.xml");
  int notes = 0;
  KnownFiles files;
  FileFaults steps;
  {
    UnflushedSaves saves([&] {
      ++notes;
      EXPECT_FALSE(std::filesystem::exists(a));
      ASSERT_TRUE(SaveFileAtomically(note, "begun"));
    });
    EXPECT_FALSE(saves.Saved());
    {
      FileSetSave set(main, files);
      DeferredSync inner;
      ASSERT_TRUE(SaveFileAtomically(a, "first"));
      ASSERT_TRUE(SaveFileAtomically(a, "second"));
      ASSERT_TRUE(DeferredSync::FlushNow());
      ASSERT_TRUE(SaveFileAtomically(main, "main"));
      set.Finish();
    }
    EXPECT_TRUE(saves.Saved());
  }
  EXPECT_EQ(notes, 1);
  EXPECT_EQ(ReadBytes(note), "begun");
  EXPECT_EQ(ReadBytes(a), "second");
  std::vector<FileStep> ofNote;
  bool fileFlushed = false;
  for (const FileFaults::Taken& taken : steps.taken) {
    if (taken.file == note) ofNote.push_back(taken.step);
    fileFlushed = fileFlushed || (taken.file == a && taken.step != FileStep::Write && taken.step != FileStep::Rename);
  }
  EXPECT_EQ(ofNote, (std::vector<FileStep>{FileStep::Write, FileStep::Flush, FileStep::Rename}));
  ASSERT_GT(steps.taken.size(), 4u);
  EXPECT_EQ(steps.taken[3].step, FileStep::FlushFolder);
  EXPECT_EQ(steps.taken[4].file, a);
  EXPECT_FALSE(fileFlushed);
  // The note is no file of the set: the set never named it nor asked about it.
  EXPECT_FALSE(std::filesystem::exists(FileSetSave::NoteOf(main)));
  EXPECT_EQ(files.Find(note), nullptr);
}

// A copy holds the source's bytes, whatever their size; a source that is no
// regular file, or a target folder that is missing, fails and keeps the old target.
TEST_F(TextFileTest, CopiesHoldTheSourcesBytesAndFailuresKeepTheOldTarget) {
  std::string big(300000, '\0');
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7919 % 251);
  const auto source = TempPath("source.bin"), target = TempPath("target.bin");
  ASSERT_TRUE(SaveFileAtomically(source, big));
  ASSERT_TRUE(SaveFileAtomically(target, "old"));
  EXPECT_FALSE(CopyFileVerified(TempPath("missing.bin"), target));
  EXPECT_FALSE(CopyFileVerified(Folder(), target));
  EXPECT_FALSE(CopyFileVerified(source, Folder() / "missing-folder" / "x.bin"));
  EXPECT_EQ(ReadBytes(target), "old");
  ASSERT_TRUE(CopyFileVerified(source, target));
  EXPECT_EQ(ReadBytes(target), big);
  ASSERT_TRUE(SaveFileAtomically(source, ""));
  ASSERT_TRUE(CopyFileVerified(source, target));
  EXPECT_EQ(ReadBytes(target), "");
}

// Whatever a name turns out to be, the whole-file read ends at once: a pipe
// without a writer, a device without end, a folder and a file above the limit
// are refused with their reason; a regular file up to the limit is read whole.
TEST_F(TextFileTest, WholeFileReadRefusesWhatIsNotARegularFileOfBoundedSize) {
  const auto fifo = TempPath("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto folder = TempPath("folder");
  std::filesystem::create_directory(folder);
  const auto huge = TempPath("huge");
  { std::ofstream(huge) << "x"; }
  std::filesystem::resize_file(huge, kMostFileBytes + 1);  // sparse: no disk is used
  const auto small = TempPath("small");
  { std::ofstream(small, std::ios::binary) << "abc\r\n"; }

  struct Case {
    std::filesystem::path path;
    std::uintmax_t limit;
    FileReadError error;
    const char* text;
  };
  const Case cases[] = {
      {fifo, kMostFileBytes, FileReadError::NotRegular, "is not a regular file"},
      {"/dev/zero", kMostFileBytes, FileReadError::NotRegular, "is not a regular file"},
      {"/dev/null", kMostFileBytes, FileReadError::NotRegular, "is not a regular file"},
      {folder, kMostFileBytes, FileReadError::NotRegular, "is not a regular file"},
      {huge, kMostFileBytes, FileReadError::TooLarge, "is too large: it is larger than 256 MB"},
      {small, 4, FileReadError::TooLarge, "is larger than"},
      {TempPath("missing"), kMostFileBytes, FileReadError::NotFound, "could not be found"},
      {small, 5, FileReadError::None, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    FileReadError error = FileReadError::Unreadable;
    auto bytes = ReadFileBytes(c.path, &error, c.limit);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(bytes.has_value(), c.error == FileReadError::None);
    if (bytes) {
      EXPECT_EQ(*bytes, "abc\r\n");
    }
    const std::string text = FileReadErrorText(error, c.path);
    EXPECT_NE(text.find(c.text), std::string::npos) << text;
    if (c.error != FileReadError::None) {
      EXPECT_NE(text.find(c.path.string()), std::string::npos) << text;
    }
  }
  EXPECT_FALSE(ReadLegacyTextFile(fifo));
}

TEST_F(TextFileTest, LegacyStreamEncodesAsTheWholeTextWouldBeWhereverItsWritesEnd) {
  // The old two-step form: CR LF first, then Windows-1252.
  const auto twoSteps = [](const std::string& text) {
    std::string crlf;
    for (char c : text) {
      if (c == '\n') crlf += '\r';
      crlf += c;
    }
    return Utf8ToCp1252(crlf);
  };
  // Sequences whole, cut short, malformed and without a Windows-1252 form, next to line ends.
  const std::string tail = "\xC3\xA9\xE2\x82\xAC\n\xC3\n\xE2\x82\n\xF0\x9F\x98\x80\xC5\x92\xFF\xC0\xAF\n\n";
  for (std::size_t lead = 16370; lead <= 16390; ++lead) {
    const std::string text = std::string(lead, 'a') + "\n" + tail + "\xE2\x82";
    LegacyTextStream out;
    // Written in pieces of one to seven bytes, so that pieces end inside the sequences.
    for (std::size_t at = 0, piece = 1; at < text.size(); at += piece, piece = piece % 7 + 1)
      out << text.substr(at, piece);
    ASSERT_EQ(out.Bytes(), twoSteps(text)) << lead;
    EXPECT_EQ(EncodeLegacyText(text), twoSteps(text)) << lead;
  }
}

// A file that already holds the bytes is left alone (same inode, no temporary
// file); any other content, shorter, longer or different, is replaced whole.
TEST_F(TextFileTest, SaveIfChangedWritesOnlyWhatDiffers) {
  auto inode = [](const std::filesystem::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : ino_t{0};
  };
  const auto path = TempPath("settings.dat");
  ASSERT_TRUE(SaveFileIfChanged(path, "same\r\n"));
  EXPECT_EQ(ReadBytes(path), "same\r\n");
  const ino_t first = inode(path);
  ASSERT_TRUE(SaveFileIfChanged(path, "same\r\n"));
  EXPECT_EQ(inode(path), first);

  for (const std::string next : {"same", "same\r\n\r\n", "Same\r\n", ""}) {
    ASSERT_TRUE(SaveFileIfChanged(path, next)) << next;
    EXPECT_EQ(ReadBytes(path), next);
  }
  int entries = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(Folder())) ++entries;
  EXPECT_EQ(entries, 1);
  EXPECT_FALSE(SaveFileIfChanged(Folder() / "missing-folder" / "x.dat", "x"));
}

TEST(Utf8CheckTest, PiecesGiveTheAnswerOfTheWholeWhereverTheySplit) {
  // Characters of one to four bytes, and the faults a split could hide or
  // invent: stray and surplus continuation bytes, cut and overlong sequences,
  // a surrogate and bytes that begin no character.
  const std::vector<std::string> texts = {"plain text",
                                          "caf\xC3\xA9 \xE2\x82\xAC 5 \xF0\x9F\x98\x80!",
                                          "\xC3\xA9\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
                                          "ab\x80" "cd",
                                          "ab\xC3",
                                          "\xE2\x82",
                                          "x\xF0\x9F\x98\x80\x80",
                                          "\x80\x80\x80\x80\x80",
                                          "\xC0\x80 overlong",
                                          "\xED\xA0\x80 surrogate",
                                          "\xF5\x80\x80\x80",
                                          "end \xFF"};
  for (const std::string& text : texts) {
    const bool whole = platform::IsValidUtf8(text);
    for (std::size_t first = 0; first <= text.size(); ++first)
      for (std::size_t second = first; second <= text.size(); ++second) {
        platform::Utf8Check check;
        check.Take(std::string_view(text).substr(0, first));
        check.Take(std::string_view(text).substr(0, second));
        EXPECT_EQ(check.Finish(text), whole) << text << " split at " << first << " and " << second;
      }
  }
}
