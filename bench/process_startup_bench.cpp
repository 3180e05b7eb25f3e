// The whole program started as a process, as a user starts it, until its main
// window has been drawn with the rules loaded (VELLUMAR_EXIT_WHEN_DRAWN ends it
// there), against a minimal Qt program that shows a main window with a menu bar
// and is ended the same way, in the same run and the same environment.
//
// A later start runs on a data folder whose shipped rules the first start
// has already converted; a first start gets a fresh data folder each time.
// Each start has its own HOME and XDG folders (kept from the first start for
// the later ones), Qt's offscreen platform unless QT_QPA_PLATFORM says another.
// Counters (medians over the iterations): wall, CPU (user + system) and peak
// resident memory of each process, and the program's over the minimal window's.
// VELLUMAR_BENCH_PROGRAM names another build of the program to measure instead.
//
// A first start against a later start: the two alternate in one run, fifteen
// pairs, the first on a fresh program folder each time, the later on a folder
// converted before; "first_vs_later" is the ratio of their median wall times.
// A first start waits for no flush, so the figure holds on a busy disk too
// (another process writing a large file beside the run).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct ProcessCost {
  bool ok = false;
  double wallMs = 0;
  double cpuMs = 0;
  double peakRssMb = 0;
};

// Every folder made by this run, removed when the run ends.
struct StartupFolders {
  fs::path top;
  int made = 0;

  StartupFolders() {
    top = fs::path(VELLUMAR_PROGRAM).parent_path() / ("process-startup-" + std::to_string(::getpid()));
    fs::create_directories(top);
  }
  ~StartupFolders() {
    std::error_code ec;
    fs::remove_all(top, ec);
  }
  fs::path Fresh(const std::string& what) {
    fs::path folder = top / (what + "-" + std::to_string(made++));
    fs::create_directories(folder);
    return folder;
  }
};

StartupFolders& Folders() {
  static StartupFolders folders;
  return folders;
}

// The program measured: this build's, or another build's named by
// VELLUMAR_BENCH_PROGRAM (to compare two versions in one run).
fs::path ProgramToMeasure() {
  const char* other = std::getenv("VELLUMAR_BENCH_PROGRAM");
  return other && *other ? fs::path(other) : fs::path(VELLUMAR_PROGRAM);
}

// The program runs from a folder of its own; its settings and data go to the start's home.
void PlaceProgram(const fs::path& folder) {
  for (const fs::path& from : {ProgramToMeasure(), fs::path(VELLUMAR_KESTRIX)}) {
    std::error_code ec;
    fs::create_hard_link(from, folder / from.filename(), ec);
    if (ec) fs::copy_file(from, folder / from.filename(), fs::copy_options::overwrite_existing);
  }
}

std::vector<std::string> EnvironmentFor(const fs::path& home) {
  std::vector<std::string> env{
      "HOME=" + home.string(),
      "XDG_CONFIG_HOME=" + (home / "config").string(),
      "XDG_DATA_HOME=" + (home / "data").string(),
      "XDG_CACHE_HOME=" + (home / "cache").string(),
      "VELLUMAR_EXIT_WHEN_DRAWN=1",
  };
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  env.push_back(std::string("QT_QPA_PLATFORM=") + (platform && *platform ? platform : "offscreen"));
  // What the user's session gives both programs alike.
  for (const char* passed : {"PATH", "LANG", "LC_ALL", "DISPLAY", "XAUTHORITY", "XDG_RUNTIME_DIR",
                             "DBUS_SESSION_BUS_ADDRESS"})
    if (const char* value = std::getenv(passed)) env.push_back(std::string(passed) + "=" + value);
  return env;
}

ProcessCost Run(const fs::path& program, const fs::path& home) {
  fs::create_directories(home);
  const std::vector<std::string> envText = EnvironmentFor(home);
  std::vector<char*> env;
  for (const std::string& entry : envText) env.push_back(const_cast<char*>(entry.c_str()));
  env.push_back(nullptr);
  std::string path = program.string();
  char* argv[] = {path.data(), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string log = (home / "output.log").string();
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);

  ProcessCost cost;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, env.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return cost;
  int status = 0;
  struct rusage usage {};
  if (::wait4(pid, &status, 0, &usage) != pid) return cost;
  cost.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
  cost.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
  cost.peakRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  cost.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return cost;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

struct Pairs {
  std::vector<double> programWall, programCpu, programRss, minimalWall, minimalCpu, minimalRss;

  void Add(const ProcessCost& program, const ProcessCost& minimal) {
    programWall.push_back(program.wallMs);
    programCpu.push_back(program.cpuMs);
    programRss.push_back(program.peakRssMb);
    minimalWall.push_back(minimal.wallMs);
    minimalCpu.push_back(minimal.cpuMs);
    minimalRss.push_back(minimal.peakRssMb);
  }

  void Report(benchmark::State& state) const {
    auto put = [&state](const char* name, double value) { state.counters[name] = value; };
    put("program_wall_ms", Median(programWall));
    put("minimal_wall_ms", Median(minimalWall));
    put("wall_ratio", Median(programWall) / Median(minimalWall));
    put("program_cpu_ms", Median(programCpu));
    put("minimal_cpu_ms", Median(minimalCpu));
    put("cpu_ratio", Median(programCpu) / Median(minimalCpu));
    put("program_rss_mb", Median(programRss));
    put("minimal_rss_mb", Median(minimalRss));
    put("rss_ratio", Median(programRss) / Median(minimalRss));
  }
};

// Both processes start in turn, the order changing every iteration, so that
// both meet the same state of the machine's caches.
ProcessCost RunPair(benchmark::State& state, const fs::path& program, const fs::path& programHome,
                    const fs::path& minimalHome, Pairs& pairs, bool programFirst) {
  ProcessCost programCost, minimalCost;
  if (programFirst) {
    programCost = Run(program, programHome);
    minimalCost = Run(MINIMAL_QT_WINDOW, minimalHome);
  } else {
    minimalCost = Run(MINIMAL_QT_WINDOW, minimalHome);
    programCost = Run(program, programHome);
  }
  if (!programCost.ok) state.SkipWithError("the program did not start and end cleanly");
  else if (!minimalCost.ok) state.SkipWithError("the minimal window did not start and end cleanly");
  pairs.Add(programCost, minimalCost);
  return programCost;
}

void BM_LaterStartAgainstMinimalWindow(benchmark::State& state) {
  const fs::path folder = Folders().Fresh("later");
  const fs::path home = folder / "home";
  PlaceProgram(folder);
  // The first start converts the shipped rules; the starts measured read them.
  if (!Run(folder / "vellumar", home).ok) {
    state.SkipWithError("the first start failed");
    return;
  }
  const fs::path minimalHome = Folders().Fresh("minimal-home");
  Run(MINIMAL_QT_WINDOW, minimalHome);
  Pairs pairs;
  bool programFirst = true;
  for (auto _ : state) {
    const ProcessCost cost = RunPair(state, folder / "vellumar", home, minimalHome, pairs, programFirst);
    if (!cost.ok) break;
    programFirst = !programFirst;
    state.SetIterationTime(cost.wallMs / 1e3);
  }
  pairs.Report(state);
}
BENCHMARK(BM_LaterStartAgainstMinimalWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_FirstStartAgainstMinimalWindow(benchmark::State& state) {
  const fs::path minimalHome = Folders().Fresh("minimal-home");
  Run(MINIMAL_QT_WINDOW, minimalHome);
  Pairs pairs;
  bool programFirst = true;
  for (auto _ : state) {
    const fs::path folder = Folders().Fresh("first");
    PlaceProgram(folder);
    const ProcessCost cost = RunPair(state, folder / "vellumar", folder / "home", minimalHome, pairs, programFirst);
    if (!cost.ok) break;
    programFirst = !programFirst;
    state.SetIterationTime(cost.wallMs / 1e3);
  }
  pairs.Report(state);
}
BENCHMARK(BM_FirstStartAgainstMinimalWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FirstStartAgainstLaterStart(benchmark::State& state) {
  const fs::path later = Folders().Fresh("converted");
  PlaceProgram(later);
  if (!Run(later / "vellumar", later / "home").ok) {
    state.SkipWithError("the first start failed");
    return;
  }
  std::vector<double> firstWall, laterWall, firstCpu, laterCpu;
  bool firstFirst = true;
  for (auto _ : state) {
    const fs::path fresh = Folders().Fresh("first");
    PlaceProgram(fresh);
    ProcessCost first, again;
    if (firstFirst) {
      first = Run(fresh / "vellumar", fresh / "home");
      again = Run(later / "vellumar", later / "home");
    } else {
      again = Run(later / "vellumar", later / "home");
      first = Run(fresh / "vellumar", fresh / "home");
    }
    std::error_code ec;
    fs::remove_all(fresh, ec);
    if (!first.ok || !again.ok) {
      state.SkipWithError("the program did not start and end cleanly");
      break;
    }
    firstFirst = !firstFirst;
    firstWall.push_back(first.wallMs);
    laterWall.push_back(again.wallMs);
    firstCpu.push_back(first.cpuMs);
    laterCpu.push_back(again.cpuMs);
    state.SetIterationTime(first.wallMs / 1e3);
  }
  state.counters["first_wall_ms"] = Median(firstWall);
  state.counters["later_wall_ms"] = Median(laterWall);
  state.counters["first_vs_later"] = Median(laterWall) > 0 ? Median(firstWall) / Median(laterWall) : 0;
  state.counters["first_cpu_ms"] = Median(firstCpu);
  state.counters["later_cpu_ms"] = Median(laterCpu);
  state.counters["cpu_first_vs_later"] = Median(laterCpu) > 0 ? Median(firstCpu) / Median(laterCpu) : 0;
}
BENCHMARK(BM_FirstStartAgainstLaterStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace
