#include "rules/notes_placement.h"

#include "platform/case_fold.h"
#include "rules/text_utils.h"

RGNotePlacer::RGNotePlacer(RGDungeonNotes& root, Orphan orphan) : root_(root), orphan_(orphan) {}

void RGNotePlacer::IndexTree() {
  indexed_ = true;
  for (std::size_t i = 0; i < root_.Notes.size(); ++i) Index({i});
}

RGDungeonNotes& RGNotePlacer::HolderOf(const Path& path) {
  RGDungeonNotes* holder = &root_;
  for (std::size_t level = 0; level + 1 < path.size(); ++level) holder = &holder->Notes[path[level]].ChildNotes();
  return *holder;
}

RGDungeonNote& RGNotePlacer::At(const Path& path) { return HolderOf(path).Notes[path.back()]; }

std::string RGNotePlacer::MatchKey(const RGDungeonNote& note) {
  return platform::FoldCase(note.Title) + '\n' + platform::FoldCase(note.EffectiveParent()) + '\n' +
         platform::FoldCase(note.EffectiveGroup());
}

void RGNotePlacer::Index(const Path& path) {
  Path at = path;
  IndexBelow(At(path), at);
}

void RGNotePlacer::IndexBelow(const RGDungeonNote& note, Path& at) {
  // Search order is the order of the paths: a note before its sub-notes, they
  // before the note's next sibling. A path smaller than the one kept comes first.
  auto [kept, added] = first_.try_emplace(platform::FoldCase(note.Title));
  if (added || at < kept->second) kept->second = at;
  if (at.size() == 1 && orphan_ == Orphan::Matching) topMatches_.insert(MatchKey(note));
  if (!note.Children) return;
  for (std::size_t i = 0; i < note.Children->Notes.size(); ++i) {
    at.push_back(i);
    IndexBelow(note.Children->Notes[i], at);
    at.pop_back();
  }
}

void RGNotePlacer::Append(RGDungeonNotes& holder, Path path, RGDungeonNote note) {
  note.Owner = &holder;
  path.push_back(holder.Notes.size());
  holder.Notes.push_back(std::move(note));
  Index(path);
}

bool RGNotePlacer::Place(RGDungeonNote note) {
  if (!indexed_) {
    // Into an empty tree (most records hold one note) the note goes at the
    // top: there is no parent to find and no title to clash with.
    if (root_.Notes.empty()) {
      if (orphan_ == Orphan::Strict) {
        note.Parent = note.EffectiveParent();
        note.Group = note.EffectiveGroup();
      }
      note.Owner = &root_;
      root_.Notes.push_back(std::move(note));
      return true;
    }
    IndexTree();
  }
  auto parent = first_.find(platform::FoldCase(note.EffectiveParent()));
  if (parent != first_.end()) {
    Path path = parent->second;
    // Damaged data may chain thousands of notes: past a fixed depth they stay
    // linked by title in the deepest collection instead of nesting further.
    if (path.size() < static_cast<std::size_t>(kMaxNoteNesting)) {
      Append(At(path).ChildNotes(), path, std::move(note));
    } else {
      RGDungeonNotes& holder = HolderOf(path);
      path.pop_back();
      Append(holder, path, std::move(note));
    }
    return true;
  }
  if (orphan_ == Orphan::Strict) {
    if (first_.count(platform::FoldCase(note.Title))) return false;
    note.Parent = note.EffectiveParent();
    note.Group = note.EffectiveGroup();
  } else if (topMatches_.count(MatchKey(note))) {
    return false;
  }
  Append(root_, {}, std::move(note));
  return true;
}
