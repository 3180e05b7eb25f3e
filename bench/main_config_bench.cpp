// Loading a configuration saved as a main file with per-item sub-files (about
// 2,000 feats and objects, 200 classes and races, 150 skills at scale 1, four
// times that at scale 4), against the least any loader of those files does,
// measured in the same run: each file's bytes read once and walked with
// libxml2's streaming reader, every element and every attribute value visited,
// with no tree kept and no record built (includes are not followed: every file
// the load reads is walked once). The "vs_reader" counter of the load is its
// time over that walk.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/xmlreader.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "bench/grown_records.h"
#include "bench/plain_io.h"
#include "bench/seconds_of.h"
#include "bench/support/bench_end.h"
#include "platform/folders.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "xmldata/load_report.h"
#include "xmldata/xml_config.h"

namespace {

namespace fs = std::filesystem;

struct Fixture {
  fs::path folder;
  std::string mainPath;
  std::vector<fs::path> files;  // the main file and every sub-file
};

platform::RecordingUi ui;

const Fixture& Generated(int scale) {
  static std::map<int, Fixture> made;
  auto found = made.find(scale);
  if (found != made.end()) return found->second;
  platform::InstallUi(&ui);
  Fixture f;
  f.folder = BenchFolder("main-config-bench") / ("scale-" + std::to_string(scale));
  fs::create_directories(f.folder);
  platform::SetProgramFolder(BenchFolder("main-config-bench"));
  gConfigData = new TConfigData;
  gConfigData->ReadTextConfig(std::string(VELLUMAR_SOURCE_DATA) + "/default.vmc", true);
  Grow(gConfigData->Feats.Items, 2000u * scale, scale);
  Grow(gConfigData->Objects, 2000u * scale, scale);
  Grow(gConfigData->Classes, 200u * scale, scale);
  Grow(gConfigData->Races, 200u * scale, scale);
  Grow(gConfigData->Skills, 150u * scale, scale);
  f.mainPath = (f.folder / "Bench.xml").string();
  RGXMLConfig::SetConfigPath(f.mainPath);
  gXmlConfig.WriteMainConfig(true);
  delete gConfigData;
  gConfigData = nullptr;
  // The second copy of the encounter tables beside the main file is not read by a load.
  for (const auto& entry : fs::recursive_directory_iterator(f.folder))
    if (entry.is_regular_file() && entry.path().filename() != "EncounterTables.xml") f.files.push_back(entry.path());
  return made.emplace(scale, std::move(f)).first->second;
}

double ReaderWalkSeconds(const Fixture& f) {
  const auto start = std::chrono::steady_clock::now();
  std::size_t values = 0;
  for (const fs::path& file : f.files) {
    const std::string bytes = plain_io::ReadWhole(file);
    xmlTextReader* reader = xmlReaderForMemory(bytes.data(), static_cast<int>(bytes.size()), file.c_str(), nullptr,
                                               XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!reader) continue;
    while (xmlTextReaderRead(reader) == 1) {
      if (xmlTextReaderNodeType(reader) != XML_READER_TYPE_ELEMENT) continue;
      benchmark::DoNotOptimize(xmlTextReaderConstLocalName(reader));
      while (xmlTextReaderMoveToNextAttribute(reader) == 1) {
        benchmark::DoNotOptimize(xmlTextReaderConstValue(reader));
        ++values;
      }
    }
    xmlFreeTextReader(reader);
  }
  benchmark::DoNotOptimize(values);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ReaderWalk(benchmark::State& state) {
  const Fixture& f = Generated(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(ReaderWalkSeconds(f));
  state.counters["files"] = static_cast<double>(f.files.size());
}

// `reported`: read as a start reads it, under a load report that notes where
// each value that is no number stands.
void ReadMainConfigTimed(benchmark::State& state, bool reported) {
  const Fixture& f = Generated(static_cast<int>(state.range(0)));
  double loads = 0;
  double plain = 0;
  for (auto _ : state) {
    gConfigData = new TConfigData;
    RGXMLConfig::SetConfigPath(f.mainPath);
    loads += SecondsOf([&] {
      std::optional<LoadReport> report;
      if (reported) report.emplace();
      benchmark::DoNotOptimize(gXmlConfig.ReadMainConfig(f.mainPath));
    });
    state.PauseTiming();
    delete gConfigData;
    gConfigData = nullptr;
    plain += ReaderWalkSeconds(f);
    state.ResumeTiming();
  }
  state.counters["vs_reader"] = plain > 0 ? loads / plain : 0;
  state.counters["files"] = static_cast<double>(f.files.size());
}

void BM_ReadMainConfig(benchmark::State& state) { ReadMainConfigTimed(state, false); }
void BM_ReadMainConfigReported(benchmark::State& state) { ReadMainConfigTimed(state, true); }

}  // namespace

BENCHMARK(BM_ReaderWalk)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMainConfig)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMainConfigReported)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
