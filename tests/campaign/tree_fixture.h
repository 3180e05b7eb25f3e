#pragma once
// A small configuration and campaign for the editor tree's tests, and a page
// host that records the page selections handed to it.
#include <memory>
#include <string>
#include <vector>

#include "campaign/campaign.h"
#include "campaign/tree_branches.h"
#include "rules/config_data.h"
#include "tests/campaign/campaign_samples.h"
#include "tests/support/vellumar_test.h"

class TreeTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    config = gConfigData;
    ClearConfiguration();
  }

  // Every list a tree shows starts empty, and sorting is off.
  void ClearConfiguration() {
    TConfigData& c = *config;
    c.AlphabeticalSort = 0;
    c.Skills.clear();
    c.Feats.Clear();
    c.FeatCategories.Clear();
    c.ListGens.Items.clear();
    c.ListGenCategories.Clear();
    c.Objects.clear();
    c.ObjectCategories.Clear();
    c.Classes.clear();
    c.Races.clear();
    c.Professions.Items.clear();
    c.Domains.Clear();
    c.Deities.Clear();
    c.Materials.Items.clear();
    c.MagicTables.Clear();
    c.Tables.Clear();
    c.Charts.Clear();
    c.SpellCharts.Clear();
    c.EncounterTables.clear();
    c.Demographics.Clear();
    c.Populations.Clear();
    for (RGDungeonNotes* notes : {&c.Credits, &c.GameRules, &c.Hazards, &c.CreatureNotes, &c.Tips, &c.SpellNotes,
                                  &c.CustomStatblocks})
      notes->Clear();
  }

  static RGDungeonNote Note(const std::string& title, const std::string& chart = "None") {
    RGDungeonNote note;
    note.Title = title;
    note.Chart = chart;
    return note;
  }

  // The small character configuration: two skills (one specialised), feats in
  // two categories plus one without, a list generator, two objects (one
  // without category), a class, a race, a profession, a domain and a deity.
  void FillCharacterConfiguration() {
    TConfigData& c = *config;
    c.Skills.emplace_back("Climb");
    c.Skills.emplace_back("Arcana");
    c.Skills.back().Parent = "Knowledge";
    c.FeatCategories = {"General", "Metamagic"};
    for (auto [name, category] : {std::pair{"Power Attack", "General"}, std::pair{"Empower Spell", "Metamagic"},
                                  std::pair{"Oddity", "None"}, std::pair{"Alertness", "general"}}) {
      FeatData feat(name);
      feat.CategoryGroup = category;
      c.Feats.Add(std::move(feat));
    }
    c.ListGenCategories = {"Town"};
    RGListGen guards;
    guards.name = "Guards";
    guards.category = "Town";
    c.ListGens.Add(guards);
    RGListGen loners;
    loners.name = "Loners";
    c.ListGens.Add(loners);
    c.ObjectCategories = {"Weapons", "Misc"};
    c.Objects.emplace_back("Longsword");
    c.Objects.back().Category = "Weapons";
    c.Objects.emplace_back("Rope");
    c.Objects.back().Category = "None";
    c.Classes.emplace_back("Fighter", "Ftr");
    c.Races.emplace_back("Dwarf");
    Profession smith;
    smith.SetName("Smith");
    c.Professions.Add(smith);
    c.Domains.Add(RGDomain("Fire"));
    c.Deities.Add(RGDeity("Sunfather"));
    c.Tips.Notes.push_back(Note("Start Here"));
  }

  // A campaign of one dungeon with two rooms, one encounter group with two
  // encounters (the second nameless), one character list and two notes, the
  // first with a chart and a sub-note.
  std::unique_ptr<Campaign> MakeCampaign() {
    auto campaign = std::make_unique<Campaign>(0);
    Dungeon dungeon = CryptOfTwoRooms();
    dungeon.GetRoom(1)->trap.name = "Pit";
    campaign->Dungeons.items.push_back(std::move(dungeon));

    RGAdventureEncounters group = ForestWithWolves();
    AdventureEncounter nameless;
    nameless.Name = "";
    group.Encounters.push_back(nameless);
    campaign->EncounterGroups.Add(std::move(group));

    RGCharList party;
    party.name = "Party";
    campaign->CharacterLists.lists.push_back(std::move(party));

    RGDungeonNote lore = Note("Lore", "Weather Chart");
    RGDungeonNote detail = Note("Detail");
    lore.ChildNotes().Notes.push_back(detail);
    campaign->Notes.Notes.push_back(std::move(lore));
    campaign->Notes.Notes.push_back(Note("Rumours"));
    return campaign;
  }

  TConfigData* config = nullptr;
};

// The page selections a tree handed to its window.
struct RecordedPages {
  std::vector<PageSelection> selections;
  void Attach(RGCampaignTree& tree) {
    tree.onPageSelection = [this](const PageSelection& selection) { selections.push_back(selection); };
  }
};
