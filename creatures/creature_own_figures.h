#pragma once
// The figures a creature had before it was first advanced or made another size,
// which every later advancement and size change is worked from: so the creature
// that comes back to its own hit dice and size is the creature it was.
#include <array>
#include <optional>
#include <string>
#include <vector>

// A figure and the size it belongs to. A figure edited by hand at another size
// is taken as the figure of that size from then on.
struct SizedFigure {
  int value = 0;
  int size = 0;
  bool operator==(const SizedFigure&) const = default;
};

struct SizedText {
  std::string text;
  int size = 0;
  bool operator==(const SizedText&) const = default;
};

// The damage dice of one attack (known by its name) at a size.
struct SizedDice {
  std::string attack;
  int count = 0;
  int sides = 0;
  int size = 0;
  bool operator==(const SizedDice&) const = default;
};

struct CreatureOwnFigures {
  // The scores the size table changes, in this order.
  static constexpr std::array<const char*, 3> kAbilityNames = {"Strength", "Dexterity", "Constitution"};

  int hitDiceCode = 0;
  int size = 0;
  int challengeRating = 0;
  std::array<std::optional<SizedFigure>, 3> abilities;
  std::optional<SizedFigure> naturalArmor;
  std::optional<SizedText> faceReach;
  std::vector<SizedDice> attackDice;
  // The base saves (Fortitude, Reflex, Will) at the creature's own hit dice.
  std::array<std::optional<int>, 3> saves;

  bool operator==(const CreatureOwnFigures&) const = default;
};
