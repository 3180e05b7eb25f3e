/*
 * Maps a tree item to the edit page that shows it, using a fixed table that gives, per node kind,
 * the page, the name of its binding method, how the binding's arguments are built, and the order
 * of hiding, showing and binding. SelectPageFor looks up the item's kind, builds the arguments
 * from the item's record, its parent items, the configuration or the current creature, and returns
 * all of it in a PageSelection for the caller to apply. Kinds without a row, and arguments that
 * can't be found for some kinds, become a request to hide the pages. NoteCollectionOfItem finds
 * the note collection above an item, and ExpansionImage swaps an item's image as it opens or
 * closes.
 */
#include "campaign/page_dispatch.h"

#include "rules/config_data.h"
#include "rules/text_utils.h"
#include "xmldata/creature_database.h"

namespace {

using Order = std::array<PageStep, 3>;
// The three step orders the rows use; the caller runs Hide, Bind and Show in the order a row
// names.
constexpr Order kHideBindShow{PageStep::Hide, PageStep::Bind, PageStep::Show};
constexpr Order kHideShowBind{PageStep::Hide, PageStep::Show, PageStep::Bind};
constexpr Order kBindHideShow{PageStep::Bind, PageStep::Hide, PageStep::Show};

// How the arguments of a binding are made from the item.
enum class Args {
  None,                // no argument
  Object,              // the record's object
  Index,               // the record's index
  ZeroObject,          // 0, object
  OneObject,           // 1, object
  IndexObject,         // index, object
  ObjectIndex,         // object, index
  ObjectZero,          // object, 0
  ObjectOne,           // object, 1
  ParentIndexIndex,    // the parent item's index, index
  GrandparentParent,   // the grandparent item's index, the parent item's index
  ObjectLanguages,     // object, the configuration's languages
  Note,                // the note the item stands for in its collection
  Campaign,            // the window's campaign
  CreatureAttack,      // the current creature's attack at the index
  CreatureAlignments,  // the current creature's alignment list
  CreatureClimates,    // the current creature's climate and terrain list
  ListGenerator,       // the configuration's list generator at the index
  ClassPointMethods,   // the class's own point methods, made when missing
  Race,                // the configuration's race at the index, or the creature's
  Coins,               // the configuration's coin types
  ChartOfNote,         // the game chart the note names
};

// Names are kept as text for the caller to resolve; nothing here calls a page.
struct DispatchRow {
  int kind;
  std::string_view page;
  std::string_view binder;
  Args args;
  Order order;
  // Set only on the demographic table and community rows.
  bool tabNext = false;
};

// Rows are searched first to last, so only the first row of a kind counts. Several kinds share a
// page and are told apart by their arguments: DungeonPage gets 0 for a dungeon and 1 for an
// encounter group, and DailySpellPage gets 0 for spells per day and 1 for spells known.
constexpr DispatchRow kRows[] = {
    {NK_NOTE, "NoteEdit", "RGNoteEdit::SetNote", Args::Note, kHideBindShow},
    {NK_CAMPAIGN, "CampaignEdit", "RGCampaignEdit::SetCampaign", Args::Object, kHideBindShow},
    {NK_WEATHER, "WeatherEdit", "RGWeatherEdit::SetCampaign", Args::Campaign, kHideBindShow},
    {NK_DUNGEON, "DungeonPage", "RGDungeonPage::SetItem", Args::ZeroObject, kHideShowBind},
    {NK_ENCOUNTER_GROUP, "DungeonPage", "RGDungeonPage::SetItem", Args::OneObject, kHideShowBind},
    {NK_ROOM, "RoomPage", "RGDungeonRoomPage::SetRoom", Args::ParentIndexIndex, kHideShowBind},
    {NK_ROOM_FEATURES, "RoomFeaturesPage", "RGDungeonFeaturesPage::SetRoom", Args::GrandparentParent, kHideShowBind},
    {NK_TRAP, "RoomTrapsPage", "RGDungeonTrapsPage::SetTrap", Args::Object, kHideBindShow},
    {NK_ADVENTURE_ENCOUNTER, "RoomEncountersPage", "RGDungeonEncountersPage::SetEncounter", Args::Object,
     kBindHideShow},
    {NK_ROOM_ENCOUNTER, "RoomEncountersPage", "RGDungeonEncountersPage::SetEncounter", Args::Object, kBindHideShow},
    {NK_TREASURE, "RoomTreasurePage", "RGDungeonTreasurePage::SetTreasure", Args::Object, kHideBindShow},
    {NK_CHARACTER_LIST, "CharListEdit", "RGCharListEdit::SetList", Args::Object, kHideBindShow},
    {NK_DEMOGRAPHIC_TABLE, "DemographicsEdit", "RGDemographicsEdit::SetItem", Args::Object, kHideBindShow, true},
    {NK_COMMUNITY, "PopulationEdit", "RGPopulationEdit::SetItem", Args::Object, kHideBindShow, true},
    {NK_ENCOUNTER_TABLE, "EncounterTablePage", "RGEncounterTablePage::SetTable", Args::IndexObject, kHideShowBind},
    {NK_ENCOUNTER_ENTRY, "EncounterPage", "RGEncounterPage::SetEncounter", Args::ObjectIndex, kHideBindShow},
    {NK_MONSTER, "MonsterTablePage", "RGMonsterTablePage::SetMonster", Args::Object, kHideBindShow},
    {NK_CREATURES, "CreaturePage", "RGCreaturePage::SetCurrentCreature", Args::None, kHideShowBind},
    {NK_CREATURE_ATTACK, "CreatureAttackPage", "RGCreatureAttackPage::SetAttack", Args::CreatureAttack,
     kHideShowBind},
    {NK_CREATURE_ALIGNMENTS, "CreatureAlignmentsPage", "RGCreatureAlignmentsPage::SetList", Args::CreatureAlignments,
     kHideShowBind},
    {NK_CREATURE_ENVIRONMENT, "ClimateTerrainPage", "RGClimateTerrainPage::SetList", Args::CreatureClimates,
     kHideShowBind},
    {NK_CREATURE_TYPES, "CreatureTypePage", "RGCreatureTypePage::Refresh", Args::None, kHideBindShow},
    {NK_SKILL, "SkillEditPage", "RGSkillEditPage::SetSkill", Args::Index, kHideShowBind},
    {NK_FEAT, "FeatEdit", "RGFeatEdit::SetItem", Args::Index, kHideBindShow},
    {NK_LIST_GENERATOR, "ListGenEdit", "RGListGenEdit::SetItem", Args::ListGenerator, kHideBindShow},
    {NK_PROFESSION, "ProfessionPage", "RGProfessionPage::SetItem", Args::Object, kHideBindShow},
    {NK_REQUIREMENTS, "ReqPage", "RGReqPage::SetItem", Args::Object, kHideBindShow},
    {NK_OBJECT, "GearEdit", "RGGearEdit::SetObject", Args::Object, kHideBindShow},
    {NK_DOMAIN, "DomainEdit", "RGDomainEdit::SetDomain", Args::Object, kHideBindShow},
    {NK_DEITY, "DeityEdit", "RGDeityEdit::SetDeity", Args::Object, kHideBindShow},
    {NK_AFFECTS, "AffectsEdit", "RGAffectsEdit::SetAffects", Args::Object, kHideBindShow},
    {NK_STRING_LIST, "StringListEdit", "RGStringListEdit::SetList", Args::Object, kHideBindShow},
    {NK_LANGUAGE_PICK, "StringListPick", "RGStringListPick::SetLists", Args::ObjectLanguages, kHideBindShow},
    {NK_SYNERGIES, "SkillSynergies", "RGSkillSynergies::SetList", Args::Object, kHideBindShow},
    {NK_CUSTOM_POINTS, "CustomPointEdit", "RGCustomPointEdit::SetItem", Args::Object, kHideBindShow},
    {NK_POINT_METHODS, "MethodEdit", "RGMethodEdit::SetMethods", Args::Object, kHideBindShow},
    {NK_CLASS_POINT_METHODS, "MethodEdit", "RGMethodEdit::SetMethods", Args::ClassPointMethods, kHideBindShow},
    {NK_CLASS, "ClassEditMain", "RGClassEditMain::SetClass", Args::Index, kHideShowBind},
    {NK_CLASS_SKILLS, "ClassEditSkills", "RGClassEditSkills::SetClass", Args::Index, kHideShowBind},
    {NK_CLASS_FEATS, "ClassEditFeats", "RGClassEditFeats::SetClass", Args::Index, kHideShowBind},
    {NK_BONUS_FEAT_SELECTION, "ClassEditBonusFeats", "RGClassEditBonusFeats::SetClass", Args::Index, kHideShowBind},
    {NK_CLASS_WEAPONS, "ClassEditWeapons", "RGClassEditWeapons::SetClass", Args::Index, kHideShowBind},
    {NK_SPELL_LIST, "ClassEditSpells", "RGClassEditSpells::SetSpells", Args::Object, kHideShowBind},
    {NK_FEATURES, "ClassEditFeatures", "RGClassEditFeatures::SetFeatures", Args::Object, kHideShowBind},
    {NK_SPELLS_PER_DAY, "DailySpellPage", "RGDailySpellPage::SetClass", Args::ObjectZero, kHideBindShow},
    {NK_SPELLS_KNOWN, "DailySpellPage", "RGDailySpellPage::SetClass", Args::ObjectOne, kHideBindShow},
    {NK_LEVEL_PROGRESS, "ProgressPage", "RGProgressPage::SetClass", Args::Object, kHideBindShow},
    {NK_RACE, "RaceEditMain", "RGRaceEditMain::SetItem", Args::Race, kHideShowBind},
    {NK_SIZE_AND_SPEED, "RaceEditHeight", "RGRaceEditHeight::SetItem", Args::Race, kHideShowBind},
    {NK_RACE_WEAPONS, "RaceEditWeapons", "RGRaceEditWeapons::SetItem", Args::Race, kHideShowBind},
    {NK_RACE_NAMES, "RaceEditNames", "RGRaceEditNames::SetItem", Args::Race, kHideShowBind},
    {NK_MAGIC_SPECIAL, "MagicSpecialEdit", "RGMagicSpecialEdit::SetItem", Args::ObjectIndex, kHideBindShow},
    {NK_CURRENCY, "CoinsEdit", "RGCoinsEdit::SetItem", Args::Coins, kHideBindShow},
    {NK_MATERIAL, "MaterialEdit", "RGMaterialEdit::SetMaterial", Args::Object, kHideBindShow},
    {NK_TABLE_GROUP, "TableGroupPage", "RGTableGroupPage::SetGroup", Args::Object, kHideBindShow},
    {NK_TABLE, "TablePage", "RGTablePage::SetTable", Args::Object, kHideBindShow},
    {NK_CHART, "ChartPage", "RGChartPage::SetChart", Args::Object, kHideBindShow},
    {NK_CHART_REFERENCE, "ChartPage", "RGChartPage::SetChart", Args::ChartOfNote, kHideBindShow},
};

// A kind with no row, such as NK_DUNGEONS or NK_NOTE_GROUP, gives null and so hides the pages.
const DispatchRow* FindRow(int kind) {
  for (const DispatchRow& row : kRows)
    if (row.kind == kind) return &row;
  return nullptr;
}

RGCreature* CurrentCreature(const PageContext& context) {
  // No creature database means no current creature, which the creature rows then pass on as a null
  // object.
  return context.creatures ? context.creatures->CurrentCreature() : nullptr;
}

// The note a note item stands for: the entry at its index in the collection its
// parent item names. Fills `error` when that collection is missing.
const RGDungeonNote* NoteOfItem(const RGTreeItem& item, const RGNodeData& data, std::string& error) {
  RGDungeonNotes* collection = NoteCollectionOfItem(&item);
  // The message differs when the parent is a note, whose own child collection is then the one
  // missing.
  if (!collection) {
    const bool parentIsNote = RGEditorTree::GetNodeKind(item.Parent()) == NK_NOTE;
    error = parentIsNote ? "Unable to select note group.\r\nParent is a note" : "Unable to select note group.";
    return nullptr;
  }
  // An index outside the collection returns null without any error text.
  if (data.index < 0 || data.index >= collection->Count()) return nullptr;
  return &(*collection)[static_cast<std::size_t>(data.index)];
}

// The class's own point methods; a class that holds none first gets a copy of
// the configuration's, named after it.
RGMethods* ClassPointMethods(const RGTreeItem& item, RGNodeData& data, const PageContext& context) {
  auto* methods = static_cast<RGMethods*>(data.object);
  // A class that already has methods keeps them; only a missing or empty set is replaced.
  if (methods && !methods->Empty()) return methods;
  auto* owner = static_cast<class_data*>(RGEditorTree::GetNodeObject(item.Parent()));
  // Without the class or the configuration, the item's own pointer, possibly null or empty, is
  // passed on unchanged.
  if (!owner || !context.config) return methods;
  owner->PointMethods = context.config->PointMethods;
  owner->PointMethods.Name = owner->Name;
  owner->PointMethods.Kind = RGMethods::kClassKind;
  // The item is repointed at the class's methods, so later selections of it reach the class's own
  // set.
  data.object = &owner->PointMethods;
  return &owner->PointMethods;
}

}  // namespace

RGDungeonNotes* NoteCollectionOfItem(const RGTreeItem* noteItem) {
  const RGTreeItem* parent = noteItem ? noteItem->Parent() : nullptr;
  const RGNodeData* parentData = parent ? parent->Data() : nullptr;
  if (!parentData) return nullptr;
  // Under a note, the collection is that note's children; under any other item, the parent's
  // object is taken as the collection itself.
  if (parentData->kind == NK_NOTE) {
    auto* parentNote = static_cast<RGDungeonNote*>(parentData->object);
    return parentNote ? parentNote->Children.get() : nullptr;
  }
  return static_cast<RGDungeonNotes*>(parentData->object);
}

PageSelection SelectPageFor(const RGTreeItem* item, const PageContext& context) {
  PageSelection result;
  // A null item returns the default selection untouched.
  if (!item) return result;
  RGNodeData* data = RGEditorTree::GetNodeData(item);
  // A category label stands for no record: no page may stay on screen as if it
  // edited it, since what is typed there would belong to the item left before.
  const DispatchRow* row = data ? FindRow(data->kind) : nullptr;
  if (!row) {
    result.outcome = PageSelection::HidePages;
    return result;
  }
  // The row's page, binder, order and tab flag are copied here; the argument switch below may
  // still turn the outcome into hiding.
  result.outcome = PageSelection::ShowPage;
  result.page = row->page;
  result.binder = row->binder;
  result.order = row->order;
  result.tabNext = row->tabNext;

  // Arguments are appended in call order, so each case pushes them in the order its binder takes
  // them.
  auto object = [&](const void* p) { result.args.push_back(PageArg::Object(p)); };
  auto number = [&](int n) { result.args.push_back(PageArg::Number(n)); };
  // Clears the arguments but keeps the page, binder and any error text already set.
  auto hideOnly = [&] {
    result.outcome = PageSelection::HidePages;
    result.args.clear();
  };
  TConfigData* config = context.config;
  switch (row->args) {
    case Args::None:
      break;
    case Args::Object:
      object(data->object);
      break;
    case Args::Index:
      number(data->index);
      break;
    case Args::ZeroObject:
      number(0);
      object(data->object);
      break;
    case Args::OneObject:
      number(1);
      object(data->object);
      break;
    case Args::IndexObject:
      number(data->index);
      object(data->object);
      break;
    case Args::ObjectIndex:
      object(data->object);
      number(data->index);
      break;
    case Args::ObjectZero:
      object(data->object);
      number(0);
      break;
    case Args::ObjectOne:
      object(data->object);
      number(1);
      break;
    case Args::ParentIndexIndex:
      number(RGEditorTree::GetNodeIndex(item->Parent()));
      number(data->index);
      break;
    case Args::GrandparentParent: {
      const RGTreeItem* parent = item->Parent();
      number(RGEditorTree::GetNodeIndex(parent ? parent->Parent() : nullptr));
      number(RGEditorTree::GetNodeIndex(parent));
      break;
    }
    case Args::ObjectLanguages:
      object(data->object);
      // The configuration's language list goes as the second object; without a configuration it is
      // null.
      object(config ? &config->Languages : nullptr);
      break;
    case Args::Note: {
      // A note item with no object shows no page; otherwise the note passed is the one found at
      // the item's index in its collection, not the item's own object.
      if (!data->object) {
        hideOnly();
        break;
      }
      const RGDungeonNote* note = NoteOfItem(*item, *data, result.error);
      if (!note) {
        // A missing collection also leaves its message in result.error for the caller.
        hideOnly();
        break;
      }
      object(note);
      break;
    }
    case Args::Campaign:
      // The weather page is bound to the window's campaign, not to the item's object.
      object(context.campaign);
      break;
    case Args::CreatureAttack: {
      RGCreature* creature = CurrentCreature(context);
      const RGCreatureAttack* attack = nullptr;
      // The index is checked against the attacks of the current creature, which FillCreature
      // listed; out of range, a null attack is still passed and the page still shown.
      if (creature && data->index >= 0 && data->index < creature->attacks.Count())
        attack = &creature->attacks.Items[static_cast<std::size_t>(data->index)];
      object(attack);
      break;
    }
    case Args::CreatureAlignments: {
      RGCreature* creature = CurrentCreature(context);
      object(creature ? &creature->alignments : nullptr);
      break;
    }
    case Args::CreatureClimates: {
      RGCreature* creature = CurrentCreature(context);
      object(creature ? &creature->climates : nullptr);
      break;
    }
    case Args::ListGenerator:
      object(config ? config->ListGens.At(data->index) : nullptr);
      break;
    case Args::ClassPointMethods:
      // Selecting the item may copy methods into its class and repoint the item's record.
      object(ClassPointMethods(*item, *data, context));
      break;
    case Args::Race: {
      const race_data* race = nullptr;
      // A race item with index 3 binds the configuration's race 3; the creature branch's race
      // item, built with index -1, binds the current creature's race instead.
      if (data->index >= 0) {
        race = config ? config->RaceAt(data->index) : nullptr;
      } else if (RGCreature* creature = CurrentCreature(context)) {
        race = creature->race.get();
      }
      object(race);
      break;
    }
    case Args::Coins:
      object(config ? &config->Coins : nullptr);
      break;
    case Args::ChartOfNote: {
      // A chart that is gone under that name shows no page, so that the chart
      // page never keeps a chart that may have been deleted.
      const auto* note = static_cast<const RGDungeonNote*>(data->object);
      // position stays -1 without a note, a configuration or a chart name, and the < 0 test comes
      // first, so config is read below only when FindByName ran.
      const int position = (note && config && !IsNone(note->Chart)) ? config->Charts.FindByName(note->Chart) : -1;
      if (position < 0 || position >= config->Charts.Count()) {
        hideOnly();
        break;
      }
      object(&config->Charts[static_cast<std::size_t>(position)]);
      break;
    }
  }
  return result;
}

int ExpansionImage(int image, bool expanded) {
  // Swaps within the image pairs 0/1 and 9/10: expanding an item on 0 gives 1 and on 9 gives 10,
  // collapsing does the reverse, and any other image, including one already swapped, gives -1.
  if (expanded) {
    if (image == 0) return 1;
    if (image == 9) return 10;
  } else {
    if (image == 1) return 0;
    if (image == 10) return 9;
  }
  return -1;
}
