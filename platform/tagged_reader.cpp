#include "platform/tagged_reader.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>

#include "platform/text_codec.h"
#include "platform/text_file.h"

namespace platform {

namespace {

// Blank, tab, LF, VT, FF and CR (what number reads pass over), as one test of a bit.
bool IsNumberSpace(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code <= ' ' && ((std::uint64_t{1} << code) & 0x100003E00ULL) != 0;
}

}  // namespace

// CR LF is taken as LF where a line or a number row ends, as text mode does;
// the text is not rewritten for it first, which would touch every byte once more.
TaggedReader::TaggedReader(std::string text) : owned_(std::move(text)) { ViewText(); }

TaggedReader::TaggedReader(FileBlock bytes) : block_(std::move(bytes)), inBlock_(true) { ViewText(); }

TaggedReader::TaggedReader(const TaggedReader& other)
    : owned_(other.text_), pos_(other.pos_), failed_(other.failed_) {
  ViewText();
}

TaggedReader& TaggedReader::operator=(const TaggedReader& other) {
  if (this != &other) *this = TaggedReader(other);
  return *this;
}

TaggedReader::TaggedReader(TaggedReader&& other) noexcept
    : owned_(std::move(other.owned_)),
      block_(std::move(other.block_)),
      inBlock_(other.inBlock_),
      pos_(other.pos_),
      failed_(other.failed_) {
  ViewText();
  other.ViewText();
}

TaggedReader& TaggedReader::operator=(TaggedReader&& other) noexcept {
  if (this != &other) {
    owned_ = std::move(other.owned_);
    block_ = std::move(other.block_);
    inBlock_ = other.inBlock_;
    pos_ = other.pos_;
    failed_ = other.failed_;
    ViewText();
    other.ViewText();
  }
  return *this;
}

std::optional<TaggedReader> TaggedReader::FromFile(const std::filesystem::path& path, FileReadError* error) {
  Utf8Check utf8;
  auto bytes = ReadFileBlock(path, error, kMostFileBytes, &utf8);
  if (!bytes) return std::nullopt;
  // UTF-8 is read where it lies; other text is decoded first.
  if (utf8.Finish(bytes->View())) return TaggedReader(std::move(*bytes));
  return TaggedReader(DecodeLegacyText(bytes->View()));
}

bool TaggedReader::ReadLine(std::string& line, std::size_t bufferSize) {
  std::string_view view;
  const bool read = ReadLineView(view, bufferSize);
  line.assign(view);
  return read;
}

bool TaggedReader::ReadLineView(std::string_view& line, std::size_t bufferSize) {
  line = {};
  if (failed_ || pos_ >= text_.size()) {
    failed_ = true;
    return false;
  }
  std::size_t end = FindLineEnd();
  std::size_t stop = end == std::string::npos ? text_.size() : end;
  if (end != std::string::npos && stop > pos_ && text_[stop - 1] == '\r') --stop;
  std::string_view whole(text_.data() + pos_, stop - pos_);
  std::size_t keep = bufferSize > 0 ? bufferSize - 1 : 0;
  // No more bytes than the buffer holds characters: nothing to cut.
  line = whole.size() <= keep ? whole : Utf8Prefix(whole, keep);
  pos_ = end == std::string::npos ? text_.size() : end + 1;
  return true;
}

std::string TaggedReader::ReadLine(std::size_t bufferSize) {
  std::string line;
  ReadLine(line, bufferSize);
  return line;
}

void TaggedReader::SkipLine() {
  // The rest of a cut line is dropped anyway: the line is passed over uncopied.
  if (failed_ || pos_ >= text_.size()) {
    failed_ = true;
    return;
  }
  const std::size_t end = FindLineEnd();
  pos_ = end == std::string::npos ? text_.size() : end + 1;
}

std::size_t TaggedReader::FindLineEnd() const {
  // Most lines are short: their bytes are looked at here eight at a time (the
  // lowest byte of a word that the zero-byte test marks is always a true LF)
  // before memchr is called on a long line.
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kHighs = 0x8080808080808080ULL;
  const std::size_t near = std::min(text_.size(), pos_ + 64);
  std::size_t i = pos_;
  for (; i + 8 <= near; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text_.data() + i, sizeof word);
    const std::uint64_t lf = word ^ (kOnes * '\n');
    const std::uint64_t marks = (lf - kOnes) & ~lf & kHighs;
    if (marks != 0) return i + static_cast<std::size_t>(std::countr_zero(marks)) / 8;
  }
  for (; i < near; ++i)
    if (text_[i] == '\n') return i;
  return text_.find('\n', near);
}

void TaggedReader::SkipSpace() {
  while (pos_ < text_.size() && IsNumberSpace(text_[pos_])) ++pos_;
}

bool TaggedReader::TakeNumberText(std::string& digits, bool allowFraction) {
  digits.clear();
  if (failed_) return false;
  SkipSpace();
  std::size_t p = pos_;
  if (p < text_.size() && (text_[p] == '+' || text_[p] == '-')) digits += text_[p++];
  std::size_t firstDigit = p;
  while (p < text_.size() && std::isdigit(static_cast<unsigned char>(text_[p]))) digits += text_[p++];
  bool any = p > firstDigit;
  if (allowFraction && p < text_.size() && text_[p] == '.') {
    digits += text_[p++];
    std::size_t fracStart = p;
    while (p < text_.size() && std::isdigit(static_cast<unsigned char>(text_[p]))) digits += text_[p++];
    any = any || p > fracStart;
  }
  if (!any) {
    failed_ = true;
    return false;
  }
  pos_ = p;
  return true;
}

template <class Int>
Int TaggedReader::ReadNumber() {
  if (failed_) return 0;
  // Read where it lies, in one pass: blanks and line ends, an optional sign,
  // then digits, the magnitude checked against the type's range before each
  // digit is taken in.
  const char* const end = text_.data() + text_.size();
  const char* p = text_.data() + pos_;
  while (p < end && IsNumberSpace(*p)) ++p;
  const char* const afterBlanks = p;
  const bool negative = p < end && *p == '-';
  if (p < end && (*p == '+' || *p == '-')) ++p;
  const char* const digits = p;
  using Magnitude = std::make_unsigned_t<Int>;
  const Magnitude most = negative ? static_cast<Magnitude>(Magnitude{1} << (sizeof(Int) * 8 - 1))
                                  : static_cast<Magnitude>(std::numeric_limits<Int>::max());
  const Magnitude mostTens = most / 10, mostUnits = most % 10;
  Magnitude magnitude = 0;
  bool overflow = false;
  for (; p < end && *p >= '0' && *p <= '9'; ++p) {
    const auto digit = static_cast<Magnitude>(*p - '0');
    overflow = overflow || magnitude > mostTens || (magnitude == mostTens && digit > mostUnits);
    if (!overflow) magnitude = static_cast<Magnitude>(magnitude * 10 + digit);
  }
  if (p == digits) {
    pos_ = static_cast<std::size_t>(afterBlanks - text_.data());
    failed_ = true;
    return 0;
  }
  pos_ = static_cast<std::size_t>(p - text_.data());
  if (overflow) {
    failed_ = true;
    return 0;
  }
  return negative ? static_cast<Int>(~magnitude + 1) : static_cast<Int>(magnitude);
}

std::int64_t TaggedReader::ReadInt64() { return ReadNumber<std::int64_t>(); }

int TaggedReader::ReadInt() { return ReadNumber<int>(); }

double TaggedReader::ReadDouble() {
  std::string digits;
  if (!TakeNumberText(digits, true)) return 0.0;
  char* end = nullptr;
  double v = std::strtod(digits.c_str(), &end);
  return v;
}

void TaggedReader::EndNumberLine() {
  if (failed_) return;
  for (int i = 0; i < 2 && pos_ < text_.size(); ++i) {
    char c = text_[pos_++];
    if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n') c = text_[pos_++];
    if (c == '\n') break;
  }
}

std::size_t TaggedReader::LineNumber() const {
  std::size_t upto = std::min(pos_, text_.size());
  return static_cast<std::size_t>(std::count(text_.begin(), text_.begin() + upto, '\n')) +
         (upto > 0 && text_[upto - 1] != '\n' ? 1 : 0);
}

void TaggedReader::Seek(std::size_t pos) { pos_ = std::min(pos, text_.size()); }

std::vector<std::optional<int>> NumbersOfLine(std::string_view rest) {
  std::vector<std::optional<int>> numbers;
  for (;;) {
    const std::size_t start = rest.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) break;
    rest.remove_prefix(start);
    const std::string_view word = rest.substr(0, rest.find_first_of(" \t\r"));
    rest.remove_prefix(word.size());
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    const bool whole = error == std::errc() && end == word.data() + word.size();
    numbers.push_back(whole ? std::optional<int>(value) : std::nullopt);
  }
  return numbers;
}

std::vector<int> WholeNumbersOfLine(std::string_view rest) {
  std::vector<int> numbers;
  for (const std::optional<int>& number : NumbersOfLine(rest)) {
    if (!number) return {};
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace platform
