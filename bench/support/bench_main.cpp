// The main of every benchmark program: the benchmarks named on the command line,
// then the work left to their end, before any static object is destroyed.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <map>
#include <system_error>
#include <vector>

#include "bench/support/bench_end.h"

namespace {

std::vector<std::function<void()>>& EndSteps() {
  static std::vector<std::function<void()>> steps;
  return steps;
}

// Runs the steps added so far, the latest first.
void RunBenchEndSteps() {
  auto& steps = EndSteps();
  while (!steps.empty()) {
    const std::function<void()> step = std::move(steps.back());
    steps.pop_back();
    step();
  }
}

}  // namespace

void AtBenchEnd(std::function<void()> step) { EndSteps().push_back(std::move(step)); }

const std::filesystem::path& BenchFolder(const std::string& name) {
  static std::map<std::string, std::filesystem::path> folders;
  auto found = folders.find(name);
  if (found != folders.end()) return found->second;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vellumar-" + name + "-" + std::to_string(::getpid()));
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  std::filesystem::create_directories(folder);
  AtBenchEnd([folder] {
    std::error_code removeError;
    std::filesystem::remove_all(folder, removeError);
  });
  return folders.emplace(name, folder).first->second;
}

int main(int argc, char** argv) {
  // The user's own data and settings folders are never touched: a benchmark
  // that asks for the program's folders without setting them gets ones of its own.
  const std::filesystem::path home = BenchFolder("home");
  ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  RunBenchEndSteps();
  return 0;
}
