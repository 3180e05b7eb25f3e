#pragma once
// Filling the loaded rules from a file of update elements: what the rules lack
// of a class, a race or a domain is added, and nothing they hold is changed.
#include <filesystem>

// Reads the "Config" document's "Class-Update", "Race-Update" and
// "Domain-Spell-Update" elements into the configuration: a class without a
// spells-known table takes the one given, a race takes the rule files it names
// none of, a domain without spells takes the spells given. A domain that holds
// spells keeps exactly those, so a list the user changed is never added to.
// False when the file is missing; a file that is damaged or no configuration
// document is reported and fills nothing.
bool FillFromRuleUpdates(const std::filesystem::path& file);
