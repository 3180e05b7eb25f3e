#pragma once
// The SRD's skeleton and zombie templates' tables, as the creature tests work
// figures from them: the challenge rating by hit dice and the natural armor by
// size.
#include <array>

// SRD, Zombie, Advancement: "double Hit Dice (maximum 20)": 20 hit dice, as a code.
inline constexpr int kTwentyHitDice = 20 + 2;

// A challenge rating index of a whole rating (CR 1 is index 6; 0..5 the fractions).
inline int Cr(int rating) { return rating + 5; }

// A hit dice code (1 "1/4", 2 "1/2", n: n - 2 dice) in quarters of a die.
inline int Quarters(int code) { return code <= 2 ? code : 4 * (code - 2); }

// The zombie's and the skeleton's tables by hit dice, in quarters of a die
// (2 is the "1/2" row, which also rates a creature of less).
inline int ZombieRating(int quarters) {
  const int hd = quarters / 4;
  if (quarters < 4) return 1;  // 1/8
  if (hd < 2) return 3;        // 1/4
  if (hd < 4) return 5;        // 1/2
  if (hd < 6) return Cr(1);
  if (hd < 8) return Cr(2);
  if (hd < 12) return Cr(3);
  if (hd < 15) return Cr(4);
  if (hd < 18) return Cr(5);
  return Cr(6);
}
inline int SkeletonRating(int quarters) {
  const int hd = quarters / 4;
  if (quarters < 4) return 2;  // 1/6
  if (hd < 2) return 4;        // 1/3
  static const int kRows[][2] = {{4, 1}, {6, 2}, {8, 3}, {10, 4}, {12, 5}, {15, 6}, {18, 7}};
  for (const auto& row : kRows)
    if (hd < row[0]) return Cr(row[1]);
  return Cr(8);
}

// SRD, Skeleton: natural armor "changes to a number based on the skeleton's
// size"; Zombie: natural armor "increases by a number based on the zombie's
// size". Fine .. Colossal.
inline constexpr std::array<int, 9> kSkeletonNaturalArmor = {0, 0, 0, 1, 2, 2, 3, 6, 10};
inline constexpr std::array<int, 9> kZombieNaturalArmorAdded = {0, 0, 0, 1, 2, 3, 4, 7, 11};
