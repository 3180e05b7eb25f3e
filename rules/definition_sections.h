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
