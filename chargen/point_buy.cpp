/*
 * Keeps a point-buy table of score and cost rows and reads and writes it as a "<point buy table>"
 * block whose first line names the custom point. SetCost inserts rows in score order, while
 * ReadText appends them in file order. TotalCost adds up the cost of each configured ability's
 * bought score, and FindCustomPoint looks the point name up in the global configuration.
 */
#include "chargen/point_buy.h"

#include <climits>

#include "chargen/custom_points.h"
#include "chargen/point_character.h"
#include "platform/case_fold.h"
#include "platform/tagged_writer.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"

namespace {
constexpr std::size_t kPointBuyLine = 128;
}  // namespace

void RGPointBuy::WriteText(std::ostream& out) const {
  platform::WriteLine(out, "<point buy>");
  // Score and cost share one line, which ReadText reads with two ReadInt calls.
  out << Score << ' ' << Cost << '\n';
  platform::WriteLine(out, "<\\point buy>");
}

void RGPointBuy::ReadText(platform::TaggedReader& in) {
  Score = in.ReadInt();
  Cost = in.ReadInt();
  // The remainder of the number line, then the closing line.
  in.SkipLine();
  in.SkipLine();
}

void RGPointBuyTable::SetCost(int cost, int score) {
  for (auto it = Rows.begin(); it != Rows.end(); ++it) {
    // With rows for 8 and 10, SetCost(5, 9) inserts before 10, giving 8, 9, 10; a score of 12 goes
    // to the end.
    if (it->Score == score) {
      it->Cost = cost;
      return;
    }
    if (it->Score > score) {
      Rows.insert(it, RGPointBuy{score, cost});
      return;
    }
  }
  Rows.push_back(RGPointBuy{score, cost});
}

int RGPointBuyTable::GetCost(int score) const {
  for (const auto& row : Rows)
    if (row.Score == score) return row.Cost;
  // A score with no row costs nothing.
  return 0;
}

int RGPointBuyTable::TotalCost(PointCharacter& character) const {
  if (!gConfigData) return 0;
  long long total = 0;
  // The sum runs in long long and is then clamped to the int range, so a total past INT_MAX
  // returns INT_MAX.
  for (int i = 0; i < gConfigData->StatNames.Count(); ++i) total += GetCost(character.GetBoughtAbilityScore(i));
  return total > INT_MAX ? INT_MAX : total < INT_MIN ? INT_MIN : static_cast<int>(total);
}

const RGCustomPoint* RGPointBuyTable::FindCustomPoint() const {
  if (!gConfigData || platform::EqualsNoCase(PointName, "None")) return nullptr;
  return gConfigData->CustomPoints.At(gConfigData->CustomPoints.FindByName(PointName));
}

bool RGPointBuyTable::IsPointActivated() const {
  const RGCustomPoint* point = FindCustomPoint();
  return point && point->Has(RGCustomPoint::kActivated);
}

bool RGPointBuyTable::NamesPoint(std::string_view pointName) const {
  return platform::EqualsNoCase(PointName, pointName);
}

void RGPointBuyTable::WriteText(std::ostream& out) const {
  platform::WriteLine(out, "<point buy table>");
  platform::WriteLine(out, PointName);
  for (const auto& row : Rows) row.WriteText(out);
  platform::WriteLine(out, "<\\point buy table>");
}

void RGPointBuyTable::ReadText(platform::TaggedReader& in) {
  std::string line;
  in.ReadLine(line, kPointBuyLine);
  // An empty name line means no custom point.
  PointName = line.empty() ? "None" : line;
  while (in.ReadLine(line, kPointBuyLine)) {
    if (line.empty() || IsExactTag(line, "<\\point buy table>")) break;
    // Lines other than a row's opening tag are passed over.
    if (!IsExactTag(line, "<point buy>")) continue;
    RGPointBuy row;
    // The row reads its own closing line, so the loop resumes at the next tag.
    row.ReadText(in);
    // A score already priced at 1 or more keeps its first row.
    if (GetCost(row.Score) < 1) Rows.push_back(row);
  }
}

void RGPointBuyTable::Clear() {
  Rows.clear();
  // Resets the table to its default state: no rows and no custom point.
  PointName = "None";
}
