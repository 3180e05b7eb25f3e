#pragma once
// List generators: configuration records that say, row by row, what kinds of
// characters to make for a character list and how many, grouped by category,
// with their "<list gen>" text blocks.
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tagged_reader.h"

class character;
class CharacterNamer;
class RGCharList;

// Asks the user for a generated character's deity and domains (the window that
// runs the generation gives one; generation without a window asks nothing).
using DomainChooser = std::function<void(character& who)>;

// One row: what characters to make and how many.
class RGListGenItem {
 public:
  // Ranges a row's numbers are held to when read.
  static constexpr int kMaxLevel = 20;
  static constexpr int kMaxDiceCount = 50;
  static constexpr int kMaxDiceSides = 100;
  static constexpr int kMaxBonus = 100;

  // "<list gen item>", the tagged fields, "<\list gen item>".
  void WriteText(std::ostream& out) const;
  // After the opening line, up to "<\list gen item>" or an empty line. A chance or
  // sex percentage outside 0..100 becomes 50, a level outside 1..20 becomes 1;
  // dice, sides and bonus are held to 0..50, 0..100 and -100..100.
  void ReadText(platform::TaggedReader& in);

  // Makes the row's characters and adds each to the list, which writes its file.
  // Each is named from its race's and gender's rule files; one left with domain
  // picks after the chooser takes a deity's domains. False when generation
  // must stop: the profession or the class is not in the configuration, or a
  // character could not be written.
  bool Generate(RGCharList& list, const DomainChooser& chooseDomains = {});
  // The same with the namer a whole generator run shares.
  bool Generate(RGCharList& list, const DomainChooser& chooseDomains, CharacterNamer& namer);

  std::string className = "Commoner";
  std::string race = "Human";  // or "Random": drawn by the races' frequencies
  std::string profession = "Professional Commoner";
  int sex = 50;       // percentage of male characters
  int level = 1;      // 1 to 20
  int chance = 100;   // percentage chance that the row makes anything
  int diceCount = 0;  // number of characters: diceCount dice of diceSides plus bonus
  int diceSides = 0;
  int bonus = 1;

  bool operator==(const RGListGenItem&) const = default;
};

class RGListGen {
 public:
  RGListGen() = default;
  // A copy takes the category "None" when the source's is "None" or empty.
  RGListGen(const RGListGen& other);
  RGListGen& operator=(const RGListGen& other);
  RGListGen(RGListGen&&) noexcept = default;
  RGListGen& operator=(RGListGen&&) noexcept = default;

  bool HasCategory() const;
  // Runs every row in order; false at the first row that stops (later rows do not run).
  bool Generate(RGCharList& list, const DomainChooser& chooseDomains = {});

  // "<list gen>", "<name>" and the name, "<category>" and the category unless it
  // is "None", every row, "<\list gen>".
  void WriteText(std::ostream& out) const;
  // After the opening line, up to "<\list gen>" or an empty line; unknown lines
  // are passed over.
  void ReadText(platform::TaggedReader& in);

  std::vector<RGListGenItem> rows;
  std::string category = "None";  // "None": no category
  int categoryIndex = -1;         // position in the configuration's category list; -1 until looked up
  std::string name = "New List Generator";

  bool operator==(const RGListGen&) const = default;
};

class RGListGenCollection {
 public:
  // Index of the first generator of that name (ignoring case), passing over
  // generators without a name; -1 for an empty name or none.
  int FindByName(std::string_view name) const;
  // After a "<list gen>" line: reads one generator and keeps it when it has a
  // name that no generator has yet.
  void ReadOne(platform::TaggedReader& in);
  // Every generator's block, no enclosing tag.
  void WriteText(std::ostream& out) const;

  int Count() const { return static_cast<int>(Items.size()); }
  bool Empty() const { return Items.empty(); }
  void Clear() { Items.clear(); }
  RGListGen* At(int index);
  const RGListGen* At(int index) const;
  RGListGen& Add(RGListGen gen);
  bool RemoveAt(int index);
  auto begin() { return Items.begin(); }
  auto end() { return Items.end(); }
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }

  std::vector<RGListGen> Items;
};
