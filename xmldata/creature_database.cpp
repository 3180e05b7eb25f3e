/*
 * Keeps the creature file as an XML document with a cursor: currentElement_ is the element in hand
 * and current_ the creature read from it, while names_ indexes elements by name and list_ is a
 * lighter list that pickers filter. Edits stay in current_ until CommitCurrent writes them into
 * the document and marks it unsaved; making, copying, merging and exporting write the same way,
 * through WriteCreature with the cursor cleared first. Renames and the folded names the saved file
 * holds are tracked, so TakeNamesSaved can tell what a save renamed, removed and added. Statics
 * hold the one monster picker and the hooks told when a current creature goes. The file also
 * installs the program's creature database, converts monster.res and builds a creature's statblock
 * facts.
 */
#include "xmldata/creature_database.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <utility>

#include "creatures/creature_template.h"
#include "platform/case_fold.h"
#include "platform/text_file.h"
#include "platform/folders.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/messages.h"
#include "rules/rg_strings.h"
#include "rules/text_utils.h"
#include "xmldata/config_folder.h"
#include "xmldata/record_archive.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_globals.h"
#include "xmldata/xml_namespace.h"

namespace {

constexpr char kCreatureElement[] = "Creature";
// Capacity of a list first built from a document that holds no creature elements.
constexpr int kEmptyListCapacity = 500;
// The characters a creature's name holds at most (its old record's field less the end).
constexpr std::size_t kCreatureNameWidth = 126;

// A function-local static, so it exists before any caller sets it; while it is empty,
// RunMonsterPicker gives nullopt.
RGXMLCreatures::MonsterPicker& Picker() {
  static RGXMLCreatures::MonsterPicker picker;
  return picker;
}

struct CreatureWatchers {
  int next = 0;
  std::map<int, RGXMLCreatures::CreatureGoingHook> hooks;
};

// Kept to the very end: a database may still go while the program's statics do.
CreatureWatchers& Watchers() {
  static auto* watchers = new CreatureWatchers;
  return *watchers;
}

void TellCreatureGoing(const RGCreature& going) {
  // A copy: a hook may stop watching while it is told.
  const auto hooks = Watchers().hooks;
  for (const auto& [handle, hook] : hooks) hook(going);
}

// The name text of a packed monster record (bytes 4 to 130) must end inside its field.
bool HasTerminatedName(const ResBlob& body) {
  // The record needs at least 131 bytes (4 + 127), and memchr looks only at the 127 name bytes, so
  // a name with no zero among them is refused before Unpack reads it.
  constexpr std::size_t kNameOffset = 4, kNameField = 127;
  return body.size() >= kNameOffset + kNameField &&
         std::memchr(body.data() + kNameOffset, 0, kNameField) != nullptr;
}

}  // namespace

RGXMLCreatures::RGXMLCreatures(std::string_view fileName, bool openNow) : RGXMLClass(fileName, openNow) {}

// Clears each global that still points at this database or at its lookup. SetCurrent(nullptr) also
// tells the watchers that the creature in hand goes.
RGXMLCreatures::~RGXMLCreatures() {
  if (CreatureDatabase.Opened() == this) CreatureDatabase = nullptr;
  if (LoadedCreatureSource() == &lookup_) SetLoadedCreatureSource(nullptr);
  SetCurrent(nullptr);
}

// The global is swapped before the old database is deleted, so the old one's destructor no longer
// finds itself installed. Installing the same pointer again deletes nothing.
void InstallCreatureDatabase(RGXMLCreatures* database) {
  RGXMLCreatures* old = CreatureDatabase.Opened();
  CreatureDatabase = database;
  SetLoadedCreatureSource(database ? &database->Lookup() : nullptr);
  if (old && old != database) delete old;
}

// Returns whether the caller may go on: true with nothing unsaved, false on Cancel, and on Yes the
// save's result (false when no save is given). On No the unsaved changes are dropped and it
// returns true.
bool OfferCreatureFileSave(const std::function<bool()>& save) {
  RGXMLCreatures* database = CreatureDatabase.Opened();
  if (!database || !database->HasUnsavedChanges()) return true;
  const int answer = platform::Ui().MessageBox("Do you want to save the creature file?", "Creature file has changed",
                                               platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION);
  if (answer == platform::IDCANCEL) return false;
  if (answer == platform::IDYES) return save && save();
  database->ClearUnsavedChanges();
  return true;
}

// A document already parsed is adopted; without one, the database opens the path itself. Either
// way it is installed, replacing and deleting any earlier database, and the configuration
// remembers the path.
RGXMLCreatures* OpenCreatureDatabase(const std::string& path, XmlDocPtr doc) {
  auto database = std::make_unique<RGXMLCreatures>(path);
  if (doc) {
    database->Adopt(std::move(doc));
    // Classified just before, as a configuration's include or a file opened: the
    // file as read then is the database's, and no other document's.
    const std::filesystem::path file = ResolveXmlPath(path);
    if (const platform::FileVersion* read = gXmlConfig.HeldFile().Find(file)) database->Files().Note(file, *read);
    // Taken out of the configuration read in progress, so that read does not count the creature
    // file among its own files as well.
    if (platform::KnownFiles* reading = platform::DocumentFiles::Reading()) reading->Forget(file);
  } else {
    database->Open(path);
  }
  // Released before it is installed: from then on the global owns it and deletes it when it is
  // replaced.
  RGXMLCreatures* opened = database.release();
  InstallCreatureDatabase(opened);
  if (gConfigData) gConfigData->CreatureFilePath = path;
  return opened;
}

void RGXMLCreatures::SetMonsterPicker(MonsterPicker picker) { Picker() = std::move(picker); }

std::optional<std::string> RGXMLCreatures::RunMonsterPicker(const void* parent, std::string_view caption,
                                                            const RGClimateTerrains* environment, bool templates,
                                                            std::string_view name) {
  if (!Picker()) return std::nullopt;
  return Picker()(parent, caption, environment, templates, name);
}

// Pre-incremented, so the first handle is 1 and no handle is handed out twice; stopping one never
// removes a later hook.
int RGXMLCreatures::WatchCurrentCreatures(CreatureGoingHook hook) {
  const int handle = ++Watchers().next;
  Watchers().hooks.emplace(handle, std::move(hook));
  return handle;
}

void RGXMLCreatures::StopWatchingCurrentCreatures(int handle) { Watchers().hooks.erase(handle); }

// The watchers hear of the outgoing creature before the move destroys it, while it is still whole.
void RGXMLCreatures::SetCurrent(std::unique_ptr<RGCreature> creature) {
  if (current_ && current_ != creature) TellCreatureGoing(*current_);
  current_ = std::move(creature);
}

// Also clears the creature's edited flag, so a later CommitCurrent does not mark the file unsaved
// again for edits that were dropped.
void RGXMLCreatures::ClearUnsavedChanges() {
  unsaved_ = false;
  if (current_) current_->edited = false;
}

// renames_ keeps one entry for each creature, found by its name now and holding the name the saved
// file has. Example: saved "Wolf", renamed "Dire Wolf" and then "Big Wolf", leaves the single
// entry {saved "Wolf", now "Big Wolf"}; named "Wolf" again, the entry goes.
void RGXMLCreatures::NoteRename(std::string_view oldName, std::string_view newName) {
  auto held = std::find_if(renames_.begin(), renames_.end(),
                           [oldName](const Rename& r) { return platform::EqualsNoCase(r.now, oldName); });
  // A creature the file on disk does not hold has no name there to keep.
  if (held == renames_.end() && !SavedFileHolds(oldName)) return;
  if (held == renames_.end()) held = renames_.insert(renames_.end(), {std::string(oldName), std::string(oldName)});
  held->now = std::string(newName);
  // Named back as the file holds it: nothing is left to write.
  if (held->now == held->saved) renames_.erase(held);
}

// A creature not renamed since the last save has its own name as its saved name.
std::string RGXMLCreatures::SavedNameOf(std::string_view name) const {
  for (const Rename& r : renames_)
    if (platform::EqualsNoCase(r.now, name)) return r.saved;
  return std::string(name);
}

// savedNames_ holds case-folded names, so the lookup folds too.
bool RGXMLCreatures::SavedFileHolds(std::string_view name) const {
  return savedNames_.count(platform::FoldCase(name)) > 0;
}

// At a save, the names held until now become `before` and the document's names become the new
// saved set. Each rename pair is taken out of both sides, so a renamed creature counts as neither
// removed nor added. Example: before {wolf, bear}, now {dire wolf, bear, cat}, with Wolf renamed
// Dire Wolf: removed is empty and added is {cat}.
CreatureNamesSaved RGXMLCreatures::TakeNamesSaved() {
  CreatureNamesSaved saved;
  std::set<std::string> before = std::move(savedNames_);
  savedNames_ = Names().FoldedNames();
  std::set<std::string> after = savedNames_;
  for (Rename& r : renames_) {
    before.erase(platform::FoldCase(r.saved));
    after.erase(platform::FoldCase(r.now));
    saved.renames.emplace_back(std::move(r.saved), std::move(r.now));
  }
  renames_.clear();
  std::set_difference(before.begin(), before.end(), savedNames_.begin(), savedNames_.end(),
                      std::back_inserter(saved.removed));
  std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(saved.added));
  return saved;
}

// A fresh document with an empty Creatures root, which from then on counts as saved with no names.
void RGXMLCreatures::NewDocument() {
  currentElement_ = nullptr;
  document_.reset(xmlNewDoc(XmlChars("1.0")));
  NewSchemaRoot(document_.get(), "Creatures", false);
  DocumentReplaced();
}

void RGXMLCreatures::FreeDocument() {
  currentElement_ = nullptr;
  document_.reset();
  DocumentReplaced();
}

// names_ is cleared first, so Names() rebuilds from the new document, and savedNames_ takes that
// as what the file holds.
void RGXMLCreatures::DocumentReplaced() {
  names_.Clear();
  renames_.clear();
  savedNames_ = Names().FoldedNames();
  unsaved_ = false;
}

// Built on first use and kept until DocumentReplaced clears it; with no document it is built from
// a null root.
const CreatureNameIndex& RGXMLCreatures::Names() const {
  if (!names_.Built())
    names_.Build(document_ ? xmlDocGetRootElement(document_.get()) : nullptr, RootNamespace());
  return names_;
}

// Null when there is no document.
xmlNs* RGXMLCreatures::RootNamespace() const { return document_ ? FindSchemaNamespace(document_.get()) : nullptr; }

character* RGXMLCreatures::GetCurrentCharacter() const { return current_ ? current_->characterPtr.get() : nullptr; }

const race_data* RGXMLCreatures::GetCurrentRace() const { return current_ ? current_->race.get() : nullptr; }

const std::string* RGXMLCreatures::GetCurrentName() const {
  return current_ && current_->stats ? &current_->stats->name : nullptr;
}

xmlNode* RGXMLCreatures::FindByName(std::string_view name) const { return Names().First(name); }

xmlNode* RGXMLCreatures::FindFirst() const { return XPathFirst("//vmxml:Creature[1]"); }

xmlNode* RGXMLCreatures::FindLast() const { return XPathFirst("/vmxml:Creatures/vmxml:Creature[last()]"); }

// Steps from the first element that bears the current creature's name, not from currentElement_,
// so with duplicate names it moves on from the first of them.
xmlNode* RGXMLCreatures::FindNext() const {
  const std::string* name = GetCurrentName();
  if (!name) return XPathFirst("/vmxml:Creature[1]");
  xmlNode* named = Names().First(*name);
  return named ? xmlNextElementSibling(named) : nullptr;
}

// Steps back from the last element that bears the current name.
xmlNode* RGXMLCreatures::FindPrevious() const {
  const std::string* name = GetCurrentName();
  if (!name) return XPathLast("/vmxml:Creature[1]");
  xmlNode* named = Names().Last(*name);
  return named ? xmlPreviousElementSibling(named) : nullptr;
}

// The cursor is set even to null, so moving past either end leaves no element in hand and returns
// false.
bool RGXMLCreatures::MoveTo(xmlNode* element, bool summary) {
  currentElement_ = element;
  if (!element) return false;
  ReadCreature(RootNamespace(), element, summary);
  return true;
}

// An empty name rereads the element already in hand, as DeleteCurrent does after moving the cursor
// onto a neighbour. An unknown name clears the cursor and returns false.
bool RGXMLCreatures::SelectByName(std::string_view name) {
  if (!name.empty()) {
    currentElement_ = FindByName(name);
    if (!currentElement_) return false;
  }
  if (!currentElement_) return false;
  ReadCreature(RootNamespace(), currentElement_, false);
  return true;
}

bool RGXMLCreatures::SelectFirst(bool summary) { return MoveTo(FindFirst(), summary); }
bool RGXMLCreatures::SelectLast(bool summary) { return MoveTo(FindLast(), summary); }
bool RGXMLCreatures::SelectNext(bool summary) { return MoveTo(FindNext(), summary); }
bool RGXMLCreatures::SelectPrevious(bool summary) { return MoveTo(FindPrevious(), summary); }

// The list is made only once, sized to the creature count (or 500 when there are none), and is
// cleared and refilled on each call.
int RGXMLCreatures::BuildList() {
  xmlNode* root = document_ ? xmlDocGetRootElement(document_.get()) : nullptr;
  const int count = CountChildren(kCreatureElement, RootNamespace(), root);
  if (!list_) list_ = std::make_unique<RGCreatures>(count > 0 ? count : kEmptyListCapacity);
  list_->Clear();
  list_->LoadFromDatabase();
  // A database without a creature in hand stands on its first one, so that the
  // commands on "the current creature" have one.
  if (!current_) SelectFirst(false);
  return list_->Count();
}

// Leaves no creature in hand without telling the watchers; RestoreCurrent puts one back through
// SetCurrent, which tells them of any creature it replaces.
std::unique_ptr<RGCreature> RGXMLCreatures::TakeCurrent() { return std::move(current_); }

void RGXMLCreatures::RestoreCurrent(std::unique_ptr<RGCreature> creature) { SetCurrent(std::move(creature)); }

// Appends to `names` and returns its whole count, not only what was added; -1 when no list has
// been built.
int RGXMLCreatures::GetNames(RGStrings& names) const {
  if (!list_) return -1;
  for (const auto& entry : list_->Items) names.Add(entry->Name());
  return names.Count();
}

// Only a changed creature is written. changed is cleared after each write, but only an edited
// creature marks the file unsaved. With no root, the document is freed, which also resets the name
// index and the rename records.
void RGXMLCreatures::CommitCurrent() {
  if (!current_ || !current_->changed) return;
  xmlNode* root = document_ ? xmlDocGetRootElement(document_.get()) : nullptr;
  if (!root) {
    ErrorMessage("Empty creature document\n");
    FreeDocument();
    return;
  }
  WriteCreature(RootNamespace(), root, false);
  current_->changed = 0;
  if (current_->edited) unsaved_ = true;
  current_->edited = false;
  // The light list that pickers filter holds what was written: a templated
  // creature is found by its template and its new challenge rating.
  if (RGCreature* listed = list_ ? list_->At(list_->FindByName(current_->Name())) : nullptr) {
    *listed->stats = *current_->stats;
    listed->feats = current_->feats;
    listed->climates = current_->climates;
    listed->augmentedType = current_->augmentedType;
    listed->subType = current_->subType;
    listed->levelAdjustment = current_->levelAdjustment;
  }
}

// Only one "New Monster" is made: when the document already holds one, it is selected instead. The
// new creature gets 11 in each stat the configuration names, and no scores without a
// configuration.
int RGXMLCreatures::NewCreature() {
  xmlNode* root = document_ ? xmlDocGetRootElement(document_.get()) : nullptr;
  if (!list_ || !root) return 0;
  // The creature in hand keeps its edits (a new one named, made an outsider):
  // they go into its element before the cursor moves.
  CommitCurrent();
  if (FindByName("New Monster")) {
    SelectByName("New Monster");
    return 1;
  }
  auto creature = std::make_unique<RGCreature>();
  creature->stats = std::make_unique<RGMonsterStats>();
  creature->stats->name = "New Monster";
  // The race is the creature's, named as it is: a race named "new race" is
  // none to a character, which would count none of its hit dice.
  creature->race = std::make_unique<race_data>(creature->stats->name);
  creature->abilities.assign(static_cast<std::size_t>(gConfigData ? gConfigData->StatNames.Count() : 0), 11);
  SetCurrent(std::move(creature));
  // No element is in hand for the new creature until WriteCreature writes one.
  currentElement_ = nullptr;
  WriteCreature(RootNamespace(), root, false);
  list_->Add(*current_);
  SelectLast(false);
  unsaved_ = true;
  return 1;
}

// Example: for "Wolf 2", the last non-digit is the space at index 4, so the base becomes "Wolf";
// "Wolf 2" is taken, so "Wolf 3" is the result. "Wolf" stays whole and gives "Wolf 2" first; an
// all-digit "42" keeps its digits and gives "42 2". The base is cut so that it fits 126 characters
// with its suffix, and a name is taken only when neither the document nor the list holds it.
std::string RGXMLCreatures::CopyName(std::string_view original) const {
  // A copy of "Wolf 2" is "Wolf 3", not "Wolf 2 2": the number counts copies.
  std::string_view base = original;
  const std::size_t digits = base.find_last_not_of("0123456789");
  if (digits != std::string_view::npos && digits + 1 < base.size() && base[digits] == ' ')
    base = base.substr(0, digits);
  if (base.empty()) base = "Copied Creature";
  for (int number = 2;; ++number) {
    std::string suffix(1, ' ');
    suffix += std::to_string(number);
    std::string name = CutToField(base, kCreatureNameWidth - suffix.size()) + suffix;
    if (!FindByName(name) && (!list_ || list_->FindByName(name) < 0)) return name;
  }
}

int RGXMLCreatures::CopyCurrent() {
  xmlNode* root = document_ ? xmlDocGetRootElement(document_.get()) : nullptr;
  if (!list_ || !root || !current_ || !current_->stats) return 0;
  // The copy takes a name no other creature has: written under one already
  // there, it would replace that creature in the file.
  const std::string original = current_->stats->name;
  // Kept as well, since the race carries the creature's name and is renamed with it.
  const std::string originalRace = current_->race ? current_->race->Name : std::string();
  const std::string name = CopyName(original);
  current_->stats->name = name;
  if (current_->race) current_->race->Name = name;
  current_->DropCharacter();
  currentElement_ = nullptr;
  WriteCreature(RootNamespace(), root, false);
  if (!currentElement_) {
    // Not written (its character could not be made, which was said): the
    // creature is the original again, and nothing was copied.
    current_->stats->name = original;
    if (current_->race) current_->race->Name = originalRace;
    // The cursor goes back onto the original, found by its name.
    currentElement_ = FindByName(original);
    return 0;
  }
  list_->Add(*current_);
  SelectLast(false);
  unsaved_ = true;
  return 1;
}

// Counts each folded name as the list holds it and reports an entry once that count passes the
// number of document elements with the name. Example: the list holding "Wolf" twice and the
// document one Wolf element reports "Wolf" once.
std::vector<std::string> RGXMLCreatures::ListedButNotWritten() const {
  std::vector<std::string> missing;
  if (!list_) return missing;
  std::map<std::string, std::size_t> listed;
  for (const auto& entry : list_->Items) {
    const std::string name = entry->Name();
    if (++listed[platform::FoldCase(name)] > Names().Count(name)) missing.push_back(name);
  }
  return missing;
}

// The cursor moves to the first of previous, next, first and last that is another element. With no
// other element, nothing is deleted and it returns 0, so the last creature of a file always stays.
int RGXMLCreatures::DeleteCurrent() {
  if (!current_ || !currentElement_ || !list_) return 0;
  xmlNode* neighbour = nullptr;
  for (auto find : {&RGXMLCreatures::FindPrevious, &RGXMLCreatures::FindNext, &RGXMLCreatures::FindFirst,
                    &RGXMLCreatures::FindLast}) {
    neighbour = (this->*find)();
    if (neighbour && neighbour != currentElement_) break;
  }
  if (!neighbour || neighbour == currentElement_) return 0;
  list_->RemoveAt(list_->FindByName(current_->Name()));
  // Gone, it is renamed no more: the file on disk keeps it under the name it holds.
  std::erase_if(renames_, [this](const Rename& r) { return platform::EqualsNoCase(r.now, current_->Name()); });
  // The index drops the element before it is freed, so no lookup finds a freed node.
  names_.Removed(currentElement_);
  XmlNodePtr removed(currentElement_);  // unlinked and freed
  currentElement_ = neighbour;
  // The neighbour is read into current_, replacing the deleted creature.
  SelectByName({});
  BuildCurrentCharacter();
  unsaved_ = true;
  return 1;
}

bool RGXMLCreatures::AddMonsterStats(RGMonsterStats& stats) {
  xmlNode* root = document_ ? xmlDocGetRootElement(document_.get()) : nullptr;
  if (!root) {
    ErrorMessage("empty document\n");
    FreeDocument();
    return false;
  }
  // A name the document already holds is refused, so no creature is written over.
  if (FindByName(stats.name)) return false;
  WriteMonsterStats(stats, RootNamespace(), root);
  unsaved_ = true;
  return true;
}

// Returns 0 only when this database has no list or root; merging from itself, or from a database
// with no document, succeeds with nothing done. Each creature element of the other file is read
// into the other's current creature and copied in. With overwrite, a same-named creature is
// written over; otherwise it is skipped. Only new names join the list, and the creature in hand
// ends as the last one copied.
int RGXMLCreatures::MergeFrom(RGXMLCreatures& other, bool overwrite) {
  xmlNode* root = document_ ? xmlDocGetRootElement(document_.get()) : nullptr;
  if (!list_ || !root) return 0;
  if (&other == this || !other.Document()) return 1;
  // The creature being edited keeps its edits: they go into its element first.
  CommitCurrent();
  xmlNode* otherRoot = xmlDocGetRootElement(other.Document());
  xmlNs* otherNs = other.RootNamespace();
  xmlNs* ns = RootNamespace();
  for (xmlNode* child = otherRoot ? otherRoot->children : nullptr; child; child = child->next) {
    if (!IsSchemaElement(child, kCreatureElement, otherNs)) continue;
    other.ReadCreature(otherNs, child, false);
    RGCreature* read = other.CurrentCreature();
    const bool exists = FindByName(read->Name()) != nullptr;
    if (exists && !overwrite) continue;
    SetCurrent(std::make_unique<RGCreature>(*read));
    currentElement_ = nullptr;
    WriteCreature(ns, root, false);
    if (!exists) list_->Add(*current_);
    unsaved_ = true;
  }
  return 1;
}

// Replaces target's document and list outright. Entries go in this list's order, not in the order
// of `names`, and this database's cursor ends on the last creature exported. Returns -1 when there
// is no list or the target is this database.
int RGXMLCreatures::ExportSelected(RGXMLCreatures& target, const RGStrings& names) {
  if (!list_ || &target == this) return -1;
  target.NewDocument();
  target.list_ = std::make_unique<RGCreatures>(names.Count());
  xmlNode* targetRoot = xmlDocGetRootElement(target.Document());
  xmlNs* targetNs = target.RootNamespace();
  // The names are taken first: selecting below does not change the list, but
  // entries are looked up again by name.
  std::vector<std::string> wanted;
  for (const auto& entry : list_->Items)
    if (names.IndexOf(entry->Name()) >= 0) wanted.push_back(entry->Name());
  for (const std::string& name : wanted) {
    if (!SelectByName(name)) continue;
    target.SetCurrent(std::make_unique<RGCreature>(*current_));
    target.currentElement_ = nullptr;
    target.WriteCreature(targetNs, targetRoot, false);
    target.list_->Add(*target.current_);
  }
  return 1;
}

// Reads each monster record of monster.res in the program folder into a new document, keeping the
// first of any records with the same name. A damaged record stops the conversion: the creatures
// read before it stay, and the result is false. fileName is used only with save, and only a
// successful save clears the unsaved flag.
bool RGXMLCreatures::ConvertMonsterRes(std::string_view fileName, bool save) {
  NewDocument();
  xmlNode* root = xmlDocGetRootElement(document_.get());
  xmlNs* ns = RootNamespace();
  const std::filesystem::path path = platform::ProgramFolder() / "monster.res";
  const std::string shown = path.string();
  CResFile archive;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    // Only a missing archive is made anew; an existing one is never truncated.
    if (!archive.Open(path, "w") || !archive.Save() || (archive.Close(), !archive.Open(path, "r"))) {
      ErrorMessage("Unable to create the creature archive %s", shown.c_str());
      return false;
    }
  } else if (!archive.Open(path, "r")) {
    ErrorMessage("The creature archive %s is damaged or is not a creature archive.", shown.c_str());
    return false;
  }
  bool ok = true;
  for (std::size_t i = 0; i < archive.Directory().size(); ++i) {
    const CResFile::Entry& entry = archive.Directory()[i];
    if (entry.type != CResFile::kMonsterType) continue;
    const std::string name = entry.name;
    void* data = nullptr;
    if (!archive.ReadRecord(name, &data) || !HasTerminatedName(*static_cast<const ResBlob*>(data))) {
      // The loaded record is released on failure too, before stopping.
      archive.UnloadRecord(name);
      ErrorMessage("The creature record \"%s\" in %s is damaged; conversion stopped.", name.c_str(), shown.c_str());
      ok = false;
      break;
    }
    RGMonsterStats stats;
    stats.Unpack(*static_cast<const ResBlob*>(data));
    archive.UnloadRecord(name);
    if (!FindByName(stats.name)) WriteMonsterStats(stats, ns, root);
  }
  // Creatures converted but not saved are the file's changes.
  unsaved_ = true;
  // The last save failure is forgotten first, so the message below gives this save's reason.
  if (save) platform::ForgetSaveFailure();
  if (save && !Save(fileName)) {
    ErrorMessage("Unable to save the creature file %s. %s", std::string(fileName).c_str(),
                 platform::LastSaveFailureText().c_str());
    return false;
  }
  if (save) unsaved_ = false;
  return ok;
}

CreatureCharacterFacts BuildCreatureCharacterFacts(RGCreature& creature) {
  CreatureCharacterFacts facts;
  // The initiative counts the creature's feats (Improved Initiative), as its page
  // does; the other figures are the statblock's, built without them.
  if (creature.BuildCharacter(true)) facts.initiative = creature.characterPtr->GetInitiative();
  // When the build without feats fails, the facts hold only the initiative, and that only if the
  // first build succeeded.
  if (!creature.BuildCharacter(false)) return facts;
  character& c = *creature.characterPtr;
  facts.armorClass = c.CalcArmorClass();
  facts.attacks = creature.attackString;
  facts.fullAttacks = creature.fullAttackString;
  // Special attacks go to one list and every other feature to the qualities; either list left
  // empty reads "None".
  for (const RGClassFeature& feature : creature.race->Features) {
    std::string& list = feature.Category == kSpecialAttack ? facts.specialAttacks : facts.specialQualities;
    if (!list.empty()) list += ", ";
    list += feature.Name;
  }
  if (facts.specialAttacks.empty()) facts.specialAttacks = "None";
  if (facts.specialQualities.empty()) facts.specialQualities = "None";
  creature.HitDiceText(facts.hitDice);
  // The saves the file gives, by the configuration's names of the three.
  if (gConfigData) {
    std::array<int, 3> saves{};
    bool known = true;
    for (std::size_t i = 0; i < saves.size(); ++i) {
      const int at = gConfigData->SaveNames.IndexOf(std::array{"Fortitude", "Reflex", "Will"}[i]);
      known = known && at >= 0 && static_cast<std::size_t>(at) < creature.saves.size();
      if (known) saves[i] = creature.saves[static_cast<std::size_t>(at)];
    }
    if (known) facts.saves = saves;
  }
  for (const std::string& text : creature.alignments.texts) {
    // Each alignment shows its abbreviation, or its own text where the abbreviation is "None".
    const std::string abbreviation = AlignmentAbbrev(text);
    if (!facts.alignment.empty()) facts.alignment += ", ";
    facts.alignment += abbreviation == "None" ? text : abbreviation;
  }
  if (!creature.skills.Join(facts.skills, ", ")) facts.skills = "None";
  // A template is kept among the feats, yet a reader takes it for what it is.
  for (const std::string& feat : creature.feats.Items) {
    std::string& list = FindTemplateFeat(feat) ? facts.templates : facts.feats;
    if (!list.empty()) list += ", ";
    list += feat;
  }
  // Only the feats read "None" when empty; the templates stay empty.
  if (facts.feats.empty()) facts.feats = "None";
  return facts;
}

// Facts with nothing filled in when no creature is in hand.
CreatureCharacterFacts RGXMLCreatures::BuildCurrentCharacter() {
  return current_ ? BuildCreatureCharacterFacts(*current_) : CreatureCharacterFacts{};
}
