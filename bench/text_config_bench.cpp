// Loading and writing a text configuration: the shipped default rules, and a
// generated rule set of realistic size (thousands of feats and objects,
// hundreds of classes, races and skills) at scales 1, 4 and 16 (four and
// sixteen times the lines), each against reading every line of the same file
// with std::getline, measured in the same run: "vs_getline" is the load's time
// over the line read's, and stays about the same from scale to scale when the
// load grows linearly. The write is compared with writing the bytes it writes
// with write(2).
#include <benchmark/benchmark.h>


#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "bench/plain_io.h"
#include "bench/support/bench_end.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"

namespace {

// Records take these categories in turn by index modulo 5, so every fifth record shares one.
const char* const kFeatCategories[] = {"General", "Metamagic", "Item Creation", "Fighter Bonus", "Divine"};
const char* const kObjectCategories[] = {"Simple Melee Weapons", "Martial Melee Weapons", "Light Armor",
                                         "Adventuring Gear", "Tools"};

// Record names of varied length, as real rule sets have: one syllable per digit.
std::string Name(int n) {
  // The digits of n are taken lowest first, each picking a syllable: n = 12 gives "ith" then
  // "lor", so "ithlor", capitalised to "Ithlor". The do loop gives n = 0 one syllable, so no name
  // is empty, and every syllable starts lowercase, as the capitalising step needs.
  static const char* const kSyllables[] = {"ka", "lor", "ith", "umbra", "es", "dran", "vo", "thel", "arin", "q"};
  std::string name;
  do {
    name += kSyllables[n % 10];
    n /= 10;
  } while (n > 0);
  name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name;
}

// Closes each generated record with one note; title serves as its text, parent and group, and n
// keeps each description distinct.
std::string Note(const std::string& title, int n) {
  return "<notes>\n<note>\n" + title + "\nDescription number " + std::to_string(n) +
         " of a generated record.\n\n<data>\n-1 0 1704067200\n<parent>\n" + title + "\n<group>\n" + title +
         "\n<\\note>\n<\\notes>\n";
}

// Records per scale: 2,000 feats and objects, 200 classes and races, 150 skills.
std::string MakeConfig(int scale) {
  std::ostringstream out;
  out << "<config>\n<stat modifier math>\n2 -5\n<stat names>\nStrength\nDexterity\nConstitution\nIntelligence\n"
         "Wisdom\nCharisma\n<\\endstrings>\n";
  // Each skill's synergy names the next skill, wrapping through the modulo so it always names one
  // that exists: at scale 1, skill 149 names skill 0.
  for (int i = 0; i < 150 * scale; ++i) {
    out << "<skill>\nSkill " << Name(i) << "\n1 0 " << i % 6 << " 0 2\nNone\n<synergy>\nSkill "
        << Name((i + 1) % (150 * scale)) << "\n<\\endstrings>\n"
        << Note("Description", i) << "<\\skill>\n";
  }
  for (int i = 0; i < 200 * scale; ++i) {
    // Class names count down from 200 * scale while the index counts up, so records are not
    // written in name order.
    out << "<class>\nClass " << Name(200 * scale - i) << "\nC" << i << "\n1 2 8 5 4 10 " << i % 3 << " 1 1 " << i % 3
        << " 0 0 \n<class skills>\nSkill 1\nSkill 2\nSkill 3\n<\\endlist>\n<class features>\n<class feature>\n"
        << "Feature " << i << "\n<type>\n1 1 \n<\\class feature>\n<\\class features>\n<spell list>\nSpell A\n1 \n"
        << "Spell B\n2 \n<\\spell list>\n<spells per day>\n";
    // Ten spell rows of twenty numbers: in row `level` the first level * 2 entries are -1 and the
    // rest 1 + c / 5, so row 3 begins with six -1 and then 2 2 2 2 3.
    for (int level = 0; level < 10; ++level) {
      for (int c = 0; c < 20; ++c) out << (c >= level * 2 ? 1 + c / 5 : -1) << ' ';
      out << '\n';
    }
    // i % 3 picks the NPC tag, the prestige tag or neither, so the three kinds of class come in
    // turn.
    out << "<\\spells per day>\n"
        << (i % 3 == 1   ? "<NPC Class>\n"
            : i % 3 == 2 ? "<Prestige Class>\n"
                         : "")
        << "<divine spells>\n"
        << Note("Description", i) << "<\\class>\n";
  }
  for (int i = 0; i < 200 * scale; ++i) {
    out << "<race>\nRace " << Name(i)
        << "\n6\nAny\n60 55 120 85 2 10 2 4 0 2 0 0 -2 0 15 1 4 1 6 2 6 \n<vision>\nNormal\n"
        << "<weapons>\nLongsword\n<\\endlist>\n<languages>\nCommon\nElven\n<\\endstrings>\n<free language>\nCommon\n"
        << "<movement>\n30 \n<frequency>\n5 \n<names>\n!Aldric\n0 \n!Mira\n1 \n<\\names>\n<type>\nHumanoid\n"
        << Note("Description", i) << "<\\race>\n";
  }
  // Every fifth object carries the longer number row and every fourth a note, so object records
  // differ in length.
  for (int i = 0; i < 2000 * scale; ++i) {
    out << "<object>\n"
        << Name(i) << " Gear\n"
        << i * 10 << " 40 " << (i % 5 == 0 ? "1 10 1 8 2 0 4 3 0 1 0 19" : "0 0") << " \n<size>\nMedium-size\n"
        << (i % 4 == 0 ? Note("Description", i) : std::string())
        << "<proficiency list>\nSimple Weapon Proficiency\n<\\endstrings>\n<category>\n"
        << kObjectCategories[i % 5] << "\n<\\object>\n";
  }
  out << "<feats>\n-1\n";
  // Feat names count down like class names; each feat requires Name(i / 2), so two feats in a row
  // name the same requirement, and each affects a skill named by a plain number.
  for (int i = 0; i < 2000 * scale; ++i) {
    out << "<feat>\n"
        << Name(2000 * scale - i) << "\n0 0 0 0 0\nNone\n0 0 0 0 0 0 \n-1\n<requirements>\n"
        << "<requirement>\n"
        << Name(i / 2) << "\n0 3 0 \n<\\requirement>\n<\\requirements>\n<affects>\n<affect>\n"
        << "Skill " << i % 150 << "\n17 2 0 \n<\\affect>\n<\\affects>\n"
        << Note("Benefit", i) << "<category>\n"
        << kFeatCategories[i % 5] << "\n<\\feat>\n";
  }
  out << "<\\feats>\n<\\endfile>\n";
  return out.str();
}

// Quiet ui: a benchmark must not collect every progress text it shows.
class SilentUi : public platform::UiServices {
 public:
  // Every message box is answered OK, so no load waits on a user; character requests are refused.
  int MessageBox(const std::string&, const std::string&, unsigned) override { return platform::IDOK; }
  void StatusText(const std::string&) override {}
  bool SplashOpen() const override { return false; }
  std::string SplashText() const override { return {}; }
  void SetSplashText(const std::string&) override {}
  void ShowChanges(const std::string&) override {}
  void ConfigChanged() override {}
  bool SendCharacterRequest(int, void*) override { return false; }
  void OpenCreatureFile() override {}
};

// The text's size is what the load benchmarks report as bytes processed.
struct Fixture {
  std::filesystem::path path;
  std::string text;
};

// Installs the quiet UI first and removes it last, with a fresh global configuration between; the
// destructor deletes whatever gConfigData holds then, so code that replaces it inside the scope
// must leave the latest one in place.
struct Scope {
  SilentUi ui;
  Scope() {
    platform::InstallUi(&ui);
    platform::SetProgramFolder(BenchFolder("text-config-bench"));  // SysData.dat goes there
    gConfigData = new TConfigData;
  }
  ~Scope() {
    delete gConfigData;
    gConfigData = nullptr;
    platform::InstallUi(nullptr);
  }
};

// Writes the text into the bench folder before any load reads it; that folder is removed when the
// benchmarks have run.
Fixture Saved(const std::string& name, std::string text) {
  Fixture fixture{BenchFolder("text-config-bench") / name, std::move(text)};
  platform::SaveLegacyTextFile(fixture.path, fixture.text);
  return fixture;
}

// One generated file per scale, written once per run.
const Fixture& GeneratedFixture(int scale) {
  // Kept to the end of the process, so every benchmark of a scale gets the same reference;
  // std::map does not move its elements, so references stay valid as scales are added.
  static std::map<int, Fixture> files;
  auto found = files.find(scale);
  if (found != files.end()) return found->second;
  return files.emplace(scale, Saved("generated-" + std::to_string(scale) + ".vmc", MakeConfig(scale))).first->second;
}

// The shipped rules are read where they lie in the source data; their bytes are read once, only to
// count the bytes processed.
const Fixture& ShippedFixture() {
  static const Fixture fixture{std::filesystem::path(VELLUMAR_SOURCE_DATA) / "default.vmc",
                               *platform::ReadFileBytes(std::filesystem::path(VELLUMAR_SOURCE_DATA) / "default.vmc")};
  return fixture;
}

// Seconds to read every line of the file with std::getline: the floor any reader of it stands on.
double GetlineSeconds(const std::filesystem::path& path, std::size_t* lines) {
  // The file is opened inside the timed span, so the line read's time includes the open.
  const auto start = std::chrono::steady_clock::now();
  std::ifstream in(path, std::ios::binary);
  std::string line;
  std::size_t n = 0;
  while (std::getline(in, line)) ++n;
  *lines = n;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// With timing paused, each iteration swaps in an empty configuration and times the getline read of
// the same file; then only the load is timed. The two sums give vs_getline: 30 ms of loads over 10
// ms of line reads is 3. The class and feat counts come from the last iteration's configuration.
void MeasureLoad(benchmark::State& state, const Fixture& fixture) {
  Scope scope;
  double loadSeconds = 0;
  double lineSeconds = 0;
  std::size_t lines = 0;
  for (auto _ : state) {
    // A fresh configuration per iteration makes every load start empty; freeing the old one falls
    // outside the benchmark's own timing.
    state.PauseTiming();
    delete gConfigData;
    gConfigData = new TConfigData;
    lineSeconds += GetlineSeconds(fixture.path, &lines);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    // A failed load marks the benchmark as errored, and the loop still runs to its end.
    if (!gConfigData->ReadTextConfig(fixture.path.string(), true)) state.SkipWithError("load failed");
    loadSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["classes"] = gConfigData->ClassCount();
  state.counters["feats"] = gConfigData->Feats.Count();
  state.counters["lines"] = static_cast<double>(lines);
  // Per-iteration milliseconds: the summed seconds over the iteration count, times 1000.
  state.counters["getline_ms"] = lineSeconds / n * 1e3;
  state.counters["vs_getline"] = lineSeconds > 0 ? loadSeconds / lineSeconds : 0;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fixture.text.size()));
}

void BM_LoadShipped(benchmark::State& state) { MeasureLoad(state, ShippedFixture()); }
void BM_LoadGenerated(benchmark::State& state) {
  MeasureLoad(state, GeneratedFixture(static_cast<int>(state.range(0))));
}

// Loads the scale's file once outside the loop, then times repeated writes of that configuration
// to one file, overwritten each time and removed afterwards.
void BM_WriteConfig(benchmark::State& state) {
  Scope scope;
  const Fixture& fixture = GeneratedFixture(static_cast<int>(state.range(0)));
  gConfigData->ReadTextConfig(fixture.path.string(), true);
  const auto out = BenchFolder("text-config-bench") / "written.vmc";
  for (auto _ : state)
    if (!gConfigData->WriteTextConfig(out.string())) state.SkipWithError("write failed");
  std::filesystem::remove(out);
}

// The floor of the write: the very bytes it writes, written with write(2).
void BM_PlainWriteOfTheConfig(benchmark::State& state) {
  Scope scope;
  const Fixture& fixture = GeneratedFixture(static_cast<int>(state.range(0)));
  // The program's writer runs once and its output is read back, so the timed loop writes exactly
  // those bytes and nothing else.
  gConfigData->ReadTextConfig(fixture.path.string(), true);
  const auto out = BenchFolder("text-config-bench") / "plain.vmc";
  gConfigData->WriteTextConfig(out.string());
  const std::string bytes = plain_io::ReadWhole(out);
  for (auto _ : state)
    if (!plain_io::WriteWhole(out, bytes)) state.SkipWithError("write failed");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
  std::filesystem::remove(out);
}

// Writes run at scales 1 and 4 only, loads at 1, 4 and 16.
BENCHMARK(BM_LoadShipped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadGenerated)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWriteOfTheConfig)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteConfig)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
