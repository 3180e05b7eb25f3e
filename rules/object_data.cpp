/*
 * Holds one object record and the rules computed from its kind, values, flags and name. The copy
 * constructor trims values past ValueCount to -1 and looks the category index up again, and copy
 * assignment goes through it. Weight rules work in fine units, 12 per tenth of a pound. ForWearer
 * scales by wearer size, ApplyFineWeightCode then scales by material, and the result is divided
 * back into tenths or printed by PoundsText. AssignProficiencyGroup and the copy constructor both
 * end in LookUpCategoryIndex, which reads the global configuration when one is set.
 */
#include "rules/object_data.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <utility>

#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/int_range.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"

namespace {

// Critical range and multiplier of the old critical codes 0 to 8.
struct OldCritical {
  int range, multiplier;
};
// Indexed by the old critical code; ConvertOldWeaponStats maps any code outside the table to range
// 0, multiplier 2.
constexpr OldCritical kOldCriticals[] = {{0, 2}, {1, 2}, {2, 2}, {0, 3}, {0, 3}, {3, 2}, {1, 3}, {1, 4}, {1, 3}};

}  // namespace

Obj_Data::Obj_Data(std::string_view name) : Name(CutToField(name, kObjectNameWidth)) {}

Obj_Data::Obj_Data(const Obj_Data& other)
    : Name(other.Name),
      Cost(other.Cost),
      Kind(other.Kind),
      ValueCount(other.ValueCount),
      Icon(other.Icon),
      Size(other.Size),
      Affects(other.Affects),
      Notes(other.Notes),
      Weight(other.Weight),
      Category(other.Category.empty() ? std::string("None") : other.Category),
      Proficiencies(other.Proficiencies) {
  // ValueCount 10 copies slots 0 to 9 and sets 10 to 19 to -1; a negative count sets every slot to
  // -1, though ValueCount itself is copied unclamped.
  const int kept = std::clamp(ValueCount, 0, kObjectValueSlots);
  for (int i = 0; i < kObjectValueSlots; ++i) Values[i] = i < kept ? other.Values[i] : -1;
  LookUpCategoryIndex();
}

Obj_Data& Obj_Data::operator=(const Obj_Data& other) {
  if (this != &other) {
    // Building a full copy first makes assignment apply the same trimming and category lookup as
    // copying.
    Obj_Data copy(other);
    *this = std::move(copy);
  }
  return *this;
}

// Only a record with more than 7 values (weapons with 10, armour with 8) reaches the flags slot;
// anything shorter reads as no flags.
int Obj_Data::SpecialFlags() const { return ValueCount > kWeaponFlags ? Values[kWeaponFlags] : 0; }

bool Obj_Data::IsThrownWeapon() const {
  return Kind == kObjectWeapon && !(SpecialFlags() & kFlagRangedOnly) && Values[kWeaponRange] > 0 &&
         ContainsNoCase("Ranged", Category);
}

bool Obj_Data::IsBow() const {
  if (Kind != kObjectWeapon || !(SpecialFlags() & kFlagRangedOnly)) return false;
  // The flags do not tell a plain bow from a crossbow; its name does.
  return (SpecialFlags() & kFlagMighty) || (ContainsNoCase("bow", Name) && !ContainsNoCase("crossbow", Name));
}

bool Obj_Data::IsLauncher() const {
  // Neither the flags nor the category tell a launcher from a thrown net; its name does.
  return Kind == kObjectWeapon && Values[kWeaponRange] > 0 &&
         (IsBow() || ContainsNoCase("crossbow", Name) || ContainsNoCase("sling", Name));
}

bool Obj_Data::IsBuckler() const { return Kind == kObjectShield && ContainsNoCase("Buckler", Name); }

bool Obj_Data::IsAmmunition() const {
  // Weapons are judged by the flag alone and gear by its category alone; every other kind is never
  // ammunition.
  if (Kind == kObjectWeapon) return (SpecialFlags() & kFlagAmmunition) != 0;
  return Kind == kObjectGear && platform::EqualsNoCase(Category, "Ammunition");
}

int Obj_Data::MasterworkPieces() const {
  // The SRD makes the shuriken as ammunition, masterwork work and all; no flag says so.
  const bool shuriken = Kind == kObjectWeapon && ContainsNoCase("Shuriken", Name);
  if (!IsAmmunition() && !shuriken) return 0;
  // "Arrows (20)" gives 20; "Arrows" gives 0 and so one piece.
  return std::max(CountInName(Name), 1);
}

int CountInName(std::string_view name) {
  const std::size_t open = name.rfind('(');
  // Uses the last '(' and needs at least one character before a closing ')': "Arrows ()" and
  // "Arrows (20) x" give 0.
  if (open == std::string_view::npos || name.size() < open + 3 || name.back() != ')') return 0;
  long long count = 0;
  for (const char digit : name.substr(open + 1, name.size() - open - 2)) {
    // Any non-digit, for example "(1a)", gives 0; the limit is checked before each step, so the
    // count stays below about 10^7 and fits in int.
    if (digit < '0' || digit > '9' || count > 1000000) return 0;
    count = count * 10 + (digit - '0');
  }
  return static_cast<int>(count);
}

std::int64_t Obj_Data::ScaleFineWeightBySize(int size, std::int64_t w) {
  // Integer division truncates: a weight of 7 for size 3 gives 3.
  if (size <= 2) return w / 10;
  switch (size) {
    case 3:
      return w / 2;
    case 4:
      return w;
    case 5:
      return MulWide(w, 2);
    case 6:
      return MulWide(w, 5);
    default:
      return MulWide(w, 10);
  }
}

bool Obj_Data::IsMadeToFit() const {
  // A new object has size 0 until one is chosen: goods are made to fit from Tiny up.
  return Kind == kObjectClothing || (Kind == kObjectGear && Size > 0);
}

namespace {

// Weight of one piece for a wearer of that size, in the unit the weight is given in.
std::int64_t ForWearer(const Obj_Data& o, std::int64_t weight, int wearerSize) {
  // Armour and shields follow the wearer's size, not the object's Size field.
  if (o.Kind == kObjectArmor || o.Kind == kObjectShield) return Obj_Data::ScaleFineWeightBySize(wearerSize, weight);
  // Clothing and goods made for a Small wearer weigh a quarter of a Medium one's.
  if (o.IsMadeToFit() && wearerSize == kSmallSize) return weight / 4;
  return weight;
}

}  // namespace

int Obj_Data::ScaledWeight(int wearerSize, int weightCode) const {
  // Truncates to tenths: a Small bedroll of weight 5 is 60 fine units, a quarter is 15, and 15 /
  // 12 gives 1 tenth.
  return ClampToInt(FineScaledWeight(wearerSize, weightCode) / kFineWeightPerTenth);
}

std::int64_t Obj_Data::FineScaledWeight(int wearerSize, int weightCode) const {
  return ApplyFineWeightCode(ForWearer(*this, static_cast<std::int64_t>(Weight) * kFineWeightPerTenth, wearerSize),
                             weightCode);
}

std::int64_t Obj_Data::ApplyFineWeightCode(std::int64_t w, int weightCode) {
  switch (weightCode) {
    case 1:
      return w / 4;
    case 2:
      return w / 3;
    case 3:
      return w / 2;
    default:
      break;
  }
  if (weightCode <= 0) return w;
  // Code 4 multiplies by 1 and code 5 by 2.
  return MulWide(w, static_cast<long long>(weightCode) - 3);
}

std::string PoundsText(std::int64_t fine) {
  if (fine <= 0) return "0 lbs.";
  constexpr std::int64_t kPound = 10 * kFineWeightPerTenth;
  const std::int64_t whole = fine / kPound;
  std::int64_t part = fine % kPound;
  std::string fraction;
  // A part that is a whole number of tenths skips this step and is written in tenths below.
  if (part % kFineWeightPerTenth != 0) {
    // A part no coarser fraction names (a hundred and twentieth) is read to the nearest tenth.
    const std::int64_t common = std::gcd(part, kPound);
    // Example: 150 fine units give whole 1 and part 30; gcd(30, 120) is 30, so "1/4", and the
    // result is "1 1/4 lb.". A part of 7 has gcd 1 and a denominator of 120, so it rounds to 12,
    // one tenth.
    if (kPound / common <= 12)
      fraction = std::to_string(part / common) + "/" + std::to_string(kPound / common);
    else
      part = (part + kFineWeightPerTenth / 2) / kFineWeightPerTenth * kFineWeightPerTenth;
  }
  // A part of 115 rounds up to a full pound, so the whole is printed again one pound higher.
  if (fraction.empty() && part == kPound) return PoundsText((whole + 1) * kPound);
  if (fraction.empty() && part > 0) {
    const std::int64_t tenths = part / kFineWeightPerTenth;
    fraction = tenths == 5 ? "1/2" : std::to_string(tenths) + "/10";
  }
  std::string out = whole > 0 ? std::to_string(whole) : std::string();
  if (!fraction.empty()) out += (out.empty() ? "" : " ") + fraction;
  if (out.empty()) return "0 lbs.";
  // A whole count of 0 or 1 takes the singular: "1/2 lb.", "1 lb.".
  return out + (whole <= 1 ? " lb." : " lbs.");
}

std::int64_t Obj_Data::MasterworkCost() const {
  // Counting by the piece comes before the kind, so ammunition weapons and shuriken never get the
  // 30000 weapon price.
  if (const int pieces = MasterworkPieces(); pieces > 0) return static_cast<std::int64_t>(pieces) * kMasterworkAmmunitionPiece;
  switch (Kind) {
    case kObjectWeapon:
      return IsDoubleWeapon() ? 60000 : 30000;
    case kObjectArmor:
    case kObjectShield:
      return 15000;
    default:
      // Widened before multiplying so ten times a large Cost does not overflow int.
      return static_cast<std::int64_t>(Cost) * 10;
  }
}

void Obj_Data::FormatCritical(std::string& out, int doublings, int bonus, bool parenthesised) const {
  const std::int64_t range = Values[kWeaponCritRange];
  const int multiplier = Values[kWeaponCritMultiplier];
  if (range == kNoCriticalRange) {
    out = parenthesised ? "(--)" : "--";
    return;
  }
  // Range 1, one doubling and no bonus: 20 - 2 - 0 - 1 = 17, giving "17-20(x2)". Range 0 with no
  // doublings gives 20 and only "(x2)". Negative doublings count as none.
  const std::int64_t low = 20 - std::max(doublings, 0) * (range + 1) - bonus - range;
  if (parenthesised)
    out = low == 20 ? FormatToString("(x%d)", multiplier)
                    : FormatToString("%lld-20(x%d)", static_cast<long long>(low), multiplier);
  else
    out = low == 20 ? FormatToString("/x%d", multiplier)
                    : FormatToString("/%lld-20/x%d", static_cast<long long>(low), multiplier);
}

std::string Obj_Data::FormatCritical(int doublings, int bonus, bool parenthesised) const {
  std::string text;
  FormatCritical(text, doublings, bonus, parenthesised);
  return text;
}

void Obj_Data::ConvertOldWeaponStats(int fileVersion) {
  if (fileVersion != 101) return;
  const int code = Values[kWeaponCritMultiplier];
  const OldCritical converted = code >= 0 && code < static_cast<int>(std::size(kOldCriticals))
                                    ? kOldCriticals[code]
                                    : OldCritical{0, 2};
  Values[kWeaponCritRange] = converted.range;
  Values[kWeaponCritMultiplier] = converted.multiplier;
}

int Obj_Data::AssignProficiencyGroup() {
  const bool ranged = (SpecialFlags() & kFlagRangedOnly) != 0;
  switch (Kind) {
    case kObjectWeapon:
      // A weapon of size code 0 is natural and gets no proficiency.
      if (Values[kWeaponSizeCode] == 0) {
        Category = "Natural Weapons";
        break;
      }
      // A proficiency value outside 0 to 2 leaves the category and the proficiency list unchanged.
      switch (Values[kWeaponProficiency]) {
        case 0:
          Category = ranged ? "Simple Ranged Weapons" : "Simple Melee Weapons";
          Proficiencies.Add("Simple Weapon Proficiency");
          break;
        case 1:
          Category = ranged ? "Martial Ranged Weapons" : "Martial Melee Weapons";
          Proficiencies.Add("Martial Weapon Proficiency");
          Proficiencies.Add("Martial Weapon Proficiency (" + Name + ")");
          break;
        case 2:
          Category = ranged ? "Exotic Ranged Weapons" : "Exotic Melee Weapons";
          Proficiencies.Add("Exotic Weapon Proficiency");
          Proficiencies.Add("Exotic Weapon Proficiency (" + Name + ")");
          break;
        default:
          break;
      }
      break;
    case kObjectArmor:
      switch (Values[kArmorClass]) {
        case 0:
          Category = "Light Armor";
          Proficiencies.Add("Armor Proficiency (Light)");
          break;
        case 1:
          Category = "Medium Armor";
          Proficiencies.Add("Armor Proficiency (Medium)");
          break;
        case 2:
          Category = "Heavy Armor";
          Proficiencies.Add("Armor Proficiency (Heavy)");
          break;
        default:
          break;
      }
      break;
    case kObjectShield:
      Category = "Shields";
      Proficiencies.Add("Shield Proficiency");
      break;
    case kObjectClothing:
      Category = "Clothing";
      break;
    default:
      Category = "Misc";
      break;
  }
  return LookUpCategoryIndex();
}

int Obj_Data::LookUpCategoryIndex() {
  CategoryIndex = -1;
  // With no configuration loaded, or a "None" category, the index stays -1.
  if (gConfigData && !IsNone(Category)) CategoryIndex = gConfigData->ObjectCategories.IndexOf(Category);
  return CategoryIndex;
}

void Obj_Data::DefaultSize() {
  if (Kind == kObjectArmor || Kind == kObjectShield)
    Size = 4;
  else if (Kind == kObjectWeapon && Values[kWeaponSizeCode] != 0)
    Size = AddClamped(Values[kWeaponSizeCode], 1);
  else
    Size = -1;
}

int Obj_Data::ScaleBySizeHalf(int size, int value) { return size < 3 ? value / 2 : value; }

// Unlike ScaleFineWeightBySize, size 6 multiplies by 4 here, not 5, and sizes 3 and 4 both keep
// the value.
int Obj_Data::ScaleBySizeAlt(int size, int value) {
  if (size <= 2) return value / 2;
  if (size <= 4) return value;
  if (size == 5) return ClampToInt(static_cast<std::int64_t>(value) * 2);
  if (size == 6) return ClampToInt(static_cast<std::int64_t>(value) * 4);
  return ClampToInt(static_cast<std::int64_t>(value) * 10);
}
