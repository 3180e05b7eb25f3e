#pragma once
// Large rule sets for the configuration benchmarks: a list of records grown to
// `target` by copies of its own records under new names.
#include <cstddef>
#include <string>
#include <utility>

template <class List>
void Grow(List& list, std::size_t target, int scale) {
  const std::size_t base = list.size();
  for (std::size_t i = 0; base > 0 && list.size() < target; ++i) {
    auto copy = list[i % base];
    copy.Name.append(" ").append(std::to_string(i)).append("-").append(std::to_string(scale));
    list.push_back(std::move(copy));
  }
}
