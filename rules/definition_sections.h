#pragma once
// What the section readers and writers of the text configuration file share:
// their line buffers and the rule that ends a definition section.
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/case_fold.h"
#include "platform/tagged_reader.h"
#include "platform/text_codec.h"

class Obj_Data;
class TConfigData;
extern TConfigData* gConfigData;

// Line buffers (terminator included) of the configuration's readers.
inline constexpr std::size_t kConfigLineBuffer = 512;      // top level and most section lines
inline constexpr std::size_t kDefinitionNameBuffer = 100;  // names of races, classes and objects
inline constexpr std::size_t kStringListBuffer = 256;      // string-list entries
inline constexpr std::size_t kShortLineBuffer = 128;       // skipped lines, spells-per-day rows

// Race, class and object sections end at an empty line or any line shorter than
// two characters (which would match every lenient tag).
inline bool EndsDefinitionSection(std::string_view line) { return platform::Utf8ShorterThan(line, 2); }

// "None" (any case) marks a text field that is not set.
inline bool IsNoneText(std::string_view text) { return platform::EqualsNoCase(text, "None"); }

// One number on its own line, followed by a blank as in every number row.
inline void WriteNumberLine(std::ostream& out, std::int64_t value) { out << value << " \n"; }

// Reads one number and skips the rest of its line.
inline int ReadNumberLine(platform::TaggedReader& in) {
  int value = in.ReadInt();
  in.EndNumberLine();
  return value;
}

// Record readers and writers reach the configuration through gConfigData: while
// a configuration reads or writes itself, gConfigData names it.
class ActiveConfiguration {
 public:
  explicit ActiveConfiguration(const TConfigData* config) : previous_(gConfigData) {
    gConfigData = const_cast<TConfigData*>(config);
  }
  ~ActiveConfiguration() { gConfigData = previous_; }
  ActiveConfiguration(const ActiveConfiguration&) = delete;
  ActiveConfiguration& operator=(const ActiveConfiguration&) = delete;

 private:
  TConfigData* previous_;
};

// The first record of each name (ignoring case) of a list that is only
// appended to while it is used, as a scan comparing names with EqualsNoCase
// finds it: a load of thousands of classes or races finds each one's namesake
// at once. Records appended since the last look-up are taken in at the next.
class RecordNameIndex {
 public:
  // Position of the first record whose Name is `name`; -1 when there is none.
  template <class Record>
  int Find(const std::vector<Record>& records, std::string_view name) {
    if (records.size() < indexed_) {
      first_.clear();
      indexed_ = 0;
    }
    for (; indexed_ < records.size(); ++indexed_)
      first_.try_emplace(platform::FoldCase(records[indexed_].Name), static_cast<int>(indexed_));
    auto found = first_.find(platform::FoldCase(name));
    if (found == first_.end()) return -1;
    if (platform::EqualsNoCase(records[static_cast<std::size_t>(found->second)].Name, name)) return found->second;
    // The same letters in bytes of another length, which EqualsNoCase tells apart.
    for (std::size_t i = 0; i < records.size(); ++i)
      if (platform::EqualsNoCase(records[i].Name, name)) return static_cast<int>(i);
    return -1;
  }

 private:
  std::unordered_map<std::string, int> first_;
  std::size_t indexed_ = 0;
};

// Positions of a configuration's objects by name (ignoring case), so that a
// load of thousands of objects finds each one's namesakes at once. It follows
// the list as ReadObject appends to it; nothing else may change the list meanwhile.
class ObjectNameIndex {
 public:
  explicit ObjectNameIndex(const std::vector<Obj_Data>& objects);
  // Positions of the objects of that name, in list order; none when there are none.
  const std::vector<int>* Find(std::string_view name) const;
  void Add(std::string_view name, int position);

 private:
  std::unordered_map<std::string, std::vector<int>> positions_;
};
