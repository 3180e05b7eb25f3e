#pragma once
// Test data files of rows whose parts are separated by "|" ("Balor | full | why"):
// parts trimmed, blank lines and lines starting with "#" left out.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text_file.h"
#include "tests/support/vellumar_test.h"

struct BarRow {
  std::vector<std::string> parts;
  int line = 0;
};

inline std::string TrimmedBarPart(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The rows of a file of tests/data.
inline std::vector<BarRow> ReadBarRows(const std::string& file) {
  const std::optional<std::string> bytes = platform::ReadFileBytes(TestDataPath(file));
  EXPECT_TRUE(bytes) << file;
  std::vector<BarRow> rows;
  std::istringstream in(bytes.value_or(std::string()));
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    line = TrimmedBarPart(line);
    if (line.empty() || line[0] == '#') continue;
    BarRow row{{}, number};
    for (std::size_t start = 0;;) {
      const std::size_t bar = line.find('|', start);
      const std::size_t length = bar == std::string::npos ? std::string::npos : bar - start;
      row.parts.push_back(TrimmedBarPart(line.substr(start, length)));
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}
