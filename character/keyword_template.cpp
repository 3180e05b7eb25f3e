// The keyword table, the parsing of a marker and the expansion of a text, and
// the character's entry points to them.
#include "character/keyword_template.h"

#include <climits>
#include <ostream>

#include "character/character.h"
#include "character/template_keywords.h"
#include "platform/case_fold.h"
#include "platform/text_file.h"
#include "rules/config_data.h"
#include "rules/rtf.h"
#include "rules/text_utils.h"

// A keyword's number is its place here, so the order must match what the evaluator families
// expect. Only the first kTemplateKeywordCount entries are searched. A name listed twice, such as
// "Language", is always found at its first place.
const std::array<std::string_view, kTemplateKeywordCount + 1> TemplateKeywords = {
    "Name", "Class", "Race", "Str", "Dex", "Con", "Int", "Wis", "Cha", "StrMod", "DexMod", "ConMod", "IntMod",
    "WisMod", "ChaMod", "Hitpoints", "SkillName", "SkillRank", "IsCrossClass", "SkillMod", "SkillStat", "Age", "Sex",
    "SexShort", "Alignment", "Height", "Weight", "CP", "SP", "GP", "FeatName", "SkillPoints", "Language",
    "ClassFeature", "RaceFeature", "ItemName", "ItemCost", "ItemWeight", "ItemFullWeight", "WeaponName", "ArmorName",
    "ShieldName", "GearName", "ClothingName", "WeaponCost", "WeaponWeight", "WeaponFullWeight", "WeaponDamage",
    "WeaponCritical", "WeaponRange", "WeaponSize", "WeaponType", "ArmorCost", "ArmorWeight", "ArmorFullWeight",
    "ArmorBonus", "ArmorMaxDex", "ArmorCheck", "ArmorSpellFail", "ArmorSpeed", "GearCost", "GearWeight",
    "GearFullWeight", "ClothingCost", "ClothingWeight", "ClothingFullWeight", "FortSave", "RefSave", "WillSave",
    "Level", "BaseAttack", "Initiative", "AC", "Experience", "WeaponAttack", "Hair", "Eyes", "Speed", "Size",
    "AlignmentShort", "AffStr", "AffDex", "AffCon", "AffInt", "AffWis", "AffCha", "Homeland", "Player",
    "SkillDisplay", "FeatDisplay", "WeaponDisplay", "ItemDisplay", "FeatFeature", "FeatFeatureDisplay", "MClass",
    "MClassLevel", "ClassDisplay", "Type", "WeaponDisplayDMF", "Stat", "StatMod", "AffStat", "AffStatMod",
    "CustomPoint", "SpellInfo", "Profession", "Note", "DailySpells", "SpellData", "SpellsDaily", "SpellDC", "Notes",
    "Log", "Deity", "Save", "BaseSave", "SaveStat", "SizeMod", "MeleeAttack", "RangeAttack", "ArmorType",
    "ShieldCost", "ShieldWeight", "ShieldFullWeight", "ShieldBonus", "ShieldMaxDex", "ShieldCheck", "ShieldSpellFail",
    "ShieldSpeed", "Domain", "DomainGranted", "LightLoad", "MediumLoad", "HeavyLoad", "LiftOff", "LiftOver", "Drag",
    "SkillMisc", "HitDiceDisplay", "FlatAC", "TouchAC", "ACDisplay", "CategoryFeat", "WealthDisplay", "FaceWidth",
    "FaceHeight", "FaceReach", "CR", "Grapple", "SkillStatMod", "MagicFeature", "MagicFeatureDisplay",
    "FeatureDisplay", "Language", "LanguageDisplay", "SpecialAttacks", "SpecialQualities",
    "\n"};

namespace {

bool IsKeywordDigit(char c) { return c >= '0' && c <= '9'; }

// The value of the leading decimal digits; a number past the int range stays at its top.
int LeadingKeywordNumber(std::string_view text) {
  // Once n passes INT_MAX the loop returns, and INT_MAX times 10 plus 9 still fits in a long long.
  // "12ab" gives 12, and text with no leading digit gives 0.
  long long n = 0;
  for (std::size_t i = 0; i < text.size() && IsKeywordDigit(text[i]); ++i) {
    n = n * 10 + (text[i] - '0');
    if (n > INT_MAX) return INT_MAX;
  }
  return static_cast<int>(n);
}

constexpr std::string_view kOpen = "@|";
constexpr std::string_view kClose = "|@";

}  // namespace

int FindTemplateKeyword(std::string_view keyword) {
  for (int i = 0; i < kTemplateKeywordCount; ++i)
    if (platform::EqualsNoCase(TemplateKeywords[static_cast<std::size_t>(i)], keyword)) return i;
  return -1;
}

KeywordArguments ParseKeywordMarker(std::string_view marker) {
  KeywordArguments args;
  std::string_view rest = SplitFirstWord(marker, args.keyword);
  // A word that ran to the end leaves no arguments.
  if (rest.empty()) return args;
  rest.remove_prefix(1);  // the white-space character that ended the word
  if (!rest.empty() && IsKeywordDigit(rest.front())) {
    const int n = LeadingKeywordNumber(rest);
    // A number from 1 up becomes zero-based (3 gives 2), while 0 stays 0.
    args.position = n > 0 ? n - 1 : n;
    std::string number;
    rest = SplitFirstWord(rest, number);
  }
  if (!rest.empty()) {
    // Only one space is dropped; any further leading spaces stay in the text.
    if (rest.front() == ' ') rest.remove_prefix(1);
    args.text.assign(rest);
  }
  // The text keeps its digits while second takes their value, so "15 ft" gives second 15 and text
  // "15 ft".
  if (!args.text.empty() && IsKeywordDigit(args.text.front())) args.second = LeadingKeywordNumber(args.text);
  return args;
}

std::string ExpandMarkers(std::string_view text, const MarkerEvaluator& evaluate) {
  std::size_t open = text.find(kOpen);
  // The two delimiters are only checked to be present somewhere. A "|@" before the first "@|"
  // still lets the loop run, and it then finds no close and copies the rest.
  if (open == std::string_view::npos || text.find(kClose) == std::string_view::npos) return std::string(text);
  std::string out(text.substr(0, open));
  std::string_view rest = text.substr(open);  // begins with a marker's "@|"
  for (;;) {
    // The search starts past the opening "@|", so "@||@" gives an empty marker rather than
    // matching its own delimiter.
    const std::size_t close = rest.find(kClose, kOpen.size());
    if (close == std::string_view::npos) break;
    const std::optional<std::string> value = evaluate(rest.substr(kOpen.size(), close - kOpen.size()));
    rest.remove_prefix(close + kClose.size());
    // An empty marker ends the expansion: what follows stays as written.
    if (!value) break;
    out += *value;
    // Text between markers is copied as it stands.
    open = rest.find(kOpen);
    if (open == std::string_view::npos) break;
    out += rest.substr(0, open);
    rest.remove_prefix(open);
  }
  // What is left holds the unexpanded tail: the text after the last marker, or everything from an
  // unclosed or stopped "@|" onward.
  out += rest;
  return out;
}

void EvaluateTemplateKeyword(character& c, int keyword, const KeywordArguments& args, std::string& value) {
  // Without a configuration nothing is evaluated, and the caller's value ("Invalid Keyword" from
  // EvaluateKeyword) is kept.
  if (!gConfigData) return;
  using Family = bool (*)(character&, int, const KeywordArguments&, std::string&);
  // The families are asked in this order, and the first to claim the keyword ends the search. If
  // none claims it, the value stays as it was.
  for (Family family : {EvaluateDescriptionKeyword, EvaluateCombatKeyword, EvaluateAbilityListKeyword,
                        EvaluateSpellKeyword, EvaluateItemKeyword})
    if (family(c, keyword, args, value)) return;
}

std::optional<std::string> character::EvaluateKeyword(std::string_view marker) {
  if (marker.empty()) return std::nullopt;
  // Shown when the keyword is known but no family sets a value.
  std::string value = "Invalid Keyword";
  const KeywordArguments args = ParseKeywordMarker(marker);
  const int keyword = FindTemplateKeyword(args.keyword);
  if (keyword < 0) {
    value.assign(marker);  // an unknown word shows itself, arguments and all
  } else {
    EvaluateTemplateKeyword(*this, keyword, args, value);
  }
  // An empty result is replaced by a newline, so the marker's place is never left empty.
  if (value.empty()) value.push_back('\n');
  return value;
}

std::string character::ExpandTemplate(std::string_view text) {
  // A statblock asks for the same sums over and over (each weapon, each skill).
  SharedTotals shared(*this);
  // EvaluateKeyword gives no value only for an empty marker, which is where ExpandMarkers stops
  // expanding.
  return ExpandMarkers(text, [this](std::string_view marker) { return EvaluateKeyword(marker); });
}

void character::WriteNoteParagraph(std::ostream& out, const RGDungeonNote* note) {
  if (!note) return;
  // The values are plain texts: escaping them keeps the document whole and its letters readable.
  out << RtfSanitize(ExpandTemplate(note->Text)) << "\\par ";
}

bool character::ExpandTemplateFile(const std::filesystem::path& input, const std::filesystem::path& output) {
  // When the input cannot be read, nothing is written and false is returned; otherwise the result
  // is what the save reports.
  const std::optional<std::string> text = platform::ReadFileBytes(input);
  if (!text) return false;
  return platform::SaveFileAtomically(output, ExpandTemplate(*text));
}
