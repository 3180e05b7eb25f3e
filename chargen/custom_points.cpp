/*
 * Reads and writes custom point definitions as tagged text blocks and keeps them in a list in
 * which no two share a name (ignoring case). The list offers lookups by name, by flag and by
 * position, plus a pick dialog.
 */
#include "chargen/custom_points.h"

#include "platform/case_fold.h"
#include "platform/tagged_writer.h"
#include "platform/ui_services.h"
#include "rules/text_utils.h"

namespace {
// Length limit passed to each text line read.
constexpr std::size_t kCustomPointLine = 256;
}  // namespace

void RGCustomPoint::WriteText(std::ostream& out) const {
  platform::WriteLine(out, "<custom point>");
  platform::WriteLine(out, Name);
  platform::WriteLine(out, Abbreviation);
  platform::WriteLine(out, Source);
  // The three numbers share one line, in the order ReadText reads them back.
  out << Flags << ' ' << Minimum << ' ' << Maximum << '\n';
  platform::WriteLine(out, "<\\custom point>");
}

void RGCustomPoint::ReadText(platform::TaggedReader& in) {
  in.ReadLine(Name, kCustomPointLine);
  in.ReadLine(Abbreviation, kCustomPointLine);
  in.ReadLine(Source, kCustomPointLine);
  Flags = in.ReadInt();
  Minimum = in.ReadInt();
  Maximum = in.ReadInt();
  // The number line is ended before the closing line is skipped, so the next read starts after
  // this block.
  in.EndNumberLine();
  in.SkipLine();  // the closing line, whatever it holds
}

int RGCustomPoints::FindByName(std::string_view name) const {
  if (name.empty()) return -1;
  for (std::size_t i = 0; i < Items.size(); ++i)
    if (platform::EqualsNoCase(Items[i].Name, name)) return static_cast<int>(i);
  return -1;
}

const RGCustomPoint* RGCustomPoints::FirstWithFlag(int flag) const {
  // List order decides: with two life points, only the first is returned.
  for (const auto& p : Items)
    if (p.Has(flag)) return &p;
  return nullptr;
}

const RGCustomPoint* RGCustomPoints::FindLifePoint() const { return FirstWithFlag(RGCustomPoint::kLife); }
const RGCustomPoint* RGCustomPoints::FindDefensePoint() const { return FirstWithFlag(RGCustomPoint::kDefense); }

bool RGCustomPoints::AddUnique(const RGCustomPoint& point) {
  // A name already present, in any case, drops the new copy; the caller still gets true.
  if (FindByName(point.Name) < 0) Items.push_back(point);
  return true;
}

const RGCustomPoint* RGCustomPoints::At(int i) const {
  return i >= 0 && i < Count() ? &Items[static_cast<std::size_t>(i)] : nullptr;
}

RGCustomPoint* RGCustomPoints::At(int i) { return i >= 0 && i < Count() ? &Items[static_cast<std::size_t>(i)] : nullptr; }

int RGCustomPoints::PickCustomPoint() const {
  std::vector<std::string> names;
  names.reserve(Items.size());
  for (const auto& p : Items) names.push_back(p.Name);
  int result = platform::Ui().InputBox(1003, names, "Custom Point Selection", "Choose a Point type:", true);
  // The dialog's answer is offset before it is checked; anything that lands outside the list
  // yields -1.
  int chosen = result - 10;
  return chosen >= 0 && chosen < Count() ? chosen : -1;
}

void RGCustomPoints::WriteText(std::ostream& out) const {
  if (Items.empty()) return;
  platform::WriteLine(out, "<custom points>");
  for (const auto& p : Items) p.WriteText(out);
  platform::WriteLine(out, "<\\custom points>");
}

void RGCustomPoints::ReadText(platform::TaggedReader& in) {
  std::string line;
  while (in.ReadLine(line, kCustomPointLine)) {
    // Reading stops at an empty line, the closing tag or the end of input. Other lines are passed
    // over, and AddUnique keeps the first of any repeated names.
    if (line.empty() || IsExactTag(line, "<\\custom points>")) break;
    if (!IsExactTag(line, "<custom point>")) continue;
    RGCustomPoint point;
    point.ReadText(in);
    AddUnique(point);
  }
}
