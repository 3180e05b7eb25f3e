// Time to draw sheet pages two and three of a fifth-level human fighter on the
// shipped rules into a display list, against a baseline that records the same
// number of texts and lines without computing anything; and the statblock
// export's transform of the saved character document against saving that
// document alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "character/character.h"
#include "charsheet/sheet_pages.h"
#include "platform/folders.h"
#include "platform/recording_canvas.h"
#include "rules/config_data.h"
#include "rules/item_carried.h"
#include "xmldata/character_document.h"
#include "xmldata/xml_config.h"

namespace {

namespace fs = std::filesystem;

// Builds a fifth-level human fighter on the shipped rules by calling AddLevel five times, and
// makes a temporary folder that serves as both the program folder and the current folder, so files
// the benchmarks write land there. The destructor tears down in reverse order and removes the
// folder.
struct SheetScope {
  SheetScope() {
    gConfigData = new TConfigData;
    gConfigData->ReadTextConfig((fs::path(VELLUMAR_SOURCE_DATA) / "default.vmc").string(), true);
    hero = new character("Bench");
    hero->SetRace(*gConfigData->RaceByName("Human"));
    const int fighter = gConfigData->FindClass("Fighter", false);
    hero->CurrentClass = fighter;
    for (int i = 0; i < 5; ++i) hero->AddLevel(fighter);
    // Adding the process id to the folder name keeps benchmark processes that run at the same time
    // from sharing a folder.
    folder = fs::temp_directory_path() / ("sheet_bench_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    platform::SetProgramFolder(folder);
    platform::SetCurrentFolder(folder);
  }
  ~SheetScope() {
    // gXmlConfig is global and outlives each scope. Its document is taken before the hero and
    // rules go, so that the next benchmark's scope does not start with a document left over from
    // this one.
    gXmlConfig.TakeDocument();
    delete hero;
    delete gConfigData;
    gConfigData = nullptr;
    std::error_code ec;
    // The error_code overload keeps a failed cleanup from throwing out of the destructor.
    fs::remove_all(folder, ec);
  }
  character* hero = nullptr;
  fs::path folder;
};

// Draws pages two and three once, outside the timed loop, just to count their operations. If they
// record N operations, each iteration then appends N fixed "+0" texts and does no layout or rules
// work.
void BM_RecordSameOpsBaseline(benchmark::State& state) {
  SheetScope scope;
  platform::RecordingCanvas sample;
  charsheet::DrawSheetPageTwo(sample, *scope.hero);
  charsheet::DrawSheetPageThree(sample, *scope.hero);
  const std::size_t count = sample.Ops().size();
  for (auto _ : state) {
    platform::RecordingCanvas dc;
    for (std::size_t i = 0; i < count; ++i) dc.TextAt(25, static_cast<int>(i), "+0");
    benchmark::DoNotOptimize(dc.Ops().size());
  }
}
BENCHMARK(BM_RecordSameOpsBaseline);

void BM_DrawPagesTwoAndThree(benchmark::State& state) {
  SheetScope scope;
  for (auto _ : state) {
    platform::RecordingCanvas dc;
    charsheet::DrawSheetPageTwo(dc, *scope.hero);
    charsheet::DrawSheetPageThree(dc, *scope.hero);
    benchmark::DoNotOptimize(dc.Ops().size());
  }
}
BENCHMARK(BM_DrawPagesTwoAndThree);

void BM_DrawPageTwo(benchmark::State& state) {
  SheetScope scope;
  for (auto _ : state) {
    platform::RecordingCanvas dc;
    charsheet::DrawSheetPageTwo(dc, *scope.hero);
    benchmark::DoNotOptimize(dc.Ops().size());
  }
}
BENCHMARK(BM_DrawPageTwo);

void BM_DrawPageThree(benchmark::State& state) {
  SheetScope scope;
  for (auto _ : state) {
    platform::RecordingCanvas dc;
    charsheet::DrawSheetPageThree(dc, *scope.hero);
    benchmark::DoNotOptimize(dc.Ops().size());
  }
}
BENCHMARK(BM_DrawPageThree);

// Every iteration writes the hero to the same path, overwriting the file, so only the save itself
// is timed.
void BM_SaveCharacterDocumentBaseline(benchmark::State& state) {
  SheetScope scope;
  const std::string path = (scope.folder / "Bench.XML").string();
  for (auto _ : state) {
    RGXMLCharacter document(path);
    benchmark::DoNotOptimize(document.Write(scope.hero));
  }
}
BENCHMARK(BM_SaveCharacterDocumentBaseline);

void BM_SaveAndTransformStatblock(benchmark::State& state) {
  SheetScope scope;
  const std::string path = (scope.folder / "Bench.XML").string();
  const fs::path stylesheet = fs::path(VELLUMAR_SOURCE_DATA) / "Stylesheets" / "Character Statblock 35.XSL";
  fs::create_directories(scope.folder / "Stylesheets");
  // Each scope's folder is removed when the scope ends, so copy_file, which fails on an existing
  // file by default, finds no copy left by an earlier call of this function.
  fs::copy_file(stylesheet, scope.folder / "Stylesheets" / stylesheet.filename());
  const std::string local = (scope.folder / "Stylesheets" / stylesheet.filename()).string();
  const std::string output = (scope.folder / "Bench.HTML").string();
  // Each iteration repeats the baseline's write and then loads, classifies and transforms the file
  // to HTML. Its time minus the baseline's is roughly the cost of the export.
  for (auto _ : state) {
    RGXMLCharacter document(path);
    document.Write(scope.hero);
    gXmlConfig.LoadAndClassify(path);
    benchmark::DoNotOptimize(gXmlConfig.TransformToFile(local, output));
  }
}
BENCHMARK(BM_SaveAndTransformStatblock);

}  // namespace
