/*
 * Works out how large a parsed document would grow with its internal entities expanded, and builds
 * node text with those entities expanded. ExpansionMeter walks the tree summing the bytes of
 * text-like nodes, attribute values included, and measures each referenced entity once through a
 * memo shared between nested meters, where an in-progress mark exposes reference cycles.
 * AppendListText follows references recursively, bounded by the same nesting cap.
 */
#include "xmldata/xml_entities.h"

#include <libxml/entities.h>
#include <libxml/hash.h>

#include <cstring>
#include <unordered_map>

namespace {

// Entities libxml2 parsed nest no deeper than this; deeper counts as a cycle.
constexpr int kMaxEntityNesting = 64;

xmlEntity* ReferencedEntity(const xmlNode* ref) {
  // A reference the parser linked to its declaration keeps it as its child; otherwise the entity
  // is looked up by name in the document.
  if (ref->children && ref->children->type == XML_ENTITY_DECL) return reinterpret_cast<xmlEntity*>(ref->children);
  return ref->doc ? xmlGetDocEntity(ref->doc, ref->name) : nullptr;
}

bool HasInternalEntities(const xmlDoc* doc) {
  return doc && doc->intSubset && doc->intSubset->entities &&
         xmlHashSize(static_cast<xmlHashTablePtr>(doc->intSubset->entities)) > 0;
}

class ExpansionMeter {
 public:
  explicit ExpansionMeter(std::size_t limit) : limit_(limit) {}

  // Adds the expanded size of a list of siblings and what lies below them.
  bool AddList(const xmlNode* node, int nesting) {
    for (; node; node = node->next)
      if (!AddNode(node, nesting)) return false;
    return true;
  }

 private:
  bool Add(std::size_t bytes) {
    total_ += bytes;
    return total_ <= limit_;
  }

  bool AddNode(const xmlNode* node, int nesting) {
    switch (node->type) {
      case XML_TEXT_NODE:
      case XML_CDATA_SECTION_NODE:
      case XML_COMMENT_NODE:
      case XML_PI_NODE:
        return Add(node->content ? std::strlen(reinterpret_cast<const char*>(node->content)) : 0);
      case XML_ENTITY_REF_NODE: {
        std::size_t size = 0;
        // An entity of 10 bytes referenced 1000 times adds 10,000 bytes, though its content is
        // walked only once and its size afterwards read from sizes_.
        return EntitySize(ReferencedEntity(node), nesting, size) && Add(size);
      }
      case XML_ELEMENT_NODE:
        for (const xmlAttr* a = node->properties; a; a = a->next)
          if (!AddList(a->children, nesting)) return false;
        return AddChildren(node->children, nesting);
      default:
        return true;  // the DTD and its declarations count only where referenced
    }
  }

  // Elements nest deeply only where the parser allowed it; walked without recursion.
  bool AddChildren(const xmlNode* first, int nesting) {
    // The climb back up stops at the list's parent, so the walk never leaves the subtree it was
    // given.
    const xmlNode* top = first ? first->parent : nullptr;
    const xmlNode* node = first;
    while (node) {
      if (node->type == XML_ELEMENT_NODE) {
        for (const xmlAttr* a = node->properties; a; a = a->next)
          if (!AddList(a->children, nesting)) return false;
        if (node->children) {
          node = node->children;
          continue;
        }
      } else if (!AddNode(node, nesting)) {
        return false;
      }
      while (node && !node->next) {
        node = node->parent;
        if (node == top) return true;
      }
      if (node) node = node->next;
    }
    return true;
  }

  // The entity's expanded size, worked out once.
  bool EntitySize(xmlEntity* entity, int nesting, std::size_t& size) {
    if (!entity) return true;
    auto known = sizes_.find(entity);
    if (known != sizes_.end()) {
      if (known->second == kOpen) return false;  // a reference cycle
      size = known->second;
      return true;
    }
    if (nesting >= kMaxEntityNesting) return false;
    // The entity is marked in progress before its content is measured, so a reference back to it
    // from inside finds kOpen and fails.
    sizes_[entity] = kOpen;
    ExpansionMeter inner(limit_);
    // The inner meter starts its total at zero but borrows the memo, so entities measured inside
    // are remembered; the swap back returns the memo with them included.
    inner.sizes_.swap(sizes_);
    const bool within = inner.AddList(entity->children, nesting + 1);
    sizes_.swap(inner.sizes_);
    if (!within) return false;
    size = inner.total_;
    sizes_[entity] = size;
    return true;
  }

  static constexpr std::size_t kOpen = static_cast<std::size_t>(-1);
  std::unordered_map<const xmlEntity*, std::size_t> sizes_;
  std::size_t total_ = 0;
  std::size_t limit_;
};

void AppendListText(std::string& out, const xmlNode* node, int nesting) {
  for (; node; node = node->next) {
    if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
      if (node->content) out += reinterpret_cast<const char*>(node->content);
    } else if (node->type == XML_ENTITY_REF_NODE && nesting < kMaxEntityNesting) {
      if (const xmlEntity* entity = ReferencedEntity(node)) AppendListText(out, entity->children, nesting + 1);
    }
  }
}

}  // namespace

// For a 10,000-byte file: 10,000 × 4 + 65,536 = 105,536 bytes.
std::size_t EntityExpansionLimit(std::size_t fileBytes) {
  constexpr std::size_t kGrowth = 4;
  constexpr std::size_t kAllowance = std::size_t{64} << 10;
  return fileBytes * kGrowth + kAllowance;
}

bool EntityExpansionWithin(xmlDoc* doc, std::size_t limit) {
  if (!HasInternalEntities(doc)) return true;
  ExpansionMeter meter(limit);
  return meter.AddList(doc->children, 0);
}

std::string XmlListText(const xmlNode* list) {
  std::string out;
  AppendListText(out, list, 0);
  return out;
}
