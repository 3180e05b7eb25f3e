#pragma once
// Whether a file holds exactly the bytes expected. A difference is told by
// where it begins and the sizes, not by the whole texts: the framework's line
// diff of two files of megabytes would not fit in memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline ::testing::AssertionResult FileHolds(const std::filesystem::path& file, const std::string& expected) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return ::testing::AssertionFailure() << file << " cannot be read";
  std::ostringstream read;
  read << in.rdbuf();
  const std::string bytes = std::move(read).str();
  if (bytes == expected) return ::testing::AssertionSuccess();
  const auto [at, ignored] = std::mismatch(bytes.begin(), bytes.begin() + std::min(bytes.size(), expected.size()),
                                           expected.begin());
  const std::size_t offset = static_cast<std::size_t>(at - bytes.begin());
  return ::testing::AssertionFailure() << file << " holds " << bytes.size() << " bytes, not the " << expected.size()
                                       << " expected; they differ from byte " << offset << ": \""
                                       << bytes.substr(offset, 60) << "\" where \"" << expected.substr(offset, 60)
                                       << "\" was expected";
}
