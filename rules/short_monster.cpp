// Reading the creature records of the text configuration file.
#include "rules/short_monster.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/messages.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_globals.h"

namespace {

// The line limit passed to every ReadLine of a record; ReadText also cuts the text to a field
// width.
constexpr std::size_t kMonsterLineBuffer = 1024;

// Field widths of the record (characters, without the terminator).
constexpr std::size_t kMonsterNameWidth = 126;
constexpr std::size_t kShortAttackWidth = 255;
constexpr std::size_t kSpeedWidth = 127;
constexpr std::size_t kShortLongTextWidth = 1023;

// Encounter roles.
constexpr int kRoleNone = 0;
constexpr int kRoleCritter = 1;
constexpr int kRoleDragon = 2;
constexpr int kRoleFiend = 3;
constexpr int kRoleFriend = 4;
constexpr int kRoleTerror = 6;
constexpr int kRoleTough = 7;
constexpr int kRoleUndead = 8;

// Positions of the built-in creature types that decide a role.
constexpr int kDragonType = 4;

// Tag i sets bit i of setAbilities: "<dexset>" sets bit 1 (value 2).
constexpr std::array<const char*, 6> kAbilitySetTags = {"<strset>", "<dexset>", "<conset>",
                                                        "<intset>", "<wisset>", "<chaset>"};

std::string ReadText(platform::TaggedReader& in, std::size_t width) {
  return ReadFieldLine(in, kMonsterLineBuffer, width);
}

// The full alignment name is tried first, then the abbreviation. Failing both, any text beginning
// with N or n, other than "None", is taken as position 4. Empty or unmatched text gives -1.
int LookUpAlignment(const TConfigData& config, const std::string& text) {
  int at = config.AlignmentNames.IndexOf(text);
  if (at < 0) at = config.AlignmentAbbrevs.IndexOf(text);
  if (at < 0 && !platform::EqualsNoCase(text, "None") && !text.empty() && (text[0] == 'N' || text[0] == 'n'))
    at = 4;  // Neutral
  return at;
}

// The creature types not listed here get no role; ReadShortMonsterRecord settles it from
// alignment, Intelligence and type.
int RoleOfType(int type) {
  switch (type) {
    case 1:
    case 2:
    case 11:
    case 13:
    case 16:
      return kRoleCritter;
    case kDragonType:
      return kRoleDragon;
    case 15:
      return kRoleUndead;
    default:
      return kRoleNone;
  }
}

// Reads until an empty line, the closing tag or the end of input. Any unknown line is ignored
// unless it is an ability-set tag. "<armor class 1>" also reads the armor check penalty; "<armor
// class>" leaves it as it was.
void ReadTaggedLines(platform::TaggedReader& in, RGMonsterStats& stats) {
  std::string line;
  while (in.ReadLine(line, kMonsterLineBuffer)) {
    if (line.empty() || IsExactTag(line, "<\\short monster>")) break;
    if (IsExactTag(line, "<source>")) {
      stats.source = ReadText(in, kShortLongTextWidth);
    } else if (IsExactTag(line, "<favored class>")) {
      stats.favoredClass = ReadText(in, kSpeedWidth);
    } else if (IsExactTag(line, "<no delete>")) {
      stats.noDelete = 1;
    } else if (IsExactTag(line, "<armor class 1>")) {
      stats.equipmentArmor = in.ReadInt();
      stats.miscArmor = in.ReadInt();
      stats.armorCheckPenalty = in.ReadInt();
      in.EndNumberLine();
    } else if (IsExactTag(line, "<armor class>")) {
      stats.equipmentArmor = in.ReadInt();
      stats.miscArmor = in.ReadInt();
      in.EndNumberLine();
    } else if (IsExactTag(line, "<advancement>")) {
      stats.advanceSameSize = in.ReadInt();
      stats.advanceOneLarger = in.ReadInt();
      stats.advanceTwoLarger = in.ReadInt();
      in.EndNumberLine();
    } else {
      for (std::size_t i = 0; i < kAbilitySetTags.size(); ++i)
        if (IsExactTag(line, kAbilitySetTags[i])) stats.setAbilities |= 1u << i;
    }
  }
}

}  // namespace

// Traces: 0.25 gives 1, 0.5 gives 2, -1 gives -1, 3 gives 5 and 2.7 gives 4. The value 0 also
// gives 2. A count at or above the maximum, and NaN (which fails `<`), gives kMaxHitDiceCode.
int ShortMonsterHitDiceCode(double count) {
  if (count == 0.25) return 1;
  if (count == 0.5) return 2;
  if (count < 0) return -1;
  if (!(count < RGMonsterStats::kMaxHitDiceCode)) return RGMonsterStats::kMaxHitDiceCode;
  return static_cast<int>(count) + 2;
}

// An empty first line returns false before `stats` is touched. A leading "<saves>" line puts the
// name on the next line and adds the Fortitude, Will and Reflex saves after the three treasure
// factors.
bool ReadShortMonsterRecord(platform::TaggedReader& in, int version, RGMonsterStats& stats, bool report) {
  std::string name = in.ReadLine(kMonsterLineBuffer);
  if (name.empty()) return false;
  const bool saves = IsExactTag(name, "<saves>");
  if (saves) name = in.ReadLine(kMonsterLineBuffer);

  // Defaults come first, so any field this record does not carry keeps its default value.
  stats.SetDefaults();
  stats.name = CutToField(name, kMonsterNameWidth);
  stats.modified = 1;

  stats.coinsFactor = in.ReadInt();
  stats.goodsFactor = in.ReadInt();
  stats.itemsFactor = in.ReadInt();
  if (saves) {
    stats.fortSave = in.ReadInt();
    stats.willSave = in.ReadInt();
    stats.reflexSave = in.ReadInt();
  }
  in.EndNumberLine();

  // Without a configuration, type and alignment are -1, and with `report` set each is announced as
  // bad.
  const TConfigData* config = gConfigData;
  const std::string type = in.ReadLine(kMonsterLineBuffer);
  stats.creatureType = config ? config->CreatureTypes.FindByName(type) : -1;
  if (stats.creatureType < 0 && report) ErrorMessage("Bad Monster: %s = Type: %s", stats.name.c_str(), type.c_str());

  const std::string size = in.ReadLine(kMonsterLineBuffer);
  stats.size = FindSizeByName(size);
  if (stats.size < 0 && report) ErrorMessage("Bad Monster: %s = Size: %s", stats.name.c_str(), size.c_str());

  const std::string alignment = in.ReadLine(kMonsterLineBuffer);
  stats.alignment = config ? LookUpAlignment(*config, alignment) : -1;
  if (stats.alignment < 0 && report)
    ErrorMessage("Bad Monster: %s = Alignment: %s", stats.name.c_str(), alignment.c_str());

  std::string line;
  while (in.ReadLine(line, kMonsterLineBuffer)) {
    if (line.empty() || IsExactTag(line, "<\\end climate>")) break;
    stats.climateTerrain |= EnvironmentMask(line);
  }

  stats.speed = ReadText(in, kSpeedWidth);
  stats.attackText = ReadText(in, kShortAttackWidth);
  stats.damageText = ReadText(in, kShortAttackWidth);
  stats.faceReach = ReadText(in, kSpeedWidth);
  stats.specialAttacks = ReadText(in, kShortLongTextWidth);
  stats.specialQualities = ReadText(in, kShortLongTextWidth);
  stats.skills = ReadText(in, kShortLongTextWidth);
  stats.feats = ReadText(in, kShortLongTextWidth);

  // Challenge rating, hit dice as a real number, natural armor, then the six ability scores, all
  // on one line.
  stats.challengeRating = in.ReadInt();
  stats.hitDiceCode = ShortMonsterHitDiceCode(in.ReadDouble());
  stats.naturalArmor = in.ReadInt();
  for (auto& score : stats.abilities) score = in.ReadInt();
  in.EndNumberLine();

  stats.role = RoleOfType(stats.creatureType);
  // This is a case-sensitive substring search of the feats text.
  stats.improvedInitiative = stats.feats.find("Improved Initiative") != std::string::npos ? 1 : 0;
  stats.ApplyTypeHitDie();
  // Type saves are applied only when all three saves are 0, which covers both records without
  // "<saves>" and records whose saves were all zero.
  if (stats.fortSave == 0 && stats.reflexSave == 0 && stats.willSave == 0) stats.ApplyTypeSaves();

  const int intelligence = stats.abilities[kIntelligence];
  // Example: an undead creature (type 15) with 8 hit dice has code 10, which is above 8, so with
  // Intelligence 0 it becomes kRoleTerror. A creature with no type role becomes kRoleFriend if its
  // alignment is good. Otherwise it becomes kRoleFiend above Intelligence 11, or else kRoleTough
  // for types 7 and 8 and kRoleTerror for the rest.
  if (stats.role == kRoleNone) {
    if (IsGoodAlignment(stats.alignment)) stats.role = kRoleFriend;
    if (stats.role == kRoleNone) {
      if (intelligence > 11)
        stats.role = kRoleFiend;
      else
        stats.role = (stats.creatureType == 7 || stats.creatureType == 8) ? kRoleTough : kRoleTerror;
    }
  } else if (stats.creatureType != kDragonType && stats.hitDiceCode > 8) {
    stats.role = intelligence > 5 ? kRoleTough : kRoleTerror;
  }

  // Only version 101 records carry the optional tagged lines.
  if (version == 101) ReadTaggedLines(in, stats);
  return true;
}

// The previous creature is deleted only when owned, and the new one is always owned afterwards.
// The result is always true.
bool TConfigData::NewCurrentCreature(std::string_view name) {
  auto* creature = new RGMonsterStats;
  creature->name = CutToField(name, kMonsterNameWidth);
  creature->modified = 1;
  if (OwnsCurrentCreature) delete CurrentCreature;
  CurrentCreature = creature;
  OwnsCurrentCreature = true;
  return true;
}

int TConfigData::ReadShortMonster(platform::TaggedReader& in, int version) {
  RGMonsterStats record;
  const bool open = CreatureDatabase != nullptr;
  // With no creature database open the record is passed over without messages.
  if (!ReadShortMonsterRecord(in, version, record, open)) return 0;
  // The current creature is replaced even with no database open; it then holds only the name.
  NewCurrentCreature(record.name);
  if (!open) return 0;
  *CurrentCreature = record;
  return CreatureDatabase->AddMonsterStats(*CurrentCreature) ? 1 : 0;
}
