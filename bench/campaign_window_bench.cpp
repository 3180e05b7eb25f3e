// Opening the campaign editor window in Character Configuration mode and
// expanding every branch of its tree, on the shipped rules and on a
// configuration with four times their records, on Qt's offscreen platform.
// The baseline, measured in the same run, fills a plain QStandardItemModel in a
// plain QTreeView with the same labels and expands it the same way.
// "vs_plain" is the window's time over the baseline's; "items" the tree's size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStandardItemModel>
#include <QTreeView>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/settle_events.h"
#include "bench/support/bench_end.h"
#include "campaign/ui/campaign_window.h"
#include "campaign/ui/tree_window.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"

namespace {

namespace fs = std::filesystem;

QApplication& App() {
  static int argc = 1;
  static char name[] = "bench_campaign_window";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Kept to the end of the process: Qt's own globals go before static objects would.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

platform::RecordingUi& BenchUi() {
  static platform::RecordingUi ui;
  return ui;
}

// The shipped rules, with every class, race, skill, feat and object copied
// `times` - 1 more times under new names.
void LoadRules(int times) {
  static const fs::path folder = [] {
    const fs::path& f = BenchFolder("campaign-window-bench");
    platform::SetProgramFolder(f);
    platform::SetRegistryFile(f / "registry.ini");
    return f;
  }();
  platform::InstallUi(&BenchUi());
  delete gConfigData;
  gConfigData = new TConfigData;
  TConfigData& c = *gConfigData;
  c.ReadTextConfig(std::string(VELLUMAR_SOURCE_DATA) + "/default.vmc", true);
  c.AlphabeticalSort = 0;
  auto multiply = [times](auto& records, auto&& rename) {
    const std::size_t n = records.size();
    for (int copy = 1; copy < times; ++copy) {
      std::string tail(1, ' ');
      tail += std::to_string(copy + 1);
      for (std::size_t i = 0; i < n; ++i) {
        records.push_back(records[i]);
        rename(records.back(), tail);
      }
    }
  };
  multiply(c.Classes, [](auto& r, const std::string& tail) { r.Name += tail; });
  multiply(c.Races, [](auto& r, const std::string& tail) { r.Name += tail; });
  multiply(c.Skills, [](auto& r, const std::string& tail) { r.Name += tail; });
  multiply(c.Feats.Items, [](auto& r, const std::string& tail) { r.Name += tail; });
  multiply(c.Objects, [](auto& r, const std::string& tail) { r.Name += tail; });
  c.Changed = false;
}

// The labels of a tree, children after their item.
struct LabelNode {
  QString label;
  std::vector<LabelNode> children;
};

void CollectLabels(const RGTreeItem* item, std::vector<LabelNode>& out) {
  for (const RGTreeItem* child = item->FirstChild(); child; child = child->NextSibling()) {
    out.push_back({QString::fromStdString(child->Label()), {}});
    CollectLabels(child, out.back().children);
  }
}

int CountLabels(const std::vector<LabelNode>& nodes) {
  int n = 0;
  for (const LabelNode& node : nodes) n += 1 + CountLabels(node.children);
  return n;
}

void AppendRows(QStandardItem* parent, const std::vector<LabelNode>& nodes) {
  for (const LabelNode& node : nodes) {
    auto* item = new QStandardItem(node.label);
    item->setEditable(false);
    parent->appendRow(item);
    AppendRows(item, node.children);
  }
}

// Expands every item that has children, one by one as the user does, so that
// each expansion is announced.
void ExpandEveryBranch(QTreeView& view, const QModelIndex& parent) {
  const QAbstractItemModel& model = *view.model();
  for (int row = 0, rows = model.rowCount(parent); row < rows; ++row) {
    const QModelIndex index = model.index(row, 0, parent);
    if (!model.hasChildren(index)) continue;
    view.expand(index);
    ExpandEveryBranch(view, index);
  }
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_CharacterConfigurationWindow(benchmark::State& state) {
  App();
  LoadRules(static_cast<int>(state.range(0)));
  std::vector<LabelNode> labels;
  {
    TCampaignMDIChild window(nullptr, 1, "New Campaign", nullptr);
    window.SetupWindow();
    CollectLabels(window.Editor().Tree.Tree.Root(), labels);
  }
  // Each side is timed from its construction to the end of the events its
  // expansions posted (the window's width check among them); closing it, which
  // writes the window's settings, is not what the user waits for here.
  double windowSeconds = 0;
  double plainSeconds = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    auto window = std::make_unique<TCampaignMDIChild>(nullptr, 1, "New Campaign", nullptr);
    window->resize(760, 480);
    window->SetupWindow();
    window->show();
    ExpandEveryBranch(*window->Tree(), {});
    SettleEvents();
    windowSeconds += SecondsSince(start);
    window.reset();

    start = std::chrono::steady_clock::now();
    auto model = std::make_unique<QStandardItemModel>();
    AppendRows(model->invisibleRootItem(), labels);
    auto view = std::make_unique<QTreeView>();
    view->setHeaderHidden(true);
    view->setUniformRowHeights(true);
    view->setModel(model.get());
    view->resize(760, 480);
    view->show();
    ExpandEveryBranch(*view, {});
    SettleEvents();
    plainSeconds += SecondsSince(start);
    view.reset();
    model.reset();
  }
  state.counters["window_ms"] = 1000.0 * windowSeconds / static_cast<double>(state.iterations());
  state.counters["plain_ms"] = 1000.0 * plainSeconds / static_cast<double>(state.iterations());
  state.counters["vs_plain"] = plainSeconds > 0 ? windowSeconds / plainSeconds : 0;
  state.counters["items"] = CountLabels(labels);
}
// Argument: how many times the shipped records are present. Run pinned to one
// core (taskset -c N) and read the medians: the growth per 4x records is the
// window_ms (and plain_ms) of 4 over that of 1.
BENCHMARK(BM_CharacterConfigurationWindow)
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
