#include "platform/tagged_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <limits>

#include "platform/text_codec.h"
#include "platform/text_file.h"

namespace platform {

// Accept CR LF as well as LF alone, as text mode does.
TaggedReader::TaggedReader(std::string text) : text_(DropCrBeforeLf(std::move(text))) {}

std::optional<TaggedReader> TaggedReader::FromFile(const std::filesystem::path& path) {
  auto text = ReadLegacyTextFile(path);
  if (!text) return std::nullopt;
  return TaggedReader(std::move(*text));
}

bool TaggedReader::ReadLine(std::string& line, std::size_t bufferSize) {
  line.clear();
  if (failed_ || pos_ >= text_.size()) {
    failed_ = true;
    return false;
  }
  std::size_t end = text_.find('\n', pos_);
  std::size_t stop = end == std::string::npos ? text_.size() : end;
  std::string_view whole(text_.data() + pos_, stop - pos_);
  std::size_t keep = bufferSize > 0 ? bufferSize - 1 : 0;
  // No more bytes than the buffer holds characters: nothing to cut.
  line.assign(whole.size() <= keep ? whole : Utf8Prefix(whole, keep));
  pos_ = end == std::string::npos ? text_.size() : end + 1;
  return true;
}

std::string TaggedReader::ReadLine(std::size_t bufferSize) {
  std::string line;
  ReadLine(line, bufferSize);
  return line;
}

void TaggedReader::SkipLine() {
  std::string ignored;
  ReadLine(ignored, 128);
}

void TaggedReader::SkipSpace() {
  while (pos_ < text_.size()) {
    char c = text_[pos_];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f')
      ++pos_;
    else
      break;
  }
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

std::int64_t TaggedReader::ReadInt64() {
  if (failed_) return 0;
  SkipSpace();
  // Read where it lies: an optional sign, then digits.
  const char* const end = text_.data() + text_.size();
  const char* p = text_.data() + pos_;
  const bool negative = p < end && *p == '-';
  if (p < end && (*p == '+' || *p == '-')) ++p;
  const char* const digits = p;
  while (p < end && *p >= '0' && *p <= '9') ++p;
  if (p == digits) {
    failed_ = true;
    return 0;
  }
  pos_ = static_cast<std::size_t>(p - text_.data());
  std::uint64_t magnitude = 0;
  auto [ptr, ec] = std::from_chars(digits, p, magnitude);
  const std::uint64_t most = negative ? std::uint64_t{1} << 63 : static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  if (ec != std::errc() || ptr != p || magnitude > most) {
    failed_ = true;
    return 0;
  }
  return negative ? static_cast<std::int64_t>(~magnitude + 1) : static_cast<std::int64_t>(magnitude);
}

int TaggedReader::ReadInt() {
  std::int64_t v = ReadInt64();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
    failed_ = true;
    return 0;
  }
  return static_cast<int>(v);
}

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
    if (c == '\n') break;
  }
}

std::size_t TaggedReader::LineNumber() const {
  std::size_t upto = std::min(pos_, text_.size());
  return static_cast<std::size_t>(std::count(text_.begin(), text_.begin() + upto, '\n')) +
         (upto > 0 && text_[upto - 1] != '\n' ? 1 : 0);
}

void TaggedReader::Seek(std::size_t pos) { pos_ = std::min(pos, text_.size()); }

}  // namespace platform
