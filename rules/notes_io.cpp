// The notes tree on paper and on disk: the "<notes>" text section, the RTF walks
// and the time stamp texts.
#include <cstdio>
#include <ctime>
#include <optional>
#include <sstream>

#include "generators/charts.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/notes.h"
#include "rules/notes_placement.h"
#include "rules/rtf.h"
#include "rules/text_utils.h"

using platform::EqualsNoCase;

namespace {

constexpr std::size_t kTitleLine = 10000;      // titles and placing lines: 9,999 characters
constexpr std::size_t kTextLine = 1u << 20;    // one paragraph of a note's text
constexpr std::size_t kNoteSectionLine = 256;      // the section's own tag lines

bool LocalTime(std::int64_t stamp, std::tm& out) {
  auto t = static_cast<std::time_t>(stamp);
  return localtime_r(&t, &out) != nullptr;
}

// Every line break of the text as CR LF: texts from other sources may use LF or CR alone.
std::string WithCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      out += "\r\n";
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += c;
    }
  }
  return out;
}

// A text line whose first non-blank character is '<' could be read back as a tag
// of the note block; one more leading blank keeps it text. The reader removes it.
bool LooksLikeTag(std::string_view line) {
  std::size_t i = line.find_first_not_of(' ');
  return i != std::string_view::npos && line[i] == '<';
}

// The text as written in a note block: paragraph marks kept, LF line ends, tag-like lines shielded.
std::string TextBlockLines(const std::string& text) {
  std::string body = WithCrLf(text);
  ParagraphBreaksToRtf(body);
  NormalizeLineBreaks(body);
  // An empty line follows every text, as it follows a text read from a file, which
  // the reader gives without its final line break.
  if (body.back() != '\n') body += '\n';
  std::string out;
  out.reserve(body.size() + 8);
  std::size_t start = 0;
  while (start < body.size()) {
    std::size_t end = body.find('\n', start);
    if (end == std::string::npos) end = body.size();
    std::string_view line(body.data() + start, end - start);
    if (LooksLikeTag(line)) out += ' ';
    out.append(line);
    if (end < body.size()) out += '\n';
    start = end + 1;
  }
  return out;
}

// The note's text ready for an RTF body.
std::string TextAsRtf(const std::string& text) {
  std::string rtf = RtfSanitize(text);
  LineBreaksToRtf(rtf);
  return rtf;
}

const RGChart* ConfiguredChart(const std::string& name) {
  if (IsNone(name) || !gConfigData) return nullptr;
  int index = gConfigData->Charts.FindByName(name);
  return index < 0 ? nullptr : &gConfigData->Charts[static_cast<std::size_t>(index)];
}

}  // namespace

// ---- time ----

std::string RGDungeonNote::FormatTime() const {
  std::tm tm{};
  if (!LocalTime(TimeStamp, tm)) return {};
  int hour = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
  // Written by hand rather than by strftime so that "AM"/"PM" does not follow the locale.
  return FormatToString("%02d/%02d/%02d %02d:%02d%s", tm.tm_mon + 1, tm.tm_mday, tm.tm_year % 100, hour, tm.tm_min,
                        tm.tm_hour < 12 ? "AM" : "PM");
}

std::string RGDungeonNote::FormatTimeLong() const {
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm tm{};
  if (!LocalTime(TimeStamp, tm)) return {};
  return FormatToString("%s %s %2d %02d:%02d:%02d %d\n", kDays[tm.tm_wday % 7], kMonths[tm.tm_mon % 12],
                        tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_year + 1900);
}

// ---- the "<note>" block ----

void RGDungeonNote::WriteText(std::ostream& out) const { WriteBlock(out, EffectiveParent()); }

void RGDungeonNote::WriteBlock(std::ostream& out, const std::string& parentLine) const {
  out << "<note>\n" << StripLineBreaks(Title) << '\n';
  out << TextBlockLines(Text) << '\n';
  out << "<data>\n" << MaxLength << ' ' << Flags << ' ' << TimeStamp << '\n';
  out << "<parent>\n" << StripLineBreaks(parentLine) << '\n';
  out << "<group>\n" << StripLineBreaks(EffectiveGroup()) << '\n';
  if (!IsNone(Chart)) out << "<chart>\n" << StripLineBreaks(Chart) << '\n';
  if (!OpenContent) out << "<not open content>\n";
  if (Heading > 0) out << "<heading>\n" << Heading << '\n';
  out << "<\\note>\n";
}

void RGDungeonNote::ReadText(platform::TaggedReader& in) {
  if (!in.ReadLine(Title, kTitleLine)) return;
  NormalizedLinesText text;
  std::string_view line;
  int emptyLines = 0;
  for (;;) {
    const std::size_t lineStart = in.Tell();
    if (!in.ReadLineView(line, kTextLine)) break;
    if (line.empty()) {
      if (++emptyLines >= 3) break;
      continue;
    }
    if (IsExactTag(line, "<\\notes>")) {
      // The section's end without the note's: leave it to the section reader.
      in.Seek(lineStart);
      break;
    }
    if (str_cmp(line, "<\\note>") == 0 || str_cmp(line, "<\\notes>") == 0) break;
    if (IsExactTag(line, "<data>")) {
      platform::ReadIntInto(in, MaxLength);
      std::int64_t flags = in.ReadInt64();
      if (!in.Failed()) Flags = static_cast<std::uint32_t>(flags);
      std::int64_t stamp = in.ReadInt64();
      if (!in.Failed()) TimeStamp = stamp;
      in.ReadLineView(line, kTextLine);
      emptyLines = 0;
    } else if (IsExactTag(line, "<parent>")) {
      in.ReadLine(Parent, kTitleLine);
    } else if (IsExactTag(line, "<group>")) {
      in.ReadLine(Group, kTitleLine);
    } else if (IsExactTag(line, "<chart>")) {
      in.ReadLine(Chart, kTitleLine);
    } else if (IsExactTag(line, "<not open content>")) {
      OpenContent = false;
    } else if (IsExactTag(line, "<heading>")) {
      platform::ReadIntInto(in, Heading);
      in.ReadLineView(line, kTextLine);
      emptyLines = 0;
    } else {
      // Undo the blank the writer put before a tag-like line.
      std::string_view kept = line;
      if (line[0] == ' ' && LooksLikeTag(line)) kept.remove_prefix(1);
      text.Add(kept);
      emptyLines = 0;
    }
  }
  // The text as it was before it was written: no line break gained after its last line.
  Text = text.TakeText();
}

// ---- the "<notes>" section ----

void RGDungeonNotes::WriteText(std::ostream& out) const {
  if (Notes.empty()) return;
  out << "<notes>\n";
  for (const auto& n : Notes) {
    n.WriteBlock(out, n.EffectiveParent());
    WriteNested(out, n);
  }
  out << "<\\notes>\n";
}

void RGDungeonNotes::WriteNested(std::ostream& out, const RGDungeonNote& holder) const {
  if (!holder.Children) return;
  // A sub-note names its holder as parent, so that reading nests it there again.
  for (const auto& child : holder.Children->Notes) {
    child.WriteBlock(out, holder.Title);
    WriteNested(out, child);
  }
}

void RGDungeonNotes::ReadText(platform::TaggedReader& in) {
  // Most sections hold one note: into an empty collection it goes at the top
  // as the placer would put it, read where it stays; the placer is made for a second.
  std::optional<RGNotePlacer> placer;
  std::string_view line;
  while (in.ReadLineView(line, kNoteSectionLine)) {
    if (!IsExactTag(line, "<note>")) break;
    if (Notes.empty() && !placer) {
      RGDungeonNote& note = Notes.emplace_back();
      note.Owner = this;
      note.ReadText(in);
      note.Parent = note.EffectiveParent();
      note.Group = note.EffectiveGroup();
      continue;
    }
    if (!placer) placer.emplace(*this, RGNotePlacer::Orphan::Strict);
    RGDungeonNote note;
    note.Owner = this;
    note.ReadText(in);
    placer->Place(std::move(note));
  }
}

// ---- RTF ----

std::string RGDungeonNote::RtfText() const {
  std::string out = " \n";
  out += FormatRtfHeading(RtfEscape(Title), Heading, OpenContent);
  out += " \n";
  out += TextAsRtf(Text);
  if (!OpenContent) out += " \\cf0";
  out += " \\par";
  return out;
}

void RGDungeonNote::WriteHeadingAndText(std::ostream& out) const {
  out << FormatRtfHeading(RtfEscape(Title), Heading, OpenContent) << '\n' << TextAsRtf(Text);
}

void RGDungeonNote::WriteChartAndEnd(std::ostream& out) const {
  if (const RGChart* chart = ConfiguredChart(Chart)) chart->WriteRtf(out);
  if (!OpenContent) out << " \\cf0";
  out << " \\par " << '\n';
}

void RGDungeonNote::WriteRtf(std::ostream& out) const {
  WriteHeadingAndText(out);
  WriteChartAndEnd(out);
}

void RGDungeonNote::WriteRtfWithChildren(std::ostream& out) {
  WriteHeadingAndText(out);
  if (Owner) {
    Owner->ClearWritten();
    // A top-level note is linked to its own title: mark it so it is not printed again below itself.
    Written = true;
    const std::string title = Title;
    const std::string parent = EffectiveParent();
    Owner->WriteChildren(out, title, parent);
  }
  WriteChartAndEnd(out);
}

bool RGDungeonNote::ExportRtf(const std::filesystem::path& path) {
  std::ostringstream out;
  WriteRtfHeader(out);
  out << FormatRtfHeading(RtfEscape(Title), Heading == 5 ? 5 : 1, OpenContent) << '\n';
  out << TextAsRtf(Text);
  if (!OpenContent) out << " \\cf0";
  out << " \\par" << '\n';
  if (const RGChart* chart = ConfiguredChart(Chart)) chart->WriteRtf(out);
  if (Owner) Owner->ClearWritten();
  Written = true;
  if (Owner) {
    const std::string title = Title;
    Owner->WriteChildren(out, title, "");
  }
  WriteRtfTrailer(out);
  return SaveRtfDocument(path, out.str());
}

bool RGDungeonNotes::Qualifies(const RGDungeonNote& note, bool filter, std::uint32_t mask) const {
  if (mask == 0) return note.Flags == 0;
  return !filter || (note.Flags & mask) != 0;
}

// Depth first over the not yet written notes linked below parentTitle, in list
// order at each level, marking each as it is visited. With `group` given, a note
// of the first level must also be of that group; with groupBelow, each deeper
// note must be of the group that names its grandparent. Kept iterative: a long
// chain of linked notes must not exhaust the stack.
template <class Visit>
void RGDungeonNotes::WalkLinked(std::string_view parentTitle, std::string_view group, bool groupBelow, Visit visit) {
  struct Level {
    std::string title;
    std::string group;
    std::size_t next;
  };
  std::vector<Level> stack;
  stack.push_back({std::string(parentTitle), std::string(group), 0});
  while (!stack.empty()) {
    std::size_t i = stack.back().next;
    const std::string& title = stack.back().title;
    const std::string& wanted = stack.back().group;
    while (i < Notes.size() &&
           (Notes[i].Written || !EqualsNoCase(Notes[i].EffectiveParent(), title) ||
            (!wanted.empty() && !EqualsNoCase(Notes[i].EffectiveGroup(), wanted))))
      ++i;
    if (i >= Notes.size()) {
      stack.pop_back();
      continue;
    }
    stack.back().next = i + 1;
    visit(Notes[i]);
    Notes[i].Written = true;
    stack.push_back({Notes[i].Title, groupBelow ? Notes[i].EffectiveParent() : std::string(), 0});
  }
}

void RGDungeonNotes::WriteChildren(std::ostream& out, std::string_view parentTitle, std::string_view group) {
  WalkLinked(parentTitle, group, true, [&](const RGDungeonNote& n) { n.WriteRtf(out); });
}

int RGDungeonNotes::RtfToText(std::string& out, std::string_view headingName, bool filter, std::uint32_t mask) {
  if (filter && mask != 0 && CountFlagged(mask) < 1) return -1;
  if (Notes.empty()) return 0;
  ClearWritten();
  out = headingName.empty() ? std::string() : "\\par\\b " + RtfEscape(headingName) + ": \\b0 \\par";
  for (std::size_t i = 0; i < Notes.size(); ++i) {
    RGDungeonNote& n = Notes[i];
    if (n.Written || !Qualifies(n, filter, mask)) continue;
    out += n.RtfText();
    n.Written = true;
    const std::string title = n.Title;
    WalkLinked(title, "", false, [&](const RGDungeonNote& child) { out += child.RtfText(); });
  }
  return Count();
}

int RGDungeonNotes::WriteRtf(std::ostream& out, std::string_view headingName, bool filter, std::uint32_t mask) {
  if (filter && mask != 0 && CountFlagged(mask) < 1) return -1;
  if (Notes.empty()) return 0;
  ClearWritten();
  if (!headingName.empty()) out << "\\par\\b " << RtfEscape(headingName) << ": \\b0 \\par" << '\n';
  for (std::size_t i = 0; i < Notes.size(); ++i) {
    RGDungeonNote& n = Notes[i];
    if (n.Written || !Qualifies(n, filter, mask)) continue;
    n.WriteRtf(out);
    n.Written = true;
    const std::string title = n.Title;
    WriteChildren(out, title, "");
  }
  return Count();
}
