// The second entry of the tree's context menus: delete the record the item
// shows, or for some kinds copy it or add a record below it.
#include <cstddef>

#include "campaign/campaign.h"
#include "campaign/tree_commands.h"
#include "character/open_characters.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_globals.h"

namespace {

// The refusal goes to a plain OK box with an empty caption; the callers carry on afterwards.
void RefusedRemoval(const char* text) { platform::Ui().MessageBox(text, "", platform::MB_OK); }

}  // namespace

// As with adding, nothing happens when the item has no node data or no configuration is loaded.
void RGTreeCommands::CmDeleteItem() {
  const CommandScope scope(*this);
  RGTreeItem* node = tree_.Tree.Selected();
  RGNodeData* data = RGEditorTree::GetNodeData(node);
  if (!data || !tree_.Config) return;
  DeleteForKind(node, *data);
}

// In this menu most kinds delete their record, but notes and dungeons add a child, and
// professions, tables, classes, races, charts, feats, objects and list generators are copied. Each
// case releases pages before changing data, then refills the affected items.
void RGTreeCommands::DeleteForKind(RGTreeItem* node, RGNodeData& data) {
  TConfigData& config = *tree_.Config;
  RGTreeItem* parent = node->Parent();
  const int index = data.index;
  switch (data.kind) {
    case NK_NOTE: {
      RGDungeonNotes* notes = NoteCollectionOfItem(node);
      if (!notes || index < 0 || index >= notes->Count()) return;
      // The owner is addressed by the item's index within its collection.
      RGDungeonNote& owner = (*notes)[static_cast<std::size_t>(index)];
      RGDungeonNotes& below = owner.ChildNotes();
      // The child count before adding is the new note's index. An owner with 2 children gets the
      // new note at 2, which the loop below selects.
      const int position = below.Count();
      RGDungeonNote note;
      note.Title = "New Note";
      note.Text = "Insert new Note text here.";
      // The child note names its owner by title, both on the note and in the call.
      note.Parent = owner.Title;
      ReleasePages();
      below.AddNote(note, owner.Title, false);
      tree_.RefillNoteItem(node, false);
      // The owner's item is refilled, then its child item with the new index is selected.
      for (int i = 0; i < node->ChildCount(); ++i) {
        RGTreeItem* child = node->Child(i);
        if (RGEditorTree::GetNodeKind(child) == NK_NOTE && RGEditorTree::GetNodeIndex(child) == position)
          tree_.Tree.Select(child);
      }
      MarkConfigChanged();
      return;
    }
    case NK_ENCOUNTER_GROUP: {
      // The group is removed from the parent's collection at the item's index.
      auto* groups = static_cast<RGEncounterGroups*>(RGEditorTree::GetNodeObject(parent));
      if (!groups || !groups->At(index)) return;
      ReleasePages();
      groups->Remove(index);
      tree_.FillEncounterGroups(groups, parent);
      MarkCampaignChanged();
      return;
    }
    case NK_ENCOUNTER_TABLE: {
      ReleasePages();
      // A bad index only shows a message, and the table items are still rebuilt from the list as
      // it stands.
      if (index < 0 || index >= static_cast<int>(config.EncounterTables.size()))
        RefusedRemoval("The encounter table was not deleted properly.");
      else
        config.EncounterTables.erase(config.EncounterTables.begin() + index);
      tree_.Tree.DeleteChildren(parent);
      for (int j = 0; j < static_cast<int>(config.EncounterTables.size()); ++j) tree_.AddEncounterTableNode(j, parent);
      MarkConfigChanged();
      return;
    }
    case NK_ENCOUNTER_ENTRY: {
      auto* table = static_cast<RGEncounterTable*>(RGEditorTree::GetNodeObject(parent));
      if (!table) return;
      ReleasePages();
      // A refused removal still refills the table, so the items always match the entries.
      if (!table->RemoveEntry(index)) RefusedRemoval("The encounter record was not deleted properly.");
      // The entries behind the removed one moved up: their items are made again
      // so that each stands for its entry's new position.
      tree_.RefillEncounterTable(parent);
      MarkConfigChanged();
      return;
    }
    case NK_RACES: {
      // In this menu the races branch adds the race of a picked creature. The pick has level 0 and
      // no environment.
      MonsterData line = MonsterData::Unchosen();
      if (!line.PickMonster(nullptr, 0, nullptr, false)) return;
      // The pick looked the creature up; the creature being edited stays.
      RGCreature* creature = CreatureDatabase ? CreatureDatabase->Lookup().Current() : nullptr;
      if (!creature) return;
      // The creature's character is built so that its race exists; without a race nothing is
      // added.
      creature->BuildCharacter(true);
      if (!creature->race) return;
      ReleasePages();
      // A copy of the creature's race is appended to the configuration.
      config.Races.push_back(*creature->race);
      tree_.FillRaces(node);
      MarkConfigChanged();
      return;
    }
    case NK_PROFESSION:
      ReleasePages();
      // A failed duplicate stops after the pages are already released, with the tree unchanged.
      if (!config.DuplicateProfession(index)) return;
      tree_.FillProfessions(parent);
      MarkConfigChanged();
      return;
    case NK_TABLE_GROUP:
      if (index < 0 || index >= config.Tables.Count()) return;
      ReleasePages();
      // A table group is erased without any reference check.
      config.Tables.Groups.erase(config.Tables.Groups.begin() + index);
      tree_.FillGameTables(parent);
      MarkConfigChanged();
      return;
    case NK_TABLE: {
      const int groupIndex = RGEditorTree::GetNodeIndex(parent);
      if (groupIndex < 0 || groupIndex >= config.Tables.Count()) return;
      RGTableGroup& group = config.Tables.Groups[static_cast<std::size_t>(groupIndex)];
      if (index < 0 || index >= static_cast<int>(group.Tables.size())) return;
      // The copy keeps the source table's contents under the name "New Table" and goes into the
      // same group.
      RGTableClass copy(group.Tables[static_cast<std::size_t>(index)]);
      copy.Name = "New Table";
      ReleasePages();
      group.AddTable(copy);
      tree_.FillTableGroup(parent, groupIndex);
      MarkConfigChanged();
      return;
    }
    case NK_ADVENTURE_ENCOUNTER: {
      RGAdventureEncounters* group = GroupOfEncounterItem(node);
      if (!group) return;
      ReleasePages();
      // The group item is then filled again from the shortened group.
      group->RemoveEncounter(index);
      tree_.FillEncounterGroup(group, parent);
      MarkCampaignChanged();
      return;
    }
    case NK_SKILL:
      if (index < 0 || index >= config.SkillCount()) return;
      // The skill is removed only after ClearReferencesTo succeeds, and it is named by its display
      // name.
      if (!ClearReferencesTo({ReferredKind::Skill, index},
                             "skill", config.Skills[static_cast<std::size_t>(index)].GetDisplayName()))
        return;
      ReleasePages();
      {
        const CharactersRebound rebound;
        // The erase runs inside the rebound's braces, so characters holding skills by place can
        // follow the shift.
        config.Skills.erase(config.Skills.begin() + index);
      }
      RebuildWithNeighbour(node, parent, [this](RGTreeItem* branch) { tree_.FillSkills(branch); });
      ConfigListsChanged();
      return;
    case NK_FEAT:
      // Copying a feat or an object is handed to its helper with false.
      CopyFeat(node, false);
      return;
    case NK_OBJECT:
      CopyObject(node, false);
      return;
    case NK_CLASS:
      ReleasePages();
      if (!config.DuplicateClass(index)) return;
      tree_.FillClasses(parent);
      MarkConfigChanged();
      return;
    case NK_RACE:
      ReleasePages();
      if (!config.DuplicateRace(index)) return;
      tree_.FillRaces(parent);
      MarkConfigChanged();
      return;
    case NK_DUNGEON: {
      auto* dungeon = static_cast<Dungeon*>(data.object);
      if (!dungeon) return;
      ReleasePages();
      // A new room is appended to the dungeon.
      dungeon->AddRoom();
      // Adding may move every room, and the room items point at them.
      tree_.RefillDungeon(node);
      MarkCampaignChanged();
      return;
    }
    case NK_ROOM: {
      Dungeon* dungeon = DungeonAt(RGEditorTree::GetNodeIndex(parent));
      DungeonRoom* room = dungeon ? dungeon->GetRoom(index) : nullptr;
      if (!room) return;
      ReleasePages();
      dungeon->RemoveRoom(index);
      // The rooms behind it moved up: every room item is made again so that it
      // stands for its room's new place.
      tree_.RefillDungeon(parent);
      MarkCampaignChanged();
      return;
    }
    case NK_MONSTER: {
      // The monster line belongs to the entry shown by the parent item.
      auto* entry = static_cast<EncounterData*>(RGEditorTree::GetNodeObject(parent));
      if (!entry) return;
      ReleasePages();
      // Whatever RemoveMonster returns, the entry's monster items are rebuilt by index.
      if (!entry->RemoveMonster(index)) RefusedRemoval("The monster record was not deleted properly.");
      tree_.Tree.DeleteChildren(parent);
      for (int j = 0; j < static_cast<int>(entry->monsters.size()); ++j) tree_.AddMonsterNode(j, parent);
      MarkConfigChanged();
      return;
    }
    case NK_CHART: {
      auto* charts = static_cast<RGCharts*>(RGEditorTree::GetNodeObject(parent));
      if (!charts || index < 0 || index >= charts->Count()) return;
      // The copy is taken before the list grows and is appended at the end.
      RGChart copy(charts->Items[static_cast<std::size_t>(index)]);
      ReleasePages();
      charts->Items.push_back(std::move(copy));
      tree_.FillCharts(parent, charts);
      MarkConfigChanged();
      return;
    }
    case NK_LIST_GENERATOR:
      CopyListGen(node, false);
      return;
    case NK_CREATURES:
      // A new creature is made only while a current creature exists, and is shown under the
      // creatures item when NewCreature succeeds.
      if (!CreatureDatabase || !CreatureDatabase->CurrentCreature()) return;
      ReleasePages();
      if (CreatureDatabase->NewCreature()) ShowCurrentCreature(node);
      return;
    default:
      return;
  }
}
