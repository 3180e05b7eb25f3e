// The dungeon page of the campaign window on Qt's offscreen platform, bound to
// a dungeon of 100 rooms: the dungeon's item selected (the page bound and
// shown), its level changed on the spinner (every room follows) and the page
// painted. The baseline, measured in the same run, refills a plain tree widget
// with the same 100 rows (room name and level) and paints it.
// Target: under 16 ms (one frame).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeWidget>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/bench_end.h"
#include "campaign/campaign.h"
#include "campaign/ui/campaign_window.h"
#include "controls/spinners.h"
#include "dungeons/ui/dungeon_page.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"

namespace {

namespace fs = std::filesystem;

QApplication& DungeonPageBenchApp() {
  static int argc = 1;
  static char name[] = "bench_dungeon_page_window";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Kept to the end of the process: Qt's own globals go before static objects would.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

platform::RecordingUi& DungeonPageBenchUi() {
  static platform::RecordingUi ui;
  return ui;
}

std::string DungeonPageBenchRoomName(int i) { return "Room " + std::to_string(i + 1); }

struct DungeonPageBenchWindow {
  explicit DungeonPageBenchWindow(int rooms) {
    DungeonPageBenchApp();
    static const fs::path folder = [] {
      const fs::path& f = BenchFolder("dungeon-page-bench");
      platform::SetProgramFolder(f);
      platform::SetRegistryFile(f / "registry.ini");
      return f;
    }();
    platform::InstallUi(&DungeonPageBenchUi());
    gConfigData = new TConfigData;
    auto campaign = std::make_unique<Campaign>(0);
    Dungeon dungeon;
    dungeon.SetMapName("Bench Dungeon");
    for (int i = 0; i < rooms; ++i) {
      DungeonRoom room;
      room.name = DungeonPageBenchRoomName(i);
      room.number = i;
      dungeon.rooms.push_back(room);
    }
    dungeon.SetLevel(1);
    campaign->Dungeons.items.push_back(std::move(dungeon));
    window = std::make_unique<TCampaignMDIChild>(nullptr, 0, "Bench", std::move(campaign));
    window->resize(760, 480);
    window->SetupWindow();
    window->show();
    QApplication::processEvents();
  }
  ~DungeonPageBenchWindow() {
    window.reset();
    delete gConfigData;
    gConfigData = nullptr;
    platform::InstallUi(nullptr);
  }

  RGTreeItem* Find(const std::string& label) {
    RGEditorTree& tree = window->Editor().Tree.Tree;
    RGTreeItem* found = nullptr;
    return tree.SearchSubtree(tree.Root(), found, &label, nullptr) ? found : nullptr;
  }

  std::unique_ptr<TCampaignMDIChild> window;
};

void BM_DungeonPageRefill(benchmark::State& state) {
  DungeonPageBenchWindow bench(static_cast<int>(state.range(0)));
  RGEditorTree& tree = bench.window->Editor().Tree.Tree;
  RGTreeItem* dungeons = bench.Find("Dungeons");
  RGTreeItem* dungeon = bench.Find("Bench Dungeon");
  if (!dungeons || !dungeon) {
    state.SkipWithError("the dungeon is not in the tree");
    return;
  }
  int level = 1;
  for (auto _ : state) {
    tree.Select(dungeons);
    tree.Select(dungeon);
    auto* page = dynamic_cast<RGDungeonPage*>(bench.window->GetShownPage());
    if (!page) {
      state.SkipWithError("the dungeon page is not shown");
      return;
    }
    level = level % 30 + 1;
    page->LevelSpinner()->SetValue(level, true);
    page->repaint();
  }
  benchmark::DoNotOptimize(level);
}
BENCHMARK(BM_DungeonPageRefill)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_DungeonPageRefill_vs_plain(benchmark::State& state) {
  DungeonPageBenchApp();
  const int rooms = static_cast<int>(state.range(0));
  QTreeWidget plain;
  plain.resize(760, 480);
  plain.setColumnCount(2);
  plain.show();
  int level = 1;
  for (auto _ : state) {
    level = level % 30 + 1;
    plain.clear();
    for (int i = 0; i < rooms; ++i) {
      auto* item = new QTreeWidgetItem(&plain);
      item->setText(0, QString::fromStdString(DungeonPageBenchRoomName(i)));
      item->setText(1, QString::number(level));
    }
    plain.repaint();
  }
}
BENCHMARK(BM_DungeonPageRefill_vs_plain)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
