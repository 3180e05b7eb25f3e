#pragma once
// What reading a file (and the files it includes) could not take as it stands:
// documents that are not well formed, which are refused whole, and values that
// are not numbers, which read as the number they begin with (0 for none). A
// report collects while it lives; a report begun while another collects joins
// that one, so that a configuration and all its sub-files give one list. The
// outermost report shows its list once, when it ends; a value listed once is
// not listed again in the same run.
#include <libxml/tree.h>

#include <cstdint>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct ReadProblem {
  std::string file;
  long line = 0;
  // The record and field of a value ("Race "Elf" / StatMod "Intelligence" / Value");
  // empty for a document that is not well formed.
  std::string where;
  // The text found for a value; libxml2's message for a document.
  std::string text;
  std::int64_t readAs = 0;
  bool damaged = false;
  // A file that could not be read at all (missing, empty, a folder), with
  // `text` saying what stands in its place; refused as a damaged one is when
  // `damaged` is set too.
  bool unread = false;
  // A file read whole, with `text` saying what its reading could not tell for sure.
  bool uncertain = false;
  // A value refused as it stands (a link that would lead elsewhere): what
  // it is not, and what is done instead; empty for a number.
  std::string refused;
};

class LoadReport {
 public:
  LoadReport();
  ~LoadReport();
  LoadReport(const LoadReport&) = delete;
  LoadReport& operator=(const LoadReport&) = delete;

  // Whether a document was refused since this report began.
  bool Damaged() const;
  // Whether nothing was noted since this report began.
  bool Empty() const;
  // What was noted since this report began.
  std::vector<ReadProblem> Problems() const;
  // The message listing them; empty when there is nothing.
  std::string Text() const;
  // For the outermost report: the message it would show at its end, taken so
  // that the caller says it instead (with other news); nothing is shown then.
  std::string TakeText();

  // Whether a report is collecting on this thread.
  static bool Collecting();
  // A document that is not well formed. Without a report collecting it is shown at once.
  static void NoteDamaged(std::string_view file, long line, std::string_view message);
  // A file that could not be read at all, `why` saying so ("the file is
  // missing"); counted as damaged. Without a report collecting it is shown at once.
  static void NoteUnread(std::string_view file, std::string_view why);
  // A file another one names that is not there, `why` saying what becomes of
  // it; listed, not counted as damaged: what names it is still read. Without a
  // report collecting it is shown at once.
  static void NoteMissing(std::string_view file, std::string_view why);
  // What reading a file could not tell for sure, `what` saying what it took
  // instead; listed, not counted as damaged. Without a report collecting it is shown at once.
  static void NoteUncertain(std::string_view file, std::string_view what);
  // A value of the attribute of `element` that is not a whole number; noted only
  // while a report collects. The file and line come from the element's document.
  static void NoteValue(const xmlNode* element, const char* attribute, std::string_view text, std::int64_t readAs);
  // A value of the attribute of `element` that is refused (`refused` says why
  // and what is done instead: "is not a plain file name; ..."); noted only while
  // a report collects.
  static void NoteRefused(const xmlNode* element, const char* attribute, std::string_view text,
                          std::string_view refused);
  // What became of the load, said after the list ("The configuration ... was
  // not loaded."); kept only while a report collects, and only with a problem
  // listed. `filesWritten`: the outcome wrote files listed (made them again),
  // and the list no longer ends saying none was written to.
  static void NoteOutcome(std::string_view text, bool filesWritten = false);

 private:
  std::size_t first_;
  bool outermost_;
};

// The files of the problems that were refused whole (damaged, or not read at
// all), each once, in the order listed.
std::vector<std::string> RefusedFiles(const std::vector<ReadProblem>& problems);

// The message for a list of problems and what became of the load; empty for
// no problem. At most `most` problems are listed.
inline constexpr std::size_t kMostProblemsListed = 30;
std::string LoadReportText(const std::vector<ReadProblem>& problems, const std::vector<std::string>& outcomes = {},
                           std::size_t most = kMostProblemsListed, bool filesWritten = false);
