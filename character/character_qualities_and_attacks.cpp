// The special qualities and special attacks that a character's feats and magic
// items give, as texts and as features.
#include <optional>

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
// attacks, -1 both) and gives the n-th one that applies now.
static std::optional<FoundAbility> FindFeatAbility(character& c, int n, int mode) {
  int count = 0;
  for (const auto& pick : c.FeatsPicked) {
    const FeatData* feat = pick.GetFeatData();
    if (!feat || feat->Affects.Empty() || pick.PickKind == 7 || feat->ChoiceIsWeapon(pick.Choice)) continue;
    const class_data* owner = gConfigData ? gConfigData->ClassAt(pick.ClassIndex) : nullptr;
    const std::string_view className = owner ? std::string_view(owner->Name) : std::string_view();
    const int level = pick.PickKind == 3 && owner ? c.GetClassLevels(pick.ClassIndex) : c.GetCharacterLevel(true);
    std::string targets;
    pick.GetText(targets, true, false);
    for (int k = 0;; ++k) {
      const RGAffect* found = nullptr;
      int type = kAffectSpecialQuality;
      auto nth = [&](int t) {
        const RGAffect* a = feat->Affects.FindNthOfType(t, k);
        return a ? a : pick.Affects.FindNthOfType(t, k);
      };
      if (mode != 1) found = nth(kAffectSpecialQuality);
      if (mode == 1 || (mode == -1 && !found)) {
        found = nth(kAffectSpecialAttack);
        type = kAffectSpecialAttack;
      }
      if (found) {
        if (level < found->Level) continue;
        if (count++ != n) continue;
        FoundAbility ability;
        ability.name = FillValue(found->Name, found->GetValue(&c, className));
        ability.text = ability.name + targets;
        ability.abilityKind = CheckedAbilityKind(found->Value);
        ability.category = type == kAffectSpecialQuality ? kSpecialQuality : kSpecialAttack;
        return ability;
      }
      if (mode == 1) break;
      const RGAffect* full = feat->Affects.FindNthOfType(kAffectFullFeatureDisplay, k);
      if (!full) break;
      if (level < full->Level) continue;
      if (count++ != n) continue;
      std::string listed;
      pick.GetText(listed, false, true);
      FoundAbility ability;
      ability.name = full->Name.empty() || IsNone(full->Name) ? listed : full->Name + " " + listed;
      ability.text = ability.name + targets;
      ability.abilityKind = CheckedAbilityKind(full->Value);
      ability.category = kSpecialQuality;
      return ability;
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
