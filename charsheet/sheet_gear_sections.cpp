/*
 * Draws the weapon, armour, gear and ammunition boxes of a character sheet from the character's
 * carried items. Each row reads one carried item by position. It turns the object's figures and
 * the character's computed values into cell texts and lays them out from a fixed column table, so
 * captions, widths and values stay in one order. Rows either sit under caption bars (header boxes)
 * or stand as plain boxes, and each function returns a y for the caller to continue from.
 */
#include "charsheet/sheet_gear_sections.h"

#include <array>
#include <string>
#include <string_view>

#include "character/character.h"
#include "charsheet/sheet_primitives.h"
#include "platform/text_codec.h"
#include "rules/object_data.h"
#include "rules/text_utils.h"

namespace charsheet {
namespace {

// One table column: its left edge relative to the row's x, its width and its caption text.
struct Column {
  int X;
  int W;
  const char* Caption;
};

// Every box in a row is this tall; DrawWeaponRow advances by it, while DrawEmptyWeaponRows steps
// by 30.
constexpr int kRowHeight = 25;
// Each column starts where the one before ends (0+200=200, 200+75=275 and so on), so the row is
// 725 units wide. The cells in DrawWeaponRow follow this order.
constexpr std::array<Column, 9> kWeaponColumns = {{{0, 200, "WEAPON"},
                                                    {200, 75, "BONUS"},
                                                    {275, 50, "DAMAGE"},
                                                    {325, 50, "CRITICAL"},
                                                    {375, 50, "RANGE"},
                                                    {425, 50, "WEIGHT"},
                                                    {475, 50, "SIZE"},
                                                    {525, 50, "TYPE"},
                                                    {575, 150, "SPECIAL"}}};
// Also contiguous and 725 wide, so both tables line up; the values array in DrawArmorRow follows
// this order.
constexpr std::array<Column, 9> kArmorColumns = {{{0, 280, "ARMOR"},
                                                   {280, 75, "BONUS"},
                                                   {355, 50, "TYPE"},
                                                   {405, 50, "PENALTY"},
                                                   {455, 50, "MAX DEX"},
                                                   {505, 50, "SPELL FAIL"},
                                                   {555, 50, "SPEED"},
                                                   {605, 50, "WEIGHT"},
                                                   {655, 70, "SPECIAL"}}};
// Index of WEIGHT in kArmorColumns; DrawArmorRow shrinks this cell's value by its length, the name
// cell aside.
constexpr std::size_t kArmorWeightColumn = 7;

// A weapon's own size category, short enough for its 50-unit column.
constexpr std::array<std::string_view, 10> kWeaponOwnSizeNames = {"Fine", "Dim.",  "Tiny", "Small", "Med",
                                                                  "Large", "Huge", "Garg.", "Col.", "Col.+"};
// Indexed by the item's armour class value, so index 3 prints Shield.
constexpr std::array<std::string_view, 4> kArmorTypeNames = {"Light", "Med", "Heavy", "Shield"};

// A value read from a configuration that no name stands for prints as nothing.
template <std::size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int index) {
  // Negative or past-the-end indices give an empty view instead of reading outside the table.
  return index >= 0 && index < static_cast<int>(N) ? names[static_cast<std::size_t>(index)] : std::string_view{};
}

const ItemCarried* ItemAt(const character& c, int position) {
  // Null for -1 or any position past the list, which the row functions treat as no item.
  return position >= 0 && position < c.ItemsCarried.Count() ? &c.ItemsCarried[static_cast<std::size_t>(position)]
                                                              : nullptr;
}

std::string FullName(const ItemCarried& item) {
  std::string name;
  item.GetFullName(name);
  return name;
}

// A missing object reads as 0 for every figure, so its range prints "-" and its damage types print
// nothing.
int Stat(const Obj_Data* object, int n) { return object ? object->Values[static_cast<std::size_t>(n)] : 0; }

// Weight of one weapon as the size it was made for.
std::string WeaponWeightText(character& c, const ItemCarried& item) {
  // GetItemWeight gives tenths of a pound. The values 10 and 5 have their own wording, and other
  // values drop the fraction, so 25 prints "2 lbs.".
  const int tenths = c.GetItemWeight(item);
  if (tenths == 10) return "1 lb.";
  if (tenths == 5) return "1/2 lb.";
  return FormatToString("%d lbs.", tenths / 10);
}

// The size a weapon was made for, as its damage dice are scaled: a Medium
// quarterstaff is a Medium weapon, though it takes two hands. The object's own
// size class tells only how many hands it takes; 0 marks a natural or unarmed attack.
std::string_view WeaponOwnSizeText(const ItemCarried& item) {
  // A zero size code marks natural or unarmed attacks, which have no made-for size.
  if (Stat(item.Object.get(), kWeaponSizeCode) == 0) return "None";
  return NameAt(kWeaponOwnSizeNames, item.Size);
}

std::string DamageTypeText(int bits) {
  std::string text;
  // Letters are appended in B, P, S order: piercing and slashing bits show "PS", and no bits show
  // nothing.
  if (bits & kDamageBludgeoning) text += 'B';
  if (bits & kDamagePiercing) text += 'P';
  if (bits & kDamageSlashing) text += 'S';
  return text;
}

std::string CriticalText(character& c, const ItemCarried& item) {
  if (!item.Object) return {};
  const int range = c.GetCriticalRangeBonus(item);
  const int multiplier = c.GetCriticalMultiplierBonus(item);
  // A negative range bonus falls back to the object's critical with no bonus at all.
  return range >= 0 ? item.Object->FormatCritical(range, multiplier, true) : item.Object->FormatCritical(0, 0, true);
}

// A monk's unarmed strike and monk weapons: the flurry, or the monk's own attacks.
std::string SpecialText(character& c, int position, const Obj_Data* object) {
  if (!c.HasMonkClass() || !object) return {};
  // An object with a nonzero size code must carry the monk-weapon flag; a size code of 0 passes,
  // and natural attacks are then dropped below.
  if (object->Values[kWeaponSizeCode] != 0 && !(object->SpecialFlags() & kFlagMonkWeapon)) return {};
  if (object->SpecialFlags() & kFlagNaturalAttack) return {};
  return c.GetWeaponAttackText(position);
}

}  // namespace

int DrawWeaponRow(platform::DrawingCanvas& dc, character& c, int x, int y, int xOffset, int yOffset, int itemPosition,
                  bool withHeader) {
  const ItemCarried* item = ItemAt(c, itemPosition);
  if (!item) return y;
  const Obj_Data* object = item->Object.get();
  // Coordinates are shifted by the offsets once here; each cell adds its column's X.
  const int X = x - xOffset;
  const int Y = y - yOffset;

  const std::string name = FullName(*item);
  const std::string bonus = c.GetIterativeAttackText(itemPosition);
  // A range below 1, or no object, is shown as "-".
  const std::string range = Stat(object, kWeaponRange) < 1 ? "-" : FormatToString("%d ft.", Stat(object, kWeaponRange));

  struct Cell {
    std::string Value;
    bool SmallInHeader;
    unsigned PlainFlags;
    int PlainLines;
  };
  // Names over 19 characters go to the small font and, in a plain box, get three lines to wrap in.
  const bool longName = TextLength(name) > 19;
  // Damage and critical always take the small font under a header; the bonus does from four
  // characters, as with "+11/+6".
  const std::array<Cell, 9> cells = {{
      {name, longName, longName ? (BoxSmallValue | BoxCenterValue) : BoxCenterValue, longName ? 3 : 1},
      {bonus, TextLength(bonus) >= 4, BoxSmallValue | BoxCenterValue, 1},
      {c.GetWeaponDamageText(itemPosition), true, BoxSmallValue | BoxCenterValue, 1},
      {CriticalText(c, *item), true, BoxSmallValue | BoxCenterValue, 1},
      {range, false, BoxCenterValue, 1},
      {WeaponWeightText(c, *item), false, BoxCenterValue, 1},
      {std::string(WeaponOwnSizeText(*item)), false, BoxCenterValue, 1},
      {DamageTypeText(Stat(object, kWeaponDamageTypes)), false, BoxCenterValue, 1},
      {SpecialText(c, itemPosition, object), false, BoxCenterValue, 1},
  }};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Column& column = kWeaponColumns[i];
    const Cell& cell = cells[i];
    // With a header the caption goes in the header box; without one the plain box has no label and
    // uses the cell's own flags and line count.
    if (withHeader)
      DrawHeaderBox(dc, X + column.X, Y, column.W, kRowHeight, column.Caption, cell.Value, i != 0, cell.SmallInHeader);
    else
      DrawBox(dc, X + column.X, Y, column.W, kRowHeight, {}, cell.Value, cell.PlainFlags, cell.PlainLines);
  }
  return y + kRowHeight;
}

int DrawEmptyWeaponRows(platform::DrawingCanvas& dc, int x, int y, int xOffset, int yOffset, int count,
                        bool withHeader) {
  for (int i = 0; i < count; ++i) {
    // Only the first row starts at x; later rows start at canvas x 25 less the offset.
    const int X = (i == 0 ? x : 25) - xOffset;
    const int Y = y - yOffset;
    for (std::size_t k = 0; k < kWeaponColumns.size(); ++k) {
      const Column& column = kWeaponColumns[k];
      // Only the first row gets caption bars; in plain rows the WEAPON column is not centred.
      if (i == 0 && withHeader)
        DrawHeaderBox(dc, X + column.X, Y, column.W, kRowHeight, column.Caption, {}, k != 0, false);
      else
        DrawBox(dc, X + column.X, Y, column.W, kRowHeight, {}, {}, k == 0 ? 0u : BoxCenterValue, 1);
    }
    // Rows are 30 apart, 5 more than their height.
    y += 30;
  }
  return y;
}

int DrawArmorRow(platform::DrawingCanvas& dc, character& c, int x, int y, int xOffset, int yOffset, int itemPosition) {
  const ItemCarried* item = ItemAt(c, itemPosition);
  // Without an item or object the armour columns are still drawn, empty.
  if (!item || !item->Object) return DrawEmptyArmorRow(dc, x, y, xOffset, yOffset);
  const Obj_Data& object = *item->Object;
  const int X = x - xOffset;
  const int Y = y - yOffset;
  const std::string name = FullName(*item);
  // The figures as this item has them: a mithral shirt lets more Dexterity count than a chain shirt.
  const int maxDex = item->ObjectValue(kArmorMaxDex);
  // A shield does not slow its bearer and has no speed of its own.
  const std::string speed =
      object.Kind == kObjectShield ? std::string("-") : FormatToString("%d ft.", c.GetSpeedInArmor(itemPosition));
  const std::array<std::string, 9> values = {
      name,
      SignedAboveZero(object.Values[kArmorBonus] + item->GetEnhancement()),
      std::string(NameAt(kArmorTypeNames, item->ObjectValue(kArmorClass))),
      // A penalty takes from skills: it shows with its minus.
      SignedAboveZero(-item->ArmorCheckPenalty()),
      maxDex >= kNoDexLimit ? std::string("--") : SignedAboveZero(maxDex),
      SignedAboveZero(item->ObjectValue(kArmorSpellFailure)) + "%",
      speed,
      c.GetItemWeightText(*item),
      {},
  };
  for (std::size_t i = 0; i < values.size(); ++i) {
    const Column& column = kArmorColumns[i];
    // A long name, or a weight with its fraction ("12 1/2 lbs."), in the small font.
    const bool smallValue = i == 0 ? TextLength(name) >= 21 : i == kArmorWeightColumn && TextLength(values[i]) > 6;
    DrawHeaderBox(dc, X + column.X, Y, column.W, kRowHeight, column.Caption, values[i], i != 0, smallValue);
  }
  // The row's own y is returned unchanged; the caller adds the spacing below it.
  return y;
}

int DrawEmptyArmorRow(platform::DrawingCanvas& dc, int x, int y, int xOffset, int yOffset) {
  const int X = x - xOffset;
  const int Y = y - yOffset;
  for (std::size_t i = 0; i < kArmorColumns.size(); ++i) {
    const Column& column = kArmorColumns[i];
    DrawHeaderBox(dc, X + column.X, Y, column.W, kRowHeight, column.Caption, {}, i != 0, false);
  }
  return y;
}

// Boxes are 201 wide at x 25, 225 and 425, so there are three per row, with rows 25 apart.
int DrawGearList(platform::DrawingCanvas& dc, character& c, int x, int y, int xOffset, int yOffset, int minimumSlots) {
  constexpr int kBottom = 950;
  // Example: a box at x 425, y 400 sends the next to x 25, y 425, and any other x moves 200 right.
  // The wrap tests x == 425 exactly, so x must start at 25, 225 or 425.
  auto step = [&] {
    if (x == 425) {
      x = 25;
      y += 25;
    } else {
      x += 200;
    }
  };
  for (const ItemCarried& item : c.ItemsCarried) {
    // Items whose object is a second head get no box.
    if (item.Object && item.Object->IsSecondHead()) continue;
    std::string text = FullName(item);
    // Items with an object show their weight in brackets; those without show their name alone.
    if (item.Object) text = FormatToString("%s (%s)", text.c_str(), c.GetItemWeightText(item).c_str());
    const unsigned flags = TextLength(text) > 15 ? (BoxLabelBelow | BoxSmallValue) : BoxLabelBelow;
    DrawBox(dc, x - xOffset, y - yOffset, 201, 26, {}, text, flags, 3);
    step();
    // Drawing stops as soon as the next box would start below canvas y 950.
    if (y > kBottom) return y;
  }
  if (y > kBottom) return y;
  // Blank boxes count on from the item count: 10 items with 60 slots get 50 blanks, unless the
  // page bottom comes first.
  for (int i = c.ItemsCarried.Count(); i < minimumSlots; ++i) {
    DrawBox(dc, x - xOffset, y - yOffset, 201, 26, {}, {}, BoxLabelBelow, 3);
    step();
    if (y > kBottom) break;
  }
  return y;
}

void DrawAmmunition(platform::DrawingCanvas& dc, int x, int y, int xOffset, int yOffset) {
  const int X = x - xOffset;
  const int Y = y - yOffset;
  DrawFieldLine(dc, X, Y, 95, "AMMUNITION", {}, 1);
  // Two groups of five 5-unit boxes with a 5-unit gap between the groups.
  constexpr std::array<int, 10> kTallyX = {0, 5, 10, 15, 20, 30, 35, 40, 45, 50};
  // The two rows are 5 apart, so the boxes of the second row touch those of the first.
  for (int row : {15, 20})
    for (int dx : kTallyX) DrawBox(dc, X + 25 + dx, Y + row, 5, 5, {}, {}, BoxCenterValue, 1);
}

}  // namespace charsheet
