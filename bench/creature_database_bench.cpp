// A generated creature database of 5,000 creatures: opening it, finding one
// creature by name (moving the cursor there and reading it in full) and
// building the light list of every creature, and opening the shipped creature
// file, each against a plain libxml2 parse of the same file measured in the
// same run. The "vs_parse" counter is the operation's time over the plain parse.
//
// Finding a creature's element by name alone, in the shipped file and in
// generated files of 5,000 and 20,000 creatures, against a scan of the
// creatures' names held in a plain list (the least a lookup without an index
// does), timed side by side; "vs_scan" is the find's time over the scan's.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/creature_rules.h"
#include "bench/seconds_of.h"
#include "bench/support/bench_end.h"
#include "platform/folders.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_namespace.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCreatures = 5000;
platform::RecordingUi ui;

std::string NameOf(int i) { return "Creature " + std::to_string(i); }

void PrepareConfiguration(const fs::path& folder) {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  platform::InstallUi(&ui);
  platform::SetProgramFolder(folder);
  platform::SetCurrentFolder(folder);
  gConfigData = new TConfigData;
  FillCreatureRules(*gConfigData);
  gConfigData->ConfigFolder = folder.string();
}

// A file of `count` generated creatures, written once per run.
const std::string& GeneratedFile(int count = kCreatures) {
  static std::map<int, std::string> files;
  auto found = files.find(count);
  if (found != files.end()) return found->second;
  const fs::path& folder = BenchFolder("creature-database-bench");
  PrepareConfiguration(folder);
  RGXMLCreatures db;
  db.NewDocument();
  xmlNode* root = xmlDocGetRootElement(db.Document());
  xmlNs* ns = FindSchemaNamespace(db.Document());
  for (int i = 0; i < count; ++i) {
    RGMonsterStats m = SampleCreature(i, NameOf(i));
    m.challengeRating = 5 + i % 20;
    m.climateTerrain = 0x3F0u >> (i % 4);
    m.specialQualities = "Darkvision 60 ft., Scent";
    m.specialAttacks = "Trip";
    // Every name is new: written straight under the root.
    db.WriteMonsterStats(m, ns, root);
  }
  const std::string file = (folder / ("Creatures-" + std::to_string(count) + ".xml")).string();
  db.Save(file);
  return files.emplace(count, file).first->second;
}

double PlainParseSeconds(const std::string& file) {
  const auto start = std::chrono::steady_clock::now();
  xmlDoc* doc = xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_RECOVER);
  benchmark::DoNotOptimize(doc);
  xmlFreeDoc(doc);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The plain parse timed alongside, so each benchmark reports its own ratio.
double ParseBaseline(const std::string& file) {
  double best = 1e9;
  for (int i = 0; i < 3; ++i) best = std::min(best, PlainParseSeconds(file));
  return best;
}

RGXMLCreatures* OpenDatabase(const std::string& file) {
  auto* db = new RGXMLCreatures(file);
  if (db->Open() != kXmlOpened) {
    delete db;
    return nullptr;
  }
  InstallCreatureDatabase(db);
  return db;
}

void BM_PlainParse(benchmark::State& state) {
  const std::string& file = GeneratedFile();
  for (auto _ : state) benchmark::DoNotOptimize(PlainParseSeconds(file));
}
BENCHMARK(BM_PlainParse)->Unit(benchmark::kMillisecond);

// Opening the file against its plain parse.
void MeasureOpen(benchmark::State& state, const std::string& file) {
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    RGXMLCreatures* db = OpenDatabase(file);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!db) state.SkipWithError("the generated database did not open");
    InstallCreatureDatabase(nullptr);
  }
  state.counters["vs_parse"] = total / static_cast<double>(state.iterations()) / ParseBaseline(file);
}

void BM_Open(benchmark::State& state) { MeasureOpen(state, GeneratedFile()); }
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

// The creature file the program ships, under the same configuration.
std::string ShippedFile() {
  PrepareConfiguration(BenchFolder("creature-database-bench"));
  return std::string(VELLUMAR_SOURCE_DATA) + "/Creatures.xml";
}

void BM_PlainParseShipped(benchmark::State& state) {
  const std::string file = ShippedFile();
  for (auto _ : state) benchmark::DoNotOptimize(PlainParseSeconds(file));
}
BENCHMARK(BM_PlainParseShipped)->Unit(benchmark::kMillisecond);

void BM_OpenShipped(benchmark::State& state) { MeasureOpen(state, ShippedFile()); }
BENCHMARK(BM_OpenShipped)->Unit(benchmark::kMillisecond);

void BM_FindByName(benchmark::State& state) {
  const std::string& file = GeneratedFile();
  RGXMLCreatures* db = OpenDatabase(file);
  if (!db) state.SkipWithError("the generated database did not open");
  int i = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    if (db) benchmark::DoNotOptimize(db->SelectByName(NameOf(4000 + (i++ % 1000))));
  }
  const double each =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
      static_cast<double>(state.iterations());
  state.counters["vs_parse"] = each / ParseBaseline(file);
  InstallCreatureDatabase(nullptr);
}
BENCHMARK(BM_FindByName)->Unit(benchmark::kMillisecond);

void BM_BuildList(benchmark::State& state) {
  const std::string& file = GeneratedFile();
  RGXMLCreatures* db = OpenDatabase(file);
  if (!db) state.SkipWithError("the generated database did not open");
  int count = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state)
    if (db) count = db->BuildList();
  const double each =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
      static_cast<double>(state.iterations());
  state.counters["creatures"] = count;
  state.counters["vs_parse"] = each / ParseBaseline(file);
  InstallCreatureDatabase(nullptr);
}
BENCHMARK(BM_BuildList)->Unit(benchmark::kMillisecond);

// The creatures' names in document order, as a plain list holds them.
std::vector<std::string> NamesIn(const RGXMLCreatures& db) {
  std::vector<std::string> names;
  xmlNode* root = xmlDocGetRootElement(db.Document());
  std::string name;
  for (xmlNode* child = root ? root->children : nullptr; child; child = child->next)
    if (XmlNameIs(child, "Creature") && XmlGetAttr(child, name, "Name")) names.push_back(name);
  return names;
}

// Finding the element of a creature by name, every creature's name in turn,
// against a scan of the plain list of names for the same names.
void MeasureFind(benchmark::State& state, const std::string& file) {
  RGXMLCreatures* db = OpenDatabase(file);
  if (!db) {
    state.SkipWithError("the database did not open");
    return;
  }
  const std::vector<std::string> names = NamesIn(*db);
  if (names.empty()) {
    state.SkipWithError("the database holds no creature");
    InstallCreatureDatabase(nullptr);
    return;
  }
  db->FindByName(names.front());  // a first find may set up what later ones use
  // Each iteration looks up a batch of names a stride apart, so that the finds
  // reach the whole file and the clock is read once per batch.
  constexpr std::size_t kBatch = 16;
  std::vector<const std::string*> batch(kBatch);
  std::size_t next = 0;
  double finds = 0, scans = 0;
  for (auto _ : state) {
    for (const std::string*& name : batch) {
      name = &names[next];
      next = (next + 7919) % names.size();
    }
    const double found = SecondsOf([&] {
      for (const std::string* name : batch) benchmark::DoNotOptimize(db->FindByName(*name));
    });
    finds += found;
    state.SetIterationTime(found);
    scans += SecondsOf([&] {
      for (const std::string* name : batch) benchmark::DoNotOptimize(std::find(names.begin(), names.end(), *name));
    });
  }
  const double lookups = static_cast<double>(state.iterations() * kBatch);
  state.counters["creatures"] = static_cast<double>(names.size());
  state.counters["find_us"] = finds / lookups * 1e6;
  state.counters["scan_us"] = scans / lookups * 1e6;
  state.counters["vs_scan"] = scans > 0 ? finds / scans : 0;
  InstallCreatureDatabase(nullptr);
}

void BM_FindElementShipped(benchmark::State& state) { MeasureFind(state, ShippedFile()); }
// The time shown is that of a batch of finds.
BENCHMARK(BM_FindElementShipped)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_FindElement(benchmark::State& state) {
  MeasureFind(state, GeneratedFile(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_FindElement)->Arg(5000)->Arg(20000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
