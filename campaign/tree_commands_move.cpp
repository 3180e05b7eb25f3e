// The third entry of a few context menus: attach a chart to a note, add an
// encounter or an attack, and move a feat, object or list generator to another
// category. The copy and move of those three records share one path each.
#include <cstddef>

#include "campaign/campaign.h"
#include "campaign/tree_commands.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_globals.h"

// The command runs only when the selected item has a record of a kind above 0 and a configuration
// is loaded. MoveOrAddForKind relies on this to dereference tree_.Config without a check.
void RGTreeCommands::CmCopyItem() {
  const CommandScope scope(*this);
  RGTreeItem* node = tree_.Tree.Selected();
  RGNodeData* data = RGEditorTree::GetNodeData(node);
  if (!data || !tree_.Config) return;
  MoveOrAddForKind(node, *data);
}

// Command 256 does a different thing for each kind, matching the third menu entry: a note gets a
// chart, an encounter group an encounter, and a creature an attack. Feats, objects and list
// generators are moved, since move is passed as true. Any other kind is ignored.
void RGTreeCommands::MoveOrAddForKind(RGTreeItem* node, RGNodeData& data) {
  TConfigData& config = *tree_.Config;
  RGTreeItem* parent = node->Parent();
  switch (data.kind) {
    case NK_NOTE: {
      auto* note = static_cast<RGDungeonNote*>(data.object);
      if (!note) return;
      if (config.Charts.Count() == 0) {
        platform::Ui().MessageBox("You have no charts made up!", "", platform::MB_OK);
        return;
      }
      // With no chooser set, picked is -1 and the command stops. An out-of-range pick also stops
      // it; for example, with 3 charts, pick 3 returns.
      const int picked = pickChart ? pickChart() : -1;
      if (picked < 0 || picked >= config.Charts.Count()) return;
      note->Chart = config.Charts.Items[static_cast<std::size_t>(picked)].Name;
      // The chart name is stored and the change is marked even for the none value, but only a real
      // name gets a reference child node, with image 26.
      if (!IsNone(note->Chart))
        tree_.Tree.InsertTreeNode(node, note, NK_CHART_REFERENCE, note->Chart, 26, 26, data.index);
      MarkConfigChanged();
      return;
    }
    case NK_ENCOUNTER_GROUP: {
      // The node's index selects the group within the RGEncounterGroups object of its parent node.
      auto* groups = static_cast<RGEncounterGroups*>(RGEditorTree::GetNodeObject(parent));
      RGAdventureEncounters* group = groups ? groups->At(data.index) : nullptr;
      if (!group) return;
      ReleasePages();
      group->AddEncounter(AdventureEncounter());
      // The whole group branch is refilled from the data instead of one node being inserted.
      tree_.FillEncounterGroups(groups, parent);
      MarkCampaignChanged();
      return;
    }
    case NK_FEAT:
      CopyFeat(node, true);
      return;
    case NK_OBJECT:
      CopyObject(node, true);
      return;
    case NK_LIST_GENERATOR:
      CopyListGen(node, true);
      return;
    case NK_CREATURES: {
      RGCreature* creature = CreatureDatabase ? CreatureDatabase->CurrentCreature() : nullptr;
      if (!creature) return;
      ReleasePages();
      creature->AddNewAttack();
      ShowCurrentCreature(nullptr);
      return;
    }
    default:
      return;
  }
}

// Copying appends the copy at the end of the list; moving then removes the
// original, so the moved record ends up last.
void RGTreeCommands::CopyFeat(RGTreeItem* node, bool move) {
  TConfigData& config = *tree_.Config;
  // A feat node sits under its category node, so the grandparent is the feats branch that
  // FillFeats refills.
  RGTreeItem* feats = node->Parent() ? node->Parent()->Parent() : nullptr;
  const int index = RGEditorTree::GetNodeIndex(node);
  if (!feats || !config.FeatAt(index)) return;
  const std::optional<std::string> category = ChooseCategory("Feat Categories", config.FeatCategories);
  if (!category) return;
  ReleasePages();
  // The copy is appended, so erasing at index afterwards still removes the original. Example: with
  // 5 feats, moving index 1 puts the copy at 5, and after the erase it sits at 4. If duplicating
  // fails, nothing is erased.
  if (!config.DuplicateFeat(index, *category)) return;
  if (move) config.Feats.Items.erase(config.Feats.Items.begin() + index);
  // Categories are rebuilt after both a copy and a move here, unlike objects.
  config.RebuildFeatCategories(false);
  tree_.FillFeats(feats);
  if (move)
    ConfigListsChanged();
  else
    MarkConfigChanged();
}

void RGTreeCommands::CopyObject(RGTreeItem* node, bool move) {
  TConfigData& config = *tree_.Config;
  // Objects find their branch with FindGearRoot instead of the grandparent step that feats and
  // list generators use.
  RGTreeItem* gear = FindGearRoot(node);
  if (!gear) return;
  const int index = RGEditorTree::GetNodeIndex(node);
  if (index == -1) {
    platform::Ui().MessageBox("Invalid object.", "", platform::MB_OK);
    return;
  }
  const Obj_Data* object = config.ObjectAt(index);
  if (!object) return;
  std::string category;
  // A move asks for a new category. A copy keeps the source's category, or an empty one when the
  // source has none.
  if (move) {
    const std::optional<std::string> chosen = ChooseCategory("Object Categories", config.ObjectCategories);
    if (!chosen) return;
    category = *chosen;
  } else if (!IsNone(object->Category)) {
    category = object->Category;
  }
  ReleasePages();
  if (!config.DuplicateObject(index, category)) return;
  if (move) {
    config.Objects.erase(config.Objects.begin() + index);
    // Only a move can leave a category empty or add a new one, since a copy reuses the source's
    // category.
    config.RebuildObjectCategories(false);
  }
  tree_.FillGear(gear);
  if (move)
    ConfigListsChanged();
  else
    MarkConfigChanged();
}

void RGTreeCommands::CopyListGen(RGTreeItem* node, bool move) {
  TConfigData& config = *tree_.Config;
  // As with feats, the grandparent is the branch that gets refilled.
  RGTreeItem* generation = node->Parent() ? node->Parent()->Parent() : nullptr;
  const int index = RGEditorTree::GetNodeIndex(node);
  if (!generation || !config.ListGens.At(index)) return;
  const std::optional<std::string> category =
      ChooseCategory("List Generation Categories", config.ListGenCategories);
  if (!category) return;
  ReleasePages();
  if (!config.DuplicateListGen(index, *category)) return;
  // The original's index is still valid, because the copy went to the end.
  if (move) config.ListGens.RemoveAt(index);
  config.RebuildListGenCategories(false);
  tree_.FillListGeneration(generation);
  if (move)
    ConfigListsChanged();
  else
    MarkConfigChanged();
}
