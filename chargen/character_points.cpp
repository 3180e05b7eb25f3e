/*
 * Keeps each custom point's rolled value and adjustment for every level, and totals them with
 * affects, point-buy cost and the skill points spent in that point, held within the definition's
 * bounds. The Owner pointer links a point to the character whose affects and spending it counts.
 * RGCharacterPoints passes its owner to every point it adds or reads. Totalling runs under a guard
 * on the owner, so a total that depends on itself counts 0 rather than recursing. Points are read
 * and written as tagged text, with only the first kStoredLevels levels stored.
 */
#include "chargen/character_points.h"

#include <cctype>
#include <climits>
#include <optional>

#include "character/affect_types.h"
#include "chargen/custom_points.h"
#include "chargen/point_buy.h"
#include "chargen/point_character.h"
#include "platform/case_fold.h"
#include "platform/tagged_writer.h"
#include "rules/config_data.h"
#include "rules/int_range.h"
#include "rules/skill.h"
#include "rules/text_utils.h"

namespace {

constexpr std::size_t kCharPointLine = 128;
// Affect types that switch a custom point on and off for one character.

bool InRange(int level) { return level >= 0 && level < RGCharacterPoint::kLevels; }

// A level row: two numbers after optional blanks.
bool LooksLikeNumberRow(std::string_view line) {
  // Spaces or tabs, then an optional sign, then a digit: "  -1 5" counts as a row, "<\character
  // point>" does not.
  std::size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  if (i < line.size() && (line[i] == '-' || line[i] == '+')) ++i;
  return i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]));
}

}  // namespace

RGCharacterPoint::RGCharacterPoint(PointCharacter* owner) : Owner(owner) {
  // A fresh point has no rolled level, so its total is only its bonus adjustment.
  Rolls.fill(kNotRolled);
  Adjustments.fill(0);
}

int RGCharacterPoint::Roll(int level) const { return InRange(level) ? Rolls[static_cast<std::size_t>(level)] : kNotRolled; }
int RGCharacterPoint::Adjustment(int level) const {
  return InRange(level) ? Adjustments[static_cast<std::size_t>(level)] : 0;
}
void RGCharacterPoint::SetRoll(int level, int roll) {
  if (InRange(level)) Rolls[static_cast<std::size_t>(level)] = roll;
}
void RGCharacterPoint::SetAdjustment(int level, int adjustment) {
  if (InRange(level)) Adjustments[static_cast<std::size_t>(level)] = adjustment;
}
void RGCharacterPoint::ClearRolls(int first) {
  // A negative first starts at level 0; a first at or past kLevels clears nothing.
  for (int level = first < 0 ? 0 : first; level < kLevels; ++level) Rolls[static_cast<std::size_t>(level)] = kNotRolled;
}

int RGCharacterPoint::GetValue(int level) const {
  // A single level counts its adjustment even when unrolled: roll -1 with adjustment 3 gives 3,
  // and roll 4 with adjustment -1 gives 3.
  if (level >= 0) {
    if (!InRange(level)) return 0;
    long long roll = Roll(level);
    return ClampToInt((roll == kNotRolled ? 0 : roll) + Adjustment(level));
  }
  // Data can make the total depend on itself (an adjustment affect whose point
  // type is this point); the inner request then counts 0.
  std::optional<PointCharacter::PointGuard> guard;
  if (Owner) {
    // Without an owner there is no guard, and none is needed, since GetBonusAdjustment then adds
    // nothing.
    guard.emplace(*Owner, PointCharacter::PointWork::Totalling, Name);
    if (!guard->Entered()) return 0;
  }
  long long total = 0;
  for (int l = 0; l < kLevels; ++l) {
    int roll = Rolls[static_cast<std::size_t>(l)];
    // The total counts only levels with a roll of 0 or more, so an adjustment on an unrolled level
    // adds nothing here, unlike in GetValue(level).
    if (roll >= 0) total += static_cast<long long>(roll) + Adjustments[static_cast<std::size_t>(l)];
  }
  total += GetBonusAdjustment();
  if (const RGCustomPoint* definition = GetDefinition()) {
    // The minimum is applied before the maximum, so if a definition's Minimum exceeds its Maximum,
    // the result is the Maximum.
    if (total < definition->Minimum) total = definition->Minimum;
    if (total > definition->Maximum) total = definition->Maximum;
  }
  return ClampToInt(total);
}

int RGCharacterPoint::GetBonusAdjustment() const {
  if (!Owner) return 0;
  long long bonus = Owner->TotalAffectsFor(Name, kAffectCustomPointAdjustment);
  if (!gConfigData) return ClampToInt(bonus);
  // If the point-buy table is paid in this point, its total cost comes off: affects of 10 and a
  // cost of 7 leave 3.
  if (gConfigData->PointBuyTable.NamesPoint(Name)) bonus -= gConfigData->PointBuyTable.TotalCost(*Owner);
  for (int i = 0; i < gConfigData->SkillCount(); ++i) {
    const std::string& pointType = gConfigData->Skills[static_cast<std::size_t>(i)].PointType;
    if (pointType.empty() || platform::EqualsNoCase(pointType, "None")) continue;
    // Every skill whose point type is this point, ignoring case, deducts the points spent on it.
    if (platform::EqualsNoCase(pointType, Name)) bonus -= Owner->SkillPointsSpent(i);
  }
  return ClampToInt(bonus);
}

bool RGCharacterPoint::SetLevelValue(int level, int value) {
  if (!InRange(level)) return false;
  int roll = Roll(level);
  // With roll 4, a wanted value of 7 sets the adjustment to 3; on an unrolled level, the
  // adjustment becomes 7.
  SetAdjustment(level, roll == kNotRolled ? value : ClampToInt(static_cast<long long>(value) - roll));
  return true;
}

int RGCharacterPoint::Adjust(int amount) {
  // The bounded total, bonus included, must stay at 0 or above; otherwise nothing changes.
  if (static_cast<long long>(GetValue(-1)) + amount < 0) return -1;
  int last = -1;
  for (int l = 0; l < kLevels; ++l)
    if (Rolls[static_cast<std::size_t>(l)] >= 0) last = l;
  if (last < 0) return 0;
  // A gain all goes onto the last rolled level.
  if (amount >= 0) {
    SetAdjustment(last, ClampToInt(static_cast<long long>(Adjustment(last)) + amount));
    return 1;
  }
  // A deduction empties the last rolled level first, then the rolled levels before it.
  long long owed = -static_cast<long long>(amount);
  int first = last;
  for (int l = last; l >= 0 && owed > 0; --l) {
    if (Rolls[static_cast<std::size_t>(l)] < 0) continue;
    first = l;
    // Each rolled level gives up at most its own value: with levels 0 and 1 at 3 and 2 and an
    // amount of -4, level 1 drops to 0, and level 0 drops to 1.
    long long available = GetValue(l);
    long long take = available > 0 ? std::min(available, owed) : 0;
    SetAdjustment(l, ClampToInt(Adjustment(l) - take));
    owed -= take;
  }
  // What the levels could not cover comes off the earliest rolled level.
  if (owed > 0) SetAdjustment(first, ClampToInt(Adjustment(first) - owed));
  return 1;
}

const RGCustomPoint* RGCharacterPoint::GetDefinition() const {
  if (!gConfigData) return nullptr;
  return gConfigData->CustomPoints.At(gConfigData->CustomPoints.FindByName(Name));
}

bool IsCustomPointInForce(const RGCustomPoint& definition, PointCharacter* character) {
  // A point that is not activated is in force only while the switch-on affects for a character sum
  // above 0, so it is never in force without a character.
  if (!definition.Has(RGCustomPoint::kActivated))
    return character && character->SumAffectsFor(definition.Name, kAffectCustomPointOn) > 0;
  // An activated point is in force for a null character.
  return !(character && character->SumAffectsFor(definition.Name, kAffectCustomPointOff) > 0);
}

bool RGCharacterPoint::IsActive(PointCharacter* character) const {
  const RGCustomPoint* definition = GetDefinition();
  return definition && IsCustomPointInForce(*definition, character);
}

void RGCharacterPoint::WriteText(std::ostream& out) const {
  platform::WriteLine(out, "<character point>");
  platform::WriteLine(out, Name);
  // Only levels 0 to 19 are written, as "adjustment roll" rows, so values at levels 20 and up are
  // not saved.
  for (int l = 0; l < kStoredLevels; ++l) out << Adjustment(l) << ' ' << Roll(l) << '\n';
  platform::WriteLine(out, "<\\character point>");
}

void RGCharacterPoint::ReadText(platform::TaggedReader& in) {
  in.ReadLine(Name, kCharPointLine);
  // The level rows present (twenty in every file written), never more than the
  // levels a point has; the first line that is not a row closes the point.
  std::string line;
  int level = 0;
  for (; level < kLevels; ++level) {
    if (!in.ReadLine(line, kCharPointLine)) return;
    // A non-row line, normally the closing tag after 20 rows, is consumed here and ends the point,
    // so SkipLine is reached only after all kLevels rows.
    if (!LooksLikeNumberRow(line)) return;
    platform::TaggedReader row(line);
    int adjustment = row.ReadInt();
    int roll = row.ReadInt();
    // A row that fails to parse stops reading and leaves that level and every later one unchanged.
    if (row.Failed()) return;
    SetAdjustment(level, adjustment);
    SetRoll(level, roll);
  }
  in.SkipLine();  // the closing line, whatever it holds
}

int RGCharacterPoints::FindByName(std::string_view text) const {
  // At each index, the name is checked before the abbreviation, so an earlier point's abbreviation
  // wins over a later point's name.
  if (text.empty()) return -1;
  for (std::size_t i = 0; i < Items.size(); ++i) {
    if (platform::EqualsNoCase(Items[i].Name, text)) return static_cast<int>(i);
    const RGCustomPoint* definition = Items[i].GetDefinition();
    if (definition && platform::EqualsNoCase(definition->Abbreviation, text)) return static_cast<int>(i);
  }
  return -1;
}

void RGCharacterPoints::SetOwner(PointCharacter* owner) {
  Owner = owner;
  for (auto& point : Items) point.Owner = owner;
}

RGCharacterPoint* RGCharacterPoints::At(int i) {
  return i >= 0 && i < Count() ? &Items[static_cast<std::size_t>(i)] : nullptr;
}

const RGCharacterPoint* RGCharacterPoints::At(int i) const {
  return i >= 0 && i < Count() ? &Items[static_cast<std::size_t>(i)] : nullptr;
}

void RGCharacterPoints::Add(RGCharacterPoint point) {
  point.Owner = Owner;
  Items.push_back(std::move(point));
}

void RGCharacterPoints::WriteText(std::ostream& out) const {
  if (Items.empty()) return;
  platform::WriteLine(out, "<character points>");
  for (const auto& point : Items) point.WriteText(out);
  platform::WriteLine(out, "<\\character points>");
}

void RGCharacterPoints::ReadText(platform::TaggedReader& in) {
  std::string line;
  while (in.ReadLine(line, kCharPointLine)) {
    if (line.empty() || IsExactTag(line, "<\\character points>")) break;
    // Lines other than a point's opening tag are skipped.
    if (!IsExactTag(line, "<character point>")) continue;
    RGCharacterPoint point(Owner);
    point.ReadText(in);
    Items.push_back(std::move(point));
  }
}
