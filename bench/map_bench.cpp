// The random dungeon on a page, and the map file: open and save of a map of
// 10,000 lines against reading the same bytes with read(2) and as numbers with a
// plain stream, and the save of 2,500, 10,000 and 40,000 lines against writing
// the same bytes with write(2).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "bench/plain_io.h"
#include "bench/support/bench_end.h"
#include "dungeons/map_document.h"
#include "dungeons/random_map.h"
#include "platform/random.h"

namespace {

// Line count of the map that the read, parse and open benchmarks use; BM_MapOpen checks that an
// open gives back exactly this many lines.
constexpr int kLines = 10000;

// Puts "map" before the given name in the benchmark folder, so "-10000.mpd" becomes
// "map-10000.mpd".
std::filesystem::path BenchFile(const char* name) {
  return BenchFolder("map-bench") / (std::string("map") + name);
}

// Box rooms and a tenth as many things, saved once per size.
const std::filesystem::path& MapOf(int lineCount) {
  // One file per line count, written on the first call only; later calls, including LargeMap(),
  // return the stored path.
  static std::map<int, std::filesystem::path> made;
  auto found = made.find(lineCount);
  if (found != made.end()) return found->second;
  // Lines go 100 to a row, 60 units apart. For 40,000 lines the last row starts at 399 * 60 + 12 =
  // 23,952, so every box stays inside this extent.
  gMapExtent = {0, 0, 100000, 100000};
  TDrawDocument doc;
  for (int i = 0; i < lineCount; ++i) {
    // For i = 150: x = 50 * 60 + 12 = 3,012 and y = 1 * 60 + 12 = 72. The box is 48 by 36 and is
    // closed by repeating its first point.
    const int x = (i % 100) * 60 + 12, y = (i / 100) * 60 + 12;
    auto line = std::make_unique<TLine>();
    line->points = {{x, y}, {x + 48, y}, {x + 48, y + 36}, {x, y + 36}, {x, y}};
    line->roomNumber = i + 1;
    line->UpdateRegion();
    doc.lines.push_back(std::move(line));
  }
  for (int i = 0; i < lineCount / 10; ++i) {
    auto thing = std::make_unique<TThing>();
    thing->type = i % 13;
    thing->angle = (i % 2) ? 1.57f : 0.0f;
    thing->SetPosition((i % 100) * 60 + 20, (i / 10) * 60);
    doc.things.push_back(std::move(thing));
  }
  // Builds "-" + count + ".mpd", for example "-2500.mpd".
  std::string suffix = std::to_string(lineCount);
  suffix.insert(0, 1, '-');
  suffix.append(".mpd");
  const auto file = BenchFile(suffix.c_str());
  doc.SetDocPath(file);
  // The path is cached only after this write, so every later benchmark reads a file that is
  // already there.
  doc.Commit(true);
  return made.emplace(lineCount, file).first->second;
}

const std::filesystem::path& LargeMap() { return MapOf(kLines); }

void BM_RandomMapDungeonOnAPage(benchmark::State& state) {
  // Seeded once, outside the loop, so each iteration continues the same random sequence instead of
  // drawing the same dungeon again.
  platform::SeedRandom(12);
  for (auto _ : state) {
    TDrawDocument doc;
    GenerateRandomDungeon(doc, {0, 0}, {816, 960}, 12, 65, 30, 70);
    benchmark::DoNotOptimize(doc.lines.data());
  }
}

void BM_PlainReadOfTheMap(benchmark::State& state) {
  const auto& path = LargeMap();
  for (auto _ : state) {
    std::string bytes = plain_io::ReadWhole(path);
    benchmark::DoNotOptimize(bytes.data());
  }
}

// The same records read with a plain stream's number input, into nothing but sums.
void BM_PlainStreamParseOfTheMap(benchmark::State& state) {
  const auto& path = LargeMap();
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    long long sum = 0;
    int count = 0, things = 0;
    char c = 0;
    std::string title;
    in >> count;
    // Skips the rest of the first line after the count.
    std::getline(in, title);
    for (int i = 0; i < count; ++i) {
      int n = 0, v = 0;
      in >> n;
      // Each line record holds a point count, then seven numbers, then its points; every separator
      // is read into c and thrown away.
      for (int k = 0; k < 7; ++k) in >> v, sum += v;
      for (int k = 0; k < n; ++k) {
        int x = 0, y = 0;
        in >> c >> x >> c >> y >> c;
        sum += x + y;
      }
    }
    in >> things;
    for (int i = 0; i < things; ++i) {
      int x = 0, y = 0, v = 0;
      in >> c >> x >> c >> y >> c;
      for (int k = 0; k < 7; ++k) in >> v, sum += v;
    }
    benchmark::DoNotOptimize(sum);
  }
}

void BM_MapOpen(benchmark::State& state) {
  const auto& path = LargeMap();
  for (auto _ : state) {
    TDrawDocument doc;
    doc.SetDocPath(path);
    doc.Open(0);
    // If fewer lines come back than were written, the timing is flagged as an error.
    if (doc.LineCount() != kLines) state.SkipWithError("map not read whole");
    benchmark::DoNotOptimize(doc.lines.data());
  }
}

void BM_PlainWriteOfTheMap(benchmark::State& state) {
  // The bytes are read once before the loop, so only the write is timed.
  const std::string bytes = plain_io::ReadWhole(MapOf(static_cast<int>(state.range(0))));
  const auto out = BenchFile("-plain.mpd");
  for (auto _ : state)
    if (!plain_io::WriteWhole(out, bytes)) state.SkipWithError("write failed");
  std::filesystem::remove(out);
}

void BM_MapSave(benchmark::State& state) {
  TDrawDocument doc;
  doc.SetDocPath(MapOf(static_cast<int>(state.range(0))));
  doc.Open(0);
  const auto out = BenchFile("-saved.mpd");
  // The output path is changed after the open, so the timed saves never overwrite the cached file
  // that the other benchmarks read.
  doc.SetDocPath(out);
  for (auto _ : state) {
    if (!doc.Commit(true)) state.SkipWithError("save failed");
  }
  std::filesystem::remove(out);
}

}  // namespace

BENCHMARK(BM_RandomMapDungeonOnAPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainReadOfTheMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainStreamParseOfTheMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWriteOfTheMap)->Arg(2500)->Arg(kLines)->Arg(4 * kLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapSave)->Arg(2500)->Arg(kLines)->Arg(4 * kLines)->Unit(benchmark::kMillisecond);
