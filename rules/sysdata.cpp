// SysData.dat: character-generation settings, the start-up switches, the
// alphabetical-sort setting and two colours.
#include "rules/sysdata.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/folders.h"
#include "platform/tagged_writer.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"

namespace {

constexpr std::size_t kSysDataLineBuffer = 256;

// Tab, line feed, vertical tab, form feed and carriage return (9 to 13), plus the blank (32).
bool IsWhiteCode(unsigned code) { return code == ' ' || (code >= '\t' && code <= '\r'); }

// The UTF-8 form of the character whose Windows-1252 code is `code`.
std::string CharacterOfCode(unsigned code) { return platform::Cp1252ToUtf8(std::string(1, static_cast<char>(code))); }

// Length of the UTF-8 sequence starting with this byte (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
  // 0xF0–0xF7 start a 4-byte sequence, 0xE0–0xEF a 3-byte one and 0xC0–0xDF a 2-byte one. 0xF8 and
  // above, ASCII and continuation bytes count as 1, so 0xC3 gives 2 and 0x41 gives 1.
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::filesystem::path SysDataPath() { return platform::SettingsFolder() / "SysData.dat"; }

void WriteColor(std::ostream& out, std::uint32_t color) {
  // The shifts 0, 8 and 16 give red, green and blue in that order. The blue byte ends the line.
  for (int shift = 0; shift <= 16; shift += 8) {
    unsigned code = (color >> shift) & 0xFFu;
    while (IsWhiteCode(code)) --code;
    out << CharacterOfCode(code) << (shift < 16 ? " " : "\n");
  }
}

bool ReadColor(platform::TaggedReader& in, std::uint32_t& color) {
  std::array<unsigned, 3> parts{};
  std::size_t found = 0;
  std::string line;
  while (found < parts.size()) {
    if (!in.ReadLine(line, kSysDataLineBuffer)) return false;
    for (std::size_t i = 0; i < line.size() && found < parts.size();) {
      // Clamped so that a sequence cut off at the end of the line never reads past it.
      const std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(line[i])), line.size() - i);
      const std::string cp1252 = platform::Utf8ToCp1252(std::string_view(line).substr(i, length));
      i += length;
      // A character with no Windows-1252 form becomes 0 and still counts as a component.
      const unsigned code = cp1252.empty() ? 0u : static_cast<unsigned char>(cp1252.front());
      // White space inside a line or across line ends is skipped. Anything after the third
      // component on its line is ignored.
      if (!IsWhiteCode(code)) parts[found++] = code;
    }
  }
  // For example, components 0x10, 0x20 and 0x30 give 0x00302010.
  color = parts[0] | (parts[1] << 8) | (parts[2] << 16);
  return true;
}

bool FileExists(const std::filesystem::path& path) {
  std::error_code ec;
  // The error_code form reports a missing path or a directory as false instead of throwing.
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream file(path, std::ios::binary);
  return file.is_open();
}

bool TConfigData::ReadSysData(bool* charGenRead) {
  if (charGenRead) *charGenRead = false;
  auto in = platform::TaggedReader::FromFile(SysDataPath());
  if (!in) return false;
  // The "<sysconfig 100>" line written by WriteSysData.
  in->SkipLine();  // the version line: any version is accepted
  std::string line;
  while (in->ReadLine(line, kSysDataLineBuffer)) {
    // An empty line or data ending without "<\sysconfig>" counts as failure. Settings read before
    // that point stay applied.
    if (line.empty()) return false;
    if (IsExactTag(line, "<chargen>")) {
      CharGen.ReadText(*in);
      if (charGenRead) *charGenRead = true;
    } else if (IsExactTag(line, "<no import>")) {
      // These lines only switch settings away from their defaults and never back. WriteSysData
      // mirrors this by writing them only in the non-default state.
      AutoImport = false;
    } else if (IsExactTag(line, "<not first run>")) {
      FirstRun = false;
    } else if (IsLenientTag(line, "<alphabetical sort>")) {
      AlphabeticalSort = 1;
    } else if (IsLenientTag(line, "<colors>")) {
      // A colour line that is cut short leaves that colour as it was; the result is not checked.
      ReadColor(*in, Color1);
      ReadColor(*in, Color2);
    } else if (IsExactTag(line, "<\\sysconfig>")) {
      return true;
    }
  }
  return false;
}

bool TConfigData::WriteSysData() const {
  std::ostringstream out;
  platform::WriteLine(out, "<sysconfig 100>");
  CharGen.WriteText(out);
  if (!AutoImport) platform::WriteLine(out, "<no import>");
  if (!FirstRun) platform::WriteLine(out, "<not first run>");
  if (AlphabeticalSort == 1) platform::WriteLine(out, "<alphabetical sort>");
  platform::WriteLine(out, "<colors>");
  WriteColor(out, Color1);
  WriteColor(out, Color2);
  platform::WriteLine(out, "<\\sysconfig>");
  // Written whenever the View menu's enablers run, mostly with nothing changed.
  // Program-wide settings: each copy of the program writes its own.
  const platform::UnguardedSaves settings;
  return platform::SaveFileIfChanged(SysDataPath(), platform::EncodeLegacyText(out.str()));
}

bool ReadCharGenOfTextConfig(const std::filesystem::path& path, RGCharGen& settings) {
  auto in = platform::TaggedReader::FromFile(path);
  if (!in) return false;
  std::string line;
  // Only the first "<chargen>" block is read; any later ones are ignored.
  while (in->ReadLine(line))
    if (IsExactTag(line, "<chargen>")) {
      settings.ReadText(*in);
      return true;
    }
  return false;
}
