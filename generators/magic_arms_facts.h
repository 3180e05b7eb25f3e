#pragma once
// What a specific magic weapon, armor or shield of the tables (a sleep arrow, a
// mithral shirt) is beyond its entry, which gives its name, base object, bonus
// and whole price: its masterwork work, the piece of its base object it is, its
// material's damage, the weapon it is wielded as, and the weight and armor
// figures its material or make changes.
#include <cstdint>
#include <string_view>

class RGMagicItem;

struct SpecificArmsFacts {
  std::string_view name;
  bool masterwork = true;  // magic arms are; a javelin of lightning is a plain javelin made magic
  int pieces = 1;          // one of the pieces its base object is sold by: an arrow of "Arrows (20)"
  int damage = 0;          // its material's damage modifier (alchemical silver deals 1 less)
  // The weapon it is wielded as, whose weight, handling and proficiency it has,
  // and whose Weapon Focus counts for it: a sun blade, a short sword. Empty for none.
  std::string_view wieldedAs = {};
  // Figures as the SRD gives them, for a Medium wearer; -1 keeps the base object's.
  int weight = -1;        // tenths of a pound
  int maxDex = -1;        // maximum Dexterity bonus
  int check = -1;         // armor check penalty, a positive number, masterwork work counted
  int spellFailure = -1;  // arcane spell failure in percent
  int armorClass = -1;    // 0 light, 1 medium, 2 heavy
};

// The facts of the specific item of that name (ignoring case); none for an item
// that is its base object made masterwork and magic, with its figures.
const SpecificArmsFacts* FindSpecificArmsFacts(std::string_view name);

// The pieces of ammunition a magic weapon is, against the pieces its base
// object is sold by ("Arrows (20)"): a sleep arrow is 1 of 20, and "Arrows (50)"
// of the tables 50 of 20, as the rules price magic ammunition by the fifty.
// A count is the number its name ends with; ammunition sold singly (a shuriken)
// is 1 of 1 where neither name counts. `bundle` is 0 for an item that is not
// ammunition sold by the piece.
struct AmmunitionPieces {
  int pieces = 0;
  int bundle = 0;
  bool Any() const { return bundle > 0 && pieces > 0; }
  // What the pieces weigh or cost, as their share of their bundle's.
  std::int64_t ShareOf(std::int64_t bundleFigure) const;
};
AmmunitionPieces AmmunitionPiecesOf(const RGMagicItem& item);

// The rules price magic ammunition by the fifty pieces.
inline constexpr int kMagicAmmunitionLot = 50;

// What the item's magic costs, `price` being that of a weapon's magic: the
// pieces' share of it for fifty, where the item is ammunition of the tables'
// kinds (a specific item's price is its own, whole).
std::int64_t MagicPriceOfPieces(const RGMagicItem& item, std::int64_t price);

