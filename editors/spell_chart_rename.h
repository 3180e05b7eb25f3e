#pragma once
// A spell renamed in the spell chart is renamed in the classes' spell lists too.
#include <string_view>

class TConfigData;

// In every class, the first spell of the old name (ignoring case) takes the new
// name; the number of classes changed.
int RenameSpellInClasses(TConfigData& config, std::string_view oldName, std::string_view newName);
