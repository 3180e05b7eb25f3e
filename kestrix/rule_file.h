#pragma once
// Name rule files: a "#generate" block of weighted name entries, "#define"
// blocks the entries refer to, "#fix" find=replace pairs and "#end". The reader
// never fails towards its caller: problems are shown to the user and the caller
// always receives a rule set to generate from.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kestrix {

enum class MessageIcon { Warning, Error };

// Where the component's modal messages (with an OK button) go.
class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  virtual void Show(const std::string& caption, const std::string& text, MessageIcon icon) = 0;
};

struct RuleBlock {
  std::string Name;  // empty for the generate block
  std::vector<std::string> Items;
  std::vector<std::int32_t> Weights;  // -1 marks an entry without a weight while reading
  std::int16_t Count = 0;
};

struct FixPair {
  std::string Find;
  std::string Replace;
};

// Looks texts up by view, without making a string of each.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// What generation needs of a rule set, worked out once per rule file rather than
// once per name: the weighted pools, and the "<name>" references of the define
// blocks and their entries, case-folded and measured.
struct RuleIndex {
  // One slot per unit of weight (entry positions); none for a block whose
  // weights make no pool, which fails when a name needs it.
  std::optional<std::vector<int>> GeneratePool;
  std::vector<std::optional<std::vector<int>>> Pools;  // per define block
  std::vector<std::string> References;       // one per define block, in block order
  std::vector<std::size_t> ReferenceLengths;  // in characters
  std::vector<std::vector<std::string>> FoldedItems;   // per block, per entry
  std::vector<std::vector<std::size_t>> ItemLengths;   // in characters
  // The blocks of each reference (several when names repeat); usable only when
  // no block name holds '<' or '>', so that every reference in a name reads as
  // one "<...>" token.
  std::unordered_map<std::string, std::vector<std::size_t>, TextHash, std::equal_to<>> Blocks;
  bool Tokens = false;
  std::size_t LongestReference = 0;  // in bytes

  bool Fits(std::size_t blocks) const { return References.size() == blocks; }
};

struct RuleSet {
  RuleBlock Generate;
  std::vector<RuleBlock> Defines{RuleBlock{}};  // always ends with one empty block
  std::vector<FixPair> Fixes{FixPair{}};        // empty pairs change nothing
  RuleIndex Index;                              // filled by the reader
};

// The index of the rule set as it is now.
RuleIndex IndexRules(const RuleSet& rules);

// One slot per unit of weight, filled in entry order from a running position
// (a negative weight moves it back). False for a total below 1 or above the
// format's limit, or a slot outside the pool.
bool BuildWeightPool(const RuleBlock& block, std::vector<int>& pool);

// Counts, positions and line lengths are 16-bit numbers in the format.
constexpr std::int64_t kMaxFormatCount = 32767;

// Error numbers of the generic message.
enum : int {
  kErrInvalidArgument = 5,
  kErrOverflow = 6,
  kErrOutOfRange = 9,
  kErrTypeMismatch = 13,
  kErrBadFileName = 52,
  kErrFileNotFound = 53,
  kErrFileAccess = 75,
  kErrObjectRequired = 424,
};
std::string ErrorDescription(int number);
// Caption "Error #<number>", the description, two line breaks and "Module: <module>".
void ShowGenericError(MessageBoxService& messages, int number, std::string_view module);

// Reads the rule file at the path as written (no folder or extension added).
RuleSet ParseFile(const std::string& path, MessageBoxService& messages);
// The file's bytes; nothing, after showing why, when the path names no readable file.
std::optional<std::string> ReadRuleFileBytes(const std::string& path, MessageBoxService& messages);
// The same for the file's bytes (Windows-1252, or UTF-8 when valid as such).
RuleSet ParseRuleText(std::string_view bytes, MessageBoxService& messages);

// The text before the first "//"; the whole line when there is none.
std::string StripComment(std::string_view line);
// Spaces (not tabs) trimmed from both ends, then the comment removed.
std::string ReadRuleLine(std::string_view rawLine);
// "#generate" 1, "#define" 2, "#fix" 3, "#end" 99, anything else 0 (any case).
int ClassifyDirective(std::string_view word);

// Text helpers of the format: spaces (not tabs) trimmed; longer than a line or
// a name of the format may be. Capitals come from platform::UpperCase.
std::string TrimSpaces(std::string_view text);
bool IsTooLong(std::string_view text);

// Rounds to the nearest whole number, halves to the even neighbour.
double RoundHalfEven(double value);
// The number at the start of the text (leading spaces skipped; reading stops at
// the first character that cannot continue it); 0 without digits. False when
// the number is too large to be represented.
bool ReadLeadingNumber(std::string_view text, double& value);
// Whether the whole text (spaces around it allowed) is one decimal number.
bool ReadWholeNumber(std::string_view text, double& value);

}  // namespace kestrix
