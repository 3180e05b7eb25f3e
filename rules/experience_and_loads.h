#pragma once
// Fixed rules of the game: the experience a level needs, the loads a creature
// carries by Strength and size, money in coins, and heights in feet and inches.
#include <string>

// Experience points that reach a character level; 0 below level 2.
int ExperienceForLevel(int level);

enum LoadKind : int {
  kLoadLight = 0,
  kLoadMedium = 1,
  kLoadHeavy = 2,
  kLoadOverHead = 3,
  kLoadOffGround = 4,
  kLoadDrag = 5,
};
// The load a creature carries above its heavy load, where it cannot move.
inline constexpr int kOverloaded = kLoadHeavy + 1;

// Pounds of the load kind for a Strength score and a size code (Small three
// quarters, Large twice, Huge four times a Medium creature's); 130 for a negative score.
int CarryingCapacity(int loadKind, int strength, int size);

// "Money: 12 gp, 3 sp, 4 cp" (short) or "; Money: ..." from an amount in copper pieces.
void FormatCopper(int amount, bool shortForm, std::string& out);

int InchesToFeet(int inches);
int InchesRemainder(int inches);
