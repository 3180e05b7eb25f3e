/*
 * Handles the document's bookkeeping outside editing and files: the page size and empty current
 * and undo lines at construction, a registry of view listeners that notifications go out through,
 * lookups of lines and things by number or by decimal text, the two published properties, and
 * point hit tests. Listener ids come from a counter, so removing one id leaves every other
 * registration in place. Both hit tests scan the line list from its start and stop at the first
 * match.
 */
#include "dungeons/map_document.h"

#include <charconv>
#include <cstring>

// Integer division truncates: 96 dpi gives 816 by 960, the field defaults, and 120 dpi gives a
// width of 10200 / 10 = 1020.
TDrawDocument::TDrawDocument(int screenDpiX, int screenDpiY)
    : undoLine(std::make_unique<TLine>(0, 1)),
      pageWidth(screenDpiX * 85 / 10),
      pageHeight(screenDpiY * 10),
      currentLine(std::make_unique<TLine>(0, 1)) {}

// Ids start at 1 and rise by one with each registration; RemoveListener matches entries by this
// id.
int TDrawDocument::AddListener(Listener listener) {
  listeners_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

void TDrawDocument::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

// Listeners are called in registration order, from a copy: one added during the loop is not told
// of this event, and one removed during it still is.
void TDrawDocument::NotifyViews(int event, int arg) {
  const auto copy = listeners_;  // a view may leave while it is told
  for (const auto& entry : copy) entry.second(event, arg);
}

namespace {

// A decimal index, or -1 when the text is not one.
int IndexFromText(const char* text) {
  // A null text gives -1, which GetLine and GetThing reject as out of range.
  if (!text) return -1;
  int value = -1;
  const char* end = text + std::strlen(text);
  auto [ptr, ec] = std::from_chars(text, end, value);
  // The whole text must parse: "12" gives 12, while "12a", "" and a leading blank give -1; "-3"
  // parses but then fails the bounds check.
  return ec == std::errc() && ptr == end ? value : -1;
}

}  // namespace

TLine* TDrawDocument::GetLine(int index) {
  return index >= 0 && index < LineCount() ? lines[static_cast<std::size_t>(index)].get() : nullptr;
}

TLine* TDrawDocument::GetLine(const char* text) { return GetLine(IndexFromText(text)); }

TThing* TDrawDocument::GetThing(int index) {
  return index >= 0 && index < ThingCount() ? things[static_cast<std::size_t>(index)].get() : nullptr;
}

TThing* TDrawDocument::GetThing(const char* text) { return GetThing(IndexFromText(text)); }

// The owned objects are destroyed here, so pointers returned earlier by GetLine or GetThing
// dangle; views are not notified.
bool TDrawDocument::Close() {
  lines.clear();
  things.clear();
  return true;
}

// The match is exact and case-sensitive; 0 stands for an unknown name.
int TDrawDocument::FindProperty(const std::string& name) {
  if (name == "Line Count") return kLineCountProperty;
  if (name == "Description") return kDescriptionProperty;
  return 0;
}

std::optional<std::string> TDrawDocument::PropertyText(int index) const {
  // The count is taken from the list at the time of the call: three lines give "3".
  if (index == kLineCountProperty) return std::to_string(lines.size());
  if (index == kDescriptionProperty) return title;
  return std::nullopt;
}

// Only the line count has a binary form; the description yields nothing here.
std::optional<std::int32_t> TDrawDocument::PropertyBinary(int index) const {
  if (index == kLineCountProperty) return static_cast<std::int32_t>(lines.size());
  return std::nullopt;
}

TLine* TDrawDocument::FirstLineContaining(const TPoint& p) {
  for (auto& line : lines) {
    if (line->bounds.Contains(p)) return line.get();
  }
  return nullptr;
}

TLine* TDrawDocument::FirstLineCovering(const TPoint& p) {
  for (auto& line : lines) {
    // A filled line is tested against its fill region alone, so a point inside its bounds but
    // outside the polygon passes on to later lines.
    if (line->filled ? line->fillRegion.Contains(p) : line->bounds.Contains(p)) return line.get();
  }
  return nullptr;
}
