/*
 * Reads and rewrites private profile files line by line. Each call reads the whole file, splits it
 * with SplitLines and locates the section and key with Find. A write then edits or inserts one
 * line, and JoinLines rebuilds the text with the file's own line end and leading mark. Nothing
 * parsed is kept between calls, so each call sees the file as it is on disk at that moment.
 */
#include "platform/ini.h"


#include <cerrno>
#include <climits>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/case_fold.h"
#include "platform/folders.h"
#include "platform/text_file.h"

namespace platform {
namespace {

// Settings files are small; anything larger is not one of ours.
constexpr std::size_t kMaxIniBytes = 4u << 20;
// A file that begins with this mark keeps it: SplitLines strips and records it, and JoinLines puts
// it back in front.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Missing is a file that does not exist, which a write treats as empty text; Refused is any other
// read failure, which makes a write give up.
enum class ReadState { Read, Missing, Refused };

// Reads a regular file of at most kMaxIniBytes; a pipe or device put in the
// file's place is refused without holding the program up.
ReadState ReadSettingsFile(const std::filesystem::path& file, std::string& out) {
  FileReadError error = FileReadError::None;
  auto bytes = ReadFileBytes(file, &error, kMaxIniBytes);
  if (!bytes) {
    out.clear();
    return error == FileReadError::NotFound ? ReadState::Missing : ReadState::Refused;
  }
  out = std::move(*bytes);
  return ReadState::Read;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view blanks = " \t\f\v\r";
  std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

// The file as lines without their line ends, with the line end it used.
struct IniText {
  bool utf8Mark = false;
  // The default when the text holds no '\n' at all, so an empty or one-line file is saved with
  // \r\n.
  std::string lineEnd = "\r\n";
  std::vector<std::string> lines;
};

IniText SplitLines(std::string_view text) {
  IniText ini;
  if (text.substr(0, kUtf8Mark.size()) == kUtf8Mark) {
    ini.utf8Mark = true;
    text.remove_prefix(kUtf8Mark.size());
  }
  std::size_t firstBreak = text.find('\n');
  // The first line break decides the style for the whole file: a '\n' not preceded by '\r' means
  // bare line ends, so a file mixing both is saved in the style of its first break.
  if (firstBreak != std::string_view::npos && (firstBreak == 0 || text[firstBreak - 1] != '\r')) ini.lineEnd = "\n";
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    // A last line without a line end is still kept, and no empty line follows a final '\n':
    // "a\r\nb" gives ["a","b"], "a\n" gives ["a"]. JoinLines ends every line, the last one too.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ini.lines.emplace_back(line);
    pos = end + 1;
  }
  return ini;
}

std::string JoinLines(const IniText& ini) {
  std::string out;
  if (ini.utf8Mark) out += kUtf8Mark;
  for (const auto& line : ini.lines) {
    out += line;
    out += ini.lineEnd;
  }
  return out;
}

// A "[name]" line gives the name; nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  std::size_t close = line.find(']');
  if (close == std::string_view::npos) close = line.size();
  return Trim(line.substr(1, close - 1));
}

struct KeyLine {
  std::string_view key;
  std::string_view value;
};

// A "key=value" line (not a comment, not a section line).
std::optional<KeyLine> ParseKeyLine(std::string_view line) {
  std::string_view trimmed = Trim(line);
  if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[') return std::nullopt;
  // Only the first '=' splits, so a value may itself hold '=': "a = b=c" gives key "a" and value
  // "b=c".
  std::size_t eq = trimmed.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return KeyLine{Trim(trimmed.substr(0, eq)), Trim(trimmed.substr(eq + 1))};
}

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

struct Found {
  std::size_t keyLine = SIZE_MAX;      // the line holding the key
  std::size_t sectionEnd = SIZE_MAX;   // where a new key of the first such section goes
};

// Every section of that name is searched for the key, and the first matching key line wins. A new
// key goes after the last non-blank line of the first such section only, before blank lines that
// close it. Example: "[A]","x=1","","[B]" for section A gives sectionEnd 2, so the key lands
// before the blank line; a header with nothing after it gives its own index plus 1.
Found Find(const IniText& ini, std::string_view section, std::string_view key) {
  Found found;
  bool inSection = false;
  bool firstSection = false;
  std::size_t lastContent = 0;
  for (std::size_t i = 0; i < ini.lines.size(); ++i) {
    if (auto name = SectionName(ini.lines[i])) {
      // Leaving the first matching section fixes where its new key goes; later sections of the
      // same name no longer move it.
      if (firstSection) {
        found.sectionEnd = lastContent + 1;
        firstSection = false;
      }
      inSection = EqualsNoCase(*name, section);
      if (inSection && found.sectionEnd == SIZE_MAX) {
        firstSection = true;
        lastContent = i;
      }
      continue;
    }
    if (!inSection) continue;
    if (firstSection && !Trim(ini.lines[i]).empty()) lastContent = i;
    auto kl = ParseKeyLine(ini.lines[i]);
    if (kl && found.keyLine == SIZE_MAX && EqualsNoCase(kl->key, key)) found.keyLine = i;
  }
  if (firstSection) found.sectionEnd = lastContent + 1;
  return found;
}

// Either break would split the written line in two when the file is read back.
bool HoldsLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

std::string GetProfileString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                             std::string_view defaultValue) {
  std::string bytes;
  if (ReadSettingsFile(file, bytes) != ReadState::Read) return std::string(defaultValue);
  IniText ini = SplitLines(bytes);
  // Names are trimmed here so that " Dice " finds [Dice]; the lines themselves are trimmed in
  // SectionName and ParseKeyLine.
  Found found = Find(ini, Trim(section), Trim(key));
  if (found.keyLine == SIZE_MAX) return std::string(defaultValue);
  return std::string(Unquote(ParseKeyLine(ini.lines[found.keyLine])->value));
}

int GetProfileInt(const std::filesystem::path& file, std::string_view section, std::string_view key,
                  int defaultValue) {
  // A marker no key line can hold tells a missing key from an empty one.
  constexpr std::string_view kMissing = "\n";
  std::string text = GetProfileString(file, section, key, kMissing);
  if (text == kMissing) return defaultValue;
  std::string_view digits = Trim(text);
  bool negative = false;
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  // Accumulated in 64 bits and stopped once past INT_MAX + 1, so long digit runs cannot overflow
  // and "-2147483648" still fits. Digits end at the first other character: "12px" gives 12, "+"
  // gives 0, and "-99999999999" stops early, is negated and clamps to INT_MIN.
  std::int64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
    if (value > static_cast<std::int64_t>(INT_MAX) + 1) break;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

bool WriteProfileString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                        std::string_view value) {
  section = Trim(section);
  key = Trim(key);
  // A key starting with ';' or '[' would read back as a comment or a section line.
  if (section.empty() || key.empty() || HoldsLineBreak(section) || HoldsLineBreak(key) || HoldsLineBreak(value) ||
      section.find(']') != std::string_view::npos || key.find('=') != std::string_view::npos ||
      key.front() == ';' || key.front() == '[')
    return false;

  std::string bytes;
  ReadState state = ReadSettingsFile(file, bytes);
  // A missing file goes on as empty text and gets a new section; any other read failure returns
  // before anything is saved.
  if (state == ReadState::Refused) return false;
  IniText ini = SplitLines(bytes);
  Found found = Find(ini, section, key);
  if (found.keyLine != SIZE_MAX) {
    // The key keeps the spelling it has in the file: writing "dice" over "Dice=3" gives "Dice="
    // and the new value, without the old spacing around '='.
    std::string_view written = ParseKeyLine(ini.lines[found.keyLine])->key;
    ini.lines[found.keyLine] = std::string(written) + "=" + std::string(value);
  } else {
    std::string line = std::string(key) + "=" + std::string(value);
    if (found.sectionEnd != SIZE_MAX) {
      ini.lines.insert(ini.lines.begin() + static_cast<std::ptrdiff_t>(found.sectionEnd), std::move(line));
    } else {
      ini.lines.push_back("[" + std::string(section) + "]");
      ini.lines.push_back(std::move(line));
    }
  }
  // Read just before: what another copy of the program wrote there is kept.
  const UnguardedSaves settings;
  return SaveFileAtomically(file, JoinLines(ini));
}

std::filesystem::path VellumarIniFile() { return SettingsFolder() / "Vellumar.ini"; }

}  // namespace platform
