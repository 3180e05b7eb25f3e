#pragma once
// The program's list of texts and its integer values with an "unset" mark.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tagged_reader.h"

// An ordered list of texts; every comparison of members ignores case.
class RGStrings {
 public:
  RGStrings() = default;
  RGStrings(std::initializer_list<std::string> items) : Items(items) {}

  // The section body: one line per member ("--" for an empty one), then "<\endstrings>".
  void Write(std::ostream& out) const;
  // Reads a section body; a member already present (ignoring case) is not added again.
  void Read(platform::TaggedReader& in);
  // The same, keeping duplicates.
  void ReadAll(platform::TaggedReader& in);
  // Lines up to an empty line or the end of the input, no end marker.
  void ReadLines(platform::TaggedReader& in);

  const std::string* Find(std::string_view text) const;
  void Remove(std::string_view text);
  int IndexOf(std::string_view text) const;
  const std::string* PickRandom() const;
  // Empty list: false and `out` untouched; otherwise the members joined by the separator.
  bool Join(std::string& out, std::string_view separator) const;
  // Appends the separated items of the text, blanks trimmed; true when the list is non-empty.
  bool Split(std::string_view text, std::string_view separators);
  int AppendTo(RGStrings& other) const;

  int Count() const { return static_cast<int>(Items.size()); }
  bool Empty() const { return Items.empty(); }
  void Add(std::string text) { Items.push_back(std::move(text)); }
  void Clear() { Items.clear(); }
  const std::string& operator[](std::size_t i) const { return Items[i]; }
  std::string& operator[](std::size_t i) { return Items[i]; }
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }
  bool operator==(const RGStrings&) const = default;

  std::vector<std::string> Items;

 private:
  void ReadBody(platform::TaggedReader& in, bool keepDuplicates);
};

// An integer with a base copy and an "unset" mark.
struct RGInt {
  RGInt() = default;
  explicit RGInt(int value) : Value(value), Base(value) {}

  int Roll(int count, int sides, int bonus);
  int AddRoll(int count, int sides, int bonus);
  std::string ToText(bool ordinal) const;
  // Empty text: 0, unset, false. Leading digit or '-': the leading number, true.
  // Any other text: 0, unset, true.
  bool Parse(std::string_view text);

  int Value = 0;
  int Base = 0;
  bool Unset = false;
};

class RGIntArray {
 public:
  explicit RGIntArray(int n = 0) { Values.reserve(static_cast<std::size_t>(n > 0 ? n + 1 : 1)); }
  void AddValue(int value) { Values.emplace_back(value); }
  bool AddParsed(std::string_view text);
  int Sum() const;
  // Removes the first element holding the smallest value; 1 when one was removed.
  int RemoveLowest();
  std::string Join(std::string_view separator, bool ordinal) const;
  std::string ToText(std::string_view separator, bool ordinal) const { return Join(separator, ordinal); }

  std::vector<RGInt> Values;
};
