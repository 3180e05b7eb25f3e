#pragma once
// Merging a template creature's text into a base creature's text.
#include <string>
#include <string_view>

// "As base creature" or "None" keeps the base; "-text" gives the text; "+n"
// raises every number of the base (runs of at most five digits) by n; "+text"
// gives the text; otherwise the template text replaces the base (when
// `replacing` or the base is "None") or is added after it with ", ".
std::string MergeTemplateText(std::string_view base, std::string_view templ, bool replacing);
