#include "rules/rtf.h"

#include <cstdint>
#include <sstream>
#include <vector>

#include "platform/folders.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"
#include "rules/text_utils.h"

const char* const kOpenContentNotice =
    "Black colored text is Open Game Content and is licensed for public use under the terms of the "
    "Open Game License, version 1.0a.";
const char* const kRtfCreditLine =
    "Designed with Vellumar, the d20 character and campaign program of the Vellumar project.";

std::ostream& WriteRtfHeader(std::ostream& out) {
  out << "{\\rtf1"
      << "\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f1\\froman Times New Roman;}"
         "{\\f2\\fswiss\\fprq2 System;}{\\f3\\fnil\\fprq2 Verdana;}{\\f4\\fswiss\\fprq2 Arial Black;}"
         "{\\f5\\fswiss\\fprq2 MS Sans Serif;}}\n"
      << "{\\colortbl\\red0\\green0\\blue0;\\red128\\green128\\blue128;\\red128\\green0\\blue0;"
         "\\red0\\green128\\blue0;\\red0\\green0\\blue128;}\n"
      << "\\viewkind4\\uc1\\pard\\par\\f1\\fs16\\cf0 " << kOpenContentNotice << " \\par{\\pard" << '\n';
  return out;
}

std::ostream& WriteRtfPlainPrologue(std::ostream& out) {
  out << "\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f1\\froman Times New Roman;}"
         "{\\f2\\fswiss\\fprq2 System;}{\\f3\\fnil\\fprq2 Visitation;}{\\f4\\fswiss\\fprq2 Arial Black;}"
         "{\\f5\\fswiss\\fprq2 MS Sans Serif;}}\n"
      << "{\\colortbl\\red0\\green0\\blue0;\\red128\\green128\\blue128;}\n";
  return out;
}

const char* const kRtfClosingTabStops =
    "\\pard\\tx750\\tqc\\tx1250\\tqc\\tx1750\\tqc\\tx2250\\tqc\\tx2750\\tqc\\tx3250 ";

void WriteRtfTrailer(std::ostream& out) {
  out << "}" << "\\fs16\\b " << kRtfCreditLine << " \\b0 \\par " << '\n' << "}";
}

const std::vector<platform::DocumentFileType>& RtfFileTypes() {
  static const std::vector<platform::DocumentFileType> types{{"Rich Text Files (*.RTF)", "rtf"}};
  return types;
}

std::optional<std::string> ChooseRtfExportFile(const std::string& folder, const std::string& fileName) {
  platform::SaveAsRequest request;
  request.types = RtfFileTypes();
  request.dialog.folder = folder;
  request.dialog.fileName = fileName;
  const std::optional<platform::SaveAsChoice> choice = platform::ChooseSaveAsFile(request);
  if (!choice) return std::nullopt;
  return choice->path;
}

bool SaveRtfDocument(const std::filesystem::path& path, std::string_view rtf) {
  if (path.empty()) return false;
  std::filesystem::path target = path.is_relative() ? platform::CurrentFolder() / path : path;
  return platform::SaveFileAtomically(target, rtf);
}

bool WriteRtfFile(const std::filesystem::path& path, std::string_view body) {
  std::string doc = "{\\rtf1\n";
  doc += body;
  doc += "\n}\n";
  return SaveRtfDocument(path, doc);
}

std::string FormatRtfHeading(std::string_view text, int style, bool openContent) {
  const std::string t(text);
  std::string body;
  switch (style) {
    case 0: body = "\\f1\\b " + t + " \\b0  \\par"; break;
    case 1: body = "\\f1\\fs34\\b " + t + " \\b0\\fs20  \\par"; break;
    case 2: body = "\\f1\\fs32\\b " + t + " \\b0\\fs20  \\par"; break;
    case 3: body = "\\f1\\fs24\\b " + t + " \\b0\\fs20  \\par"; break;
    case 4: body = "\\f1\\b " + t + " \\b0 :"; break;
    case 5: return openContent ? "\\fs20" : "\\cf2\\fs20";
    default: break;
  }
  return openContent ? body : "\\cf2" + body;
}

void ParagraphBreaksToRtf(std::string& text) {
  // Each pass turns the first CR LF of a blank line into a paragraph mark, so a run
  // of blank lines keeps one mark per line.
  std::size_t pos = 0;
  while ((pos = text.find("\r\n\r\n", pos)) != std::string::npos) {
    text.replace(pos, 2, " \\par\n");
    pos += 6;
  }
}

void LineBreaksToRtf(std::string& text) { ReplaceAll(text, "\r\n", " \\par\n"); }

namespace {

// Decodes one UTF-8 character at `i`; returns its length, or 0 for a malformed sequence.
std::size_t DecodeUtf8(std::string_view s, std::size_t i, std::uint32_t& cp) {
  auto b0 = static_cast<unsigned char>(s[i]);
  std::size_t len = b0 >= 0xF0 && b0 <= 0xF4 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 && b0 < 0xE0 ? 2 : 0;
  if (len == 0 || i + len > s.size()) return 0;
  if (!platform::IsValidUtf8(s.substr(i, len))) return 0;
  cp = len == 2 ? b0 & 0x1F : len == 3 ? b0 & 0x0F : b0 & 0x07;
  for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return len;
}

void AppendHexByte(std::string& out, unsigned char b) {
  static const char* const kHex = "0123456789abcdef";
  out += "\\'";
  out += kHex[b >> 4];
  out += kHex[b & 0x0F];
}

void AppendUnicode(std::string& out, std::uint32_t unit) {
  // RTF carries a signed 16-bit number; the '?' is what readers without Unicode show.
  int n = unit > 0x7FFF ? static_cast<int>(unit) - 0x10000 : static_cast<int>(unit);
  out += "\\u" + std::to_string(n) + "?";
}

// Appends the character at `i` (not ASCII) in its RTF form; returns its length.
std::size_t AppendNonAscii(std::string& out, std::string_view s, std::size_t i) {
  std::uint32_t cp = 0;
  std::size_t len = DecodeUtf8(s, i, cp);
  if (len == 0) {
    // A byte that is no UTF-8 is a Windows-1252 character, as the legacy files hold.
    AppendHexByte(out, static_cast<unsigned char>(s[i]));
    return 1;
  }
  std::string legacy = platform::Utf8ToCp1252(s.substr(i, len));
  if (legacy.size() == 1 && legacy[0] != '?') {
    AppendHexByte(out, static_cast<unsigned char>(legacy[0]));
  } else if (cp > 0xFFFF) {
    std::uint32_t v = cp - 0x10000;
    AppendUnicode(out, 0xD800 + (v >> 10));
    AppendUnicode(out, 0xDC00 + (v & 0x3FF));
  } else {
    AppendUnicode(out, cp);
  }
  return len;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// "\binN" makes a reader take the next N bytes as data and "\ucN" how many it skips
// after each "\u": either would swallow braces of the document, so neither may come
// from a note's text. `word` is the position of the control word's first letter.
bool TakesFollowingText(std::string_view text, std::size_t word) {
  std::size_t end = word;
  while (end < text.size() && IsAsciiLetter(text[end])) ++end;
  std::string_view name = text.substr(word, end - word);
  return name == "bin" || name == "uc";
}

}  // namespace

std::string RtfEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (std::size_t i = 0; i < text.size();) {
    char c = text[i];
    if (static_cast<unsigned char>(c) >= 0x80) {
      i += AppendNonAscii(out, text, i);
      continue;
    }
    if (c == '\\' || c == '{' || c == '}') out += '\\';
    out += c;
    ++i;
  }
  return out;
}

std::string RtfSanitize(std::string_view text) {
  // First pass: pair the braces. A group is kept only when it opens with a control
  // ("{\b ...}") and closes within the text; a brace of plain text, and the brace
  // that closes it, are escaped together.
  std::vector<char> keep(text.size(), 0);
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\\') {
      if (i + 1 < text.size() && (text[i + 1] == '\\' || text[i + 1] == '{' || text[i + 1] == '}')) ++i;
      continue;
    }
    if (c == '{') {
      open.push_back(i);
    } else if (c == '}' && !open.empty()) {
      std::size_t o = open.back();
      open.pop_back();
      if (o + 1 < text.size() && text[o + 1] == '\\') keep[o] = keep[i] = 1;
    }
  }

  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (std::size_t i = 0; i < text.size();) {
    char c = text[i];
    if (static_cast<unsigned char>(c) >= 0x80) {
      i += AppendNonAscii(out, text, i);
      continue;
    }
    if (c == '\\') {
      char next = i + 1 < text.size() ? text[i + 1] : '\0';
      if (next == '\\' || next == '{' || next == '}') {
        out.append(text.substr(i, 2));
        i += 2;
        continue;
      }
      if (next == '\'' && i + 3 < text.size() && IsHexDigit(text[i + 2]) && IsHexDigit(text[i + 3])) {
        out.append(text.substr(i, 4));
        i += 4;
        continue;
      }
      // A control word or one of the control symbols for a hard blank, an optional
      // hyphen or a hard hyphen stays; any other backslash is a plain character.
      if (IsAsciiLetter(next) && TakesFollowingText(text, i + 1)) {
        out += "\\\\";
      } else if (IsAsciiLetter(next) || next == '~' || next == '-' || next == '_') {
        out += c;
      } else {
        out += "\\\\";
      }
      ++i;
      continue;
    }
    if ((c == '{' || c == '}') && !keep[i]) out += '\\';
    out += c;
    ++i;
  }
  return out;
}
