// The roots of each mode, the notes builder every mode uses, the page
// selection that follows the tree's selection, and Find / Find next.
#include "campaign/campaign.h"
#include "campaign/tree_branches.h"
#include "platform/case_fold.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/messages.h"
#include "rules/text_utils.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_globals.h"

// Builds and drives the campaign editor's tree. BuildRoots inserts the top-level items for the
// current mode and fills them through the branch routines. Tips and credits notes roots come last
// in every mode. Once SetUpDone is set, selection changes reach TvnSelChanged through the tree's
// onSelChanged hook. TvnSelChanged records CurrentItemData, asks SelectPageFor which page fits,
// and hands that answer to onPageSelection. The onItemDeleted hook clears CurrentItemData when its
// item goes, so it never outlives the record.
RGCampaignTree::RGCampaignTree(int mode, TConfigData* config, Campaign* campaign)
    : Tree(config ? &config->AlphabeticalSort : nullptr), Mode(mode), Config(config), TheCampaign(campaign) {
  Tree.onSelChanged = [this](RGTreeItem*, RGTreeItem* item) { TvnSelChanged(item); };
  Tree.onItemExpanded = [this](RGTreeItem* item, bool expanded) { TvnItemExpanded(item, expanded); };
  Tree.onItemDeleted = [this](const RGTreeItem& item) {
    if (CurrentItemData && item.Data() == CurrentItemData) CurrentItemData = nullptr;
  };
}

RGTreeItem* RGCampaignTree::Insert(RGTreeItem* parent, void* object, int kind, std::string_view text, int image,
                                   int selectedImage, int index, bool forceAppend) {
  return Tree.InsertTreeNode(parent, object, kind, text, image, selectedImage, index, forceAppend);
}

RGTreeItem* RGCampaignTree::InsertNotes(RGTreeItem* parent, RGDungeonNotes* notes, std::string_view text) {
  // The group item goes in sorted position when sorting is on. FillNotes with start 0 then clears
  // its children (none yet on a new item) and selects nothing.
  RGTreeItem* item = Insert(parent, notes, NK_NOTE_GROUP, text, 25, 25);
  FillNotes(notes, item, 0, false);
  return item;
}

void RGCampaignTree::SelectWhenSetUp(RGTreeItem* item) {
  if (SetUpDone && item) Tree.Select(item);
}

bool RGCampaignTree::FillNotes(RGDungeonNotes* notes, RGTreeItem* item, int start, bool select) {
  if (start < 0) start = 0;
  // Start 0 rebuilds the whole list, so the old children go first. DeleteChildren stops at the
  // first refusal, so children before it may already be gone when this answers false.
  if (start == 0 && !Tree.DeleteChildren(item)) return false;
  RGTreeItem* last = AddNoteItems(notes, item, start);
  // With select, the last top-level note item added is chosen, or the group item itself when no
  // note got an item.
  if (select) Tree.Select(last ? last : item);
  return true;
}

RGTreeItem* RGCampaignTree::AddNoteItems(RGDungeonNotes* notes, RGTreeItem* item, int start) {
  RGTreeItem* last = nullptr;
  if (!notes) return last;
  // For example, start 3 with 5 notes adds notes 3 and 4 only. Each item carries i as its record
  // index, whatever its sorted place.
  for (int i = start; i < notes->Count(); ++i) {
    RGDungeonNote& note = (*notes)[static_cast<std::size_t>(i)];
    // A note without a title gets no item; its chart and sub-notes are left out
    // too, since they would land among this item's own children.
    if (note.Title.empty()) continue;
    RGTreeItem* noteItem = Insert(item, &note, NK_NOTE, note.Title, 26, 26, i);
    // The chart reference stands for the same note and index as its parent item, so selecting it
    // reaches that note too.
    if (!IsNone(note.Chart)) Insert(noteItem, &note, NK_CHART_REFERENCE, note.Chart, 26, 26, i);
    // The sub-notes go after the chart reference, which stays.
    if (note.GetChildCount() > 0) AddNoteItems(note.Children.get(), noteItem, 0);
    last = noteItem;
  }
  return last;
}

void RGCampaignTree::AddNotesRoot(RGDungeonNotes* notes, std::string_view text) { InsertNotes(nullptr, notes, text); }

void RGCampaignTree::BuildRoots() {
  if (!Config) return;
  TConfigData& c = *Config;
  auto root = [&](void* object, int kind, std::string_view text, int image, int selectedImage) {
    return Insert(nullptr, object, kind, text, image, selectedImage);
  };
  // Any mode outside 0 to 6 gets only the two notes roots added after the switch.
  switch (Mode) {
    case 0:
      BuildCampaignRoots();
      break;
    case 1:
      root(&c.Languages, NK_STRING_LIST, "Languages", 24, 24);
      root(&c.ExclusiveLanguages, NK_LANGUAGE_PICK, "Languages - Exclusive", 24, 24);
      root(&c.DamageCategories, NK_STRING_LIST, "Damage Categories", 24, 24);
      root(&c.CustomPoints, NK_CUSTOM_POINTS, "Custom Points", 24, 24);
      root(&c.PointMethods, NK_POINT_METHODS, "Custom Point Methods", 24, 24);
      // Roots given a null object stand only for their kind; the fill routine called on them
      // builds their children.
      FillSkills(root(nullptr, NK_SKILLS, "Skills", 13, 14));
      FillFeats(root(nullptr, NK_FEATS, "Feats", 16, 16));
      FillListGeneration(root(nullptr, NK_LIST_GENERATION, "List Generation", 12, 12));
      FillGear(root(nullptr, NK_GEAR, "Gear", 21, 21));
      root(&c.GeneralAffects, NK_AFFECTS, "General Affects", 9, 10);
      root(&c.StandardFeatures, NK_FEATURES, "Standard Features", 16, 16);
      FillClasses(root(nullptr, NK_CLASSES, "Classes", 15, 15));
      FillRaces(root(nullptr, NK_RACES, "Races", 20, 20));
      FillProfessions(root(nullptr, NK_PROFESSIONS, "Professions", 13, 14));
      FillDomains(root(&c.Domains, NK_DOMAINS, "Domains", 22, 22));
      FillDeities(root(&c.Deities, NK_DEITIES, "Deities", 22, 22));
      AddNotesRoot(&c.CustomStatblocks, "Custom Statblocks");
      break;
    case 2: {
      RGTreeItem* tables = root(&c.EncounterTables, NK_ENCOUNTER_TABLES, "Encounter Tables", 12, 12);
      // Each encounter table gets its node by its position in the list.
      for (int i = 0; i < static_cast<int>(c.EncounterTables.size()); ++i) AddEncounterTableNode(i, tables);
      FillCreature(root(nullptr, NK_CREATURES, "Creatures", 6, 6));
      root(nullptr, NK_CREATURE_TYPES, "Creature Types", 6, 6);
      AddNotesRoot(&c.CreatureNotes, "Creature Notes");
      break;
    }
    case 3:
      FillGameTables(root(&c.Tables, NK_GAME_TABLES, "Game Tables", 28, 28));
      FillCharts(root(&c.Charts, NK_CHARTS, "Game Charts", 28, 28), &c.Charts);
      break;
    case 4:
      FillMagicItemTables(root(&c.MagicTables, NK_MAGIC_ITEM_TABLES, "Magical Item Tables", 9, 10));
      root(&c.Coins, NK_CURRENCY, "Currency", 7, 7);
      FillMaterials(root(&c.Materials, NK_MATERIALS, "Materials", 9, 10));
      break;
    case 5:
      FillCharts(root(&c.SpellCharts, NK_CHARTS, "Spell Charts", 28, 28), &c.SpellCharts);
      AddNotesRoot(&c.SpellNotes, "Spell Descriptions");
      break;
    case 6:
      AddNotesRoot(&c.GameRules, "Game Rules");
      AddNotesRoot(&c.Hazards, "Hazards and Obstacles");
      break;
    default:
      break;
  }
  AddNotesRoot(&c.Tips, "Tips, Hints and FAQs");
  AddNotesRoot(&c.Credits, "Credits");
}

bool RGCampaignTree::InCampaignBranch(const RGTreeItem* item) const {
  if (!TheCampaign || !item || Tree.IsRoot(item)) return false;
  while (item->Parent() && !Tree.IsRoot(item->Parent())) item = item->Parent();
  return RGEditorTree::GetNodeKind(item) == NK_CAMPAIGN;
}

bool RGCampaignTree::SavedWithCampaign(const RGTreeItem* item) const {
  if (InCampaignBranch(item)) return true;
  if (!TheCampaign || !item || Tree.IsRoot(item)) return false;
  const RGTreeItem* community = nullptr;
  // Only items strictly below the top-level item are tested, and each later match replaces the
  // earlier one. For Communities > X > Y with X a community, `community` ends as X.
  for (; item->Parent() && !Tree.IsRoot(item->Parent()); item = item->Parent())
    if (RGEditorTree::GetNodeKind(item) == NK_COMMUNITY) community = item;
  if (RGEditorTree::GetNodeKind(item) != NK_COMMUNITIES) return false;
  // An item under the Communities root with no community on its way counts as saved; the root
  // itself is one such item.
  return !community || CommunitiesHolding(RGEditorTree::GetNodeObject(community)) == &TheCampaign->Communities;
}

// For example, any item below the "Skills" root answers "Skills". Null or the root answers an
// empty string.
std::string RGCampaignTree::PartOf(const RGTreeItem* item) const {
  if (!item || Tree.IsRoot(item)) return {};
  while (item->Parent() && !Tree.IsRoot(item->Parent())) item = item->Parent();
  return item->Label();
}

bool RGCampaignTree::InCreatureBranch(const RGTreeItem* item) const {
  if (!item || Tree.IsRoot(item)) return false;
  // Only ancestors are tested, so the Creatures root itself is not in its branch.
  for (const RGTreeItem* up = item->Parent(); up && !Tree.IsRoot(up); up = up->Parent())
    if (RGEditorTree::GetNodeKind(up) == NK_CREATURES) return true;
  return false;
}

void RGCampaignTree::ReleasePages() {
  PageSelection hide;
  hide.outcome = PageSelection::HidePages;
  if (onPageSelection) onPageSelection(hide);
}

void RGCampaignTree::TvnSelChanged(RGTreeItem* item) {
  if (!SetUpDone) return;
  CurrentItemData = item ? item->Data() : nullptr;
  // The new item's record may be stale after a deletion, so every page is hidden rather than bound
  // to it.
  if (Tree.SelectionMovedByDeletion()) {
    ReleasePages();
    return;
  }
  const PageSelection selection = SelectPageFor(item, PageContext{Config, TheCampaign, CreatureDatabase});
  // An error is shown but does not stop the page change; KeepPage leaves the shown page as it is.
  if (!selection.error.empty()) ErrorMessage("%s", selection.error.c_str());
  if (selection.outcome != PageSelection::KeepPage && onPageSelection) onPageSelection(selection);
}

void RGCampaignTree::TvnItemExpanded(RGTreeItem* item, bool expanded) {
  if (!item) return;
  const int image = ExpansionImage(item->Image(), expanded);
  // A negative image leaves both images as they are; otherwise both take the same one.
  if (image >= 0) Tree.SetImages(item, image, image);
}

void RGCampaignTree::SearchLabel(RGTreeItem* after) {
  // The search starts after `after` and goes round to the top, so repeated searches come back to
  // earlier matches.
  if (RGTreeItem* found = Tree.FindLabelContaining(SearchText, after)) {
    Tree.Select(found);
    return;
  }
  platform::Ui().MessageBox("Vellumar Extended cannot find the indicated node.", "Search not Found",
                            platform::MB_OK);
}

void RGCampaignTree::CmFind() {
  std::string text;
  // A cancelled dialog or an empty text keeps the previous SearchText.
  if (!platform::Ui().InputText("Find", "Enter Search Text:", text, 256) || text.empty()) return;
  SearchText = text;
  SearchLabel(nullptr);
}

void RGCampaignTree::CmFindNext() {
  // While SearchText still equals this text, compared ignoring case, there is nothing to repeat,
  // so Find next asks for text first.
  if (platform::EqualsNoCase(SearchText, "-No Search-")) {
    CmFind();
    return;
  }
  // Searching after the selected item skips the current match; with nothing selected it starts
  // from the top.
  SearchLabel(Tree.Selected());
}
