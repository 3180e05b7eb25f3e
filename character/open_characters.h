#pragma once
// Every character in memory (in a window, a creature page, a list) is known
// here, so that when the rules in memory are replaced or lose or move records
// each one is made the character it would be if read from its file under the
// rules then loaded, and so that a question about a record can say who holds it.
#include <string>
#include <string_view>
#include <vector>

class character;

// The kinds of rule record a character holds by name.
enum class HeldRuleKind { Class, Deity, Feat, Object, Skill };

// Before the rules in memory are replaced, or records taken out of or put into their lists.
void ReleaseRulesOfCharacters();

// A character the rules now loaded lack records of, with them ("class "Monk""),
// or a campaign whose links name records they lack ("encounter table "Bog Table"").
struct CharacterMissingRules {
  std::string name;
  std::vector<std::string> missing;
  bool campaign = false;
};
// After: every character takes the records of their names. Answers the named
// characters the user keeps that have come to lack records of the loaded rules
// since they were released, with those records, each once: what a character
// lacked already was said when it came to.
std::vector<CharacterMissingRules> RebindCharacters();

// The names of the characters in memory the user keeps that hold the record, each once.
std::vector<std::string> CharactersUsing(HeldRuleKind kind, std::string_view name);

// A record the characters hold by name is about to take another name: theirs follow it.
void RenameHeldRules(HeldRuleKind kind, std::string_view oldName, std::string_view newName);

// The message that tells which records the loaded rules lack, and which
// characters and campaigns hold them; empty when none are.
std::string MissingRulesText(const std::vector<CharacterMissingRules>& characters);
// Says it to the user, when there is anything to say.
void TellMissingRules(const std::vector<CharacterMissingRules>& characters);

// While one lives the rules' lists may lose or move records: the characters let
// go of them at its start and take the records of their names at its end.
class CharactersRebound {
 public:
  CharactersRebound();
  ~CharactersRebound();
  CharactersRebound(const CharactersRebound&) = delete;
  CharactersRebound& operator=(const CharactersRebound&) = delete;
};
