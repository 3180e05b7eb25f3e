#pragma once
// Hit dice gathered by die size, for a hit-dice text such as "2d8 plus 2d6+3".
#include <string>
#include <vector>

struct RGHDSort {
  int Count = -1;  // number of dice
  int Sides = -1;  // die size
  int Bonus = 0;   // bonus attached to these dice
};

class RGHDSorts {
 public:
  RGHDSort* FindBySides(int sides);
  // Dice without a count only add their bonus to FlatBonus; dice without sides
  // are ignored; otherwise they join the entry of their die size.
  bool Add(int count, int sides, int bonus);
  // The hit-dice text, entries in list order joined by " plus ", then FlatBonus.
  void Format(std::string& out) const;
  std::string Format() const;

  std::vector<RGHDSort> Items;  // at most one entry per die size
  int FlatBonus = 0;            // a bonus not attached to any dice
};
