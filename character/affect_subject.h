#pragma once
// What an affect needs from the character it is counted for. The character model
// implements this; affects and their sums know nothing else of a character.
#include <string>
#include <string_view>
#include <vector>

class AffectSubject {
 public:
  virtual ~AffectSubject() = default;

  // The character's points of the custom point type of that name or abbreviation;
  // 0 for an empty name or a point the character lacks. May roll levels not rolled yet.
  virtual int GetCustomPointValue(std::string_view name) = 0;
  // The number a point-type name stands for ("Class Levels", a save, a stat, ...);
  // `className` is the class the value is counted for, empty for none.
  virtual int GetPointTypeValue(std::string_view name, std::string_view className) = 0;
  // Whether the configuration's feat rules let the character take the named feat.
  virtual bool CanCharacterTake(std::string_view featName) = 0;
  // The number of class levels the character has.
  virtual int ClassLevelCount() = 0;
  // The character's levels in its current class; -1 when it has no current class
  // or the configuration does not know it.
  virtual int CurrentClassLevelCount() = 0;
  // The names of the configuration's custom point types that are in force for
  // the character, in the configuration's order; a point switched off limits nothing.
  virtual std::vector<std::string> CustomPointsInForce() = 0;
};
