/*
 * Reads a name rule file into a RuleSet. ParseFile fetches the bytes and ParseRuleText decodes
 * them. A Parser splits the text into lines, each trimmed and cut at its comment. Its top level
 * dispatches on directives to readers that collect weighted entries, define blocks and fix pairs.
 * A directive line that ends a block is held in pending_ and handed back to the top level. Missing
 * weights are filled in, and IndexRules then builds the weighted pools and folded references used
 * by generation. Every problem is shown through MessageBoxService, and a failed parse yields an
 * empty rule set.
 */
#include "kestrix/rule_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>

#include "platform/case_fold.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"

namespace kestrix {

// Any number not listed here gets "Unexpected error".
std::string ErrorDescription(int number) {
  switch (number) {
    case kErrInvalidArgument:
      return "Invalid argument";
    case kErrOverflow:
      return "Overflow";
    case kErrOutOfRange:
      return "Index out of range";
    case kErrTypeMismatch:
      return "Type mismatch";
    case kErrBadFileName:
      return "Bad file name";
    case kErrFileNotFound:
      return "File not found";
    case kErrFileAccess:
      return "Path or file access error";
    case kErrObjectRequired:
      return "Object required";
    default:
      return "Unexpected error";
  }
}

void ShowGenericError(MessageBoxService& messages, int number, std::string_view module) {
  // 32 bytes hold "Error #" and any int with its sign, so the caption is never cut.
  char caption[32];
  std::snprintf(caption, sizeof caption, "Error #%d", number);
  messages.Show(caption,
                ErrorDescription(number) + "\r\n\r\nModule: " + std::string(module), MessageIcon::Error);
}

std::string TrimSpaces(std::string_view text) {
  // Only the space character counts; the early return for empty or all-space text keeps
  // find_last_not_of from returning npos below.
  std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  std::size_t end = text.find_last_not_of(' ');
  return std::string(text.substr(start, end - start + 1));
}

bool IsTooLong(std::string_view text) {
  // Bytes are compared first: UTF-8 text never has more characters than bytes, so text within the
  // limit in bytes needs no character count.
  return text.size() > static_cast<std::size_t>(kMaxFormatCount) &&
         platform::Utf8Length(text) > static_cast<std::size_t>(kMaxFormatCount);
}

std::string StripComment(std::string_view line) {
  // The first "//" anywhere ends the line, so no entry or fix can contain "//".
  std::size_t pos = line.find("//");
  if (pos == std::string_view::npos) return std::string(line);
  return std::string(line.substr(0, pos));
}

// Trimming runs before the comment is cut, so spaces before "//" survive: "Ann  // x" gives "Ann
// ".
std::string ReadRuleLine(std::string_view rawLine) { return StripComment(TrimSpaces(rawLine)); }

int ClassifyDirective(std::string_view word) {
  std::string lower(word);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  if (lower == "#generate") return 1;
  if (lower == "#define") return 2;
  if (lower == "#fix") return 3;
  if (lower == "#end") return 99;
  return 0;
}

double RoundHalfEven(double value) {
  double r = std::round(value);
  // std::round takes halves away from zero; an exact half is instead rounded as twice the rounded
  // half: 2.5 gives 2*round(1.25) = 2, 3.5 gives 2*round(1.75) = 4, -2.5 gives -2.
  if (std::fabs(value - std::trunc(value)) == 0.5) r = 2.0 * std::round(value / 2.0);
  return r;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Scans a decimal number (sign, digits, point, digits, exponent) at `pos`.
// Returns the end of the number, or `pos` when it holds no digits.
std::size_t ScanNumber(std::string_view text, std::size_t pos, bool& negativeExponent) {
  negativeExponent = false;
  std::size_t i = pos;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    std::size_t j = i + 1;
    while (j < text.size() && IsDigit(text[j])) ++j, ++digits;
    // A point is taken only when some digit appears before or after it, so "." alone or a lone
    // sign scans as no number.
    if (digits > 0) i = j;
  }
  if (digits == 0) return pos;
  // The exponent is taken only when a digit follows "e" and its sign: "3e" and "3e+" end before
  // the "e".
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    bool negative = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) negative = text[j++] == '-';
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
      negativeExponent = negative;
    }
  }
  return i;
}

// Converts a scanned number; false when it is too large for a double.
bool Convert(std::string_view number, bool negativeExponent, double& value) {
  // from_chars accepts a leading '-' but not '+'.
  if (!number.empty() && number[0] == '+') number.remove_prefix(1);
  double v = 0;
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), v);
  // Out of range with a negative exponent is an underflow, read as 0; with any other exponent it
  // is an overflow and fails.
  if (ec == std::errc::result_out_of_range) {
    if (!negativeExponent) return false;
    v = 0;  // too small to be told from zero
  } else if (ec != std::errc() || end != number.data() + number.size()) {
    return false;
  }
  value = v;
  return true;
}

}  // namespace

bool ReadLeadingNumber(std::string_view text, double& value) {
  std::size_t start = 0;
  while (start < text.size() && text[start] == ' ') ++start;
  bool negativeExponent = false;
  std::size_t end = ScanNumber(text, start, negativeExponent);
  // No digits is not an error: "(abc)" gives weight 0 and "(12abc)" gives 12.
  if (end == start) {
    value = 0;
    return true;
  }
  return Convert(text.substr(start, end - start), negativeExponent, value);
}

bool ReadWholeNumber(std::string_view text, double& value) {
  std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return false;
  std::size_t last = text.find_last_not_of(' ') + 1;
  bool negativeExponent = false;
  std::size_t end = ScanNumber(text, start, negativeExponent);
  // The number must reach the last non-space character: " 12 " passes, while "12x" and "1 2" fail.
  if (end == start || end != last) return false;
  return Convert(text.substr(start, end - start), negativeExponent, value);
}

std::optional<std::string> ReadRuleFileBytes(const std::string& path, MessageBoxService& messages) {
  if (path.empty()) {
    ShowGenericError(messages, kErrBadFileName, "ParseFile");
    return std::nullopt;
  }
  // Folders, devices, pipes and huge files are refused by the platform read:
  // reading them may never end.
  platform::FileReadError error = platform::FileReadError::None;
  std::optional<std::string> bytes = platform::ReadFileBytes(std::filesystem::path(path), &error);
  if (error == platform::FileReadError::NotFound) {
    messages.Show("Missing Rule File", "The rule file could not be found.  Please select an existing rule file.",
                  MessageIcon::Error);
    return std::nullopt;
  }
  // Any other failure is reported as a file access error and the empty value goes back to the
  // caller.
  if (!bytes) ShowGenericError(messages, kErrFileAccess, "ParseFile");
  return bytes;
}

namespace {

// Lines of the file, ended by CR LF or LF.
class LineSource {
 public:
  explicit LineSource(std::string_view text) : text_(text) {}
  bool HasMore() const { return pos_ < text_.size(); }
  std::string_view Next() {
    std::size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) end = text_.size();
    std::string_view line = text_.substr(pos_, end - pos_);
    // After a final "\n" the position reaches the end, so a trailing line break adds no empty
    // line; without one it moves one past the end, which HasMore also treats as finished.
    pos_ = end + 1;
    // Only one "\r" before the "\n" is removed.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

class Parser {
 public:
  Parser(std::string_view text, MessageBoxService& messages) : lines_(text), messages_(messages) {}

  // On a limit of the format overrun, the message is shown and the whole parse
  // is dropped: the caller then reports the missing generate block.
  RuleSet Run() {
    if (!ReadTopLevel()) return RuleSet{};
    return std::move(rules_);
  }

 private:
  bool ReadTopLevel() {
    while (lines_.HasMore()) {
      std::string line;
      if (pending_) {
        line = std::move(*pending_);
        pending_.reset();
      } else if (!NextLine(line)) {
        return false;
      }
      if (line.empty()) continue;

      // Words are split at single spaces, so "#define  x" yields an empty define name.
      std::size_t space = line.find(' ');
      std::string_view first = std::string_view(line).substr(0, space);
      std::optional<std::string> second;
      if (space != std::string::npos) {
        std::size_t end = line.find(' ', space + 1);
        second = line.substr(space + 1, end == std::string::npos ? std::string::npos : end - space - 1);
      }

      switch (ClassifyDirective(first)) {
        case 1:
          // A second generate block is not read; its lines reach the top level as text outside any
          // block and are ignored.
          if (!rules_.Generate.Items.empty()) {
            messages_.Show("Damaged Rule File",
                           "Multiple #GENERATE statements in rule file.  Second #GENERATE statement was ignored.",
                           MessageIcon::Warning);
            continue;
          }
          if (!ReadBlock(rules_.Generate, true)) return false;
          break;
        case 2:
          if (!ReadDefine(second)) return false;
          break;
        case 3:
          if (!ReadFixes()) return false;
          break;
        case 99:
          return true;
        default:
          break;  // text outside any block
      }
    }
    return true;
  }

  bool ReadDefine(const std::optional<std::string>& name) {
    auto& defines = rules_.Defines;
    // Size less one counts the real blocks, because the list always ends with an empty block.
    if (static_cast<std::int64_t>(defines.size()) - 1 >= kMaxFormatCount) return Fail(kErrOverflow);
    if (!name) {
      // Without a name the block is still read, under an empty name.
      ShowGenericError(messages_, kErrOutOfRange, "ParseFile");
    } else {
      bool duplicate = name->empty();
      // The final empty block is left out, and names are compared exactly, case included.
      for (std::size_t i = 0; i + 1 < defines.size() && !duplicate; ++i) duplicate = defines[i].Name == *name;
      if (duplicate)
        messages_.Show("Damaged Rule File",
                       "There are multiple #DEFINE statements for " + platform::UpperCase(*name) +
                           " in the rule file.  Only the first one will be used.",
                       MessageIcon::Warning);
    }
    // New blocks are inserted before the final empty block so that it stays last.
    auto it = defines.insert(defines.end() - 1, RuleBlock{});
    it->Name = name.value_or(std::string());
    return ReadBlock(*it, false);
  }

  bool ReadBlock(RuleBlock& block, bool isGenerate) {
    while (lines_.HasMore()) {
      std::string line;
      if (!NextLine(line)) return false;
      // A directive ends the block and is held in pending_ for ReadTopLevel.
      if (!line.empty() && line[0] == '#') {
        pending_ = std::move(line);
        break;
      }
      if (line.empty()) continue;
      // Checked before counting, so a block holds at most kMaxFormatCount entries, which fits the
      // int16 Count.
      if (block.Count >= kMaxFormatCount) return Fail(kErrOverflow);
      ++block.Count;

      std::size_t open = line.find('(');
      if (open == std::string::npos) {
        // An entry without "(" keeps the whole line, trailing spaces included, and is marked -1
        // for FillInWeights.
        block.Items.push_back(std::move(line));
        block.Weights.push_back(-1);
        continue;
      }
      block.Items.push_back(TrimSpaces(std::string_view(line).substr(0, open)));
      std::size_t close = line.find(')', open + 1);
      // Without ")" the entry is kept with weight 0, so it adds no slot to the pool.
      if (close == std::string::npos) {
        ShowGenericError(messages_, kErrInvalidArgument, "ParseFile");
        block.Weights.push_back(0);
        continue;
      }
      double number = 0;
      // Text after ")" is ignored; "(2.5)" rounds to 2 and "(3.5)" to 4.
      if (!ReadLeadingNumber(std::string_view(line).substr(open + 1, close - open - 1), number))
        return Fail(kErrOverflow);
      std::int32_t weight = 0;
      if (!ToWeight(RoundHalfEven(number), weight)) return Fail(kErrOverflow);
      block.Weights.push_back(weight);
    }
    return FillInWeights(block, isGenerate);
  }

  // Entries without a weight share what the explicit weights leave of 100.
  bool FillInWeights(RuleBlock& block, bool isGenerate) {
    std::int64_t explicitSum = 0, open = 0;
    for (std::int32_t w : block.Weights) {
      if (w == -1)
        ++open;
      else
        explicitSum += w;
    }
    if (open == 0) return true;
    // Example: explicit 50 with two open entries gives 25 each; three open entries and no explicit
    // weights give 33.33, rounded to 33 each, for a total of 99.
    double share = static_cast<double>(100 - explicitSum) / static_cast<double>(open);
    // A define entry gets at least 1; a generate entry takes the rounded share even when it is 0
    // or negative, e.g. explicit 120 with one open entry gives -20.
    double filled = (!isGenerate && share < 1) ? 1.0 : RoundHalfEven(share);
    std::int32_t weight = 0;
    if (!ToWeight(filled, weight)) return Fail(kErrOverflow);
    for (std::int32_t& w : block.Weights)
      if (w == -1) w = weight;
    return true;
  }

  bool ReadFixes() {
    while (lines_.HasMore()) {
      std::string line;
      if (!NextLine(line)) return false;
      if (!line.empty() && line[0] == '#') {
        pending_ = std::move(line);
        break;
      }
      if (line.empty()) continue;
      // The list starts with one empty pair, so size less one counts the pairs read.
      if (static_cast<std::int64_t>(rules_.Fixes.size()) - 1 >= kMaxFormatCount) return Fail(kErrOverflow);
      std::size_t eq = line.find('=');
      if (eq == std::string::npos) {
        ShowGenericError(messages_, kErrInvalidArgument, "ParseFile");
        // Without "=" the line becomes a pair with an empty Find, which generation skips.
        rules_.Fixes.push_back({std::string(), std::move(line)});
        continue;
      }
      rules_.Fixes.push_back(
          {TrimSpaces(std::string_view(line).substr(0, eq)), TrimSpaces(std::string_view(line).substr(eq + 1))});
    }
    return true;
  }

  bool NextLine(std::string& line) {
    std::string_view raw = lines_.Next();
    // The raw line is measured before trimming, and an overlong line ends the whole parse.
    if (IsTooLong(raw)) return Fail(kErrOverflow);
    line = ReadRuleLine(raw);
    return true;
  }

  static bool ToWeight(double value, std::int32_t& weight) {
    // Written negated so that NaN fails as well.
    if (!(value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()))
      return false;
    weight = static_cast<std::int32_t>(value);
    return true;
  }

  bool Fail(int number) {
    ShowGenericError(messages_, number, "ParseFile");
    return false;
  }

  LineSource lines_;
  MessageBoxService& messages_;
  RuleSet rules_;
  std::optional<std::string> pending_;
};

}  // namespace

bool BuildWeightPool(const RuleBlock& block, std::vector<int>& pool) {
  std::size_t n = std::min(block.Items.size(), block.Weights.size());
  std::int64_t total = 0;
  for (std::size_t i = 0; i < n; ++i) total += block.Weights[i];
  // Keeping the total in range also bounds the pool's size by the format's limit.
  if (total < 1 || total > kMaxFormatCount) return false;
  pool.assign(static_cast<std::size_t>(total), 0);
  std::int64_t pos = 0;
  for (std::size_t i = 0; i < n; ++i) {
    std::int64_t w = block.Weights[i];
    if (w > 0) {
      // Example: weights 3, -1, 1 give a total of 3. Entry 0 fills slots 0 to 2, the -1 moves the
      // position back to 2, and entry 2 overwrites slot 2, giving [0, 0, 2]. Slots that no entry
      // reaches keep entry 0.
      if (pos < 0 || pos + w > total) return false;
      std::fill(pool.begin() + pos, pool.begin() + pos + w, static_cast<int>(i));
    }
    pos += w;
  }
  return true;
}

namespace {

std::optional<std::vector<int>> PoolOfBlock(const RuleBlock& block) {
  std::vector<int> pool;
  if (!BuildWeightPool(block, pool)) return std::nullopt;
  return pool;
}

}  // namespace

RuleIndex IndexRules(const RuleSet& rules) {
  const std::vector<RuleBlock>& defines = rules.Defines;
  RuleIndex index;
  index.GeneratePool = PoolOfBlock(rules.Generate);
  index.Pools.reserve(defines.size());
  index.Tokens = true;
  index.References.reserve(defines.size());
  index.ReferenceLengths.reserve(defines.size());
  index.FoldedItems.reserve(defines.size());
  index.ItemLengths.reserve(defines.size());
  for (std::size_t i = 0; i < defines.size(); ++i) {
    const std::string& name = defines[i].Name;
    // A bracket in any name rules out reading references as tokens, so generation then searches
    // for every block.
    if (name.find_first_of("<>") != std::string::npos) index.Tokens = false;
    // The final empty block is indexed too, as "<>" with no pool.
    std::string reference = platform::FoldCase("<" + name + ">");
    index.ReferenceLengths.push_back(platform::Utf8Length(reference));
    // Kept in bytes; generation rescans this many bytes on each side of an insertion.
    index.LongestReference = std::max(index.LongestReference, reference.size());
    // Repeated names collect several block indices under one reference.
    index.Blocks[reference].push_back(i);
    index.References.push_back(std::move(reference));
    index.Pools.push_back(PoolOfBlock(defines[i]));
    auto& folded = index.FoldedItems.emplace_back();
    auto& lengths = index.ItemLengths.emplace_back();
    for (const std::string& item : defines[i].Items) {
      folded.push_back(platform::FoldCase(item));
      lengths.push_back(platform::Utf8Length(item));
    }
  }
  return index;
}

RuleSet ParseRuleText(std::string_view bytes, MessageBoxService& messages) {
  std::string text = platform::DecodeLegacyText(bytes);
  RuleSet rules = Parser(text, messages).Run();
  // Indexed even after a failed parse, so the empty set's index matches its single define block.
  rules.Index = IndexRules(rules);
  return rules;
}

RuleSet ParseFile(const std::string& path, MessageBoxService& messages) {
  auto bytes = ReadRuleFileBytes(path, messages);
  // This empty set keeps a default index with no references, which does not fit its one define
  // block, so generation indexes it itself.
  if (!bytes) return RuleSet{};
  return ParseRuleText(*bytes, messages);
}

}  // namespace kestrix
