#pragma once
// The choice of a spell chart and of a spell, for the pages that put spells into
// classes and requirements.
#include <string>

class TConfigData;

// The one spell chart's name without a question; with several, the chart the
// user picks ("Chart Selection"). 1 with the name in `chartName`, -1 when there
// is no chart or the user cancelled.
int PickSpellChart(const TConfigData& config, std::string& chartName);

// A spell from the first column of a picked spell chart or, without one, from
// the spells of every class ("Spell Selection"). 1 with the name in `spellName`,
// -1 on Cancel or when nothing was chosen.
int PickSpell(const TConfigData& config, std::string& spellName);
