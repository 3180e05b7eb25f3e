#pragma once
// Numbers typed into the program's number fields. A field lets the user type
// any whole number, a minus sign included, and refuses a finished entry outside
// its range with one message, rather than cutting the typed digits short or
// silently changing the number.
#include <QString>
#include <optional>

namespace controls {

// The range of a number field; a side without a bound is empty.
struct NumberRange {
  std::optional<int> minimum;
  std::optional<int> maximum;

  bool Holds(long long value) const {
    return (!minimum || value >= *minimum) && (!maximum || value <= *maximum);
  }
};

// The whole text as a number: blanks around it, an optional sign and decimal
// digits; empty for anything else. Digits past the range of a 64-bit
// number keep it at its largest, which no field holds.
std::optional<long long> ReadWholeNumber(const QString& text);

// "Please enter a number from 1 to 50." (or "of at least", "of at most") in a
// box captioned with the field's name, through the ui services.
void RefuseNumber(const QString& fieldName, const NumberRange& range);

}  // namespace controls
