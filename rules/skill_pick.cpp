#include "rules/skill_pick.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/case_fold.h"
#include "platform/text_codec.h"
#include "rules/config_data.h"
#include "rules/counted_section.h"
#include "rules/object_data.h"
#include "rules/pick_character.h"
#include "rules/skill.h"

namespace {

constexpr std::size_t kSkillPickLine = 128;
// The level line holds 70 values of up to 127 characters each.
constexpr std::size_t kLevelLineBuffer = kLevelSlots * kSkillPickLine;

// Ranks are floats and may come from a damaged file: a value outside the int
// range (or not a number) must not make the conversion undefined.
int TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

bool IsLevel(int level) { return level >= 0 && level < kLevelSlots; }

// Ranks as read from a file, held to what a character can hold.
float RanksOnRead(float ranks, float most = kMostRanks) { return std::clamp(ranks, 0.0f, most); }

// The leading decimal number of a text, as the C library's atof reads it; 0 when
// there is none. Values that are not finite read as 0.
float ParseFloat(std::string_view text) {
  std::size_t at = text.find_first_not_of(" \t");
  if (at == std::string_view::npos) return 0.0f;
  text.remove_prefix(at);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  float value = 0.0f;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || !std::isfinite(value)) return 0.0f;
  return value;
}

// The stream's default number format: up to six significant digits, no trailing zeros.
void WriteFloat(std::ostream& out, float value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
  out.write(buffer, ec == std::errc() ? end - buffer : 0);
}

const RGSkillClass* FindSkillByName(std::string_view name) {
  if (!gConfigData || name.empty()) return nullptr;
  int at = gConfigData->FindSkillByDisplayName(name);
  return at < 0 ? nullptr : &gConfigData->Skills[static_cast<std::size_t>(at)];
}

}  // namespace

const RGSkillClass* SkillPick::GetSkill() const {
  if (!gConfigData || Skill < 0 || Skill >= gConfigData->SkillCount()) return nullptr;
  return &gConfigData->Skills[static_cast<std::size_t>(Skill)];
}

void SkillPick::SumRanks(int n) {
  float total = 0.0f;
  for (int i = 0; i < n && i < kLevelSlots; ++i) total += LevelRanks[static_cast<std::size_t>(i)];
  TotalRanks = total;
}

int SkillPick::ComputePointsSpent(PickCharacter& character) {
  int total = 0;
  int last = character.GetLastLevel();
  for (int level = 0; level <= last && level < kLevelSlots; ++level) {
    int factor = character.GetSkillClassKind(character.GetLevelClass(level), Skill, true);
    total = TruncateToInt(total + static_cast<double>(factor) * LevelRanks[static_cast<std::size_t>(level)]);
  }
  PointsSpent = total;
  return total;
}

int SkillPick::PointsAtLevel(PickCharacter& character, int level) const {
  if (!IsLevel(level)) return 0;
  int factor = character.GetSkillClassKind(character.GetLevelClass(level), Skill, true);
  return TruncateToInt(static_cast<double>(factor) * LevelRanks[static_cast<std::size_t>(level)]);
}

void SkillPick::RemoveLevel(int level) {
  if (level < 0) return;
  for (int i = level; i < kLevelSlots - 1; ++i)
    LevelRanks[static_cast<std::size_t>(i)] = LevelRanks[static_cast<std::size_t>(i) + 1];
  LevelRanks[kLevelSlots - 1] = 0.0f;
}

float SkillPick::RanksInClass(PickCharacter& character, int classIndex) const {
  if (classIndex == -1) classIndex = character.GetCurrentClass();
  float total = 0.0f;
  int last = character.GetLastLevel();
  for (int level = 0; level <= last && level < kLevelSlots; ++level)
    if (character.GetLevelClass(level) == classIndex) total += LevelRanks[static_cast<std::size_t>(level)];
  return total;
}

void SkillPick::Write(std::ostream& out) const {
  out << PointsSpent << ' ';
  WriteFloat(out, TotalRanks);
  out << '\n';
  for (float ranks : LevelRanks) {
    WriteFloat(out, ranks);
    out << ' ';
  }
  out << '\n';
  // The display name, so that the picks of "Craft (Alchemy)" and "Profession
  // (Alchemy)" stay apart and find their skill again.
  const RGSkillClass* skill = GetSkill();
  out << (skill ? skill->GetDisplayName() : KeptName.empty() ? std::string("Skill Error") : KeptName) << '\n';
}

void SkillPick::Read(platform::TaggedReader& in) {
  PointsSpent = in.ReadInt();
  std::string rest = in.ReadLine(kSkillPickLine);
  if (rest.find_first_not_of(" \t") != std::string::npos) TotalRanks = RanksOnRead(ParseFloat(rest), kMostTotalRanks);

  // Every value the line holds, up to one per level: ranks bought after the
  // twentieth level come back too, and lines of 20 values still read.
  std::string line = in.ReadLine(kLevelLineBuffer);
  std::string_view values(line);
  for (std::size_t slot = 0; slot < LevelRanks.size();) {
    std::size_t start = values.find_first_not_of(" \t");
    if (start == std::string_view::npos) break;
    values.remove_prefix(start);
    std::size_t stop = values.find_first_of(" \t");
    std::string_view value = values.substr(0, stop);
    LevelRanks[slot++] = RanksOnRead(ParseFloat(platform::Utf8Prefix(value, kSkillPickLine - 1)));
    values.remove_prefix(value.size());
  }

  std::string name = in.ReadLine(kSkillPickLine);
  Skill = -1;
  if (gConfigData && !name.empty() && name != "Skill Error") {
    // Display names first; plain names of older files are accepted as well.
    Skill = gConfigData->FindSkill(name);
    if (Skill < 0) Skill = gConfigData->FindSkillByDisplayName(name);
  }
  KeptName = Skill < 0 && name != "Skill Error" ? name : std::string();
}

int SkillsPicked::TotalPointsSpent() const {
  std::int64_t total = 0;
  for (const SkillPick& pick : Items) total += pick.PointsSpent;
  return TruncateToInt(static_cast<double>(total));
}

int SkillsPicked::PointsAtLevel(PickCharacter& character, int level) const {
  std::int64_t total = 0;
  for (const SkillPick& pick : Items) total += pick.PointsAtLevel(character, level);
  return TruncateToInt(static_cast<double>(total));
}

int SkillsPicked::FitPointsAtLevel(PickCharacter& character, int level, int budget) {
  if (!IsLevel(level)) return Count();
  std::int64_t sum = 0;
  for (SkillPick& pick : Items) {
    float& ranks = pick.LevelRanks[static_cast<std::size_t>(level)];
    int points = pick.PointsAtLevel(character, level);
    // Ranks never go below none: a level whose budget cannot be met by taking
    // ranks off keeps what is left instead of taking ranks off for ever. Ranks set
    // beyond what a character holds are first brought down to it, so that taking
    // one rank always changes the value and the steps are bounded.
    for (int taken = 0; sum + points > budget && ranks > 0.0f && taken <= kMostRanks; ++taken) {
      ranks = ranks > kMostRanks ? kMostRanks : ranks >= 1.0f ? ranks - 1.0f : 0.0f;
      pick.SumRanks(kLevelSlots);
      points = pick.PointsAtLevel(character, level);
    }
    sum += points;
  }
  return Count();
}

int SkillsPicked::RemoveLevel(int level) {
  for (SkillPick& pick : Items) pick.RemoveLevel(level);
  return Count();
}

int SkillsPicked::Find(int skill) const {
  for (std::size_t i = 0; i < Items.size(); ++i)
    if (Items[i].Skill == skill) return static_cast<int>(i);
  return -1;
}

float SkillsPicked::GetRanks(int skill) const {
  int at = Find(skill);
  return at < 0 ? 0.0f : Items[static_cast<std::size_t>(at)].TotalRanks;
}

void SkillsPicked::Write(std::ostream& out) const {
  out << "<skills picked>\n" << Items.size() << '\n';
  for (const SkillPick& pick : Items) pick.Write(out);
}

void SkillsPicked::Read(platform::TaggedReader& in) {
  int count = in.ReadInt();
  in.SkipLine();
  for (int i = 0; i < count && NextLineBeginsNumber(in); ++i) {
    SkillPick pick;
    pick.Read(in);
    Items.push_back(pick);
  }
}

int SkillArmorCheckPenalty(std::string_view skillName, int penalty) {
  const RGSkillClass* skill = FindSkillByName(skillName);
  return skill && skill->ArmorCheck ? penalty : 0;
}

int ObjectArmorCheckPenalty(std::string_view skillName, std::string_view objectName) {
  if (!gConfigData) return 0;
  int object = gConfigData->FindObject(objectName, false);
  if (object < 0) return 0;
  const RGSkillClass* skill = FindSkillByName(skillName);
  if (!skill || !skill->ArmorCheck) return 0;
  return gConfigData->ObjectStat(object, kArmorCheck);
}

int ParseSkillBonus(std::string& name, std::string_view text) {
  std::size_t sign = text.find('+');
  bool negative = false;
  if (sign == std::string_view::npos) {
    sign = text.find('-');
    negative = sign != std::string_view::npos;
  }
  int number = 0;
  std::string_view skillName = text;
  if (sign != std::string_view::npos) {
    skillName = text.substr(0, sign);
    for (std::size_t i = sign + 1, digits = 0; i < text.size() && digits < 4 && text[i] >= '0' && text[i] <= '9';
         ++i, ++digits)
      number = number * 10 + (text[i] - '0');
  }
  auto trimBack = [&skillName](char c) {
    while (!skillName.empty() && skillName.back() == c) skillName.remove_suffix(1);
  };
  trimBack(' ');
  trimBack('_');
  trimBack(' ');
  while (!skillName.empty() && skillName.front() == ' ') skillName.remove_prefix(1);

  if (!gConfigData) return 0;
  int at = gConfigData->FindSkillByDisplayName(skillName);
  if (at < 0) at = gConfigData->FindSkillByBaseName(skillName);
  if (at < 0) return 0;
  name = gConfigData->Skills[static_cast<std::size_t>(at)].GetDisplayName();
  return negative ? -number : number;
}
