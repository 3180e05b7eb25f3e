#pragma once
// Filling the loaded rules from a file of update elements: what the rules lack
// of a class, a race or a domain, and the professions, deities and damage
// categories they have no record of, are added; nothing they hold is changed.
#include <filesystem>

// Reads the "Config" document's "Class-Update", "Race-Update",
// "Domain-Spell-Update", "Profession", "Deity", "Feat" and "Damage-Categories"
// elements into the configuration: a class without a spells-known table takes
// the one given, and a class feature ("Feature" of a class update) it has none of
// that name of; a race takes the rule files it names none of, a domain without
// spells takes the spells given, a profession, deity or feat is added when the
// rules have none of its name, and a damage category when the rules lack it
// (after their own). A domain that holds spells keeps exactly those, and a profession or
// deity of that name keeps what it holds, so what the user changed stays.
// False when the file is missing; a file that is damaged or no configuration
// document is reported and fills nothing.
bool FillFromRuleUpdates(const std::filesystem::path& file);
