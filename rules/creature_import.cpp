// Creatures of the old archive made current, stored, and built from templates.
#include "rules/creature_import.h"

#include <array>
#include <cstdint>
#include <memory>

#include "creatures/monster_stats.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"
#include "xmldata/record_archive.h"

namespace {

// A run of more than five digits is read as several numbers, each of at most five digits.
constexpr std::size_t kMaxNumberDigits = 5;
// The creature type that marks a template; ApplyTemplate gives a creature of this template type
// the base's type instead.
constexpr int kTemplateType = 17;
// Field widths handed to CutToField when template text is merged.
constexpr std::size_t kAttackWidth = 255, kShortWidth = 127, kLongWidth = 1023;

bool IsArchiveDigit(char c) { return c >= '0' && c <= '9'; }

// Adds `by` to each run of digits and copies everything else unchanged. For "1d8+3" raised by 2,
// '1' becomes 3, '8' becomes 10 and '3' becomes 5, giving "3d10+5". "1234567" raised by 1 becomes
// "12346" followed by "68". A '-' before a number is copied as it is, so "-2" raised by 3 gives
// "-5".
std::string RaiseNumbers(std::string_view text, long long by) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (!IsArchiveDigit(text[i])) {
      out += text[i++];
      continue;
    }
    std::size_t n = 0;
    long long value = 0;
    while (i + n < text.size() && n < kMaxNumberDigits && IsArchiveDigit(text[i + n])) value = value * 10 + (text[i + n++] - '0');
    out += std::to_string(value + by);
    i += n;
  }
  return out;
}

// A copy of the record of an archive; null when the archive lacks it or it is damaged.
std::unique_ptr<RGMonsterStats> Unpacked(CResFile* archive, void* data, bool found) {
  if (!archive || !found || !data) return nullptr;
  auto stats = std::make_unique<RGMonsterStats>();
  // A record that fails to unpack is treated like a missing one.
  if (!stats->Unpack(*static_cast<const ResBlob*>(data))) return nullptr;
  return stats;
}

std::unique_ptr<RGMonsterStats> ByName(CResFile* archive, std::string_view name) {
  void* data = nullptr;
  const bool found = archive && archive->ReadRecord(name, &data);
  return Unpacked(archive, data, found);
}

// A creature is usable when its type is not negative and its name is not empty.
bool Usable(const RGMonsterStats* s) { return s && s->creatureType >= 0 && !s->name.empty(); }

// Lowers an odd value by one: 13 gives 12 and -3 gives -4.
int Odd(int v) { return v % 2 != 0 ? v - 1 : v; }

}  // namespace

// The rules are checked in order. "As base creature" or "None" keeps the base. A leading '-' gives
// the rest of the text in place of the base. '+' followed by a digit raises every number in the
// base by up to nine digits of amount, so base "1d6" with "+2" gives "3d8". Any other leading '+'
// replaces the base. When replacing, or when the base is "None", the template text wins. Otherwise
// the two are joined with ", ".
std::string MergeTemplateText(std::string_view base, std::string_view templ, bool replacing) {
  if (platform::EqualsNoCase(templ, "As base creature") || platform::EqualsNoCase(templ, "None"))
    return std::string(base);
  if (!templ.empty() && templ[0] == '-') return std::string(templ.substr(1));
  if (templ.size() > 1 && templ[0] == '+' && IsArchiveDigit(templ[1])) {
    long long by = 0;
    for (std::size_t i = 1; i < templ.size() && i <= 9 && IsArchiveDigit(templ[i]); ++i) by = by * 10 + (templ[i] - '0');
    return RaiseNumbers(base, by);
  }
  if (!templ.empty() && templ[0] == '+') return std::string(templ.substr(1));
  if (replacing || platform::EqualsNoCase(base, "None")) return std::string(templ);
  return std::string(base) + ", " + std::string(templ);
}

namespace {

void SetCurrent(TConfigData& config, std::unique_ptr<RGMonsterStats> stats) {
  // The previous creature is deleted only if this configuration owns it; from here on it owns the
  // new one.
  if (config.OwnsCurrentCreature) delete config.CurrentCreature;
  config.CurrentCreature = stats.release();
  config.OwnsCurrentCreature = true;
}

}  // namespace

// A missing or damaged record returns false and leaves the current creature alone. A record that
// unpacks replaces the current creature even when it is not usable, and the result then reports
// whether it is usable.
bool TConfigData::LoadCreature(std::string_view name, CResFile* archive) {
  auto stats = ByName(archive, name);
  if (!stats) return false;
  stats->ApplyTypeHitDie();
  const bool ok = Usable(stats.get());
  SetCurrent(*this, std::move(stats));
  return ok;
}

bool TConfigData::LoadCreatureById(int id, CResFile* archive) {
  void* data = nullptr;
  const bool found = archive && archive->ReadRecordById(id, &data);
  auto stats = Unpacked(archive, data, found);
  if (!stats) return false;
  stats->ApplyTypeHitDie();
  const bool ok = Usable(stats.get());
  SetCurrent(*this, std::move(stats));
  return ok;
}

bool TConfigData::LoadFirstCreature(CResFile* archive) {
  void* data = nullptr;
  const bool found = archive && archive->ReadFirstOfType(CResFile::kMonsterType, &data);
  auto stats = Unpacked(archive, data, found);
  if (!stats) return false;
  stats->ApplyTypeHitDie();
  // This check is stricter than Usable: the type must be above zero and the name longer than two
  // characters.
  const bool ok = stats->creatureType > 0 && stats->name.size() > 2;
  SetCurrent(*this, std::move(stats));
  return ok;
}

bool TConfigData::AddNewCreature(CResFile* archive) {
  if (!archive) return false;
  NewCurrentCreature("New Monster");
  // If NextId gives 0, the creature keeps the name "New Monster" and its record id stays as
  // NewCurrentCreature left it.
  if (const int id = archive->NextId(); id != 0) {
    CurrentCreature->recordId = id;
    CurrentCreature->name = FormatToString("New Monster %d", id);
  }
  return StoreCurrentCreature(archive);
}

bool TConfigData::StoreCurrentCreature(CResFile* archive) {
  if (!archive || !CurrentCreature) return false;
  // A name already in the archive is refused, except for the name "New Monster".
  if (CurrentCreature->name != "New Monster" && archive->HasRecord(CurrentCreature->name)) return false;
  auto* body = new ResBlob(CurrentCreature->Pack());
  if (!archive->AddRecord(CurrentCreature->name, CResFile::kMonsterType, body,
                          static_cast<std::uint32_t>(body->size()), true, CurrentCreature->recordId)) {
    // The packed blob is deleted here only when AddRecord refuses it.
    delete body;
    return false;
  }
  return true;
}

int TConfigData::ApplyTemplate(std::string_view baseName, std::string_view templateName) {
  auto base = ByName(CreatureArchive, baseName);
  auto templ = ByName(CreatureArchive, templateName);
  // Returns 0 without touching the current creature if either record is missing or unusable.
  // Otherwise the merged creature becomes current, and the result is 1 only when the archive
  // saves.
  if (!Usable(base.get()) || !Usable(templ.get())) return 0;
  const RGMonsterStats& b = *base;
  const RGMonsterStats& t = *templ;
  NewCurrentCreature(t.name + " " + b.name);
  RGMonsterStats& n = *CurrentCreature;

  n.creatureType = t.creatureType == kTemplateType ? b.creatureType : t.creatureType;
  // A hit dice code of -1 in the template keeps the base's dice and moves the die size one step up
  // kHitDieSides, unless it is already at step 3 or beyond.
  if (t.hitDiceCode == -1) {
    n.hitDiceCode = b.hitDiceCode;
    n.ApplyTypeHitDie();
    const int step = HitDieSizeIndex(n.hitDieSize);
    if (step < 3) n.hitDieSize = kHitDieSides[static_cast<std::size_t>(step + 1)];
  } else {
    // The sum is taken in long long and capped at kMaxHitDiceCode.
    const long long sum = static_cast<long long>(b.hitDiceCode) + t.hitDiceCode;
    n.hitDiceCode = static_cast<int>(std::min<long long>(sum, RGMonsterStats::kMaxHitDiceCode));
    n.ApplyTypeHitDie();
  }
  // Attacks, damage, source, qualities, skills and feats are joined to the base's text, while
  // speed and face/reach replace it.
  n.attackText = CutToField(MergeTemplateText(b.attackText, t.attackText, false), kAttackWidth);
  n.damageText = CutToField(MergeTemplateText(b.damageText, t.damageText, false), kAttackWidth);
  n.speed = CutToField(MergeTemplateText(b.speed, t.speed, true), kShortWidth);
  n.faceReach = CutToField(MergeTemplateText(b.faceReach, t.faceReach, true), kShortWidth);
  n.source = CutToField(MergeTemplateText(b.source, t.source, false), kLongWidth);
  n.specialQualities = CutToField(MergeTemplateText(b.specialQualities, t.specialQualities, false), kLongWidth);
  n.specialAttacks = CutToField(MergeTemplateText(b.specialAttacks, t.specialAttacks, false), kLongWidth);
  n.skills = CutToField(MergeTemplateText(b.skills, t.skills, false), kLongWidth);
  n.feats = CutToField(MergeTemplateText(b.feats, t.feats, false), kLongWidth);
  // A template value of -1, or one whose bit is set in setAbilities, is taken as it is. Otherwise
  // the value acts as a score around 10: a base of 14 with a template value of 13 gives 14 + 12 -
  // 10 = 16, and a template value of 10 leaves the base unchanged.
  for (std::size_t i = 0; i < n.abilities.size(); ++i) {
    const int tv = t.abilities[i];
    if (tv == -1 || (t.setAbilities & (1u << i)))
      n.abilities[i] = tv;
    else
      n.abilities[i] = static_cast<int>(static_cast<long long>(b.abilities[i]) + Odd(tv) - 10);
  }
  n.size = b.size;
  // Natural armour of -1 in the template sets 0. A template value below the base's adds half of
  // it, so base 4 with template 2 gives 5; otherwise it adds the whole value, so base 2 with
  // template 4 gives 6.
  if (t.naturalArmor == -1)
    n.naturalArmor = 0;
  else if (t.naturalArmor < b.naturalArmor)
    n.naturalArmor = b.naturalArmor + t.naturalArmor / 2;
  else
    n.naturalArmor = b.naturalArmor + t.naturalArmor;
  n.improvedInitiative = (b.improvedInitiative || t.improvedInitiative) ? 1 : 0;
  // A code of -1 adds one for a hit dice code above 3 and one more above 7. A code of -2 keeps
  // ratings below 7 and maps higher ones to (cr-5)/4+5, so 13 gives 7. A code of -3 adds one to
  // both branches, so 13 gives 8. Any other value is added to the base rating.
  const int c = t.challengeRating;
  if (c == -1)
    n.challengeRating = b.challengeRating + (n.hitDiceCode > 3 ? 1 : 0) + (n.hitDiceCode > 7 ? 1 : 0);
  else if (c == -2)
    n.challengeRating = b.challengeRating < 7 ? b.challengeRating : (b.challengeRating - 5) / 4 + 5;
  else if (c == -3)
    n.challengeRating = b.challengeRating < 7 ? b.challengeRating + 1 : (b.challengeRating - 5) / 4 + 6;
  else
    n.challengeRating = b.challengeRating + c;
  n.fortSave = b.fortSave + t.fortSave;
  n.reflexSave = b.reflexSave + t.reflexSave;
  n.willSave = b.willSave + t.willSave;
  // -1 in a factor or in the alignment, and 0 in the role, keep the base's value.
  n.coinsFactor = t.coinsFactor == -1 ? b.coinsFactor : t.coinsFactor;
  n.goodsFactor = t.goodsFactor == -1 ? b.goodsFactor : t.goodsFactor;
  n.itemsFactor = t.itemsFactor == -1 ? b.itemsFactor : t.itemsFactor;
  n.alignment = t.alignment == -1 ? b.alignment : t.alignment;
  n.role = t.role != 0 ? t.role : b.role;
  return CreatureArchive->Save() ? 1 : 0;
}

int TConfigData::MakeAnthroTemplate(std::string_view name) {
  auto base = ByName(CreatureArchive, name);
  // Only requires that the base record exists; it need not be usable.
  if (!base) return 0;
  const RGMonsterStats& b = *base;
  NewCurrentCreature("Furry " + b.name);
  RGMonsterStats& n = *CurrentCreature;
  n.creatureType = kTemplateType;
  n.hitDiceCode = 0;
  n.size = 4;
  n.attackText = b.attackText;
  n.damageText = b.damageText;
  n.speed = b.speed;
  n.faceReach = "As Base Creature";
  n.source = "Furry D20";
  n.specialQualities = b.specialQualities;
  n.specialAttacks = b.specialAttacks;
  n.skills = "As Base Creature";
  n.feats = "As Base Creature";
  // Dexterity, Strength and natural armour corrections by the base's size, Fine to Colossal+.
  static constexpr std::array<int, 10> kDexterity = {-8, -6, -4, -2, 0, 2, 4, 4, 4, 4};
  static constexpr std::array<int, 10> kStrength = {10, 10, 8, 4, 0, -8, -16, -24, -32, -32};
  static constexpr std::array<int, 10> kNatural = {0, 0, 0, 0, 0, -2, -5, -9, -14, -14};
  // Sizes outside 0 to 9 use column 4, whose corrections are all zero.
  const bool sized = b.size >= 0 && b.size <= 9;
  const std::size_t s = sized ? static_cast<std::size_t>(b.size) : 4;
  std::array<long long, 6> corrected{};
  for (std::size_t i = 0; i < 6; ++i) corrected[i] = b.abilities[i];
  if (corrected[1] != -1) corrected[1] += kDexterity[s];
  if (corrected[0] != -1) corrected[0] += kStrength[s];
  // Each ability that is not -1 is lowered by one if odd, then stored as an offset: minus 6 for
  // the sixth ability and minus 10 for the others. A base first ability of 18 at size 6 becomes 18
  // - 16 = 2, which is stored as -8.
  for (std::size_t i = 0; i < 6; ++i) {
    if (b.abilities[i] == -1) {
      n.abilities[i] = -1;
      continue;
    }
    const long long v = corrected[i] % 2 != 0 ? corrected[i] - 1 : corrected[i];
    n.abilities[i] = static_cast<int>(v - (i == 5 ? 6 : 10));
  }
  // The third and fourth abilities are set to 0 even when the base had -1 there.
  n.abilities[2] = 0;
  n.abilities[3] = 0;
  // A base armour of 12 at size 7 gives (12 - 9) / 2 = 1; any result below 1 is stored as 0.
  const long long natural = (static_cast<long long>(b.naturalArmor) + kNatural[s]) / 2;
  n.naturalArmor = natural < 1 ? 0 : static_cast<int>(natural);
  n.challengeRating = b.challengeRating;
  return CreatureArchive->Save() ? 1 : 0;
}
