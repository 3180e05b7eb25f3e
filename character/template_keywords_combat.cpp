// Keyword values of combat: hit points, armour class, initiative, speed,
// attacks, saves, size, face and reach, and carrying capacity.
#include <string>

#include "character/character.h"
#include "character/template_keywords.h"
#include "creatures/creature_types.h"
#include "rules/config_data.h"
#include "rules/experience_and_loads.h"
#include "rules/int_range.h"
#include "rules/vocabulary.h"

namespace {

// The save the configuration knows by that name or abbreviation, -1 when none.
int SaveNamed(std::string_view text) { return gConfigData->FindSave(text); }

}  // namespace

// Each case writes the value and returns true. An unknown keyword returns false and leaves value
// untouched, so the caller can try another family.
bool EvaluateCombatKeyword(character& c, int keyword, const KeywordArguments& args, std::string& value) {
  switch (keyword) {
    case kKwHitpoints: value = std::to_string(c.HitPoints); return true;
    case kKwHitDiceDisplay:
      value.clear();
      c.GetHitDiceText(value);
      return true;
    case kKwAC: value = std::to_string(c.ArmorClass); return true;
    case kKwFlatAC: value = std::to_string(c.GetFlatFootedAC()); return true;
    case kKwTouchAC: value = std::to_string(c.GetTouchAC()); return true;
    case kKwACDisplay:
      value.clear();
      c.GetArmorClassText(value);
      return true;
    case kKwInitiative:
      value = SignedText(c.GetInitiative());
      return true;
    // A speed of 30 is written as "30 ft.".
    case kKwSpeed: value = std::to_string(c.Speed) + " ft."; return true;
    case kKwBaseAttack: value = SignedText(c.GetBaseAttack()); return true;
    case kKwGrapple: value = SignedText(c.GetGrapple()); return true;
    case kKwMeleeAttack:
    case kKwRangeAttack: {
      // Melee uses Strength and ranged uses Dexterity. Base attack 5, size modifier -1 and
      // Dexterity modifier 3 give 7, signed by SignedText. The sum is widened before it is
      // clamped.
      const int ability = keyword == kKwMeleeAttack ? kStrength : kDexterity;
      value = SignedText(ClampToInt(static_cast<long long>(c.GetBaseAttack()) + c.GetSizeModifier() +
                                    c.GetAbilityModifier(ability, true)));
      return true;
    }
    case kKwSizeMod: value = std::to_string(c.GetSizeModifier()); return true;
    case kKwSize: value = c.GetSizeName(); return true;
    case kKwType: {
      const RGCreatureType* type = gConfigData->CreatureTypes.At(c.GetCreatureType());
      value = type ? type->name : std::string("None");
      return true;
    }
    case kKwFortSave: case kKwRefSave: case kKwWillSave:
      // The subtraction maps Fort to save 0, Ref to 1 and Will to 2, so these three keywords must
      // stay consecutive and in that order.
      value = SignedText(c.GetSave(keyword - kKwFortSave));
      return true;
    case kKwSave:
    case kKwBaseSave:
    case kKwSaveStat: {
      // The save is looked up by the keyword's text argument. An unknown name gives an empty
      // value, not an error.
      const int save = SaveNamed(args.text);
      if (save < 0) {
        value.clear();
      } else if (keyword == kKwSave) {
        value = std::to_string(c.GetSave(save));
      } else if (keyword == kKwBaseSave) {
        // The base save is the total less the ability modifier: a total of 6 with a modifier of 2
        // gives 4.
        value = std::to_string(ClampToInt(static_cast<long long>(c.GetSave(save)) - c.GetSaveAbilityModifier(save)));
      } else {
        value = std::to_string(c.GetSaveAbilityModifier(save));
      }
      return true;
    }
    case kKwFaceWidth: value = std::to_string(c.GetFaceWidth()); return true;
    case kKwFaceHeight: value = std::to_string(c.GetFaceHeight()); return true;
    case kKwFaceReach: value = std::to_string(c.GetReach()); return true;
    case kKwLightLoad: case kKwMediumLoad: case kKwHeavyLoad: case kKwLiftOver: case kKwLiftOff: case kKwDrag: {
      // The table order differs from the load kinds' for the two lifts.
      const int kind = keyword == kKwLightLoad    ? kLoadLight
                       : keyword == kKwMediumLoad ? kLoadMedium
                       : keyword == kKwHeavyLoad  ? kLoadHeavy
                       : keyword == kKwLiftOver   ? kLoadOverHead
                       : keyword == kKwLiftOff    ? kLoadOffGround
                                                  : kLoadDrag;
      // GetLoadLimit takes the load kind chosen above, not the keyword.
      value = std::to_string(c.GetLoadLimit(kind));
      return true;
    }
    default: return false;
  }
}
