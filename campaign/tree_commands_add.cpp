// The first entry of the tree's context menus: add a record to a list, or for
// some kinds delete, copy, regenerate or reroll the record the item shows.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "campaign/campaign.h"
#include "campaign/tree_commands.h"
#include "character/open_characters.h"
#include "chargen/character_lists.h"
#include "creatures/missing_creatures.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/list_positions.h"
#include "rules/program_folders.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_globals.h"

namespace {

// A roll leaves the lines of creatures the creature file lacks unrolled: it says which.
void TellUnrolledCreaturesOf(std::span<const AdventureEncounter> encounters) {
  // Each AdventureEncounter is handed on as a pointer to its EncounterData base, so one reporter
  // serves both encounter groups and dungeon rooms.
  std::vector<const EncounterData*> rolled;
  for (const AdventureEncounter& encounter : encounters) rolled.push_back(&encounter);
  TellUnrolledCreatures(rolled);
}

// The same for rooms of a dungeon, from `first` on (all of them without a count).
void TellUnrolledCreaturesOfRooms(Dungeon& dungeon, int first, int count) {
  std::vector<const EncounterData*> rolled;
  // A negative count runs to the last room, and a count bounds the range from first. For example,
  // first 2 with count 1 visits only room 2, and first 0 with count -1 visits every room. GetRoom
  // returning null skips that room.
  for (int i = first; i < dungeon.GetRoomCount() && (count < 0 || i < first + count); ++i)
    if (const DungeonRoom* room = dungeon.GetRoom(i)) rolled.push_back(&room->encounter);
  TellUnrolledCreatures(rolled);
}

}  // namespace

// The scope object lives for the whole command. Nothing happens when the selected item carries no
// node data or no configuration is loaded.
void RGTreeCommands::CmAddItem() {
  const CommandScope scope(*this);
  RGTreeItem* node = tree_.Tree.Selected();
  RGNodeData* data = RGEditorTree::GetNodeData(node);
  if (!data || !tree_.Config) return;
  AddForKind(node, *data);
}

// Each kind follows the same order: check the target, call ReleasePages, change the data, refill
// the tree items that stand for it, then mark the campaign or configuration changed. Cases that
// return early leave everything untouched.
void RGTreeCommands::AddForKind(RGTreeItem* node, RGNodeData& data) {
  TConfigData& config = *tree_.Config;
  RGTreeItem* parent = node->Parent();
  // Feat and list-generator items are refilled through their grandparent, and those cases stop
  // when it is null.
  RGTreeItem* grandparent = parent ? parent->Parent() : nullptr;
  // This is the position stored on the item; the room case shadows it with the item's current node
  // index.
  const int index = data.index;
  switch (data.kind) {
    case NK_NOTE_GROUP: {
      auto* notes = static_cast<RGDungeonNotes*>(data.object);
      if (!notes) return;
      RGDungeonNote note;
      note.Title = "New Note";
      note.Text = "Insert new Note text here.";
      // Adding may move the notes the group's other items point at.
      ReleasePages();
      // A note at group level is added with "None" as its parent name. A child note added from the
      // delete menu gets its owner's title instead.
      notes->AddNote(note, "None", false);
      tree_.FillNotes(notes, node, 0, true);
      return;
    }
    // In this menu a note item removes its note.
    case NK_NOTE: {
      // The collection holding the note may be a group's or another note's children, so it is
      // found from the item rather than from data.object.
      RGDungeonNotes* notes = NoteCollectionOfItem(node);
      if (!notes || index < 0 || index >= notes->Count()) return;
      ReleasePages();
      notes->RemoveAt(index);
      // A nested note's parent item is refilled on its own; a top-level note refills the whole
      // group.
      if (RGEditorTree::GetNodeKind(parent) == NK_NOTE)
        tree_.RefillNoteItem(parent, true);
      else
        tree_.FillNotes(notes, parent, 0, true);
      MarkConfigChanged();
      return;
    }
    case NK_CHARACTER_LISTS: {
      auto* lists = static_cast<RGCharListCollection*>(data.object);
      if (!lists) return;
      RGCharList list;
      list.name = "New List";
      // Its characters go with the others in the Characters folder, named by token
      // so the list stays good when the program folder moves.
      list.folder = kDefaultListFolder;
      // The list is told its collection before it is moved into it.
      list.collection = lists;
      ReleasePages();
      lists->AppendList(std::move(list));
      tree_.FillCharacterLists(node, lists);
      // Character lists are marked as campaign data, not configuration.
      MarkCampaignChanged();
      return;
    }
    case NK_ENCOUNTER_GROUP: {
      // The group is taken from the parent's collection at the item's index, not from the item's
      // own object.
      auto* groups = static_cast<RGEncounterGroups*>(RGEditorTree::GetNodeObject(parent));
      RGAdventureEncounters* group = groups ? groups->At(index) : nullptr;
      if (!group) return;
      // Generating needs a table to draw from, so without one the user is told and nothing
      // changes.
      if (!group->Table()) {
        platform::Ui().MessageBox("Please select an Encounter Table.", "Message", platform::MB_ICONERROR);
        return;
      }
      // RequireCreatures returning false stops the command before anything is released or changed.
      if (!RequireCreatures()) return;
      ReleasePages();
      // The group is regenerated with as many encounters as it has, or 5 when it is empty. A group
      // of 3 gives 3 new encounters; an empty group gives 5.
      group->GenerateEncounters(group->Count() > 0 ? group->Count() : 5);
      tree_.RefillEncounterGroup(group, node);
      MarkCampaignChanged();
      // The report comes after the tree and change mark are up to date, and covers every encounter
      // in the group.
      TellUnrolledCreaturesOf(group->Encounters);
      return;
    }
    case NK_ENCOUNTER_TABLES: {
      RGEncounterTable table;
      table.name = "New Table";
      // Appending may move every table, and the table items point at them.
      ReleasePages();
      // Table items are addressed by position, so all of them are rebuilt from index 0 to the new
      // size.
      config.EncounterTables.push_back(std::move(table));
      tree_.Tree.DeleteChildren(node);
      for (int j = 0; j < static_cast<int>(config.EncounterTables.size()); ++j) tree_.AddEncounterTableNode(j, node);
      MarkConfigChanged();
      return;
    }
    case NK_ENCOUNTER_TABLE: {
      auto* table = static_cast<RGEncounterTable*>(data.object);
      if (!table) return;
      ReleasePages();
      // A new entry comes with a line to choose its creature on.
      table->AddDefaultEntry().AddNewMonster();
      tree_.RefillEncounterTable(node);
      MarkConfigChanged();
      return;
    }
    case NK_ENCOUNTER_ENTRY: {
      auto* entry = static_cast<EncounterData*>(data.object);
      if (!entry) return;
      // The line starts unchosen and is offered a pick limited by the entry's level and
      // environment. When PickMonster returns false, nothing is added.
      MonsterData line = MonsterData::Unchosen();
      if (!line.PickMonster(nullptr, entry->encounterLevel, entry->environment, false)) return;
      ReleasePages();
      entry->monsters.push_back(line);
      // The children are rebuilt with one item per monster line, by index, so the new last line
      // gets its item.
      tree_.Tree.DeleteChildren(node);
      for (int j = 0; j < static_cast<int>(entry->monsters.size()); ++j) tree_.AddMonsterNode(j, node);
      MarkConfigChanged();
      return;
    }
    case NK_SKILLS:
      ReleasePages();
      {
        // The braces end the rebound right after AddNewSkill, before the skill items are refilled.
        const CharactersRebound rebound;
        config.AddNewSkill();
      }
      tree_.FillSkills(node);
      MarkConfigChanged();
      return;
    case NK_FEATS: {
      FeatData feat("New Feat");
      // No value means the choice was abandoned and nothing is added. An empty string is stored as
      // "None".
      const std::optional<std::string> category = ChooseCategory("Feat Categories", config.FeatCategories);
      if (!category) return;
      feat.CategoryGroup = category->empty() ? "None" : *category;
      ReleasePages();
      config.Feats.Add(std::move(feat));
      // Adding a feat may bring a new category, so the categories are rebuilt before the feat
      // items are refilled.
      config.RebuildFeatCategories(false);
      tree_.FillFeats(node);
      MarkConfigChanged();
      return;
    }
    case NK_GEAR: {
      Obj_Data object("New Object");
      // Without the wizard callback, or when it returns IDCANCEL, the object is dropped and
      // nothing changes.
      if (!equipmentWizard || equipmentWizard(object) == platform::IDCANCEL) return;
      // The object items point into the list, which appending may move.
      ReleasePages();
      config.Objects.push_back(std::move(object));
      tree_.FillGear(node);
      MarkConfigChanged();
      return;
    }
    case NK_CLASSES: {
      ReleasePages();
      // Without braces, this rebound lasts to the end of the case, past the refill and the change
      // mark.
      const CharactersRebound rebound;
      config.AddNewClass();
      tree_.FillClasses(node);
      MarkConfigChanged();
      return;
    }
    case NK_RACES:
      ReleasePages();
      config.AddNewRace();
      tree_.FillRaces(node);
      MarkConfigChanged();
      return;
    case NK_PROFESSIONS: {
      Profession profession;
      profession.SetName("New Profession");
      ReleasePages();
      config.Professions.Add(profession);
      tree_.FillProfessions(node);
      MarkConfigChanged();
      return;
    }
    case NK_DOMAINS:
      config.Domains.Add(RGDomain("New Domain"));
      tree_.FillDomains(node);
      MarkConfigChanged();
      return;
    case NK_DEITIES:
      config.Deities.Add(RGDeity("New Deity"));
      tree_.FillDeities(node);
      MarkConfigChanged();
      return;
    case NK_GAME_TABLES: {
      RGTableGroup group;
      group.Name = "New Group";
      ReleasePages();
      config.Tables.Groups.push_back(std::move(group));
      tree_.FillGameTables(node);
      MarkConfigChanged();
      return;
    }
    case NK_PROFESSION:
      // In this menu a profession item removes its profession. It is removed only after
      // ClearReferencesTo succeeds for its index.
      if (!config.Professions.At(index)) return;
      if (!ClearReferencesTo({ReferredKind::Profession, index}, "profession", config.Professions.At(index)->Name))
        return;
      ReleasePages();
      config.Professions.RemoveAt(index);
      // The lambda tells RebuildWithNeighbour how to refill the professions branch.
      RebuildWithNeighbour(node, parent, [this](RGTreeItem* branch) { tree_.FillProfessions(branch); });
      MarkConfigChanged();
      return;
    case NK_MAGIC_ITEM_TABLE: {
      auto* table = static_cast<RGMagicSpecials*>(data.object);
      if (!table) return;
      RGMagicSpecial entry = table->NewEntry();
      ReleasePages();
      // The widest column is measured before the new entry goes in, and FollowWeights then works
      // from that earlier width.
      const int widest = table->WidestColumn();
      table->Add(std::move(entry));
      table->FollowWeights(widest);
      tree_.FillMagicTable(node, index);
      MarkConfigChanged();
      return;
    }
    case NK_MAGIC_SPECIAL: {
      auto* table = static_cast<RGMagicSpecials*>(RGEditorTree::GetNodeObject(parent));
      if (!table || index < 0 || index >= table->Count()) return;
      ReleasePages();
      // As when adding, the width is taken before the list changes.
      const int widest = table->WidestColumn();
      table->Entries.erase(table->Entries.begin() + index);
      table->FollowWeights(widest);
      // The table item is refilled with its own index, taken from the parent item.
      tree_.FillMagicTable(parent, RGEditorTree::GetNodeIndex(parent));
      MarkConfigChanged();
      return;
    }
    case NK_TABLE_GROUP: {
      if (index < 0 || index >= config.Tables.Count()) return;
      RGTableClass table;
      table.Name = "New Table";
      // The group is addressed by the item's index. The whole game-tables branch is then refilled
      // from the parent.
      config.Tables.Groups[static_cast<std::size_t>(index)].AddTable(table);
      ReleasePages();
      tree_.FillGameTables(parent);
      MarkConfigChanged();
      return;
    }
    case NK_TABLE: {
      // The group comes from the parent item's index and the table from this item's index; both
      // are range-checked.
      const int groupIndex = RGEditorTree::GetNodeIndex(parent);
      if (groupIndex < 0 || groupIndex >= config.Tables.Count()) return;
      auto& tables = config.Tables.Groups[static_cast<std::size_t>(groupIndex)].Tables;
      if (index < 0 || index >= static_cast<int>(tables.size())) return;
      ReleasePages();
      EraseAt(tables, index);
      tree_.FillTableGroup(parent, groupIndex);
      MarkConfigChanged();
      return;
    }
    case NK_ENCOUNTER_GROUPS: {
      auto* groups = static_cast<RGEncounterGroups*>(data.object);
      if (!groups) return;
      ReleasePages();
      groups->Add(RGAdventureEncounters());
      tree_.FillEncounterGroups(groups, node);
      MarkCampaignChanged();
      return;
    }
    case NK_CHARACTER_LIST:
      // Deleting a list is left to the callback; when it is unset, nothing happens.
      if (deleteCharacterList) deleteCharacterList(node);
      return;
    case NK_ADVENTURE_ENCOUNTER: {
      RGAdventureEncounters* group = GroupOfEncounterItem(node);
      if (!group || !RequireCreatures()) return;
      ReleasePages();
      // Only the encounter at index is rerolled, but the whole group item is refilled, and only
      // that encounter's lines are reported.
      group->RerollEncounter(index);
      tree_.RefillEncounterGroup(group, parent);
      MarkCampaignChanged();
      if (const AdventureEncounter* rolled = group->At(index)) TellUnrolledCreatures({rolled});
      return;
    }
    case NK_SKILL: {
      // A copy may come between skills that characters hold by their places.
      const CharactersRebound rebound;
      // A failed duplicate returns with nothing released; the rebound still ends on return.
      if (!config.DuplicateSkill(index)) return;
      ReleasePages();
      tree_.FillSkills(parent);
      MarkConfigChanged();
      return;
    }
    case NK_FEAT: {
      // Found by the record, not the item's position: the position may be stale.
      int position = -1;
      // The search keeps the last match, and position stays -1 when the record is no longer in the
      // list.
      for (int i = 0; i < config.Feats.Count(); ++i)
        if (config.Feats.At(i) == data.object) position = i;
      if (position < 0 || !grandparent) return;
      if (!ClearReferencesTo({ReferredKind::Feat, position}, "feat", config.Feats.At(position)->Name)) return;
      ReleasePages();
      {
        const CharactersRebound rebound;
        // Removal and the category rebuild run inside the rebound, and the rebuild is passed true
        // here, false after an add.
        config.Feats.Items.erase(config.Feats.Items.begin() + position);
        config.RebuildFeatCategories(true);
      }
      RebuildWithNeighbour(node, grandparent, [this](RGTreeItem* branch) { tree_.FillFeats(branch); });
      // Deleting feats, objects, classes, races and list generators ends with ConfigListsChanged
      // rather than MarkConfigChanged.
      ConfigListsChanged();
      return;
    }
    case NK_DOMAIN:
      if (!config.Domains.At(index)) return;
      if (!ClearReferencesTo({ReferredKind::Domain, index}, "domain", config.Domains.At(index)->Name)) return;
      ReleasePages();
      config.Domains.RemoveAt(index);
      tree_.FillDomains(parent);
      MarkConfigChanged();
      return;
    case NK_DEITY:
      if (!config.Deities.At(index)) return;
      if (!ClearReferencesTo({ReferredKind::Deity, index}, "deity", config.Deities.At(index)->Name)) return;
      ReleasePages();
      {
        const CharactersRebound rebound;
        config.Deities.RemoveAt(index);
      }
      tree_.FillDeities(parent);
      MarkConfigChanged();
      return;
    case NK_OBJECT: {
      // The gear branch is found by walking up from the object item, so a nested object still
      // refills the whole branch.
      RGTreeItem* gear = FindGearRoot(node);
      if (!gear || index < 0 || index >= config.ObjectCount()) return;
      if (!ClearReferencesTo({ReferredKind::Object, index}, "object", config.ObjectAt(index)->Name)) return;
      ReleasePages();
      {
        const CharactersRebound rebound;
        EraseAt(config.Objects, index);
      }
      RebuildWithNeighbour(node, gear, [this](RGTreeItem* branch) { tree_.FillGear(branch); });
      ConfigListsChanged();
      return;
    }
    case NK_CLASS:
      if (index < 0 || index >= config.ClassCount()) return;
      if (!ClearReferencesTo({ReferredKind::Class, index}, "class", config.ClassAt(index)->Name)) return;
      ReleasePages();
      {
        // The characters' levels of the classes after it keep their classes.
        const CharactersRebound rebound;
        config.DeleteClass(index);
      }
      RebuildWithNeighbour(node, parent, [this](RGTreeItem* branch) { tree_.FillClasses(branch); });
      ConfigListsChanged();
      return;
    case NK_RACE:
      if (index < 0 || index >= config.RaceCount()) return;
      if (!ClearReferencesTo({ReferredKind::Race, index}, "race", config.RaceAt(index)->Name)) return;
      ReleasePages();
      config.DeleteRace(index);
      RebuildWithNeighbour(node, parent, [this](RGTreeItem* branch) { tree_.FillRaces(branch); });
      ConfigListsChanged();
      return;
    case NK_DUNGEON: {
      auto* dungeon = static_cast<Dungeon*>(data.object);
      if (!dungeon || !RequireCreatures()) return;
      ReleasePages();
      // Every room is regenerated, so every room is reported (first 0, count -1).
      dungeon->RegenerateRooms();
      TellUnrolledCreaturesOfRooms(*dungeon, 0, -1);
      RGTreeItem* dungeons = nullptr;
      // The search fills dungeons through its out parameter, which stays null when no such
      // ancestor exists.
      tree_.Tree.FindAncestorOfOtherKind(node, dungeons);
      // The rebuilt dungeon item is selected again, so that its page shows the result.
      if (dungeons && tree_.FillDungeons(dungeons))
        for (RGTreeItem* item = dungeons->FirstChild(); item; item = item->NextSibling())
          if (RGEditorTree::GetNodeObject(item) == dungeon) tree_.Tree.Select(item);
      platform::Ui().StatusText("Generated " + std::to_string(dungeon->GetRoomCount()) + " rooms of " +
                                dungeon->GetMapSettings().name + " at level " + std::to_string(dungeon->GetLevel()));
      MarkCampaignChanged();
      return;
    }
    case NK_ROOM: {
      if (!RequireCreatures()) return;
      Dungeon* dungeon = DungeonAt(RGEditorTree::GetNodeIndex(parent));
      // The room is addressed by the item's current node index, not the stored data index.
      const int index = RGEditorTree::GetNodeIndex(node);
      if (!dungeon || !dungeon->GetRoom(index)) return;
      // Regenerating replaces the room's treasure and encounter, which the room
      // item's children stand for: they are made again. The room keeps its name
      // and number, so no two rooms come to share a number.
      ReleasePages();
      dungeon->RegenerateRoom(index);
      TellUnrolledCreaturesOfRooms(*dungeon, index, 1);
      // The item's place is saved before RefillDungeon replaces the items, so the new item at the
      // same place can be selected.
      const int position = node->Position();
      tree_.RefillDungeon(parent);
      if (RGTreeItem* again = parent->Child(position)) tree_.Tree.Select(again);
      MarkCampaignChanged();
      return;
    }
    case NK_CHARTS: {
      auto* charts = static_cast<RGCharts*>(data.object);
      if (!charts) return;
      // A new chart starts 5 by 5.
      RGChart chart(5, 5);
      chart.Name = "New Chart";
      ReleasePages();
      charts->Items.push_back(std::move(chart));
      tree_.FillCharts(node, charts);
      MarkConfigChanged();
      return;
    }
    case NK_CHART: {
      auto* charts = static_cast<RGCharts*>(RGEditorTree::GetNodeObject(parent));
      if (!charts || index < 0 || index >= charts->Count()) return;
      // Notes name charts of the configuration's charts only.
      if (charts == &config.Charts &&
          !ClearReferencesTo({ReferredKind::Chart, index}, "chart", charts->Items[static_cast<std::size_t>(index)].Name))
        return;
      ReleasePages();
      EraseAt(charts->Items, index);
      tree_.FillCharts(parent, charts);
      MarkConfigChanged();
      return;
    }
    case NK_CHART_REFERENCE: {
      auto* note = static_cast<RGDungeonNote*>(data.object);
      if (!note) return;
      // Only the note's link is cleared to "None" and its item removed. The chart itself stays.
      note->Chart = "None";
      tree_.Tree.DeleteItem(node);
      MarkConfigChanged();
      return;
    }
    case NK_LIST_GENERATION: {
      RGListGen generator;
      generator.name = "New List Generator";
      const std::optional<std::string> category =
          ChooseCategory("List Generation Categories", config.ListGenCategories);
      if (!category) return;
      generator.category = category->empty() ? "None" : *category;
      ReleasePages();
      config.ListGens.Add(std::move(generator));
      config.RebuildListGenCategories(false);
      tree_.FillListGeneration(node);
      MarkConfigChanged();
      return;
    }
    case NK_LIST_GENERATOR: {
      // Like feats, the generator is found by its record and its category branch refilled through
      // the grandparent.
      int position = -1;
      for (int i = 0; i < config.ListGens.Count(); ++i)
        if (config.ListGens.At(i) == data.object) position = i;
      if (position < 0 || !grandparent) return;
      ReleasePages();
      config.ListGens.RemoveAt(position);
      // After a removal the categories are rebuilt with true, which may drop an emptied category.
      config.RebuildListGenCategories(true);
      tree_.FillListGeneration(grandparent);
      ConfigListsChanged();
      return;
    }
    case NK_CREATURES:
      // The creature page is redrawn only when the deletion succeeded.
      if (DeleteCurrentCreature()) ShowCurrentCreature(nullptr);
      return;
    case NK_CREATURE_ATTACK: {
      RGCreature* creature = CreatureDatabase ? CreatureDatabase->CurrentCreature() : nullptr;
      if (!creature) return;
      ReleasePages();
      // The lines that follow the attacks are captured before the attack is erased, so they can be
      // rewritten against the shorter list.
      const RGCreature::LinesFollowingAttacks following = creature->AttackLinesFollowing();
      EraseAt(creature->attacks.Items, index);
      creature->RewriteAttackLines(following);
      // The creature is marked edited, not the configuration, and is redisplayed under the parent
      // item.
      creature->MarkEdited();
      ShowCurrentCreature(parent);
      return;
    }
    case NK_MATERIALS: {
      RGMaterial material;
      material.SetName("New Material");
      ReleasePages();
      config.Materials.Add(std::move(material));
      tree_.FillMaterials(node);
      MarkConfigChanged();
      return;
    }
    case NK_MATERIAL:
      // At returns null for an index with no material, and then nothing is erased.
      if (!config.Materials.At(index)) return;
      ReleasePages();
      EraseAt(config.Materials.Items, index);
      RebuildWithNeighbour(node, parent, [this](RGTreeItem* branch) { tree_.FillMaterials(branch); });
      MarkConfigChanged();
      return;
    case NK_DEMOGRAPHICS: {
      RGDemographics table;
      table.Name = "New Demographic Table";
      ReleasePages();
      config.Demographics.Tables.push_back(std::move(table));
      tree_.FillDemographics(node);
      MarkConfigChanged();
      return;
    }
    case NK_DEMOGRAPHIC_TABLE:
      if (index < 0 || index >= config.Demographics.Count()) return;
      if (!ClearReferencesTo({ReferredKind::Demographics, index},
                             "demographics table", config.Demographics.Tables[static_cast<std::size_t>(index)].Name))
        return;
      ReleasePages();
      EraseAt(config.Demographics.Tables, index);
      RebuildWithNeighbour(node, parent, [this](RGTreeItem* branch) { tree_.FillDemographics(branch); });
      MarkConfigChanged();
      return;
    case NK_COMMUNITIES: {
      // Null means there is no collection to add to, and the command stops.
      RGPopulationCollection* holder = tree_.NewCommunitiesHolder();
      if (!holder) return;
      RGPopulation community;
      community.Name = "New Community";
      ReleasePages();
      holder->Communities.push_back(std::move(community));
      tree_.FillCommunities(node);
      MarkConfigChanged();
      return;
    }
    case NK_COMMUNITY: {
      // The community goes from the campaign or the rules, whichever holds it.
      RGPopulationCollection* holder = tree_.CommunitiesHolding(data.object);
      if (!holder || index < 0 || index >= holder->Count()) return;
      // Here the change is marked before the community is erased.
      MarkConfigChanged();
      ReleasePages();
      EraseAt(holder->Communities, index);
      RebuildWithNeighbour(node, parent, [this](RGTreeItem* branch) { tree_.FillCommunities(branch); });
      return;
    }
    // Kinds with no add command ignore it.
    default:
      return;
  }
}
