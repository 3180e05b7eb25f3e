#pragma once
// The small questions that change a selected map object: its pen size, pen
// colour, floor or thing type. Each changes the object in place and returns
// whether it did; the caller records the change and repaints.
#include <string>

#include "dungeons/map_object.h"

// The input box's starting text, and the typed text as a pen size (at least 1).
std::string PenSizeText(const TLine& line);
void ApplyPenSizeText(TLine& line, const std::string& typed);
// The input box "Line Thickness"; on OK the typed number becomes the pen size.
bool QueryPenSize(TLine& line);

// The colour dialog with the custom colours kept for as long as the program runs.
bool QueryPenColor(TLine& line);

// Pick lists of the floors and the thing types; without a selection, a box says so.
bool QueryFloor(bool hasSelection, TLine& line);
bool QueryThingType(bool hasSelection, TThing& thing);
