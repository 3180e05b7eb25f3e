#include "rules/category_lister.h"

#include <cstddef>

#include "platform/case_fold.h"
#include "rules/text_utils.h"

CategoryLister::CategoryLister(RGStrings& list) : list_(list) {
  for (int i = 0; i < list_.Count(); ++i)
    names_.Add(list_.Items[static_cast<std::size_t>(i)], static_cast<std::size_t>(i));
}

int CategoryLister::List(const std::string& category) {
  if (category.empty() || IsNone(category)) return -1;
  // Records nearly always spell a category as the one listed: a short list is
  // looked through for the very bytes before a name is folded and hashed.
  // Listed categories differ without regard to case, so a match is the match.
  constexpr std::size_t kShortList = 16;
  if (list_.Items.size() <= kShortList)
    for (std::size_t i = 0; i < list_.Items.size(); ++i)
      if (list_.Items[i] == category) return static_cast<int>(i);
  const std::ptrdiff_t at =
      names_.Find(category, [&](std::size_t i) { return platform::EqualsNoCase(list_.Items[i], category); });
  if (at >= 0) return static_cast<int>(at);
  list_.Add(category);
  names_.Add(list_.Items.back(), list_.Items.size() - 1);
  return list_.Count() - 1;
}
