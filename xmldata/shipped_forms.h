#pragma once
// The earlier shipped forms of the files a first start seeds into the user's
// data folder (the creature file, the stylesheets and the sheets), by digest:
// a copy in one of them is one the user has not changed, and a creature record
// whose own fields are those of a record in one of them is a shipped record the
// user has not changed (the program may have written it back). The list is data
// shipped beside them, made from the files' history by scripts/shipped-forms.
#include <libxml/tree.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

// The list's file in the installed data folder.
inline constexpr char kShippedFormsFile[] = "ShippedForms.txt";

class ShippedForms {
 public:
  // A missing or unreadable list recognises nothing, so that every copy stays the user's.
  static ShippedForms Read(const std::filesystem::path& file);
  static ShippedForms Parse(std::string_view text);
  // The list's text: each file's forms under "[<file>]", sorted, so that a list
  // made again from the same history is the same text.
  std::string Text() const;

  // Takes one shipped version of a file, named by its path in the data folder
  // ("Character Sheets/Character Sheet.XSL"); a creature file's records too.
  void AddVersion(const std::string& file, std::string_view bytes);
  bool IsShippedFile(const std::string& file, std::string_view bytes) const;
  bool IsShippedRecord(const std::string& file, const xmlNode* record) const;

 private:
  struct Forms {
    std::set<std::uint64_t> files;
    std::set<std::uint64_t> records;
  };
  const Forms* FormsOf(const std::string& file) const;
  std::map<std::string, Forms> forms_;
};

// A record's digest: its element names, attributes and texts, whatever the
// indentation around them or the prefix of their namespace.
std::uint64_t RecordDigest(const xmlNode* element);
// The digest of a creature record's own fields: the record without what the
// program writes anew from the rules whenever it writes the record back (the
// figures its character gives, the texts beside numbers, a race's fields at
// their defaults, the spell resistance a quality's name gives).
std::uint64_t OwnFieldsDigest(const xmlNode* element);

// Each "Creature" element under the root of a creature file's document, with its name.
void ForEachCreatureRecord(xmlDoc* doc, const std::function<void(xmlNode* element, const std::string& name)>& visit);
