// Saving a configuration as a main file with per-item sub-files into a new
// folder (the shipped rules at scale 0, about 1,300 files; 4,600 files at scale
// 1 and four times its records at scale 4), against writing the very same files' bytes with plain
// open(2), write(2) and close(2) into a new folder, measured in the same run. The
// "vs_write" counter of the save is its time over the plain write of its files.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/grown_records.h"
#include "bench/seconds_of.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "xmldata/xml_config.h"

namespace {

namespace fs = std::filesystem;

struct SavedFile {
  fs::path relative;
  std::string bytes;
};

struct Fixture {
  TConfigData* config = nullptr;
  std::vector<SavedFile> files;  // what one save writes, for the plain write
  std::vector<fs::path> folders;
};

platform::RecordingUi ui;
int runs = 0;

fs::path FreshFolder() {
  return fs::temp_directory_path() / ("vellumar-bench-save-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
}

bool SaveInto(const Fixture& f, const fs::path& folder) {
  gConfigData = f.config;
  fs::create_directories(folder);
  RGXMLConfig::SetConfigPath((folder / "Bench.xml").string());
  return gXmlConfig.WriteMainConfig(true);
}

const Fixture& Generated(int scale) {
  static std::map<int, Fixture> made;
  auto found = made.find(scale);
  if (found != made.end()) return found->second;
  platform::InstallUi(&ui);
  platform::SetProgramFolder(fs::temp_directory_path());
  Fixture f;
  f.config = new TConfigData;
  gConfigData = f.config;
  gConfigData->ReadTextConfig(std::string(VELLUMAR_SOURCE_DATA) + "/default.vmc", true);
  Grow(gConfigData->Feats.Items, 2000u * scale, scale);
  Grow(gConfigData->Objects, 2000u * scale, scale);
  Grow(gConfigData->Classes, 200u * scale, scale);
  Grow(gConfigData->Races, 200u * scale, scale);
  Grow(gConfigData->Skills, 150u * scale, scale);
  const fs::path sample = FreshFolder();
  SaveInto(f, sample);
  for (const auto& entry : fs::recursive_directory_iterator(sample)) {
    const fs::path relative = fs::relative(entry.path(), sample);
    if (entry.is_directory())
      f.folders.push_back(relative);
    else
      f.files.push_back({relative, *platform::ReadFileBytes(entry.path())});
  }
  fs::remove_all(sample);
  return made.emplace(scale, std::move(f)).first->second;
}

// The floor: the same folders and bytes, each file opened, written and closed once.
double PlainWriteSeconds(const Fixture& f, const fs::path& folder) {
  const auto start = std::chrono::steady_clock::now();
  fs::create_directories(folder);
  for (const fs::path& sub : f.folders) fs::create_directories(folder / sub);
  for (const SavedFile& file : f.files) {
    const int fd = ::open((folder / file.relative).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) continue;
    benchmark::DoNotOptimize(::write(fd, file.bytes.data(), file.bytes.size()));
    ::close(fd);
  }
  // The save flushes the file system it wrote to once at its end; so does the floor.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::syncfs(dir);
    ::close(dir);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_PlainWriteOfTheSameFiles(benchmark::State& state) {
  const Fixture& f = Generated(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const fs::path folder = FreshFolder();
    benchmark::DoNotOptimize(PlainWriteSeconds(f, folder));
    state.PauseTiming();
    fs::remove_all(folder);
    state.ResumeTiming();
  }
  state.counters["files"] = static_cast<double>(f.files.size());
}

void BM_SaveConfigIntoNewFolder(benchmark::State& state) {
  const Fixture& f = Generated(static_cast<int>(state.range(0)));
  double saves = 0;
  double plain = 0;
  for (auto _ : state) {
    const fs::path folder = FreshFolder();
    saves += SecondsOf([&] {
      if (!SaveInto(f, folder)) state.SkipWithError("save failed");
    });
    state.PauseTiming();
    fs::remove_all(folder);
    const fs::path plainFolder = FreshFolder();
    plain += PlainWriteSeconds(f, plainFolder);
    fs::remove_all(plainFolder);
    state.ResumeTiming();
  }
  state.counters["vs_write"] = plain > 0 ? saves / plain : 0;
  state.counters["files"] = static_cast<double>(f.files.size());
}

}  // namespace

BENCHMARK(BM_PlainWriteOfTheSameFiles)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveConfigIntoNewFolder)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
