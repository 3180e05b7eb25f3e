// Saving a configuration as a main file with per-item sub-files into a new
// folder (the shipped rules at scale 0, about 1,300 files; 4,600 files at scale
// 1 and four times its records at scale 4), against two floors measured in the
// same run, both writing the very same files' bytes into a new folder and
// flushing the file system once at the end, as the save does:
// - the plain write: each file opened, written and closed (open(2), write(2), close(2));
// - the safe save: each file written under a temporary name beside it, closed
//   and renamed over its name, which is what every save of the program must do.
// The name generator is registered and the shipped rule files are at hand, as
// in the program: the first save draws each race's sample names, and the timed
// saves write the names the races then keep.
// "vs_write" and "vs_safe_save" are the save's wall time over each floor's;
// "cpu_vs_write" and "cpu_vs_safe_save" the same for the process's CPU time
// (user and system), which the flush's wait for the disk does not blur.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/grown_records.h"
#include "bench/seconds_of.h"
#include "bench/name_generator_beside.h"
#include "bench/support/bench_end.h"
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

fs::path FreshFolder() { return BenchFolder("save") / std::to_string(++runs); }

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
  const fs::path program = BenchFolder("save-program");
  platform::SetProgramFolder(program);
  InstallNameGenerator(program);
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

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Wall and CPU seconds of a piece of work.
struct Cost {
  double wall = 0;
  double cpu = 0;
  Cost& operator+=(const Cost& other) {
    wall += other.wall;
    cpu += other.cpu;
    return *this;
  }
};

template <class Work>
Cost CostOf(const Work& work) {
  const double cpuStart = CpuSeconds();
  const double wall = SecondsOf(work);
  return {wall, CpuSeconds() - cpuStart};
}

// The floors: the same folders and bytes, each file opened, written and closed
// once, under its own name or (safe) under a temporary name then renamed.
void WriteFiles(const Fixture& f, const fs::path& folder, bool safe) {
  fs::create_directories(folder);
  for (const fs::path& sub : f.folders) fs::create_directories(folder / sub);
  std::string target, temporary;
  for (const SavedFile& file : f.files) {
    target = (folder / file.relative).native();
    temporary = safe ? target + ".tmp" : target;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) continue;
    benchmark::DoNotOptimize(::write(fd, file.bytes.data(), file.bytes.size()));
    ::close(fd);
    if (safe) ::rename(temporary.c_str(), target.c_str());
  }
  // The save flushes the file system it wrote to once at its end; so does the floor.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::syncfs(dir);
    ::close(dir);
  }
}

void BM_PlainWriteOfTheSameFiles(benchmark::State& state) {
  const Fixture& f = Generated(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const fs::path folder = FreshFolder();
    WriteFiles(f, folder, false);
    state.PauseTiming();
    fs::remove_all(folder);
    state.ResumeTiming();
  }
  state.counters["files"] = static_cast<double>(f.files.size());
}

void BM_SaveConfigIntoNewFolder(benchmark::State& state) {
  const Fixture& f = Generated(static_cast<int>(state.range(0)));
  Cost saves, plain, safe;
  for (auto _ : state) {
    const fs::path folder = FreshFolder();
    const Cost saved = CostOf([&] {
      if (!SaveInto(f, folder)) state.SkipWithError("save failed");
    });
    saves += saved;
    state.SetIterationTime(saved.wall);
    fs::remove_all(folder);
    for (bool safely : {false, true}) {
      const fs::path floorFolder = FreshFolder();
      (safely ? safe : plain) += CostOf([&] { WriteFiles(f, floorFolder, safely); });
      fs::remove_all(floorFolder);
    }
  }
  const double n = static_cast<double>(state.iterations());
  auto ratio = [](double a, double b) { return b > 0 ? a / b : 0; };
  state.counters["save_ms"] = saves.wall / n * 1e3;
  state.counters["write_ms"] = plain.wall / n * 1e3;
  state.counters["safe_save_ms"] = safe.wall / n * 1e3;
  state.counters["vs_write"] = ratio(saves.wall, plain.wall);
  state.counters["vs_safe_save"] = ratio(saves.wall, safe.wall);
  state.counters["save_cpu_ms"] = saves.cpu / n * 1e3;
  state.counters["safe_save_cpu_ms"] = safe.cpu / n * 1e3;
  state.counters["cpu_vs_write"] = ratio(saves.cpu, plain.cpu);
  state.counters["cpu_vs_safe_save"] = ratio(saves.cpu, safe.cpu);
  state.counters["files"] = static_cast<double>(f.files.size());
}

}  // namespace

BENCHMARK(BM_PlainWriteOfTheSameFiles)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveConfigIntoNewFolder)->Arg(0)->Arg(1)->Arg(4)->UseManualTime()->MinTime(2)->Unit(benchmark::kMillisecond);
