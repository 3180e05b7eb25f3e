#pragma once
// The RTF the program reads and writes, held without any window library:
// paragraphs of runs with their character format. The reader knows groups, the
// font and colour tables, character emphasis, sizes, colours, paragraph marks,
// tabs, line breaks and the character escapes; other control words are passed
// over and "\*" destinations skipped. The window layer turns this into its own
// document.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct RtfCharFormat {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  int halfPoints = 24;     // \fs: the size in half points
  std::string fontName;    // empty: the document's default font
  bool hasColor = false;   // false: the automatic colour
  std::uint32_t rgb = 0;   // 0xRRGGBB when hasColor
  bool operator==(const RtfCharFormat&) const = default;
};

struct RtfRun {
  std::string text;  // UTF-8; "\t" a tab, "\n" a line break inside the paragraph
  RtfCharFormat format;
};

enum class RtfAlignment { kLeft, kCenter, kRight, kJustify };

struct RtfParagraph {
  RtfAlignment alignment = RtfAlignment::kLeft;
  int leftIndentTwips = 0;
  int firstIndentTwips = 0;
  std::vector<RtfRun> runs;
  std::string Text() const;
};

struct RtfDocument {
  std::vector<RtfParagraph> paragraphs;
  // The text of every paragraph, each followed by "\n" but the last.
  std::string PlainText() const;
};

enum class RtfReadResult {
  kOk,
  kNotRtf,     // does not open with "{\rtf"
  kTooDeep,    // groups nested deeper than kMaxRtfDepth
  kUnbalanced, // a "}" closes a group that was never opened
};

// Deeper nesting than any document the program meets is refused, not followed.
constexpr int kMaxRtfDepth = 64;

// Reads an RTF document. The text after the outermost group's end is ignored; a
// document that ends before its groups close keeps what was read. On anything
// but kOk the document holds what was read before the fault.
RtfReadResult ReadRtf(std::string_view rtf, RtfDocument& document);

// True when the bytes open like an RTF document.
bool LooksLikeRtf(std::string_view bytes);

// Words of a read failure, for the message that reports it.
const char* RtfReadProblem(RtfReadResult result);

}  // namespace platform
