#pragma once
// What reading a character text file (".CH5") could not tell for sure. Earlier
// versions wrote the class of a known spell, a feat or a weapon proficiency (the
// oldest layouts a level's too) only by its place in the class list of the rules
// then loaded, and a known spell
// without its level; such an entry is read by its place and its spell's level
// taken from its class's spell list, and the user is told what was taken so.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TextFileDoubts {
 public:
  enum Entry { kLevel, kSpell, kFeat, kProficiency };

  // An entry whose line gives its class only by place: `className` is the
  // loaded rules' class at that place, empty when they have none there.
  void ClassByPlace(Entry entry, std::string_view entryName, int place, std::string_view className);
  // A known spell stored without its level, which its class's spell list lacks.
  void SpellWithoutLevel(std::string_view spell, std::string_view className);

  // Items of double weapons that did not say which head they are, read as the
  // second head of the weapons named.
  void UnmarkedHeads(const std::vector<std::string>& weapons);
  // Lines already worded for the user (ItemsCarried::MendEarlierItems).
  void Said(const std::vector<std::string>& lines);

  // One line for each thing in doubt, worded for the user; empty when there is none.
  std::vector<std::string> Lines() const;

 private:
  // Entries read as the class at their place: how many of each kind, and the classes.
  std::array<int, 4> byPlace_{};
  std::vector<std::string> placeClasses_;
  // Entries said one by one.
  std::vector<std::string> lines_;
};

// What reading a character text file found.
struct CharacterFileRead {
  // Whether it held a whole character: every part it began ended, and a file
  // of the current layout reached its domain picks, which every writer of that
  // layout writes ("<domain picks>" ... "<\domain picks>", also when there are none).
  bool whole = false;
  // Where the reading stopped short of a whole character, and why: the file
  // ended, or a number was due where it holds none.
  std::size_t line = 0;
  bool endedEarly = false;
  TextFileDoubts doubts;
};
