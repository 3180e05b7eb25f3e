#pragma once
// Steps a user takes in several scenarios: the program started as a returning
// user keeps it, an entry picked in the "Selection" box by keyboard, and the
// texts a failed step reports.
#include <string>
#include <vector>

#include "tests/scenarios/scenario_program.h"

// Installs the program with the shipped rules converted, the tips switched off
// and the windows of the ini section given ("Chargen Window", "Campaign Window")
// kept maximised, starts it (on the session bus, when one is given) and waits
// for its main window with the focus.
bool StartAsReturningUser(ScenarioProgram& program, const std::string& maximisedWindows,
                          const ScenarioBus* bus = nullptr);
// The name in "... - [Name]", the main window's title while a child window is
// maximised; empty when none is.
std::string MaximisedChildName(const std::string& mainTitle);
// Waits until the main window's title names the maximised child window.
bool WaitForMaximisedChild(ScenarioProgram& program, const std::string& name);
// Opens the creature information from the Campaign menu, answers the note that
// it moved, and waits until it is the maximised window.
bool OpenCreatureInformation(ScenarioProgram& program);
// Saves the creature file from the File menu; the file's text once it is
// written, empty when it was not.
std::string SaveCreatureFileFromMenu(ScenarioProgram& program);
// Picks the first entry that the search leaves in the "Selection" box (or the
// pick list of that caption): the search narrows the list and selects its first
// entry, Enter chooses it.
bool ChooseInSelectionBox(ScenarioProgram& program, const std::string& search,
                          const std::string& caption = "Selection");
// Saves the character of the maximised window with Ctrl+S under the name the
// save dialog proposes (its name, in the data folder's "Characters"); the
// file's text once it is written, empty when it was not.
std::string SaveCharacterAsProposed(ScenarioProgram& program, const std::string& name);
// The titles, quoted, for the message of a failed step.
std::string QuotedTitles(const std::vector<std::string>& titles);
