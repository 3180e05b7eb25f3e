// The items feats give a character to carry (a half-dragon's claws and bite, a
// vampire's slam): given with the feat, marked as the feat's, and taken with it.
// An item of the same kind the character got otherwise is never the feat's, and
// takes nothing from what the feat gives.
#include <algorithm>
#include <string>
#include <vector>

#include "character/character.h"
#include "platform/case_fold.h"
#include "platform/ui_services.h"
#include "rules/feats.h"

using platform::EqualsNoCase;

namespace {

// The entry's affects: the choices made with it, then its definition's.
std::vector<const RGAffects*> AffectListsOf(const FeatPickedData& entry) {
  std::vector<const RGAffects*> lists{&entry.Affects};
  if (const FeatData* definition = entry.GetFeatData()) lists.push_back(&definition->Affects);
  return lists;
}

bool NamedIn(const std::vector<std::string>& names, std::string_view name) {
  return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return EqualsNoCase(n, name); });
}

}  // namespace

bool character::GiveObject(std::string_view name, int quantity, std::string_view giver) {
  if (ItemsCarried.AddObjectByName(name, false, true, Size, quantity)) return true;
  if (keptByUser_)
    platform::Ui().MessageBox("\"" + std::string(giver) + "\" gives the item \"" + std::string(name) +
                                  "\", which the loaded rules lack: " + (Name.empty() ? "the character" : Name) +
                                  " gets none.",
                              "Missing Records", platform::MB_OK | platform::MB_ICONWARNING);
  return false;
}

std::vector<std::string> character::GiveFeatItems(const FeatPickedData& entry, const std::vector<std::string>* only) {
  std::vector<std::string> given;
  // What a feat gave already (this one, or another that gives the same) or the
  // race gives (a creature's own claws) is not given twice; one bought is the player's.
  const auto held = [&](std::string_view object) {
    return std::any_of(ItemsCarried.begin(), ItemsCarried.end(), [&](const ItemCarried& item) {
      if (!item.Object || !EqualsNoCase(item.Object->Name, object)) return false;
      return !item.GivenBy.empty() || GivenByRace(object);
    });
  };
  for (const RGAffects* list : AffectListsOf(entry)) {
    for (const RGAffect& affect : *list) {
      if (affect.Type != kAffectGiveItem || held(affect.Name)) continue;
      if (only && !NamedIn(*only, affect.Name)) continue;
      if (!GiveObject(affect.Name, affect.Value, entry.DisplayName)) continue;
      ItemCarried& item = ItemsCarried.Items.back();
      item.GivenBy = entry.DisplayName;
      given.push_back(item.GetDisplayName());
    }
  }
  return given;
}

void character::MarkItemsGivenBy(const FeatPickedData& entry, int from) {
  std::vector<std::string> names;
  for (const RGAffects* list : AffectListsOf(entry))
    for (const RGAffect& affect : *list)
      if (affect.Type == kAffectGiveItem || affect.Type == kAffectNaturalAttackDiceBest ||
          affect.Type == kAffectNaturalAttackDice)
        names.push_back(affect.Name);
  for (int i = std::max(from, 0); i < ItemsCarried.Count(); ++i) {
    ItemCarried& item = ItemsCarried[static_cast<std::size_t>(i)];
    if (item.GivenBy.empty() && item.Object && NamedIn(names, item.Object->Name)) item.GivenBy = entry.DisplayName;
  }
}

bool character::GivenByRace(std::string_view object) const {
  return std::any_of(Race.Affects.begin(), Race.Affects.end(),
                     [&](const RGAffect& a) { return a.Type == kAffectGiveItem && EqualsNoCase(a.Name, object); });
}

void character::AdoptEarlierGivenItems(const FeatPickedData& entry) {
  for (const RGAffects* list : AffectListsOf(entry)) {
    for (const RGAffect& affect : *list) {
      if (affect.Type != kAffectGiveItem || GivenByRace(affect.Name)) continue;
      const auto it = std::find_if(ItemsCarried.begin(), ItemsCarried.end(), [&](const ItemCarried& item) {
        return item.Free && item.GivenBy.empty() && item.Object && EqualsNoCase(item.Object->Name, affect.Name);
      });
      if (it != ItemsCarried.end()) it->GivenBy = entry.DisplayName;
    }
  }
}

void character::TakeItemsOfFeatsGone() {
  const auto held = [this](std::string_view displayName) {
    return std::any_of(FeatsPicked.begin(), FeatsPicked.end(),
                       [&](const FeatPickedData& f) { return EqualsNoCase(f.DisplayName, displayName); });
  };
  std::vector<std::string> taken;
  std::erase_if(ItemsCarried.Items, [&](const ItemCarried& item) {
    if (item.GivenBy.empty() || held(item.GivenBy)) return false;
    taken.push_back(item.Object.Name());
    return true;
  });
  if (taken.empty()) return;
  ItemsCarried.ResolveAttachments();
  // Another feat, or the race, may give what went: it is given again by that.
  const int from = ItemsCarried.Count();
  const std::vector<FeatPickedData> feats = FeatsPicked.Items;
  for (const FeatPickedData& feat : feats) GiveFeatItems(feat, &taken);
  ItemsCarried.AddNaturalAttacks(*this);
  for (const FeatPickedData& feat : feats) MarkItemsGivenBy(feat, from);
}

void character::FollowFeatRenamed(std::string_view before, std::string_view after) {
  if (before == after) return;
  for (FeatPickedData& given : FeatsPicked)
    if (EqualsNoCase(given.GivenBy, before)) given.GivenBy = std::string(after);
  for (ItemCarried& item : ItemsCarried)
    if (EqualsNoCase(item.GivenBy, before)) item.GivenBy = std::string(after);
}
