#pragma once
// The template language: a text with markers "@|keyword arguments|@", each
// replaced by a value computed from a character. This file holds the keyword
// table, the parsing of a marker's arguments and the expansion of a whole text;
// the values of the keywords are computed in template_keywords*.cpp.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The keywords in table order. "Language" stands twice; a lookup finds the
// first, so kKwLanguageAgain is never reached.
enum TemplateKeyword : int {
  kKwName, kKwClass, kKwRace, kKwStr, kKwDex, kKwCon,
  kKwInt, kKwWis, kKwCha, kKwStrMod, kKwDexMod, kKwConMod,
  kKwIntMod, kKwWisMod, kKwChaMod, kKwHitpoints, kKwSkillName, kKwSkillRank,
  kKwIsCrossClass, kKwSkillMod, kKwSkillStat, kKwAge, kKwSex, kKwSexShort,
  kKwAlignment, kKwHeight, kKwWeight, kKwCP, kKwSP, kKwGP,
  kKwFeatName, kKwSkillPoints, kKwLanguage, kKwClassFeature, kKwRaceFeature, kKwItemName,
  kKwItemCost, kKwItemWeight, kKwItemFullWeight, kKwWeaponName, kKwArmorName, kKwShieldName,
  kKwGearName, kKwClothingName, kKwWeaponCost, kKwWeaponWeight, kKwWeaponFullWeight, kKwWeaponDamage,
  kKwWeaponCritical, kKwWeaponRange, kKwWeaponSize, kKwWeaponType, kKwArmorCost, kKwArmorWeight,
  kKwArmorFullWeight, kKwArmorBonus, kKwArmorMaxDex, kKwArmorCheck, kKwArmorSpellFail, kKwArmorSpeed,
  kKwGearCost, kKwGearWeight, kKwGearFullWeight, kKwClothingCost, kKwClothingWeight, kKwClothingFullWeight,
  kKwFortSave, kKwRefSave, kKwWillSave, kKwLevel, kKwBaseAttack, kKwInitiative,
  kKwAC, kKwExperience, kKwWeaponAttack, kKwHair, kKwEyes, kKwSpeed,
  kKwSize, kKwAlignmentShort, kKwAffStr, kKwAffDex, kKwAffCon, kKwAffInt,
  kKwAffWis, kKwAffCha, kKwHomeland, kKwPlayer, kKwSkillDisplay, kKwFeatDisplay,
  kKwWeaponDisplay, kKwItemDisplay, kKwFeatFeature, kKwFeatFeatureDisplay, kKwMClass, kKwMClassLevel,
  kKwClassDisplay, kKwType, kKwWeaponDisplayDMF, kKwStat, kKwStatMod, kKwAffStat,
  kKwAffStatMod, kKwCustomPoint, kKwSpellInfo, kKwProfession, kKwNote, kKwDailySpells,
  kKwSpellData, kKwSpellsDaily, kKwSpellDC, kKwNotes, kKwLog, kKwDeity,
  kKwSave, kKwBaseSave, kKwSaveStat, kKwSizeMod, kKwMeleeAttack, kKwRangeAttack,
  kKwArmorType, kKwShieldCost, kKwShieldWeight, kKwShieldFullWeight, kKwShieldBonus, kKwShieldMaxDex,
  kKwShieldCheck, kKwShieldSpellFail, kKwShieldSpeed, kKwDomain, kKwDomainGranted, kKwLightLoad,
  kKwMediumLoad, kKwHeavyLoad, kKwLiftOff, kKwLiftOver, kKwDrag, kKwSkillMisc,
  kKwHitDiceDisplay, kKwFlatAC, kKwTouchAC, kKwACDisplay, kKwCategoryFeat, kKwWealthDisplay,
  kKwFaceWidth, kKwFaceHeight, kKwFaceReach, kKwCR, kKwGrapple, kKwSkillStatMod,
  kKwMagicFeature, kKwMagicFeatureDisplay, kKwFeatureDisplay, kKwLanguageAgain, kKwLanguageDisplay, kKwSpecialAttacks,
  kKwSpecialQualities,
  kTemplateKeywordCount
};
static_assert(kTemplateKeywordCount == 157);

// The keyword names in TemplateKeyword order, closed by an entry "\n" that ends every search.
extern const std::array<std::string_view, kTemplateKeywordCount + 1> TemplateKeywords;

// Position of the first keyword equal to the text ignoring case; -1 when none.
int FindTemplateKeyword(std::string_view keyword);

// What a marker holds: "SpellsDaily 2 3" is the keyword "spellsdaily", the
// position 1 (written counted from 1), the text "3" and the second number 3.
struct KeywordArguments {
  std::string keyword;    // lower-cased
  int position = -1;      // counted from 0; a written 0 stays 0; -1 when absent
  int second = -1;        // the leading digits of the text; -1 when it has none
  std::string text;       // the rest after one blank, case kept
};
KeywordArguments ParseKeywordMarker(std::string_view marker);

// The text with every marker replaced by what `evaluate` gives for its inner
// text. When `evaluate` gives nothing (an empty marker), the rest of the text is
// copied as it stands. Values are never expanded again.
using MarkerEvaluator = std::function<std::optional<std::string>(std::string_view marker)>;
std::string ExpandMarkers(std::string_view text, const MarkerEvaluator& evaluate);
