// The main window's own set-up at start, piece by piece, each against the same
// piece without its extra: the menu bar and tool bar as the user first sees
// them (built and drawn once) with and without their command pictures, the
// window icon set on a window that is made native (drawn at once or when
// asked), and the tool bar's floor list with and without its size policy. "vs_plain" is the piece's time over
// the plain piece's, measured in the same run. Qt's offscreen platform unless
// QT_QPA_PLATFORM names another (e.g. xcb under Xvfb, where the window asks for
// every size of its icon).
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "platform/qt/command_actions.h"
#include "platform/qt/menu_builder.h"
#include "resources/command_ids.h"
#include "resources/menu_resource.h"
#include "shell/bmp_menu.h"
#include "shell/program_icons.h"
#include "shell/vellumar_app.h"

namespace {

QApplication& FrameBenchApp() {
  static int argc = 1;
  static char name[] = "bench_startup_frame";
  static char* argv[] = {name, nullptr};
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Kept to the end of the process: Qt's own globals go before static objects would.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// Seconds of each variant of a piece, so each reports its time over the plain one.
std::map<std::string, double>& PieceSeconds() {
  static std::map<std::string, double> seconds;
  return seconds;
}

template <typename Work>
void MeasurePiece(benchmark::State& state, const std::string& piece, bool plain, Work work) {
  FrameBenchApp();
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    work();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const double each = total / static_cast<double>(state.iterations());
  PieceSeconds()[piece + (plain ? "/plain" : "/full")] = each;
  if (!plain) {
    const double base = PieceSeconds()[piece + "/plain"];
    state.counters["vs_plain"] = base > 0 ? each / base : 0;
  }
}

// The commands whose buttons are greyed at start, when no window is open.
bool GreyAtStart(int id) {
  using namespace resources;
  for (int grey : {CM_FILESAVE, CM_EDITCUT, CM_EDITCOPY, CM_EDITPASTE, CM_EDITUNDO, CM_EDITFIND, CM_EDITFINDNEXT,
                   CM_FILEPRINT, CM_FILEPRINTPREVIEW})
    if (id == grey) return true;
  return false;
}

// The menus and the tool bar built as the main window builds them and drawn
// once; with pictures the menu items and buttons carry the command pictures.
void MenusAndToolBar(bool pictures) {
  QMainWindow window;
  window.resize(1024, 200);
  platform::qt::CommandActions actions(&window);
  platform::qt::BuildMenuBar(*window.menuBar(), resources::MainMenu(), resources::MainAccelerators(), actions);
  TBmpMenu menu;
  if (pictures) menu.SetupMenu(*window.menuBar());
  auto* toolBar = new QToolBar(&window);
  toolBar->setIconSize(QSize(24, 24));
  window.addToolBar(toolBar);
  for (int id : RGVellumar::ToolBarLayout()) {
    if (id == 0) {
      toolBar->addSeparator();
      continue;
    }
    QAction* action = actions.Action(id);
    if (pictures) action->setIcon(menu.Picture(id));
    action->setEnabled(!GreyAtStart(id));
    toolBar->addAction(action);
  }
  benchmark::DoNotOptimize(window.grab());
}

void BM_MenusAndToolBarPlain(benchmark::State& state) {
  MeasurePiece(state, "menus", true, [] { MenusAndToolBar(false); });
}
BENCHMARK(BM_MenusAndToolBarPlain)->Unit(benchmark::kMillisecond);

void BM_MenusAndToolBarWithPictures(benchmark::State& state) {
  MeasurePiece(state, "menus", false, [] { MenusAndToolBar(true); });
}
BENCHMARK(BM_MenusAndToolBarWithPictures)->Unit(benchmark::kMillisecond);

// A window made native with the program's icon: none, every size drawn at
// once, or each size drawn when the platform first asks for it.
enum class IconKind { kNone, kEverySizeDrawn, kDrawnWhenAsked };

void IconWindow(IconKind kind) {
  QWidget window;
  if (kind == IconKind::kEverySizeDrawn) {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128}) icon.addPixmap(QPixmap::fromImage(DrawProgramIcon(IDI_PROGRAM, size)));
    window.setWindowIcon(icon);
  } else if (kind == IconKind::kDrawnWhenAsked) {
    window.setWindowIcon(ProgramIcon(IDI_PROGRAM, {16, 32, 48, 64, 128}));
  }
  benchmark::DoNotOptimize(window.winId());
}

void BM_WindowWithoutIcon(benchmark::State& state) {
  MeasurePiece(state, "icon", true, [] { IconWindow(IconKind::kNone); });
}
BENCHMARK(BM_WindowWithoutIcon)->Unit(benchmark::kMillisecond);

void BM_WindowWithIconEverySizeDrawn(benchmark::State& state) {
  MeasurePiece(state, "icon", false, [] { IconWindow(IconKind::kEverySizeDrawn); });
}
BENCHMARK(BM_WindowWithIconEverySizeDrawn)->Unit(benchmark::kMillisecond);

void BM_WindowWithIconDrawnWhenAsked(benchmark::State& state) {
  MeasurePiece(state, "icon", false, [] { IconWindow(IconKind::kDrawnWhenAsked); });
}
BENCHMARK(BM_WindowWithIconDrawnWhenAsked)->Unit(benchmark::kMillisecond);

// The hidden floor list on a tool bar, with or without its size policy.
void FloorListOnToolBar(bool adjusting) {
  QToolBar toolBar;
  auto* list = new QComboBox(&toolBar);
  if (adjusting) list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  list->setFocusPolicy(Qt::NoFocus);
  toolBar.addWidget(list)->setVisible(false);
  benchmark::DoNotOptimize(toolBar.grab());
}

void BM_FloorListPlain(benchmark::State& state) {
  MeasurePiece(state, "floor", true, [] { FloorListOnToolBar(false); });
}
BENCHMARK(BM_FloorListPlain)->Unit(benchmark::kMillisecond);

void BM_FloorListAdjusting(benchmark::State& state) {
  MeasurePiece(state, "floor", false, [] { FloorListOnToolBar(true); });
}
BENCHMARK(BM_FloorListAdjusting)->Unit(benchmark::kMillisecond);

}  // namespace
