#pragma once
// Small text functions every reader and writer shares.
#include <algorithm>
#include <cstdarg>
#include <string>
#include <string_view>
#include <vector>

#include "platform/case_fold.h"
#include "platform/tagged_reader.h"

// The tolerant comparison of tag lines: case folded (A-Z only), equal when one
// text is a leading part of the other or either is empty; otherwise the
// difference of the first differing folded characters.
int str_cmp(std::string_view a, std::string_view b);

// "None" in any case: the word that marks a text as not set.
bool IsNone(std::string_view text);

// Leading and trailing blanks and tabs removed.
std::string_view TrimBlanks(std::string_view text);

// Exact tag match: the whole line equals the tag without regard to case.
inline bool IsExactTag(std::string_view line, std::string_view tag) { return platform::EqualsNoCase(line, tag); }
// Lenient tag match by str_cmp (callers test for an empty line first); most
// lines differ from a tag in their first two characters, settled here.
inline bool IsLenientTag(std::string_view line, std::string_view tag) {
  const std::size_t shorter = std::min(line.size(), tag.size());
  for (std::size_t i = 0; i < 2 && i < shorter; ++i)
    if (platform::FoldAscii(line[i]) != platform::FoldAscii(tag[i])) return false;
  return str_cmp(line, tag) == 0;
}

// False when `text` is, ignoring case, a prefix of `data`.
bool PrefixMismatch(std::string_view text, std::string_view data);
// True when the needle is empty or occurs in the haystack ignoring case.
bool ContainsNoCase(std::string_view needle, std::string_view haystack);
// Ordering of signed 8-bit characters; a text against a longer text that begins with it gives 0.
int CompareTextCaseSensitive(std::string_view a, std::string_view b);

std::string StripLineBreaks(std::string_view text);
// Skips one leading white-space character, copies the next word lower-cased into
// `word` and returns the rest of the text from the character that stopped it.
std::string_view SplitFirstWord(std::string_view text, std::string& word);
std::string_view SplitTwoWords(std::string_view text, std::string& first, std::string& second);
// Every CR LF becomes LF; a text without any LF gets one appended.
void NormalizeLineBreaks(std::string& text);
// The text that ParagraphBreaksToRtf and then NormalizeLineBreaks made `written`
// of: " \par" LF is the first CR LF of a blank line again, every other LF a CR LF,
// and the LF that the normalising appended to a text of one line is dropped.
std::string TextFromNormalizedLines(std::string_view written);
// The same for the lines of a text block, read without their empty lines: the
// empty line that always follows a paragraph mark is put back first.
std::string TextFromNormalizedLines(const std::vector<std::string>& lines);

// The same, taking the lines one at a time as they are read, into one text.
class NormalizedLinesText {
 public:
  void Add(std::string_view line);
  // The text; the lines added are given up.
  std::string TakeText();

 private:
  std::string written_;
  bool any_ = false;
  bool lastMarked_ = false;  // the last line added ends in a paragraph mark
};
// The number with its English suffix ("1st", "11th", "21st", "111st", "0", "-1th").
std::string FormatOrdinal(int n);
// The number with a leading "+" when it is 0 or more ("+0", "+3", "-2").
std::string SignedText(int n);
// The number with a leading "+" only when it is 1 or more ("0", "+3", "-2").
std::string SignedAboveZero(int n);

// The names in double quotes, separated by ", " ("\"A\", \"B\""), as messages list them.
std::string QuotedList(const std::vector<std::string>& names);
// The first `most` of them so, followed by " and N more" when there are more.
std::string QuotedList(const std::vector<std::string>& names, std::size_t most);
// The first `most` texts as they are, separated by ", ", followed by " and N"
// and `more` when there are more.
std::string ListedUpTo(const std::vector<std::string>& texts, std::size_t most, std::string_view more = " more");
// The first `most` texts each on a line of its own (each after "\r\n"), then a
// line "... and N more" when there are more: a message box's list.
std::string LinesUpTo(const std::vector<std::string>& texts, std::size_t most);
// The parts as a sentence lists them: "a", "a and b", "a, b and c".
std::string JoinedWithAnd(const std::vector<std::string>& parts);
// The names separated by ", ", or by "; " when a name holds a comma of its own
// ("Bless; Restoration, Lesser"), so that each name stays whole.
std::string JoinNames(const std::vector<std::string>& names);

// Replaces every occurrence of `from`; the search resumes after the inserted text.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);
void ReplaceToken(std::string& text, std::string_view token, std::string_view replacement);

// printf-style formatting into a string of any length. The format must be a literal.
std::string FormatToString(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatToStringV(const char* format, va_list args);

// The number a typed text begins with, as the C library reads it: leading white
// space, a sign, then digits up to the first other character; 0 when there is no
// digit. Held within the range of int.
int LeadingNumber(std::string_view text);

// a / b, plus 1 when the remainder is exactly 1.
int DivideRoundingOne(int a, int b);

// A text cut to at most `width` characters, never inside a UTF-8 sequence
// (record fields of fixed width).
std::string CutToField(std::string_view text, std::size_t width);
// The next line of the reader, as much of it as a line buffer of `bufferSize`
// holds, cut to the field's width: one string made from the reader's text.
std::string ReadFieldLine(platform::TaggedReader& in, std::size_t bufferSize, std::size_t width);
