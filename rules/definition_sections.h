#pragma once
// What the section readers and writers of the text configuration file share:
// their line buffers and the rule that ends a definition section.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/case_fold.h"
#include "platform/name_table.h"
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
  // Position of the first record whose Name is `name` among the first `count`
  // (all when more than there are); -1 when there is none.
  template <class Records>
  int Find(const Records& records, std::string_view name, std::size_t count = SIZE_MAX) {
    count = std::min(count, records.size());
    if (count < table_.Size()) table_.Clear();
    for (std::size_t i = table_.Size(); i < count; ++i) table_.Add(records[i].Name, i);
    return static_cast<int>(
        table_.Find(name, [&](std::size_t at) { return platform::EqualsNoCase(records[at].Name, name); }));
  }

 private:
  platform::NoCaseNameTable table_;
};

// Positions of a configuration's objects by name (ignoring case), so that a
// load of thousands of objects finds each one's namesakes at once. It follows
// the list as ReadObject appends to it; nothing else may change the list meanwhile.
class ObjectNameIndex {
 public:
  explicit ObjectNameIndex(const RecordList<Obj_Data>& objects);
  // The first object of that name, in list order, for which `matches(position)`
  // holds; -1 when there is none.
  template <class Matches>
  int Find(std::string_view name, Matches matches) const {
    return static_cast<int>(table_.Find(name, matches));
  }
  void Add(std::string_view name, int position) { table_.Add(name, static_cast<std::size_t>(position)); }
  // The same two for a name whose platform::HashNoCase is known.
  template <class Matches>
  int FindHashed(std::size_t hash, Matches matches) const {
    return static_cast<int>(table_.FindHashed(hash, matches));
  }
  void AddHashed(std::size_t hash, int position) { table_.AddHashed(hash, static_cast<std::size_t>(position)); }

 private:
  platform::NoCaseNameTable table_;
};
