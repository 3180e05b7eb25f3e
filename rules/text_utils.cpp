/*
 * Shared text helpers: tolerant tag comparison, word splitting, list joining for messages, number
 * formatting, and turning paragraph-marked LF lines back into CR LF text. NormalizedLinesText
 * gathers lines one at a time and hands them to the same conversion that TextFromNormalizedLines
 * does on a whole text; the vector overload drives it. Case folding is ASCII only through
 * FoldAscii, except in ContainsNoCase, which folds whole texts with FoldCase.
 */
#include "rules/text_utils.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

#include "platform/case_fold.h"
#include "platform/text_codec.h"

namespace {
// These are the six white-space characters of the C locale, tested directly, so the result never
// depends on the locale or on the sign of char.
bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
}  // namespace

// Only the shorter length is compared, so "abc" against "ABCDEF" gives 0. Characters are cast to
// signed char, so "b" against "a" gives 1 and bytes from 0x80 up count as negative.
int str_cmp(std::string_view a, std::string_view b) {
  if (a.empty() || b.empty()) return 0;
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    char x = platform::FoldAscii(a[i]), y = platform::FoldAscii(b[i]);
    if (x != y) return static_cast<int>(static_cast<signed char>(x)) - static_cast<int>(static_cast<signed char>(y));
  }
  return 0;
}

bool IsNone(std::string_view text) { return platform::EqualsNoCase(text, "None"); }

// The result views the caller's text, which must outlive it; a text of only blanks and tabs gives
// an empty view.
std::string_view TrimBlanks(std::string_view text) {
  std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

bool PrefixMismatch(std::string_view text, std::string_view data) { return !platform::StartsWithNoCase(data, text); }

bool ContainsNoCase(std::string_view needle, std::string_view haystack) {
  if (needle.empty()) return true;
  // A needle longer than the haystack is refused before either text is folded.
  if (needle.size() > haystack.size()) return false;
  // Folding keeps every character's length, and a whole UTF-8 needle cannot
  // match from the middle of a character.
  return platform::FoldCase(haystack).find(platform::FoldCase(needle)) != std::string::npos;
}

// The loop runs over a only: "abc" against "ab" gives 1 when b runs out, while "ab" against "abc"
// ends the loop and gives 0.
int CompareTextCaseSensitive(std::string_view a, std::string_view b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (i >= b.size()) return 1;
    auto x = static_cast<signed char>(a[i]), y = static_cast<signed char>(b[i]);
    if (x < y) return -1;
    if (x > y) return 1;
  }
  return 0;
}

std::string StripLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != '\r' && c != '\n') out += c;
  return out;
}

std::string_view SplitFirstWord(std::string_view text, std::string& word) {
  word.clear();
  if (text.empty()) return {};
  // Only one leading white-space character is skipped. " Foo bar" gives word "foo" and returns "
  // bar", but with two leading spaces the word is empty and the rest starts at the second space.
  std::size_t i = IsWhite(text[0]) ? 1 : 0;
  while (i < text.size() && !IsWhite(text[i])) word += platform::FoldAscii(text[i++]);
  return text.substr(i);
}

std::string_view SplitTwoWords(std::string_view text, std::string& first, std::string& second) {
  // The first call returns its rest starting at the white space that ended the first word, which
  // the second call then skips. "a b c" gives "a", "b" and returns " c".
  return SplitFirstWord(SplitFirstWord(text, first), second);
}

void NormalizeLineBreaks(std::string& text) {
  // A lone CR is left as it is; an empty text becomes "\n".
  ReplaceAll(text, "\r\n", "\n");
  if (text.find('\n') == std::string::npos) text += '\n';
}

namespace {
// The mark includes its leading space and is only recognised at the end of a line.
constexpr std::string_view kParagraphMark = " \\par";
}

std::string JoinNames(const std::vector<std::string>& names) {
  // The separator is chosen once for the whole list, before any name is joined.
  const bool commas = std::any_of(names.begin(), names.end(),
                                  [](const std::string& name) { return name.find(',') != std::string::npos; });
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "" : commas ? "; " : ", ") + name;
  return out;
}

std::string JoinedWithAnd(const std::vector<std::string>& parts) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // There is no comma before "and": {a, b, c} gives "a, b and c", and an empty list gives "".
    if (i > 0) text += i + 1 == parts.size() ? " and " : ", ";
    text += parts[i];
  }
  return text;
}

std::string LinesUpTo(const std::vector<std::string>& texts, std::size_t most) {
  std::string out;
  // Every line, the first included, starts with CR LF, so the result begins with a line break.
  // Five texts with most 3 give three lines, then "... and 2 more".
  for (std::size_t i = 0; i < texts.size() && i < most; ++i) out += "\r\n" + texts[i];
  if (texts.size() > most) out += "\r\n... and " + std::to_string(texts.size() - most) + " more";
  return out;
}

std::string TextFromNormalizedLines(std::string_view written) {
  // The LF is dropped only when it is both the first and the last one, that is the LF that
  // NormalizeLineBreaks appends to a one-line text: "abc\n" gives "abc", while "a\nb\n" keeps its
  // end and gives "a\r\nb\r\n".
  if (!written.empty() && written.find('\n') == written.size() - 1) written.remove_suffix(1);
  std::string text;
  // The extra eighth is only a guess at the CR added for each LF.
  text.reserve(written.size() + written.size() / 8);
  std::size_t start = 0;
  // Using <= lets a text ending in LF go round once more and append the empty tail before
  // breaking. "a \par\n\nb" gives "a\r\n\r\nb".
  while (start <= written.size()) {
    std::size_t end = written.find('\n', start);
    if (end == std::string_view::npos) {
      text.append(written.substr(start));
      break;
    }
    std::string_view line = written.substr(start, end - start);
    // The mark and its LF stand for the CR LF that a blank line followed.
    if (line.ends_with(kParagraphMark)) line.remove_suffix(kParagraphMark.size());
    text.append(line);
    text += "\r\n";
    start = end + 1;
  }
  return text;
}

std::string QuotedList(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "\"" : ", \"") + name + "\"";
  return out;
}

std::string QuotedList(const std::vector<std::string>& names, std::size_t most) {
  std::vector<std::string> quoted;
  quoted.reserve(names.size());
  for (const std::string& name : names) quoted.push_back("\"" + name + "\"");
  // Delegating keeps the " and N more" wording the same as ListedUpTo's.
  return ListedUpTo(quoted, most);
}

std::string ListedUpTo(const std::vector<std::string>& texts, std::size_t most, std::string_view more) {
  std::string out;
  for (std::size_t i = 0; i < texts.size() && i < most; ++i) out += (i == 0 ? "" : ", ") + texts[i];
  // {a, b, c, d} with most 2 gives "a, b and 2 more"; with most 0 the result starts with " and 4
  // more".
  if (texts.size() > most) out += " and " + std::to_string(texts.size() - most) + std::string(more);
  return out;
}

std::string TextFromNormalizedLines(const std::vector<std::string>& lines) {
  NormalizedLinesText text;
  for (const std::string& line : lines) text.Add(line);
  return text.TakeText();
}

void NormalizedLinesText::Add(std::string_view line) {
  // A marked line was followed by an empty line, unless that empty line was
  // marked in turn (a run of blank lines) and is this line itself.
  if (lastMarked_ && line != kParagraphMark) written_ += '\n';
  // Every line but the first gets its separating LF.
  if (any_) written_ += '\n';
  written_ += line;
  any_ = true;
  lastMarked_ = line.ends_with(kParagraphMark);
}

std::string NormalizedLinesText::TakeText() {
  // A text ending in a blank line: the empty line after the mark ended it too.
  if (lastMarked_) written_ += "\n\n";
  // One line is its own text (most are): nothing to turn back.
  if (written_.find('\n') == std::string::npos) return std::move(written_);
  return TextFromNormalizedLines(written_);
}
std::string SignedText(int n) {
  std::string text = std::to_string(n);
  if (n >= 0) text.insert(text.begin(), '+');
  return text;
}

std::string SignedAboveZero(int n) { return n >= 1 ? SignedText(n) : std::to_string(n); }

// The range test for 4 to 19 makes 11, 12 and 13 take "th". Above that only the last digit counts,
// so 111 gives "111st". A negative n has a negative remainder, so -1 falls through to "-1th".
std::string FormatOrdinal(int n) {
  std::string out = std::to_string(n);
  if (n >= 4 && n <= 19) return out + "th";
  int r = n % 10;
  if (r == 1) return out + "st";
  if (r == 2) return out + "nd";
  if (r == 3) return out + "rd";
  if (r == 0) return n > 0 ? out + "th" : out;
  return out + "th";
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // An empty pattern would be found at every position, so the text is returned unchanged.
  if (from.empty()) return;
  std::size_t pos = 0;
  while ((pos = text.find(from, pos)) != std::string::npos) {
    text.replace(pos, from.size(), to);
    // Resuming after the inserted text keeps a replacement that contains from from looping
    // forever: "a" becoming "aa" turns "aa" into "aaaa".
    pos += to.size();
  }
}

void ReplaceToken(std::string& text, std::string_view token, std::string_view replacement) {
  ReplaceAll(text, token, replacement);
}

std::string FormatToStringV(const char* format, va_list args) {
  va_list copy;
  // The measuring call uses up a va_list, so it works on a copy and args stays fresh for the real
  // write.
  va_copy(copy, args);
  int needed = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  // A negative result (an encoding error) and an empty output both give an empty string.
  if (needed <= 0) return {};
  // One more byte holds vsnprintf's terminator, which the returned string leaves out.
  std::vector<char> buffer(static_cast<std::size_t>(needed) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, args);
  return std::string(buffer.data(), static_cast<std::size_t>(needed));
}

std::string FormatToString(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string out = FormatToStringV(format, args);
  va_end(args);
  return out;
}

int LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsWhite(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  // Capping at 2^32 keeps value * 10 within long long. "-99999999999x" caps at 4294967296, is
  // negated, then clamped to INT_MIN.
  constexpr long long kLimit = 1LL << 32;  // beyond every int; digits past it change nothing
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = std::min(value * 10 + (text[i] - '0'), kLimit);
  if (negative) value = -value;
  return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int DivideRoundingOne(int a, int b) {
  if (b == 0) return 0;
  // 7 / 3 gives 2 + 1 = 3, while 8 / 3 gives 2 because its remainder is 2. A negative a never has
  // remainder 1, and a zero divisor gives 0.
  return a / b + (a % b == 1 ? 1 : 0);
}

std::string CutToField(std::string_view text, std::size_t width) {
  return std::string(platform::Utf8Prefix(text, width));
}

std::string ReadFieldLine(platform::TaggedReader& in, std::size_t bufferSize, std::size_t width) {
  std::string_view line;
  in.ReadLineView(line, bufferSize);
  // The result is a std::string built from the view, so it stays valid after later reads from the
  // reader.
  return CutToField(line, width);
}
