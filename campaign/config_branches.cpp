// Branches of the character configuration: skills, feats, list generation,
// gear, classes, races, professions, domains and deities.
#include "campaign/tree_branches.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"

// Each skill's item carries its position `i` in the configuration's skills and gets three
// children: its notes, its prerequisites and its synergies. If the old children cannot be deleted,
// false is returned before anything is inserted.
bool RGCampaignTree::FillSkills(RGTreeItem* branch, RGTreeItem* select) {
  // The branch is named first. The call at the end names the item wanted; with no skills and no
  // `select`, that call gets null.
  SelectWhenSetUp(branch);
  if (!Tree.DeleteChildren(branch)) return false;
  RGTreeItem* last = nullptr;
  for (int i = 0; i < Config->SkillCount(); ++i) {
    RGSkillClass& skill = Config->Skills[static_cast<std::size_t>(i)];
    // A specialised skill shows its own name first and the skill it specialises
    // after it ("Arcana (Knowledge)"), the other way round from its display name.
    const std::string label = IsNone(skill.Parent) ? skill.Name : skill.Name + " (" + skill.Parent + ")";
    RGTreeItem* item = Insert(branch, &skill, NK_SKILL, label, 13, 14, i);
    InsertNotes(item, &skill.Notes, "Skill Notes");
    Insert(item, &skill.Requirements, NK_REQUIREMENTS, "Prerequisites", 21, 21);
    Insert(item, &skill.Synergies, NK_SYNERGIES, "Synergies", 13, 14);
    last = item;
  }
  SelectWhenSetUp(select ? select : last);
  return true;
}

// Feats are grouped under one item per entry of `FeatCategories`, in that list's order, and
// category names match without regard to case. A feat whose category is none, or matches no listed
// category, gets no item. A category with no feats still gets its item.
bool RGCampaignTree::FillFeats(RGTreeItem* branch, RGTreeItem* select) {
  SelectWhenSetUp(branch);
  if (!Tree.DeleteChildren(branch)) return false;
  RGTreeItem* last = nullptr;
  // This can differ from `last`, which is the last item inserted. With feats A (Combat) and B
  // (General) and categories [General, Combat], `last` is A's item and `lastFeatItem` is B's, so B
  // is selected.
  RGTreeItem* lastFeatItem = nullptr;  // the item of the configuration's last feat
  // With no feats this is -1, which no `i` matches, so `lastFeatItem` stays null.
  const int lastFeat = Config->Feats.Count() - 1;
  for (const std::string& category : Config->FeatCategories) {
    RGTreeItem* categoryItem = Insert(branch, nullptr, NK_NONE, category, 13, 14);
    for (int i = 0; i < Config->Feats.Count(); ++i) {
      FeatData& feat = Config->Feats[static_cast<std::size_t>(i)];
      if (IsNone(feat.CategoryGroup) || !platform::EqualsNoCase(feat.CategoryGroup, category)) continue;
      RGTreeItem* item = Insert(categoryItem, &feat, NK_FEAT, feat.Name, 13, 14, i);
      Insert(item, &feat.Affects, NK_AFFECTS, "Affects", 21, 21);
      Insert(item, &feat.AffectChoices, NK_AFFECTS, "Affects with Choices", 21, 21);
      Insert(item, &feat.Requirements, NK_REQUIREMENTS, "Prerequisites", 21, 21);
      InsertNotes(item, &feat.Notes, "Feat Notes");
      last = item;
      if (i == lastFeat) lastFeatItem = item;
    }
  }
  // Selection falls back to `last` when the configuration's last feat got no item because its
  // category is none or unlisted.
  SelectWhenSetUp(select ? select : lastFeatItem ? lastFeatItem : last);
  return true;
}

// Unlike the other branches, this one names no branch before deleting and takes no item to select.
// It ends on the last generator in configuration order, if it was shown, or else on the last one
// inserted.
bool RGCampaignTree::FillListGeneration(RGTreeItem* branch) {
  if (!Tree.DeleteChildren(branch)) return false;
  RGTreeItem* last = nullptr;
  RGTreeItem* lastGeneratorItem = nullptr;
  const int lastGenerator = Config->ListGens.Count() - 1;
  for (const std::string& category : Config->ListGenCategories) {
    RGTreeItem* categoryItem = Insert(branch, nullptr, NK_NONE, category, 12, 12);
    for (int i = 0; i < Config->ListGens.Count(); ++i) {
      RGListGen& generator = *Config->ListGens.At(i);
      if (IsNone(generator.category) || !platform::EqualsNoCase(generator.category, category)) continue;
      last = Insert(categoryItem, &generator, NK_LIST_GENERATOR, generator.name, 12, 12, i);
      if (i == lastGenerator) lastGeneratorItem = last;
    }
  }
  SelectWhenSetUp(lastGeneratorItem ? lastGeneratorItem : last);
  return true;
}

namespace {

// The sub-items of an object item, in the order the caller gives.
void AddObjectItems(RGEditorTree& tree, RGTreeItem* item, Obj_Data& object, bool proficienciesBeforeNotes,
                    const std::function<void(RGTreeItem*)>& addNotes) {
  // This is a free function, so it calls the tree's `InsertTreeNode` with index -1, not
  // `RGCampaignTree::Insert`. Only the order of Proficiencies and notes differs between callers.
  tree.InsertTreeNode(item, &object.Affects, NK_AFFECTS, "Affects", 21, 21, -1);
  if (proficienciesBeforeNotes) {
    tree.InsertTreeNode(item, &object.Proficiencies, NK_STRING_LIST, "Proficiencies", 17, 17, -1);
    addNotes(item);
  } else {
    addNotes(item);
    tree.InsertTreeNode(item, &object.Proficiencies, NK_STRING_LIST, "Proficiencies", 17, 17, -1);
  }
}

}  // namespace

// Categories match without regard to case, as they do for feats. Each category pass visits every
// object again, so filling costs categories times objects.
bool RGCampaignTree::FillGear(RGTreeItem* branch, RGTreeItem* select) {
  SelectWhenSetUp(branch);
  if (!Tree.DeleteChildren(branch)) return false;
  RGTreeItem* last = nullptr;
  RGTreeItem* lastObjectItem = nullptr;
  const int lastObject = Config->ObjectCount() - 1;
  for (const std::string& category : Config->ObjectCategories) {
    RGTreeItem* categoryItem = Insert(branch, nullptr, NK_NONE, category, 21, 21);
    for (int i = 0; i < Config->ObjectCount(); ++i) {
      Obj_Data& object = Config->Objects[static_cast<std::size_t>(i)];
      // This writes "Misc" into the configuration object itself. The object is shown only if
      // `ObjectCategories` holds a "Misc" entry.
      if (IsNone(object.Category)) object.Category = "Misc";
      if (!platform::EqualsNoCase(object.Category, category)) continue;
      RGTreeItem* item = Insert(categoryItem, &object, NK_OBJECT, object.Name, 21, 21, i);
      AddObjectItems(Tree, item, object, false, [&](RGTreeItem* at) { InsertNotes(at, &object.Notes, "Object Notes"); });
      last = item;
      if (i == lastObject) lastObjectItem = item;
    }
  }
  // When no object was shown at all, the branch itself stays selected.
  SelectWhenSetUp(select ? select : lastObjectItem ? lastObjectItem : last ? last : branch);
  return true;
}

// This adds the item for one object without refilling the branch. A negative position means the
// last object. False is returned when there are no objects or the position finds none.
bool RGCampaignTree::AddGearNode(RGTreeItem* branch, int position) {
  if (Config->ObjectCount() == 0) return false;
  if (position < 0) position = Config->ObjectCount() - 1;
  Obj_Data* object = Config->ObjectAt(position);
  if (!object) return false;
  if (IsNone(object->Category)) object->Category = "Misc";
  RGTreeItem* parent = nullptr;
  // The category item is searched for by the object's category text. When none is found, the
  // object's item goes directly under the branch.
  if (!Tree.SearchSubtree(branch, parent, &object->Category, nullptr)) parent = branch;
  RGTreeItem* item = Insert(parent, object, NK_OBJECT, object->Name, 21, 21, position);
  // Here Proficiencies come before the notes, while `FillGear` puts the notes first. A branch
  // filled one way and extended the other can show mixed orders.
  AddObjectItems(Tree, item, *object, true, [&](RGTreeItem* at) { InsertNotes(at, &object->Notes, "Object Notes"); });
  SelectWhenSetUp(item);
  return true;
}

// Several sub-items point at the class itself and differ only by kind, each carrying the class's
// index `i`. The rest point at member lists of the class.
bool RGCampaignTree::FillClasses(RGTreeItem* branch, RGTreeItem* select) {
  SelectWhenSetUp(branch);
  if (!Tree.DeleteChildren(branch)) return false;
  RGTreeItem* last = nullptr;
  for (int i = 0; i < Config->ClassCount(); ++i) {
    class_data& cls = Config->Classes[static_cast<std::size_t>(i)];
    RGTreeItem* item = Insert(branch, &cls, NK_CLASS, cls.Name, 22, 22, i);
    Insert(item, &cls.Features, NK_FEATURES, "Features", 16, 16, i);
    Insert(item, &cls.Requirements, NK_REQUIREMENTS, "Requirements", 21, 21);
    Insert(item, &cls, NK_CLASS_SKILLS, "Class Skills", 22, 22, i);
    Insert(item, &cls.Languages, NK_LANGUAGE_PICK, "Languages", 22, 22);
    Insert(item, &cls, NK_CLASS_FEATS, "Feats", 18, 18, i);
    Insert(item, &cls, NK_BONUS_FEAT_SELECTION, "Bonus Feat Selection", 18, 18, i);
    Insert(item, &cls.Spells, NK_SPELL_LIST, "Spells", 19, 19);
    Insert(item, &cls, NK_SPELLS_PER_DAY, "Spells Per Day", 19, 19, i);
    Insert(item, &cls, NK_SPELLS_KNOWN, "Spells Known", 19, 19, i);
    Insert(item, &cls, NK_LEVEL_PROGRESS, "Level Progress", 16, 16, i);
    Insert(item, &cls, NK_CLASS_WEAPONS, "Weapons", 17, 17, i);
    // A class without methods of its own shows none until the item is selected.
    Insert(item, cls.PointMethods.Empty() ? nullptr : &cls.PointMethods, NK_CLASS_POINT_METHODS,
           "Custom Point Methods", 24, 24);
    InsertNotes(item, &cls.Notes, "Class Notes");
    last = item;
  }
  SelectWhenSetUp(select ? select : last);
  return true;
}

// The items that point at the race itself take `index` so the race can be found again. Affects and
// Languages get no index.
void RGCampaignTree::AddRaceItems(RGTreeItem* raceItem, race_data* race, int index) {
  Insert(raceItem, race, NK_SIZE_AND_SPEED, "Size and Speed", 20, 20, index);
  Insert(raceItem, &race->Features, NK_FEATURES, "Features and Qualities", 16, 16, index);
  Insert(raceItem, &race->Affects, NK_AFFECTS, "Affects", 16, 16);
  Insert(raceItem, race, NK_RACE_WEAPONS, "Weapons", 16, 16, index);
  Insert(raceItem, &race->Languages, NK_LANGUAGE_PICK, "Languages", 24, 24);
  Insert(raceItem, race, NK_RACE_NAMES, "Names", 20, 20, index);
  InsertNotes(raceItem, &race->Notes, "Race Notes");
}

bool RGCampaignTree::FillRaces(RGTreeItem* branch, RGTreeItem* select) {
  SelectWhenSetUp(branch);
  if (!Tree.DeleteChildren(branch)) return false;
  RGTreeItem* last = nullptr;
  for (int i = 0; i < Config->RaceCount(); ++i) {
    race_data& race = Config->Races[static_cast<std::size_t>(i)];
    RGTreeItem* item = Insert(branch, &race, NK_RACE, race.Name, 20, 20, i);
    // This shares `AddRaceItems`, so each race item gets the same seven children in the same
    // order.
    AddRaceItems(item, &race, i);
    last = item;
  }
  SelectWhenSetUp(select ? select : last);
  return true;
}

bool RGCampaignTree::FillProfessions(RGTreeItem* branch, RGTreeItem* select) {
  SelectWhenSetUp(branch);
  if (!Tree.DeleteChildren(branch)) return false;
  RGTreeItem* last = nullptr;
  for (int i = 0; i < Config->Professions.Count(); ++i) {
    Profession* profession = Config->Professions.At(i);
    // A profession gets a single item, with no children.
    last = Insert(branch, profession, NK_PROFESSION, profession->GetName(), 13, 14, i);
  }
  SelectWhenSetUp(select ? select : last);
  return true;
}

// Like list generation, this branch names no branch before deleting and takes no item to select.
bool RGCampaignTree::FillDomains(RGTreeItem* branch) {
  if (!Tree.DeleteChildren(branch)) return false;
  RGTreeItem* last = nullptr;
  for (int i = 0; i < Config->Domains.Count(); ++i) {
    RGDomain* domain = Config->DomainAt(i);
    // A null domain is skipped, and the index `i` stays the configuration position. Skipped
    // entries leave gaps in the indices rather than shifting them.
    if (!domain) continue;
    RGTreeItem* item = Insert(branch, domain, NK_DOMAIN, domain->Name, 22, 22, i);
    InsertNotes(item, &domain->Notes, "Domain Notes");
    // For domains, the notes come before Affects and Spells.
    Insert(item, &domain->Affects, NK_AFFECTS, "Affects", 9, 10);
    Insert(item, &domain->Spells, NK_SPELL_LIST, "Spells", 19, 19);
    last = item;
  }
  SelectWhenSetUp(last);
  return true;
}

bool RGCampaignTree::FillDeities(RGTreeItem* branch) {
  if (!Tree.DeleteChildren(branch)) return false;
  RGTreeItem* last = nullptr;
  for (int i = 0; i < Config->Deities.Count(); ++i) {
    // Null deities are skipped like domains, and the index stays the configuration position.
    RGDeity* deity = Config->DeityAt(i);
    if (!deity) continue;
    RGTreeItem* item = Insert(branch, deity, NK_DEITY, deity->Name, 22, 22, i);
    InsertNotes(item, &deity->Notes, "Deity Notes");
    last = item;
  }
  SelectWhenSetUp(last);
  return true;
}
