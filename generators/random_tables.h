#pragma once
// Random tables: each entry covers a run of roll values and the entry whose run
// holds the roll is the result. Tables are kept in named groups; the
// configuration holds one collection of groups.
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tagged_reader.h"
#include "rules/notes.h"

class RGTableClass;
class RGTableGroup;

class RGTableRoll {
 public:
  RGTableRoll() = default;
  // A copy belongs to no table.
  RGTableRoll(const RGTableRoll& other);
  RGTableRoll& operator=(const RGTableRoll& other);
  RGTableRoll(RGTableRoll&& other) noexcept = default;
  RGTableRoll& operator=(RGTableRoll&& other) noexcept = default;

  // Prev < value <= Prev + Weight.
  bool Covers(int value) const;
  // "first - last" of the run, for example "1 - 10".
  std::string RangeText() const;
  // Fills the entry from a line of the older "<table convert>" form ("3-7 Kobold");
  // false, leaving the entry as it was, when the line does not begin with a range.
  bool ReadConvertLine(std::string_view line);

  // The "<table item>" block; the reader runs after the opening tag was read.
  void WriteText(std::ostream& out) const;
  void ReadText(platform::TaggedReader& in);

  int Weight = 1;  // how many roll values the entry covers
  int Prev = 0;    // the roll value just below the entry's run
  int Reroll = 0;  // kept and written, never interpreted
  std::uint32_t Flags = 0;
  std::string Result = "New Table Roll";
  RGTableClass* Table = nullptr;  // the table holding the entry; not owned
};

class RGTableClass {
 public:
  RGTableClass() = default;
  // A copy keeps every entry and the whole notes tree; it belongs to no group.
  RGTableClass(const RGTableClass& other);
  RGTableClass& operator=(const RGTableClass& other);
  RGTableClass(RGTableClass&& other) noexcept;
  RGTableClass& operator=(RGTableClass&& other) noexcept;

  // Appends or inserts a copy of the entry; the starts are not recomputed.
  void AddRoll(const RGTableRoll& roll);
  void InsertRoll(const RGTableRoll& roll, int index);
  // Every entry from `from` on gets Prev = Start + the widths of the entries before it.
  void RecomputeStarts(int from);
  // The entry covering the value; -1 rolls NumDice dice of NumSides plus Modifier.
  // nullptr when no entry covers it.
  RGTableRoll* Roll(int value = -1);
  // Position of the first entry whose result equals the text (ignoring case); -1 for none.
  int FindRoll(std::string_view result) const;

  // The table as an RTF document; false when the file could not be written.
  bool WriteRtf(const std::filesystem::path& path);
  // `count` rolls as an RTF document; options bit 1 puts "[ ] " before each result.
  bool WriteRollsRtf(const std::filesystem::path& path, int count, int options);

  // The "<table>" block; the reader runs after the opening tag was read.
  void WriteText(std::ostream& out) const;
  void ReadText(platform::TaggedReader& in);

  // The dice as written in the RTF heading: "1d100", "2d6+1", "1d20-2".
  std::string DiceText() const;

  std::vector<RGTableRoll> Rolls;
  int NumDice = 1;
  int NumSides = 100;
  int Modifier = 0;
  int Start = 0;
  RGDungeonNotes Notes;
  std::uint32_t Flags = 0;
  std::string Name = "New Table";
  RGTableGroup* Group = nullptr;  // the group holding the table; not owned

 private:
  void AdoptRolls();
};

class RGTableGroup {
 public:
  RGTableGroup() = default;
  RGTableGroup(const RGTableGroup& other);
  RGTableGroup& operator=(const RGTableGroup& other);
  RGTableGroup(RGTableGroup&& other) noexcept;
  RGTableGroup& operator=(RGTableGroup&& other) noexcept;

  // Adds a copy unless a table of that name is present: 1 when added, otherwise
  // the present table's position plus 1.
  int AddTable(RGTableClass& table);
  int FindTable(std::string_view name) const;

  // The "<table group>" block; the reader runs after the opening tag was read.
  void WriteText(std::ostream& out) const;
  void ReadText(platform::TaggedReader& in);

  std::vector<RGTableClass> Tables;
  std::uint32_t Flags = 0;
  std::string Name = "New Group";
  RGDungeonNotes Notes;

 private:
  void AdoptTables();
};

class RGTableCollection {
 public:
  int FindGroup(std::string_view name) const;
  // The first table of that name, searching the groups in order.
  RGTableClass* FindTable(std::string_view name);

  // The "<table collection>" block; the reader runs after the opening tag was read.
  // A group whose name is already present is dropped whole.
  void WriteText(std::ostream& out) const;
  void ReadText(platform::TaggedReader& in);

  int Count() const { return static_cast<int>(Groups.size()); }
  bool Empty() const { return Groups.empty(); }
  void Clear() { Groups.clear(); }

  std::vector<RGTableGroup> Groups;
};
