// The random dungeon on a page, and the map file: open and save of a map of
// 10,000 lines against reading (as bytes and as numbers) and writing the same
// bytes with a plain stream.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "dungeons/map_document.h"
#include "dungeons/random_map.h"
#include "platform/random.h"

namespace {

constexpr int kLines = 10000;

std::filesystem::path BenchFile(const char* name) {
  return std::filesystem::temp_directory_path() / ("vellumar-map-bench-" + std::to_string(::getpid()) + name);
}

// 10,000 box rooms and 1,000 things, saved once.
const std::filesystem::path& LargeMap() {
  static const std::filesystem::path path = [] {
    gMapExtent = {0, 0, 100000, 100000};
    TDrawDocument doc;
    for (int i = 0; i < kLines; ++i) {
      const int x = (i % 100) * 60 + 12, y = (i / 100) * 60 + 12;
      auto line = std::make_unique<TLine>();
      line->points = {{x, y}, {x + 48, y}, {x + 48, y + 36}, {x, y + 36}, {x, y}};
      line->roomNumber = i + 1;
      line->UpdateRegion();
      doc.lines.push_back(std::move(line));
    }
    for (int i = 0; i < 1000; ++i) {
      auto thing = std::make_unique<TThing>();
      thing->type = i % 13;
      thing->angle = (i % 2) ? 1.57f : 0.0f;
      thing->SetPosition((i % 100) * 60 + 20, (i / 10) * 60);
      doc.things.push_back(std::move(thing));
    }
    const auto file = BenchFile(".mpd");
    doc.SetDocPath(file);
    doc.Commit(true);
    return file;
  }();
  return path;
}

std::string PlainRead(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return std::move(buffer).str();
}

void BM_RandomMapDungeonOnAPage(benchmark::State& state) {
  platform::SeedRandom(12);
  for (auto _ : state) {
    TDrawDocument doc;
    GenerateRandomDungeon(doc, {0, 0}, {816, 960}, 12, 65, 30, 70);
    benchmark::DoNotOptimize(doc.lines.data());
  }
}

void BM_PlainStreamReadOfTheMap(benchmark::State& state) {
  const auto& path = LargeMap();
  for (auto _ : state) {
    std::string bytes = PlainRead(path);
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
    std::getline(in, title);
    for (int i = 0; i < count; ++i) {
      int n = 0, v = 0;
      in >> n;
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
    if (doc.LineCount() != kLines) state.SkipWithError("map not read whole");
    benchmark::DoNotOptimize(doc.lines.data());
  }
}

void BM_PlainStreamWriteOfTheMap(benchmark::State& state) {
  const std::string bytes = PlainRead(LargeMap());
  const auto out = BenchFile("-plain.mpd");
  for (auto _ : state) {
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::filesystem::remove(out);
}

void BM_MapSave(benchmark::State& state) {
  TDrawDocument doc;
  doc.SetDocPath(LargeMap());
  doc.Open(0);
  const auto out = BenchFile("-saved.mpd");
  doc.SetDocPath(out);
  for (auto _ : state) {
    if (!doc.Commit(true)) state.SkipWithError("save failed");
  }
  std::filesystem::remove(out);
}

}  // namespace

BENCHMARK(BM_RandomMapDungeonOnAPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainStreamReadOfTheMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainStreamParseOfTheMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainStreamWriteOfTheMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapSave)->Unit(benchmark::kMillisecond);
