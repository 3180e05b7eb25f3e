// The printout page of the character window on Qt's offscreen platform, on the
// shipped rules, with a human fighter 10 carrying a longsword, a longbow and
// chainmail: a sheet page step ("Next Pg", the new sheet page drawn into the
// page's image and copied to the screen), and sheet page one drawn anew, each
// against its floor in the same run ("vs_floor"): the same page's painter calls,
// prepared from its display list beforehand, drawn onto an image of the same size
// and that image copied onto one of the view's size. Target: a step under 16 ms
// (one frame).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/prepared_page.h"
#include "bench/window_bench_program.h"
#include "character/character.h"
#include "character/rule_choices.h"
#include "charsheet/sheet_pages.h"
#include "charwindow/character_ids.h"
#include "charwindow/character_window.h"
#include "charwindow/printout_page.h"
#include "platform/recording_canvas.h"
#include "rules/config_data.h"
#include "shell/mdi_client.h"

namespace {

using PrintoutClock = std::chrono::steady_clock;

std::unique_ptr<character> MakeArmedFighter(Program& program) {
  auto made = std::make_unique<character>("Bench Fighter");
  character& c = *made;
  program.ui.characterWindow = [&c](int kind, void* object) { return AnswerCharacterRequest(c, kind, object) != 0; };
  c.SetRace(*gConfigData->RaceByName("Human"));
  const int fighter = gConfigData->FindClass("Fighter", false);
  SelectClass(c, fighter);
  for (int i = 1; i < 10; ++i) {
    c.AddLevel(fighter);
    c.AddClassFreeFeats(fighter);
  }
  for (const char* object : {"Longsword", "Longbow", "Chainmail", "Backpack", "Bedroll"})
    c.ItemsCarried.AddObjectByName(object, false, true, c.Size, 1);
  c.ItemsCarried.SetEquipState(0, kEquipMainHand);
  c.ItemsCarried.SetEquipState(2, kEquipWornArmor);
  program.ui.characterWindow = nullptr;
  return made;
}

// A sheet page's floor, prepared once.
PreparedPage PrepareSheetPage(character& c, int sheetPage) {
  platform::RecordingCanvas list;
  charsheet::DrawSheetPage(list, c, sheetPage, c.GetSpellSortCount());
  return PreparedPage(list, charsheet::kSheetWidth, charsheet::kSheetPageHeight);
}

// The page drawn by its painter calls alone and copied onto the screen's image; the seconds taken.
double DrawFloor(const PreparedPage& page, QImage& image, QImage& screen) {
  const auto start = PrintoutClock::now();
  {
    QPainter painter(&image);
    page.Draw(painter);
  }
  QPainter onScreen(&screen);
  onScreen.drawImage(0, 0, image);
  onScreen.end();
  return std::chrono::duration<double>(PrintoutClock::now() - start).count();
}

struct PrintoutBenchWindow {
  PrintoutBenchWindow() {
    Program& program = TheProgram();
    RGMDIClient& client = *program.vellumar->Client();
    window = client.OpenCharacter(MakeArmedFighter(program), "");
    QApplication::processEvents();
    window->CmPrintout();
    page = dynamic_cast<RGCharPrint*>(window->Page(charwindow::kPrintPage));
    QApplication::processEvents();
  }
  RGCharacterMDIChild* window = nullptr;
  RGCharPrint* page = nullptr;
};

// One window for every benchmark, left to the program to close.
PrintoutBenchWindow& OpenPrintout() {
  static PrintoutBenchWindow open;
  return open;
}

void BM_PrintoutPageStep(benchmark::State& state) {
  PrintoutBenchWindow& open = OpenPrintout();
  if (!open.page) {
    state.SkipWithError("no printout page");
    return;
  }
  character& c = *open.window->GetCharacter();
  std::vector<PreparedPage> pages;
  for (int p = 0; p < open.page->CountSheetPages(false); ++p) pages.push_back(PrepareSheetPage(c, p));
  QImage image(charsheet::kSheetWidth, charsheet::kSheetPageHeight, QImage::Format_RGB32);
  QImage screen(open.page->SheetView()->size(), QImage::Format_RGB32);
  double stepped = 0;
  double floor = 0;
  for (auto _ : state) {
    const auto start = PrintoutClock::now();
    open.window->CmPrintout();
    open.page->SheetView()->repaint();
    const double seconds = std::chrono::duration<double>(PrintoutClock::now() - start).count();
    state.SetIterationTime(seconds);
    stepped += seconds;
    floor += DrawFloor(pages[static_cast<std::size_t>(open.page->Sheet().SheetPage)], image, screen);
  }
  state.counters["vs_floor"] = floor > 0 ? stepped / floor : 0;
  state.counters["floor_ms"] = floor * 1000.0 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PrintoutPageStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(150);

void BM_PrintoutPageOneDrawn(benchmark::State& state) {
  PrintoutBenchWindow& open = OpenPrintout();
  if (!open.page) {
    state.SkipWithError("no printout page");
    return;
  }
  const PreparedPage page = PrepareSheetPage(*open.window->GetCharacter(), 0);
  QImage image(charsheet::kSheetWidth, charsheet::kSheetPageHeight, QImage::Format_RGB32);
  QImage screen(open.page->SheetView()->size(), QImage::Format_RGB32);
  double paged = 0;
  double floor = 0;
  for (auto _ : state) {
    const auto start = PrintoutClock::now();
    open.page->Sheet().SheetPage = 0;
    open.page->Sheet().BitmapValid = false;
    open.page->SheetView()->repaint();
    const double seconds = std::chrono::duration<double>(PrintoutClock::now() - start).count();
    state.SetIterationTime(seconds);
    paged += seconds;
    floor += DrawFloor(page, image, screen);
  }
  state.counters["texts"] = page.Texts();
  state.counters["strokes"] = page.Strokes();
  state.counters["vs_floor"] = floor > 0 ? paged / floor : 0;
  state.counters["floor_ms"] = floor * 1000.0 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PrintoutPageOneDrawn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(150);

}  // namespace
