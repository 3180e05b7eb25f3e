#pragma once
// A tree with its item commands, built over the small configuration and
// campaign of the tree tests, and the look-ups the command tests share.
#include <memory>
#include <string>
#include <vector>

#include "campaign/note_clipboard.h"
#include "campaign/tree_commands.h"
#include "tests/campaign/tree_fixture.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_globals.h"

class TreeCommandsTest : public TreeTest {
 protected:
  void SetUp() override {
    TreeTest::SetUp();
    NoteClipboard().Clear();
  }
  void TearDown() override {
    InstallCreatureDatabase(nullptr);
    NoteClipboard().Clear();
    TreeTest::TearDown();
  }

  // Builds the tree of the mode, set up, with the commands over it.
  void Build(int mode, Campaign* campaign = nullptr) {
    tree = std::make_unique<RGCampaignTree>(mode, config, campaign);
    tree->onPageSelection = [this](const PageSelection& selection) { pages.push_back(selection.outcome); };
    tree->BuildRoots();
    tree->SetUpDone = true;
    commands = std::make_unique<RGTreeCommands>(*tree);
  }

  // The first item of that label below `from` (the whole tree for null), depth first.
  RGTreeItem* Item(const std::string& label, RGTreeItem* from = nullptr) {
    RGTreeItem* found = nullptr;
    if (!tree->Tree.SearchSubtree(from ? from : tree->Tree.Root(), found, &label, nullptr)) return nullptr;
    return found;
  }

  // Selects the item of that label; false when there is none.
  bool Select(const std::string& label, RGTreeItem* from = nullptr) {
    RGTreeItem* item = Item(label, from);
    if (!item) return false;
    tree->Tree.Select(item);
    return tree->Tree.Selected() == item;
  }

  std::string SelectedLabel() const {
    return tree->Tree.Selected() ? tree->Tree.Selected()->Label() : std::string("(none)");
  }

  // Runs the context-menu command 254, 255 or 256 on the selected item.
  void Run(int command) {
    if (command == 254) commands->CmAddItem();
    if (command == 255) commands->CmDeleteItem();
    if (command == 256) commands->CmCopyItem();
  }

  // A creature database holding one creature, which is current.
  RGXMLCreatures* OpenCreatures(const std::string& name = "Wolf") {
    auto* db = new RGXMLCreatures("Creatures.xml");
    db->NewDocument();
    InstallCreatureDatabase(db);
    RGMonsterStats stats;
    stats.name = name;
    db->AddMonsterStats(stats);
    db->BuildList();
    db->SelectByName(name);
    return db;
  }

  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> out;
    for (const auto& call : ui.CallsOf("MessageBox")) out.push_back(call.text);
    return out;
  }

  std::unique_ptr<RGCampaignTree> tree;
  std::unique_ptr<RGTreeCommands> commands;
  std::vector<PageSelection::Outcome> pages;
};
