/*
 * Lets the user edit a selected line or thing through dialogs. Each query shows one platform::Ui
 * box, returns false on Cancel or when nothing is selected, and otherwise writes the answer into
 * the object. Pen size goes through the text helpers, while floors and thing types go through a
 * shared pick list.
 */
#include "dungeons/map_queries.h"

#include <array>
#include <cstdlib>

#include "platform/ui_services.h"

namespace {

constexpr int kPickListResource = 1003;
constexpr int kFirstPick = 10;  // a pick list answers 10 plus the chosen position
constexpr const char* kBoxCaption = "Vellumar";

// Chosen once, then as the user left them.
std::array<std::uint32_t, 16>& CustomColors() {
  // Built once on first use; the colour dialog is handed this same array on every call.
  static std::array<std::uint32_t, 16> colours = [] {
    std::array<std::uint32_t, 16> c{};
    c[0] = 0x010101;
    for (std::uint32_t i = 1; i < 16; ++i) c[i] = i * 0x101010;
    return c;
  }();
  return colours;
}

// The position the user picked in the list, or -1 on Cancel.
int Pick(const std::vector<std::string>& items) {
  const int answer = platform::Ui().InputBox(kPickListResource, items, "Selection", "Select one of the following:",
                                             false);
  // Example: an answer of 12 is list position 2; answers outside the list give -1.
  const int position = answer - kFirstPick;
  return position >= 0 && position < static_cast<int>(items.size()) ? position : -1;
}

}  // namespace

std::string PenSizeText(const TLine& line) { return std::to_string(line.penSize); }

void ApplyPenSizeText(TLine& line, const std::string& typed) {
  const long value = std::strtol(typed.c_str(), nullptr, 10);
  // strtol yields 0 for text that is not a number; values are held to 0..99999, and SetPenSize
  // then lifts 0 to 1, so "abc" or "-5" give 1 and "123456" gives 99999.
  line.SetPenSize(value > 99999 ? 99999 : static_cast<int>(value < 0 ? 0 : value));
}

bool QueryPenSize(TLine& line) {
  std::string text = PenSizeText(line);
  if (!platform::Ui().InputText("Line Thickness", "Input a new thickness:", text, 5)) return false;
  ApplyPenSizeText(line, text);
  return true;
}

bool QueryPenColor(TLine& line) {
  std::uint32_t colour = line.penColor;
  if (!platform::Ui().ChooseColor(colour, CustomColors())) return false;
  // Size 0 leaves the pen size unchanged.
  line.SetPen(colour, 0);
  return true;
}

bool QueryFloor(bool hasSelection, TLine& line) {
  if (!hasSelection) {
    platform::Ui().MessageBox("No selected floor.", kBoxCaption, platform::MB_OK);
    return false;
  }
  const int position = Pick(FloorTexts());
  if (position < 0) return false;
  // Position 0, "None", gives floor -1.
  line.floor = position - 1;
  return true;
}

bool QueryThingType(bool hasSelection, TThing& thing) {
  if (!hasSelection) {
    platform::Ui().MessageBox("No selected Thing.", kBoxCaption, platform::MB_OK);
    return false;
  }
  const int position = Pick(ThingTypeTexts());
  if (position < 0) return false;
  // The list position is used directly as the thing type.
  thing.SetType(position);
  return true;
}
