/*
 * Helpers the creature pages use to reach the editor tree beside them and the creature database's
 * current creature. CurrentCreatureWatch registers its callback with the creature database when it
 * is built and unregisters it by the returned handle when it is destroyed.
 */
#include "creatures/ui/creature_page_support.h"

#include <string>
#include <utility>

#include "campaign/tree_branches.h"
#include "campaign/ui/campaign_window.h"
#include "rules/config_data.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_globals.h"

RGCampaignTree* EditorTreeOf(QWidget* page) {
  TCampaignMDIChild* window = CampaignWindowOf(page);
  // Null when the page is not inside a campaign window, otherwise the address of that editor's
  // tree.
  return window ? &window->Editor().Tree : nullptr;
}

RGTreeItem* SelectedTreeItem(QWidget* page) {
  RGCampaignTree* tree = EditorTreeOf(page);
  return tree ? tree->Tree.Selected() : nullptr;
}

RGCreature* CurrentCreatureWithStats() {
  RGCreature* creature = CreatureDatabase ? CreatureDatabase->CurrentCreature() : nullptr;
  // A current creature without statistics counts as none, so callers need not check the statistics
  // themselves.
  return creature && creature->stats ? creature : nullptr;
}

void MarkCurrentCreatureChanged() {
  if (RGCreature* creature = CreatureDatabase ? CreatureDatabase->CurrentCreature() : nullptr) creature->MarkEdited();
}

CurrentCreatureWatch::CurrentCreatureWatch(std::function<void(const RGCreature& going)> forget)
    : handle_(RGXMLCreatures::WatchCurrentCreatures(std::move(forget))) {}

// Unregisters with the handle from construction; copying is deleted, so only one object ends each
// registration.
CurrentCreatureWatch::~CurrentCreatureWatch() { RGXMLCreatures::StopWatchingCurrentCreatures(handle_); }
