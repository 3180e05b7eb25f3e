/*
 * Indexes the direct children of one root that pass the namespace test for "Creature" and carry a
 * "Name" attribute. A forward map goes from the case-folded name to those elements, and a reverse
 * map goes from each element to its folded name. Build fills both maps from the root's children in
 * document order, and Added and Removed then keep them in step with later edits. The reverse map
 * lets Removed find an element's bucket without reading its attribute again. Lookups fold the
 * asked name the same way, then prefer an entry spelled exactly as asked.
 */
#include "xmldata/creature_name_index.h"

#include <algorithm>

#include "platform/case_fold.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_namespace.h"

namespace {

constexpr char kIndexedElement[] = "Creature";
constexpr char kIndexedName[] = "Name";

}  // namespace

void CreatureNameIndex::Clear() {
  // Resetting built_ makes Takes refuse every element until the next Build.
  built_ = false;
  root_ = nullptr;
  ns_ = nullptr;
  byFoldedName_.clear();
  foldedNameOf_.clear();
}

void CreatureNameIndex::Build(xmlNode* root, const xmlNs* ns) {
  Clear();
  built_ = true;
  root_ = root;
  ns_ = ns;
  std::string name;
  // A null root leaves both maps empty but the index marked built, and Added still refuses
  // elements because Takes needs root_.
  for (xmlNode* child = root ? root->children : nullptr; child; child = child->next) {
    if (!IsSchemaElement(child, kIndexedElement, ns_) || !XmlGetAttr(child, name, kIndexedName)) continue;
    std::string folded = platform::FoldCase(name);
    // Children are visited in document order, so each bucket is already in document order here
    // without sorting.
    byFoldedName_[folded].push_back({child, name});
    foldedNameOf_.emplace(child, std::move(folded));
  }
}

const std::vector<CreatureNameIndex::Entry>* CreatureNameIndex::EntriesOf(std::string_view name) const {
  auto found = byFoldedName_.find(platform::FoldCase(name));
  // Null both for an unknown name and for an empty bucket, so callers need test only the pointer.
  return found == byFoldedName_.end() || found->second.empty() ? nullptr : &found->second;
}

std::size_t CreatureNameIndex::Count(std::string_view name) const {
  const std::vector<Entry>* entries = EntriesOf(name);
  return entries ? entries->size() : 0;
}

std::set<std::string> CreatureNameIndex::FoldedNames() const {
  std::set<std::string> names;
  // A removal may leave a name without elements.
  for (const auto& [folded, entries] : byFoldedName_)
    if (!entries.empty()) names.insert(folded);
  return names;
}

xmlNode* CreatureNameIndex::First(std::string_view name) const {
  const std::vector<Entry>* entries = EntriesOf(name);
  if (!entries) return nullptr;
  // Exact spelling wins. For a bucket holding "Orc" then "orc", First("orc") returns the second
  // element, while First("ORC") matches neither and falls back to the first.
  for (const Entry& entry : *entries)
    if (entry.name == name) return entry.element;
  return entries->front().element;
}

xmlNode* CreatureNameIndex::Last(std::string_view name) const {
  const std::vector<Entry>* entries = EntriesOf(name);
  if (!entries) return nullptr;
  // Mirrors First from the back: the last exact spelling, else the last element of the bucket.
  for (auto it = entries->rbegin(); it != entries->rend(); ++it)
    if (it->name == name) return it->element;
  return entries->back().element;
}

bool CreatureNameIndex::Takes(const xmlNode* element) const {
  // Only direct children of the indexed root are taken, and only after a Build.
  return built_ && element && root_ && element->parent == root_ && IsSchemaElement(element, kIndexedElement, ns_);
}

void CreatureNameIndex::Added(xmlNode* element) {
  std::string name;
  // The reverse-map test makes a repeated Added for one element do nothing, and an element without
  // a "Name" is not indexed.
  if (!Takes(element) || foldedNameOf_.count(element) || !XmlGetAttr(element, name, kIndexedName)) return;
  std::string folded = platform::FoldCase(name);
  std::vector<Entry>& entries = byFoldedName_[folded];
  entries.push_back({element, name});
  // Two creatures of one name are rare (the editors refuse them); their order
  // decides which one a lookup finds.
  if (entries.size() > 1) PutInDocumentOrder(entries);
  foldedNameOf_.emplace(element, std::move(folded));
}

void CreatureNameIndex::Removed(const xmlNode* element) {
  auto known = foldedNameOf_.find(element);
  // Elements that were never indexed are passed over.
  if (known == foldedNameOf_.end()) return;
  auto entries = byFoldedName_.find(known->second);
  if (entries != byFoldedName_.end()) {
    std::erase_if(entries->second, [element](const Entry& entry) { return entry.element == element; });
    // An emptied bucket is erased, so neither EntriesOf nor FoldedNames sees the name any more.
    if (entries->second.empty()) byFoldedName_.erase(entries);
  }
  foldedNameOf_.erase(known);
}

void CreatureNameIndex::PutInDocumentOrder(std::vector<Entry>& entries) const {
  std::unordered_map<const xmlNode*, std::size_t> position;
  // Every entry gets a slot here, so position.at below cannot miss; an element not met among the
  // children keeps position 0 and sorts first.
  for (const Entry& entry : entries) position.emplace(entry.element, 0);
  std::size_t at = 0;
  // One walk over the root's children numbers each child by its place, whatever its kind.
  for (const xmlNode* child = root_->children; child; child = child->next, ++at)
    if (auto found = position.find(child); found != position.end()) found->second = at;
  // The stable sort keeps entries with equal positions in their present order.
  std::stable_sort(entries.begin(), entries.end(), [&position](const Entry& a, const Entry& b) {
    return position.at(a.element) < position.at(b.element);
  });
}
