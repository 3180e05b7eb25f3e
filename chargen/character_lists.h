#pragma once
// Character lists: named sets of references to character files. A list keeps
// each character's file path and name, never the character itself; lists are
// grouped in a collection that campaigns and encounters own and write as the
// "<character list collection>" block. Stored paths and folders may hold the
// token "$p", which stands for the program folder, so that lists stay valid
// when the program moves.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tagged_reader.h"
#include "rules/notes.h"

class RGCharList;
class RGCharListCollection;
class character;

// The token that stands for the program folder in stored paths and folders.
inline constexpr std::string_view kProgramFolderToken = "$p";
// Where a list that names no folder of its own keeps its characters: the
// program's "Characters" folder.
inline constexpr std::string_view kDefaultListFolder = "$p\\Characters";

// A copy of a stored path with every "$p" replaced, left to right, by the
// program folder; the inserted folder is not searched again.
std::string ExpandProgramFolderToken(std::string_view stored);
// The file a stored path names: "$p" expanded, '\' or '/' separators, relative
// paths against the current folder, parts matched without regard to case when
// the path is not found as written.
std::filesystem::path ResolveListPath(std::string_view stored);

// The file-name stem a character name gives: separators, colons and control
// characters become "_", so the file stays in the list's folder.
std::string CharacterFileStem(std::string_view name);

class RGCharListItem {
 public:
  // Sets the path to "<folder>\<name>.xml", the folder taken from the list as
  // stored (so a "$p" stays in the path), kDefaultListFolder for a list without
  // a folder or an entry without a list. The name is made safe for a file name,
  // and a path that another entry of the collection uses, or a file of that name
  // that is not this entry's own, gets " (2)", " (3)" ... before ".xml": a
  // character never writes over another entry's file. An empty name leaves the
  // path as it was.
  void SetPathFromName(std::string_view name);
  // The entry's file (the stored path resolved as above).
  std::filesystem::path FilePath() const { return ResolveListPath(path); }

  // "<character list item>", the path as stored, the name, "<\character list item>".
  void WriteText(std::ostream& out) const;
  // After the opening line: the path, the name, and the closing line, which is
  // read and discarded unchecked.
  void ReadText(platform::TaggedReader& in);

  std::string path;            // may hold "$p"
  std::string name;            // the character's name when the entry was last written
  RGCharList* list = nullptr;  // the list holding the entry; not owned
  std::uint8_t missing = 0;    // set when the entry's file could not be loaded

 private:
  bool PathTakenByOther(std::string_view candidate) const;
};

class RGCharList {
 public:
  // Out of line: the working character's type is only declared here.
  RGCharList();
  // Copies and moves keep every entry pointing at the list that holds it.
  RGCharList(const RGCharList& other);
  RGCharList& operator=(const RGCharList& other);
  RGCharList(RGCharList&& other) noexcept;
  RGCharList& operator=(RGCharList&& other) noexcept;
  ~RGCharList();

  // Index of the first entry of that name (ignoring case); -1 for an empty name or none.
  int FindEntry(std::string_view name) const;
  // Appends the entry and makes this list its list.
  RGCharListItem& AppendEntry(RGCharListItem entry);
  bool RemoveEntry(int index);
  int Count() const { return static_cast<int>(entries.size()); }

  // Loading and saving entries (character_list_files.cpp). An index of -1
  // stands for the current entry, and for entry 0 when there is none.
  // Appends an entry for the character (a new "New Character" when null), writes
  // its file and keeps it as the working character. A character whose file
  // cannot be written is not added: false after an error box.
  bool AddCharacter(std::unique_ptr<character> who);
  // Reads the entry's file into the working character (made when missing):
  // LoadListCharacter's result, 0 when no entry has the index.
  int LoadEntry(int index);
  // Writes the working character to the entry's file: SaveListCharacter's result,
  // 0 when no entry has the index.
  int SaveEntry(int index);
  // The character entries are loaded into, made on first need.
  character& WorkingCharacter();
  character* PeekWorkingCharacter() const { return working_.get(); }
  // Hands the working character over (to a character window); the list makes a
  // new one at its next load.
  std::unique_ptr<character> TakeWorkingCharacter();

  // "<character list>", the name, the folder, the entries, the "<notes>" block
  // when the list has a note, "<\character list>".
  void WriteText(std::ostream& out) const;
  // After the opening line: the name, the folder, then entries and notes up to
  // "<\character list>" or an empty line.
  void ReadText(platform::TaggedReader& in);

  std::vector<RGCharListItem> entries;
  int current = -1;    // index of the entry last loaded or saved
  std::string folder;  // where characters added to the list are written; may hold "$p"
  std::string name;
  RGDungeonNotes notes;
  RGCharListCollection* collection = nullptr;  // the collection holding the list; not owned

 private:
  void AdoptEntries();
  int ResolveIndex(int index) const;
  static std::unique_ptr<character> NewWorkingCharacter();
  // Copies of a list start without one: a working character is never shared.
  std::unique_ptr<character> working_;
};

// Reads a character file (a character document, or the older text form) into
// the character: 1 when read, -1 without a character, -3 for an empty or missing
// path or an old file that cannot be read. "$p" in the path is expanded.
int LoadListCharacter(std::string_view path, character* who);
// Writes the character as a character document to the entry's file: 1, or -2
// when the file could not be written.
int SaveListCharacter(const RGCharListItem& entry, character& who);

class RGCharListCollection {
 public:
  RGCharListCollection() = default;
  // Copies and moves keep every list pointing at the collection that holds it.
  RGCharListCollection(const RGCharListCollection& other);
  RGCharListCollection& operator=(const RGCharListCollection& other);
  RGCharListCollection(RGCharListCollection&& other) noexcept;
  RGCharListCollection& operator=(RGCharListCollection&& other) noexcept;
  ~RGCharListCollection() = default;

  // Index of the first list of that name (ignoring case); -1 for an empty name or none.
  int FindList(std::string_view name) const;
  // Appends the list and makes this collection its collection.
  RGCharList& AppendList(RGCharList list);
  bool RemoveList(int index);

  // "<character list collection>", every list, "<\character list collection>".
  void WriteText(std::ostream& out) const;
  // After the opening line: lists up to "<\character list collection>" or an
  // empty line; every other line opens a list, unchecked, and lists whose names
  // are already present are kept as well.
  void ReadText(platform::TaggedReader& in);

  int Count() const { return static_cast<int>(lists.size()); }
  bool Empty() const { return lists.empty(); }
  void Clear() { lists.clear(); }
  RGCharList* At(int index);
  const RGCharList* At(int index) const;

  std::vector<RGCharList> lists;

 private:
  void AdoptLists();
};
