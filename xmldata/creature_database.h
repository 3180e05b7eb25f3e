#pragma once
// The creature database: one XML document of "Creature" elements under the
// root "Creatures", a cursor that stands on one creature (its element and the
// creature read from it: the creature the pages edit), the look-ups by name
// that encounters and characters make beside it, the light list of every
// creature, editing in place, merging, exporting, and the conversion of the
// old record archive.
#include <libxml/tree.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "creatures/creature.h"
#include "rules/rg_strings.h"
#include "xmldata/creature_lookup.h"
#include "xmldata/creature_name_index.h"
#include "xmldata/xml_document.h"

// What a save of the creature file changed of the creatures' names the file on
// disk holds: the renames, as (old, new), and, renames apart, the names (case
// folded) it holds no more and those it holds now.
struct CreatureNamesSaved {
  std::vector<std::pair<std::string, std::string>> renames;
  std::vector<std::string> removed;
  std::vector<std::string> added;
};

class RGXMLCreatures : public RGXMLClass {
 public:
  explicit RGXMLCreatures(std::string_view fileName = {}, bool openNow = false);
  ~RGXMLCreatures() override;

  // ---- Access ----
  RGCreature* CurrentCreature() const { return current_.get(); }
  xmlNode* CurrentElement() const { return currentElement_; }
  character* GetCurrentCharacter() const;
  const race_data* GetCurrentRace() const;
  // The current creature's name; null without statistics.
  const std::string* GetCurrentName() const;

  // ---- Lookups (first node; none when nothing matches) ----
  // Names compare without regard to case; a creature spelled exactly so is
  // found before one that differs only in case.
  xmlNode* FindByName(std::string_view name) const;
  xmlNode* FindFirst() const;
  xmlNode* FindLast() const;
  // The element after the first creature of the current creature's name, or the
  // one before the last; none without a current creature.
  xmlNode* FindNext() const;
  xmlNode* FindPrevious() const;

  // ---- Cursor ----
  // A non-empty name moves to that creature (false when there is none); an empty
  // one rereads the current element. The element is read in full. Only the
  // creature pages and the editing commands move the cursor: whoever only wants
  // to read a creature by name asks Lookup().
  bool SelectByName(std::string_view name);
  bool SelectFirst(bool summary);
  bool SelectLast(bool summary);
  bool SelectNext(bool summary);
  bool SelectPrevious(bool summary);

  // ---- The creature list ----
  // Rebuilt from CreatureDatabase; returns the list's count. Without a current
  // creature the first creature becomes current.
  int BuildList();
  RGCreatures* List() const { return list_.get(); }
  RGCreature* GetListEntry(int index) const { return list_ ? list_->At(index) : nullptr; }
  // -1 without a list; else appends every entry's name and returns the names' count.
  int GetNames(RGStrings& names) const;
  // The list is filled by reading every creature through this object's cursor;
  // the creature current before is set aside meanwhile and put back after.
  std::unique_ptr<RGCreature> TakeCurrent();
  void RestoreCurrent(std::unique_ptr<RGCreature> creature);
  // Leaves the cursor without an element, so that the next write places the
  // current creature by its name.
  void ClearCurrentElement() { currentElement_ = nullptr; }

  // ---- Editing ----
  // Writes the current creature back into its element when it was changed;
  // one only shown keeps its element as read.
  void CommitCurrent();
  int NewCreature();
  // Appends a copy of the current creature under a name of its own (CopyName)
  // and makes it current; 0, with the original kept current, when it could not
  // be written.
  int CopyCurrent();
  // "<name> 2", "<name> 3"...: the first such name no creature has. A name
  // ending in a number has that number replaced.
  std::string CopyName(std::string_view original) const;
  int DeleteCurrent();
  // The names the list shows that the document holds no element for (one name
  // listed twice over one element counts once missing): a save would not keep them.
  std::vector<std::string> ListedButNotWritten() const;
  // False when a creature of that name exists or there is no document to add to.
  bool AddMonsterStats(RGMonsterStats& stats);

  // ---- Other files ----
  int MergeFrom(RGXMLCreatures& other, bool overwrite);
  int ExportSelected(RGXMLCreatures& target, const RGStrings& names);
  // Builds a new document from "monster.res" in the program folder; with `save`
  // it is saved under `fileName`. False, with a message, when the archive is
  // damaged or cannot be read; the document then holds what was converted so far.
  bool ConvertMonsterRes(std::string_view fileName, bool save);

  // ---- The "Creature" element (xmldata/creature_element.cpp) ----
  void WriteCreature(xmlNs* ns, xmlNode* parent, bool copy);
  void WriteMonsterStats(RGMonsterStats& stats, xmlNs* ns, xmlNode* parent);
  void ReadCreature(xmlNs* ns, xmlNode* element, bool summary);

  // ---- Changes not yet saved ----
  // An edit of the current creature, or a creature written, added, copied,
  // merged or deleted since the file was read or saved.
  bool HasUnsavedChanges() const { return unsaved_ || (current_ && current_->edited); }
  // After a save, or when the user chose to drop them.
  void ClearUnsavedChanges();

  // ---- Names the file on disk holds ----
  // A creature renamed since the file was read or saved keeps, for the tables
  // the configuration writes, the name the file on disk holds for it, until a
  // save writes the new one (or a rename takes it back).
  struct Rename {
    std::string saved;  // the name the file on disk holds
    std::string now;    // the name in memory
  };
  void NoteRename(std::string_view oldName, std::string_view newName);
  // The name the file on disk holds for the creature named so now; the name
  // itself when the creature was not renamed since the file was read or saved.
  std::string SavedNameOf(std::string_view name) const;
  // Whether the file on disk (as read or last saved) holds a creature so named.
  bool SavedFileHolds(std::string_view name) const;
  // After a save: what it changed of the names the file on disk holds, taken
  // away (the file on disk is as saved now).
  CreatureNamesSaved TakeNamesSaved();

  // Builds the current creature's character (without feats) and reports what a
  // monster line shows of it.
  CreatureCharacterFacts BuildCurrentCharacter();
  // The creatures encounters and characters read by name; they leave the cursor alone.
  RGCreatureLookup& Lookup() { return lookup_; }

  // The monster selection window installs itself here; without it a pick is cancelled.
  using MonsterPicker = std::function<std::optional<std::string>(
      const void* parent, std::string_view caption, const RGClimateTerrains* environment, bool templates,
      std::string_view name)>;
  static void SetMonsterPicker(MonsterPicker picker);
  // The installed window's choice; nothing without a window or on Cancel.
  static std::optional<std::string> RunMonsterPicker(const void* parent, std::string_view caption,
                                                     const RGClimateTerrains* environment, bool templates,
                                                     std::string_view name);

  // A page that holds on to the current creature (or its character) is told
  // just before that creature is destroyed: another took its place or the
  // database is going. The hook stays until StopWatchingCurrentCreatures.
  using CreatureGoingHook = std::function<void(const RGCreature& going)>;
  static int WatchCurrentCreatures(CreatureGoingHook hook);
  static void StopWatchingCurrentCreatures(int handle);

  // A new empty document: root "Creatures" declaring the schema namespace.
  void NewDocument();

 protected:
  void DocumentReplaced() override;

 private:
  friend class RGCreatureLookup;
  xmlNs* RootNamespace() const;
  // Every change of the current creature goes through here, so that the
  // watchers hear of the one that goes.
  void SetCurrent(std::unique_ptr<RGCreature> creature);
  // The names of the held document, indexed at the first lookup after it was
  // opened or replaced and kept in step by every edit made here.
  const CreatureNameIndex& Names() const;
  bool MoveTo(xmlNode* element, bool summary);
  void FreeDocument();
  // The names the document holds, case folded.
  std::set<std::string> FoldedNames() const;

  xmlNode* currentElement_ = nullptr;
  mutable CreatureNameIndex names_;
  std::unique_ptr<RGCreature> current_;
  std::unique_ptr<RGCreatures> list_;
  RGCreatureLookup lookup_{*this};
  bool unsaved_ = false;
  std::vector<Rename> renames_;
  std::set<std::string> savedNames_;  // case folded
};

// A creature read from its "Creature" element (in summary, only what the list
// keeps).
std::unique_ptr<RGCreature> ReadCreatureElement(xmlNs* ns, xmlNode* element, bool summary);
// Appends the creature's whole element under `parent` (of any document);
// false, reported, when its character cannot be built.
bool WriteCreatureCopy(RGCreature& creature, xmlNs* ns, xmlNode* parent);
// What a monster line shows of the creature's character, built without feats,
// and of the creature itself.
CreatureCharacterFacts BuildCreatureCharacterFacts(RGCreature& creature);
// The configuration's abbreviation of an alignment name ("Chaotic Evil": "CE");
// "None" when the configuration has no such alignment.
std::string AlignmentAbbrev(const std::string& text);

// Makes `database` the open creature database (CreatureDatabase and the source
// encounters use), deleting the one it replaces; null closes it.
void InstallCreatureDatabase(RGXMLCreatures* database);
// Opens the creature file at `path` as the open creature database, adopting `doc`
// when the caller has parsed the file already, and makes the path the
// configuration's creature file. Returns the database installed.
RGXMLCreatures* OpenCreatureDatabase(const std::string& path, XmlDocPtr doc);
// Before the program or a creature window closes: when the open creature file
// has unsaved changes, asks whether to save them. Yes runs `save`, No drops
// them. False keeps things open (Cancel, or a save that did not happen).
bool OfferCreatureFileSave(const std::function<bool()>& save);
