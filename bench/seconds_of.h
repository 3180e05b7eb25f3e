#pragma once
// Seconds a piece of work takes, for benchmarks that time it beside its floor in one run.
#include <chrono>

template <class Work>
double SecondsOf(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
