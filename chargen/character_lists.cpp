/*
 * Builds and compares the stored paths of list entries, picks a free file name for each entry, and
 * reads and writes lists and collections as tagged text blocks. Entries hold a raw pointer to
 * their list and lists hold one to their collection, so every copy, move and append re-points
 * them. The moves are noexcept, so a growing vector relocates lists through the move constructor,
 * and each moved list re-adopts its entries. Paths are compared only after "$p" is expanded,
 * ignoring case.
 */
#include "chargen/character_lists.h"

#include <system_error>
#include <utility>

#include "character/character.h"
#include "platform/case_fold.h"
#include "platform/folders.h"
#include "platform/tagged_writer.h"
#include "rules/program_folders.h"
#include "rules/text_utils.h"

namespace {

constexpr std::size_t kCharListLine = 256;  // lines of up to 255 characters
// Suffixes tried before a name is given up as taken; far beyond any real folder.
constexpr int kMaxNameSuffix = 10000;

// The comparable form of a stored path: token expanded, one separator kind.
std::string ComparablePath(std::string_view stored) {
  return platform::FromStoredPath(ExpandProgramFolderToken(stored)).string();
}

bool SamePath(std::string_view a, std::string_view b) {
  // Two stored paths match when they name the same file once expanded, whatever their case or
  // separators.
  return platform::EqualsNoCase(ComparablePath(a), ComparablePath(b));
}

}  // namespace

std::string ExpandProgramFolderToken(std::string_view stored) {
  std::string expanded(stored);
  ReplaceToken(expanded, kProgramFolderToken, GetProgramFolder());
  return expanded;
}

std::filesystem::path ResolveListPath(std::string_view stored) {
  return platform::ResolvePath(ExpandProgramFolderToken(stored));
}

std::string CharacterFileStem(std::string_view name) {
  std::string stem(name);
  for (char& c : stem) {
    auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up are kept, so non-ASCII names pass through; for example "Orc/Chief: 2"
    // gives "Orc_Chief_ 2".
    if (c == '/' || c == '\\' || c == ':' || byte < 0x20 || byte == 0x7F) c = '_';
  }
  return stem;
}

// ---- RGCharListItem ----

bool RGCharListItem::PathTakenByOther(std::string_view candidate) const {
  // The entry itself is skipped by address, so its own stored path never counts against it.
  auto takenIn = [&](const RGCharList& l) {
    for (const auto& entry : l.entries)
      if (&entry != this && SamePath(entry.path, candidate)) return true;
    return false;
  };
  // With a collection, the entries of every list in it are searched; without one, only the entry's
  // own list.
  if (list && list->collection) {
    for (const auto& l : list->collection->lists)
      if (takenIn(l)) return true;
  } else if (list && takenIn(*list)) {
    return true;
  }
  // A file on disk under the entry's current path is its own file. This check comes after the
  // entry search, so another entry using that same path still makes it taken.
  if (!path.empty() && SamePath(path, candidate)) return false;  // the entry's own file
  std::error_code ec;
  // With the error_code overload, a failed existence check counts as no file.
  return std::filesystem::exists(ResolveListPath(candidate), ec);
}

void RGCharListItem::SetPathFromName(std::string_view characterName) {
  if (characterName.empty()) return;
  // The folder is kept as stored, so a "$p" in it stays in the new path.
  const std::string folder(list && !list->folder.empty() ? std::string_view(list->folder) : kDefaultListFolder);
  const std::string stem = CharacterFileStem(characterName);
  // For "Bob" in "$p\Characters", this tries "$p\Characters\Bob.xml", then "$p\Characters\Bob
  // (2).xml", and so on; if every suffix up to kMaxNameSuffix is taken, the path is left as it
  // was.
  for (int n = 1; n <= kMaxNameSuffix; ++n) {
    std::string candidate = folder + "\\" + stem;
    if (n > 1) candidate += " (" + std::to_string(n) + ")";
    candidate += ".xml";
    if (!PathTakenByOther(candidate)) {
      path = std::move(candidate);
      return;
    }
  }
}

void RGCharListItem::WriteText(std::ostream& out) const {
  platform::WriteLine(out, "<character list item>");
  platform::WriteLine(out, path);
  platform::WriteLine(out, name);
  platform::WriteLine(out, "<\\character list item>");
}

void RGCharListItem::ReadText(platform::TaggedReader& in) {
  // The fields come in the order WriteText puts them: the path as stored, then the name.
  in.ReadLine(path, kCharListLine);
  in.ReadLine(name, kCharListLine);
  std::string closing;
  in.ReadLine(closing, kCharListLine);
}

// ---- RGCharList ----

RGCharList::RGCharList(const RGCharList& other)
    : entries(other.entries),
      current(other.current),
      folder(other.folder),
      name(other.name),
      notes(other.notes),
      collection(other.collection) {
  // The copied entries still point at `other`, so they are re-pointed here; working_ is left
  // empty.
  AdoptEntries();
}

RGCharList& RGCharList::operator=(const RGCharList& other) {
  if (this != &other) {
    entries = other.entries;
    current = other.current;
    folder = other.folder;
    name = other.name;
    notes = other.notes;
    collection = other.collection;
    AdoptEntries();
  }
  return *this;
}

// The working character moves with the list, unlike a copy.
RGCharList::RGCharList(RGCharList&& other) noexcept
    : entries(std::move(other.entries)),
      current(other.current),
      folder(std::move(other.folder)),
      name(std::move(other.name)),
      notes(std::move(other.notes)),
      collection(other.collection),
      working_(std::move(other.working_)) {
  AdoptEntries();
}

RGCharList& RGCharList::operator=(RGCharList&& other) noexcept {
  if (this != &other) {
    entries = std::move(other.entries);
    current = other.current;
    folder = std::move(other.folder);
    name = std::move(other.name);
    notes = std::move(other.notes);
    // The collection pointer is carried over as is; the holding collection's AdoptLists resets it
    // when the list sits in a new collection.
    collection = other.collection;
    working_ = std::move(other.working_);
    AdoptEntries();
  }
  return *this;
}

void RGCharList::AdoptEntries() {
  for (auto& entry : entries) entry.list = this;
}

int RGCharList::FindEntry(std::string_view text) const {
  if (text.empty()) return -1;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (platform::EqualsNoCase(entries[i].name, text)) return static_cast<int>(i);
  return -1;
}

RGCharListItem& RGCharList::AppendEntry(RGCharListItem entry) {
  // The returned reference lasts only until the next append reallocates `entries`.
  entry.list = this;
  entries.push_back(std::move(entry));
  return entries.back();
}

bool RGCharList::RemoveEntry(int index) {
  if (index < 0 || index >= Count()) return false;
  // Later entries shift down one index. current is reset to -1 only when it now lies past the end.
  entries.erase(entries.begin() + index);
  if (current >= Count()) current = -1;
  return true;
}

void RGCharList::WriteText(std::ostream& out) const {
  platform::WriteLine(out, "<character list>");
  platform::WriteLine(out, name);
  platform::WriteLine(out, folder);
  for (const auto& entry : entries) entry.WriteText(out);
  notes.WriteText(out);  // nothing for a list without notes
  platform::WriteLine(out, "<\\character list>");
}

void RGCharList::ReadText(platform::TaggedReader& in) {
  // The name and the folder are read in the order WriteText writes them.
  in.ReadLine(name, kCharListLine);
  in.ReadLine(folder, kCharListLine);
  std::string line;
  // Each line read here opens a notes block or an entry. Any line other than "<notes>" is taken as
  // an entry's opening tag, unchecked, and ReadText then reads the next three lines.
  while (in.ReadLine(line, kCharListLine)) {
    // A failed read, an empty line or the closing tag ends the list.
    if (line.empty() || IsExactTag(line, "<\\character list>")) break;
    if (IsExactTag(line, "<notes>")) {
      notes.ReadText(in);
      continue;
    }
    RGCharListItem entry;
    entry.ReadText(in);
    AppendEntry(std::move(entry));
  }
}

// ---- RGCharListCollection ----

RGCharListCollection::RGCharListCollection(const RGCharListCollection& other) : lists(other.lists) { AdoptLists(); }

RGCharListCollection& RGCharListCollection::operator=(const RGCharListCollection& other) {
  if (this != &other) {
    lists = other.lists;
    AdoptLists();
  }
  return *this;
}

RGCharListCollection::RGCharListCollection(RGCharListCollection&& other) noexcept : lists(std::move(other.lists)) {
  AdoptLists();
}

RGCharListCollection& RGCharListCollection::operator=(RGCharListCollection&& other) noexcept {
  if (this != &other) {
    lists = std::move(other.lists);
    AdoptLists();
  }
  return *this;
}

void RGCharListCollection::AdoptLists() {
  for (auto& l : lists) l.collection = this;
}

int RGCharListCollection::FindList(std::string_view text) const {
  if (text.empty()) return -1;
  for (std::size_t i = 0; i < lists.size(); ++i)
    if (platform::EqualsNoCase(lists[i].name, text)) return static_cast<int>(i);
  return -1;
}

// collection is set before the push, so the move constructor carries it into the stored list, and
// AdoptEntries points the entries at the stored list.
RGCharList& RGCharListCollection::AppendList(RGCharList list) {
  list.collection = this;
  lists.push_back(std::move(list));
  return lists.back();
}

bool RGCharListCollection::RemoveList(int index) {
  if (index < 0 || index >= Count()) return false;
  // Erasing move-assigns the later lists down, and each one re-adopts its entries at its new
  // address.
  lists.erase(lists.begin() + index);
  return true;
}

RGCharList* RGCharListCollection::At(int index) {
  return index >= 0 && index < Count() ? &lists[static_cast<std::size_t>(index)] : nullptr;
}

const RGCharList* RGCharListCollection::At(int index) const {
  return index >= 0 && index < Count() ? &lists[static_cast<std::size_t>(index)] : nullptr;
}

void RGCharListCollection::WriteText(std::ostream& out) const {
  platform::WriteLine(out, "<character list collection>");
  for (const auto& l : lists) l.WriteText(out);
  platform::WriteLine(out, "<\\character list collection>");
}

void RGCharListCollection::ReadText(platform::TaggedReader& in) {
  std::string line;
  while (in.ReadLine(line, kCharListLine)) {
    // Each line other than the closing tag or an empty line is taken as a list's opening line.
    if (line.empty() || IsExactTag(line, "<\\character list collection>")) break;
    RGCharList l;
    l.ReadText(in);
    AppendList(std::move(l));
  }
}
