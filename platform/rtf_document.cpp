#include "platform/rtf_document.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>

#include "platform/text_codec.h"

namespace platform {
namespace {

enum class Destination { kText, kSkip, kFontTable, kColorTable };

struct GroupState {
  RtfCharFormat format;
  int fontNumber = -1;
  Destination destination = Destination::kText;
  int unicodeSkip = 1;  // \uc: fallback characters after each \u
  RtfAlignment alignment = RtfAlignment::kLeft;
  // Indents in twips, as given by \li and \fi.
  int leftIndent = 0;
  int firstIndent = 0;
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Destinations whose contents are not part of the document's text.
bool IsSkippedDestination(std::string_view word) {
  static constexpr std::array<std::string_view, 22> kSkipped{
      "stylesheet", "info",     "pict",    "header",   "headerl",   "headerr",  "headerf",    "footer",
      "footerl",    "footerr",  "footerf", "footnote", "object",    "fldinst",  "themedata",  "listtable",
      "listoverridetable",      "rsidtbl", "generator", "filetbl", "revtbl", "latentstyles"};
  return std::find(kSkipped.begin(), kSkipped.end(), word) != kSkipped.end();
}

class Reader {
 public:
  Reader(std::string_view rtf, RtfDocument& doc) : in_(rtf), doc_(doc) {}

  RtfReadResult Run() {
    // One empty paragraph to start, so appending text always has a last paragraph.
    doc_.paragraphs.assign(1, RtfParagraph{});
    std::size_t i = 0;
    while (i < in_.size()) {
      char c = in_[i];
      if (c == '{') {
        // Text read so far stays in the document; the result reports why reading stopped.
        if (static_cast<int>(stack_.size()) >= kMaxRtfDepth) {
          FlushBytes();
          return RtfReadResult::kTooDeep;
        }
        stack_.push_back(state_);
        ++i;
        continue;
      }
      if (c == '}') {
        if (stack_.empty()) {
          FlushBytes();
          return RtfReadResult::kUnbalanced;
        }
        EndGroup();
        ++i;
        // Bytes after the document's closing brace are ignored; a document whose braces never
        // close is read to its end and still returns kOk.
        if (stack_.empty()) break;  // the document's own group is closed
        continue;
      }
      if (c == '\\') {
        i = ControlAt(i);
        continue;
      }
      // Raw line breaks only wrap the source; a paragraph ends at \par or an escaped line break.
      // NUL bytes are dropped as well.
      if (c == '\r' || c == '\n' || c == '\0') {
        ++i;
        continue;
      }
      TextByte(static_cast<unsigned char>(c));
      ++i;
    }
    FlushBytes();
    return RtfReadResult::kOk;
  }

 private:
  void EndGroup() {
    // Flushed first so pending text takes the closing group's format, not the outer one.
    FlushBytes();
    // A font entry whose group closes without a ";" is still stored.
    if (state_.destination == Destination::kFontTable && fontNumber_ >= 0 && !fontName_.empty()) StoreFont();
    state_ = stack_.back();
    stack_.pop_back();
    pendingSkip_ = 0;
  }

  void StoreFont() {
    // Trims the ends: a name collected as " Serif ;" is stored as "Serif".
    std::string name = Cp1252ToUtf8(fontName_);
    while (!name.empty() && (name.back() == ' ' || name.back() == ';')) name.pop_back();
    while (!name.empty() && name.front() == ' ') name.erase(name.begin());
    fonts_[fontNumber_] = name;
    fontName_.clear();
    fontNumber_ = -1;
  }

  // One byte of text in the document's 8-bit code page (or one ASCII character).
  void TextByte(unsigned char b) {
    if (pendingSkip_ > 0) {
      --pendingSkip_;
      return;
    }
    switch (state_.destination) {
      case Destination::kSkip:
        return;
      case Destination::kFontTable:
        if (b == ';') {
          if (fontNumber_ >= 0) StoreFont();
        } else if (fontName_.size() < 256) {
          fontName_ += static_cast<char>(b);
        }
        return;
      case Destination::kColorTable:
        if (b == ';') {
          // An entry without red, green or blue becomes -1, the automatic colour; the usual
          // leading ";" makes entry 0 automatic.
          colors_.push_back(hasColor_ ? static_cast<int>(color_) : -1);
          color_ = 0;
          hasColor_ = false;
        }
        return;
      case Destination::kText:
        bytes_ += static_cast<char>(b);
        return;
    }
  }

  // Bytes collect until the format changes so that a multi-byte run decodes whole.
  void FlushBytes() {
    if (bytes_.empty()) return;
    std::string text = Cp1252ToUtf8(bytes_);
    bytes_.clear();
    Append(text);
  }

  void Append(std::string_view text) {
    if (state_.destination != Destination::kText || text.empty()) return;
    RtfParagraph& p = doc_.paragraphs.back();
    // Paragraph properties are taken from the state when the first text arrives, so a \qc given
    // later in the same paragraph does not change it.
    if (p.runs.empty()) {
      p.alignment = state_.alignment;
      p.leftIndentTwips = state_.leftIndent;
      p.firstIndentTwips = state_.firstIndent;
    }
    // Text in the same format as the last run extends it instead of starting a new run.
    if (!p.runs.empty() && p.runs.back().format == state_.format) {
      p.runs.back().text += text;
    } else {
      p.runs.push_back({std::string(text), state_.format});
    }
  }

  void AppendCodePoint(std::uint32_t cp) {
    // Pending bytes are flushed first to keep the text in order; a zero code point adds nothing.
    FlushBytes();
    if (cp == 0) return;
    std::string s;
    AppendUtf8(s, cp);
    Append(s);
  }

  void EndParagraph() {
    FlushBytes();
    if (state_.destination != Destination::kText) return;
    RtfParagraph& last = doc_.paragraphs.back();
    // A paragraph without text takes the properties in force at its end, since no text set them.
    if (last.runs.empty()) {
      last.alignment = state_.alignment;
      last.leftIndentTwips = state_.leftIndent;
      last.firstIndentTwips = state_.firstIndent;
    }
    // Every paragraph end opens a new paragraph, so text ending with \par leaves a trailing empty
    // one.
    doc_.paragraphs.push_back(RtfParagraph{});
  }

  // Reads the control word or symbol at `i` (a backslash); returns where the text goes on.
  std::size_t ControlAt(std::size_t i) {
    ++i;
    if (i >= in_.size()) return i;
    char c = in_[i];
    if (!IsLetter(c)) return Symbol(i);
    std::size_t start = i;
    while (i < in_.size() && IsLetter(in_[i]) && i - start < 32) ++i;
    std::string_view word = in_.substr(start, i - start);
    while (i < in_.size() && IsLetter(in_[i])) ++i;  // an overlong word is passed over whole
    bool hasParam = false;
    bool negative = false;
    long long param = 0;
    // A minus counts only when a digit follows; otherwise it stays as text.
    if (i < in_.size() && in_[i] == '-' && i + 1 < in_.size() && IsDigit(in_[i + 1])) {
      negative = true;
      ++i;
    }
    int digits = 0;
    while (i < in_.size() && IsDigit(in_[i])) {
      // Only the first ten digits count, which a long long holds; the rest are read past.
      // \fs123456789012 takes 1234567890, clamped below to 2147483647.
      if (digits < 10) param = param * 10 + (in_[i] - '0');
      ++digits;
      hasParam = true;
      ++i;
    }
    if (negative) param = -param;
    // One space ends the word and is consumed; further spaces are text.
    if (i < in_.size() && in_[i] == ' ') ++i;
    int value = static_cast<int>(std::clamp<long long>(param, -2147483647LL, 2147483647LL));
    return Word(word, hasParam, value, i);
  }

  std::size_t Symbol(std::size_t i) {
    char c = in_[i];
    switch (c) {
      case '\\':
      case '{':
      case '}':
        TextByte(static_cast<unsigned char>(c));
        return i + 1;
      case '\'': {
        if (i + 2 < in_.size() && HexDigitValue(in_[i + 1]) >= 0 && HexDigitValue(in_[i + 2]) >= 0) {
          // A hex escape is one code-page byte, e.g. \'e9 adds byte 0xE9, decoded at the next
          // flush.
          TextByte(static_cast<unsigned char>(HexDigitValue(in_[i + 1]) * 16 + HexDigitValue(in_[i + 2])));
          return i + 3;
        }
        // A broken escape drops its digits.
        ++i;
        // "\'4z" drops the 4 and leaves z as text.
        for (int k = 0; k < 2 && i < in_.size() && HexDigitValue(in_[i]) >= 0; ++k) ++i;
        return i;
      }
      case '~':
        if (Taking()) AppendCodePoint(0xA0);
        return i + 1;
      case '_':
        if (Taking()) AppendCodePoint(0x2011);
        return i + 1;
      case '*':
        // Marks the group as optional: a reader that does not know it skips it.
        FlushBytes();
        // Any group marked this way is skipped whole, known destinations included, since later
        // words in it meet the kSkip check in Word.
        state_.destination = Destination::kSkip;
        return i + 1;
      case '\r':
      case '\n':
        EndParagraph();
        return i + 1;
      default:
        return i + 1;  // "\-" and unknown symbols add nothing
    }
  }

  bool Taking() {
    // Consumes one owed fallback character instead of producing text.
    if (pendingSkip_ > 0) {
      --pendingSkip_;
      return false;
    }
    return state_.destination == Destination::kText;
  }

  std::size_t Word(std::string_view w, bool hasParam, int param, std::size_t next) {
    // A word with no parameter or a nonzero one turns its property on: \b and \b1 set bold, \b0
    // clears it.
    const bool on = !hasParam || param != 0;
    if (state_.destination == Destination::kColorTable) {
      // Components are clamped to 0..255 and packed as 0xRRGGBB: \red255\green128\blue0 gives
      // 0xFF8000.
      int v = std::clamp(param, 0, 255);
      if (w == "red") color_ = (color_ & 0x00FFFF) | (static_cast<std::uint32_t>(v) << 16), hasColor_ = true;
      else if (w == "green") color_ = (color_ & 0xFF00FF) | (static_cast<std::uint32_t>(v) << 8), hasColor_ = true;
      else if (w == "blue") color_ = (color_ & 0xFFFF00) | static_cast<std::uint32_t>(v), hasColor_ = true;
      return next;
    }
    if (state_.destination == Destination::kFontTable) {
      // A new \f stores the previous entry when it has a name, then starts the next; other words
      // in the table are ignored.
      if (w == "f") {
        if (fontNumber_ >= 0 && !fontName_.empty()) StoreFont();
        fontNumber_ = param;
        fontName_.clear();
      } else if (w == "bin") {
        return SkipBinary(hasParam, param, next);
      }
      return next;
    }
    // \bin is handled before the kSkip check so binary data in a skipped group is never read as
    // braces or text.
    if (w == "bin") return SkipBinary(hasParam, param, next);
    if (state_.destination == Destination::kSkip) return next;
    if (w == "fonttbl") {
      state_.destination = Destination::kFontTable;
      fontNumber_ = -1;
      fontName_.clear();
    } else if (w == "colortbl") {
      state_.destination = Destination::kColorTable;
      color_ = 0;
      hasColor_ = false;
    } else if (IsSkippedDestination(w)) {
      FlushBytes();
      state_.destination = Destination::kSkip;
    } else if (w == "par" || w == "row" || w == "page" || w == "sect") {
      EndParagraph();
    } else if (w == "line") {
      AppendCodePoint('\n');
    } else if (w == "tab" || w == "cell") {
      AppendCodePoint('\t');
    } else if (w == "u" && hasParam) {
      // The fallback count is set after the unit so the characters that follow are dropped;
      // returning here keeps the reset below from clearing it.
      UnicodeUnit(param);
      pendingSkip_ = state_.unicodeSkip;
      return next;
    } else if (w == "uc") {
      state_.unicodeSkip = std::clamp(param, 0, 8);
    } else if (w == "emdash") {
      AppendCodePoint(0x2014);
    } else if (w == "endash") {
      AppendCodePoint(0x2013);
    } else if (w == "bullet") {
      AppendCodePoint(0x2022);
    } else if (w == "lquote") {
      AppendCodePoint(0x2018);
    } else if (w == "rquote") {
      AppendCodePoint(0x2019);
    } else if (w == "ldblquote") {
      AppendCodePoint(0x201C);
    } else if (w == "rdblquote") {
      AppendCodePoint(0x201D);
    } else {
      FlushBytes();
      Format(w, hasParam, param, on);
    }
    // Any other control word ends pending fallback characters.
    pendingSkip_ = 0;
    return next;
  }

  void Format(std::string_view w, bool hasParam, int param, bool on) {
    RtfCharFormat& f = state_.format;
    // Character words change state_.format; paragraph words change the group state, which a
    // paragraph picks up with its first text.
    if (w == "b") f.bold = on;
    else if (w == "i") f.italic = on;
    else if (w == "ul") f.underline = on;
    else if (w == "ulnone") f.underline = false;
    else if (w == "strike") f.strike = on;
    else if (w == "plain") {
      // \plain restores the default format with the font named by \deff.
      f = RtfCharFormat{};
      ApplyFont(defaultFont_);
    } else if (w == "fs") f.halfPoints = hasParam ? std::clamp(param, 2, 3276) : 24;
    else if (w == "f") {
      // Font numbers are looked up when used, so a \f before the font table gets no name.
      state_.fontNumber = param;
      ApplyFont(param);
    } else if (w == "deff") defaultFont_ = param;
    else if (w == "cf") {
      // Entry 0, numbers outside the table and automatic entries give no colour.
      if (param > 0 && param < static_cast<int>(colors_.size()) && colors_[param] >= 0) {
        f.hasColor = true;
        f.rgb = static_cast<std::uint32_t>(colors_[param]);
      } else {
        f.hasColor = false;
        f.rgb = 0;
      }
    } else if (w == "pard") {
      state_.alignment = RtfAlignment::kLeft;
      state_.leftIndent = 0;
      state_.firstIndent = 0;
    } else if (w == "ql") state_.alignment = RtfAlignment::kLeft;
    else if (w == "qc") state_.alignment = RtfAlignment::kCenter;
    else if (w == "qr") state_.alignment = RtfAlignment::kRight;
    else if (w == "qj") state_.alignment = RtfAlignment::kJustify;
    else if (w == "li") state_.leftIndent = std::clamp(param, -31680, 31680);
    else if (w == "fi") state_.firstIndent = std::clamp(param, -31680, 31680);
  }

  void ApplyFont(int number) {
    auto it = fonts_.find(number);
    state_.format.fontName = it == fonts_.end() ? std::string() : it->second;
  }

  void UnicodeUnit(int param) {
    // Negative parameters are the signed form of units from 0x8000: -3 becomes 0xFFFD.
    std::uint32_t unit = static_cast<std::uint32_t>(param < 0 ? param + 0x10000 : param) & 0xFFFF;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      highSurrogate_ = unit;
      return;
    }
    // A low half without a high one before it gives U+FFFD.
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
      if (highSurrogate_) AppendCodePoint(0x10000 + ((highSurrogate_ - 0xD800) << 10) + (unit - 0xDC00));
      else AppendCodePoint(0xFFFD);
      highSurrogate_ = 0;
      return;
    }
    // A waiting high half followed by anything but a low half is dropped.
    highSurrogate_ = 0;
    AppendCodePoint(unit);
  }

  std::size_t SkipBinary(bool hasParam, int param, std::size_t next) {
    if (!hasParam || param <= 0) return next;
    std::size_t n = static_cast<std::size_t>(param);
    // next already points past the delimiting space; the count is cut at the end of the input.
    return next + std::min(n, in_.size() - next);
  }

  std::string_view in_;
  RtfDocument& doc_;
  GroupState state_;
  std::vector<GroupState> stack_;
  std::map<int, std::string> fonts_;
  std::vector<int> colors_;  // -1: the automatic colour
  std::string fontName_;
  int fontNumber_ = -1;
  int defaultFont_ = 0;
  std::uint32_t color_ = 0;
  bool hasColor_ = false;
  std::string bytes_;
  int pendingSkip_ = 0;
  std::uint32_t highSurrogate_ = 0;
};

}  // namespace

std::string RtfParagraph::Text() const {
  std::string out;
  for (const auto& r : runs) out += r.text;
  return out;
}

std::string RtfDocument::PlainText() const {
  std::string out;
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    // Paragraphs are joined with "\n", so a trailing empty paragraph adds a final newline.
    if (i) out += '\n';
    out += paragraphs[i].Text();
  }
  return out;
}

// Only the first five bytes are checked; shorter input is not RTF.
bool LooksLikeRtf(std::string_view bytes) { return bytes.substr(0, 5) == "{\\rtf"; }

RtfReadResult ReadRtf(std::string_view rtf, RtfDocument& document) {
  // Reset first, so non-RTF input leaves no paragraphs at all, unlike an empty RTF document, which
  // has one.
  document = RtfDocument{};
  if (!LooksLikeRtf(rtf)) return RtfReadResult::kNotRtf;
  return Reader(rtf, document).Run();
}

const char* RtfReadProblem(RtfReadResult result) {
  switch (result) {
    case RtfReadResult::kOk: return "";
    case RtfReadResult::kNotRtf: return "it is not an RTF document";
    case RtfReadResult::kTooDeep: return "its groups are nested too deeply";
    case RtfReadResult::kUnbalanced: return "its braces do not balance";
  }
  return "";
}

}  // namespace platform
