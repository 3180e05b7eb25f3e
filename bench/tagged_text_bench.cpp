// Reading speed of the tagged text format: string-list bodies and number rows.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "platform/tagged_reader.h"
#include "rules/rg_strings.h"

namespace {

// Each list is twenty member lines closed by the end-of-strings tag, then one row of the numbers 0
// to 19, so with 100 lists the text holds 100 such pairs and the read loop below must take exactly
// as many.
std::string MakeText(int lists) {
  std::ostringstream out;
  for (int i = 0; i < lists; ++i) {
    for (int j = 0; j < 20; ++j) out << "Member " << i << '.' << j << '\n';
    out << "<\\endstrings>\n";
    for (int j = 0; j < 20; ++j) out << j << ' ';
    out << '\n';
  }
  return out.str();
}

void BM_ReadListsAndRows(benchmark::State& state) {
  const std::string text = MakeText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    platform::TaggedReader in(text);
    long sum = 0;
    // The reads follow the order MakeText wrote, a list, its twenty numbers, then the end of the
    // row, so the reader stays in step with the text.
    for (int i = 0; i < state.range(0); ++i) {
      RGStrings list;
      list.ReadAll(in);
      for (int j = 0; j < 20; ++j) sum += in.ReadInt();
      in.EndNumberLine();
      sum += list.Count();
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadListsAndRows)->Arg(100)->Arg(1000);

}  // namespace
