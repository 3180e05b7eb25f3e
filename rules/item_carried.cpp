/*
 * Models each item a character carries, and the list of them. An item ties together an object of
 * the loaded rules and an optional magic item, material, coin and affects. The object is held by
 * ObjectRef, which keeps both position and name and finds the object again when the loaded rules
 * change; price, weight and display name are derived from all these parts. ItemsCarried prices
 * each item as it is added, pairs the two heads of double weapons, resolves by display name the
 * item that another is attached to, and keeps equip slots exclusive. Items are written and read as
 * tagged text; after a read, the Mend methods bring items saved by earlier versions up to the
 * current rules and return sentences telling what changed.
 */
#include "rules/item_carried.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "generators/magic_arms_facts.h"
#include "generators/magic_arms_rules.h"
#include "generators/magic_tables.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/counted_section.h"
#include "rules/int_range.h"
#include "rules/object_data.h"
#include "rules/pick_character.h"
#include "rules/rg_strings.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"

namespace {

// The length given to each ReadLine call for an item's lines.
constexpr std::size_t kItemLine = 256;

// The affect types that aim at a weapon; SetWeaponAffectTargets sets their Name to the mount
// weapon's name, or to "None".
bool IsWeaponAffect(int type) {
  return type == kAffectCriticalImprovement || type == kAffectCriticalModifier || type == kAffectWeaponAttackMod ||
         type == kAffectWeaponDamageMod;
}

// The first item whose display name matches text, ignoring case, or -1 when none does. Each
// display name is built anew, so one search builds up to one name per item.
int FindByDisplayName(const std::vector<ItemCarried>& list, std::string_view text) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (platform::EqualsNoCase(list[i].GetDisplayName(), text)) return static_cast<int>(i);
  return -1;
}

}  // namespace

// ---- ObjectRef ----

ObjectRef::ObjectRef(const Obj_Data* object) {
  // Without an object or loaded rules the ref keeps its defaults, and get() then returns null
  // because name_ is empty.
  if (!object || !gConfigData) return;
  position_ = static_cast<int>(gConfigData->Objects.IndexOf(object));
  // An object that is not in the loaded list leaves name_ empty, so the ref stays empty instead of
  // being kept by name.
  if (position_ < 0) return;
  name_ = object->Name;
  secondHead_ = object->IsSecondHead();
}

// A ref by name alone; its position is looked up on the first get().
ObjectRef ObjectRef::Named(std::string_view name, bool secondHead) {
  ObjectRef ref;
  ref.name_ = std::string(name);
  ref.secondHead_ = secondHead;
  return ref;
}

ObjectRef ObjectRef::SecondHeadNamed(std::string_view name) {
  // A double weapon found under the name as a second head is taken as it stands; otherwise the ref
  // is held by the name and marked as a second head.
  const Obj_Data* head = gConfigData ? gConfigData->ObjectAt(gConfigData->FindObject(name, true)) : nullptr;
  if (head && head->IsDoubleWeapon()) return ObjectRef(head);
  ObjectRef ref = Named(name, true);
  ref.get();  // the object of the name, when the rules have one
  return ref;
}

// Resolves lazily. The cached position is trusted only while the object there still has the same
// name and head kind; otherwise the object is searched by name and head, then by name alone. Both
// position_ and name_ change inside this const method, so they act as a cache.
const Obj_Data* ObjectRef::get() const {
  if (name_.empty() || !gConfigData) return nullptr;
  const Obj_Data* at = gConfigData->ObjectAt(position_);
  if (at && at->Name == name_ && at->IsSecondHead() == secondHead_) return at;
  // The list moved, or other rules came: the object of the name, of the same head when there is one.
  position_ = gConfigData->FindObject(name_, secondHead_);
  // When no object has that head, any object of the name is taken, so a second-head ref can settle
  // on a first head.
  if (position_ < 0) position_ = gConfigData->FindObjectAny(name_);
  at = gConfigData->ObjectAt(position_);
  // When nothing is found, name_ stays as it was, so the ref keeps its name and searches again on
  // the next call.
  if (at) name_ = at->Name;
  return at;
}

// Returns -1 both for an empty ref and for a name the loaded rules do not have.
int ObjectRef::Position() const { return get() ? position_ : -1; }

// ---- ItemCarried ----

ItemCarried::ItemCarried(const Obj_Data* object) : Object(object) {
  // A new item starts with its object's own affects.
  if (Object) Affects.Append(Object->Affects);
}

// Copies every field except Affects, which are appended only when the copied Object resolves or is
// kept by name; an item with neither drops its affects.
ItemCarried::ItemCarried(const ItemCarried& other)
    : Tagged(other.Tagged),
      Free(other.Free),
      GivenBy(other.GivenBy),
      Cost(other.Cost),
      Object(other.Object),
      MagicItem(other.MagicItem),
      Material(other.Material),
      AttachedTo(other.AttachedTo),
      EquipState(other.EquipState),
      Quantity(other.Quantity),
      Coin(other.Coin),
      Size(other.Size) {
  // An item whose object the loaded rules lack keeps its affects for the rules that have it.
  if (Object || Object.IsMissing()) Affects.Append(other.Affects);
}

ItemCarried& ItemCarried::operator=(const ItemCarried& other) {
  // Assigns by building a temporary with the copy constructor, so the same rule for Affects
  // applies to assignment.
  if (this != &other) *this = ItemCarried(other);
  return *this;
}

// A composite bow is a weapon whose special flags carry kFlagMighty; SetMighty and GetMighty give
// a nonzero rating only to such items.
bool ItemCarried::IsCompositeBow() const {
  return Object && Object->Kind == kObjectWeapon && (Object->SpecialFlags() & kFlagMighty) != 0;
}

bool ItemCarried::IsSecondHead() const {
  return Object && Object->Kind == kObjectWeapon && (Object->SpecialFlags() & kFlagSecondHead) != 0;
}

// Facts are looked up by the magic item's name, and only for specific items; otherwise null.
const SpecificArmsFacts* ItemCarried::SpecificFacts() const {
  return IsSpecific() ? FindSpecificArmsFacts(MagicItem->name) : nullptr;
}

// Returns the weapon a specific item is wielded as, but only when its facts name one, the item is
// itself a weapon, and the rules hold a weapon of that name.
const Obj_Data* ItemCarried::WieldedAs() const {
  const SpecificArmsFacts* facts = SpecificFacts();
  if (!facts || facts->wieldedAs.empty() || !Object || Object->Kind != kObjectWeapon || !gConfigData) return nullptr;
  const Obj_Data* weapon = gConfigData->ObjectByName(facts->wieldedAs);
  return weapon && weapon->Kind == kObjectWeapon ? weapon : nullptr;
}

int ItemCarried::GetObjectIndex(bool secondHead) const {
  if (!Object || !gConfigData) return -1;
  return gConfigData->FindObject(Object->Name, secondHead);
}

// Returns 1 when the material is found. An unknown name replaces Material with a default-built one
// and returns 0.
int ItemCarried::SetMaterialByName(std::string_view name) {
  const RGMaterial* material = gConfigData ? gConfigData->Materials.FindByName(name) : nullptr;
  Material = material ? *material : RGMaterial();
  return material ? 1 : 0;
}

bool ItemCarried::HasMaterial() const { return !Material.Name.empty() && !IsNone(Material.Name); }

// Keeps the coin's count equal to Quantity on every change, so a coin item's worth follows its
// quantity.
void ItemCarried::SetQuantity(int n) {
  Quantity = n;
  if (Coin) Coin->Count = Quantity;
}

void ItemCarried::IncreaseQuantity() {
  // Stops at INT_MAX instead of overflowing.
  if (Quantity < std::numeric_limits<int>::max()) ++Quantity;
  if (Coin) Coin->Count = Quantity;
}

void ItemCarried::DecreaseQuantity() {
  // Never takes the quantity below 1; a quantity of 1 or less stays as it is.
  if (Quantity > 1) --Quantity;
  if (Coin) Coin->Count = Quantity;
}

void ItemCarried::SetMasterwork(bool on) {
  // A Masterwork affect is added only when none is present, so repeated calls keep a single entry.
  int at = Affects.IndexOfType(kAffectMasterwork);
  if (on && at < 0) {
    RGAffect masterwork("Masterwork");
    masterwork.Type = kAffectMasterwork;
    Affects.Add(masterwork);
  } else if (!on) {
    Affects.RemoveAt(at);
  }
}

bool ItemCarried::IsMasterwork() const { return Affects.IndexOfType(kAffectMasterwork) >= 0; }

void ItemCarried::SetMighty(int rating) {
  // A rating given to anything but a composite bow is taken as 0, which removes the Mighty affect.
  // When a Mighty affect already exists, a new nonzero rating leaves its value as it was.
  if (!IsCompositeBow()) rating = 0;
  int at = Affects.IndexOfType(kAffectMighty);
  if (rating != 0 && at < 0) {
    RGAffect mighty("Mighty");
    mighty.Type = kAffectMighty;
    mighty.Value = rating;
    Affects.Add(mighty);
  } else if (rating == 0) {
    Affects.RemoveAt(at);
  }
}

int ItemCarried::GetMighty() const {
  if (!IsCompositeBow()) return 0;
  // A specific bow's rating is its make (an oathbow's +2), as its magic item holds it.
  if (IsSpecific()) return MagicItem->GetMighty();
  // For other bows the rating is the first Mighty affect's value, or 0 when there is none.
  const RGAffect* mighty = Affects.FindNthOfType(kAffectMighty, 0);
  return mighty ? mighty->Value : 0;
}

// Takes the magic item, then points Object at its base object: by loaded position when the rules
// have it, by its written name when they do not, or at nothing when that name is None. Masterwork
// is then set unless a specific item's facts say otherwise, and Mighty follows the magic item. A
// nullopt returns before any of this, leaving Object and the affects as they were.
void ItemCarried::SetMagicItem(std::optional<RGMagicItem> magicItem) {
  MagicItem = std::move(magicItem);
  if (!MagicItem) return;
  const Obj_Data* object = gConfigData ? gConfigData->ObjectAt(MagicItem->GetObjectIndex()) : nullptr;
  // A base object the loaded rules lack stays the item's by its name.
  const std::string name = MagicItem->WrittenObjectName();
  Object = object || IsNone(name) ? ObjectRef(object) : ObjectRef::Named(name);
  const SpecificArmsFacts* facts = SpecificFacts();
  SetMasterwork(!facts || facts->masterwork);
  SetMighty(MagicItem->GetMighty());
}

void ItemCarried::SetEnhancement(int bonus) {
  // Zero removes the magic item. The call to SetMagicItem with nullopt returns at once, so Object,
  // Masterwork and Mighty stay as they were.
  if (bonus == 0) {
    MagicItem.reset();
    SetMagicItem(std::nullopt);
    return;
  }
  // Only objects whose Kind lies from kObjectWeapon to kObjectShield take an enhancement.
  if (!Object || Object->Kind < kObjectWeapon || Object->Kind > kObjectShield) return;
  // Without a magic item, one is made from the object's name, its index by that name, and its
  // magic kind. Any nonzero bonus also makes the item masterwork.
  if (!MagicItem) {
    RGMagicItem made(Object->Name);
    // A resolved Object means gConfigData was set, since ObjectRef::get needs the rules to return
    // an object.
    made.SetObject(gConfigData->FindObjectAny(Object->Name));
    made.kind = MagicKindOfObject(*Object);
    made.SetEnhancement(bonus);
    MagicItem = std::move(made);
  }
  SetMasterwork(true);
  MagicItem->bonus = bonus;
}

int ItemCarried::GetEnhancement() const {
  if (!Object || !MagicItem || Object->Kind < kObjectWeapon || Object->Kind > kObjectShield) return 0;
  return MagicItem->bonus;
}

// A specific item's own penalty of 0 or more wins. Otherwise the object's value is used, less 1
// for masterwork and never below 0: a value of 5 with masterwork gives 4, and 0 stays 0.
int ItemCarried::ArmorCheckPenalty() const {
  if (!Object) return 0;
  if (const SpecificArmsFacts* facts = SpecificFacts(); facts && facts->check >= 0) return facts->check;
  return std::max(Object->Values[kArmorCheck] - (IsMasterwork() ? 1 : 0), 0);
}

// Returns slot n of the object's values, or 0 when n lies outside 0 to kObjectValueSlots-1. For
// specific armour or shields, a fact of 0 or more overrides its slot and a negative fact keeps the
// object's value. Speed is 0 when the facts give an armour class of 0, and the object's own
// otherwise.
int ItemCarried::ObjectValue(int n) const {
  if (!Object || n < 0 || n >= kObjectValueSlots) return 0;
  const int own = Object->Values[static_cast<std::size_t>(n)];
  const SpecificArmsFacts* facts = SpecificFacts();
  if (!facts || (Object->Kind != kObjectArmor && Object->Kind != kObjectShield)) return own;
  const auto figure = [own](int given) { return given >= 0 ? given : own; };
  switch (n) {
    case kArmorMaxDex: return figure(facts->maxDex);
    case kArmorCheck: return figure(facts->check);
    case kArmorSpellFailure: return figure(facts->spellFailure);
    case kArmorClass: return figure(facts->armorClass);
    case kArmorSpeed: return facts->armorClass == 0 ? 0 : own;
    default: return own;
  }
}

// A double weapon's masterwork cost is split between its two head items: a cost of 600 gives 300
// to each.
std::int64_t ItemCarried::MasterworkPrice() const {
  if (!Object) return 0;
  const std::int64_t whole = Object->MasterworkCost();
  return Object->Kind == kObjectWeapon && Object->IsDoubleWeapon() ? whole / 2 : whole;
}

// Cost covers the whole stack and is stored in Cost as well as returned. A specific item costs its
// magic price. Any other item costs its base object plus masterwork, the Mighty cost and the magic
// price; magic ammunition takes its pieces' base price in place of the object's cost and
// masterwork. For example, an object costing 100 with masterwork at 300 and Quantity 2 gives 800.
int ItemCarried::ComputeCost() {
  // Costs, ratings and quantities read from a file may be huge: every term is
  // held within the int range and summed in 64 bits.
  std::int64_t total = 0;
  // A specific second head adds 0, so the pair is priced once, on its first head; a negative magic
  // cost counts as 0.
  if (IsSpecific()) {
    // A specific item's magic item is priced whole, base object and all.
    total = IsSecondHead() ? 0 : std::max(MagicItem->cost, 0);
  } else {
    // Magic ammunition is as many pieces as it is, priced for them.
    if (Object && MagicItem && AmmunitionPiecesOf(*MagicItem).Any())
      total = ClampToInt(MagicItem->BaseObjectPrice());
    else if (Object)
      total = static_cast<std::int64_t>(IsSecondHead() ? 0 : Object->Cost) +
              (IsMasterwork() ? ClampToInt(MasterworkPrice()) : 0);
    const int mighty = GetMighty();
    // The Mighty cost is the object's cost times the rating: a cost of 100 at +2 adds 200.
    if (Object && mighty > 0) total += ClampToInt(static_cast<std::int64_t>(Object->Cost) * mighty);
    if (MagicItem) total += MagicItem->cost;
  }
  // A coin adds its worth once, since SetQuantity already put Quantity into the coin's count.
  // Otherwise a positive Quantity multiplies the total, which is clamped first so that a 64-bit
  // product of two ints cannot overflow.
  if (Coin)
    total += ClampToInt(Coin->Worth());
  else if (Quantity > 0)
    total = static_cast<std::int64_t>(ClampToInt(total)) * Quantity;
  Cost = ClampToInt(total);
  return Cost;
}

int ItemCarried::GetCostText(std::string& out) const {
  // Writes nothing for a cost below 1 and returns 0; otherwise it formats the cost as coins and
  // returns 1.
  if (Cost < 1) return 0;
  RGCoins purse;
  purse.SetValue(Cost);
  purse.Format(out, true);
  return 1;
}

int ItemCarried::ScaledWeight(int wearerSize, int weightCode) const {
  // The fine weight divided by kFineWeightPerTenth, the unit in which facts and object weights are
  // given, then held within int.
  return ClampToInt(FineWeight(wearerSize, weightCode) / kFineWeightPerTenth);
}

// Picks the first weight source that applies. A specific item's own weight comes first, with
// armour scaled to the wearer's size and a weapon to its own Size. Next comes ammunition's share
// of its bundle, then a weapon with a size code scaled by the item's Size, and last the object's
// own scaled weight. Each source applies weightCode.
std::int64_t ItemCarried::FineWeight(int wearerSize, int weightCode) const {
  if (!Object) return 0;
  // A specific item's own weight: armour's for its wearer's size, a weapon's
  // (a sun blade's) for the size it was made for.
  if (const SpecificArmsFacts* facts = SpecificFacts(); facts && facts->weight >= 0) {
    const bool worn = Object->Kind == kObjectArmor || Object->Kind == kObjectShield;
    if (worn || Object->Kind == kObjectWeapon)
      return Obj_Data::ApplyFineWeightCode(
          Obj_Data::ScaleFineWeightBySize(worn ? wearerSize : Size,
                                          static_cast<std::int64_t>(facts->weight) * kFineWeightPerTenth),
          weightCode);
  }
  // Ammunition weighs its share of its bundle: a sleep arrow, fifty magic arrows.
  if (MagicItem)
    if (const AmmunitionPieces ammunition = AmmunitionPiecesOf(*MagicItem); ammunition.Any())
      return ammunition.ShareOf(Object->FineScaledWeight(wearerSize, weightCode));
  // A weapon whose size code is nonzero is scaled by the item's own Size, not the wearer's; a code
  // of 0 falls through to the object's weight.
  if (Object->Kind == kObjectWeapon && Object->Values[kWeaponSizeCode] != 0)
    return Obj_Data::ApplyFineWeightCode(
        Obj_Data::ScaleFineWeightBySize(Size, static_cast<std::int64_t>(Object->Weight) * kFineWeightPerTenth),
        weightCode);
  return Object->FineScaledWeight(wearerSize, weightCode);
}

// Weighs the whole stack when Quantity is positive, multiplying without overflow, and returns
// whether the weight is above 0. An item without a resolved object shows "--".
bool ItemCarried::GetWeightText(std::string& out, int wearerSize, int weightCode) const {
  if (!Object) {
    out = "--";
    return false;
  }
  std::int64_t weight = FineWeight(wearerSize, weightCode);
  if (Quantity > 0) weight = MulWide(weight, Quantity);
  out = PoundsText(weight);
  return weight > 0;
}

// Builds the shown name in out and returns it. A coin is the exception: out then holds the coin's
// text and the return is "Coin". Without an object the name is the magic item's, the coin's, the
// kept name or "Empty Item". A non-magic masterwork item comes next, then a magic or plain one;
// each gets a "(N x)" prefix from two items up and "(Alt.)" for a second head.
std::string ItemCarried::GetDisplayName(std::string& out) const {
  std::string prefix = HasMaterial() ? Material.Name + " " : std::string();
  auto withQuantity = [this](const std::string& text) {
    // A Quantity of 3 and "Arrow" give "(3 x)Arrow"; 1 or less adds nothing.
    return Quantity >= 2 ? FormatToString("(%d x)%s", Quantity, text.c_str()) : text;
  };

  if (!Object) {
    if (MagicItem) {
      out = withQuantity(MagicItem->name);
      return out;
    }
    if (Coin) {
      out = Coin->Format(true);
      return "Coin";
    }
    // An object the loaded rules lack is shown by the name it is kept by.
    out = Object.IsMissing() ? withQuantity(Object.Name()) : std::string("Empty Item");
    return out;
  }

  // A specific item shows Mighty by its make; any other item shows it only when it carries a
  // Mighty affect.
  const bool mighty = IsSpecific() ? GetMighty() > 0 : Affects.IndexOfType(kAffectMighty) >= 0;
  if (IsMasterwork() && !MagicItem) {
    std::string inner = mighty ? FormatToString("Masterwork %s%s (Mighty +%d)", prefix.c_str(),
                                                Object->Name.c_str(), GetMighty())
                               : FormatToString("Masterwork %s%s", prefix.c_str(), Object->Name.c_str());
    out = withQuantity(inner);
    if (IsSecondHead()) out += "(Alt.)";
    return out;
  }

  if (MagicItem && IsSpecific() && MagicItem->bonus <= 0) {
    // A specific item without a bonus (a mithral shirt) is known by its name alone.
    out = withQuantity(prefix + MagicItem->name);
  } else if (MagicItem) {
    int bonus = MagicItem->bonus;
    // A negative bonus prints its own minus: -1 gives "-1 Longsword", and 2 gives "+2 Longsword".
    out = withQuantity(FormatToString("%s%d %s%s", bonus >= 0 ? "+" : "", bonus, prefix.c_str(),
                                      MagicItem->name.c_str()));
  } else {
    out = withQuantity(prefix + Object->Name);
  }
  if (mighty) out += FormatToString(" (Mighty +%d)", GetMighty());
  std::string specials;
  // The specials are appended in parentheses, with no space before them.
  if (MagicItem && MagicItem->specials.Join(specials, ", ")) out += "(" + specials + ")";
  if (IsSecondHead()) out += "(Alt.)";
  return out;
}

std::string ItemCarried::GetDisplayName() const {
  std::string shown;
  return GetDisplayName(shown);
}

void ItemCarried::GetFullName(std::string& out) const {
  GetDisplayName(out);
  // An AttachedTo of "None" adds nothing to the name.
  if (!IsNone(AttachedTo)) out += " (on " + AttachedTo + ")";
}

// Size changes only for a known size name; the code is returned, -1 when the name is unknown.
int ItemCarried::SetSizeByName(std::string_view name) {
  int code = SizeIndex(name);
  if (code != -1) Size = code;
  return code;
}

bool ItemCarried::IsAttachmentPresent(const std::vector<ItemCarried>& list) const {
  return FindByDisplayName(list, AttachedTo) >= 0;
}

bool ItemCarried::IsOtherItemNamed(const std::vector<ItemCarried>& list, std::string_view text) const {
  int at = FindByDisplayName(list, text);
  // Only the first item of that name counts: when it is this item, the result is false even if a
  // later item shares the name.
  return at >= 0 && &list[static_cast<std::size_t>(at)] != this;
}

bool ItemCarried::ResolveAttachment(const std::vector<ItemCarried>& list) {
  return ResolveAttachmentAt(list, FindByDisplayName(list, AttachedTo));
}

// An index that is valid and points to another item keeps AttachedTo and, when that item is a
// weapon, aims this item's weapon affects at its name. Any other index, this item's own included,
// sets the attachment to "None".
bool ItemCarried::ResolveAttachmentAt(const std::vector<ItemCarried>& list, int at) {
  if (at >= 0 && static_cast<std::size_t>(at) < list.size() && &list[static_cast<std::size_t>(at)] != this) {
    const ItemCarried& mount = list[static_cast<std::size_t>(at)];
    // A mount that is not a weapon leaves the affects' targets as they were.
    if (mount.Object && mount.Object->Kind == kObjectWeapon) SetWeaponAffectTargets(mount.Object->Name);
    return true;
  }
  ClearAttachment();
  return false;
}

void ItemCarried::ClearAttachment() {
  AttachedTo = "None";
  SetWeaponAffectTargets("None");
}

void ItemCarried::SetWeaponAffectTargets(std::string_view text) {
  for (RGAffect& affect : Affects)
    if (IsWeaponAffect(affect.Type)) affect.Name = text;
}

// Writes the head line "1 <equip> <magic>", then the optional tagged fields, the affects, "<Item
// Name>" with the object's name or "Magic Item"/"No Item", and last the magic item. The leading 1
// is what makes Read look for tags.
void ItemCarried::Write(std::ostream& out) const {
  bool magic = MagicItem.has_value();
  out << 1 << ' ' << EquipState << ' ' << (magic ? 1 : 0);
  // After the numbers older readers take: which head of a double weapon (both
  // heads share one name), then the feat that gave the item. A given item
  // always names its head, so its feat's name is never taken for one.
  const bool doubleWeapon = Object.IsSecondHead() || (Object && Object->IsDoubleWeapon());
  // A given first-head quarterstaff in equip state 2 writes "1 2 0 0 Feat".
  if (doubleWeapon || !GivenBy.empty()) out << ' ' << (Object.IsSecondHead() ? 1 : 0);
  if (!GivenBy.empty()) out << ' ' << StripLineBreaks(GivenBy);
  out << '\n';
  if (Free) out << "<free>\n";
  if (Cost > 0) out << "<cost>\n" << Cost << '\n';
  if (Size != kMediumSize) out << "<size>\n" << Size << '\n';
  if (Quantity > 0) out << "<quantity>\n" << Quantity << '\n';
  if (!IsNone(AttachedTo)) out << "<attached>\n" << StripLineBreaks(AttachedTo) << '\n';
  if (Coin) Coin->Write(out);
  Affects.WriteText(out);
  out << "<Item Name>\n";
  // An object kept only by name is written by that name, so rules that lack it still save it
  // unchanged.
  if (Object || Object.IsMissing())
    out << StripLineBreaks(Object.Name()) << '\n';
  else
    out << (magic ? "Magic Item" : "No Item") << '\n';
  if (magic) MagicItem->WriteText(out);
}

// Reads in the order Write uses: the head line, then tags until a line that is none of them, then
// the name line, then the magic item. It returns whether the head line told the head, which
// ItemsCarried::Read uses to spot earlier files.
bool ItemCarried::Read(platform::TaggedReader& in) {
  Tagged = in.ReadInt() != 0;
  EquipState = in.ReadInt();
  std::string rest = in.ReadLine(kItemLine);
  // rest is taken to start with the space after EquipState, so rest[1] is the magic flag: " 1 0
  // Feat" gives magic.
  bool magic = rest.size() >= 2 && rest[1] == '1';
  // " <magic> <head> <given by>": the head of a double weapon, 1 for its
  // second, then the feat that gave the item; both may be absent.
  const std::size_t head = rest.find_first_not_of(' ', std::min<std::size_t>(rest.size(), 2));
  // A 0 or 1 counts as the head only when it stands alone, so " 0 1st Feat" tells no head and
  // GivenBy keeps "1st Feat" whole.
  const bool headTold = head != std::string::npos && (rest[head] == '0' || rest[head] == '1') &&
                        (head + 1 == rest.size() || rest[head + 1] == ' ');
  const bool secondHead = headTold && rest[head] == '1';
  if (head != std::string::npos)
    GivenBy = std::string(TrimBlanks(std::string_view(rest).substr(headTold ? head + 1 : head)));

  if (Tagged) {
    std::string line;
    // Tags are taken in any order until a line that matches none of them; "<\affects>" is passed
    // over.
    for (;;) {
      in.ReadLine(line, kItemLine);
      if (IsExactTag(line, "<affects>")) {
        Affects.ReadText(in);
      } else if (IsExactTag(line, "<free>")) {
        Free = true;
      } else if (IsExactTag(line, "<cost>") || IsExactTag(line, "<size>") || IsExactTag(line, "<quantity>")) {
        int value = in.ReadInt();
        // The rest of the number's line is skipped, so the next tag is read from the start of its
        // own line.
        in.SkipLine();
        if (IsExactTag(line, "<cost>"))
          Cost = value;
        else if (IsExactTag(line, "<size>"))
          Size = value;
        else
          Quantity = value;
      } else if (IsExactTag(line, "<attached>")) {
        AttachedTo = in.ReadLine(kItemLine);
      } else if (IsExactTag(line, "<coin>")) {
        // A coin is built first so that its own Read can fill it.
        Coin.emplace(0, "", 1);
        Coin->Read(in);
      } else if (!IsExactTag(line, "<\\affects>")) {
        break;  // normally "<Item Name>"
      }
    }
  }

  std::string name = in.ReadLine(kItemLine);
  // A "Magic Item" name, or no loaded rules, leaves Object empty.
  if (name != "Magic Item" && gConfigData) {
    if (secondHead && !name.empty()) Object = ObjectRef::SecondHeadNamed(name);
    else Object = ObjectRef(gConfigData->ObjectByName2(name));
    // A name the rules lack, other than "No Item" or an empty one, is kept by name so that it is
    // written back.
    if (!Object && !Object.IsMissing() && !name.empty() && name != "No Item") Object = ObjectRef::Named(name);
  }

  if (magic) {
    MagicItem.emplace();
    // The magic item comes after the name line, matching the order Write uses.
    in.SkipLine();  // "<magic item>"
    MagicItem->ReadText(in);
  }
  return headTold;
}

// ---- ItemsCarried ----

void ItemsCarried::Add(const ItemCarried& item, bool withTwin) {
  // A carried item knows its price from the start, whatever road it came by
  // (bought, given, read from a file that keeps no price): every sheet shows it.
  const auto carry = [this](ItemCarried carried) {
    // Only a cost below 1 is computed; a positive cost that was read or given is kept.
    if (carried.Cost < 1) carried.ComputeCost();
    Items.push_back(std::move(carried));
  };
  // The item is copied, so the caller's item is not changed.
  carry(ItemCarried(item));
  if (!withTwin) return;
  // With withTwin, the other head of a double weapon follows directly after the item, which is the
  // side-by-side order that HeadPartners pairs first.
  if (std::optional<ItemCarried> other = OtherHeadOf(item)) carry(std::move(*other));
}

// Makes a new item of the double weapon's twin object that shares the item's free mark, size,
// quantity and masterwork. A specific item's magic item is shared with it; other magic is not.
// Returns nothing when there is no twin or no rules are loaded.
std::optional<ItemCarried> ItemsCarried::OtherHeadOf(const ItemCarried& item) {
  const int twin = item.Object && gConfigData ? gConfigData->FindDoubleWeaponTwin(*item.Object) : -1;
  if (twin < 0) return std::nullopt;
  ItemCarried other(gConfigData->ObjectAt(twin));
  other.Free = item.Free;
  other.Size = item.Size;
  other.SetQuantity(item.Quantity);
  if (item.IsSpecific()) other.MagicItem = item.MagicItem;
  other.SetMasterwork(item.IsMasterwork());
  return other;
}

// Gives each item its partner's index, or -1. The first pass pairs a first head with a second head
// of the same folded name directly after it. The second pass pairs the items left over in list
// order, each with the earliest waiting opposite head. With A1 B1 A2 B2 (1 for first heads, 2 for
// second), no neighbours match, so the second pass pairs A1 with A2 and B1 with B2.
std::vector<int> ItemsCarried::HeadPartners() const {
  // The head of a double weapon an item is: its weapon's name, folded, and whether it is the second head.
  const auto headOf = [this](std::size_t at) -> std::optional<std::pair<std::string, bool>> {
    const ItemCarried& item = Items[at];
    const Obj_Data* object = item.Object.get();
    // Coins, unresolved items and anything but a double weapon are no head, so they stay at -1.
    if (!object || object->Kind != kObjectWeapon || !object->IsDoubleWeapon() || item.Coin) return std::nullopt;
    return std::pair(platform::FoldCase(object->Name), item.Object.IsSecondHead());
  };
  std::vector<std::optional<std::pair<std::string, bool>>> heads(Items.size());
  for (std::size_t at = 0; at < Items.size(); ++at) heads[at] = headOf(at);
  std::vector<int> partner(Items.size(), -1);
  // Side by side first: each first head with the other head right after it.
  for (std::size_t at = 0; at + 1 < Items.size(); ++at) {
    const auto& first = heads[at];
    const auto& next = heads[at + 1];
    if (!first || first->second || !next || !next->second || first->first != next->first) continue;
    partner[at] = static_cast<int>(at + 1);
    partner[at + 1] = static_cast<int>(at);
    // The second head just paired is skipped.
    ++at;
  }
  // Then, in order, each head left alone with the first of the other heads of its weapon left alone.
  std::map<std::pair<std::string, bool>, std::deque<int>> waiting;
  for (std::size_t at = 0; at < Items.size(); ++at) {
    if (!heads[at] || partner[at] >= 0) continue;
    // The queue looked up is the opposite head's; when it is empty, this head waits in the queue
    // of its own head.
    std::deque<int>& twins = waiting[{heads[at]->first, !heads[at]->second}];
    if (twins.empty()) {
      waiting[*heads[at]].push_back(static_cast<int>(at));
      continue;
    }
    const int twin = twins.front();
    twins.pop_front();
    partner[at] = twin;
    partner[static_cast<std::size_t>(twin)] = static_cast<int>(at);
  }
  return partner;
}

// Works out every pairing again on each call; returns -1 when the position is out of range or the
// item is unpaired.
int ItemsCarried::OtherHeadPosition(int position) const {
  if (position < 0 || position >= Count()) return -1;
  return HeadPartners()[static_cast<std::size_t>(position)];
}

// Returns false for an empty name, no loaded rules or an unknown object. Size and quantity are set
// before Add, so the price it computes covers them.
bool ItemsCarried::AddObjectByName(std::string_view name, bool withTwin, bool free, int size, int quantity) {
  if (name.empty() || !gConfigData) return false;
  const Obj_Data* object = gConfigData->ObjectByName(name);
  if (!object) return false;
  ItemCarried item(object);
  item.Free = free;
  item.Size = size;
  item.SetQuantity(quantity);
  Add(item, withTwin);
  return true;
}

void ItemsCarried::AddObjectSized(const Obj_Data& object, bool withTwin, int size) {
  ItemCarried item(&object);
  item.Size = size;
  Add(item, withTwin);
}

void ItemsCarried::AddObjectByIndex(int position, bool withTwin) {
  const Obj_Data* object = gConfigData ? gConfigData->ObjectAt(position) : nullptr;
  if (object) Add(ItemCarried(object), withTwin);
}

void ItemsCarried::AddMagicItem(RGMagicItem magicItem) {
  ItemCarried item;
  item.SetMagicItem(std::move(magicItem));
  Add(item, false);
}

// Adds each weapon with a size code of 0 for which the character's natural-attack dice affects sum
// above 0, with its twin and at the character's size. Names already carried are skipped. Returns
// the number of loaded objects, not the number added.
int ItemsCarried::AddNaturalAttacks(PickCharacter& character) {
  if (!gConfigData) return 0;
  for (const Obj_Data& object : gConfigData->Objects) {
    if (object.Kind != kObjectWeapon || object.Values[kWeaponSizeCode] != 0 || HasObject(object.Name)) continue;
    if (character.SumAffectsFor(object.Name, kAffectNaturalAttackDiceBest, "Any", false) > 0 ||
        character.SumAffectsFor(object.Name, kAffectNaturalAttackDice, "Any", false) > 0)
      AddObjectSized(object, true, character.GetSize());
  }
  return gConfigData->ObjectCount();
}

int ItemsCarried::GetObjectValue(int position, int n) const {
  if (position < 0 || position >= Count()) return 0;
  return Items[static_cast<std::size_t>(position)].ObjectValue(n);
}

// n counts from 0 among items with a resolved object of that kind; coins and unresolved items are
// passed over.
int ItemsCarried::FindNthOfKind(int n, int kind) const {
  for (std::size_t i = 0; i < Items.size(); ++i)
    if (Items[i].Object && Items[i].Object->Kind == kind && n-- == 0) return static_cast<int>(i);
  return -1;
}

int ItemsCarried::FindNthCoin(int n) const {
  for (std::size_t i = 0; i < Items.size(); ++i)
    if (Items[i].Coin && n-- == 0) return static_cast<int>(i);
  return -1;
}

int ItemsCarried::FindByDisplayName(std::string_view text) const { return ::FindByDisplayName(Items, text); }

bool ItemsCarried::HasObject(std::string_view name) const {
  for (const ItemCarried& item : Items)
    if (item.Object && platform::EqualsNoCase(item.Object->Name, name)) return true;
  return false;
}

// Maps each folded display name to the first index bearing it, since emplace keeps the first, then
// resolves each item against that map. An unknown or empty target clears the item's attachment.
// Returns Count().
int ItemsCarried::ResolveAttachments() {
  // Each display name is made once, not once per item looking for its mount:
  // resolving changes no name. The first item of a name is the one found.
  std::unordered_map<std::string, int> firstNamed;
  firstNamed.reserve(Items.size());
  for (std::size_t i = 0; i < Items.size(); ++i)
    firstNamed.emplace(platform::FoldCase(Items[i].GetDisplayName()), static_cast<int>(i));
  for (ItemCarried& item : Items) {
    const auto mount = firstNamed.find(platform::FoldCase(item.AttachedTo));
    item.ResolveAttachmentAt(Items, mount == firstNamed.end() ? -1 : mount->second);
  }
  return Count();
}

// Adds the display name of every item whose first match by name is not the item at position.
// Returns whether targets is non-empty, counting names it already held.
bool ItemsCarried::GetAttachTargets(RGStrings& targets, int position) const {
  if (position < 0 || position >= Count()) return false;
  const ItemCarried& item = Items[static_cast<std::size_t>(position)];
  for (const ItemCarried& other : Items) {
    std::string name = other.GetDisplayName();
    if (item.IsOtherItemNamed(Items, name)) targets.Add(name);
  }
  return !targets.Empty();
}

// Fits the state to the item's kind first, then keeps slots exclusive: worn armour and shield each
// hold one item, and a two-handed grip clears any shield that is not a buckler, and the reverse.
// Returns Count(), including for a position out of range.
int ItemsCarried::SetEquipState(int position, int state) {
  if (position < 0 || position >= Count()) return Count();
  const ItemCarried& target = Items[static_cast<std::size_t>(position)];
  state = EquipStateForKind(state, target.Object ? target.Object->Kind : -1);
  // The hand that bears a shield cannot also grip a weapon with both hands; a
  // buckler, strapped to the forearm, leaves that hand free.
  const auto holdsShield = [](const ItemCarried& item) {
    return item.EquipState == kEquipShield && !(item.Object && ContainsNoCase("Buckler", item.Object->Name));
  };
  const bool twoHandsTaken = state == kEquipTwoHands;
  const bool shieldTaken = state == kEquipShield && !(target.Object && ContainsNoCase("Buckler", target.Object->Name));
  for (std::size_t i = 0; i < Items.size(); ++i) {
    // These clearings run for the target too; it takes its new state last, on its own pass.
    if (Items[i].EquipState == state && (state == kEquipWornArmor || state == kEquipShield))
      Items[i].EquipState = kEquipNone;
    if ((twoHandsTaken && holdsShield(Items[i])) || (shieldTaken && Items[i].EquipState == kEquipTwoHands))
      Items[i].EquipState = kEquipNone;
    if (static_cast<int>(i) == position) Items[i].EquipState = state;
  }
  return Count();
}

int ItemsCarried::FindByEquipState(int state) const {
  for (std::size_t i = 0; i < Items.size(); ++i)
    if (Items[i].EquipState == state) return static_cast<int>(i);
  return -1;
}

// The count comes first, so Read knows how many items follow.
void ItemsCarried::Write(std::ostream& out) const {
  out << "<items carried>\n" << Items.size() << '\n';
  for (const ItemCarried& item : Items) item.Write(out);
}

void ItemsCarried::Read(platform::TaggedReader& in, std::vector<std::string>* otherHeads) {
  int count = in.ReadInt();
  in.SkipLine();
  // Stops early when the next line does not begin with a number, so a short list ends the read
  // without taking other sections.
  for (int i = 0; i < count && NextLineBeginsNumber(in); ++i) {
    ItemCarried item;
    const bool headTold = item.Read(in);
    // When the head was not told, as in earlier files, a first head directly after a first head of
    // the same weapon becomes its second head, and its name is reported when otherHeads is given.
    if (!headTold && TakeAsOtherHead(item) && otherHeads) otherHeads->push_back(item.Object.Name());
    // Add keeps costs that were read and prices items saved without one; twins are not made
    // because both heads are read.
    Add(item, false);
  }
  // Attachments are resolved only once all items are in, since a mount may come after the item
  // attached to it.
  ResolveAttachments();
}

// Changes only a double weapon's first head that directly follows a first head of the same name.
// The item must not have been added yet, because Items.back() is taken as the item before it.
bool ItemsCarried::TakeAsOtherHead(ItemCarried& item) const {
  const Obj_Data* object = item.Object.get();
  const auto firstHead = [](const Obj_Data* o) { return o && o->IsDoubleWeapon() && !o->IsSecondHead(); };
  if (!firstHead(object) || item.Coin || Items.empty()) return false;
  const ItemCarried& before = Items.back();
  if (!firstHead(before.Object.get()) || before.Object.IsSecondHead() ||
      !platform::EqualsNoCase(before.Object.Name(), object->Name))
    return false;
  item.Object = ObjectRef::SecondHeadNamed(object->Name);
  return true;
}

namespace {

// The names once each, in their order: two quarterstaffs are named once.
std::vector<std::string> DistinctNames(const std::vector<std::string>& names) {
  std::vector<std::string> distinct;
  for (const std::string& name : names)
    if (std::none_of(distinct.begin(), distinct.end(), [&](const std::string& n) { return platform::EqualsNoCase(n, name); }))
      distinct.push_back(name);
  return distinct;
}

}  // namespace

// Returns empty when no weapons are given, so MendEarlierItems adds no line; each weapon's name
// appears once.
std::string ItemsCarried::OtherHeadsText(const std::vector<std::string>& weapons) {
  if (weapons.empty()) return {};
  const std::vector<std::string> names = DistinctNames(weapons);
  return "it does not mark the second head of a double weapon, as earlier versions wrote it: a head right after "
         "the first head of the same weapon was read as that weapon's second head (" +
         JoinedWithAnd(names) + "; saved again, the file marks each head)";
}

// After each unpaired item that is not a second head and whose object has a twin, adds the other
// head with its own computed cost, and returns the names of those weapons. Items are moved into a
// new list, so each added head sits right after its first head; the partners were worked out
// before any move.
std::vector<std::string> ItemsCarried::GiveLoneHeadsTheirOther() {
  std::vector<std::string> made;
  const std::vector<int> partners = HeadPartners();
  std::vector<ItemCarried> whole;
  whole.reserve(Items.size());
  for (std::size_t at = 0; at < Items.size(); ++at) {
    whole.push_back(std::move(Items[at]));
    const ItemCarried& head = whole.back();
    // Lone second heads are left as they are; only first heads gain a partner.
    if (partners[at] >= 0 || !head.Object || head.Object.IsSecondHead()) continue;
    std::optional<ItemCarried> other = OtherHeadOf(head);
    if (!other) continue;
    made.push_back(head.Object.Name());
    other->ComputeCost();
    whole.push_back(std::move(*other));
  }
  Items = std::move(whole);
  return made;
}

std::string ItemsCarried::LoneHeadsText(const std::vector<std::string>& weapons) {
  if (weapons.empty()) return {};
  return "it holds a double weapon of one head, as rules that made the weapon so wrote it: the other head was "
         "added beside it (" +
         JoinedWithAnd(DistinctNames(weapons)) + "; saved again, the file keeps it)";
}

// Looks at magic ammunition that is not specific, has a bonus of 1 or more, and has all its
// specials in its ability table. When such an item's magic cost is above the table price, it is
// lowered to that price and the item is priced again. A cost at or below the price stays. Returns
// the names of the items changed.
std::vector<std::string> ItemsCarried::MendAmmunitionPrices() {
  std::vector<std::string> mended;
  if (!gConfigData) return mended;
  const RGMagicTables& tables = gConfigData->MagicTables;
  for (ItemCarried& item : Items) {
    if (!item.Object || !item.MagicItem || item.IsSpecific() || item.MagicItem->bonus < 1) continue;
    RGMagicItem& magic = *item.MagicItem;
    const int type = AbilityTypeOfItem(magic);
    const RGMagicSpecials* abilities = type < 0 ? nullptr : tables.FindTable(SpecialAbilityTableName(type));
    if (!abilities || !AmmunitionPiecesOf(magic).Any()) continue;
    const bool known = std::all_of(magic.specials.begin(), magic.specials.end(),
                                   [&](const std::string& name) { return abilities->IndexOfName(name) >= 0; });
    const std::int64_t price = MagicPartPrice(tables, magic, type);
    if (!known || magic.cost <= price) continue;
    magic.cost = ClampToInt(price);
    item.ComputeCost();
    mended.push_back(item.GetDisplayName());
  }
  return mended;
}

std::string ItemsCarried::AmmunitionPricesText(const std::vector<std::string>& items) {
  if (items.empty()) return {};
  return "it holds magic ammunition that earlier versions priced otherwise than for the pieces it is: " +
         JoinedWithAnd(items) +
         " priced again for the pieces they are, as is their weight (saved again, the file keeps the new price)";
}

// Marks as specific each magic item not yet marked whose name is an entry of the specific weapon,
// armour or shield tables. Its masterwork is reset from its facts and it is priced again; the
// names of the items changed are returned.
std::vector<std::string> ItemsCarried::MendSpecificMarks() {
  std::vector<std::string> mended;
  if (!gConfigData) return mended;
  const auto ofTables = [](const std::string& name) {
    for (const char* table : {"Specific Weapons", "Specific Armor", "Specific Shield"})
      if (const RGMagicSpecials* entries = gConfigData->MagicTables.FindTable(table);
          entries && entries->IndexOfName(name) >= 0)
        return true;
    return false;
  };
  for (ItemCarried& item : Items) {
    if (!item.MagicItem || item.IsSpecific() || !ofTables(item.MagicItem->name)) continue;
    item.MagicItem->specific = true;
    const SpecificArmsFacts* facts = FindSpecificArmsFacts(item.MagicItem->name);
    item.SetMasterwork(!facts || facts->masterwork);
    item.ComputeCost();
    mended.push_back(item.GetDisplayName());
  }
  return mended;
}

std::vector<std::string> ItemsCarried::MendEarlierItems() {
  // The elements of a braced list are evaluated left to right, so the three mends run in the order
  // written, each seeing the changes made before it.
  std::vector<std::string> said;
  // In this order: a specific item known again is priced as its entry before ammunition is.
  for (std::string line : {SpecificMarksText(MendSpecificMarks()), LoneHeadsText(GiveLoneHeadsTheirOther()),
                           AmmunitionPricesText(MendAmmunitionPrices())})
    if (!line.empty()) said.push_back(std::move(line));
  return said;
}

// Returns empty when no items are given, so MendEarlierItems adds no line.
std::string ItemsCarried::SpecificMarksText(const std::vector<std::string>& items) {
  if (items.empty()) return {};
  return "it does not mark " + JoinedWithAnd(items) +
         " as specific items of the tables, as an earlier version saving it left them: each is known by its "
         "table name and has that item's price and weight again";
}
