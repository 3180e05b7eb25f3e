#pragma once
// The "Creature" elements of a creature document by name, so that finding a
// creature never walks the document. Names are kept folded to one case, as the
// program compares names; each name keeps its elements in document order.
#include <libxml/tree.h>

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CreatureNameIndex {
 public:
  bool Built() const { return built_; }
  // Indexes every "Creature" child of `root` (none without a root) that passes
  // the namespace test of `ns` and has a "Name".
  void Build(xmlNode* root, const xmlNs* ns);
  // Forgets everything; the next Build starts again from the document.
  void Clear();

  // The first (or last) element named `name`: among those spelled exactly so
  // when there are any, else among those that differ only in case. Null when none.
  xmlNode* First(std::string_view name) const;
  xmlNode* Last(std::string_view name) const;
  // How many elements bear the name, in any case.
  std::size_t Count(std::string_view name) const;
  // Every name borne by an element, folded.
  std::set<std::string> FoldedNames() const;

  // Keep a built index in step with the document: `element` has just become a
  // child of the root, or is about to stop being one. Elements the index does
  // not take (another parent, another name) are passed over.
  void Added(xmlNode* element);
  void Removed(const xmlNode* element);

 private:
  struct Entry {
    xmlNode* element;
    std::string name;  // as spelled in the document
  };
  const std::vector<Entry>* EntriesOf(std::string_view name) const;
  bool Takes(const xmlNode* element) const;
  void PutInDocumentOrder(std::vector<Entry>& entries) const;

  bool built_ = false;
  xmlNode* root_ = nullptr;
  const xmlNs* ns_ = nullptr;
  std::unordered_map<std::string, std::vector<Entry>> byFoldedName_;
  std::unordered_map<const xmlNode*, std::string> foldedNameOf_;
};
