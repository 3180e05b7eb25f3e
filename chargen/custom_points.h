#pragma once
// Custom points: kinds of points the configuration defines and characters
// gather level by level, with their bounds and switches.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tagged_reader.h"

class RGCustomPoint {
 public:
  // Flag bits; other bits are kept as read.
  static constexpr int kUserAdjust = 0x01;
  static constexpr int kOpenContent = 0x02;
  static constexpr int kActivated = 0x04;
  static constexpr int kLife = 0x08;
  static constexpr int kDefense = 0x10;

  RGCustomPoint() = default;

  bool Has(int flag) const { return (Flags & flag) != 0; }

  void WriteText(std::ostream& out) const;
  // Reads the six lines after "<custom point>", the closing line included.
  void ReadText(platform::TaggedReader& in);

  bool operator==(const RGCustomPoint&) const = default;

  std::string Name = "New Point";
  std::string Abbreviation = "NP";
  std::string Source = "Vellumar";
  int Flags = kOpenContent | kActivated;
  int Minimum = -1000;
  int Maximum = 1000;
};

class RGCustomPoints {
 public:
  RGCustomPoints() = default;

  // Position of the first definition of that name (ignoring case); -1 for none or an empty name.
  int FindByName(std::string_view name) const;
  const RGCustomPoint* FindLifePoint() const;
  const RGCustomPoint* FindDefensePoint() const;
  // Appends a copy unless the name is already in the list; true either way.
  bool AddUnique(const RGCustomPoint& point);
  // The pick list of every definition's name; the chosen definition's position, -1 on Cancel.
  int PickCustomPoint() const;

  // Nothing for an empty list.
  void WriteText(std::ostream& out) const;
  // Reads the definitions after "<custom points>"; the first of a name wins.
  void ReadText(platform::TaggedReader& in);

  int Count() const { return static_cast<int>(Items.size()); }
  bool Empty() const { return Items.empty(); }
  const RGCustomPoint* At(int i) const;
  RGCustomPoint* At(int i);
  void Clear() { Items.clear(); }
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }

  std::vector<RGCustomPoint> Items;

 private:
  const RGCustomPoint* FirstWithFlag(int flag) const;
};
