#pragma once
// What the HTML parser makes of an exported page: whether it read it without a
// complaint, and the page's text for checking what it shows.
#include <string>

struct HtmlReading {
  int errors = 0;    // what the parser reported; 0 for a clean page
  std::string text;  // the text content of the whole page
};

HtmlReading ReadHtml(const std::string& html);
