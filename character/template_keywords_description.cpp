// Keyword values that describe the character: name, race, class, looks,
// ability scores, money, points, languages, deity, domains and notes.
#include <string>

#include "character/character.h"
#include "character/template_keywords.h"
#include "creatures/monster_stats.h"
#include "editors/deities.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"

namespace {

// Category passed to RtfToText for the log keyword; the notes keyword passes 0 instead.
constexpr std::uint32_t kDescriptionLogCategory = 8;

// Only a null pointer reads "None"; a present but empty string stays empty.
std::string OrNone(const std::string* text) { return text ? *text : std::string("None"); }

// The configuration's word at the code; "None" for a negative or unknown code.
std::string ListWord(const RGStrings& list, int code) {
  return code >= 0 && code < list.Count() ? list[static_cast<std::size_t>(code)] : std::string("None");
}

// Inches become feet and inches, dropping the inches when there are none: 70 gives "5 ft. 10 in.",
// 72 gives "6 ft.".
std::string HeightText(int inches) {
  const int feet = inches / 12;
  const int rest = inches % 12;
  if (rest == 0) return std::to_string(feet) + " ft.";
  return std::to_string(feet) + " ft. " + std::to_string(rest) + " in.";
}

// Null for a pick outside the list, else the pick's own domain; callers write an empty value
// whenever this is null.
const RGDomain* DomainOfPick(const character& c, int n) {
  if (n < 0 || n >= c.DomainPicks.Count()) return nullptr;
  return c.DomainPicks.Items[static_cast<std::size_t>(n)].GetDomain();
}

// Score or modifier of the configured stat named by the text; "None" when no stat has that name.
template <class Read>
std::string StatValue(std::string_view name, Read read) {
  // A negative index from FindStatIndex means no configured stat has that name, so `read` is never
  // called with it.
  const int stat = FindStatIndex(name);
  return stat < 0 ? std::string("None") : std::to_string(read(stat));
}

}  // namespace

// Every keyword handled here returns true; any other returns false and leaves `value` untouched.
// `n` is the list position used by the language and domain keywords.
bool EvaluateDescriptionKeyword(character& c, int keyword, const KeywordArguments& args, std::string& value) {
  const int n = args.position;
  switch (keyword) {
    case kKwName: value = c.Name; return true;
    case kKwClass: {
      // A class that cannot be found and one without a name both read "None".
      const class_data* primary = gConfigData->ClassAt(c.GetPrimaryClass());
      value = primary && !primary->Name.empty() ? primary->Name : "None";
      return true;
    }
    case kKwRace: value = c.ShownRaceName(); return true;
    case kKwAge: value = std::to_string(c.Age); return true;
    // Only gender 0 reads as male; every other value reads as female.
    case kKwSex: value = c.Gender == 0 ? "Male" : "Female"; return true;
    case kKwSexShort: value = c.Gender == 0 ? "M" : "F"; return true;
    case kKwAlignment: value = ListWord(gConfigData->AlignmentNames, c.ShownAlignment()); return true;
    case kKwAlignmentShort: value = ListWord(gConfigData->AlignmentAbbrevs, c.ShownAlignment()); return true;
    case kKwHeight: value = HeightText(c.Height); return true;
    case kKwWeight: value = std::to_string(c.Weight); return true;
    case kKwHair: value = OrNone(c.GetHair()); return true;
    case kKwEyes: value = OrNone(c.GetEyes()); return true;
    case kKwHomeland: value = OrNone(c.GetHomeland()); return true;
    case kKwPlayer: value = OrNone(c.GetPlayer()); return true;
    case kKwProfession:
      // The profession carries a trailing space so it runs into the following text; an empty
      // profession, or one named "None" in any case, gives a single space instead.
      value = !c.ProfessionName.empty() && !platform::EqualsNoCase(c.ProfessionName, "None") ? c.ProfessionName + " "
                                                                                               : " ";
      return true;
    case kKwDeity: value = c.Deity.Name(); return true;
    case kKwExperience: value = std::to_string(c.Experience); return true;
    case kKwLevel: {
      const int levels = c.ClassLevelCount();
      value = std::to_string(levels);
      // Racial hit dice add a total in parentheses: 3 class levels and 2 hit dice give "3 (5)";
      // with no hit dice only "3" is written.
      if (c.RaceHitDice > 0) value += " (" + std::to_string(levels + c.RaceHitDice) + ")";
      return true;
    }
    case kKwCR: value = ChallengeRatingText(c.GetChallengeRating()); return true;
    case kKwNote: {
      const RGDungeonNote* note = c.Notes.Find(args.text);
      // A note that cannot be found reads as a single space, not as empty.
      value = note ? note->Text : " ";
      return true;
    }
    case kKwNotes:
      value.clear();
      // `value` is cleared first, so it holds only the text RtfToText adds, with category 0 for
      // notes here and the log category below.
      c.Notes.RtfToText(value, "Notes", true, 0);
      return true;
    case kKwLog:
      value.clear();
      c.Notes.RtfToText(value, "Notes", true, kDescriptionLogCategory);
      return true;

    // An ability the character lacks reads "-", score and modifier alike.
    case kKwStr: case kKwDex: case kKwCon: case kKwInt: case kKwWis: case kKwCha:
      // Both the plain and the Aff keywords call the same GetAbilityScoreText; the index is the
      // offset from each group's first keyword, so each group's six values must run consecutively
      // in Str, Dex, Con, Int, Wis, Cha order.
      value = c.GetAbilityScoreText(keyword - kKwStr);
      return true;
    case kKwAffStr: case kKwAffDex: case kKwAffCon: case kKwAffInt: case kKwAffWis: case kKwAffCha:
      value = c.GetAbilityScoreText(keyword - kKwAffStr);
      return true;
    case kKwStrMod: case kKwDexMod: case kKwConMod: case kKwIntMod: case kKwWisMod: case kKwChaMod:
      value = c.LacksAbility(keyword - kKwStrMod) ? std::string(character::kNoAbilityText)
                                                  : std::to_string(c.GetAbilityModifier(keyword - kKwStrMod, true));
      return true;
    // The four stat keywords differ only in the second argument, false for the plain reads and
    // true for the Aff ones.
    case kKwStat: value = StatValue(args.text, [&](int s) { return c.GetAbilityScore(s, false); }); return true;
    case kKwStatMod: value = StatValue(args.text, [&](int s) { return c.GetAbilityModifier(s, false); }); return true;
    case kKwAffStat: value = StatValue(args.text, [&](int s) { return c.GetAbilityScore(s, true); }); return true;
    case kKwAffStatMod: value = StatValue(args.text, [&](int s) { return c.GetAbilityModifier(s, true); }); return true;

    // The argument selects the coin: 1 for CP, 10 for SP, 100 for GP.
    case kKwCP: value = std::to_string(c.GetCoinCount(1)); return true;
    case kKwSP: value = std::to_string(c.GetCoinCount(10)); return true;
    case kKwGP: value = std::to_string(c.GetCoinCount(100)); return true;
    case kKwWealthDisplay:
      value.clear();
      // Coins totalling less than 1 leave the value empty.
      if (c.Coins.GetTotalValue() >= 1) c.Coins.Format(value, true);
      return true;
    case kKwCustomPoint: value = std::to_string(c.GetPointTypeValue(args.text, "")); return true;

    case kKwLanguage:
      // Empty when the position is outside the list or the character's languages are taken away.
      value = n >= 0 && n < c.Languages.Count() && !c.LanguagesTakenAway() ? c.Languages[static_cast<std::size_t>(n)]
                                                                            : std::string();
      return true;
    case kKwLanguageDisplay: {
      JoinedList known;
      for (const std::string& language : c.GetSpokenLanguages()) known.Add(language);
      value = known.text;
      return true;
    }
    case kKwDomain: {
      const RGDomain* domain = DomainOfPick(c, n);
      value = domain ? domain->Name : std::string();
      return true;
    }
    case kKwDomainGranted: {
      const RGDomain* domain = DomainOfPick(c, n);
      value = domain ? domain->GrantedPowersSummary : std::string();
      return true;
    }
    default: return false;
  }
}
