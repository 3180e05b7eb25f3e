// The campaign editor's tree: building the campaign tree of a large campaign
// (about 27,000 items) and the character configuration tree of a large
// configuration (about 14,000 items), with sorted insertion off and on, and
// Find next over the campaign tree. The baseline is the same number of plain
// records pushed into a std::vector (for the builds) or compared in a loop
// (for the search), in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "campaign/campaign.h"
#include "campaign/tree_branches.h"
#include "campaign/tree_model.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"

namespace {

void SetUpConfiguration() {
  static platform::RecordingUi ui;
  static bool done = [] {
    platform::InstallUi(&ui);
    gConfigData = new TConfigData;
    TConfigData& c = *gConfigData;
    c.FeatCategories.Clear();
    c.Feats.Clear();
    c.ObjectCategories.Clear();
    c.Objects.clear();
    c.Skills.clear();
    c.Classes.clear();
    for (int k = 0; k < 20; ++k) {
      c.FeatCategories.Add("Feat Category " + std::to_string(k));
      c.ObjectCategories.Add("Object Category " + std::to_string(k));
    }
    // Names in reverse order, the worst case of sorted insertion.
    for (int i = 0; i < 1200; ++i) {
      FeatData feat("Feat " + std::to_string(100000 - i));
      feat.CategoryGroup = "Feat Category " + std::to_string(i % 20);
      c.Feats.Add(std::move(feat));
    }
    for (int i = 0; i < 1500; ++i) {
      c.Objects.emplace_back("Object " + std::to_string(100000 - i));
      c.Objects.back().Category = "Object Category " + std::to_string(i % 20);
    }
    for (int i = 0; i < 150; ++i) c.Skills.emplace_back("Skill " + std::to_string(1000 - i));
    for (int i = 0; i < 60; ++i) c.Classes.emplace_back("Class " + std::to_string(100 - i), "C");
    return true;
  }();
  (void)done;
}

// 40 dungeons of 60 rooms and 60 groups of 25 encounters, times `scale` / 4.
Campaign& LargeCampaign(int scale = 4) {
  static std::map<int, std::unique_ptr<Campaign>> campaigns;
  std::unique_ptr<Campaign>& made = campaigns[scale];
  if (made) return *made;
  made = std::make_unique<Campaign>(0);
  Campaign* c = made.get();
  for (int d = 0; d < 10 * scale; ++d) {
    Dungeon dungeon;
    dungeon.SetMapName("Dungeon " + std::to_string(d));
    for (int r = 0; r < 60; ++r) {
      DungeonRoom room;
      room.name = "Room " + std::to_string(r);
      room.number = r;
      dungeon.rooms.push_back(room);
    }
    c->Dungeons.items.push_back(std::move(dungeon));
  }
  for (int g = 0; g < 15 * scale; ++g) {
    RGAdventureEncounters group;
    group.Name = "Group " + std::to_string(g);
    for (int e = 0; e < 25; ++e) {
      AdventureEncounter encounter;
      encounter.Name = "Encounter " + std::to_string(e);
      group.Encounters.push_back(encounter);
    }
    c->EncounterGroups.Add(std::move(group));
  }
  return *c;
}

// Builds the campaign's tree again and again.
void BuildCampaignTrees(benchmark::State& state, Campaign& campaign, int sort) {
  SetUpConfiguration();
  gConfigData->AlphabeticalSort = sort;
  int items = 0;
  for (auto _ : state) {
    RGCampaignTree tree(0, gConfigData, &campaign);
    tree.BuildRoots();
    items = tree.Tree.Count();
    benchmark::DoNotOptimize(items);
  }
  state.counters["items"] = items;
  state.SetItemsProcessed(state.iterations() * items);
}

void BM_CampaignTreeBuild(benchmark::State& state) {
  BuildCampaignTrees(state, LargeCampaign(), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_CampaignTreeBuild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same build at a quarter, one and four times the size (sorted insertion
// on), to show how it grows per 4x items; the floors are BM_BaselinePlainTreeScaled
// (the same tree of plain heap nodes) and BM_BaselineVectorInserts at the same
// item counts.
void BM_CampaignTreeBuildScaled(benchmark::State& state) {
  BuildCampaignTrees(state, LargeCampaign(static_cast<int>(state.range(0))), 1);
}
BENCHMARK(BM_CampaignTreeBuildScaled)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_ConfigurationTreeBuild(benchmark::State& state) {
  SetUpConfiguration();
  gConfigData->AlphabeticalSort = static_cast<int>(state.range(0));
  int items = 0;
  for (auto _ : state) {
    RGCampaignTree tree(1, gConfigData);
    tree.BuildRoots();
    items = tree.Tree.Count();
    benchmark::DoNotOptimize(items);
  }
  state.counters["items"] = items;
  state.SetItemsProcessed(state.iterations() * items);
}
BENCHMARK(BM_ConfigurationTreeBuild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Baseline of the builds: as many plain records with a label pushed into a vector.
struct PlainNode {
  std::string label;
  int kind = 0;
  int index = -1;
  void* object = nullptr;
};

// The floor of the scaled builds as a tree: the same items in the same shape,
// each a node made with new holding its label, its own small record made with
// new and a vector of its children, built in order and freed whole. It makes
// as many allocations of about the same sizes as the editor tree, with no
// sorting, observers or bookkeeping, so its growth per 4x items is what the
// allocator and the memory of this machine give to any tree of heap nodes.
struct PlainTreeNode {
  std::string label;
  std::unique_ptr<PlainNode> record;
  std::vector<std::unique_ptr<PlainTreeNode>> children;
};

struct PlainTreeShape {
  std::string label;
  std::vector<PlainTreeShape> children;
};

PlainTreeShape ShapeOf(const RGTreeItem& item) {
  PlainTreeShape shape{item.Label(), {}};
  shape.children.reserve(static_cast<std::size_t>(item.ChildCount()));
  for (int i = 0; i < item.ChildCount(); ++i) shape.children.push_back(ShapeOf(*item.Child(i)));
  return shape;
}

void BuildPlainTree(PlainTreeNode& node, const PlainTreeShape& shape) {
  for (const PlainTreeShape& child : shape.children) {
    auto made = std::make_unique<PlainTreeNode>();
    made->label = child.label;
    made->record = std::make_unique<PlainNode>(PlainNode{child.label, 3, 0, nullptr});
    BuildPlainTree(*made, child);
    node.children.push_back(std::move(made));
  }
}

void BM_BaselinePlainTreeScaled(benchmark::State& state) {
  SetUpConfiguration();
  gConfigData->AlphabeticalSort = 1;
  PlainTreeShape shape;
  int items = 0;
  {
    RGCampaignTree tree(0, gConfigData, &LargeCampaign(static_cast<int>(state.range(0))));
    tree.BuildRoots();
    shape = ShapeOf(*tree.Tree.Root());
    items = tree.Tree.Count();
  }
  for (auto _ : state) {
    PlainTreeNode root;
    BuildPlainTree(root, shape);
    benchmark::DoNotOptimize(root.children.data());
  }
  state.counters["items"] = items;
  state.SetItemsProcessed(state.iterations() * items);
}
BENCHMARK(BM_BaselinePlainTreeScaled)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_BaselineVectorInserts(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::vector<PlainNode> nodes;
    for (int i = 0; i < count; ++i) nodes.push_back(PlainNode{"Item " + std::to_string(i), 3, i, nullptr});
    benchmark::DoNotOptimize(nodes.data());
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_BaselineVectorInserts)->Arg(6750)->Arg(14000)->Arg(27000)->Arg(108000)->Unit(benchmark::kMillisecond);

// Find next for the last root, "Credits", from the root: every item is visited.
void BM_FindNext(benchmark::State& state) {
  SetUpConfiguration();
  gConfigData->AlphabeticalSort = 0;
  RGCampaignTree tree(0, gConfigData, &LargeCampaign());
  tree.BuildRoots();
  tree.SearchText = "credits";
  bool found = false;
  for (auto _ : state) {
    tree.CmFindNext();
    found = tree.Tree.Selected() != nullptr;
    benchmark::DoNotOptimize(found);
  }
  state.counters["items"] = tree.Tree.Count();
  state.SetItemsProcessed(state.iterations() * tree.Tree.Count());
}
BENCHMARK(BM_FindNext)->Unit(benchmark::kMicrosecond);

// Baseline of the search: a case-blind compare of every label of a vector.
void BM_BaselineVectorSearch(benchmark::State& state) {
  std::vector<std::string> labels;
  for (int i = 0; i < 27000; ++i) labels.push_back("Item " + std::to_string(i));
  const std::string wanted = "item 26999";
  for (auto _ : state) {
    int found = -1;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const std::string& l = labels[i];
      if (l.size() == wanted.size() &&
          std::equal(l.begin(), l.end(), wanted.begin(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
          })) {
        found = static_cast<int>(i);
        break;
      }
    }
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * 27000);
}
BENCHMARK(BM_BaselineVectorSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
