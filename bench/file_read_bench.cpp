// The guarded whole-file read (descriptor opened without blocking, checked to be
// a regular file of bounded size, read in chunks) against a plain read(2) of the
// same file into a buffer of its size: the checks must cost nothing that matters.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/plain_io.h"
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

void BM_PlainRead(benchmark::State& state) {
  const auto path = MakeFile(state.range(0));
  for (auto _ : state) {
    std::string bytes = plain_io::ReadWhole(path);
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

BENCHMARK(BM_PlainRead)->Arg(4 << 10)->Arg(1 << 20)->Arg(16 << 20);
BENCHMARK(BM_GuardedRead)->Arg(4 << 10)->Arg(1 << 20)->Arg(16 << 20);
