// The guarded whole-file read (descriptor opened without blocking, checked to be
// a regular file of bounded size, read in chunks) against a plain stream read of
// the same file: the checks must cost nothing that matters.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/text_file.h"

namespace {

std::filesystem::path MakeFile(std::int64_t bytes) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("vellumar-read-bench-" + std::to_string(::getpid()) + "-" + std::to_string(bytes));
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  std::string line = "<class feature>\r\nSneak Attack +%dd6\r\n35 2147483647 0\r\n";
  for (std::int64_t written = 0; written < bytes; written += static_cast<std::int64_t>(line.size())) out << line;
  return path;
}

void BM_PlainStreamRead(benchmark::State& state) {
  const auto path = MakeFile(state.range(0));
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    std::string bytes = std::move(buffer).str();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
  std::filesystem::remove(path);
}

void BM_GuardedRead(benchmark::State& state) {
  const auto path = MakeFile(state.range(0));
  for (auto _ : state) {
    auto bytes = platform::ReadFileBytes(path);
    benchmark::DoNotOptimize(bytes->data());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
  std::filesystem::remove(path);
}

}  // namespace

BENCHMARK(BM_PlainStreamRead)->Arg(4 << 10)->Arg(1 << 20)->Arg(16 << 20);
BENCHMARK(BM_GuardedRead)->Arg(4 << 10)->Arg(1 << 20)->Arg(16 << 20);
