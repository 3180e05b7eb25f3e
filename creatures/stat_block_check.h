#pragma once
// The figures of a creature's stat block that follow from others by the d20
// rules, worked out again from what they follow from, and each place where a
// record disagrees with them: hit points from dice and Constitution, base attack
// from type and hit dice, grapple, saves, armour class from its parts,
// initiative, attack bonuses and damage modifiers, and the skill ranks the
// creature's skill points can buy.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "creatures/creature.h"

// A stat block as a creature file records it. Scores of -1 mean the creature
// has no such ability.
struct RecordedStatBlock {
  struct ArmorClassParts {
    int total = 10;
    int touch = 10;
    int flatFooted = 10;
    int natural = 0;
    int armor = 0;  // armour and shield together
    int deflection = 0;
    int dodge = 0;
    int luck = 0;
    int dexterity = 0;  // the Dexterity modifier the block shows
    int maxDexterity = 99;  // the most of it the armour worn lets count
  };

  std::string name;
  int creatureType = -1;  // row of the configuration's creature types
  std::string subTypes;   // "Air, Extraplanar"
  // The type a template changed from ("Magical Beast"), whose hit dice, base
  // attack, saves and skill points the creature keeps; empty or "None" for none.
  std::string augmentedType;
  int hitDiceCode = 3;
  int hitDieSize = 8;
  int hitPointBonus = 0;
  std::string hitDiceText;  // "8d8+40"
  int raceHitPoints = 0;    // hit points the race grants beside the rules' own
  int size = 4;
  std::array<int, 6> abilities{10, 10, 10, 10, 10, 10};
  std::vector<std::string> feats;
  std::string speed;  // "40 ft., climb 20 ft."
  int initiative = 0;
  int baseAttack = 0;
  int grapple = 0;
  std::array<int, 3> saves{};  // Fortitude, Reflex, Will
  ArmorClassParts armorClass;
  int armorCheckPenalty = 0;  // of the armour and shield it wears, as a positive number
  std::vector<RGCreatureAttack> attacks;
  std::vector<std::string> skills;  // "Listen +4"
};

// One figure where the record and the rules part: the field ("save Will",
// "attack Bite", "ranks Spot"), the recorded and the recomputed value.
struct FigureDisagreement {
  std::string field;
  std::string recorded;
  std::string recomputed;

  bool operator==(const FigureDisagreement&) const = default;
};

std::vector<FigureDisagreement> RecomputeStatBlock(const RecordedStatBlock& block);

// Base attack of a number of hit dice by a creature type's progression
// (0 three quarters, 1 full, 2 half), rounded down.
int TypeBaseAttack(int progression, int hitDice);
// The same for a row of the configuration's creature types; a type without a
// row progresses by half, as the statistics record takes it.
int TypeBaseAttackAt(int creatureType, int hitDice);
// Skill points a creature type gives per hit die before Intelligence: 2, 4, 6 or 8
// by its name; 2 for a name the rules do not know.
int TypeSkillPointsPerHitDie(std::string_view typeName);
// The good saves (bit 0 Fortitude, 1 Reflex, 2 Will) of a creature type row, and
// of an elemental by its element: air and fire Reflex, earth and water Fortitude.
unsigned TypeGoodSaves(int creatureType, std::string_view subTypes);
