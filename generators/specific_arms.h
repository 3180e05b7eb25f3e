#pragma once
// What a specific magic weapon, armor or shield of the tables (a sleep arrow, a
// mithral shirt) is beyond its entry, which gives its name, base object, bonus
// and whole price: its masterwork work, the piece of its base object it is, its
// material's damage, and the armor figures its material or make changes.
#include <string_view>

struct SpecificArmsFacts {
  std::string_view name;
  bool masterwork = true;  // magic arms are; a javelin of lightning is a plain javelin made magic
  int pieces = 1;          // one of the pieces its base object is sold by: an arrow of "Arrows (20)"
  int damage = 0;          // its material's damage modifier (alchemical silver deals 1 less)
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
