/*
 * Holds a creature's stat record and the d20 arithmetic around it. RGMonsterStats packs into and
 * unpacks from a fixed-size, little-endian byte record laid out by the offsets below, with its
 * texts stored as NUL-ended Windows-1252. Its other methods derive hit points, armor class, attack
 * bonuses and saves from the record's fields and from the configuration's creature type rows and
 * ability modifiers. Free functions turn hit dice codes and challenge rating indices into text and
 * back, look names up in the rules' vocabulary lists and give skill points and feats per type.
 */
#include "creatures/monster_stats.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "creatures/creature_types.h"
#include "platform/case_fold.h"
#include "platform/text_codec.h"
#include "rules/config_data.h"
#include "rules/dice.h"
#include "rules/int_range.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"

namespace {

// Offsets and widths of the packed record.
constexpr std::size_t kRecordId = 0;
// Each field begins where the one before it ends (kName at 4 after the 4-byte id, kAttackText at 4
// + 127); ints take 4 bytes and flags 1.
constexpr std::size_t kName = 4, kNameWidth = 127;
constexpr std::size_t kAttackText = 131, kDamageText = 387, kWideTextWidth = 256;
constexpr std::size_t kSpeed = 643, kFaceReach = 771, kShortTextWidth = 128;
constexpr std::size_t kSource = 899, kSpecialQualities = 1923, kSpecialAttacks = 2947, kSkills = 3971, kFeats = 4995,
                      kLongTextWidth = 1024;
constexpr std::size_t kFavoredClass = 6019;
constexpr std::size_t kAbilities = 6147;
constexpr std::size_t kHitDieSize = 6171, kHitDiceCode = 6175, kHitPointBonus = 6179, kSize = 6183,
                      kCreatureType = 6187, kNaturalArmor = 6191;
constexpr std::size_t kImprovedInitiative = 6195;
constexpr std::size_t kChallengeRating = 6196, kFortSave = 6200, kReflexSave = 6204, kWillSave = 6208,
                      kGoodSaves = 6212, kClimateTerrain = 6216, kGoodsFactor = 6220, kCoinsFactor = 6224,
                      kItemsFactor = 6228, kAlignment = 6232, kRole = 6236, kMiscArmor = 6240, kEquipmentArmor = 6244,
                      kAdvanceSameSize = 6248, kAdvanceOneLarger = 6252, kAdvanceTwoLarger = 6256;
constexpr std::size_t kNoDelete = 6260, kReservedBytes1 = 6261, kReservedBytes2 = 6265;
constexpr std::size_t kArmorCheckPenalty = 6275, kReservedInts1 = 6279, kSetAbilities = 6315, kReservedInts2 = 6319;
constexpr std::size_t kReservedTexts128 = 6355, kReservedText256 = 6995, kReservedText512 = 7251,
                      kReservedText512Width = 512;
constexpr std::size_t kModified = 7763;
// The asserts pin the layout's joins and its total: kModified, one byte, must close the record at
// kPackedSize.
static_assert(kFavoredClass + kShortTextWidth == kAbilities);
static_assert(kReservedTexts128 + 5 * kShortTextWidth == kReservedText256);
static_assert(kReservedText512 + kReservedText512Width == kModified);
static_assert(kModified + 1 == RGMonsterStats::kPackedSize);

// Least significant byte first, whatever the host's byte order: 0x01020304 is stored as 04 03 02
// 01.
void PutU32(std::uint8_t* p, std::uint32_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
  p[2] = static_cast<std::uint8_t>(v >> 16);
  p[3] = static_cast<std::uint8_t>(v >> 24);
}
std::uint32_t RecordU32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
// Signed values go through the unsigned form, so -1 is stored as four 0xFF bytes and read back as
// -1.
void PutI32(std::uint8_t* p, std::int32_t v) { PutU32(p, static_cast<std::uint32_t>(v)); }
std::int32_t RecordI32(const std::uint8_t* p) { return static_cast<std::int32_t>(RecordU32(p)); }

// The text in Windows-1252, cut to leave room for its NUL; the rest of the array is zero.
void PutText(std::uint8_t* p, std::size_t width, const std::string& text) {
  // The width counts the converted Windows-1252 bytes, not the UTF-8 input: the 127-byte name
  // field keeps at most 126 of them and always ends in a NUL.
  std::string bytes = platform::Utf8ToCp1252(text);
  std::size_t n = std::min(bytes.size(), width - 1);
  std::memcpy(p, bytes.data(), n);
  std::memset(p + n, 0, width - n);
}
std::string GetText(const std::uint8_t* p, std::size_t width) {
  std::size_t n = 0;
  while (n < width - 1 && p[n] != 0) ++n;
  return platform::Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(p), n));
}

// With no configuration loaded, every ability modifier is 0.
int Mod(int score) { return gConfigData ? gConfigData->StatModifier(score) : 0; }

const RGCreatureType* TypeRow(int creatureType) {
  return gConfigData ? gConfigData->CreatureTypes.At(creatureType) : nullptr;
}

// The dice alone: a quarter or a half of a die for codes 1 and 2, else
// HD x (sides/2 + 0.5), truncated.
std::int64_t AverageDice(int code, int dieSize) {
  // Codes 0 and below mean no dice. Worked for d8: code 1 gives (8/4)/2 = 1, code 2 gives (8/2)/2
  // = 2, and code 5 (3 HD) gives 3 x 9 / 2 = 13.
  if (code <= 0) return 0;
  if (code == 1) return (dieSize / 4) / 2;
  if (code == 2) return (dieSize / 2) / 2;
  return static_cast<std::int64_t>(HitDiceForCode(code)) * (2 * static_cast<std::int64_t>(dieSize / 2) + 1) / 2;
}

// The modifier once per die. A die gives at least 1 hit point, so a penalty
// takes an average die down to 1 and no further: "NdS+B" then averages one hit
// point a die, and a lower Constitution never gives more.
std::int64_t ConstitutionPart(int code, int dieSize, int constitution) {
  // A negative score stands for no Constitution, which gives no per-die share.
  if (constitution < 0) return 0;
  const std::int64_t dice = HitDiceForCode(code);
  const std::int64_t part = static_cast<std::int64_t>(Mod(constitution)) * dice;
  if (part >= 0) return part;
  // Worked: 1 HD of d8 at a modifier of -5 gives part -5, but the average die is 4, so leastPart
  // is 1 - 4 = -3 and the part is held at -3.
  const std::int64_t leastPart = std::min<std::int64_t>(0, dice - AverageDice(code, dieSize));
  return std::max(part, leastPart);
}

int LeadingStatNumber(std::string_view text) {
  std::int64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    // Reading stops at the first non-digit ("4d8" reads 4), and the value saturates at INT_MAX
    // instead of overflowing.
    v = std::min<std::int64_t>(v * 10 + (c - '0'), INT_MAX);
  }
  return static_cast<int>(v);
}

bool StatStartsWithDigit(std::string_view text) { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }

// The position of the text in a vocabulary list, ignoring case; -1 when it is absent.
int IndexIn(std::span<const std::string_view> names, std::string_view text) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (platform::EqualsNoCase(names[i], text)) return static_cast<int>(i);
  return -1;
}

struct TypeDefaults {
  int skillFormula;
  int featFormula;
  unsigned goodSaves;  // only bits 0..2 are read
};
// The humanoid's good Reflex save is the SRD's type rule (its row of the
// shipped rules holds it too).
constexpr std::array<TypeDefaults, 18> kTypeDefaults = {{{1, 2, 0x04},
                                                         {3, 0, 0x03},
                                                         {1, 1, 0x03},
                                                         {0, 0, 0x00},
                                                         {5, 0, 0x07},
                                                         {1, 2, 0x08},
                                                         {2, 2, 0x06},
                                                         {4, 3, 0x01},
                                                         {4, 1, 0x02},
                                                         {1, 1, 0x03},
                                                         {1, 2, 0x06},
                                                         {0, 0, 0x00},
                                                         {6, 0, 0x07},
                                                         {0, 0, 0x01},
                                                         {1, 2, 0x07},
                                                         {2, 2, 0x04},
                                                         {3, 0, 0x01},
                                                         {0, 0, 0x3A}}};

// Rows are indexed by creature type number; a type outside the table has no built-in defaults, and
// the Default functions give 0 for it.
const TypeDefaults* BuiltInType(int type) {
  if (type < 0 || static_cast<std::size_t>(type) >= kTypeDefaults.size()) return nullptr;
  return &kTypeDefaults[static_cast<std::size_t>(type)];
}

}  // namespace

// Codes 3 and below, the fractional 1 and 2 included, count as one die; from code 4 up the count
// is code - 2, with the code first capped at kMaxHitDiceCode.
int HitDiceForCode(int code) {
  code = std::min(code, RGMonsterStats::kMaxHitDiceCode);
  return code > 3 ? code - 2 : 1;
}


// Returns *this so a record can be reset and used in one expression; the reserved texts get
// "None", not empty.
RGMonsterStats& RGMonsterStats::SetDefaults() {
  recordId = 0;
  name = "New Monster";
  attackText.clear();
  damageText.clear();
  speed.clear();
  faceReach.clear();
  source = "Standard Monster";
  specialQualities.clear();
  specialAttacks.clear();
  skills.clear();
  feats.clear();
  favoredClass = "None";
  abilities.fill(11);
  hitDieSize = 8;
  hitDiceCode = 3;
  hitPointBonus = 0;
  size = kMediumSize;
  creatureType = 8;
  naturalArmor = 0;
  improvedInitiative = 0;
  challengeRating = 1;
  fortSave = reflexSave = willSave = 0;
  goodSaves = 0;
  climateTerrain = 0x3F7;
  goodsFactor = 4;
  coinsFactor = 3;
  itemsFactor = 4;
  alignment = 4;
  role = 0;
  miscArmor = equipmentArmor = 0;
  advanceSameSize = advanceOneLarger = advanceTwoLarger = 0;
  noDelete = 0;
  armorCheckPenalty = 0;
  setAbilities = 0;
  modified = 0;
  reservedBytes1.fill(0);
  reservedBytes2.fill(0);
  reservedInts1.fill(0);
  reservedInts2.fill(0);
  reservedTexts128.fill("None");
  reservedText256 = "None";
  reservedText512 = "None";
  return *this;
}

std::vector<std::uint8_t> RGMonsterStats::Pack() const {
  std::vector<std::uint8_t> out(kPackedSize);
  PackInto(std::span<std::uint8_t, kPackedSize>(out.data(), kPackedSize));
  return out;
}

void RGMonsterStats::PackInto(std::span<std::uint8_t, kPackedSize> out) const {
  std::uint8_t* p = out.data();
  // Zeroing first leaves every byte the fields below do not write (text tails, any gap) at zero,
  // so two packs of equal records are byte-identical.
  std::memset(p, 0, kPackedSize);
  PutI32(p + kRecordId, recordId);
  PutText(p + kName, kNameWidth, name);
  PutText(p + kAttackText, kWideTextWidth, attackText);
  PutText(p + kDamageText, kWideTextWidth, damageText);
  PutText(p + kSpeed, kShortTextWidth, speed);
  PutText(p + kFaceReach, kShortTextWidth, faceReach);
  PutText(p + kSource, kLongTextWidth, source);
  PutText(p + kSpecialQualities, kLongTextWidth, specialQualities);
  PutText(p + kSpecialAttacks, kLongTextWidth, specialAttacks);
  PutText(p + kSkills, kLongTextWidth, skills);
  PutText(p + kFeats, kLongTextWidth, feats);
  PutText(p + kFavoredClass, kShortTextWidth, favoredClass);
  for (std::size_t i = 0; i < abilities.size(); ++i) PutI32(p + kAbilities + 4 * i, abilities[i]);
  PutI32(p + kHitDieSize, hitDieSize);
  PutI32(p + kHitDiceCode, hitDiceCode);
  PutI32(p + kHitPointBonus, hitPointBonus);
  PutI32(p + kSize, size);
  PutI32(p + kCreatureType, creatureType);
  PutI32(p + kNaturalArmor, naturalArmor);
  p[kImprovedInitiative] = improvedInitiative;
  PutI32(p + kChallengeRating, challengeRating);
  PutI32(p + kFortSave, fortSave);
  PutI32(p + kReflexSave, reflexSave);
  PutI32(p + kWillSave, willSave);
  PutU32(p + kGoodSaves, goodSaves);
  PutU32(p + kClimateTerrain, climateTerrain);
  PutI32(p + kGoodsFactor, goodsFactor);
  PutI32(p + kCoinsFactor, coinsFactor);
  PutI32(p + kItemsFactor, itemsFactor);
  PutI32(p + kAlignment, alignment);
  PutI32(p + kRole, role);
  PutI32(p + kMiscArmor, miscArmor);
  PutI32(p + kEquipmentArmor, equipmentArmor);
  PutI32(p + kAdvanceSameSize, advanceSameSize);
  PutI32(p + kAdvanceOneLarger, advanceOneLarger);
  PutI32(p + kAdvanceTwoLarger, advanceTwoLarger);
  p[kNoDelete] = noDelete;
  std::memcpy(p + kReservedBytes1, reservedBytes1.data(), reservedBytes1.size());
  std::memcpy(p + kReservedBytes2, reservedBytes2.data(), reservedBytes2.size());
  PutI32(p + kArmorCheckPenalty, armorCheckPenalty);
  for (std::size_t i = 0; i < reservedInts1.size(); ++i) PutI32(p + kReservedInts1 + 4 * i, reservedInts1[i]);
  PutU32(p + kSetAbilities, setAbilities);
  for (std::size_t i = 0; i < reservedInts2.size(); ++i) PutI32(p + kReservedInts2 + 4 * i, reservedInts2[i]);
  for (std::size_t i = 0; i < reservedTexts128.size(); ++i)
    PutText(p + kReservedTexts128 + kShortTextWidth * i, kShortTextWidth, reservedTexts128[i]);
  PutText(p + kReservedText256, kWideTextWidth, reservedText256);
  PutText(p + kReservedText512, kReservedText512Width, reservedText512);
  p[kModified] = modified;
}

bool RGMonsterStats::Unpack(std::span<const std::uint8_t> bytes) {
  // A shorter buffer fails and leaves the record unchanged; bytes past kPackedSize are ignored.
  if (bytes.size() < kPackedSize) return false;
  const std::uint8_t* p = bytes.data();
  recordId = RecordI32(p + kRecordId);
  name = GetText(p + kName, kNameWidth);
  attackText = GetText(p + kAttackText, kWideTextWidth);
  damageText = GetText(p + kDamageText, kWideTextWidth);
  speed = GetText(p + kSpeed, kShortTextWidth);
  faceReach = GetText(p + kFaceReach, kShortTextWidth);
  source = GetText(p + kSource, kLongTextWidth);
  specialQualities = GetText(p + kSpecialQualities, kLongTextWidth);
  specialAttacks = GetText(p + kSpecialAttacks, kLongTextWidth);
  skills = GetText(p + kSkills, kLongTextWidth);
  feats = GetText(p + kFeats, kLongTextWidth);
  favoredClass = GetText(p + kFavoredClass, kShortTextWidth);
  for (std::size_t i = 0; i < abilities.size(); ++i) abilities[i] = RecordI32(p + kAbilities + 4 * i);
  hitDieSize = RecordI32(p + kHitDieSize);
  hitDiceCode = RecordI32(p + kHitDiceCode);
  hitPointBonus = RecordI32(p + kHitPointBonus);
  size = RecordI32(p + kSize);
  creatureType = RecordI32(p + kCreatureType);
  naturalArmor = RecordI32(p + kNaturalArmor);
  improvedInitiative = p[kImprovedInitiative];
  challengeRating = RecordI32(p + kChallengeRating);
  fortSave = RecordI32(p + kFortSave);
  reflexSave = RecordI32(p + kReflexSave);
  willSave = RecordI32(p + kWillSave);
  goodSaves = RecordU32(p + kGoodSaves);
  climateTerrain = RecordU32(p + kClimateTerrain);
  goodsFactor = RecordI32(p + kGoodsFactor);
  coinsFactor = RecordI32(p + kCoinsFactor);
  itemsFactor = RecordI32(p + kItemsFactor);
  alignment = RecordI32(p + kAlignment);
  role = RecordI32(p + kRole);
  miscArmor = RecordI32(p + kMiscArmor);
  equipmentArmor = RecordI32(p + kEquipmentArmor);
  advanceSameSize = RecordI32(p + kAdvanceSameSize);
  advanceOneLarger = RecordI32(p + kAdvanceOneLarger);
  advanceTwoLarger = RecordI32(p + kAdvanceTwoLarger);
  noDelete = p[kNoDelete];
  std::memcpy(reservedBytes1.data(), p + kReservedBytes1, reservedBytes1.size());
  std::memcpy(reservedBytes2.data(), p + kReservedBytes2, reservedBytes2.size());
  armorCheckPenalty = RecordI32(p + kArmorCheckPenalty);
  for (std::size_t i = 0; i < reservedInts1.size(); ++i) reservedInts1[i] = RecordI32(p + kReservedInts1 + 4 * i);
  setAbilities = RecordU32(p + kSetAbilities);
  for (std::size_t i = 0; i < reservedInts2.size(); ++i) reservedInts2[i] = RecordI32(p + kReservedInts2 + 4 * i);
  for (std::size_t i = 0; i < reservedTexts128.size(); ++i)
    reservedTexts128[i] = GetText(p + kReservedTexts128 + kShortTextWidth * i, kShortTextWidth);
  reservedText256 = GetText(p + kReservedText256, kWideTextWidth);
  reservedText512 = GetText(p + kReservedText512, kReservedText512Width);
  modified = p[kModified];
  return true;
}

std::string RGMonsterStats::HitDiceText() const {
  std::string text = HitDiceCountText(hitDiceCode) + FormatToString("d%d", hitDieSize);
  // Positive bonuses get an explicit +, negatives bring their own sign: "4d8+11", "1/2d8-1",
  // "2d10".
  if (hitPointBonus != 0) text += FormatToString("%s%d", hitPointBonus > 0 ? "+" : "", hitPointBonus);
  return text;
}

// Unlike BoundedHitDice, this does not cap the code at kMaxHitDiceCode.
int RGMonsterStats::HitDiceCount() const { return hitDiceCode > 3 ? hitDiceCode - 2 : 1; }

int RGMonsterStats::BoundedHitDice() const { return HitDiceForCode(hitDiceCode); }

// The record's hit point bonus already holds the Constitution share (HitPointBonusFor puts it
// there), so it is added to the dice average as it stands.
int RGMonsterStats::AverageHitPoints() const { return ClampToInt(AverageDice(hitDiceCode, hitDieSize) + hitPointBonus); }

int RGMonsterStats::ConstitutionHitPoints() const {
  return ClampToInt(ConstitutionPart(hitDiceCode, hitDieSize, abilities[2]));
}

int RGMonsterStats::RollHitPoints() const {
  std::int64_t hp = 0;
  if (hitDiceCode <= 0) {
    hp = 0;
  } else if (hitDiceCode <= 2) {
    // A quarter or a half of the die rolled, rounded down as d20 fractions are,
    // and at least 1: never more than that fraction of the die. The die carries
    // no Constitution, so the record's bonus ("1/2d8+2") adds whole; the
    // creature has at least 1 hit point.
    const int part = hitDiceCode == 1 ? 4 : 2;
    return ClampToInt(std::max<std::int64_t>(
        1, static_cast<std::int64_t>(std::max(1, RollDice(1, hitDieSize) / part)) + hitPointBonus));
  } else {
    int hd = BoundedHitDice();
    int con = abilities[2];
    // A negative score means no Constitution: each die counts just as rolled.
    int mod = con >= 0 ? Mod(con) : 0;
    for (int i = 0; i < hd; ++i) {
      const int die = RollDice(1, hitDieSize);
      hp += con >= 0 ? HitPointsOfDie(die, mod) : die;
    }
  }
  // The dice above already took the Constitution modifier through HitPointsOfDie, so the bonus's
  // average Constitution share is taken off once here to keep it from counting twice.
  hp += static_cast<std::int64_t>(hitPointBonus) - ConstitutionPart(hitDiceCode, hitDieSize, abilities[2]);
  return ClampToInt(hp);
}

int RGMonsterStats::ArmorClass() const {
  // 10 + natural, misc and equipment armor + the size modifier + the modifier of abilities[1],
  // summed in 64 bits before clamping.
  return ClampToInt(static_cast<std::int64_t>(naturalArmor) + miscArmor + equipmentArmor + SizeModifier(size) +
                  Mod(abilities[1]) + 10);
}

int RGMonsterStats::InitiativeBonus() const {
  // The improvedInitiative byte is worth +4 whenever it is nonzero.
  return ClampToInt(static_cast<std::int64_t>(Mod(abilities[1])) + (improvedInitiative ? 4 : 0));
}

int RGMonsterStats::BaseAttackBonus() const {
  int hd = BoundedHitDice();
  const RGCreatureType* row = creatureType >= 0 ? TypeRow(creatureType) : nullptr;
  // Progression 2 is used when no row is found, whether the type is -1 or no configuration is
  // loaded.
  int progression = row ? row->baseAttack : 2;
  // Worked for 5 HD: progression 0 gives 15/4 = 3, progression 2 gives 9/4 = 2, and any other
  // gives 5.
  if (progression == 0) return 3 * hd / 4;
  if (progression == 2) return (2 * hd - 1) / 4;  // trunc((HD - 0.5) x 0.5)
  return hd;
}

int RGMonsterStats::MeleeAttackBonus() const {
  return ClampToInt(static_cast<std::int64_t>(BaseAttackBonus()) + SizeModifier(size) + Mod(abilities[0]));
}

int RGMonsterStats::RangedAttackBonus() const {
  return ClampToInt(static_cast<std::int64_t>(BaseAttackBonus()) + SizeModifier(size) + Mod(abilities[1]));
}

void RGMonsterStats::ComputeSaves() {
  int hd = BoundedHitDice();
  auto save = [&](unsigned bit, int score) {
    // goodSaves bit 1 picks the good base for Fortitude, bit 2 for Reflex and bit 4 for Will; a
    // negative ability score adds no modifier.
    std::int64_t v = (goodSaves & bit) ? GoodBaseSave(hd) : PoorBaseSave(hd);
    if (score >= 0) v += Mod(score);
    return ClampToInt(v);
  };
  fortSave = save(1u, abilities[2]);
  reflexSave = save(2u, abilities[1]);
  willSave = save(4u, abilities[4]);
}

void RGMonsterStats::ApplyTypeSaves() {
  // Type rows only add good saves and never clear a bit the record already set; saves are
  // recomputed even when no row is found.
  if (const RGCreatureType* row = creatureType >= 0 ? TypeRow(creatureType) : nullptr) {
    if (row->goodFort == 1) goodSaves |= 1u;
    if (row->goodRef == 1) goodSaves |= 2u;
    if (row->goodWill == 1) goodSaves |= 4u;
  }
  ComputeSaves();
}

void RGMonsterStats::ApplyTypeHitDie() {
  // Without a type row, the hit die stays as it was.
  if (const RGCreatureType* row = creatureType >= 0 ? TypeRow(creatureType) : nullptr) hitDieSize = row->hitDie;
}

std::string HitDiceCountText(int code) {
  // Code -1 is a die-type step shown as "+1 Die Type", not a count; 0 and lower negatives read
  // "None".
  if (code == -1) return "+1 Die Type";
  if (code == 1) return "1/4";
  if (code == 2) return "1/2";
  if (code > 2) return std::to_string(code - 2);
  return "None";
}

int ParseHitDiceCount(std::string_view text) {
  if (text.empty()) return -1;
  if (platform::EqualsNoCase(text, "None")) return 0;
  if (platform::EqualsNoCase(text, "1/4")) return 1;
  if (platform::EqualsNoCase(text, "1/2")) return 2;
  // A count is stored as code = count + 2 ("4" and "4 HD" both give 6); the cap keeps that sum
  // from overflowing.
  if (StatStartsWithDigit(text)) return std::min(LeadingStatNumber(text), INT_MAX - 2) + 2;
  return -1;
}

std::string ChallengeRatingText(int index) {
  if (index < 0) return "--";
  if (index < static_cast<int>(kChallengeFractionNames.size()))
    return std::string(kChallengeFractionNames[static_cast<std::size_t>(index)]);
  return std::to_string(index - 5);
}

int ParseChallengeRating(std::string_view text) {
  if (text.empty()) return -1;
  int i = IndexIn(kChallengeFractionNames, text);
  if (i >= 0) return i;
  // The fraction names are matched first; whole ratings are stored as rating + 5, so "3" parses to
  // index 8 and ChallengeRatingValue(8) is 3.0.
  if (StatStartsWithDigit(text)) return std::min(LeadingStatNumber(text), INT_MAX - 5) + 5;
  return -1;
}

double ChallengeRatingValue(int index) { return static_cast<double>(index) - 5.0; }

bool IsConstructType(int creatureType) {
  constexpr std::string_view kConstruct = "Construct";
  // A configuration row is matched by its name, ignoring case; without one, the built-in type
  // names are compared exactly.
  if (const RGCreatureType* row = creatureType >= 0 ? TypeRow(creatureType) : nullptr)
    return platform::EqualsNoCase(row->name, kConstruct);
  return creatureType >= 0 && creatureType < static_cast<int>(kCreatureTypeNames.size()) &&
         kCreatureTypeNames[static_cast<std::size_t>(creatureType)] == kConstruct;
}

int ConstructHitPoints(int size) {
  constexpr std::array<int, 6> kFromSmall = {10, 20, 30, 40, 60, 80};  // Small .. Colossal
  // Sizes below Small give no bonus; any size past the last entry gets the Colossal figure of 80.
  if (size < 3) return 0;
  return kFromSmall[static_cast<std::size_t>(std::min(size - 3, 5))];
}

int HitPointBonusFor(int code, int dieSize, int size, int creatureType, int constitution, int toughnessFeats) {
  constexpr std::int64_t kToughness = 3;
  // Worked: a non-construct with 2 HD, a Constitution modifier of +1 and one Toughness feat gets 2
  // + 3 = 5.
  return ClampToInt(ConstitutionPart(code, dieSize, constitution) +
                    (IsConstructType(creatureType) ? ConstructHitPoints(size) : 0) + kToughness * toughnessFeats);
}

int AverageHitPointsFor(int code, int dieSize, int size, int creatureType, int constitution, int toughnessFeats) {
  // Gives the same as AverageHitPoints for a record whose bonus HitPointBonusFor set.
  return ClampToInt(AverageDice(code, dieSize) +
                    HitPointBonusFor(code, dieSize, size, creatureType, constitution, toughnessFeats));
}

int FindSizeByName(std::string_view text) {
  if (text.empty()) return -1;
  // An exact size name wins; otherwise the first size word with the same first letter, ignoring
  // ASCII case, is taken, so any text that begins with that letter matches.
  int exact = SizeIndex(text);
  if (exact >= 0) return exact;
  for (std::size_t i = 0; i < kSizeWords.size(); ++i)
    if (platform::FoldAscii(kSizeWords[i][0]) == platform::FoldAscii(text[0])) return static_cast<int>(i);
  return -1;
}

int FindRoleByName(std::string_view text) { return IndexIn(kRoleNames, text); }

int FindCreatureTypeByName(std::string_view text) {
  return gConfigData ? gConfigData->CreatureTypes.FindByName(text) : -1;
}

int FindSkillPointsFormula(std::string_view text) {
  int i = IndexIn(kSkillPointFormulaNames, text);
  // An unknown name gives the list's size, one past the last formula, not -1.
  return i >= 0 ? i : static_cast<int>(kSkillPointFormulaNames.size());
}

int FindFeatFormula(std::string_view text) {
  int i = IndexIn(kFeatFormulaNames, text);
  return i >= 0 ? i : static_cast<int>(kFeatFormulaNames.size());
}

int FindBaseAttackProgression(std::string_view text) { return IndexIn(kBaseAttackProgressionNames, text); }

int HitDieSizeIndex(int sides) {
  for (std::size_t i = 0; i < kHitDieSides.size(); ++i)
    if (kHitDieSides[i] == sides) return static_cast<int>(i);
  // A side count missing from the list falls back to index 0.
  return 0;
}

int HitDieSteppedBy(int sides, int steps) {
  // Zero steps returns the sides unchanged, even for a die the rules lack.
  if (steps == 0) return sides;
  const auto& dice = kHitDiceOfTheRules;
  const long long last = static_cast<long long>(dice.size()) - 1;
  long long at = 0;
  if (const auto real = std::ranges::find(dice, sides); real != dice.end()) {
    at = (real - dice.begin()) + steps;
  } else if (steps > 0) {
    // The first real die above is the first step; above d12, d12 is.
    const long long above = std::ranges::upper_bound(dice, sides) - dice.begin();
    // Worked for a 7-sided die stepped +1: above is the index of the first real die over 7, and at
    // = above + 1 - 1 lands on that die.
    at = std::min(above, last) + steps - 1;
  } else {
    // The last real die below is the first step; below d4, d4 is.
    const long long below = std::ranges::lower_bound(dice, sides) - dice.begin() - 1;
    // Stepped -1 from 7, below is the index of the real die under 7, and at = below - 1 + 1 lands
    // on it.
    at = std::max(below, 0LL) + steps + 1;
  }
  // A step past either end of the list gives 0.
  return at < 0 || at > last ? 0 : dice[static_cast<std::size_t>(at)];
}

int AbilityAdjustment(int score) {
  std::int64_t s = score;
  // Rounds the score down to even before taking 10, negatives too: 15 and 14 give 4, and -3 gives
  // -4 - 10 = -14.
  std::int64_t even = s - (((s % 2) + 2) % 2);
  return ClampToInt(even - 10);
}

int CreatureTypeSkillPoints(int type, int intelligence, int hitDice) {
  // Type -1 and a negative Intelligence give no skill points; a type without a row gives none
  // either.
  if (type == -1 || intelligence < 0) return 0;
  const RGCreatureType* row = TypeRow(type);
  if (!row) return 0;
  std::int64_t score = intelligence, h = hitDice, m = Mod(intelligence);
  // Formulas 1 and 2 scale the score itself, 3 rolls 1d6 + 9, 4 to 6 use the modifier, and 7 to 10
  // multiply HD + 3 by a factor never below 1; e.g. formula 7 at 4 HD and modifier -1 gives 7 x 1
  // = 7.
  switch (row->skillFormula) {
    case 1:
      return ClampToInt(2 * score);
    case 2:
      return ClampToInt(3 * score);
    case 3:
      return RollDice(1, 6) + 9;
    case 4:
      return ClampToInt(m + 6);
    case 5:
      return ClampToInt(h * (m + 6));
    case 6:
      return ClampToInt(h * (m + 8));
    case 7:
      return ClampToInt((h + 3) * std::max<std::int64_t>(m + 2, 1));
    case 8:
      return ClampToInt((h + 3) * std::max<std::int64_t>(m + 4, 1));
    case 9:
      return ClampToInt((h + 3) * std::max<std::int64_t>(m + 6, 1));
    case 10:
      return ClampToInt((h + 3) * std::max<std::int64_t>(m + 8, 1));
    default:
      return 0;
  }
}

int CreatureTypeFeatCount(int type, int hitDice) {
  if (type == -1) return 0;
  const RGCreatureType* row = TypeRow(type);
  if (!row) return 0;
  std::int64_t h = hitDice;
  // Worked for 5 HD: formula 1 gives 4, formula 2 gives 8, formula 3 gives 6, and any other gives
  // none.
  switch (row->featFormula) {
    case 1:
      return ClampToInt(h - 1);
    case 2:
      return ClampToInt(2 * (h - 1));
    case 3:
      return ClampToInt(2 * (h - 2));
    default:
      return 0;
  }
}

int DefaultTypeSkillFormula(int type) {
  // These read the built-in table, not the configuration's rows, so they answer even with no
  // configuration loaded.
  const TypeDefaults* t = BuiltInType(type);
  return t ? t->skillFormula : 0;
}

int DefaultTypeFeatFormula(int type) {
  const TypeDefaults* t = BuiltInType(type);
  return t ? t->featFormula : 0;
}

unsigned DefaultTypeGoodSaves(int type) {
  const TypeDefaults* t = BuiltInType(type);
  // Only the three save bits (1, 2, 4) are passed on; higher bits of a table entry are dropped.
  return t ? (t->goodSaves & 7u) : 0u;
}
