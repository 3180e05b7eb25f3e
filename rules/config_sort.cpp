// The sorts that put classes, feats, list generators and objects (and, on
// request, skills and races) into the order every list of the program shows:
// by kind or category position, then by name in the user's collation without
// regard to case, stable.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/collate.h"
#include "platform/ui_services.h"
#include "rules/category_lister.h"
#include "rules/config_data.h"
#include "rules/definition_sections.h"
#include "rules/text_utils.h"

namespace {

void ShowSortProgress(const char* text) {
  platform::UiServices& ui = platform::Ui();
  if (ui.SplashOpen()) ui.SetSplashText(text);
}

// Position of a category in its list; "None" and unknown categories give -1.
int CategoryPosition(const RGStrings& categories, const std::string& category) {
  return IsNoneText(category) ? -1 : categories.IndexOf(category);
}

// Eight bytes of a key from `offset` on as a number that orders as they do;
// a shorter key is padded with zero bytes, which never puts it after a longer
// key it begins.
std::uint64_t KeyPart(std::string_view key, std::size_t offset) {
  std::uint64_t part = 0;
  for (std::size_t i = offset; i < offset + 8; ++i)
    part = part << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0U);
  return part;
}

// A record's place in a sort: its first key and the first bytes of its name's
// key, which settle most comparisons without reaching into the keys of a long
// list, and its position before the sort.
struct SortEntry {
  int key;
  std::uint64_t prefix[2];
  std::size_t index;
};

// Moves the records of a list held by value to the order of the sorted entries.
template <class T>
void PutInOrder(std::vector<T>& list, const std::vector<SortEntry>& entries) {
  // Records move along the cycles of the order in place: a second list of
  // large records would be fresh memory to fault in and free again.
  // The records lie in the order they were read, so each step of a cycle
  // reaches memory at random: the records some steps on are asked for early,
  // and, once a record is at hand, the notes its move hands their new holder.
  constexpr std::size_t kRecordSteps = 8, kNoteSteps = 4;
  const auto askForRecord = [&list](std::size_t i) {
    const char* bytes = reinterpret_cast<const char*>(&list[i]);
    for (std::size_t offset = 0; offset < sizeof(T); offset += 64) __builtin_prefetch(bytes + offset);
  };
  const auto askForNotes = [&list](std::size_t i) {
    if constexpr (requires { list[i].Notes.Notes.data(); }) __builtin_prefetch(list[i].Notes.Notes.data());
  };
  std::vector<bool> placed(list.size(), false);
  for (std::size_t start = 0; start < list.size(); ++start) {
    if (placed[start] || entries[start].index == start) continue;
    T held = std::move(list[start]);
    std::size_t at = start;
    // Two cursors run ahead along the cycle, stopping at its start.
    std::size_t recordAhead = entries[start].index, notesAhead = recordAhead;
    for (std::size_t step = 0; step < kRecordSteps && recordAhead != start; ++step) {
      askForRecord(recordAhead);
      recordAhead = entries[recordAhead].index;
      if (step + 1 == kRecordSteps - kNoteSteps) notesAhead = recordAhead;
    }
    for (std::size_t from = entries[at].index; from != start; from = entries[at].index) {
      if (recordAhead != start) {
        askForRecord(recordAhead);
        recordAhead = entries[recordAhead].index;
      }
      if (notesAhead != start) {
        askForNotes(notesAhead);
        notesAhead = entries[notesAhead].index;
      }
      list[at] = std::move(list[from]);
      placed[at] = true;
      at = from;
    }
    list[at] = std::move(held);
    placed[at] = true;
  }
}

// A record list is put in order by its pointers; the records stay where they are.
template <class T>
void PutInOrder(RecordList<T>& list, const std::vector<SortEntry>& entries) {
  std::vector<std::size_t> order;
  order.reserve(entries.size());
  for (const SortEntry& entry : entries) order.push_back(entry.index);
  list.Reorder(order);
}

// Reorders the list by (first key, name). The first key and the name's
// collation key are taken in one walk over the records, so the sort compares
// ready bytes; the first key is asked of every record, even of a list too
// short to sort.
template <class List, class FirstKey, class Name>
bool SortList(List& list, const char* progress, FirstKey firstKey, Name name) {
  using T = typename List::value_type;
  constexpr bool kNamesHeld = std::is_reference_v<decltype(name(list.front()))>;
  if (list.size() >= 2) ShowSortProgress(progress);
  std::vector<SortEntry> entries;
  entries.reserve(list.size());
  platform::CollationKeyList keys(list.size());
  // Names the list makes on request (a skill's display name) are kept here.
  std::vector<std::string> made;
  if constexpr (!kNamesHeld) made.reserve(list.size());
  // The records of a long list lie apart in memory: each is asked for some
  // steps before the walk reaches it.
  constexpr std::size_t kAhead = 8;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if constexpr (sizeof(T) <= 512)
      if (i + kAhead < list.size()) {
        const char* bytes = reinterpret_cast<const char*>(&list[i + kAhead]);
        for (std::size_t offset = 0; offset < sizeof(T); offset += 64) __builtin_prefetch(bytes + offset);
      }
    entries.push_back({firstKey(list[i]), {}, i});
    if constexpr (kNamesHeld)
      keys.Add(name(list[i]));
    else
      keys.Add(made.emplace_back(name(list[i])));
  }
  keys.Finish();
  if (list.size() < 2) return false;
  for (SortEntry& entry : entries) {
    const std::string_view key = keys[entry.index];
    entry.prefix[0] = KeyPart(key, 0);
    entry.prefix[1] = KeyPart(key, 8);
  }
  const auto before = [&keys](const SortEntry& a, const SortEntry& b) {
    if (a.key != b.key) return a.key < b.key;
    if (a.prefix[0] != b.prefix[0]) return a.prefix[0] < b.prefix[0];
    if (a.prefix[1] != b.prefix[1]) return a.prefix[1] < b.prefix[1];
    return keys[a.index] < keys[b.index];
  };
  // A list saved by the program is read back in order: nothing to move.
  if (std::is_sorted(entries.begin(), entries.end(), before)) return true;
  std::stable_sort(entries.begin(), entries.end(), before);
  PutInOrder(list, entries);
  return true;
}

}  // namespace

bool TConfigData::SortClasses() {
  return SortList(
      Classes, "Sorting: Classes...", [](const class_data& c) { return c.Kind; },
      [](const class_data& c) -> const std::string& { return c.Name; });
}

bool TConfigData::SortFeats() {
  return SortList(
      Feats.Items, "Sorting: Feats...",
      [this](FeatData& feat) {
        if (feat.CategoryIndex == -1) feat.CategoryIndex = CategoryPosition(FeatCategories, feat.CategoryGroup);
        return feat.CategoryIndex;
      },
      [](const FeatData& feat) -> const std::string& { return feat.Name; });
}

bool TConfigData::SortListGens() {
  return SortList(
      ListGens.Items, "Sorting: List Gen Scripts...",
      [this](RGListGen& gen) {
        if (gen.categoryIndex == -1) gen.categoryIndex = CategoryPosition(ListGenCategories, gen.category);
        return gen.categoryIndex;
      },
      [](const RGListGen& gen) -> const std::string& { return gen.name; });
}

bool TConfigData::SortObjects() {
  return SortList(
      Objects, "Sorting: Objects...",
      [this](Obj_Data& object) {
        if (object.CategoryIndex == -1) object.CategoryIndex = CategoryPosition(ObjectCategories, object.Category);
        return object.CategoryIndex;
      },
      [](const Obj_Data& object) -> const std::string& { return object.Name; });
}

bool TConfigData::SortSkills() {
  return SortList(
      Skills, "Sorting: Skills...", [](const RGSkillClass&) { return 0; },
      [](const RGSkillClass& skill) { return skill.GetDisplayName(); });
}

bool TConfigData::SortRaces() {
  return SortList(
      Races, "Sorting: Races...", [](const race_data&) { return 0; },
      [](const race_data& race) -> const std::string& { return race.Name; });
}

void TConfigData::RefreshAfterLoad() {
  RebuildListGenCategories(true);
  SortClasses();
  // The walk that takes the sort keys of feats and objects lists their categories anew.
  FeatCategories.Clear();
  CategoryLister featCategories(FeatCategories);
  SortList(
      Feats.Items, "Sorting: Feats...",
      [&featCategories](FeatData& feat) { return ListFeatCategory(featCategories, feat); },
      [](const FeatData& feat) -> const std::string& { return feat.Name; });
  SortListGens();
  ObjectCategories.Clear();
  CategoryLister objectCategories(ObjectCategories);
  SortList(
      Objects, "Sorting: Objects...",
      [&objectCategories](Obj_Data& object) { return ListObjectCategory(objectCategories, object); },
      [](const Obj_Data& object) -> const std::string& { return object.Name; });
}
