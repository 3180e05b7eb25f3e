// Loading and saving a large campaign file (40 dungeons of 60 rooms, 60
// encounter groups of 25 encounters, 3,000 notes five deep) against a plain
// libxml2 parse and serialisation of the same text in the same run (and, for
// the save, a copy of the parsed tree serialised, which is what a save builds).
#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <string>

#include "campaign/campaign.h"
#include "platform/random.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "xmldata/xml_file.h"

namespace {

// Builds the campaign whose text every benchmark in this file reads: dungeons are added and then
// given their rooms, each encounter carries one monster line, a notes string and a note, and each
// group is moved into the campaign once its 25 encounters are in.
void Fill(Campaign& c) {
  for (int d = 0; d < 40; ++d) {
    c.AddDungeon("Dungeon " + std::to_string(d));
    c.Dungeons.items.back().SetRoomCount(60, true);
  }
  for (int g = 0; g < 60; ++g) {
    RGAdventureEncounters group;
    group.Name = "Group " + std::to_string(g);
    for (int e = 0; e < 25; ++e) {
      AdventureEncounter encounter;
      encounter.Name = "Encounter " + std::to_string(e);
      encounter.rolled = true;
      encounter.notes = "Waiting by the old bridge.";
      encounter.monsters.push_back(MonsterData{.name = "Goblin", .challengeRating = 6, .number = 4});
      encounter.Notes->AddText("Tactics", "They flee when half are down.", "None", false);
      group.AddEncounter(encounter);
    }
    c.EncounterGroups.Add(std::move(group));
  }
  // 600 chains of five notes, each note below the one before.
  for (int chain = 0; chain < 600; ++chain) {
    // `level` starts at the campaign's top notes, and after each note it moves to that note's
    // child list. Depth 0 is a top note and depth 4 sits four levels under it, which gives the
    // 3,000 notes in 600 chains.
    RGDungeonNotes* level = &c.Notes;
    for (int depth = 0; depth < 5; ++depth) {
      const std::string title = "Note " + std::to_string(chain) + "." + std::to_string(depth);
      level->AddText(title, "Some words about " + title + ".", "None", false);
      level = &level->Notes.back().ChildNotes();
    }
  }
}

// Built once per process in a function-local static and shared by every benchmark below. The
// lambda installs a recording UI and a fresh configuration before any campaign code runs, and
// seeds the random generator with a fixed value before the campaign is filled.
const std::string& CampaignText() {
  static const std::string text = [] {
    static platform::RecordingUi ui;
    platform::InstallUi(&ui);
    gConfigData = new TConfigData;
    platform::SeedRandom(11);
    Campaign campaign;
    Fill(campaign);
    return campaign.DocumentText();
  }();
  return text;
}

// Each iteration parses the text and reads it into a new Campaign. Reading DungeonCount through
// DoNotOptimize keeps the load from being dropped as unused.
void BM_CampaignLoad(benchmark::State& state) {
  const std::string& text = CampaignText();
  for (auto _ : state) {
    XmlParseResult parsed = ParseXmlMemory(text);
    Campaign campaign;
    campaign.ReadXml(parsed.doc.get());
    benchmark::DoNotOptimize(campaign.DungeonCount);
  }
  // Bytes are counted as the campaign text's size per iteration, the same count the baselines use,
  // so their rates compare directly.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void BM_BaselineParse(benchmark::State& state) {
  const std::string& text = CampaignText();
  for (auto _ : state) {
    // XML_PARSE_NONET keeps libxml2 from fetching anything over the network. The free is inside
    // the loop, so tearing down the tree is timed too.
    xmlDoc* doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), "campaign.xml", nullptr, XML_PARSE_NONET);
    benchmark::DoNotOptimize(doc);
    xmlFreeDoc(doc);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

// The tree a save builds, made by copying the parsed one, then serialised and
// freed: the part of a save that is libxml2's own work.
void BM_BaselineBuildAndSerialise(benchmark::State& state) {
  const std::string& text = CampaignText();
  // The tree is parsed once, outside the timed loop. Only the deep copy (1 copies recursively),
  // the dump and the frees are measured.
  xmlDoc* doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), "campaign.xml", nullptr, XML_PARSE_NONET);
  for (auto _ : state) {
    xmlDoc* copy = xmlCopyDoc(doc, 1);
    xmlChar* out = nullptr;
    int size = 0;
    // The final 1 asks libxml2 for indented output.
    xmlDocDumpFormatMemoryEnc(copy, &out, &size, "UTF-8", 1);
    benchmark::DoNotOptimize(out);
    xmlFree(out);
    xmlFreeDoc(copy);
  }
  xmlFreeDoc(doc);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void BM_CampaignSave(benchmark::State& state) {
  const std::string& text = CampaignText();
  // The campaign is loaded before the loop, so only DocumentText is timed.
  XmlParseResult parsed = ParseXmlMemory(text);
  Campaign campaign;
  campaign.ReadXml(parsed.doc.get());
  for (auto _ : state) {
    std::string out = campaign.DocumentText();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void BM_BaselineSerialise(benchmark::State& state) {
  const std::string& text = CampaignText();
  // This baseline dumps the parsed tree itself with no copy, the smallest part of a save that
  // libxml2 does.
  xmlDoc* doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), "campaign.xml", nullptr, XML_PARSE_NONET);
  for (auto _ : state) {
    xmlChar* out = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(doc, &out, &size, "UTF-8", 1);
    benchmark::DoNotOptimize(out);
    xmlFree(out);
  }
  xmlFreeDoc(doc);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

}  // namespace

// Each baseline is registered ahead of the load or save it bounds, so the reports list them side
// by side.
BENCHMARK(BM_BaselineParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CampaignLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineSerialise)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineBuildAndSerialise)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CampaignSave)->Unit(benchmark::kMillisecond);
