#include "generators/magic_items.h"

#include <algorithm>
#include <climits>

#include "generators/magic_arms_facts.h"
#include "generators/magic_tables.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/int_range.h"
#include "rules/messages.h"
#include "rules/object_data.h"
#include "rules/rtf.h"
#include "rules/text_utils.h"

using platform::EqualsNoCase;

namespace {

constexpr std::size_t kMagicItemLine = 1024;  // lines of the item block: 1,023 characters
// A caster level read from a file beyond this is damage, not a level.
constexpr int kHighestCasterLevel = 99;
constexpr int kMasterworkPrice = 15000;

// Copper pieces of an enhancement bonus: armor and shields b x b x 100,000, weapons
// b x b x 200,000 for bonuses 1 to 10; any other bonus 400,000.
int EnhancementCost(int kind, int bonus) {
  if (bonus < 1 || bonus > 10) return 400000;
  return bonus * bonus * (kind <= kMagicShield ? 100000 : 200000);
}

bool IsEnhanceable(int kind) { return kind >= kMagicArmor && kind <= kMagicCommonRanged; }

// A composite bow: a weapon whose special flags allow a strength rating.
bool TakesMighty(const Obj_Data* object) {
  return object && object->Kind == kObjectWeapon && (object->SpecialFlags() & kFlagMighty) != 0;
}

// What the weapon table of the item's kind lists its entry at; 0 where none lists it.
std::int64_t ListedWeaponPrice(const RGMagicItem& item) {
  const char* table = gConfigData ? WeaponTableName(item.kind) : nullptr;
  const RGMagicSpecials* weapons = table ? gConfigData->MagicTables.FindTable(table) : nullptr;
  const int at = weapons ? weapons->IndexOfName(item.name) : -1;
  return at < 0 ? 0 : std::max(weapons->Entries[static_cast<std::size_t>(at)].cost, 0);
}

}  // namespace

int MagicObjectIndex(std::string_view objectName) {
  if (!gConfigData || objectName.empty()) return -1;
  return gConfigData->FindObject(objectName, false);
}

std::string MagicObjectNameAt(int index) {
  const Obj_Data* object = gConfigData ? gConfigData->ObjectAt(index) : nullptr;
  return object ? object->Name : "None";
}

// ---- RGMagicItem ----

RGMagicItem::RGMagicItem(std::string_view name) : name(name) {}

void RGMagicItem::SetObject(int index) { objectName = MagicObjectNameAt(index); }

int RGMagicItem::GetObjectIndex() const { return MagicObjectIndex(objectName); }

std::string RGMagicItem::WrittenObjectName() const {
  const int index = GetObjectIndex();
  if (index >= 0) return MagicObjectNameAt(index);
  return objectName.empty() ? std::string("None") : objectName;
}

void RGMagicItem::SetObjectByName(std::string_view text) {
  const int index = MagicObjectIndex(text);
  if (index >= 0)
    SetObject(index);
  else
    objectName = text.empty() ? std::string("None") : std::string(text);
}

const Obj_Data* RGMagicItem::GetObject() const {
  int i = GetObjectIndex();
  return i < 0 ? nullptr : gConfigData->ObjectAt(i);
}

int RGMagicItem::EnhancementPrice(int enhancement) {
  if (enhancement == -1) enhancement = bonus;
  if (IsEnhanceable(kind)) cost = ClampToInt(MagicPriceOfPieces(*this, EnhancementCost(kind, enhancement)));
  return enhancement;
}

void RGMagicItem::SetEnhancement(int enhancement) {
  if (IsEnhanceable(kind)) cost = ClampToInt(MagicPriceOfPieces(*this, EnhancementCost(kind, enhancement)));
  if (GetObject()) cost = ClampToInt(static_cast<std::int64_t>(cost) + BaseObjectPrice());
}

std::int64_t RGMagicItem::BaseObjectPrice() const {
  const Obj_Data* object = GetObject();
  if (!object) return 0;
  // Ammunition of the tables is priced for its own pieces: as the weapon tables
  // list them (fifty arrows at 350 gp, masterwork part included), or else its
  // share of the bundle's price and 6 gp a piece for the masterwork part.
  if (const AmmunitionPieces ammunition = AmmunitionPiecesOf(*this); ammunition.Any() && !specific) {
    if (const std::int64_t listed = ListedWeaponPrice(*this); listed > 0) return listed;
    return ammunition.ShareOf(object->Cost) + MulWide(ammunition.pieces, kMasterworkAmmunitionPiece);
  }
  // The masterwork part follows the base object: 300 gp for a weapon (600 for a
  // double weapon), 150 gp for armor and shields.
  const std::int64_t masterwork = object->Kind == kObjectWeapon ? object->MasterworkCost() : kMasterworkPrice;
  return static_cast<std::int64_t>(object->Cost) + masterwork;
}

void RGMagicItem::PriceAsCarriedMagic() {
  if (!IsEnhanceable(kind) || specific) return;
  const std::int64_t base = BaseObjectPrice();
  if (base > 0 && cost > base)
    cost = ClampToInt(cost - base);
  else
    EnhancementPrice(-1);
}

int RGMagicItem::GetMighty() const {
  if (!TakesMighty(GetObject())) return 0;
  const RGAffect* mighty = affects.FindNthOfType(kAffectMighty, 0);
  return mighty ? mighty->Value : 0;
}

void RGMagicItem::SetMighty(int strength) {
  int present = affects.IndexOfType(kAffectMighty);
  if (strength == 0 || !TakesMighty(GetObject())) {
    affects.RemoveAt(present);
    return;
  }
  if (present >= 0) return;
  RGAffect mighty("Mighty");
  mighty.Type = kAffectMighty;
  mighty.Value = strength;
  affects.Add(mighty);
}

std::string RGMagicItem::GetDisplayName() const {
  std::string out;
  if (const RGAffect* size = affects.FindNthOfType(kAffectItemSize, 0)) out += size->Name + " ";
  if (affects.IndexOfType(kAffectMasterwork) >= 0) out += "Masterwork ";
  if (const RGAffect* material = affects.FindNthOfType(kAffectMaterialSet, 0)) out += material->Name + " ";
  if (GetObjectIndex() != -1 && bonus != 0) out += FormatToString("%s%d ", bonus > 0 ? "+" : "", bonus);
  out += name;
  if (int mighty = GetMighty(); mighty > 0) out += FormatToString(" (Mighty +%d)", mighty);
  std::string joined;
  if (specials.Join(joined, ", ")) out += "(" + joined + ")";
  return out;
}

void RGMagicItem::WriteRtfLine(std::string& out) const { out += RtfEscape(GetDisplayName()) + " \\par "; }

bool RGMagicItem::RollMundane() {
  if (!gConfigData) return false;
  const RGMagicTables& tables = gConfigData->MagicTables;
  const RGMagicSpecials* base = tables.FindTable("Mundane Items");
  if (!base) return false;
  const RGMagicSpecial* pick = base->Roll(kGradeMinor);
  if (!pick) {
    DebugMessage("Missing base table roll.");
    return false;
  }
  const std::string tableName = pick->FormatName(false);
  const RGMagicSpecials* table = tables.FindTable(tableName);
  if (!table) {
    DebugMessage("Missing %s table.", tableName.c_str());
    return false;
  }

  if (EqualsNoCase(tableName, "Mundane Armor") || EqualsNoCase(tableName, "Mundane Weapons")) {
    if (const RGMagicSpecials* sizes = tables.FindTable("Mundane Size"))
      if (const RGMagicSpecial* size = sizes->Roll(kGradeMinor)) affects.Append(size->affects);
    const RGMagicSpecial* entry = table->Roll(kGradeMinor);
    if (!entry) {
      DebugMessage("Missing %s table roll.", tableName.c_str());
      return false;
    }
    kind = kMagicMundane;
    bonus = entry->bonus;
    quantity = std::max(1, entry->RollQuantity());
    affects.Append(entry->affects);
    const std::string subName = entry->FormatName(false);
    if (const RGMagicSpecials* subTable = tables.FindTable(subName)) {
      const RGMagicSpecial* sub = subTable->Roll(kGradeMinor);
      if (!sub) {
        DebugMessage("Missing %s sub-table roll.", subName.c_str());
        return false;
      }
      objectName = sub->objectName;
      name = sub->FormatName(false);
      cost = sub->cost;
      affects.Append(sub->affects);
    } else {
      objectName = entry->objectName;
      name = entry->FormatName(false);
      cost = entry->cost;
    }
    cost = MulClamped(cost, quantity);  // a roll of several is worth each of them
    return true;
  }

  const RGMagicSpecial* entry = table->Roll(kGradeMinor);
  if (!entry) {
    DebugMessage("Missing first table %s roll.", tableName.c_str());
    return false;
  }
  name = entry->FormatName(false);
  kind = kMagicMundane;
  bonus = entry->bonus;
  objectName = entry->objectName;
  quantity = std::max(1, entry->RollQuantity());
  cost = MulClamped(entry->cost, quantity);  // 2d4 flasks of acid are worth each of them
  affects.Append(entry->affects);
  return true;
}

bool RGMagicItem::RollRandom(int grade) {
  if (!gConfigData) return false;
  for (int attempt = 0; attempt < kRandomItemAttempts; ++attempt)
    if (gConfigData->MagicTables.RollItem(grade, *this, -1)) return true;
  return false;
}

void RGMagicItem::WriteText(std::ostream& out) const {
  // The caster level, the quantity and a specific item's mark follow the kind on
  // its line, where older readers pass over them.
  out << "<magic item>\n" << StripLineBreaks(name) << '\n' << kind;
  if (casterLevel != 0 || quantity != 1 || specific) out << ' ' << casterLevel << ' ' << quantity;
  if (specific) out << " 1";
  out << '\n';
  // Any bonus but "none" is kept, so +0 and cursed items survive a save.
  if (bonus != -1) out << "<bonus>\n" << bonus << '\n';
  if (cost > 0) out << "<cost>\n" << cost << '\n';
  if (!specials.Empty()) {
    out << "<special>\n";
    specials.Write(out);
  }
  if (!affects.Empty()) affects.WriteText(out);
  if (!IsNone(WrittenObjectName())) out << "<object>\n" << StripLineBreaks(WrittenObjectName()) << '\n';
  out << "<\\magic item>\n";
}

void RGMagicItem::ReadText(platform::TaggedReader& in) {
  in.ReadLine(name, kMagicItemLine);
  int number = in.ReadInt();
  if (!in.Failed()) kind = number;
  const std::vector<std::optional<int>> more = platform::NumbersOfLine(in.ReadLine(kMagicItemLine));
  if (!more.empty() && more[0] && *more[0] >= 0 && *more[0] <= kHighestCasterLevel) casterLevel = *more[0];
  if (more.size() > 1 && more[1] && *more[1] >= 0) quantity = *more[1];
  specific = more.size() > 2 && more[2] && *more[2] == 1;

  std::string line;
  while (in.ReadLine(line, kMagicItemLine)) {
    if (!line.empty() && (line[0] == '\r' || line[0] == '\n')) continue;
    if (IsExactTag(line, "<special>")) {
      specials.Read(in);
    } else if (IsExactTag(line, "<affects>")) {
      affects.ReadText(in);
    } else if (IsExactTag(line, "<object>")) {
      in.ReadLine(objectName, kMagicItemLine);
    } else if (IsExactTag(line, "<cost>") || IsExactTag(line, "<bonus>")) {
      number = in.ReadInt();
      if (!in.Failed()) (IsExactTag(line, "<cost>") ? cost : bonus) = number;
      in.ReadLine(kMagicItemLine);
    } else {
      break;  // "<\magic item>", an empty line or anything else ends the block
    }
  }
}

// ---- RGMagicItems ----

void RGMagicItems::WriteRtf(std::string& out) const {
  for (const auto& item : Items) item.WriteRtfLine(out);
}

void RGMagicItems::WriteText(std::ostream& out) const {
  out << "<magic items>\n";
  for (const auto& item : Items) item.WriteText(out);
  out << "<\\magic items>\n";
}

void RGMagicItems::ReadText(platform::TaggedReader& in) {
  std::string line;
  while (in.ReadLine(line, kMagicItemLine) && !line.empty() && !IsExactTag(line, "<\\magic items>")) {
    if (!IsExactTag(line, "<magic item>")) continue;
    RGMagicItem item;
    item.ReadText(in);
    Items.push_back(std::move(item));
  }
}
