#pragma once
// The values of the template keywords, computed family by family. Each family
// writes the value of the keywords it knows and returns false for the others.
// Names and other texts from data are always pasted in, never used as formats.
#include <string>
#include <string_view>

#include "character/keyword_template.h"
#include "rules/text_utils.h"

class character;

// Writes the value of a keyword of the table into `value`, which holds
// "Invalid Keyword" until a keyword's source writes something.
void EvaluateTemplateKeyword(character& c, int keyword, const KeywordArguments& args, std::string& value);

// Name, description, abilities, money, points, languages, deity and notes.
bool EvaluateDescriptionKeyword(character& c, int keyword, const KeywordArguments& args, std::string& value);
// Hit points, armour class, saves, attacks, size, face and loads.
bool EvaluateCombatKeyword(character& c, int keyword, const KeywordArguments& args, std::string& value);
// Skills, feats, features, special abilities and classes.
bool EvaluateAbilityListKeyword(character& c, int keyword, const KeywordArguments& args, std::string& value);
// Spell lines, spells per day and save DCs.
bool EvaluateSpellKeyword(character& c, int keyword, const KeywordArguments& args, std::string& value);
// Carried items, weapons, armour, shields, gear and clothing.
bool EvaluateItemKeyword(character& c, int keyword, const KeywordArguments& args, std::string& value);

// Entries joined by a separator; an empty entry still counts as one.
struct JoinedList {
  explicit JoinedList(std::string_view separator = ", ") : separator(separator) {}
  void Add(std::string_view entry) {
    if (count++ > 0) text += separator;
    text += entry;
  }
  std::string_view separator;
  std::string text;
  int count = 0;
};
