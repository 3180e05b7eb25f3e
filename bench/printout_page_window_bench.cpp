// The printout page of the character window on Qt's offscreen platform, on the
// shipped rules, with a human fighter 10 carrying a longsword, a longbow and
// chainmail: a sheet page step ("Next Pg", the new sheet page drawn into the
// page's image and copied to the screen), and sheet page one drawn anew, each
// against drawing the same number of text runs and lines plainly with QPainter
// onto an image of the same size in the same run ("vs_plain"). Target: a step
// under 16 ms (one frame).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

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

// What a sheet page consists of, counted: text runs and everything else drawn with a pen or a brush.
struct PrintoutPageShape {
  std::vector<QString> texts;
  int strokes = 0;
};

PrintoutPageShape ShapeOfPage(character& c, int sheetPage) {
  platform::RecordingCanvas list;
  charsheet::DrawSheetPage(list, c, sheetPage, c.GetSpellSortCount());
  PrintoutPageShape shape;
  for (const platform::CanvasOp& op : list.Ops()) {
    if (op.What == platform::CanvasOp::Kind::TextAt || op.What == platform::CanvasOp::Kind::TextInRect)
      shape.texts.push_back(QString::fromStdString(op.Text));
    else
      ++shape.strokes;
  }
  return shape;
}

// The same number of text runs and lines drawn as plainly as QPainter draws them.
double DrawPlainly(QImage& image, const PrintoutPageShape& shape) {
  const auto start = PrintoutClock::now();
  image.fill(Qt::white);
  QPainter painter(&image);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(12);
  painter.setFont(font);
  int y = 0;
  for (const QString& text : shape.texts) {
    painter.drawText(25, 12 + y % 980, text);
    y += 7;
  }
  for (int i = 0; i < shape.strokes; ++i) painter.drawLine(0, i % 1000, 899, i % 1000);
  painter.end();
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
  std::vector<PrintoutPageShape> shapes;
  for (int p = 0; p < open.page->CountSheetPages(false); ++p) shapes.push_back(ShapeOfPage(c, p));
  QImage plain(charsheet::kSheetWidth, charsheet::kSheetPageHeight, QImage::Format_RGB32);
  double stepped = 0;
  double drawn = 0;
  for (auto _ : state) {
    const auto start = PrintoutClock::now();
    open.window->CmPrintout();
    open.page->SheetView()->repaint();
    const double seconds = std::chrono::duration<double>(PrintoutClock::now() - start).count();
    state.SetIterationTime(seconds);
    stepped += seconds;
    drawn += DrawPlainly(plain, shapes[static_cast<std::size_t>(open.page->Sheet().SheetPage)]);
  }
  state.counters["vs_plain"] = drawn > 0 ? stepped / drawn : 0;
  state.counters["plain_ms"] = drawn * 1000.0 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PrintoutPageStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(150);

void BM_PrintoutPageOneDrawn(benchmark::State& state) {
  PrintoutBenchWindow& open = OpenPrintout();
  if (!open.page) {
    state.SkipWithError("no printout page");
    return;
  }
  const PrintoutPageShape shape = ShapeOfPage(*open.window->GetCharacter(), 0);
  QImage plain(charsheet::kSheetWidth, charsheet::kSheetPageHeight, QImage::Format_RGB32);
  double paged = 0;
  double drawn = 0;
  for (auto _ : state) {
    const auto start = PrintoutClock::now();
    open.page->Sheet().SheetPage = 0;
    open.page->Sheet().BitmapValid = false;
    open.page->SheetView()->repaint();
    const double seconds = std::chrono::duration<double>(PrintoutClock::now() - start).count();
    state.SetIterationTime(seconds);
    paged += seconds;
    drawn += DrawPlainly(plain, shape);
  }
  state.counters["texts"] = static_cast<double>(shape.texts.size());
  state.counters["strokes"] = shape.strokes;
  state.counters["vs_plain"] = drawn > 0 ? paged / drawn : 0;
  state.counters["plain_ms"] = drawn * 1000.0 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PrintoutPageOneDrawn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(150);

}  // namespace
