#pragma once
// The shipped rule updates: what reaches rules made from Vellumar's shipped
// rules after they were first made (records shipped since, and corrections of
// shipped records). Each update has an id and names the edition of the shipped
// rules it is for; rules marked with that edition take it once and keep its id,
// so that a record the user removed, renamed or changed since stays as they left
// it, and rules of the user's own take none.
#include <filesystem>
#include <string>
#include <vector>

struct RuleUpdatesOutcome {
  bool read = false;                  // the file was read whole
  std::vector<std::string> applied;   // the ids of the updates applied now, in file order
  std::vector<std::string> changes;   // what they added or corrected, in words, in file order
  explicit operator bool() const { return read; }
};

// Applies to gConfigData each "Rule-Update" element of the "Config" document
// whose "Edition" is the rules' mark and whose "Id" they have not had, and
// records its id with the rules. Its elements fill only what the rules lack:
// "Class-Update" (a class without a spells-known table takes the one given, a
// class feature ("Feature") comes under a name the class lacks), "Race-Update"
// (rule files the race names none of), "Domain-Spell-Update" (the spells of a
// domain that has none), "Profession", "Deity", "Feat" and "Object" (a record
// under a name the rules lack), "Damage-Categories" (the names the rules lack, after
// their own), "Stack-Type" (a bonus type under a name the rules lack),
// "Stack-Type-Update" (the stacking of a bonus type the rules have),
// "Magic-Item-Update" (the "Affects" of the entry named in the magic item
// table named, when the entry has none), "Magic-Item-Affect-Update" (the
// "Affects" of each type the entry has none of), "Magic-Item-Quantity-Update"
// (the quantity dice "Num-Dice", "Num-Sides" and "Dice-Mod" of the entry named,
// when it rolls one of itself), "Magic-Item-Criteria-Update" (the criteria
// "Flags" and "Search-String" of the entry named, when it has none),
// "Magic-Item-Cost-Update" (the entry named, while its price is "From", takes
// "To"), "Double-Weapon-Update" (the weapon named, while its flags are
// "From-Special", takes "To-Special" and the "Object" given as its other head);
// "Feat-Update" corrects a shipped feat:
// its "Affects" join the feat's where it has none of the type (an affect that
// gives a feat, where it gives none of that name), each "Withdraw-Choice"
// takes its text out of the pick lists of the feat's choices of that affect type,
// and each "Retarget-Affect" moves the feat's affects of its "Type" whose target
// is still "From" to the target "To"; "Creature-Type-Update" sets each "Save"
// of the creature type named whose flag is still "From" to "To".
// Every "Magic-Item-Update" and "Magic-Item-Affect-Update" of the rules'
// edition, had before or not, names its entry in the magic tables' LaterAffects:
// items made before it gave those affects take them when they are read.
// Not read (missing file): nothing applied. A damaged file or one of another
// kind is reported and applies nothing.
RuleUpdatesOutcome FillFromRuleUpdates(const std::filesystem::path& file);
