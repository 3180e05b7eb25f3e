// The notes tree: copies, lookups, adding with duplicate checks, removal and pasting.
#include "rules/notes.h"

#include "platform/case_fold.h"
#include "platform/clock.h"
#include "platform/text_codec.h"
#include "rules/messages.h"
#include "rules/text_utils.h"

using platform::EqualsNoCase;

// ---- RGDungeonNote ----

RGDungeonNote::RGDungeonNote() : TimeStamp(static_cast<std::int64_t>(platform::Now())) {}

// Written is not copied and starts false. A note titled "Cave" whose Parent and Group are "None"
// copies with Parent "Cave" and Group "Cave", so the copy no longer reads as top-level through
// "None".
RGDungeonNote::RGDungeonNote(const RGDungeonNote& other)
    : Title(other.Title),
      Text(other.Text),
      Parent(other.EffectiveParent()),
      Group(other.EffectiveGroup()),
      Chart(other.Chart),
      MaxLength(other.MaxLength),
      Flags(other.Flags),
      TimeStamp(other.TimeStamp),
      Heading(other.Heading),
      OpenContent(other.OpenContent),
      Boxed(other.Boxed) {
  // The sub-note collection is copied through its own copy constructor, which points each copied
  // sub-note's Owner at the new collection. An existing but empty sub-note collection is not
  // copied, so the copy's Children stays null.
  if (other.GetChildCount() > 0) Children = std::make_unique<RGDungeonNotes>(*other.Children);
}

RGDungeonNote& RGDungeonNote::operator=(const RGDungeonNote& other) {
  if (this != &other) {
    // The copy is built before anything is overwritten. The move assignment below also moves
    // Owner, which is null in a fresh copy, so the current Owner is saved and put back to keep the
    // note in its collection.
    RGDungeonNote copy(other);
    RGDungeonNotes* owner = Owner;
    *this = std::move(copy);
    Owner = owner;
  }
  return *this;
}

// A defaulted move carries the Children pointer across, so sub-notes keep their Owner, which is
// the same heap collection.
RGDungeonNote::RGDungeonNote(RGDungeonNote&& other) noexcept = default;
RGDungeonNote& RGDungeonNote::operator=(RGDungeonNote&& other) noexcept = default;
RGDungeonNote::~RGDungeonNote() = default;

// This returns a reference to a member, so it is valid only while the note lives and that member
// is unchanged.
const std::string& RGDungeonNote::EffectiveParent() const { return IsNone(Parent) ? Title : Parent; }
const std::string& RGDungeonNote::EffectiveGroup() const { return IsNone(Group) ? Title : Group; }

void RGDungeonNote::StampTime() { TimeStamp = static_cast<std::int64_t>(platform::Now()); }

int RGDungeonNote::GetChildCount() const { return Children ? Children->Count() : 0; }

RGDungeonNote* RGDungeonNote::GetChild(int index) {
  // The pointer points into the sub-note vector and is invalidated when that vector grows.
  if (!Children || index < 0 || index >= Children->Count()) return nullptr;
  return &Children->Notes[static_cast<std::size_t>(index)];
}

RGDungeonNotes& RGDungeonNote::ChildNotes() {
  if (!Children) Children = std::make_unique<RGDungeonNotes>();
  return *Children;
}

void RGDungeonNote::ApplyMaxLength() {
  // A MaxLength of 0 empties the text.
  if (MaxLength >= 0) Text = std::string(platform::Utf8Prefix(Text, static_cast<std::size_t>(MaxLength)));
}

bool RGDungeonNote::SameGroup(const RGDungeonNote& other) const {
  return EqualsNoCase(EffectiveGroup(), other.EffectiveGroup());
}

// ---- RGDungeonNotes: ownership ----

RGDungeonNotes::RGDungeonNotes(const RGDungeonNotes& other) : Notes(other.Notes) { AdoptNotes(); }

RGDungeonNotes& RGDungeonNotes::operator=(const RGDungeonNotes& other) {
  if (this != &other) {
    Notes = other.Notes;
    // Copied notes arrive with a null Owner from the note copy constructor, so they are adopted
    // here.
    AdoptNotes();
  }
  return *this;
}

RGDungeonNotes::RGDungeonNotes(RGDungeonNotes&& other) noexcept : Notes(std::move(other.Notes)) { AdoptNotes(); }

RGDungeonNotes& RGDungeonNotes::operator=(RGDungeonNotes&& other) noexcept {
  if (this != &other) {
    Notes = std::move(other.Notes);
    // Moved notes still name the source collection as Owner until they are repointed here.
    AdoptNotes();
  }
  return *this;
}

void RGDungeonNotes::AdoptNotes() {
  for (auto& n : Notes) n.Owner = this;
}

void RGDungeonNotes::Append(RGDungeonNote note) {
  note.Owner = this;
  Notes.push_back(std::move(note));
}

// ---- RGDungeonNotes: lookups ----

RGDungeonNote* RGDungeonNotes::Find(std::string_view title, bool topOnly) {
  // Returned pointers point into Notes, and any later Append can reallocate it.
  for (auto& n : Notes) {
    if (EqualsNoCase(n.Title, title)) return &n;
    if (!topOnly && n.Children)
      if (RGDungeonNote* found = n.Children->Find(title, false)) return found;
  }
  return nullptr;
}

RGDungeonNote* RGDungeonNotes::FindInGroup(std::string_view title, std::string_view group) {
  // With a group given, only this level is searched, not the sub-notes.
  if (group.empty()) return Find(title, false);
  for (auto& n : Notes) {
    if (!EqualsNoCase(n.Title, title)) continue;
    // A group equal to the title accepts any note of that title.
    if (EqualsNoCase(group, title) || EqualsNoCase(group, n.EffectiveGroup()) ||
        EqualsNoCase(group, n.EffectiveParent()))
      return &n;
  }
  return nullptr;
}

RGDungeonNote* RGDungeonNotes::FindMatching(const RGDungeonNote& note) {
  for (auto& n : Notes)
    if (EqualsNoCase(n.Title, note.Title) && EqualsNoCase(n.EffectiveParent(), note.EffectiveParent()) &&
        EqualsNoCase(n.EffectiveGroup(), note.EffectiveGroup()))
      return &n;
  return nullptr;
}

RGDungeonNote* RGDungeonNotes::GetRoot(RGDungeonNote* note) {
  // Parents may form a cycle in damaged data: never take more steps than there are notes.
  int steps = 0;
  // Only top-level notes and their direct sub-notes are counted. Example: 3 notes, one holding 2
  // sub-notes, allow 5 steps.
  for (const auto& n : Notes) steps += 1 + n.GetChildCount();
  while (note && steps-- > 0) {
    // The walk stops at a note whose parent is "None" or its own title, or whose parent cannot be
    // found.
    if (IsNone(note->Parent) || EqualsNoCase(note->Parent, note->Title)) break;
    RGDungeonNote* parent = Find(note->Parent, false);
    if (!parent || parent == note) break;
    note = parent;
  }
  return note;
}

int RGDungeonNotes::CountFlagged(std::uint32_t mask) const {
  int count = 0;
  // A mask of 0 matches no note.
  for (const auto& n : Notes)
    if (n.Flags & mask) ++count;
  return count;
}

// n counts from 0 among the flagged notes only. Example: flags [1,0,1], mask 1 and n 1 give the
// third note.
RGDungeonNote* RGDungeonNotes::GetFlagged(std::uint32_t mask, int n) {
  for (auto& note : Notes)
    if ((note.Flags & mask) && n-- == 0) return &note;
  return nullptr;
}

// ---- RGDungeonNotes: adding ----

bool RGDungeonNotes::Taken(std::string_view title, std::string_view group) {
  return group.empty() ? Find(title, false) != nullptr : FindInGroup(title, group) != nullptr;
}

std::string RGDungeonNotes::MakeUniqueTitle(std::string_view base, std::string_view group) {
  std::string candidate;
  // When all 100 titles are taken, the loop still ends on "<base> 100", which is returned.
  for (int i = 1; i <= 100; ++i) {
    candidate = base.empty() ? FormatToString("New Note %d", i) : FormatToString("%s %d", std::string(base).c_str(), i);
    if (!Taken(candidate, group)) break;
  }
  return candidate;
}

void RGDungeonNotes::MakeUniqueOnConflict(RGDungeonNote& note, std::string_view base, std::string_view group) {
  // A free title is kept unchanged. If all 100 candidates are taken, the title also stays as it
  // was.
  if (!Taken(base, group)) return;
  const std::string baseText(base);
  for (int i = 1; i <= 100; ++i) {
    std::string candidate =
        baseText.empty() ? FormatToString("New Note %d", i) : FormatToString("%s %d", baseText.c_str(), i);
    if (Taken(candidate, group)) continue;
    ErrorMessage("Correcting note name: %s is now %s", note.Title.c_str(), candidate.c_str());
    note.Title = candidate;
    return;
  }
}

bool RGDungeonNotes::AddNote(RGDungeonNote& note, std::string_view parentTitle, bool strict) {
  // Both keys are taken before Parent and Group are rewritten, so they reflect the note as passed.
  // The candidate is a note of this collection titled like the note's effective parent.
  const std::string key = note.EffectiveParent();
  const std::string groupKey = note.EffectiveGroup();
  RGDungeonNote* candidate = FindInGroup(key, groupKey);
  if (!IsNone(parentTitle)) note.Parent = key;
  // The caller's note names this collection as Owner, yet only its copy is stored.
  note.Owner = this;
  note.Group = groupKey;
  const bool sameKey = EqualsNoCase(groupKey, key);

  if (candidate) {
    const std::string& candidateGroup = candidate->EffectiveGroup();
    const bool grouped = !candidateGroup.empty() && !IsNone(candidateGroup);
    if (strict) {
      if (FindMatching(note)) return false;
      // Example: a note titled "Room" with both links "None" gives key and group "Room". A Room
      // already here refuses it, because a group equal to the title accepts any note of that
      // title.
      if (sameKey && (grouped ? FindInGroup(note.Title, groupKey) : Find(note.Title, false))) return false;
    } else {
      MakeUniqueOnConflict(note, note.Title, groupKey);
    }
    if (!grouped) {
      note.Parent = key;
      note.Group = groupKey;
    }
  } else {
    if (strict) {
      if (FindInGroup(note.Title, groupKey) || Find(note.Title, false)) return false;
    } else {
      MakeUniqueOnConflict(note, note.Title, groupKey);
    }
    note.Parent = key;
    note.Group = groupKey;
  }
  // The candidate pointer is not used past this point, which matters because Append may reallocate
  // Notes.
  Append(RGDungeonNote(note));
  return true;
}

bool RGDungeonNotes::AddText(std::string_view title, std::string_view text, std::string_view parentTitle,
                             bool strict) {
  RGDungeonNote note;
  note.Title = std::string(title);
  note.Text = std::string(text);
  return AddNote(note, parentTitle, strict);
}

int RGDungeonNotes::MergeFrom(const RGDungeonNotes& other) {
  // Copy first: merging a collection into itself must not walk a growing list.
  std::vector<std::pair<std::string, std::string>> texts;
  texts.reserve(other.Notes.size());
  for (const auto& n : other.Notes) texts.emplace_back(n.Title, n.Text);
  // Only titles and texts are carried over, added at the top level. Strict adds may refuse some
  // notes, so the returned count can exceed the number actually added.
  for (const auto& [title, text] : texts) AddText(title, text, "None", true);
  return static_cast<int>(texts.size());
}

bool RGDungeonNotes::AddUnder(RGDungeonNote& note, std::string_view parentTitle) {
  // The parent may be found among sub-notes, but the new note is appended to this collection's top
  // level.
  RGDungeonNote* parent = Find(parentTitle, false);
  if (!parent) return false;
  const std::string title = parent->Title;
  const std::string group = parent->EffectiveParent();
  if (FindInGroup(note.Title, title)) return false;
  note.Parent = title;
  note.Group = group;
  return AddNote(note, title, true);
}

// ---- RGDungeonNotes: removing ----

void RGDungeonNotes::RemoveNote(const RGDungeonNote* note) {
  // Only notes held directly in this vector are accepted; a pointer to a sub-note is ignored.
  if (!note || Notes.empty() || note < Notes.data() || note >= Notes.data() + Notes.size()) return;
  RemoveAt(static_cast<int>(note - Notes.data()));
}

void RGDungeonNotes::RemoveAt(int index) {
  if (index < 0 || index >= Count()) return;
  const auto at = static_cast<std::size_t>(index);
  const std::string oldTitle = Notes[at].Title;
  // A top-level note's effective parent is its own title, so notes linked to it keep that title as
  // parent.
  const std::string newTitle = Notes[at].EffectiveParent();
  for (std::size_t i = 0; i < Notes.size(); ++i) {
    RGDungeonNote& n = Notes[i];
    if (i == at || EqualsNoCase(n.Title, oldTitle)) continue;
    const bool linked = EqualsNoCase(n.EffectiveParent(), oldTitle);
    const bool grouped = EqualsNoCase(n.EffectiveGroup(), oldTitle);
    // Example: removing "Hall", whose parent is "Castle", relinks "Door" from "Hall" to "Castle".
    if (linked) n.Parent = newTitle;
    if (grouped) n.Group = newTitle;
  }
  // Erasing moves the later notes, so pointers to them become invalid.
  Notes.erase(Notes.begin() + index);
}

void RGDungeonNotes::ClearWritten() {
  // Sub-note collections keep their marks.
  for (auto& n : Notes) n.Written = false;
}

// ---- RGDungeonNotes: pasting ----

void RGDungeonNotes::PasteTree(RGDungeonNotes& source, const RGDungeonNote& note, std::string_view newParent,
                               std::string_view group) {
  RGDungeonNote copy(note);
  // Both keys and the note's parent are copied first, because AddNote may append to the source and
  // leave `note` dangling.
  const std::string parentKey = newParent.empty() ? copy.Title : std::string(newParent);
  const std::string groupKey = group.empty() ? copy.EffectiveParent() : std::string(group);
  const std::string noteParent = note.EffectiveParent();
  // `note` may live in `source`, which may be this collection: take its place before adding.
  std::size_t selfIndex = source.Notes.size();
  if (!source.Notes.empty() && &note >= source.Notes.data() && &note < source.Notes.data() + source.Notes.size())
    selfIndex = static_cast<std::size_t>(&note - source.Notes.data());
  // Notes appended by pasting into the same collection lie past this count and are not visited
  // again.
  const std::size_t sourceCount = source.Notes.size();

  // A lenient add may rename the copy, so its children are linked to copy.Title as it stands after
  // the add.
  AddNote(copy, noteParent, false);

  const bool anyGroup = groupKey.empty() || IsNone(groupKey);
  for (std::size_t i = 0; i < sourceCount && i < source.Notes.size(); ++i) {
    RGDungeonNote& s = source.Notes[i];
    // The mark makes each source note paste once and ends cycles of links. Notes already marked
    // are skipped, so a caller clears the marks first to paste everything.
    if (s.Written || i == selfIndex) continue;
    if (!EqualsNoCase(s.EffectiveParent(), parentKey) || EqualsNoCase(s.Title, parentKey)) continue;
    // An effective group is empty only when Group holds an empty string.
    if (s.EffectiveGroup().empty()) continue;
    if (!anyGroup && !EqualsNoCase(s.EffectiveGroup(), groupKey)) continue;
    s.Written = true;
    RGDungeonNote child(s);
    child.Parent = copy.Title;
    child.Group = copy.EffectiveParent();
    const std::string title = s.Title;
    const std::string parent = s.EffectiveParent();
    // The child is a local copy, not a note of the source, so no index is excluded at the next
    // level.
    PasteTree(source, child, title, parent);
  }
}
