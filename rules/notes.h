#pragma once
// Free-text notes: one time-stamped note, and a collection of notes that forms a
// tree through parent titles or through each note's own collection of sub-notes.
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tagged_reader.h"

class RGDungeonNotes;

class RGDungeonNote {
 public:
  RGDungeonNote();
  // A deep copy: the sub-notes are copied too; parent and group become the other's
  // effective titles; the copy belongs to no collection.
  RGDungeonNote(const RGDungeonNote& other);
  RGDungeonNote& operator=(const RGDungeonNote& other);
  RGDungeonNote(RGDungeonNote&& other) noexcept;
  RGDungeonNote& operator=(RGDungeonNote&& other) noexcept;
  ~RGDungeonNote();

  // The parent title, or the note's own title when the parent is "None".
  const std::string& EffectiveParent() const;
  // The group title, or the note's own title when the group is "None".
  const std::string& EffectiveGroup() const;

  void StampTime();
  // "%m/%d/%y %I:%M%p" of the stamp in local time.
  std::string FormatTime() const;
  // The asctime form of the stamp in local time ("Sun Mar  7 21:15:00 2004\n").
  std::string FormatTimeLong() const;

  int GetChildCount() const;
  RGDungeonNote* GetChild(int index);
  // The sub-note collection, created when asked for.
  RGDungeonNotes& ChildNotes();
  // Cuts the text to its first MaxLength characters unless MaxLength is -1.
  void ApplyMaxLength();
  bool SameGroup(const RGDungeonNote& other) const;

  // The note as RTF: heading line and text (no chart).
  std::string RtfText() const;
  // The heading, the text and the note's chart as RTF on a stream.
  void WriteRtf(std::ostream& out) const;
  // The same with the descendants linked to this note in its collection.
  void WriteRtfWithChildren(std::ostream& out);
  // A whole document for the note and its descendants; false when the file could not be written.
  bool ExportRtf(const std::filesystem::path& path);

  // One "<note>" block (the note's own fields only); the reader runs after "<note>" was read.
  void WriteText(std::ostream& out) const;
  void ReadText(platform::TaggedReader& in);

  bool Written = false;  // work mark of the RTF walks and of pasting; never stored
  std::string Title = "New Notes";
  std::string Text = "New Notes";  // CR LF line breaks; may hold RTF control words
  std::string Parent = "None";
  std::string Group = "None";
  std::string Chart = "None";
  std::int32_t MaxLength = -1;
  std::uint32_t Flags = 0;
  std::int64_t TimeStamp = 0;  // seconds since 1970
  std::int32_t Heading = 0;    // heading style of the title in RTF
  bool OpenContent = true;
  bool Boxed = false;
  RGDungeonNotes* Owner = nullptr;           // the collection holding the note; not owned
  std::unique_ptr<RGDungeonNotes> Children;  // sub-notes, made when the first arrives

 private:
  friend class RGDungeonNotes;
  void WriteBlock(std::ostream& out, const std::string& parentLine) const;
  void WriteHeadingAndText(std::ostream& out) const;
  void WriteChartAndEnd(std::ostream& out) const;
};

class RGDungeonNotes {
 public:
  RGDungeonNotes() = default;
  // Copies are deep; every note held belongs to the collection holding it.
  RGDungeonNotes(const RGDungeonNotes& other);
  RGDungeonNotes& operator=(const RGDungeonNotes& other);
  RGDungeonNotes(RGDungeonNotes&& other) noexcept;
  RGDungeonNotes& operator=(RGDungeonNotes&& other) noexcept;
  ~RGDungeonNotes() = default;

  // The first note of that title (ignoring case); unless topOnly, each note's
  // sub-notes are searched before the next note.
  RGDungeonNote* Find(std::string_view title, bool topOnly = false);
  // Without a group: Find. Otherwise the first note of this collection of that title
  // whose group, effective group or effective parent is the group given.
  RGDungeonNote* FindInGroup(std::string_view title, std::string_view group);
  // The first note of the same title, effective parent and effective group.
  RGDungeonNote* FindMatching(const RGDungeonNote& note);
  // The top of the chain of parents above the note.
  RGDungeonNote* GetRoot(RGDungeonNote* note);

  int CountFlagged(std::uint32_t mask) const;
  RGDungeonNote* GetFlagged(std::uint32_t mask, int n);

  // Appends a copy of the note. The note passed in is updated (parent, group, and
  // in lenient mode a new title when its own is taken). Strict mode refuses
  // duplicates and returns false.
  bool AddNote(RGDungeonNote& note, std::string_view parentTitle, bool strict);
  bool AddText(std::string_view title, std::string_view text, std::string_view parentTitle, bool strict);
  // Adds every note of the other collection by title and text; returns the other's count.
  int MergeFrom(const RGDungeonNotes& other);
  // "<base> <n>" (or "New Note <n>" without a base) for the first n from 1 to 100 not taken.
  std::string MakeUniqueTitle(std::string_view base, std::string_view group);
  // A strict add under the note titled parentTitle; refuses a title already in its group.
  bool AddUnder(RGDungeonNote& note, std::string_view parentTitle);

  // Removes the note; notes linked to it move up to its parent.
  void RemoveNote(const RGDungeonNote* note);
  void RemoveAt(int index);

  void ClearWritten();
  // RTF of the collection. -1 when the filter finds no note, 0 for an empty
  // collection (the output untouched in both cases), otherwise the note count.
  int RtfToText(std::string& out, std::string_view headingName, bool filter, std::uint32_t mask);
  int WriteRtf(std::ostream& out, std::string_view headingName, bool filter, std::uint32_t mask);
  // Prints, depth first, the not yet written notes linked below parentTitle.
  void WriteChildren(std::ostream& out, std::string_view parentTitle, std::string_view group);

  // Copies a note of `source` and the notes linked below it into this collection.
  void PasteTree(RGDungeonNotes& source, const RGDungeonNote& note, std::string_view newParent,
                 std::string_view group);

  // The "<notes>" section (nothing for an empty collection). Notes held in sub-note
  // collections follow their parent, so reading restores them.
  void WriteText(std::ostream& out) const;
  // Reads the section after its "<notes>" line.
  void ReadText(platform::TaggedReader& in);

  int Count() const { return static_cast<int>(Notes.size()); }
  bool Empty() const { return Notes.empty(); }
  void Clear() { Notes.clear(); }
  RGDungeonNote& operator[](std::size_t i) { return Notes[i]; }
  const RGDungeonNote& operator[](std::size_t i) const { return Notes[i]; }
  auto begin() { return Notes.begin(); }
  auto end() { return Notes.end(); }
  auto begin() const { return Notes.begin(); }
  auto end() const { return Notes.end(); }

  std::vector<RGDungeonNote> Notes;

 private:
  void Append(RGDungeonNote note);
  void AdoptNotes();
  void MakeUniqueOnConflict(RGDungeonNote& note, std::string_view base, std::string_view group);
  bool Taken(std::string_view title, std::string_view group);
  bool Qualifies(const RGDungeonNote& note, bool filter, std::uint32_t mask) const;
  template <class Visit>
  void WalkLinked(std::string_view parentTitle, std::string_view group, bool groupBelow, Visit visit);
  void WriteNested(std::ostream& out, const RGDungeonNote& holder) const;
};

// Depth of sub-note collections a read builds; deeper notes stay linked by title.
constexpr int kMaxNoteNesting = 32;
