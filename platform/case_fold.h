#pragma once
// Case-insensitive comparison of names: folds ASCII and the Latin-1 letters of
// UTF-8 text; ordering compares the folded texts byte by byte.
#include <string>
#include <string_view>

namespace platform {

std::string FoldCase(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);
// Negative, zero or positive like strcmp, over the folded texts.
int CompareNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

}  // namespace platform
