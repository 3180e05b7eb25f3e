// The map file (".MPD") and the "RodiVaz" stream of copied lines: positional text
// records of lines and things. A damaged record stops the reading: a damaged
// file is not opened, while a pasted stream keeps what came before it.
#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <limits>
#include <string_view>

#include "dungeons/map_document.h"
#include "platform/folders.h"
#include "platform/tagged_reader.h"
#include "platform/text_file.h"
#include "platform/ui_services.h"
#include "rules/text_utils.h"

namespace {

// Pen sizes and thing sizes read from a file stay within this magnitude.
constexpr int kMostObjectSize = 1 << 16;
// The line buffers of the tagged parts of the file.
constexpr std::size_t kTagLineBuffer = 512;
constexpr std::size_t kTitleBuffer = 100;

// Numbers and single characters read from one text line, blanks skipped before each.
class RecordCursor {
 public:
  explicit RecordCursor(std::string_view text) : text_(text) {}

  bool Ok() const { return ok_; }

  long long Number(long long lowest, long long highest) {
    SkipBlanks();
    if (!ok_) return 0;
    long long value = 0;
    const char* begin = text_.data() + pos_;
    const char* end = text_.data() + text_.size();
    if (begin != end && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || value < lowest || value > highest) {
      ok_ = false;
      return 0;
    }
    pos_ = static_cast<std::size_t>(ptr - text_.data());
    return value;
  }

  int Int() { return static_cast<int>(Number(std::numeric_limits<int>::min(), std::numeric_limits<int>::max())); }

  void Char() {
    SkipBlanks();
    if (pos_ >= text_.size()) ok_ = false;
    if (ok_) ++pos_;
  }

  TPoint Point() {
    TPoint p;
    Char();
    p.x = ClampMapCoordinate(Int());
    Char();
    p.y = ClampMapCoordinate(Int());
    Char();
    return p;
  }

 private:
  void SkipBlanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\r')) ++pos_;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

int ObjectSize(int value) { return std::clamp(value, -kMostObjectSize, kMostObjectSize); }

// Numbers are appended without a format string: maps of many thousand lines
// are written often.
void AppendNumber(std::string& out, long long value) {
  char digits[24];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, end);
}

void AppendPoint(std::string& out, const TPoint& p) {
  out += '(';
  AppendNumber(out, p.x);
  out += ',';
  AppendNumber(out, p.y);
  out += ')';
}

void AppendNumbers(std::string& out, std::initializer_list<long long> values, char after) {
  for (long long v : values) {
    AppendNumber(out, v);
    out += after;
  }
}

void AppendLineRecord(std::string& out, const TLine& line) {
  AppendNumbers(out,
                {static_cast<long long>(line.points.size()), ResolveColor(line.penColor), line.penSize, line.floor,
                 line.reserved, line.roomNumber, line.kind, line.filled ? 1 : 0},
                ' ');
  for (const auto& p : line.points) AppendPoint(out, p);
  out += '\n';
  if (line.kind != TLine::ReferenceLine) return;
  if (line.reference) line.reference->WriteText(out);
  if (line.label) out += "<label>\n" + *line.label + "\n";
  out += "<\\reference line>\n";
}

void AppendThingRecord(std::string& out, const TThing& thing) {
  AppendPoint(out, thing.position);
  for (long long v : {static_cast<long long>(AngleToDegrees(thing.angle)), static_cast<long long>(thing.type),
                      static_cast<long long>(thing.width), static_cast<long long>(thing.height),
                      static_cast<long long>(thing.roomNumber), static_cast<long long>(thing.side),
                      static_cast<long long>(thing.reserved)}) {
    out += ' ';
    AppendNumber(out, v);
  }
  out += '\n';
}

// The blank between the count and the title is not part of the title.
std::string ReadTitle(platform::TaggedReader& in) {
  // A stray CR is a line end, not text: kept, it would be lost one at a time
  // with each save.
  std::string title = StripLineBreaks(in.ReadLine(kTitleBuffer));
  if (!title.empty() && title.front() == ' ') title.erase(0, 1);
  return title;
}

bool ReadLineRecord(platform::TaggedReader& in, TLine& line) {
  std::string text;
  if (!in.ReadLine(text, platform::TaggedReader::kWholeLine)) return false;
  RecordCursor cursor(text);
  const int count = cursor.Int();
  line.penColor = static_cast<TColor>(cursor.Number(std::numeric_limits<int>::min(), 0xFFFFFFFFLL));
  const int size = cursor.Int();
  if (size != 0) line.SetPenSize(std::min(size, kMostObjectSize));
  const int floor = cursor.Int();
  // The floor indexes the floor pictures: an unknown one reads as no floor.
  line.floor = floor >= -1 && floor < static_cast<int>(FloorTexts().size()) - 1 ? floor : -1;
  line.reserved = cursor.Int();
  line.roomNumber = cursor.Int();
  line.kind = cursor.Int();
  line.filled = cursor.Number(0, 1) == 1;
  for (int i = 0; i < count && cursor.Ok(); ++i) {
    const TPoint p = cursor.Point();
    if (cursor.Ok()) line.points.push_back(p);
  }
  if (!cursor.Ok()) return false;
  if (line.kind == TLine::ReferenceLine) {
    std::string tag;
    while (in.ReadLine(tag, kTagLineBuffer) && !tag.empty() && !IsExactTag(tag, "<\\reference line>")) {
      if (IsExactTag(tag, "<reference>")) {
        RGCampaignReference reference;
        reference.ReadText(in);
        line.SetReference(reference.kind, reference.link, reference.group);
      } else if (IsExactTag(tag, "<label>")) {
        line.label = StripLineBreaks(in.ReadLine(kTagLineBuffer));
      }
    }
  }
  return !in.Failed();
}

bool ReadThingRecord(platform::TaggedReader& in, TThing& thing) {
  std::string text;
  if (!in.ReadLine(text, platform::TaggedReader::kWholeLine)) return false;
  RecordCursor cursor(text);
  thing.position = cursor.Point();
  const int degrees = cursor.Int();
  const int type = cursor.Int();
  // The type indexes the feature pictures: an unknown one reads as none.
  thing.type = type >= 0 && type < kThingTypeCount ? type : kThingNone;
  thing.width = ObjectSize(cursor.Int());
  thing.height = ObjectSize(cursor.Int());
  thing.roomNumber = cursor.Int();
  thing.side = cursor.Int();
  thing.reserved = cursor.Int();
  if (!cursor.Ok()) return false;
  // Whole turns add nothing; without them the angle stays exact enough to be
  // written back as the same degrees.
  thing.angle = DegreesToAngle(degrees % 360);
  return true;
}

// A count as a number of records to read: a failed read counts as none.
int ReadCount(platform::TaggedReader& in) {
  const int count = in.ReadInt();
  return in.Failed() ? 0 : count;
}

}  // namespace

std::string TDrawDocument::MapText() const {
  // Room boxes take about 60 bytes a line and things about 40: the text grows once or twice at most.
  std::string out;
  out.reserve(64 * lines.size() + 40 * things.size() + title.size() + 64);
  out.append(std::to_string(lines.size())).append(1, ' ').append(title).append(1, '\n');
  for (const auto& line : lines) AppendLineRecord(out, *line);
  out += std::to_string(things.size()) + "\n";
  for (const auto& thing : things) AppendThingRecord(out, *thing);
  if (background) out += "<background>\n" + *background + "\n";
  if (mapTitle) out += "<title>\n" + *mapTitle + "\n";
  out += "<\\endmap>\n";
  return out;
}

bool TDrawDocument::ReadMapText(std::string text) {
  platform::TaggedReader in(std::move(text));
  readProblem_.clear();
  // Every part begins on a line of its own: the line of the part being read is where a damage is.
  std::size_t reading = 1;
  const int lineCount = ReadCount(in);
  std::string readTitle = ReadTitle(in);
  bool whole = !in.Failed();
  for (int i = 0; whole && i < lineCount; ++i) {
    auto line = std::make_unique<TLine>(kNewLineColor, 1);
    reading = in.LineNumber() + 1;
    whole = ReadLineRecord(in, *line);
    if (!whole) break;
    line->UpdateBounds();
    if (line->filled) line->UpdateRegion();
    lines.push_back(std::move(line));
  }
  if (whole) reading = in.LineNumber() + 1;
  const int thingCount = whole ? ReadCount(in) : 0;
  if (whole) {
    whole = !in.Failed();
    in.ReadLine(kTagLineBuffer);
  }
  for (int i = 0; whole && i < thingCount; ++i) {
    auto thing = std::make_unique<TThing>();
    reading = in.LineNumber() + 1;
    whole = ReadThingRecord(in, *thing);
    if (!whole) break;
    thing->UpdateBounds();
    things.push_back(std::move(thing));
  }
  bool ended = false;
  std::string tag;
  while (whole && (reading = in.LineNumber() + 1, in.ReadLine(tag, kTagLineBuffer))) {
    if (tag.empty() || IsExactTag(tag, "<\\endmap>")) {
      ended = true;
      break;
    }
    if (IsExactTag(tag, "<background>")) {
      background = StripLineBreaks(in.ReadLine(kTagLineBuffer));
    } else if (IsExactTag(tag, "<title>")) {
      mapTitle = StripLineBreaks(in.ReadLine(kTagLineBuffer));
    }
  }
  title = std::move(readTitle);
  if (whole && ended) return true;
  readProblem_ = FormatToString("The map is damaged at line %zu.", reading);
  return false;
}

bool TDrawDocument::Open(int /*mode*/, const char* path) { return OpenFile(path, true); }

bool TDrawDocument::OpenWhole() { return OpenFile(nullptr, false); }

bool TDrawDocument::OpenFile(const char* path, bool tell) {
  readProblem_.clear();
  if (docPath_.empty() || path) {
    title = kNewMapTitle;
  } else {
    std::optional<std::string> bytes;
    {
      const platform::DocumentFiles reading(&files_);
      bytes = platform::ReadLegacyTextFile(docPath_);
    }
    if (!bytes) return false;
    if (!ReadMapText(std::move(*bytes))) {
      // Part of a map is not the map: opened, its next save would drop the rest
      // of the file without a word.
      lines.clear();
      things.clear();
      if (tell)
        platform::Ui().MessageBox(docPath_.string() + ": " + readProblem_ + " It was not opened.",
                                  docPath_.filename().string(), platform::MB_OK | platform::MB_ICONWARNING);
      return false;
    }
  }
  SetDirty(false);
  ForgetUndo();
  platform::SetCurrentFolder(platform::ProgramFolder());
  return true;
}

bool TDrawDocument::Commit(bool force) {
  if (!force && !IsDirty()) return true;
  if (docPath_.empty()) return false;
  {
    const platform::DocumentFiles saving(&files_);
    if (!platform::SaveLegacyTextFile(docPath_, MapText())) return false;
  }
  SetDirty(false);
  platform::SetCurrentFolder(platform::ProgramFolder());
  if (RecentFileSink) RecentFileSink(docPath_);
  return true;
}

bool TDrawDocument::CommitSelection(std::string& stream, TLine* selection) {
  stream = FormatToString("%d 0 %s\n", selection ? 1 : 0, title.c_str());
  if (!selection) return true;
  TPoint delta{15 - selection->bounds.left, 15 - selection->bounds.top};
  selection->MoveBy(delta);
  AppendLineRecord(stream, *selection);
  TPoint back{-delta.x, -delta.y};
  selection->MoveBy(back);
  return true;
}

// Things travel too: a thing that is cut must be pasted back, not lost.
bool TDrawDocument::CommitThingSelection(std::string& stream, TThing& selection) {
  stream = FormatToString("0 1 %s\n", title.c_str());
  TThing copy = selection;
  copy.UpdateBounds();
  const TRect box = copy.region.IsEmpty() ? copy.bounds : copy.region.Box();
  copy.MoveBy(15 - box.left, 15 - box.top);
  AppendThingRecord(stream, copy);
  return true;
}

bool TDrawDocument::ReadSelection(std::string_view stream, const TPoint* dropPoint) {
  if (stream.empty()) return false;
  platform::TaggedReader in{std::string(stream)};
  const int lineCount = ReadCount(in);
  const int thingCount = ReadCount(in);
  ReadTitle(in);  // the title of the map copied from; this map keeps its own
  bool whole = !in.Failed();
  bool changed = false;
  for (int i = 0; whole && i < lineCount; ++i) {
    auto line = std::make_unique<TLine>(kNewLineColor, 1);
    whole = ReadLineRecord(in, *line);
    if (!whole) break;
    line->UpdateBounds();
    if (dropPoint) {
      TPoint delta = *dropPoint;
      line->MoveBy(delta);
    }
    line->UpdateRegion();
    line->UpdateBounds();
    lines.push_back(std::move(line));
    NotifyViews(vnMapAppend, LineCount() - 1);
    changed = true;
  }
  for (int i = 0; whole && i < thingCount; ++i) {
    auto thing = std::make_unique<TThing>();
    whole = ReadThingRecord(in, *thing);
    if (!whole) break;
    if (dropPoint) {
      thing->UpdateBounds();
      const TRect box = thing->region.IsEmpty() ? thing->bounds : thing->region.Box();
      TPoint delta{dropPoint->x - box.left, dropPoint->y - box.top};
      thing->MoveBy(delta);
    }
    thing->UpdateBounds();
    things.push_back(std::move(thing));
    NotifyViews(vnMapAppend, ThingCount() - 1);
    changed = true;
  }
  // A paste is an edit: the map must be saved again, and the undo record no
  // longer fits the lists.
  if (changed) SetDirty(true);
  ForgetUndo();
  return true;
}
