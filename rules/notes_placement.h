#pragma once
// Placing notes read from a file into a notes tree: each new note goes below the
// first note, in the order RGDungeonNotes::Find searches, whose title is its
// effective parent. The tree's titles are indexed once, so that placing many
// notes takes time in proportion to their number, not to its square.
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "rules/notes.h"

class RGNotePlacer {
 public:
  // What becomes of a note whose parent is in no collection of the tree.
  enum class Orphan {
    // As a strict RGDungeonNotes::AddNote: refused when its title is anywhere in
    // the tree, else added at the top with its effective parent and group written out.
    Strict,
    // Added at the top as it is, unless a top-level note has the same title,
    // effective parent and effective group.
    Matching,
  };

  // Takes the notes the tree holds; the tree must not change but through
  // Place while the placer is used.
  RGNotePlacer(RGDungeonNotes& root, Orphan orphan);

  // Places the note (with any sub-notes it holds) and says whether it was kept.
  bool Place(RGDungeonNote note);

 private:
  using Path = std::vector<std::size_t>;  // positions from the top collection down

  // Indexes the whole tree, at the first note that needs it.
  void IndexTree();
  RGDungeonNotes& HolderOf(const Path& path);
  RGDungeonNote& At(const Path& path);
  // Indexes the note at `path` and every sub-note below it.
  void Index(const Path& path);
  void IndexBelow(const RGDungeonNote& note, Path& at);
  void Append(RGDungeonNotes& holder, Path path, RGDungeonNote note);
  static std::string MatchKey(const RGDungeonNote& note);

  RGDungeonNotes& root_;
  Orphan orphan_;
  // Folded title to the first note of that title in search order.
  std::unordered_map<std::string, Path> first_;
  std::unordered_set<std::string> topMatches_;
  bool indexed_ = false;
};
