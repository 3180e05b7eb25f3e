// Deleting a feat from the editor tree of a large configuration (1,200 feats
// in 20 categories): the removal, the rebuild of the Feats branch and the
// selection of the neighbour. The baseline removes one of 1,200 plain records
// from a std::vector and copies the rest into a new list, in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "campaign/tree_commands.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"

namespace {

constexpr int kFeats = 1200;

void SetUpConfiguration() {
  static platform::RecordingUi ui;
  static bool done = [] {
    platform::InstallUi(&ui);
    gConfigData = new TConfigData;
    return true;
  }();
  (void)done;
  TConfigData& c = *gConfigData;
  c.AlphabeticalSort = 0;
  c.FeatCategories.Clear();
  c.Feats.Clear();
  for (int k = 0; k < 20; ++k) c.FeatCategories.Add("Feat Category " + std::to_string(k));
  for (int i = 0; i < kFeats; ++i) {
    FeatData feat("Feat " + std::to_string(100000 - i));
    feat.CategoryGroup = "Feat Category " + std::to_string(i % 20);
    c.Feats.Add(std::move(feat));
  }
}

RGTreeItem* FeatItem(RGEditorTree& tree, RGTreeItem* feats, const FeatData* feat) {
  RGTreeItem* found = nullptr;
  tree.SearchSubtree(feats, found, nullptr, feat);
  return found;
}

void BM_DeleteFeatAndRebuild(benchmark::State& state) {
  SetUpConfiguration();
  TConfigData& c = *gConfigData;
  RGCampaignTree tree(1, gConfigData);
  RGTreeItem* feats = tree.Tree.InsertTreeNode(nullptr, nullptr, NK_FEATS, "Feats", 16, 16, -1);
  tree.FillFeats(feats);
  tree.SetUpDone = true;
  RGTreeCommands commands(tree);
  for (auto _ : state) {
    state.PauseTiming();
    // Keep the list at its size: the feat deleted last comes back at the end.
    if (c.Feats.Count() < kFeats) {
      FeatData feat("Feat returned");
      feat.CategoryGroup = "Feat Category 7";
      c.Feats.Add(std::move(feat));
      tree.FillFeats(feats);
    }
    tree.Tree.Select(FeatItem(tree.Tree, feats, c.Feats.At(kFeats / 2)));
    state.ResumeTiming();
    commands.CmAddItem();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DeleteFeatAndRebuild)->Unit(benchmark::kMicrosecond);

struct PlainRecord {
  std::string name;
  std::string category;
  int index = 0;
};

void BM_BaselineDeleteAndCopyPlainRecords(benchmark::State& state) {
  std::vector<PlainRecord> records;
  for (int i = 0; i < kFeats; ++i)
    records.push_back({"Feat " + std::to_string(100000 - i), "Feat Category " + std::to_string(i % 20), i});
  for (auto _ : state) {
    std::vector<PlainRecord> list = records;
    list.erase(list.begin() + kFeats / 2);
    std::vector<PlainRecord> shown;
    shown.reserve(list.size());
    for (const PlainRecord& record : list) shown.push_back(record);
    benchmark::DoNotOptimize(shown.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BaselineDeleteAndCopyPlainRecords)->Unit(benchmark::kMicrosecond);

}  // namespace
