// Drawing page one of the printed sheet for a large character (40 class levels,
// 120 carried items) on the shipped rules: into a display list, and, with the
// window layer, onto a 900 x 1000 image. Floors: appending the same number of
// plain operations to a list, and the page's own painter calls, prepared from its
// display list beforehand, drawing the same picture (filling the image white
// alone is shown beside them).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "character/character.h"
#include "charsheet/sheet_pages.h"
#include "platform/recording_canvas.h"
#include "rules/config_data.h"

#ifdef VELLUMAR_BENCH_QT
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "bench/prepared_page.h"
#include "platform/qt/painter_canvas.h"
#endif

namespace {

struct LargeCharacter {
  LargeCharacter() {
    gConfigData = new TConfigData;
    gConfigData->ReadTextConfig((std::filesystem::path(VELLUMAR_SOURCE_DATA) / "default.vmc").string(), true);
    hero = new character("Bench");
    hero->Race = *gConfigData->RaceByName("Human");
    for (const char* name : {"Fighter", "Rogue"}) {
      const int cls = gConfigData->FindClass(name, false);
      hero->CurrentClass = cls;
      for (int i = 0; i < 20; ++i) {
        hero->AddLevel(cls);
        hero->AddClassFreeFeats(cls);
      }
    }
    const char* objects[] = {"Longsword", "Dagger", "Longbow", "Backpack", "Bedroll", "Arrows (20)"};
    for (int i = 0; i < 120; ++i) hero->ItemsCarried.AddObjectByName(objects[i % 6], false, true, hero->Size, 1);
    hero->ItemsCarried.AddObjectByName("Chainmail", false, true, hero->Size, 1);
    hero->ItemsCarried.SetEquipState(hero->ItemsCarried.Count() - 1, kEquipWornArmor);
  }
  ~LargeCharacter() {
    delete hero;
    delete gConfigData;
    gConfigData = nullptr;
  }
  character* hero = nullptr;
};

LargeCharacter& Scope() {
  static LargeCharacter scope;
  return scope;
}

std::size_t PageOneOpCount() {
  platform::RecordingCanvas dc;
  charsheet::DrawSheetPage(dc, *Scope().hero, 0, 0);
  return dc.Ops().size();
}

void BM_PageOneToDisplayList(benchmark::State& state) {
  character& hero = *Scope().hero;
  for (auto _ : state) {
    platform::RecordingCanvas dc;
    charsheet::DrawSheetPage(dc, hero, 0, 0);
    benchmark::DoNotOptimize(dc.Ops().data());
  }
  state.counters["ops"] = static_cast<double>(PageOneOpCount());
}
BENCHMARK(BM_PageOneToDisplayList)->Unit(benchmark::kMicrosecond);

// The same number of operations, each a rectangle, without any layout or rules.
void BM_BaselinePlainOps(benchmark::State& state) {
  const std::size_t count = PageOneOpCount();
  for (auto _ : state) {
    platform::RecordingCanvas dc;
    for (std::size_t i = 0; i < count; ++i) dc.Rectangle({0, 0, static_cast<int>(i % 900), 10});
    benchmark::DoNotOptimize(dc.Ops().data());
  }
}
BENCHMARK(BM_BaselinePlainOps)->Unit(benchmark::kMicrosecond);

#ifdef VELLUMAR_BENCH_QT
QGuiApplication& App() {
  static int argc = 1;
  static char name[] = "sheet_bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  return *app;
}

void BM_PageOneToImage(benchmark::State& state) {
  App();
  character& hero = *Scope().hero;
  QImage image(charsheet::kSheetWidth, charsheet::kSheetPageHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    platform::qt::PainterCanvas dc(painter);
    charsheet::DrawSheetPage(dc, hero, 0, 0);
  }
}
BENCHMARK(BM_PageOneToImage)->Unit(benchmark::kMicrosecond);

// The same picture from the painter's calls alone, prepared from the page's display list.
void BM_PreparedPageToImageFloor(benchmark::State& state) {
  App();
  platform::RecordingCanvas list;
  charsheet::DrawSheetPage(list, *Scope().hero, 0, 0);
  const PreparedPage page(list, charsheet::kSheetWidth, charsheet::kSheetPageHeight);
  QImage image(charsheet::kSheetWidth, charsheet::kSheetPageHeight, QImage::Format_RGB32);
  QImage drawn = image;
  {
    QPainter painter(&image);
    page.Draw(painter);
    drawn.fill(Qt::white);
    QPainter onDrawn(&drawn);
    platform::qt::PainterCanvas dc(onDrawn);
    charsheet::DrawSheetPage(dc, *Scope().hero, 0, 0);
  }
  if (image != drawn) state.SkipWithError("the prepared page draws another picture");
  for (auto _ : state) {
    QPainter painter(&image);
    page.Draw(painter);
  }
}
BENCHMARK(BM_PreparedPageToImageFloor)->Unit(benchmark::kMicrosecond);

void BM_BaselineImageFill(benchmark::State& state) {
  App();
  QImage image(charsheet::kSheetWidth, charsheet::kSheetPageHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(0, 0, charsheet::kSheetWidth, charsheet::kSheetPageHeight, Qt::white);
  }
}
BENCHMARK(BM_BaselineImageFill)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
