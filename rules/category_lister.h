#pragma once
// The category lists of feats and objects, made from the categories their
// records name.
#include <string>

#include "platform/name_table.h"
#include "rules/rg_strings.h"

// Appends each category a list of records names unless it is empty, "None" or
// listed, and gives its position (-1 for none); thousands of records name a
// handful of categories, found through a table of the names.
class CategoryLister {
 public:
  explicit CategoryLister(RGStrings& list);
  int List(const std::string& category);

 private:
  RGStrings& list_;
  platform::NoCaseNameTable names_;
};
