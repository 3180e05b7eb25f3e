// The special qualities and special attacks that a character's feats and magic
// items give, as texts and as features.
#include <optional>
#include <vector>

#include "character/character.h"
#include "rules/config_data.h"
#include "rules/feats.h"
#include "rules/text_utils.h"

namespace {

// Ability names come from files and may hold any '%' sequence: the first "%d"
// takes the value and "%%" reads as '%'; nothing is ever used as a format.
std::string FillValue(const std::string& name, int value) {
  std::string text;
  bool filled = false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '%' && i + 1 < name.size()) {
      if (name[i + 1] == '%') {
        text += '%';
        ++i;
        continue;
      }
      if (name[i + 1] == 'd' && !filled) {
        text += std::to_string(value);
        filled = true;
        ++i;
        continue;
      }
    }
    text += name[i];
  }
  return text;
}

struct FoundAbility {
  std::string text;      // the whole text
  std::string name;      // the text without the list of the pick's targets
  int abilityKind = kAbilityNone;
  int category = kSpecialQuality;
};

int CheckedAbilityKind(int value) { return value >= kAbilityNone && value <= kAbilitySpellLike ? value : kAbilityNone; }

}  // namespace

// Walks the feats' abilities of the mode (0 special qualities, 1 special
// attacks, -1 both) and gives the n-th one that applies now. Each pick gives its
// special qualities, then its special attacks, then its full feature displays:
// a template with both qualities and attacks lists every one of each.
static std::optional<FoundAbility> FindFeatAbility(character& c, int n, int mode) {
  std::vector<int> kinds;
  if (mode != 1) kinds.push_back(kAffectSpecialQuality);
  if (mode != 0) kinds.push_back(kAffectSpecialAttack);
  if (mode != 1) kinds.push_back(kAffectFullFeatureDisplay);
  int count = 0;
  const std::vector<bool> inForce = c.FeatsInForce();
  for (std::size_t i = 0; i < c.FeatsPicked.Items.size(); ++i) {
    const auto& pick = c.FeatsPicked.Items[i];
    const FeatData* feat = pick.GetFeatData();
    if (!feat || feat->Affects.Empty() || pick.PickKind == 7 || feat->ChoiceIsWeapon(pick.Choice)) continue;
    if (!inForce.empty() && !inForce[i]) continue;
    const class_data* owner = gConfigData ? gConfigData->ClassAt(pick.ClassIndex) : nullptr;
    const std::string_view className = owner ? std::string_view(owner->Name) : std::string_view();
    const int level = pick.PickKind == 3 && owner ? c.GetClassLevels(pick.ClassIndex) : c.GetCharacterLevel(true);
    std::string targets;
    pick.GetText(targets, true, false);
    for (const int type : kinds) {
      // A full feature display is the definition's own; qualities and attacks may be the pick's too.
      const bool full = type == kAffectFullFeatureDisplay;
      std::vector<const RGAffect*> affects;
      for (const RGAffects* list : {&feat->Affects, full ? nullptr : &pick.Affects}) {
        if (!list) continue;
        for (const RGAffect& affect : *list)
          if (affect.Type == type) affects.push_back(&affect);
      }
      for (const RGAffect* found : affects) {
        if (level < found->Level) continue;
        if (count++ != n) continue;
        FoundAbility ability;
        if (full) {
          std::string listed;
          pick.GetText(listed, false, true);
          ability.name = found->Name.empty() || IsNone(found->Name) ? listed : found->Name + " " + listed;
        } else {
          ability.name = FillValue(found->Name, found->GetValue(&c, className));
        }
        ability.text = ability.name + targets;
        ability.abilityKind = CheckedAbilityKind(found->Value);
        ability.category = type == kAffectSpecialAttack ? kSpecialAttack : kSpecialQuality;
        return ability;
      }
    }
  }
  return std::nullopt;
}

bool character::GetFeatSpecialAbilityText(int n, std::string& out, int mode) {
  const auto ability = FindFeatAbility(*this, n, mode);
  if (!ability) return false;
  out = ability->text;
  return true;
}

bool character::GetFeatSpecialAbility(int n, RGClassFeature& feature, int mode) {
  const auto ability = FindFeatAbility(*this, n, mode);
  if (!ability) return false;
  feature.Name = ability->name;
  feature.AbilityKind = ability->abilityKind;
  feature.Category = ability->category;
  return true;
}

bool character::GetItemSpecialAbilityText(int n, std::string& out) {
  int count = 0;
  const int classLevels = LastLevel + 1;
  for (const auto& item : ItemsCarried) {
    if (!item.MagicItem || item.MagicItem->affects.Empty() || item.EquipState == kEquipStored ||
        item.EquipState == kEquipNone || item.EquipState == -1)
      continue;
    const RGAffects& affects = item.MagicItem->affects;
    for (int k = 0;; ++k) {
      const RGAffect* found = affects.FindNthOfType(kAffectSpecialQuality, k);
      if (!found) found = affects.FindNthOfType(kAffectSpecialAttack, k);
      if (!found) break;
      if (found->Level > classLevels) continue;
      if (count++ != n) continue;
      out = FillValue(found->Name, found->GetValue(this));
      return true;
    }
  }
  return false;
}
